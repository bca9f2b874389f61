// The kraken scene over fake unit views: the tentacle's grab sequence and its marks, a cannon
// hit before and after the drop, the throw back and the releases, the boss's damage
// animations, the cannon's projectile, the tentacle objects and the sea's shader time.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/TentacleMachineState.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/locations/AnimationEventsReceiver.h"
#include "client/battle/locations/KrakenCannon.h"
#include "client/battle/locations/KrakenController.h"
#include "client/battle/locations/KrakenUnitViews.h"
#include "client/battle/locations/LocationFixture.h"
#include "client/battle/locations/TentacleController.h"
#include "client/config/settings/AudioSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "config/battle/BossConfig.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/render/Audio.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Assets.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

namespace K = BusEvents::Abilities::Kraken;
using Platform::Vector3;
using FixMath::F64;
using FixMath::F64Vec3;

// Stands in for a unit's view over a plain scene node. It keeps the last value given to its two
// switches and a growing list of animation names, so a test can tell one request from several. The
// node is borrowed and has to outlive the view.
class FakeView final : public IKrakenUnitView {
public:
    explicit FakeView(Platform::SceneNode& node) : node_(node) {}
    Platform::SceneNode& Node() override { return node_; }
    void SetShadowVisible(bool visible) override { Shadow = visible; }
    void SetTransformSyncEnabled(bool enabled) override { Sync = enabled; }
    void RequestAnimation(const std::string& animation, int32_t priority, float duration,
                          const Battle::Unit* requester) override {
        Animations.push_back(animation);
        // These checks run inside the fake, so a request with another priority or duration fails
        // whichever test caused it.
        EXPECT_EQ(priority, 0);
        EXPECT_EQ(duration, -1.0f);
        Requester = requester;
    }
    Battle::NavMeshType NavMeshKind() const override { return Battle::NavMeshType::Normal; }

    bool Shadow = true;
    // Both switches begin on, so a false read later comes from the code under test.
    bool Sync = true;
    std::vector<std::string> Animations;
    const Battle::Unit* Requester = nullptr;

private:
    Platform::SceneNode& node_;
};

// Finds views by the address of the unit and owns them. An unknown unit throws instead of giving a
// default, so a lookup for a unit that AddUnit did not make cannot pass unnoticed.
class FakeViews final : public IKrakenUnitViews {
public:
    IKrakenUnitView& GetView(const Battle::Unit& unit) override {
        const auto found = Views.find(&unit);
        if (found == Views.end()) throw Ember::KeyNotFoundException("no view");
        return *found->second;
    }
    std::map<const Battle::Unit*, std::unique_ptr<FakeView>> Views;
};

// Records the events of one type for as long as it lives. The bus is given this object's address,
// which is why copying is deleted: a copy would never have subscribed, yet its destructor would
// unsubscribe.
template <class T>
class Counter {
public:
    Counter() { ServiceBus::Instance().Subscribe<T>(this, &Counter::On); }
    ~Counter() { ServiceBus::Instance().Unsubscribe<T>(this, &Counter::On); }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;
    // Keeps a copy, because the published event is usually a local that is gone when the test
    // reads the list.
    void On(T& event) { Events.push_back(event); }
    std::vector<T> Events;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Holds the nodes, fake views and units of one kraken scene. The test nodes hang below scene_,
// which TearDown destroys, and time moves only when a test runs frames of Dt seconds.
class KrakenSceneTest : public LocationFixture {
protected:
    static constexpr double Dt = 0.02;

    void SetUp() override {
        LocationFixture::SetUp();
        Platform::RegisterAnimationAssetTypes();
        views_ = std::make_shared<FakeViews>();
        // Install hands back the views that were there before. They are kept so that TearDown can
        // put them back, and the fakes go in before a test makes its first component.
        previousViews_ = IKrakenUnitViews::Install(views_);
        scene_ = &Engine().CreateNode("KrakenScene");
    }

    void TearDown() override {
        // The scene goes first, while the fake views and the bus are still in place, since the
        // base TearDown wipes the bus.
        Engine().Destroy(*scene_);
        Engine().EndFrame();
        // The projectile test stops game time with a scale of zero, which would otherwise stay in
        // force for later tests.
        Platform::Time::SetTimeScale(1.0f);
        IKrakenUnitViews::Install(previousViews_);
        LocationFixture::TearDown();
    }

    Platform::SceneNode& Child(Platform::SceneNode& parent, const std::string& name, Vector3 at = {}) {
        auto& node = Engine().CreateNode(name);
        Engine().SetParent(node, &parent, false);
        // Set after parenting, so that attaching the node cannot shift the position asked for.
        node.GetTransform().SetPosition(at);
        return node;
    }

    std::shared_ptr<Platform::Animator> AnimatorOn(Platform::SceneNode& node) {
        auto animator = std::make_shared<Platform::Animator>();
        Engine().AddComponent(node, animator);
        // The load relies on the asset types registered in SetUp. The cast gives null if the
        // resource is of another type.
        animator->SetController(std::dynamic_pointer_cast<const Platform::AnimatorController>(
            Engine().LoadResource("Battle/Tests/Kraken/Animator")));
        return animator;
    }

    // Builds a tentacle with its parts at known places, which the tests use as expected positions:
    // the tip at (0, 3, 6), the throw start at (0, 8, 20) and the root at (1, 0, 0). The
    // references are filled in before the controller joins its node, so it does not start with
    // missing parts.
    TentacleController& MakeTentacle() {
        auto& node = Child(*scene_, "Tentacle");
        auto controller = std::make_shared<TentacleController>();
        controller->targetTransform = Child(node, "Target").Handle();
        controller->jawsTransform = Child(node, "Jaws", {0, 5, 20}).Handle();
        controller->tentacleTransform = Child(node, "Root", {1, 0, 0}).Handle();
        controller->tentacleTip = Child(node, "Tip", {0, 3, 6}).Handle();
        auto& animatorNode = Child(node, "Animated");
        tentacleAnimator_ = AnimatorOn(animatorNode);
        // Starts hidden, so a test can see that a reach turns it on and that the end of the
        // sequence turns it off again.
        Engine().SetActive(animatorNode, false);
        controller->tentacleAnimator = tentacleAnimator_;
        rig_ = std::make_shared<Platform::Rig>();
        Engine().AddComponent(Child(node, "Rig"), rig_);
        controller->rig = rig_;
        controller->throwStartPivot = Child(node, "ThrowStart", {0, 8, 20}).Handle();
        // Raises the reach target above the point asked for: a move to (4, 0, 8) puts the target
        // at (4, 1, 8).
        controller->targetHeight = 1.0f;
        Engine().AddComponent(node, controller);
        tentacle_ = controller;
        return *controller;
    }

    // Makes a model unit and a view node at the same place. Nothing here ties the two together
    // afterwards, so a test can move one and see whether the other follows.
    Battle::Unit& AddUnit(const std::string& name, Vector3 at) {
        // Units are held by pointer so that their addresses survive the vector's growth; the view
        // map and the returned references depend on that.
        units_.push_back(std::make_unique<Battle::Unit>());
        auto& unit = *units_.back();
        unit.Position = F64Vec3(F64::FromFloat(at.x), F64::FromFloat(at.y), F64::FromFloat(at.z));
        auto& node = Child(*scene_, name, at);
        views_->Views[&unit] = std::make_unique<FakeView>(node);
        return unit;
    }

    FakeView& ViewOf(const Battle::Unit& unit) { return *views_->Views.at(&unit); }

    // Two soldiers caught by a reach toward (4, 0, 8).
    std::pair<Battle::Unit*, Battle::Unit*> ReachAndGrabTwo(TentacleController& tentacle) {
        // The order of the two is kept in the grab event, and a later test expects the releases in
        // this same order.
        auto& first = AddUnit("First", {2, 0, 4});
        auto& second = AddUnit("Second", {-3, 0, 7});
        tentacle.MoveToPoint({4, 0, 8});
        Grab({&first, &second});
        return {&first, &second};
    }

    // Sends the grab as the model would, through the bus, so it reaches a tentacle only while that
    // one is subscribed. The count passed along is the size of the list.
    void Grab(const std::vector<Battle::Unit*>& units) {
        K::EventKrakenGrabTentacle event(nullptr, units, static_cast<int32_t>(units.size()));
        ServiceBus::Instance().Publish(event);
    }

    // The flag chooses between the two reactions to a hit that KrakenBreakTest compares.
    void CannonHit(bool mustThrow) {
        K::EventKrakenCannonHit event(mustThrow, nullptr, nullptr);
        ServiceBus::Instance().Publish(event);
    }

    // Frames until the condition holds; the game time then, or -1.
    template <class F>
    float TimeWhen(F condition, float since, int maxFrames = 400) {
        // A frame runs before the first check, so a mark is seen up to one frame late and never at
        // time zero. The limit of 400 frames is 8 seconds at Dt, twice the length of the grab
        // sequence.
        for (int i = 0; i < maxFrames; ++i) {
            RunFrames(1, Dt);
            if (condition()) return Platform::Time::GameTime() - since;
        }
        // A negative time fails the lower bounds and the near checks of the callers, so a mark
        // that never comes shows as a failure, not as a hang.
        return -1.0f;
    }

    std::shared_ptr<FakeViews> views_;
    std::shared_ptr<IKrakenUnitViews> previousViews_;
    Platform::SceneNode* scene_ = nullptr;
    std::shared_ptr<TentacleController> tentacle_;
    std::shared_ptr<Platform::Animator> tentacleAnimator_;
    std::shared_ptr<Platform::Rig> rig_;
    std::vector<std::unique_ptr<Battle::Unit>> units_;
};

TEST_F(KrakenSceneTest, WithTheDefaultsTheGrabSequencesMarksFallAtTheirTimes) {
    auto& tentacle = MakeTentacle();
    auto& soldier = AddUnit("Soldier", {2, 0, 4});
    const float start = Platform::Time::GameTime();
    tentacle.MoveToPoint({4, 0, 8});
    ExpectNear(tentacle.targetTransform.Get()->GetTransform().Position(), Vector3{4, 1, 8});
    EXPECT_EQ(rig_->Weight(), 0.0f);
    EXPECT_TRUE(tentacle.IsInProgress());
    EXPECT_TRUE(tentacleAnimator_->Node()->ActiveSelf());
    EXPECT_TRUE(tentacleAnimator_->GetBool("Catch"));
    Grab({&soldier});
    ASSERT_EQ(tentacle.GrabbedUnitViews().size(), 1u);
    EXPECT_FALSE(ViewOf(soldier).Shadow);
    // Read now because the grabbed list is emptied when the view is eaten, while the tip check
    // below still needs the offset.
    const Vector3 offset = tentacle.GrabbedUnitViews()[0].Offset;
    // The small addition allows for float rounding when the offset lies right on the radius.
    EXPECT_LE(offset.Magnitude(), TentacleController::GrabRadius + 1e-5f);

    // One frame of lateness plus a little for the rounding of summed frame times. The lower bounds
    // allow only the rounding, since a mark must not come early.
    const float frame = static_cast<float>(Dt) + 1e-4f;
    const float weighted = TimeWhen([&] { return rig_->Weight() > 0.0f; }, start);
    EXPECT_GE(weighted, 0.1f - 1e-4f);
    EXPECT_LE(weighted, 0.1f + frame);
    // Held at the tip until the drop, after every update.
    ExpectNear(ViewOf(soldier).Node().GetTransform().Position(), Vector3{0, 3, 6} + offset);
    // The target rests at z 8 after the reach and the jaws stand at z 20, so the first z above 8
    // shows that the pull has begun.
    const float pulled = TimeWhen([&] { return tentacle.targetTransform.Get()->GetTransform().Position().z > 8.0f; },
                                  start);
    EXPECT_GE(pulled, 0.9f - 1e-4f);
    EXPECT_LE(pulled, 0.9f + frame);
    const float dropped = TimeWhen([&] { return tentacle.IsDropping(); }, start);
    EXPECT_NEAR(dropped, 2.0f, frame);
    EXPECT_FALSE(ViewOf(soldier).Sync) << "the view stops following its unit";
    // The drop lasts 0.4 s, after which the view moves from the grabbed list to the eaten one.
    const float eaten = TimeWhen([&] { return !tentacle.EatenUnitViews().empty(); }, start);
    EXPECT_NEAR(eaten, 2.4f, frame);
    EXPECT_TRUE(tentacle.GrabbedUnitViews().empty());
    const float ended = TimeWhen([&] { return !tentacle.IsInProgress(); }, start);
    EXPECT_NEAR(ended, 4.0f, frame);
    EXPECT_FALSE(tentacleAnimator_->Node()->ActiveSelf());
    // Eaten views are parked 50 units below the origin, out of sight, until they are thrown back.
    ExpectNear(ViewOf(soldier).Node().GetTransform().Position(), Vector3{0, -50, 0});
}

TEST_F(KrakenSceneTest, ASecondReachKillsEveryTentacleTweenAndStartsFromWeightZero) {
    auto& tentacle = MakeTentacle();
    tentacle.MoveToPoint({4, 0, 8});
    // Half a second, well past the 0.1 s mark, so the first reach has tweens running for the
    // second one to end.
    RunFrames(25, Dt);
    ASSERT_GT(rig_->Weight(), 0.0f);
    const float again = Platform::Time::GameTime();
    K::EventKrakenTentacleMove move(F64Vec3(F64(1), F64(0), F64(2)));
    // The scene view hands the model's point on.
    auto& viewNode = Child(*scene_, "SceneView");
    auto sceneView = std::make_shared<KrakenTentaclesSceneView>();
    // Set before the view joins its node, so the move published below already has a tentacle to go
    // to.
    sceneView->tentacleController_ = tentacle_;
    Engine().AddComponent(viewNode, sceneView);
    ServiceBus::Instance().Publish(move);
    // Checked with no frame in between: the restart resets the weight and target at once and does
    // not wait for the next update.
    EXPECT_EQ(rig_->Weight(), 0.0f);
    ExpectNear(tentacle.targetTransform.Get()->GetTransform().Position(), Vector3{1, 1, 2});
    // The root is back where MakeTentacle put it, so movement left from the first reach does not
    // add up.
    ExpectNear(tentacle.tentacleTransform.Get()->GetTransform().LocalPosition(), Vector3{1, 0, 0});
    // A tween surviving from the first reach would raise this count.
    EXPECT_EQ(Platform::Tween::PlayingCount(), 3) << "only the new sequence and its two weight blends";
    const float dropped = TimeWhen([&] { return tentacle.IsDropping(); }, again);
    // Measured from the second reach. If the first sequence were still alive, its drop would show
    // here after about 1.5 s.
    EXPECT_NEAR(dropped, 2.0f, static_cast<float>(Dt) + 1e-4f);
}

TEST_F(KrakenSceneTest, AHitAfterTheDropBeganLeavesTheDropAndUnweightsTheRigOverHalfASecond) {
    auto& tentacle = MakeTentacle();
    auto& soldier = AddUnit("Soldier", {2, 0, 4});
    Counter<Battle::EventUnitReturnedToNavMesh> returned;
    tentacle.useUnweight = false;  // the rig stays reached, so the break's blend shows
    tentacle.MoveToPoint({4, 0, 8});
    Grab({&soldier});
    // This falls between the start of the drop at 2.0 s and its end at 2.4 s.
    RunFrames(105, Dt);  // 2.1 s: dropping
    ASSERT_TRUE(tentacle.IsDropping());
    ASSERT_EQ(rig_->Weight(), 1.0f);
    CannonHit(false);
    RunFrames(13, Dt);  // 0.26 s
    // The blend is linear: 0.26 s of 0.5 s leaves a weight of 0.48. One frame is worth 0.04, so
    // the tolerance also catches a blend that starts a frame late.
    EXPECT_NEAR(rig_->Weight(), 1.0f - 0.26f / 0.5f, 0.01f);
    // Now 0.66 s after the hit, so the blend is over, and 2.76 s into the sequence, so the drop
    // has ended too.
    RunFrames(20, Dt);
    EXPECT_EQ(rig_->Weight(), 0.0f);
    EXPECT_EQ(tentacle.EatenUnitViews().size(), 1u) << "the drop went on";
    ExpectNear(ViewOf(soldier).Node().GetTransform().Position(), Vector3{0, -50, 0});
    // Runs on to 4.76 s, past the end of the sequence, to show that no late release follows.
    RunFrames(100, Dt);
    EXPECT_TRUE(returned.Events.empty());
}

TEST_F(KrakenSceneTest, AHitDuringTheReachPutsTheGrabbedViewsBackOnTheGroundAndReleasesThem) {
    // The grabbed views are put down on the location's surface, so a location has to be loaded
    // before the tentacle is used and before its height can be read.
    manager_->SwitchLocation(Meta::Modes::BattleMode::Campaign);
    const float ground = manager_->GetNavMeshSurface(Battle::NavMeshType::Normal).Position().y;
    auto& tentacle = MakeTentacle();
    Counter<Battle::EventUnitReturnedToNavMesh> returned;
    auto [first, second] = ReachAndGrabTwo(tentacle);
    // Early enough that the break lands before the grab's own drop at 2.0 s.
    RunFrames(15, Dt);
    CannonHit(true);
    // The flag is up straight from the hit, although the views do not fall until the delay has
    // passed.
    EXPECT_TRUE(tentacle.IsDropping());
    RunFrames(50, Dt);  // the break waits delayToBrakeDrop
    EXPECT_TRUE(returned.Events.empty());
    // 76 frames after the hit are 1.52 s, or 1.82 s into the sequence, still short of the grab's
    // own drop at 2.0 s.
    RunFrames(26, Dt);  // and falls for fallOffDuration
    ASSERT_EQ(returned.Events.size(), 2u);
    // Views are released in the order in which they were grabbed.
    EXPECT_EQ(returned.Events[0].Unit, first);
    EXPECT_EQ(returned.Events[1].Unit, second);
    EXPECT_TRUE(tentacle.GrabbedUnitViews().empty());
    for (auto* unit : {first, second}) {
        auto& view = ViewOf(*unit);
        EXPECT_TRUE(view.Shadow);
        EXPECT_TRUE(view.Sync);
        // Comparing the whole list also proves that the idle animation was requested just once.
        EXPECT_EQ(view.Animations, std::vector<std::string>{"Idle"});
        EXPECT_EQ(view.Requester, unit);
        const auto at = view.Node().GetTransform().Position();
        // Only the height is checked; the landing place along the ground is left open.
        EXPECT_NEAR(at.y, ground, 1e-3f);
    }
    EXPECT_TRUE(tentacle.IsInProgress()) << "the grab sequence keeps running";
    // Carries the sequence to 3.82 s, past its marks at 2.0 s and 2.4 s. With the grabbed list
    // empty, those marks have nothing left to eat or release.
    RunFrames(100, Dt);
    EXPECT_TRUE(tentacle.EatenUnitViews().empty());
    EXPECT_EQ(returned.Events.size(), 2u);
}

TEST_F(KrakenSceneTest, EatenViewsAreThrownBackOntoTheirUnitsAndReleasedOnce) {
    auto& tentacle = MakeTentacle();
    Counter<Battle::EventUnitReturnedToNavMesh> returned;
    auto [first, second] = ReachAndGrabTwo(tentacle);
    RunFrames(125, Dt);  // 2.5 s: eaten
    ASSERT_EQ(tentacle.EatenUnitViews().size(), 2u);
    // The model put them back on the field meanwhile.
    first->Position = F64Vec3(F64(5), F64(0), F64(5));
    K::EventKrakenUnitsThrown thrown;
    ServiceBus::Instance().Publish(thrown);
    // The views jump to the throw pivot within the publish itself, before a frame has run.
    ExpectNear(ViewOf(*first).Node().GetTransform().Position(), Vector3{0, 8, 20});
    // Half a second in, the view is somewhere between the pivot at x 0 and the unit at x 5. The
    // bounds are loose because the shape of the path is not under test.
    RunFrames(25, Dt);
    const auto mid = ViewOf(*first).Node().GetTransform().Position();
    EXPECT_GT(mid.x, 0.1f);
    EXPECT_LT(mid.x, 5.0f);
    // Together 1.02 s, just enough for the flight to end and the views to be released.
    RunFrames(26, Dt);
    ExpectNear(ViewOf(*first).Node().GetTransform().Position(), Vector3{5, 0, 5});
    ExpectNear(ViewOf(*second).Node().GetTransform().Position(), Vector3{-3, 0, 7});
    ASSERT_EQ(returned.Events.size(), 2u);
    EXPECT_TRUE(tentacle.EatenUnitViews().empty());
    ServiceBus::Instance().Publish(thrown);
    // 1.2 s is longer than one flight, so a repeated throw would have had time to land and be
    // counted.
    RunFrames(60, Dt);
    EXPECT_EQ(returned.Events.size(), 2u) << "a second release has nothing left";
}

TEST_F(KrakenSceneTest, DisablingTheTentacleForgetsItsViewsWithoutReleasingThem) {
    auto& tentacle = MakeTentacle();
    auto& soldier = AddUnit("Soldier", {2, 0, 4});
    Counter<Battle::EventUnitReturnedToNavMesh> returned;
    tentacle.MoveToPoint({4, 0, 8});
    Grab({&soldier});
    // Only 0.06 s, so the tentacle is switched off before the first mark with its whole sequence
    // still to come.
    RunFrames(3, Dt);
    tentacle.SetEnabled(false);
    EXPECT_TRUE(tentacle.GrabbedUnitViews().empty());
    EXPECT_FALSE(tentacle.IsInProgress());
    // The count is not limited to one tentacle, so zero means that neither the sequence nor a
    // weight blend lives on.
    EXPECT_EQ(Platform::Tween::PlayingCount(), 0);
    Grab({&soldier});
    EXPECT_TRUE(tentacle.GrabbedUnitViews().empty()) << "no longer listening";
    EXPECT_TRUE(returned.Events.empty());
}

// One kind of hit and what it should cause: the trigger that must be set, the one that must stay
// unset and the animation asked of the boss.
struct BreakCase {
    bool MustThrow;
    const char* Trigger;
    const char* Other;
    const char* BossAnimation;
};

class KrakenBreakTest : public KrakenSceneTest, public testing::WithParamInterface<BreakCase> {};

TEST_P(KrakenBreakTest, ACannonHitTriggersTheKrakensActiveControllersAndTheBossAnimation) {
    const auto& param = GetParam();
    auto& node = Child(*scene_, "Kraken");
    auto controller = std::make_shared<KrakenController>();
    auto active = AnimatorOn(Child(node, "Body"));
    auto& hiddenNode = Child(node, "Hidden");
    auto hidden = AnimatorOn(hiddenNode);
    // Hidden only after its controller is set, so the unset trigger below comes from the node
    // being inactive and not from an animator without a controller.
    Engine().SetActive(hiddenNode, false);
    auto& receiverNode = Child(node, "Receiver");
    auto receiver = std::make_shared<AnimationEventsReceiver>();
    Engine().AddComponent(receiverNode, receiver);
    controller->AnimatorControllers = {active, hidden};
    controller->AnimationEventsReceivers = {receiver};
    controller->DamageAnimations = {"Hurt"};
    Engine().AddComponent(node, controller);

    auto& boss = AddUnit("Boss", {0, 0, 12});
    boss.Config = std::make_shared<Model::Configs::BossConfig>();
    auto& soldier = AddUnit("Soldier", {1, 0, 1});
    // A unit with no config must be passed over without trouble. It is announced first, so taking
    // whichever unit comes first would fail the check below.
    soldier.Config = nullptr;
    Battle::EventUnitCreated created(&boss);
    Battle::EventUnitCreated other(&soldier);
    ServiceBus::Instance().Publish(other);
    ServiceBus::Instance().Publish(created);
    ASSERT_EQ(controller->BossUnit(), &boss);

    // Stands in for a running effect. It carries the receiver's sequence id and lasts 5 seconds,
    // so it can only be over by now if the hit stopped it.
    auto running = Platform::Tween::Sequence();
    running.AppendInterval(5.0f).SetId(receiver->SequenceId());
    CannonHit(param.MustThrow);
    EXPECT_TRUE(active->GetBool(param.Trigger));
    EXPECT_FALSE(active->GetBool(param.Other));
    EXPECT_FALSE(hidden->GetBool(param.Trigger)) << "an inactive controller is left alone";
    EXPECT_FALSE(running.IsActive()) << "the receivers' effects stop";
    EXPECT_EQ(ViewOf(boss).Animations, std::vector<std::string>{param.BossAnimation});
    EXPECT_EQ(ViewOf(boss).Requester, &boss);

    // The trigger is set but no frame has run, so the animator has not entered a damage state yet.
    // Playing the state listed in DamageAnimations changes the answer.
    EXPECT_FALSE(controller->IsCurrentDamageAnimation(*active));
    active->Play("Hurt");
    EXPECT_TRUE(controller->IsCurrentDamageAnimation(*active));
}

// A hit that must throw expects Damage and Ulta4, the other expects Break and Ulta5. The lambda
// gives the cases readable names in place of index numbers.
INSTANTIATE_TEST_SUITE_P(Hits, KrakenBreakTest,
                         testing::Values(BreakCase{true, "Damage", "Break", "Ulta4"},
                                         BreakCase{false, "Break", "Damage", "Ulta5"}),
                         [](const auto& info) { return std::string(info.param.MustThrow ? "Throw" : "Keep"); });

// Follows one shot from firing to the projectile's return. The box is centred at z 12.5 and is 1
// deep, so its near face is at z 12, and a delay of 1 s gives a speed of 12 units per second.
TEST_F(KrakenSceneTest, TheProjectileReachesTheBossAsTheDelayEndsAndReturnsAfterTwoRealSeconds) {
    auto& bossNode = Child(*scene_, "BossBody", {0, 0, 12.5f});
    bossNode.SetLayer(9);
    auto box = std::make_shared<Platform::BoxCollider>();
    box->SetSize({4, 4, 1});
    Engine().AddComponent(bossNode, box);
    // A nearer object on another layer the ray must pass.
    auto& rock = Child(*scene_, "Rock", {0, 0, 4});
    Engine().AddComponent(rock, std::make_shared<Platform::BoxCollider>());

    auto& cannonNode = Child(*scene_, "Cannon");
    auto& projectileNode = Child(cannonNode, "Projectile");
    auto& flying = Child(projectileNode, "Flying");
    auto& burst = Child(projectileNode, "Burst");
    Engine().SetActive(burst, false);
    auto projectile = std::make_shared<FXCannonProjectile>();
    projectile->disableGOs_ = {flying.Handle()};
    projectile->enableGOs_ = {burst.Handle()};
    // A mask with only bit 9 set, matching the layer given to the boss body. The rock at z 4 keeps
    // its default layer; if the ray stopped there, the speed would come out far below 12.
    projectile->bossRaycastLayers_ = 1 << 9;
    Engine().AddComponent(projectileNode, projectile);
    auto cannonTimeline = std::make_shared<Platform::PlayableDirector>();
    Engine().AddComponent(Child(cannonNode, "CannonTimeline"), cannonTimeline);
    auto tentacleTimeline = std::make_shared<Platform::PlayableDirector>();
    Engine().AddComponent(Child(cannonNode, "TentacleTimeline"), tentacleTimeline);
    for (auto& timeline : {cannonTimeline, tentacleTimeline}) {
        auto asset = std::make_shared<Platform::TimelineAsset>();
        // Long enough that the tentacle timeline cannot run out before the shot, so finding it
        // paused is the cannon's doing.
        asset->Duration = 5.0f;
        timeline->SetPlayableAsset(asset);
    }
    tentacleTimeline->Play();
    // The cannon finds the audio manager when it is made.
    Platform::RegisterPlatformAssetTypes();
    RegisterSettingsAssetTypes();
    // Has to come before the cannon is constructed below, or the cannon would find no manager to
    // play its shot.
    ServiceLocator::Instance().Register<AudioManager>();
    const auto audio = ServiceLocator::Instance().GetInstance<AudioManager>();
    auto shotClip = std::make_shared<Platform::Clip>();
    shotClip->Name = "CannonShot";
    shotClip->Length = 0.5f;
    auto shotGroup = std::make_shared<AudioClipsGroup>();
    shotGroup->clips = {shotClip};
    auto cannon = std::make_shared<KrakenCannon>();
    cannon->shotAudio_ = shotGroup;
    cannon->projectile_ = projectile;
    cannon->cannonTimeline_ = cannonTimeline;
    cannon->tentacleAbilityTimeline_ = tentacleTimeline;
    Engine().AddComponent(cannonNode, cannon);
    RunFrames(1, Dt);

    K::EventKrakenCannonFired fired(F64(1));
    ServiceBus::Instance().Publish(fired);
    EXPECT_EQ(cannonTimeline->State(), Platform::PlayState::Playing);
    EXPECT_EQ(tentacleTimeline->State(), Platform::PlayState::Paused);
    RunFrames(1, Dt);
    EXPECT_NEAR(projectile->Speed(), 12.0f, 1e-3f) << "hit distance over the time left";
    // With the frame before, 25 frames or 0.5 s: half the delay and half the way, z 6.
    RunFrames(24, Dt);
    EXPECT_NEAR(projectileNode.GetTransform().Position().z, 6.0f, 1e-3f);
    RunFrames(25, Dt);
    EXPECT_NEAR(projectileNode.GetTransform().Position().z, 12.0f, 1e-3f) << "there as the delay ends";
    // Two frames past the delay leave room for rounding in the summed time before the projectile
    // must have stopped.
    RunFrames(2, Dt);
    EXPECT_FALSE(projectile->IsMoving());

    K::EventKrakenCannonHit hit(false, nullptr, nullptr);
    ServiceBus::Instance().Publish(hit);
    EXPECT_TRUE(burst.ActiveSelf());
    EXPECT_FALSE(flying.ActiveSelf());
    // Game time stands still from here, so the return can only come about if the wait is counted
    // in real time.
    Platform::Time::SetTimeScale(0.0f);
    // 99 frames are 1.98 s and the projectile is still shown; two more make 2.02 s, past the 2
    // second wait.
    RunFrames(99, Dt);
    EXPECT_TRUE(projectileNode.ActiveSelf());
    RunFrames(2, Dt);
    EXPECT_FALSE(projectileNode.ActiveSelf());
    // The projectile is back at the cannon with its flying and burst objects swapped again, ready
    // for another shot.
    ExpectNear(projectileNode.GetTransform().LocalPosition(), Vector3{});
    EXPECT_TRUE(flying.ActiveSelf());
    EXPECT_FALSE(burst.ActiveSelf());

    // Counts the starts of the shot clip over the sources directly below the audio root. Stop
    // calls are left out because they do not start a sound.
    int32_t shots = 0;
    for (const auto& node : audio->Root()->Children()) {
        if (auto source = node->GetComponent<Platform::AudioSource>()) {
            for (const auto& call : source->Calls()) {
                if (call.Kind != Platform::AudioCallKind::Stop && call.Clip == "CannonShot") ++shots;
            }
        }
    }
    EXPECT_EQ(shots, 1) << "the shot group plays once";
}

TEST_F(KrakenSceneTest, TheTentacleAttacksRestartTheirObjectsAndDisablingHidesThem) {
    auto& viewNode = Child(*scene_, "SceneView");
    auto& tentacles = Child(*scene_, "Tentacles");
    auto& drop = Child(*scene_, "DropTentacle");
    // One object starts hidden and the other visible, so the attacks are tried from both states.
    Engine().SetActive(drop, false);
    auto sceneView = std::make_shared<KrakenTentaclesSceneView>();
    sceneView->tentaclesObject_ = tentacles.Handle();
    sceneView->dropTentacleObject_ = drop.Handle();
    Engine().AddComponent(viewNode, sceneView);
    auto timeline = std::make_shared<Platform::PlayableDirector>();
    auto asset = std::make_shared<Platform::TimelineAsset>();
    asset->Duration = 3.0f;
    // Only this object has a timeline. The drop object has none and must still be shown when its
    // attack comes.
    Engine().AddComponent(tentacles, timeline);
    timeline->SetPlayableAsset(asset);

    K::EventKrakenDropTentacle dropEvent;
    ServiceBus::Instance().Publish(dropEvent);
    EXPECT_TRUE(drop.ActiveSelf());
    K::EventKrakenTentacles tentaclesEvent;
    ServiceBus::Instance().Publish(tentaclesEvent);
    EXPECT_TRUE(tentacles.ActiveSelf());
    sceneView->SetEnabled(false);
    EXPECT_FALSE(tentacles.ActiveSelf());
    EXPECT_FALSE(drop.ActiveSelf());
    // Disabling also ends the subscription; otherwise this event would show the tentacles again.
    ServiceBus::Instance().Publish(tentaclesEvent);
    EXPECT_FALSE(tentacles.ActiveSelf());
}

TEST_F(KrakenSceneTest, TheSeaTimeIsGameTimeInPlayAndTheTimelinesTimeOutsideIt) {
    auto& sea = Child(*scene_, "Sea");
    auto renderer = std::make_shared<Platform::Renderer>();
    Engine().AddComponent(sea, renderer);
    auto material = std::make_shared<Platform::Material>("Water");
    renderer->SetSharedMaterial(material);
    auto ocean = std::make_shared<OceanTime>();
    Engine().AddComponent(sea, ocean);
    RunFrames(10, Dt);
    // The test kept the pointer to the shared material, so it reads the value that was written for
    // the shader.
    EXPECT_FLOAT_EQ(material->GetFloat(OceanTime::TimeCounter), Platform::Time::GameTime());

    auto timeline = std::make_shared<Platform::PlayableDirector>();
    Engine().AddComponent(Child(*scene_, "SeaTimeline"), timeline);
    // Outside play the sea time is the timeline's initial time plus its current time: 1.5 + 2.0 =
    // 3.5.
    timeline->SetInitialTime(1.5f);
    timeline->SetTime(2.0);
    // Given only after the first half, which shows that in play the component works without a
    // timeline.
    ocean->timeline_ = timeline;
    Engine().SetPlaying(false);
    RunFrames(1, Dt);
    // Play is switched back on before the check, so the teardown does not run with the engine out
    // of play.
    Engine().SetPlaying(true);
    EXPECT_FLOAT_EQ(material->GetFloat(OceanTime::TimeCounter), 3.5f);
}

}  // namespace
}  // namespace Client::Tests
