// Drag deltas scaled to the reference resolution, and drags turned into moves on a plane.

#include <gtest/gtest.h>

#include <vector>

#include "client/ui/framework/UIDragHandlers.h"
#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"
#include "support/HeadlessEngineFixture.h"

namespace UiTests {
namespace {

using Platform::Vector2;
using Platform::Vector3;

// The delta is zero unless given. The plane tests leave it so, because that handler works from
// positions alone.
Platform::PointerEventData Event(Vector2 position, Vector2 delta = {}) {
    Platform::PointerEventData data;
    data.Position = position;
    data.Delta = delta;
    return data;
}

// Runs on a 3840 by 2160 screen, where the handler doubles the deltas it is given.
class UIDragHandlerDeltaTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::PlatformSettings settings;
        settings.ScreenWidth = 3840;
        settings.ScreenHeight = 2160;
        // Replaces the engine made by the base SetUp, so it has to come before the handler is
        // added to a node.
        InstallEngine(settings);
        handler_ = std::make_shared<Client::UIDragHandlerDelta>();
        Engine().AddComponent(Engine().CreateNode("Surface"), handler_);
    }
    std::shared_ptr<Client::UIDragHandlerDelta> handler_;
};

TEST_F(UIDragHandlerDeltaTest, DeltasAreScaledToTheScreenAndRaised) {
    std::vector<Vector2> began;
    std::vector<std::pair<Vector2, Vector2>> dragged;
    handler_->BeginDrag.Subscribe([&](Vector2 at) { began.push_back(at); });
    handler_->Drag.Subscribe([&](Vector2 at, Vector2 delta) { dragged.emplace_back(at, delta); });

    auto begin = Event({100, 100});
    handler_->OnBeginDrag(begin);
    auto drag = Event({300, 200}, {10, 5});
    handler_->OnDrag(drag);
    EXPECT_TRUE(handler_->IsDragging());
    EXPECT_EQ(began, std::vector<Vector2>{Vector2(100, 100)});
    ASSERT_EQ(dragged.size(), 1u);
    // The delta (10, 5) is doubled to (20, 10), while positions are passed on unscaled.
    EXPECT_EQ(dragged[0].second, Vector2(20, 10));
    EXPECT_EQ(handler_->InputValue(), Vector2(300, 200));
    // The previous value is the current one less the scaled delta, 300 - 20 and 200 - 10, and not
    // the position where the drag began.
    EXPECT_EQ(handler_->InputValuePrev(), Vector2(280, 190));
    EXPECT_FALSE(handler_->IsDontMoving());
    ASSERT_TRUE(handler_->PointerEventData().has_value());

    handler_->SetSensitivity(0.5f);
    // The same event is sent again, so its delta must still be (10, 5): scaling does not write
    // into the event. With the sensitivity it gives 10 * 2 * 0.5 = 10.
    handler_->OnDrag(drag);
    EXPECT_EQ(dragged.back().second, Vector2(10, 5));
    handler_->Reset();
    EXPECT_EQ(handler_->InputValue(), Vector2(0, 0));
}

TEST_F(UIDragHandlerDeltaTest, EndDragZeroesTheValuesAndADownClearsDragging) {
    auto begin = Event({100, 100});
    handler_->OnBeginDrag(begin);
    auto drag = Event({300, 200}, {10, 5});
    handler_->OnDrag(drag);
    handler_->OnEndDrag(drag);
    // The end of a drag stops the movement but leaves IsDragging set, so code that runs after the
    // release can still tell a drag from a click.
    EXPECT_TRUE(handler_->IsDontMoving());
    EXPECT_TRUE(handler_->IsDragging()) << "dragging lasts until the next press";
    handler_->OnPointerDown(drag);
    EXPECT_FALSE(handler_->IsDragging());
}

// A camera at the origin looking along +z at the plane z = 10.
class UIDragHandlerPlaneTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        auto& cameraNode = Engine().CreateNode("Camera");
        camera_ = std::make_shared<Platform::Camera>();
        Engine().AddComponent(cameraNode, camera_);
        root_ = &Engine().CreateNode("Plane");
        root_->GetTransform().SetPosition({0, 0, 10});
        auto& surface = Engine().CreateNode("Surface");
        handler_ = std::make_shared<Client::UIDragHandlerPlane>();
        // Root, normal and camera are set before the handler is added, since the first test reads
        // a finished plane without calling Initialize itself.
        handler_->SetRootPlaneTransform(root_);
        // Deliberately not of unit length, so that the plane shows whether the normal was
        // normalised.
        handler_->SetNormal({0, 0, -5});
        handler_->SetCamera(camera_);
        Engine().AddComponent(surface, handler_);
        handler_->Drag.Subscribe([this](Vector2 move) { moves_.push_back(move); });
    }
    void Begin(Vector2 at) {
        auto data = Event(at);
        handler_->OnBeginDrag(data);
    }
    void DragTo(Vector2 at) {
        auto data = Event(at);
        handler_->OnDrag(data);
    }
    std::shared_ptr<Platform::Camera> camera_;
    Platform::SceneNode* root_ = nullptr;
    std::shared_ptr<Client::UIDragHandlerPlane> handler_;
    std::vector<Vector2> moves_;
};

TEST_F(UIDragHandlerPlaneTest, InitializeBuildsTheUnitPlaneThroughTheRoot) {
    EXPECT_EQ(handler_->Plane().Normal, Vector3(0, 0, -1));
    // The distance is minus the dot product of the unit normal and the root's position: -(-1 * 10)
    // = 10.
    EXPECT_FLOAT_EQ(handler_->Plane().Distance, 10);
    // Too short to normalise, so the normal becomes zero. A changed normal counts only after
    // Initialize.
    handler_->SetNormal({0, 0, 0.000001f});
    handler_->Initialize();
    EXPECT_EQ(handler_->Plane().Normal, Vector3::Zero());
}

TEST_F(UIDragHandlerPlaneTest, DragsMoveOnThePlaneUntilThePointerLeaves) {
    std::vector<Vector2> started;
    handler_->DragStarted.Subscribe([&](Vector2 at) { started.push_back(at); });
    // The screen's centre, whose ray runs straight along +z; moving 100 pixels in x should then
    // leave y unchanged on the plane.
    Begin({540, 960});
    DragTo({640, 960});
    ASSERT_EQ(moves_.size(), 1u);
    EXPECT_GT(moves_[0].x, 0);
    EXPECT_NEAR(moves_[0].y, 0, 1e-4f);
    EXPECT_EQ(started.size(), 1u);

    auto data = Event({700, 960});
    handler_->OnPointerExit(data);
    DragTo({900, 960});
    EXPECT_EQ(moves_.size(), 1u) << "nothing while the pointer is outside";
    // Neither the exit at 700 nor the ignored drag to 900 moves the reference point on from 640.
    EXPECT_EQ(handler_->PreviousPosition(), Vector2(640, 960));
    handler_->OnPointerEnter(data);
    DragTo({740, 960});
    ASSERT_EQ(moves_.size(), 2u);
    // From 640 to 740 is 100 pixels, as was the first drag from 540 to 640. The camera faces the
    // plane squarely, so equal pixels give equal moves.
    EXPECT_NEAR(moves_[1].x, moves_[0].x, 1e-3f) << "measured from where the pointer left";

    std::vector<Vector2> ended;
    handler_->DragEnded.Subscribe([&](Vector2 at) { ended.push_back(at); });
    auto end = Event({740, 960});
    handler_->OnEndDrag(end);
    EXPECT_EQ(ended, std::vector<Vector2>{Vector2(740, 960)});
}

TEST_F(UIDragHandlerPlaneTest, ParallelOrBehindRaysGiveNoMove) {
    handler_->SetNormal({1, 0, 0});  // the plane x = 0 holds the centre ray
    handler_->Initialize();
    Begin({540, 960});
    // The ray lies in the plane and has no single crossing point, so no move is raised.
    DragTo({540, 960});
    EXPECT_TRUE(moves_.empty());
    EXPECT_EQ(handler_->PreviousPosition(), Vector2(540, 960));

    root_->GetTransform().SetPosition({0, 0, -10});  // behind the camera
    handler_->SetNormal({0, 0, 1});
    handler_->Initialize();
    Begin({540, 960});
    DragTo({640, 960});
    EXPECT_TRUE(moves_.empty());
    // The reference point advances even without a hit, unlike while the pointer is outside, so a
    // later hit is not measured from an old position.
    EXPECT_EQ(handler_->PreviousPosition(), Vector2(640, 960));
}

}  // namespace
}  // namespace UiTests
