/*
 * Drives the camera rig that CameraFixture loads and reads back what came of it: pivot pose, block
 * flags, shake offset, console lines and published move events. A test loads the rig, selects
 * settings by key, switches a game state or screen, then lets frames pass with RunFrames or
 * FinishMove. Checks placed before the first frame cover what a switch does at once, and checks
 * after it cover the finished move. The seed test at the end repeats a shake on a rebuilt engine
 * and compares the two paths.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "client/battle/camera/CameraFixture.h"
#include "client/battle/camera/CameraLerp.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/CameraShake.h"
#include "client/battle/camera/CameraZoom.h"
#include "client/core/ServiceBus.h"
#include "platform/Engine.h"
#include "platform/math/FloatMath.h"

namespace Client::Tests {
namespace {

using Platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Every camera move event, in order.
class LerpEvents {
public:
    // The bus outlives this local recorder, so the destructor must name the same object and
    // handler to take the subscription back.
    LerpEvents() { ServiceBus::Instance().Subscribe<EventCameraLerp>(this, &LerpEvents::On); }
    ~LerpEvents() { ServiceBus::Instance().Unsubscribe<EventCameraLerp>(this, &LerpEvents::On); }
    void On(EventCameraLerp& event) { Seen.emplace_back(event.IsInProgress(), event.Target()); }
    std::vector<std::pair<bool, CameraTarget>> Seen;
};

class MainCameraControllerTest : public CameraFixture {};

TEST_F(MainCameraControllerTest, EnteringBattleMovesToTheBattleTargetAndFreesTheDragAfterwards) {
    auto& controller = LoadRig();
    SwitchScreen(ScreenIdentifier::Game);
    controller.SetCameraTargets(Key("Campaign"));
    // Zoom and shake are moved off their rest values here, so that the zeros expected after the
    // switch prove a reset rather than an untouched start.
    auto* zoom = controller.CameraZoom();
    ASSERT_NE(zoom, nullptr);
    zoom->ZoomToValue(0.5f);
    controller.ShakeTransform()->GetTransform().SetLocalPosition(Vector3{1, 1, 1});
    LerpEvents events;

    // No frame runs between the switch and the checks down to the block flags: bounds, resets and
    // blocking must all happen inside the state change itself.
    SwitchState(GameState::Battle);
    auto* movement = controller.CameraMovement();
    EXPECT_TRUE(movement->Enabled());
    EXPECT_EQ(movement->Bounds(), (Platform::Rect{-12, -6, 24, 22}));
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 0.0f);
    ExpectNear(controller.ShakeTransform()->GetTransform().LocalPosition(), Vector3{});
    EXPECT_TRUE(movement->IsBlocked());
    EXPECT_TRUE(zoom->IsBlocked());

    // Arrival is what lifts the blocks on drag and zoom, so they are read again after the move has
    // ended.
    FinishMove();
    ExpectNear(Pivot().Position(), Vector3{0, 26, -15});
    ExpectNear(Pivot().LocalEulerAngles(), Vector3{46, 0, 0});
    EXPECT_FALSE(movement->IsBlocked());
    EXPECT_FALSE(zoom->IsBlocked());
    // Comparing the whole list also rules out repeated events: one with true at the start, one
    // with false at the end, both naming the battle target.
    EXPECT_EQ(events.Seen, (std::vector<std::pair<bool, CameraTarget>>{{true, CameraTarget::Battle},
                                                                       {false, CameraTarget::Battle}}));

    for (auto [state, expected] :
         std::vector<std::pair<GameState, Vector3>>{{GameState::Menu, {0, 20, -30}},
                                                    {GameState::BattleSetup, {0, 53, -63}},
                                                    {GameState::BattleTypeMenu, {0, 28, -10}}}) {
        SwitchState(state);
        FinishMove();
        ExpectNear(Pivot().Position(), expected);
    }
    // States without a target leave the rig where it is.
    SwitchState(GameState::Pause);
    // Frames still run here, so a move wrongly begun by Pause would have time to show; the pivot
    // must keep the pose of BattleTypeMenu.
    FinishMove();
    ExpectNear(Pivot().Position(), Vector3{0, 28, -10});
}

TEST_F(MainCameraControllerTest, MovesSkipUnknownTargetsAndTakeTheDefaultTimeForNegativeOnes) {
    auto& controller = LoadRig();
    // Ends any move begun by loading, so the recorder created next starts with a still rig at {0,
    // 20, -30}.
    FinishMove();
    auto* lerp = controller.Lerp();
    LerpEvents events;
    // Inventory has no target at this point, so the request is dropped without an event and
    // without moving the pivot. The same identifier works further down, once SetTarget has
    // supplied a node.
    lerp->MoveCameraToTarget(CameraTarget::Inventory, 1.0f);
    RunFrames(1);
    EXPECT_TRUE(events.Seen.empty());
    ExpectNear(Pivot().Position(), Vector3{0, 20, -30});

    controller.SetCameraTargets(Key("Campaign"));
    // A negative time selects the default. A frame is 0.02 s, so one event after 12 frames and two
    // after 13 place that default above 0.24 s and no higher than 0.26 s.
    lerp->MoveCameraToTarget(CameraTarget::Battle, -1.0f);
    RunFrames(12);  // 0.24 s
    EXPECT_EQ(events.Seen, (std::vector<std::pair<bool, CameraTarget>>{{true, CameraTarget::Battle}}));
    RunFrames(1);  // 0.26 s
    EXPECT_EQ(events.Seen.size(), 2u);
    ExpectNear(Pivot().Position(), Vector3{0, 26, -15});

    // The shortest turn: from 46 to -40 by way of 0, never round the back.
    auto& target = Engine().CreateNode("Turned");
    target.GetTransform().SetLocalEulerAngles(Vector3{-40, 0, 0});
    lerp->SetTarget(CameraTarget::Inventory, target.Handle());
    lerp->MoveCameraToTarget(CameraTarget::Inventory, 0.5f);
    RunFrames(12);
    // Euler angles may read back as 320 instead of -40, so DeltaAngle folds the value into the
    // half-turn range on either side of 0 before it is compared.
    const float midway = Platform::FloatMath::DeltaAngle(0.0f, Pivot().LocalEulerAngles().x);
    // After 0.24 s of 0.5 s the turn is about half done. Going from 46 up to 320 instead would put
    // it near 180 by now, outside both limits.
    EXPECT_GT(midway, -40.0f);
    EXPECT_LT(midway, 46.0f);
    FinishMove();
    EXPECT_NEAR(Platform::FloatMath::DeltaAngle(0.0f, Pivot().LocalEulerAngles().x), -40.0f, 1e-2f);
}

TEST_F(MainCameraControllerTest, SettingsMustExistAndBeSelectedFirst) {
    auto& controller = LoadRig();
    // Without selected settings the call reports to the console and returns; it does not throw,
    // unlike the unknown key below.
    controller.SetCameraLerpTarget(CameraTarget::Battle);
    const auto& lines = Engine().ConsoleLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().Text, "No camera settings selected. Consider use SetCameraTargets beforehand");

    controller.SetCameraTargets(Key("Arena"));
    // Kept so the failed selection can be shown to leave the earlier settings in place.
    const auto selected = controller.CurrentSettings();
    auto stranger = std::make_shared<CameraSettingsKey>();
    stranger->Name = "Nowhere";
    try {
        controller.SetCameraTargets(stranger);
        ADD_FAILURE() << "no failure";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "key");
        EXPECT_EQ(std::string(error.what()), "Camera settings 'Nowhere' not found");
    }
    EXPECT_EQ(controller.CurrentSettings(), selected);
    // The arena's targets were copied in.
    EXPECT_EQ(controller.Lerp()->GetTarget(CameraTarget::Battle)->Parent()->Name(), "Arena");
}

TEST_F(MainCameraControllerTest, TheCameraIsOnOnlyWhereTheScreenAndTheControllerAllowIt) {
    auto& controller = LoadRig();
    EXPECT_FALSE(controller.IsCameraOn());  // the lobby first
    // Empty comes last, after screens that turn the camera off, so its true shows the camera being
    // switched on again.
    for (auto [screen, on] :
         std::vector<std::pair<ScreenIdentifier, bool>>{{ScreenIdentifier::Game, true},
                                                        {ScreenIdentifier::Menu, false},
                                                        {ScreenIdentifier::HonorHunt, false},
                                                        {ScreenIdentifier::BrambleSiege, false},
                                                        {ScreenIdentifier::BrambleSiegeMap, false},
                                                        {ScreenIdentifier::Empty, true}}) {
        SwitchScreen(screen);
        EXPECT_EQ(controller.IsCameraOn(), on) << static_cast<int>(screen);
    }
    // The controller's own switch outranks the screen: Game and Empty, which allowed the camera
    // above, now leave it off.
    controller.SetCameraEnabled(false);
    for (auto screen : {ScreenIdentifier::Game, ScreenIdentifier::Menu, ScreenIdentifier::Empty}) {
        SwitchScreen(screen);
        EXPECT_FALSE(controller.IsCameraOn());
    }
    SwitchScreen(ScreenIdentifier::Game);
    // Enabling acts on the screen already shown, with no further switch needed.
    controller.SetCameraEnabled(true);
    EXPECT_TRUE(controller.IsCameraOn());
}

TEST_F(MainCameraControllerTest, WarEndDisablesTheDrag) {
    auto& controller = LoadRig();
    controller.SetCameraTargets(Key("Campaign"));
    SwitchState(GameState::Battle);
    // Shows the drag was on beforehand, so the false after the event can be put down to the war's
    // end.
    EXPECT_TRUE(controller.CameraMovement()->Enabled());
    Battle::EventWarManagerWarEnded ended{};
    ServiceBus::Instance().Publish(ended);
    EXPECT_FALSE(controller.CameraMovement()->Enabled());
}

TEST_F(MainCameraControllerTest, RaysScreenPointsDuplicateAndShake) {
    auto& controller = LoadRig();
    FinishMove();
    const Vector3 ground{0, 0, 0};
    const auto screen = controller.GetWorldToScreenPoint(ground);
    const auto ray = controller.GetRay(screen);
    // The ray meets the plane y = 0 where Origin.y + t * Direction.y is 0. From height 20 with a
    // direction falling 0.5 per unit, t is 20 / 0.5 = 40.
    const float distance = -ray.Origin.y / ray.Direction.y;
    ExpectNear(ray.GetPoint(distance), ground, 1e-2f);
    // The new node stands at the world origin, so from the pivot at {0, 20, -30} the distance is
    // the square root of 1300, about 36.06.
    EXPECT_NEAR(controller.GetDistanceTo(Engine().CreateNode("Origin").GetTransform()),
                Vector3::Distance(Pivot().Position(), ground), 1e-3f);

    // Set before duplicating, so the copy's 42 shows that it takes over the current field of view.
    controller.SetFov(42.0f);
    EXPECT_FLOAT_EQ(controller.Fov(), 42.0f);
    auto& copy = controller.Duplicate();
    ExpectNear(copy.GetTransform().Position(), Pivot().Position());
    EXPECT_FLOAT_EQ(copy.GetComponent<Platform::Camera>()->FieldOfView(), 42.0f);

    controller.Shake(0.5f, Vector3{1, 1, 0});
    // Five frames are 0.1 s, well inside the 0.5 s shake. Thirty more bring it to 0.7 s, by when
    // the offset must be back at zero.
    RunFrames(5);
    EXPECT_GT(controller.ShakeTransform()->GetTransform().LocalPosition().SqrMagnitude(), 0.0f);
    RunFrames(30);
    ExpectNear(controller.ShakeTransform()->GetTransform().LocalPosition(), Vector3{});
}

}  // namespace
}  // namespace Client::Tests

namespace Client::Tests {
namespace {

// The shake's path comes from the engine's seeded random source: the same seed, the same path.
class CameraShakeSeedTest : public CameraFixture {
protected:
    std::vector<Platform::Vector3> ShakePath() {
        auto& controller = LoadRig();
        FinishMove();
        // The shake lasts 20 frames of 0.02 s, so the ten samples below all fall while it is still
        // running.
        controller.Shake(0.4f, Platform::Vector3{1, 1, 0});
        std::vector<Platform::Vector3> path;
        for (int i = 0; i < 10; ++i) {
            RunFrames(1);
            path.push_back(controller.ShakeTransform()->GetTransform().LocalPosition());
        }
        return path;
    }
};

TEST_F(CameraShakeSeedTest, TheSameSeedShakesTheSameWay) {
    const auto first = ShakePath();
    // Rebuilding the engine by hand starts its random source from the seed again. The framework's
    // own TearDown at the end of the test then matches this second SetUp.
    TearDown();
    SetUp();
    EXPECT_EQ(ShakePath(), first);
}

}  // namespace
}  // namespace Client::Tests
