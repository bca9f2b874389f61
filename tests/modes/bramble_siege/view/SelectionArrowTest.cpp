// The selection arrows' geometry and material values, and the mouse's stand-in touch.

#include "modes/bramble_siege/view/UIBrambleSiegeSelectionArrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ViewFixture.h"
#include "modes/bramble_siege/view/EditorTouchInputEmulation.h"
#include "modes/bramble_siege/view/SelectionArrowUI.h"
#include "modes/bramble_siege/view/TestControlSelectionArrow.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace BrambleSiege::Testing {
namespace {

// Checks the numbers behind both kinds of selection arrow and the touch emulation. The arrow tests
// set an end point and read back the transforms, sizes and material values it produces, reaching
// the prefab's parts by name among a node's direct children, with null for a name that is not
// there. The mouse test injects pointer events, which take effect with the next frame. The last
// test lets a small driver component feed the arrow from two scene nodes.
Platform::SceneNode* Child(const Platform::SceneNode& node, const char* name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

class SelectionArrowTest : public ViewFixture {};

TEST_F(SelectionArrowTest, TheBodyTheMarkerAndTheMaterialFollowTheLength) {
    auto arrow = InstantiateWith<UIBrambleSiegeSelectionArrow>("BrambleSiege/SelectionArrow");
    auto renderer = Child(*Child(*arrow->Node(), "Body"), "Effect")->GetComponent<Platform::Renderer>();
    ASSERT_TRUE(arrow->OwnMaterial());
    // The renderer must draw with the arrow's own copy; otherwise the values written below would
    // not show on this arrow.
    EXPECT_EQ(renderer->SharedMaterial().Get(), arrow->OwnMaterial().get());
    EXPECT_EQ(arrow->OwnMaterial()->Name(), "BrambleSiegeSelectionArrow (Instance)");
    struct Case {
        float length;
        float bodyScale;
        float noise;
        float speed;
    };
    for (const Case c : {Case{30.0f, 14.85f, 21.9f, -4.29f}, Case{50.0f, 24.75f, 36.5f, -6.0f},
                         Case{10.0f, 4.95f, 7.3f, -3.0f}}) {
        SCOPED_TRACE(c.length);
        arrow->SetEndPosition({c.length, 0.0f, 0.0f});
        const Platform::SceneNode* body = Child(*arrow->Node(), "Body");
        EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().z, c.bodyScale);
        // The body is stretched along its z axis, so that axis has to point at the end for the
        // scale to act as a length.
        EXPECT_NEAR(Platform::Vector3::Dot(body->GetTransform().Forward(), {1, 0, 0}), 1.0f, 1e-6f);
        const Platform::Vector2 noise = arrow->OwnMaterial()->GetTextureScale(UIBrambleSiegeSelectionArrow::NoiseTexId());
        EXPECT_FLOAT_EQ(noise.x, c.noise);
        EXPECT_FLOAT_EQ(noise.y, 1.0f);
        EXPECT_FLOAT_EQ(arrow->OwnMaterial()->GetFloat("_Speed"), c.speed);
        const Platform::SceneNode* end = Child(*arrow->Node(), "End");
        EXPECT_EQ(end->GetTransform().Position(), (Platform::Vector3{c.length, 0, 0}));
        // The middle point lies halfway along and 6 above the ground, whatever the length. The end
        // marker is turned along the line from there down to the end point.
        EXPECT_EQ(arrow->MiddlePoint(), (Platform::Vector3{c.length / 2.0f, 6.0f, 0.0f}));
        const Platform::Vector3 down = (Platform::Vector3{c.length, 0, 0} - arrow->MiddlePoint()).Normalized();
        EXPECT_NEAR(Platform::Vector3::Dot(end->GetTransform().Forward(), down), 1.0f, 1e-5f);
    }

    // From a source elsewhere, the arrow starts there.
    auto& source = Engine().CreateNode("Source");
    source.GetTransform().SetPosition({4, 0, 4});
    arrow->SetSource(source.GetTransform());
    EXPECT_EQ(arrow->Node()->GetTransform().Position(), (Platform::Vector3{4, 0, 4}));

    // The copy goes with the arrow; the asset's material never changed.
    const auto shared = std::dynamic_pointer_cast<const Platform::MaterialAsset>(
        Engine().LoadResource("Materials/BrambleSiegeSelectionArrow"));
    EXPECT_TRUE(shared->GetMaterial()->Writes().empty());
    // A weak pointer watches the copy without keeping it alive. The test's own references to the
    // arrow and the renderer have to be dropped as well, since either could still hold the
    // material.
    std::weak_ptr<Platform::Material> copy = arrow->OwnMaterial();
    Engine().Destroy(*arrow->Node());
    arrow.reset();
    renderer.reset();
    RunFrames(1);
    EXPECT_TRUE(copy.expired());
}

// Covers the four quadrants and a zero length. The size is the distance, 5 for (3, 4), and the
// rotation is the direction's angle. When the point lies to the left, y is mirrored: (-3, 4) turns
// the arrow by 126.87 degrees, which would leave its picture on its head without the flip. At zero
// length there is no direction, and the arrow must settle on no rotation and no flip.
TEST_F(SelectionArrowTest, TheFlatArrowSpansToThePointAndIsNeverUpsideDown) {
    auto& canvas = Instantiate("BrambleSiege/TowersHud");
    auto& node = Instantiate("BrambleSiege/SelectionArrowUI");
    Engine().SetParent(node, &canvas, false);
    auto arrow = node.GetComponent<SelectionArrowUI>();
    struct Case {
        Platform::Vector2 to;
        float size;
        float flip;
        float rotation;
    };
    const float a = std::acos(0.6f) * 57.29578f;  // 53.13 degrees
    for (const Case c : {Case{{3, 4}, 5, 1, a}, Case{{-3, 4}, 5, -1, 180 - a}, Case{{-3, -4}, 5, -1, -(180 - a)},
                         Case{{3, -4}, 5, 1, -a}, Case{{0, 0}, 0, 1, 0}}) {
        // Packs the point into one number that differs for each case: (3, 4) reads 34 and (-3, 4)
        // reads -26.
        SCOPED_TRACE(c.to.x * 10 + c.to.y);
        // Back to the origin for each case, so the point is also the vector from the arrow to its
        // end.
        node.GetTransform().SetLocalPosition({0, 0, 0});
        arrow->SetEndPosition(c.to);
        EXPECT_FLOAT_EQ(Platform::RectTransform::Of(node)->SizeDelta().x, c.size);
        EXPECT_EQ(node.GetTransform().LocalScale(), (Platform::Vector3{1, c.flip, 1}));
        const Platform::Quaternion expected = Platform::Quaternion::Euler(0, 0, c.rotation);
        // A quaternion and its negative are the same rotation, so only the size of the dot product
        // counts.
        EXPECT_NEAR(std::fabs(Platform::Quaternion::Dot(node.GetTransform().LocalRotation(), expected)), 1.0f, 1e-5f);
    }
}

TEST_F(SelectionArrowTest, TheMouseStandsInForOneTouch) {
    using Kind = Platform::InputEvent::Kind;
    using Phase = Platform::TouchPhase;
    // Only queues the event; the emulation sees it after the next RunFrames.
    auto send = [&](Kind kind, Platform::Vector2 at) {
        Platform::InputEvent event;
        event.EventKind = kind;
        event.Position = at;
        Platform::Input::Current()->Inject(event);
    };
    RunFrames(1);
    EXPECT_EQ(EditorTouchInputEmulation::touchCount(), 0);
    send(Kind::PointerDown, {10, 10});
    RunFrames(1);
    EXPECT_EQ(EditorTouchInputEmulation::touchCount(), 1);
    // Index 3 is asked for on purpose: with a single emulated touch, the index makes no
    // difference.
    EXPECT_EQ(EditorTouchInputEmulation::GetTouch(3).Phase, Phase::Began);
    RunFrames(1);
    EXPECT_EQ(EditorTouchInputEmulation::GetTouch(0).Phase, Phase::Stationary);
    send(Kind::PointerMove, {20, 10});
    RunFrames(1);
    // Kept in a local because asking is not free of effects: GetTouch stores the position it has
    // seen, so a second call in the same frame would no longer report the move.
    const Platform::Touch moved = EditorTouchInputEmulation::GetTouch(0);
    EXPECT_EQ(moved.Phase, Phase::Moved);
    EXPECT_EQ(moved.Position, (Platform::Vector2{20, 10}));
    EXPECT_EQ(moved.FingerId, 0);
    // One remembered position for every caller: the second look sees no move.
    EXPECT_EQ(EditorTouchInputEmulation::GetTouch(0).Phase, Phase::Stationary);
    send(Kind::PointerUp, {20, 10});
    RunFrames(1);
    // The release frame still counts one touch, so that callers get to see the Ended phase; the
    // count falls to zero a frame later.
    EXPECT_EQ(EditorTouchInputEmulation::touchCount(), 1);
    EXPECT_EQ(EditorTouchInputEmulation::GetTouch(0).Phase, Phase::Ended);
    RunFrames(1);
    EXPECT_EQ(EditorTouchInputEmulation::touchCount(), 0);
}

// The driver waits until its references are complete. The source is then read once, which clears
// refreshSource_, while the target is read again on later frames, so moving it from (5, 0, 5) to
// (6, 0, 7) moves the arrow's end.
TEST_F(SelectionArrowTest, TheArrowTestReadsItsSourceOnceAndFollowsTheTarget) {
    auto& source = Engine().CreateNode("Source");
    source.GetTransform().SetPosition({1, 0, 2});
    auto& target = Engine().CreateNode("Target");
    target.GetTransform().SetPosition({5, 0, 5});
    auto& arrowNode = Engine().CreateNode("Arrow");
    auto arrow = std::make_shared<UIBrambleSiegeSelectionArrow>();
    Engine().AddComponent(arrowNode, arrow);
    auto& node = Engine().CreateNode("Test");
    auto test = std::make_shared<TestControlSelectionArrow>();
    // The references are filled in before the component joins the engine. The target is left out
    // at first to test the incomplete state.
    test->arrow_ = arrow;
    test->source_ = source.Handle();
    Engine().AddComponent(node, test);
    RunFrames(1);
    // A missing reference: nothing happens, and the source stays to be read.
    EXPECT_TRUE(test->refreshSource_);
    test->targetPosition_ = target.Handle();
    RunFrames(1);
    EXPECT_FALSE(test->refreshSource_);
    EXPECT_EQ(arrow->EndPosition(), (Platform::Vector3{5, 0, 5}));
    target.GetTransform().SetPosition({6, 0, 7});
    RunFrames(1);
    EXPECT_EQ(arrow->EndPosition(), (Platform::Vector3{6, 0, 7}));
}

}  // namespace
}  // namespace BrambleSiege::Testing
