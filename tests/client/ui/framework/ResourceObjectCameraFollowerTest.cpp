// The camera follower over the headless camera and render state: its textures by size mode
// and format, the placement of the shown object, layers and light probes, release, pivots, and
// points of the model mapped into a viewport rectangle.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestNodes.h"
#include "UiFrameworkFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace UiTests {
namespace {

using Client::ResourceObjectCameraFollower;
using Follower = ResourceObjectCameraFollower;
using Platform::Vector3;

// Compares each axis by itself, so a failure names the one that is off, and allows 0.001 for float
// rounding.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class ResourceObjectCameraFollowerTest : public UiFrameworkFixture {
protected:
    // root_ must be set before the first call of Node, which uses it as the default parent. Tests
    // start with a fixed texture of 500 by 350 and with layer 5 switched on, and call Configure
    // again where they need another mode.
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        nodes_ = std::make_unique<TestNodes>(Engine());
        root_ = &nodes_->Node("Root");
        auto& cameraNode = Node("Camera");
        camera_ = nodes_->Add<Platform::Camera>(cameraNode);
        target_ = &Node("Target");
        follower_ = nodes_->Add<Follower>(Node("Follower"));
        follower_->Configure(camera_, target_->Handle(), Follower::SizeMode::Fixed, 500, 350);
        follower_->SetLayer(true, 5);
    }
    // The nodes are destroyed and a frame is run while the engine is still up; only then are the
    // helper and the base fixture taken down.
    void TearDown() override {
        nodes_->DestroyAll();
        RunFrames(1);
        nodes_.reset();
        UiFrameworkFixture::TearDown();
    }
    static const Platform::RenderState& Render() { return *Platform::RenderState::Current(); }
    // Both anchors sit at the same point, so the size delta is the full size of the rectangle
    // whatever the parent measures. Pivot and position enter the expected values of the mapping
    // tests.
    Platform::RectTransform& Viewport(float width, float height, Platform::Vector2 pivot, Vector3 at) {
        auto& node = Node("Viewport");
        auto rect = nodes_->Add<Platform::RectTransform>(node);
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({width, height});
        rect->SetPivot(pivot);
        node.GetTransform().SetLocalPosition(at);
        return *rect;
    }

    // Everything sits under one root: shown objects move under the target.
    Platform::SceneNode& Node(const std::string& name, Platform::SceneNode* parent = nullptr) {
        return nodes_->Node(name, parent != nullptr ? parent : root_);
    }

    std::unique_ptr<TestNodes> nodes_;
    Platform::SceneNode* root_ = nullptr;
    std::shared_ptr<Platform::Camera> camera_;
    Platform::SceneNode* target_ = nullptr;
    std::shared_ptr<Follower> follower_;
};

TEST_F(ResourceObjectCameraFollowerTest, AFixedTextureIsATemporaryTargetOfTheCamera) {
    auto& object = Node("Object");
    int called = 0;
    // The callback runs inside SetContent, exactly once, and receives the object that was passed
    // in.
    follower_->SetContent(object, [&](Platform::SceneNode& shown) {
        EXPECT_EQ(&shown, &object);
        ++called;
    });
    EXPECT_EQ(called, 1);
    const auto texture = follower_->GetRenderTexture();
    ASSERT_TRUE(texture.IsAlive());
    EXPECT_EQ(texture->Width(), 500);
    EXPECT_EQ(texture->Height(), 350);
    EXPECT_EQ(texture->Depth(), 32);
    EXPECT_EQ(texture->Format(), Platform::RenderTextureFormat::ARGB32);
    EXPECT_EQ(camera_->TargetTexture(), texture);
    EXPECT_EQ(Render().Temporaries().size(), 1u);
    EXPECT_EQ(follower_->GetSceneNode(), &object);

    // A second object keeps the texture and leaves the first where it is.
    auto& other = Node("Other");
    follower_->SetContent(other);
    EXPECT_EQ(follower_->GetRenderTexture(), texture);
    EXPECT_EQ(Render().Temporaries().size(), 1u);
    EXPECT_EQ(follower_->GetSceneNode(), &other);
    EXPECT_FALSE(object.IsDestroyed());
}

// The size passed to Configure, 1 by 1, is not used in this mode. The fraction is cut off and not
// rounded: 300.7 becomes 300, where rounding would give 301.
TEST_F(ResourceObjectCameraFollowerTest, MatchTargetTakesTheLaidOutRectangleInWholePixels) {
    auto& rect = Viewport(300.7f, 120.2f, {0.5f, 0.5f}, Vector3::Zero());
    follower_->Configure(camera_, target_->Handle(), Follower::SizeMode::MatchTarget, 1, 1);
    // The setter takes a shared pointer while the helper returns a reference, so the pointer is
    // recovered from the component itself.
    follower_->SetMatchLayoutRect(std::static_pointer_cast<Platform::RectTransform>(rect.shared_from_this()));
    follower_->SetRenderFormat(Follower::RenderFormat::DefaultHDR);
    follower_->SetContent(Node("Object"));
    const auto texture = follower_->GetRenderTexture();
    ASSERT_TRUE(texture.IsAlive());
    EXPECT_EQ(texture->Width(), 300);
    EXPECT_EQ(texture->Height(), 120);
    EXPECT_EQ(texture->Format(), Platform::RenderTextureFormat::ARGBFloat);
}

// Both bad values are accepted when they are set and fail only in SetContent, when the texture is
// needed. The size mode reports a range error and the format a plain exception with a fixed
// message.
TEST_F(ResourceObjectCameraFollowerTest, UnknownSizeModesAndFormatsFail) {
    follower_->Configure(camera_, target_->Handle(), static_cast<Follower::SizeMode>(7), 10, 10);
    EXPECT_THROW(follower_->SetContent(Node("A")), Ember::ArgumentOutOfRangeException);

    follower_->Configure(camera_, target_->Handle(), Follower::SizeMode::Fixed, 10, 10);
    follower_->SetRenderFormat(static_cast<Follower::RenderFormat>(5));
    try {
        follower_->SetContent(Node("B"));
        FAIL() << "an unknown format was taken";
    } catch (const Ember::Exception& error) {
        EXPECT_EQ(error.Message(), "Unsupported format");
    }
    // Neither failed attempt may leave a temporary texture behind.
    EXPECT_TRUE(Render().Temporaries().empty());
}

TEST_F(ResourceObjectCameraFollowerTest, WithoutATextureTheCameraKeepsItsTargetAndPointsMapAgainstTheScreen) {
    follower_->Configure(camera_, target_->Handle(), Follower::SizeMode::NoTexture, 500, 350);
    follower_->SetContent(Node("Object"));
    EXPECT_FALSE(follower_->GetRenderTexture().IsAlive());
    EXPECT_TRUE(camera_->TargetTextureChanges().empty());
    EXPECT_TRUE(Render().Temporaries().empty());

    auto& point = Node("Point");
    point.GetTransform().SetPosition({1.0f, -2.0f, 10.0f});
    auto& viewport = Viewport(200.0f, 100.0f, {0.25f, 0.75f}, {40.0f, 30.0f, 0.0f});
    const Vector3 p = camera_->WorldToScreenPoint(point.GetTransform().Position());
    const float w = static_cast<float>(Platform::Screen::Width());
    const float h = static_cast<float>(Platform::Screen::Height());
    // The screen point is scaled to the viewport, shifted by the pivot and then by the viewport's
    // position. Horizontally the shift is -200 * 0.25 + 40 = -10, vertically -100 * 0.75 + 30 =
    // -45. The uneven pivot and offsets would expose swapped axes or a lost term.
    ExpectNear(follower_->GetViewportWorldPosition(point.GetTransform(), viewport),
               {p.x / w * 200.0f - 200.0f * 0.25f + 40.0f, p.y / h * 100.0f - 100.0f * 0.75f + 30.0f, 0.0f});
}

// The texture replaces the screen as the measure. The viewport is half its size with a centred
// pivot, so the texture's middle, pixel 250 by 175, maps to zero on both axes.
TEST_F(ResourceObjectCameraFollowerTest, WithATexturePointsMapAgainstItsSize) {
    follower_->SetContent(Node("Object"));
    auto& point = Node("Point");
    point.GetTransform().SetPosition({0.5f, 0.25f, 4.0f});
    auto& viewport = Viewport(250.0f, 175.0f, {0.5f, 0.5f}, Vector3::Zero());
    // Read after SetContent, when the camera already has the texture as its target, so the point
    // is in the texture's pixels.
    const Vector3 p = camera_->WorldToScreenPoint(point.GetTransform().Position());
    ExpectNear(follower_->GetViewportWorldPosition(point.GetTransform(), viewport),
               {p.x / 500.0f * 250.0f - 125.0f, p.y / 350.0f * 175.0f - 87.5f, 0.0f});
}

// Position and scale left on the target, for instance by an earlier object, must not affect an
// object without parameters. The target goes back to zero and scale one, the object moves under it
// at zero, and the layer reaches its children as well.
TEST_F(ResourceObjectCameraFollowerTest, TheDefaultPlacementPutsTheObjectAtTheTargetAndResetsBoth) {
    target_->GetTransform().SetLocalPosition({3.0f, 4.0f, 5.0f});
    target_->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto& object = Node("Object");
    auto& child = Node("Child", &object);
    object.GetTransform().SetLocalPosition({9.0f, 9.0f, 9.0f});
    follower_->SetContent(object);
    EXPECT_EQ(object.Parent(), target_);
    ExpectNear(object.GetTransform().LocalPosition(), Vector3::Zero());
    ExpectNear(target_->GetTransform().LocalPosition(), Vector3::Zero());
    ExpectNear(target_->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(object.Layer(), 5);
    EXPECT_EQ(child.Layer(), 5);
}

TEST_F(ResourceObjectCameraFollowerTest, ParametersPlaceTheTargetAndTurnTheObject) {
    auto& object = Node("Object");
    auto params = nodes_->Add<Client::ResourceObjectFollowerParams>(object);
    // Position, rotation and scale go to the target, while the last value, the look angle, turns
    // the object itself about the vertical axis. The object's own position under the target stays
    // zero.
    params->SetParams({1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 30.0f);
    follower_->SetContent(object);
    EXPECT_EQ(object.Parent(), target_);
    ExpectNear(target_->GetTransform().LocalPosition(), {1.0f, 2.0f, 3.0f});
    ExpectNear(target_->GetTransform().LocalScale(), {2.0f, 2.0f, 2.0f});
    ExpectNear(target_->GetTransform().LocalEulerAngles(), {0.0f, 90.0f, 0.0f});
    ExpectNear(object.GetTransform().LocalEulerAngles(), {0.0f, 30.0f, 0.0f});
    ExpectNear(object.GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_FLOAT_EQ(follower_->LookAngle(), 30.0f);
}

// The flag overrides the other parameters: the object is not moved under the target, and the
// target keeps its old position instead of taking 1, 1, 1.
TEST_F(ResourceObjectCameraFollowerTest, AnObjectThatKeepsItsTransformStaysWhereTheCallerPutIt) {
    target_->GetTransform().SetLocalPosition({3.0f, 4.0f, 5.0f});
    auto& object = Node("Object");
    object.GetTransform().SetLocalPosition({7.0f, 8.0f, 9.0f});
    auto params = nodes_->Add<Client::ResourceObjectFollowerParams>(object);
    params->SetParams({1.0f, 1.0f, 1.0f}, Vector3::Zero(), Vector3::One(), 45.0f);
    params->SetDontChangeTransform(true);
    follower_->SetContent(object);
    EXPECT_EQ(object.Parent(), root_);
    ExpectNear(object.GetTransform().LocalPosition(), {7.0f, 8.0f, 9.0f});
    ExpectNear(target_->GetTransform().LocalPosition(), {3.0f, 4.0f, 5.0f});
}

// A camera named by the object replaces the configured one, which then gets no texture. Only
// renderers active at the time of SetContent lose their light probes, so the hidden one is
// switched off before the call.
TEST_F(ResourceObjectCameraFollowerTest, TheObjectsOwnCameraTakesTheTextureAndActiveRenderersLoseLightProbes) {
    auto& object = Node("Object");
    auto own = nodes_->Add<Platform::Camera>(Node("OwnCamera", &object));
    nodes_->Add<Client::ResourceObjectFollowerOverrideCamera>(object)->SetCamera(own);
    auto shown = nodes_->Add<Platform::Renderer>(Node("Shown", &object));
    auto& hiddenNode = Node("Hidden", &object);
    auto hidden = nodes_->Add<Platform::Renderer>(hiddenNode);
    Engine().SetActive(hiddenNode, false);
    follower_->SetContent(object);
    EXPECT_EQ(follower_->GetCamera(), own);
    EXPECT_EQ(own->TargetTexture(), follower_->GetRenderTexture());
    EXPECT_FALSE(camera_->TargetTexture().IsAlive());
    EXPECT_FALSE(shown->UseLightProbes());
    EXPECT_TRUE(hidden->UseLightProbes());
}

// Release(false) returns the texture and clears the camera's target but leaves the object usable,
// so it can be shown again with a new texture.
TEST_F(ResourceObjectCameraFollowerTest, ReleaseFreesTheTextureAndDestroysTheObjectOnlyWhenAsked) {
    auto& object = Node("Object");
    follower_->SetContent(object);
    follower_->Release(false);
    EXPECT_FALSE(follower_->GetRenderTexture().IsAlive());
    EXPECT_FALSE(camera_->TargetTexture().IsAlive());
    EXPECT_TRUE(Render().Temporaries().empty());
    EXPECT_FALSE(object.IsDestroyed());

    follower_->SetContent(object);
    EXPECT_TRUE(follower_->GetRenderTexture().IsAlive());
    EXPECT_EQ(Render().Temporaries().size(), 1u);
    // The handle is taken before the release, because the object may not be touched through its
    // reference once the frame has destroyed it.
    const auto handle = object.Handle();
    follower_->Release(true);
    RunFrames(1);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(Render().Temporaries().empty());
}

// The inactive marker carries the same key but an empty pivot, so choosing it would not give the
// expected point. The result is the transform the marker points to, not the marker's own. Keys are
// case-sensitive, and a key without a match gives null.
TEST_F(ResourceObjectCameraFollowerTest, PivotsAreFoundByExactKeyAmongActiveMarkers) {
    auto& object = Node("Object");
    auto& inactive = Node("Inactive", &object);
    nodes_->Add<Client::ResourceObjectFollowerPivotKey>(inactive)->SetPivot("head", {});
    Engine().SetActive(inactive, false);
    auto& head = Node("Head", &object);
    auto& point = Node("Point", &head);
    nodes_->Add<Client::ResourceObjectFollowerPivotKey>(head)->SetPivot("head", point.Handle());
    follower_->SetContent(object);
    EXPECT_EQ(follower_->GetPivot("head"), &point.GetTransform());
    EXPECT_EQ(follower_->GetPivot("Head"), nullptr);
    EXPECT_EQ(follower_->GetPivot("feet"), nullptr);
}

// Switching the follower off and on carries over to its camera. ApplyOwnLayer also reaches the
// children of an object that is not being shown.
TEST_F(ResourceObjectCameraFollowerTest, SwitchingOffStopsTheCameraAndOwnLayersReachOtherObjects) {
    follower_->SetContent(Node("Object"));
    follower_->SetEnabled(false);
    EXPECT_FALSE(camera_->Enabled());
    follower_->SetEnabled(true);
    EXPECT_TRUE(camera_->Enabled());

    auto& other = Node("Other");
    auto& below = Node("Below", &other);
    follower_->ApplyOwnLayer(other);
    EXPECT_EQ(below.Layer(), 5);
    // With the layer switched off the number 7 is ignored, so applying it again leaves the child
    // on layer 5.
    follower_->SetLayer(false, 7);
    follower_->ApplyOwnLayer(other);
    EXPECT_EQ(below.Layer(), 5);
}

}  // namespace
}  // namespace UiTests
