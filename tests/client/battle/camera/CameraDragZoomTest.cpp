/*
 * Drives the camera with injected touches and published events, then checks where the pivot, the
 * zoomed camera and the field of view end up. The drag tests share a set-up in which the rig has
 * reached its battle target, and usually feed one touch per frame so that threshold, drag and
 * fling can be told apart. The zoom and field-of-view tests load the rig or build small nodes of
 * their own, and change modes through the service bus. Time advances by running frames, so the
 * frame counts are part of what is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "battle/world/BattleEvents.h"
#include "client/battle/camera/CameraFixture.h"
#include "client/battle/camera/CameraGameState.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/CameraProportionalAspectFov.h"
#include "client/battle/camera/CameraZoom.h"
#include "client/battle/camera/MainCameraControllerZoomSwitcher.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "platform/PlatformSettings.h"
#include "platform/camera/Camera.h"

namespace Client::Tests {
namespace {

using Kind = Platform::InputEvent::Kind;
using Meta::Modes::BattleMode;
using Platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Finds where the ray through a screen point meets the plane y = 0, from Origin.y + t *
// Direction.y = 0. From height 26 with Direction.y = -0.65, t is 40. A level or rising ray gives
// no point, which also keeps the division away from zero.
std::optional<Vector3> Ground(const MainCameraController& controller, Platform::Vector2 point) {
    const auto ray = controller.GetRay(Vector3{point.x, point.y, 0});
    if (ray.Direction.y >= 0.0f)
        return std::nullopt;
    return ray.GetPoint(-ray.Origin.y / ray.Direction.y);
}

// A rig in a running battle at its battle target, with a wide drag area.
class CameraDragTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        LoadRig();
        SwitchScreen(ScreenIdentifier::Game);
        // The targets are set before the state changes, because the switch to Battle starts the
        // camera move towards them.
        controller_->SetCameraTargets(Key("Campaign"));
        battle_->WarRunning = true;
        SwitchState(GameState::Battle);
        // Dragging is blocked while the camera moves, so the move has to end before a test touches
        // the screen.
        FinishMove();
        movement_ = controller_->CameraMovement();
        // One thousand units each way from -500, so clamping does not disturb tests that are not
        // about bounds.
        movement_->SetBounds(Platform::Rect{-500, -500, 1000, 1000});
    }
    // Gives the touch a frame of its own. Two touches injected before one frame would be seen
    // together, which means something else to the drag.
    void Step(Kind kind, int32_t finger, float x, float y) {
        Touch(kind, finger, x, y);
        RunFrames(1);
    }

    CameraMovement2* movement_ = nullptr;
};

TEST_F(CameraDragTest, TheViewFollowsOnlyOnceTheFingerPassedTheThreshold) {
    const auto start = Pivot().Position();
    Step(Kind::TouchDown, 0, 540, 900);
    // The finger moved 7 pixels, 7 * 7 = 49, which is still under the threshold; the next step
    // makes it 8 * 8 = 64, which passes.
    Step(Kind::TouchMove, 0, 547, 900);  // 49 squared pixels
    ExpectNear(Pivot().Position(), start);
    Step(Kind::TouchMove, 0, 548, 900);  // 64: passes, no move yet
    ExpectNear(Pivot().Position(), start);
    // Taken before the next move, while the finger is at (548, 900); afterwards the same ground
    // point has to lie under (560, 1000).
    const auto under = Ground(*controller_, {548, 900});
    std::vector<Vector3> drags;
    auto token = movement_->OnDrag.Subscribe([&](Vector3 delta) { drags.push_back(delta); });
    Step(Kind::TouchMove, 0, 560, 1000);
    EXPECT_NE(Pivot().Position().z, start.z);
    EXPECT_FLOAT_EQ(Pivot().Position().y, start.y);
    // The ground that was under the finger is under it again.
    ExpectNear(*Ground(*controller_, {560, 1000}), *under, 1e-2f);
    EXPECT_EQ(drags.size(), 1u);
    Step(Kind::TouchMove, 0, 560, 1000);  // standing still: no delta, no event
    EXPECT_EQ(drags.size(), 1u);
    // The handler captures the local list by reference, and the rig lives on until TearDown, so
    // the subscription must end with the test.
    movement_->OnDrag.Unsubscribe(token);
}

TEST_F(CameraDragTest, AFlingSlidesAtMostOneUnitPerFrameAndFadesOverTwoSeconds) {
    Step(Kind::TouchDown, 0, 540, 600);
    Step(Kind::TouchMove, 0, 540, 700);
    Step(Kind::TouchMove, 0, 540, 900);
    auto before = Pivot().Position();
    Step(Kind::TouchUp, 0, 540, 1400);
    // The first entry is the frame that handles the release; the 110 that follow run without any
    // touch. Entry i is therefore the slide's step i frames after the release.
    std::vector<float> steps{Vector3::Distance(before, Pivot().Position())};
    for (int i = 0; i < 110; ++i) {
        before = Pivot().Position();
        RunFrames(1);
        steps.push_back(Vector3::Distance(before, Pivot().Position()));
    }
    // The expected values fit a straight fade of 1 - (i + 1) / 100: 0.99 at entry 0 and 0.5 at
    // entry 49. Entry 105 lies past the end and must be zero.
    EXPECT_NEAR(steps[0], 0.99f, 1e-3f);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i], steps[i - 1] + 1e-5f) << i;
    EXPECT_NEAR(steps[49], 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(steps[105], 0.0f);
    EXPECT_FALSE(movement_->IsAutoDrag());
}

TEST_F(CameraDragTest, OneFingerStopsTheSlideAPinchDoesNot) {
    Step(Kind::TouchDown, 0, 540, 600);
    Step(Kind::TouchMove, 0, 540, 700);
    Step(Kind::TouchMove, 0, 540, 900);
    Step(Kind::TouchUp, 0, 540, 1400);
    RunFrames(3);
    // Both fingers go down before the frame runs. With a frame between them the first would count
    // as a single finger and stop the slide.
    Touch(Kind::TouchDown, 1, 300, 900);
    Touch(Kind::TouchDown, 2, 700, 900);  // two fingers at once: a pinch
    RunFrames(1);
    EXPECT_TRUE(movement_->IsAutoDrag());
    auto before = Pivot().Position();
    RunFrames(1);
    // The flag alone is not enough: the pivot must still travel while the pinch is held.
    EXPECT_GT(Vector3::Distance(before, Pivot().Position()), 0.0f);
    Step(Kind::TouchUp, 2, 700, 900);
    RunFrames(1);  // finger 2 gone: one finger left
    EXPECT_FALSE(movement_->IsAutoDrag());
    before = Pivot().Position();
    RunFrames(1);
    ExpectNear(Pivot().Position(), before);
}

TEST_F(CameraDragTest, BoundsPinXAndZAndKeepTheHeight) {
    // The rectangle holds x and z: x runs from -12 to -12 + 24 = 12, and z from -6 to -6 + 22 =
    // 16.
    movement_->SetBounds(Platform::Rect{-12, -6, 24, 22});
    const float height = Pivot().Position().y;
    // The view moves against the delta, so a drag of +100 ends at the lower corner (-12, -6). The
    // y part of the delta is ignored.
    movement_->Drag(Vector3{100, 5, 100});
    ExpectNear(Pivot().Position(), Vector3{-12, height, -6});
    movement_->Drag(Vector3{-100, -5, -100});
    ExpectNear(Pivot().Position(), Vector3{12, height, 16});
    // Inside bounds the given height of 3 is dropped and the old one kept; once the bounds are
    // cleared below, the same call takes all three coordinates.
    movement_->SetCameraPosition(Vector3{0, 3, 0});
    ExpectNear(Pivot().Position(), Vector3{0, height, 0});
    movement_->SetBounds(std::nullopt);
    movement_->SetCameraPosition(Vector3{100, 3, 100});
    ExpectNear(Pivot().Position(), Vector3{100, 3, 100});
}

TEST_F(CameraDragTest, RaysThatMissTheGroundInFrontGiveNoDelta) {
    // Looking up: both rays climb away from the ground.
    Pivot().SetLocalEulerAngles(Vector3{-30, 0, 0});
    // The result is an exact zero vector rather than an error, so a caller can add it without a
    // check of its own.
    EXPECT_EQ(movement_->GetPlaneDelta({540, 900}, {540, 1000}), Vector3{});
    // Level: the middle of the screen runs parallel to the ground.
    Pivot().SetLocalEulerAngles(Vector3{0, 0, 0});
    EXPECT_EQ(movement_->GetPlaneDelta({540, 960}, {540, 300}), Vector3{});
    // Below the ground: the plane lies behind the camera.
    Pivot().SetLocalEulerAngles(Vector3{90, 0, 0});
    Pivot().SetPosition(Vector3{0, -5, 0});
    // Straight down from y = -5 the plane y = 0 would be reached at t = 5 / -1 = -5. A negative
    // distance lies behind the camera and must not count as a hit.
    EXPECT_EQ(movement_->GetPlaneDelta({540, 900}, {560, 900}), Vector3{});
}

TEST_F(CameraDragTest, NothingDragsDuringAMoveOrOffTheBattleScreen) {
    // The state is already Battle; publishing it again still starts a new move.
    SwitchState(GameState::Battle);  // a new move blocks the drag
    movement_->SetBounds(Platform::Rect{-50, -50, 100, 100});
    const auto start = Pivot().Position();
    Step(Kind::TouchDown, 0, 540, 600);
    Step(Kind::TouchMove, 0, 540, 700);
    Step(Kind::TouchMove, 0, 540, 900);
    EXPECT_TRUE(movement_->IsBlocked());
    ExpectNear(Pivot().Position(), start);
    // Lifts the finger and lets the move end, so that in the second half the menu screen is the
    // one thing that can hold the drag back.
    Step(Kind::TouchUp, 0, 540, 900);
    FinishMove();
    SwitchScreen(ScreenIdentifier::Menu);
    Step(Kind::TouchDown, 0, 540, 600);
    Step(Kind::TouchMove, 0, 540, 700);
    Step(Kind::TouchMove, 0, 540, 900);
    ExpectNear(Pivot().Position(), start);
}

class CameraZoomTest : public CameraFixture {};

TEST_F(CameraZoomTest, TheContinuousZoomStopsAtTheLowestHeight) {
    battle_->WarRunning = true;
    auto& parent = Engine().CreateNode("Parent");
    auto& cameraNode = Engine().CreateNode("Zoomed");
    Engine().SetParent(cameraNode, &parent, false);
    parent.GetTransform().SetPosition(Vector3{0, 30, 0});
    // Forward y = -0.7.
    parent.GetTransform().SetLocalEulerAngles(Vector3{std::asin(0.7f) * 57.29578f, 0, 0});
    auto zoom = std::make_shared<CameraZoom>();
    zoom->camera_ = cameraNode.Handle();
    Engine().AddComponent(parent, zoom);

    zoom->ZoomToValue(0.5f);
    // A zoom of 1 would lower the camera by 18.2, from 30 to 11.8, which is 26 units along a
    // forward y of -0.7. Half of it gives 30 - 9.1 = 20.9.
    EXPECT_NEAR(cameraNode.GetTransform().Position().y, 30.0f - 0.5f * 18.2f, 1e-3f);
    zoom->ZoomToValue(5.0f);
    // A request of 5 is cut to the zoom at which the height is exactly 13: 17 / 18.2, about 0.934.
    // The full zoom of 1 is out of reach from this starting height.
    EXPECT_NEAR(zoom->CurrentZoom(), (13.0f - 30.0f) / (11.8f - 30.0f), 1e-4f);
    EXPECT_NEAR(cameraNode.GetTransform().Position().y, 13.0f, 1e-3f);
    zoom->ZoomToValue(-1.0f);
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 0.0f);
    zoom->Zoom(2.0f);
    // Zoom is relative and scaled, unlike ZoomToValue: an amount of 2 from zero gives 0.4.
    EXPECT_NEAR(zoom->CurrentZoom(), 0.4f, 1e-6f);
    zoom->ResetZoom();
    ExpectNear(cameraNode.GetTransform().Position(), Vector3{0, 30, 0});
}

TEST_F(CameraZoomTest, TheTwoStepZoomTakesOnlyStrongPinchesOneAtATime) {
    auto& controller = LoadRig();
    SwitchScreen(ScreenIdentifier::Game);
    controller.SetCameraTargets(Key("Arena"));
    battle_->Mode = BattleMode::Arena;
    battle_->WarRunning = true;
    EventBattleServiceBeforeApplyCamera apply(BattleMode::Arena);
    // The event makes the switcher pick the Arena zoom; the cast below would give null if the
    // continuous one were still current.
    ServiceBus::Instance().Publish(apply);
    SwitchState(GameState::Battle);
    FinishMove();
    auto* zoom = dynamic_cast<CameraZoomDiscrete*>(controller.CameraZoom());
    ASSERT_NE(zoom, nullptr);
    auto& zoomed = zoom->camera_.Get()->GetTransform();

    // The limit is 0.5 and includes it: 0.49 does nothing, while 0.5 starts the step.
    zoom->OnZoom(0.49f);
    EXPECT_FALSE(zoom->IsAnimating());
    zoom->OnZoom(0.5f);
    EXPECT_TRUE(zoom->IsAnimating());
    // The drag area changes as the animation starts, not when it ends. Near allows 12 x 12 units,
    // and far, checked below, 16 x 16.
    EXPECT_EQ(controller.CameraMovement()->Bounds(), (Platform::Rect{-6, -3, 12, 12}));
    // Strong enough to go back to far, but dropped while the step runs and not queued: 60 frames
    // later the zoom is still near.
    zoom->OnZoom(-3.0f);  // during the animation
    RunFrames(60);
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 1.0f);
    ExpectNear(zoomed.LocalPosition(), Vector3{0, 0, 10});
    zoom->OnZoom(2.0f);  // already near
    EXPECT_FALSE(zoom->IsAnimating());

    zoom->OnZoom(-0.5f);
    EXPECT_EQ(controller.CameraMovement()->Bounds(), (Platform::Rect{-8, -4, 16, 16}));
    RunFrames(10);
    zoom->ResetZoom();  // the far side at once, the animation keeps running
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 0.0f);
    EXPECT_TRUE(zoom->IsAnimating());
    RunFrames(60);
    // The animation that ResetZoom left running also ends on the far side, so it does not pull the
    // camera away from the reset place.
    ExpectNear(zoomed.LocalPosition(), Vector3{});

    // Setting a value directly jumps to the near place, 10 units along the local z axis, in the
    // same call and without an animation.
    zoom->ZoomToValue(1.0f);
    ExpectNear(zoomed.LocalPosition(), Vector3{0, 0, 10});
    EXPECT_FALSE(zoom->IsAnimating());
}

TEST_F(CameraZoomTest, TheSwitcherEnablesTheModesBehaviourOnly) {
    auto& controller = LoadRig();
    auto* switcher = controller.cameraZoom_.lock().get();
    auto* continuous = switcher->defaultCameraZoom_.lock().get();
    auto* twoStep = dynamic_cast<CameraZoomDiscrete*>(
        (*switcher->cameraZooms_.Dictionary())[BattleMode::Arena].lock().get());
    ASSERT_NE(twoStep, nullptr);
    // Before any mode is announced the default is current.
    EXPECT_EQ(switcher->CurrentCameraZoom(), continuous);

    // Arena comes twice with Campaign between, so both directions of the switch are covered, and
    // after each event exactly one of the two behaviours is enabled.
    for (auto [mode, current] :
         std::vector<std::pair<BattleMode, AbstractCameraZoom*>>{{BattleMode::Arena, twoStep},
                                                                 {BattleMode::Campaign, continuous},
                                                                 {BattleMode::Arena, twoStep}}) {
        EventBattleServiceBeforeApplyCamera apply(mode);
        ServiceBus::Instance().Publish(apply);
        EXPECT_EQ(switcher->CurrentCameraZoom(), current);
        EXPECT_EQ(continuous->Enabled(), current == continuous);
        EXPECT_EQ(twoStep->Enabled(), current == twoStep);
    }
    // Library has no entry: the default (here also the campaign's entry).
    EventBattleServiceBeforeApplyCamera library(BattleMode::Library);
    ServiceBus::Instance().Publish(library);
    EXPECT_EQ(switcher->CurrentCameraZoom(), continuous);
    EXPECT_TRUE(continuous->Enabled());
    EXPECT_FALSE(twoStep->Enabled());
}

// The switcher turns behaviours on and off through its map. A default that has no entry there is
// not part of that and stays enabled even while the Arena zoom is current.
TEST_F(CameraZoomTest, ADefaultOutsideTheMapIsLeftAsItIs) {
    auto& node = Engine().CreateNode("Zooms");
    auto fallback = std::make_shared<CameraZoom>();
    auto arena = std::make_shared<CameraZoomDiscrete>();
    auto switcher = std::make_shared<MainCameraControllerZoomSwitcher>();
    Engine().AddComponent(node, fallback);
    Engine().AddComponent(node, arena);
    switcher->defaultCameraZoom_ = fallback;
    switcher->cameraZooms_.Set(BattleMode::Arena, arena);
    Engine().AddComponent(node, switcher);
    // One frame lets the new components start before the first event is published.
    RunFrames(1);
    EventBattleServiceBeforeApplyCamera apply(BattleMode::Arena);
    ServiceBus::Instance().Publish(apply);
    EXPECT_TRUE(fallback->Enabled());
    // Missions has no entry, so the current zoom falls back to the default and the Arena zoom,
    // which is in the map, is turned off.
    EventBattleServiceBeforeApplyCamera other(BattleMode::Missions);
    ServiceBus::Instance().Publish(other);
    EXPECT_EQ(switcher->CurrentCameraZoom(), fallback.get());
    EXPECT_TRUE(fallback->Enabled());
    EXPECT_FALSE(arena->Enabled());
}

class CameraFovTest : public CameraFixture {};

TEST_F(CameraFovTest, TheFieldOfViewFollowsTheAspectWithinTheModesLimits) {
    auto& node = Engine().CreateNode("Fov");
    auto camera = std::make_shared<Platform::Camera>();
    Engine().AddComponent(node, camera);
    auto fov = std::make_shared<CameraProportionalAspectFovManual>();
    fov->targetCamera_ = camera;
    fov->fovInfos_.Set(BattleMode::Campaign, CameraFovInfo{});
    Engine().AddComponent(node, fov);
    struct Case {
        int32_t Width, Height;
        BattleMode Mode;
        float Expected;
    };
    // The unlimited angle is 50 * 0.5625 / (width / height). For 1536 x 2048 that is 50 * 0.5625 /
    // 0.75 = 37.5. For 1080 x 2340 it is 60.9375, cut to the campaign's upper limit of 55. Arena
    // has no entry in the map and gets 50 whatever the aspect.
    for (const auto& c : std::vector<Case>{{1080, 2340, BattleMode::Campaign, 55.0f},
                                           {1536, 2048, BattleMode::Campaign, 37.5f},
                                           {1080, 1920, BattleMode::Campaign, 50.0f},
                                           {1536, 2048, BattleMode::Arena, 50.0f}}) {
        fov->SetManually(c.Mode, c.Width, c.Height);
        EXPECT_NEAR(camera->FieldOfView(), c.Expected, 1e-4f) << c.Width << "x" << c.Height;
    }
    fov->SetManually(BattleMode::Campaign, 1080, 2340);
    // CalculatedFov keeps the angle before the limits are applied, so it reads 60.9375 while the
    // camera shows 55.
    EXPECT_NEAR(fov->CalculatedFov(), 60.9375f, 1e-3f);
    EXPECT_NEAR(ProportionalAspectCalculator::GetFov(1080, 2340, 50.0f, 0.5625f), 60.9375f, 1e-3f);
}

TEST_F(CameraFovTest, ItIsRecomputedOnAResizeAndOnASetUpOfAnotherMode) {
    auto& controller = LoadRig();
    auto camera = controller.mainCamera_.lock();
    battle_->Mode = BattleMode::Campaign;
    // The event carries no battle here, so the mode comes from the battle service and has to be
    // set before publishing.
    Battle::EventBattleSetup setup(nullptr);
    ServiceBus::Instance().Publish(setup);
    EXPECT_NEAR(camera->FieldOfView(), 50.0f, 1e-4f);

    Platform::PlatformSettings taller = *Platform::PlatformSettings::Current();
    taller.ScreenHeight = 2340;
    // Nothing is published for the resize; the component notices the new screen size during the
    // next frame.
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>(taller));
    RunFrames(1);
    EXPECT_NEAR(camera->FieldOfView(), 55.0f, 1e-4f);

    // The same mode again: not recomputed.
    camera->SetFieldOfView(20.0f);
    ServiceBus::Instance().Publish(setup);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 20.0f);
    battle_->Mode = BattleMode::Library;
    ServiceBus::Instance().Publish(setup);
    // Library gives 50 on the same tall screen where Campaign gave 55, and the 20 is overwritten
    // because the mode changed.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
}

TEST_F(CameraFovTest, TheLobbyCameraIsOnOnlyInTheMenuState) {
    auto& node = Engine().CreateNode("Lobby");
    auto camera = std::make_shared<Platform::Camera>();
    Engine().AddComponent(node, camera);
    auto follower = std::make_shared<CameraGameState>();
    follower->camera_ = camera;
    Engine().AddComponent(node, follower);
    // The menu stands between two other states, so the camera is seen going on and going off
    // again.
    for (auto [state, on] : std::vector<std::pair<GameState, bool>>{
             {GameState::Battle, false}, {GameState::Menu, true}, {GameState::BattleSetup, false}}) {
        SwitchState(state);
        EXPECT_EQ(camera->Enabled(), on);
    }
}

TEST_F(CameraFovTest, TheOlderDragStaysInItsBox) {
    auto& controller = LoadRig();
    FinishMove();
    SwitchScreen(ScreenIdentifier::Game);
    auto movement = std::make_shared<CameraMovement>();
    // The older behaviour works on the same pivot and camera as the rig's own, so Pivot() shows
    // its effect.
    movement->cameraTransform_ = controller.CameraMovement()->cameraTransform_;
    movement->camera_ = controller.mainCamera_;
    Engine().AddComponent(*controller.Node(), movement);
    Pivot().SetPosition(Vector3{0, 20, -30});
    RunFrames(1);
    ExpectNear(Pivot().Position(), Vector3{0, 20, -30});  // no touch: nothing moves
    Touch(Kind::TouchDown, 0, 540, 900);
    RunFrames(1);
    ExpectNear(Pivot().Position(), Vector3{0, 20, -30});
    Touch(Kind::TouchMove, 0, 440, 900);
    RunFrames(1);
    // 2 h (s.x - e.x) / w along the right vector, then into the box.
    ExpectNear(Pivot().Position(), Vector3{2.0f * 20.0f * 100.0f / 1080.0f, 20, -30});
    // The same place as a plain number: height 20 and 540 - 440 = 100 pixels on a width of 1080
    // give 4000 / 1080 = 3.7037. It guards the formula above against a slip in the formula itself.
    ExpectNear(Pivot().Position(), Vector3{3.7037f, 20, -30});
    // A jump of 900 pixels in one frame would carry the pivot far along z; the box keeps it
    // between -40 and 0.
    Touch(Kind::TouchMove, 0, 440, 0);
    RunFrames(1);
    EXPECT_GE(Pivot().Position().z, -40.0f);
    EXPECT_LE(Pivot().Position().z, 0.0f);
}

}  // namespace
}  // namespace Client::Tests
