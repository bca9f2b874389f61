// The location's animation event receiver: effects by key, suppression during transitions,
// the saved scene put back at set-up and on disable, restarts in sequence, and the dragon
// platform carrying its side's units.

#include "client/battle/locations/AnimationEventsReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/locations/DragonLocPlatform.h"
#include "client/battle/locations/LocationFixture.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/config/settings/StyleAssets.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceBus.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/camera/Camera.h"
#include "platform/math/Quaternion.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace Client::Tests {
namespace {

using Platform::Vector3;
using Platform::SceneNode;

// Notes the game time of every switch on.
class EnableClock final : public Platform::Component {
public:
    std::vector<float> Times;

protected:
    void OnEnable() override { Times.push_back(Platform::Time::GameTime()); }
};

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class AnimationEventsReceiverTest : public LocationFixture {
protected:
    // The base set-up comes first because the pump and the location node use its engine. The asset
    // types are registered before a test loads settings, a controller or a clip.
    void SetUp() override {
        LocationFixture::SetUp();
        RegisterSettingsAssetTypes();
        Platform::RegisterAnimationAssetTypes();
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        location_ = &Engine().CreateNode("Location");
    }

    // Objects made through Object hang under the location node, so destroying it takes the
    // receivers along. The frame is ended while the pump still exists, and the pump goes before
    // the base fixture is torn down.
    void TearDown() override {
        Engine().Destroy(*location_);
        Engine().EndFrame();
        pump_.reset();
        LocationFixture::TearDown();
    }

    // An asset of another type comes back as null here, the same value the restart tests pass on
    // purpose for entries without a shake.
    std::shared_ptr<const ShakingEffectSettings> Settings(const std::string& name) {
        return std::dynamic_pointer_cast<const ShakingEffectSettings>(
            Engine().LoadResource("Battle/Tests/Receiver/" + name));
    }

    SceneNode& Object(const std::string& name, Vector3 at = {}) {
        auto& node = Engine().CreateNode(name);
        Engine().SetParent(node, location_, false);
        node.GetTransform().SetPosition(at);
        return node;
    }

    // A reference by node handle: the flag is false and the key empty, so no lookup in a location
    // is involved.
    static ObjectReference Ref(SceneNode& node) { return ObjectReference(false, {}, node.Handle()); }

    ShakeEffectSettingsStruct Entry(const std::string& key, std::shared_ptr<const ShakingEffectSettings> settings) {
        ShakeEffectSettingsStruct entry;
        entry.Key = key;
        entry.ShakingSettings = std::move(settings);
        return entry;
    }

    // The receiver takes its entries before it starts, as a template would give them.
    AnimationEventsReceiver& MakeReceiver(std::vector<ShakeEffectSettingsStruct> entries, bool withAnimator = false) {
        auto& node = Object("Receiver");
        if (withAnimator) {
            animator_ = std::make_shared<Platform::Animator>();
            Engine().AddComponent(node, animator_);
            animator_->SetController(std::dynamic_pointer_cast<const Platform::AnimatorController>(
                Engine().LoadResource("Battle/Tests/Receiver/Animator")));
        }
        auto receiver = std::make_shared<AnimationEventsReceiver>();
        receiver->shakingSettings_ = std::move(entries);
        // Stays null unless an animator was asked for. The fixture keeps the animator too, so that
        // a test can trigger transitions on it.
        receiver->animator_ = animator_;
        Engine().AddComponent(node, receiver);
        return *receiver;
    }

    // Reaches the receiver through the bus, as no test calls its set-up directly. Tests publish it
    // once before the effects and again when they expect the saved scene back.
    void BattleSetup() {
        Battle::EventBattleSetup event(nullptr);
        ServiceBus::Instance().Publish(event);
    }

    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    SceneNode* location_ = nullptr;
    std::shared_ptr<Platform::Animator> animator_;
};

// Both entries use the same settings, so the blocking flag is the one thing that can make their
// objects end up in different places.
TEST_F(AnimationEventsReceiverTest, AnEventDuringATransitionIsIgnoredOnlyWhenItsEntryBlocksOnTransitions) {
    auto& blockedObject = Object("Blocked");
    auto& freeObject = Object("Free");
    std::vector<ShakeEffectSettingsStruct> entries;
    entries.push_back(Entry("blocked", Settings("MoveKept")));
    entries.back().IsBlockOnTransitions = true;
    entries.back().MoveingObjects.push_back(Ref(blockedObject));
    entries.push_back(Entry("free", Settings("MoveKept")));
    entries.back().MoveingObjects.push_back(Ref(freeObject));
    auto& receiver = MakeReceiver(std::move(entries), true);

    animator_->SetTrigger("Roar");
    // The trigger needs a frame to start the fade. Without the assertion below, a fade that never
    // began would be mistaken for a receiver that failed to block.
    RunFrames(1);
    ASSERT_TRUE(animator_->IsInTransition());
    receiver.Shake("blocked");
    receiver.Shake("free");
    // An unknown key has to pass without an exception and without disturbing the shake just
    // started.
    receiver.Shake("no such key");
    RunFrames(20);
    ExpectNear(blockedObject.GetTransform().Position(), Vector3{});
    // The kept move carries an object 2 along z, so it goes from 0 to 2 here, and from 1 to 3 in
    // the test that starts at (1, 1, 1).
    ExpectNear(freeObject.GetTransform().Position(), Vector3{0, 0, 2});

    // Once the fade is over the blocked entry plays.
    RunFrames(10);
    ASSERT_FALSE(animator_->IsInTransition());
    receiver.Shake("blocked");
    RunFrames(20);
    ExpectNear(blockedObject.GetTransform().Position(), Vector3{0, 0, 2});
}

TEST_F(AnimationEventsReceiverTest, ASecondShakeStopsTheFirstWhereItIsAndRestoresOnlyItsOwnObjects) {
    auto& first = Object("First", {5, 0, 0});
    auto& second = Object("Second", {0, 0, 5});
    std::vector<ShakeEffectSettingsStruct> entries;
    entries.push_back(Entry("one", Settings("MoveRestored")));
    entries.back().MoveingObjects.push_back(Ref(first));
    entries.push_back(Entry("two", Settings("MoveRestored")));
    entries.back().MoveingObjects.push_back(Ref(second));
    auto& receiver = MakeReceiver(std::move(entries));
    BattleSetup();
    ASSERT_TRUE(receiver.IsInitialized());

    receiver.Shake("one");
    RunFrames(5);  // half of its 0.2 s
    const Vector3 stoppedAt = first.GetTransform().Position();
    // The bounds ask for a position clearly between start and end, which leaves the easing of the
    // move open.
    EXPECT_GT(stoppedAt.x, 5.1f);
    EXPECT_LT(stoppedAt.x, 5.9f);
    receiver.Shake("two");
    RunFrames(5);
    EXPECT_GT(second.GetTransform().Position().x, 0.1f) << "moving";
    // Together with the 5 frames before, this is 15 frames or 0.3 s, past the 0.2 s of the second
    // shake, so its restore has run. The first object still stands where it was stopped, which
    // shows that the restore leaves other entries' objects alone.
    RunFrames(10);
    ExpectNear(first.GetTransform().Position(), stoppedAt);
    ExpectNear(second.GetTransform().Position(), Vector3{0, 0, 5});

    // The next set-up puts the first one back too.
    BattleSetup();
    ExpectNear(first.GetTransform().Position(), Vector3{5, 0, 0});
}

TEST_F(AnimationEventsReceiverTest, WithoutRestoringMovedObjectsStayUntilTheNextSetup) {
    auto& object = Object("Moved", {1, 1, 1});
    std::vector<ShakeEffectSettingsStruct> entries;
    entries.push_back(Entry("move", Settings("MoveKept")));
    entries.back().MoveingObjects.push_back(Ref(object));
    auto& receiver = MakeReceiver(std::move(entries));
    BattleSetup();
    receiver.Shake("move");
    // At 0.02 s a frame this is 0.6 s, so a restore at the end of the move would have shown by
    // now.
    RunFrames(30);
    ExpectNear(object.GetTransform().Position(), Vector3{1, 1, 3});
    BattleSetup();
    ExpectNear(object.GetTransform().Position(), Vector3{1, 1, 1});
}

TEST_F(AnimationEventsReceiverTest, ShakesTurnsAndTheCameraShakeFormOneSequenceThatKillingLeavesInPlace) {
    auto& shaken = Object("Shaken", {0, 2, 0});
    auto& turned = Object("Turned");
    auto& cameraNode = Object("Camera", {0, 10, -10});
    auto camera = std::make_shared<Platform::Camera>();
    Engine().AddComponent(cameraNode, camera);
    std::vector<ShakeEffectSettingsStruct> entries;
    entries.push_back(Entry("all", Settings("ShakeAll")));
    entries.back().ShakingObjects.push_back(Ref(shaken));
    entries.back().RotationObjects.push_back(Ref(turned));
    auto& receiver = MakeReceiver(std::move(entries));
    receiver.camera_ = camera;
    BattleSetup();

    receiver.Shake("all");
    // The shake, the turn and the camera shake are all running, yet one tween is counted, so they
    // have to be joined under a single sequence. Another tween left playing elsewhere would spoil
    // this count.
    EXPECT_EQ(Platform::Tween::PlayingCount(), 1) << "one sequence";
    // After 0.06 s the camera is in the middle of its 0.4 s shake, so its position differs from
    // both its start and a restored one.
    RunFrames(3);
    const Vector3 cameraMid = cameraNode.GetTransform().Position();
    EXPECT_NE(cameraMid.x, 0.0f);
    receiver.KillSequence();
    EXPECT_EQ(Platform::Tween::PlayingCount(), 0);
    RunFrames(30);
    // The 30 frames last 0.6 s, longer than the whole shake. A kill that completed the sequence or
    // ran its restore would have moved the camera from its mid-shake position.
    ExpectNear(cameraNode.GetTransform().Position(), cameraMid);

    // Played to its end, the restore follows the longest tween (the camera's 0.4 s).
    receiver.Shake("all");
    RunFrames(10);
    // At 0.2 s the turn has reached its 90 degrees and is held there, because the camera is still
    // shaking. The next 15 frames bring the time to 0.5 s, past 0.4 s, and the angle is back at 0.
    EXPECT_NEAR(turned.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    RunFrames(15);
    ExpectNear(shaken.GetTransform().Position(), Vector3{0, 2, 0});
    EXPECT_NEAR(turned.GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(AnimationEventsReceiverTest, RestartsFollowOneAnotherAfterTheDelayAndASwitchOffAllComesFirst) {
    std::vector<SceneNode*> restarted;
    std::vector<std::shared_ptr<EnableClock>> clocks;
    for (const char* name : {"A", "B", "C"}) {
        auto& node = Object(name);
        clocks.push_back(std::make_shared<EnableClock>());
        Engine().AddComponent(node, clocks.back());
        restarted.push_back(&node);
    }
    auto& other = Object("Other");
    std::vector<ShakeEffectSettingsStruct> entries;
    // Without shake settings the entry is still usable for switching objects on and off.
    entries.push_back(Entry("restart", nullptr));
    for (auto* node : restarted) entries.back().GOsForActivate.push_back(Ref(*node));
    entries.back().NextGODelay = 0.2509f;  // 250 ms once truncated
    entries.back().IsDeactivateAllOnActivateGO = true;
    entries.push_back(Entry("other", nullptr));
    entries.back().GOsForActivate.push_back(Ref(other));
    auto& receiver = MakeReceiver(std::move(entries));
    // Drops any time noted while the objects were being put together, since the check below wants
    // exactly one switch-on for each.
    for (auto& clock : clocks) clock->Times.clear();

    const float start = Platform::Time::GameTime();
    receiver.ActivateGO("restart");
    // The object belongs to the entry that was not asked for, so the switch-off has to go through
    // all entries and not just the one with the given key.
    EXPECT_FALSE(other.ActiveSelf()) << "every entry's restart objects go off first";
    // Frames of 1/32 s: the waits end exactly on frames, the 0.9 ms dropped would cost one.
    RunFrames(40, 1.0 / 32.0);
    for (size_t i = 0; i < clocks.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(clocks[i]->Times.size(), 1u);
        // A comes on at once, B after 0.25 s and C after 0.5 s. Each wait starts when the previous
        // one ends, so a lost frame would add up along the list.
        EXPECT_FLOAT_EQ(clocks[i]->Times[0] - start, 0.25f * static_cast<float>(i));
        EXPECT_TRUE(restarted[i]->ActiveSelf());
    }
}

TEST_F(AnimationEventsReceiverTest, DisablingSwitchesRestartObjectsOffAndTheNextSetupPutsTheirFlagsBack) {
    auto& on = Object("On");
    auto& off = Object("Off");
    // One object starts on and one off, so that putting the saved flags back can be told apart
    // from switching everything on or everything off.
    Engine().SetActive(off, false);
    auto& away = Object("Away");
    Engine().SetActive(away, false);
    std::vector<ShakeEffectSettingsStruct> entries;
    entries.push_back(Entry("restart", nullptr));
    entries.back().GOsForActivate.push_back(Ref(on));
    entries.back().GOsForActivate.push_back(Ref(off));
    entries.back().GOsForDeactivate.push_back(Ref(away));
    auto& receiver = MakeReceiver(std::move(entries));
    BattleSetup();
    receiver.ActivateGO("restart");
    RunFrames(2);
    // The restart has changed this flag from its saved value. Without that, the check after the
    // second set-up would prove nothing.
    ASSERT_TRUE(off.ActiveSelf());

    // Disabling switches both restart objects off whatever their saved flags were. The saved flags
    // return with the next set-up, which is published after the receiver is enabled again.
    receiver.SetEnabled(false);
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    receiver.SetEnabled(true);
    BattleSetup();
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());

    // Switch-offs keep the object off.
    Engine().SetActive(away, true);
    // Uses the entry's separate list for switching off. The object was turned on by hand just
    // before, so the call itself has to be what turns it off.
    receiver.DeactivateGO("restart");
    EXPECT_FALSE(away.ActiveSelf());
}

TEST_F(AnimationEventsReceiverTest, ClipEventsCallTheReceiverByNameWithTheKey) {
    auto& object = Object("Moved");
    std::vector<ShakeEffectSettingsStruct> entries;
    entries.push_back(Entry("move", Settings("MoveKept")));
    entries.back().MoveingObjects.push_back(Ref(object));
    auto& receiver = MakeReceiver(std::move(entries));
    auto player = std::make_shared<Platform::ClipPlayer>();
    // The player sits on the receiver's own node, where the clip's event finds the method to call.
    // The test never calls Shake itself, so the object can move only if the event arrives with the
    // right key.
    Engine().AddComponent(*receiver.Node(), player);
    player->SetDefaultClip(
        std::dynamic_pointer_cast<const Platform::Clip>(Engine().LoadResource("Battle/Tests/Receiver/ShakeClip")));
    ASSERT_TRUE(player->Play());
    RunFrames(30);
    ExpectNear(object.GetTransform().Position(), Vector3{0, 0, 2});
}

TEST_F(AnimationEventsReceiverTest, KeyReferencesResolveInTheCurrentLocationAndAMissingKeyFails) {
    auto& direct = Object("Direct");
    auto& receiver = MakeReceiver({});
    // Carries both a key and a node handle, and the node has a different name from the key, so the
    // result tells which of the two was used.
    const ObjectReference gate(true, "Gate", direct.Handle());
    EXPECT_EQ(receiver.GetObject(gate), &direct) << "no location yet: the node itself";
    manager_->SwitchLocation(Meta::Modes::BattleMode::Campaign);
    ASSERT_NE(manager_->CurrentLocation(), nullptr);
    // With a current location the key wins over the handle: the name is "Gate", where the directly
    // referenced node is called "Direct".
    EXPECT_EQ(receiver.GetObject(gate)->Name(), "Gate");
    EXPECT_EQ(receiver.GetObject(Ref(direct)), &direct);
    // The key is not found in the location and there is no handle either, so the lookup throws
    // instead of returning null.
    EXPECT_THROW(receiver.GetObject(ObjectReference(true, "Tower", {})), Ember::ArgumentOutOfRangeException);
}

class DragonLocPlatformFixture : public TestSupport::HeadlessEngineFixture {};

TEST_F(DragonLocPlatformFixture, ATurnOfNinetyDegreesCarriesTheUnitsAboutTheCentreAndAlignsTheParent) {
    auto& platformNode = Engine().CreateNode("Platform");
    platformNode.GetTransform().SetPosition({10, 0, 0});
    auto& parent = Engine().CreateNode("Team");
    auto& unit = Engine().CreateNode("Unit");
    Engine().SetParent(unit, &parent, false);
    unit.GetTransform().SetPosition({12, 0, 1});
    auto platform = std::make_shared<DragonLocPlatform>();
    // Set before the component is added, so the parent is known from the component's first frame
    // on.
    platform->teamCharactersParent_ = parent.Handle();
    Engine().AddComponent(platformNode, platform);

    // Gives the platform a first frame in its starting rotation, so the later turn is a change it
    // can measure.
    RunFrames(1);
    ExpectNear(unit.GetTransform().Position(), Vector3{12, 0, 1});  // nothing turned yet
    const auto turn = Platform::Quaternion::Euler({0, 90, 0});
    platformNode.GetTransform().SetRotation(turn);
    RunFrames(1);
    // The unit stands (2, 0, 1) from the centre. A turn of 90 degrees about y makes that (1, 0,
    // -2), so it ends at (11, 0, -2).
    ExpectNear(unit.GetTransform().Position(), Vector3{10, 0, 0} + turn * Vector3{2, 0, 1});
    const auto rotation = parent.GetTransform().Rotation();
    const auto expected = platformNode.GetTransform().Rotation();
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1 instead of the components one by one.
    EXPECT_NEAR(std::abs(rotation.x * expected.x + rotation.y * expected.y + rotation.z * expected.z +
                         rotation.w * expected.w),
                1.0f, 1e-5f);
    // A still platform leaves them where they are.
    RunFrames(3);
    // The turn must be applied once, as a change between frames. Adding the platform's full
    // rotation every frame would carry the unit on around the centre.
    ExpectNear(unit.GetTransform().Position(), Vector3{10, 0, 0} + turn * Vector3{2, 0, 1});
}

}  // namespace
}  // namespace Client::Tests
