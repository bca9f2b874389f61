// Views of area and status abilities, of summons, and the small one-effect views: their
// timings on the game and real clocks, their placement and their pooled effects.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ElementsFixture.h"
#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AoeAttackReductionMachineState.h"
#include "battle/combat/AoeDamageSuicideMachineState.h"
#include "battle/combat/AuraBlessingMachineState.h"
#include "battle/combat/FearMachineState.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/combat/ExtraGoldMachineState.h"
#include "battle/combat/MindControlMachineState.h"
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/UndeadMachineStates.h"
#include "battle/combat/SunriseMachineState.h"
#include "battle/combat/VortexMachineState.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/Formation.h"
#include "battle/world/Modifiers.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitEffectComponents.h"
#include "client/battle/views/UnitView.h"
#include "config/battle/AbilityVortexConfig.h"
#include "battle/world/BusEvents.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/battle/views/AreaAndStatusViews.h"
#include "client/battle/views/SummonAndShotViews.h"
#include "client/config/settings/AudioSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityAuraBlessingConfig.h"
#include "config/battle/AbilityAoeDamageSuicideConfig.h"
#include "config/battle/AbilityFearConfig.h"
#include "config/battle/AbilitySleepConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilityUndeadAoeAfterDeathConfig.h"
#include "platform/Engine.h"
#include "platform/render/Audio.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

using Battle::AttackState;
using FixMath::F64;
using FixMath::F64Vec3;
using Platform::Vector3;

// Adds a fake battle service to the elements fixture, along with helpers that count and measure
// shown effects. The tests drive ability states by hand and then watch what the bound views show.
class AreaStatusAndSummonViewsTest : public ElementsFixture {
protected:
    void SetUp() override {
        ElementsFixture::SetUp();
        // The lambda captures this local shared pointer and not the fixture, so the factory stays
        // valid even if the locator keeps it after the test object is gone.
        auto battle = battle_;
        ServiceLocator::Instance().Wrap<Battle::IBattleService>(std::function<std::shared_ptr<Battle::IBattleService>()>(
            [battle] { return std::shared_ptr<Battle::IBattleService>(battle); }));
        battle_->WarRunning = true;
        // The result is dropped. The call makes sure the timer singleton exists before the views
        // schedule anything.
        CentralizedTimerService::Instance();
    }
    // Reads the node's own flag and ignores its parents, so a node under a hidden parent can still
    // count as shown. A node that is gone counts as hidden.
    static bool Shown(const Platform::NodeHandle& node) { return node.Get() != nullptr && node.Get()->ActiveSelf(); }
    Platform::NodeHandle NewNode(const std::string& name) { return Engine().CreateNode(name).Handle(); }
    // Looks at the direct children of the effects root and matches by part of the name. Effects
    // hidden by themselves or by a parent are skipped.
    std::vector<Vector3> EffectScales(const std::string& name) const {
        std::vector<Vector3> scales;
        for (const auto& child : VfxService::EnsureVfxTransform().Children()) {
            if (child->ActiveInHierarchy() && child->Name().find(name) != std::string::npos) {
                scales.push_back(child->GetTransform().LocalScale());
            }
        }
        return scales;
    }
    // Active pooled instances of the template, by the pool holder's name.
    static int32_t PooledOut(const std::string& name) {
        int32_t count = 0;
        for (const auto& holder : LifetimePool2::Instance()->Node()->Children()) {
            if (holder->Name().find(name) == std::string::npos) continue;
            // Counts children that are active themselves. An instance returned to its pool is
            // inactive and drops out of the count.
            for (const auto& child : holder->Children()) count += child->ActiveSelf() ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<FakeBattleService> battle_ = std::make_shared<FakeBattleService>();
    // Keeps the altered config copies alive for the whole test. States are given a reference to a
    // row, and the fear test relies on later changes to that row being seen.
    std::vector<std::shared_ptr<const void>> rows_;
};

// Areas and auras

TEST_F(AreaStatusAndSummonViewsTest, ClericShowsAWaveOnItselfAndOnEachExtraCentreSizedByTheRadius) {
    auto& cleric = Fighter(Battle::CharacterGroup::Player, F64Vec3(F64(1), F64::Zero, F64(1)));
    auto& ally = Fighter(Battle::CharacterGroup::Player, F64Vec3(F64(4), F64::Zero, F64(2)));
    // A copy of the table's row, so that setting the radius does not change the shared config for
    // others.
    auto row = std::make_shared<Model::Configs::AbilityAuraBlessingConfig>(
        *Configs()->AbilityAuraBlessingTable()->Item("dawnPriest_blessing_1"));
    row->SetAoeRadius(2.5f);
    rows_.push_back(row);
    auto& state = Special<Battle::AuraBlessingMachineState>(cleric, "blessing", *row);
    auto view = Element<ClericUltaEffectView>([&](ClericUltaEffectView& v) {
        v.trackedAbilityKey_ = "blessing";
        v.waveTemplate_ = Template("Battle/Effects/VfxHitSpark");
    });
    view->SetModel(cleric);
    state.SetState(AttackState::PostAttack);
    // Passing through both states adds one effect in total, so just one of the two changes brings
    // out the wave.
    state.SetState(AttackState::CoolDown);
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 1);
    state.AoeCenters = {&ally};
    state.SetState(AttackState::PostAttack);
    state.SetState(AttackState::CoolDown);
    // The wave of the first cast is still active. The second cast adds one on the cleric and one
    // on the ally, which makes 1 + 2 = 3.
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 3);
    for (const Vector3& scale : EffectScales("VfxHitSpark")) {
        // With a radius of 2.5 the wave is 0.4 wide and deep, while its height stays at 1.
        EXPECT_NEAR(scale.x, 0.4f, 1e-5f);
        EXPECT_EQ(scale.y, 1.0f);
        EXPECT_NEAR(scale.z, 0.4f, 1e-5f);
    }
}

TEST_F(AreaStatusAndSummonViewsTest, NunKillsTheOldSequenceButItsNodesStayWhereTheyWereShown) {
    auto& nun = Fighter();
    auto& state = Special<Battle::AoeAttackReductionMachineState>(
        nun, "weaken", *Configs()->AbilityAoeAttackReductionTable()->Item("tideCaller_weaken"));
    auto strike = NewNode("Strike"), explosion = NewNode("Explosion");
    auto view = Element<NunUltaEffectView>([&](NunUltaEffectView& v) {
        v.trackedAbilityKey_ = "weaken";
        v.strikeVfx_ = strike;
        v.explosionVfx_ = explosion;
    });
    // Both nodes begin under the view, so the checks on the parent can show the strike being
    // detached when it appears and taken back at the end.
    Engine().SetParent(*strike.Get(), view->Node());
    Engine().SetParent(*explosion.Get(), view->Node());
    view->SetModel(nun);
    const float t = Platform::Time::GameTime();
    // The target is set before the state changes that start the sequence. The strike must appear
    // at this point in world space.
    state.SetTargetPosition(F64Vec3(F64(3), F64::Zero, F64(3)));
    state.SetState(AttackState::HasTarget);
    state.SetState(AttackState::PreAttack);
    RunUntil(t + 1.1f);
    EXPECT_TRUE(Shown(strike));
    EXPECT_EQ(strike.Get()->GetTransform().Position(), Vector3(3, 0, 3));
    // Without a parent the strike no longer moves with the unit, so it stays where it was shown.
    EXPECT_EQ(strike.Get()->Parent(), nullptr);
    RunUntil(t + 2.1f);
    EXPECT_TRUE(Shown(explosion));

    // A new cast: the old nodes stay until the new sequence hides them.
    state.SetTargetPosition(F64Vec3(F64(7), F64::Zero, F64(0)));
    state.SetState(AttackState::HasTarget);
    state.SetState(AttackState::PreAttack);
    const float second = Platform::Time::GameTime();
    // 0.9 s into the second cast the strike still stands at the first target. The move to the new
    // one comes between 0.9 and 1.1 s.
    RunUntil(second + 0.9f);
    EXPECT_TRUE(Shown(strike));
    EXPECT_EQ(strike.Get()->GetTransform().Position(), Vector3(3, 0, 3));
    RunUntil(second + 1.1f);
    EXPECT_EQ(strike.Get()->GetTransform().Position(), Vector3(7, 0, 0));
    // By now the second sequence has run out. Both nodes are hidden and the strike is back under
    // the view, ready for another cast.
    RunUntil(second + 5.1f);
    EXPECT_FALSE(Shown(strike));
    EXPECT_FALSE(Shown(explosion));
    EXPECT_EQ(strike.Get()->Parent(), view->Node());
}

// One unit with the gold ability and a view over four plain nodes. From the cast, the wave and
// flare appear after 0.5 s, the boom has followed by 1.3 s, the flare is gone by 1.5 s and the
// wave goes at 3 s.
class BaronTest : public AreaStatusAndSummonViewsTest {
protected:
    void SetUp() override {
        AreaStatusAndSummonViewsTest::SetUp();
        unit_ = &Fighter();
        state_ = &Special<Battle::ExtraGoldMachineState>(*unit_, "gold",
                                                          *Configs()->AbilityAoeExtraGoldTable()->Item("gildedSage_extraGold_1"));
        wave_ = NewNode("Wave");
        flare_ = NewNode("Flare");
        boom_ = NewNode("Boom");
        glow_ = NewNode("Glow");
        view_ = Element<BaronBenuaUltaEffectView>([this](BaronBenuaUltaEffectView& v) {
            v.trackedAbilityKey_ = "gold";
            v.waveDelay_ = 0.5f;
            v.wave_ = wave_;
            v.flare_ = flare_;
            v.boom_ = boom_;
            v.weaponGlow_ = glow_;
        });
        view_->SetModel(*unit_);
    }
    // Goes through None first, so that HasTarget is a real change of state on a second cast too.
    void Cast() {
        state_->SetState(AttackState::None);
        state_->SetState(AttackState::HasTarget);
    }
    // The unit and the state are borrowed from the fixture helpers that return them by reference.
    // They are not freed here.
    Battle::Unit* unit_ = nullptr;
    Battle::ExtraGoldMachineState* state_ = nullptr;
    Platform::NodeHandle wave_, flare_, boom_, glow_;
    std::shared_ptr<BaronBenuaUltaEffectView> view_;
};

TEST_F(BaronTest, AResetBeforeTheWaveDelayStillPlaysTheWave) {
    const float t = Platform::Time::GameTime();
    Cast();
    EXPECT_TRUE(Shown(glow_));
    // The reset hides the glow at once but leaves the scheduled wave running, as the checks below
    // show.
    view_->ResetView();
    EXPECT_FALSE(Shown(glow_));
    RunUntil(t + 0.6f);
    EXPECT_TRUE(Shown(wave_));
    EXPECT_TRUE(Shown(flare_));
    RunUntil(t + 1.3f);
    EXPECT_TRUE(Shown(boom_));
    RunUntil(t + 1.5f);
    EXPECT_FALSE(Shown(flare_));
    RunUntil(t + 3.1f);
    EXPECT_FALSE(Shown(wave_));
}

TEST_F(BaronTest, ASecondCastWhileTheWaveShowsGivesTheNewWaveItsFullTime) {
    const float t = Platform::Time::GameTime();
    Cast();
    RunUntil(t + 2.0f);  // the first wave since 0.5 s
    ASSERT_TRUE(Shown(wave_));
    // Cast again at 2.0 s, so the new wave is due at 2.5 s and lasts 2.5 s, until 5.0 s. The old
    // switch-off at 3 s must not cut it short.
    Cast();
    RunUntil(t + 3.1f);  // the first wave-off would have come at 3 s
    EXPECT_TRUE(Shown(wave_));
    // Just before and just after 5.0 s bracket the end of the second wave.
    RunUntil(t + 4.9f);
    EXPECT_TRUE(Shown(wave_));
    RunUntil(t + 5.1f);
    EXPECT_FALSE(Shown(wave_));
}

TEST_F(AreaStatusAndSummonViewsTest, SunriseShowsItsGroupsAtTheFlamesTimesAndLowersBeforeTheUltaEnds) {
    auto& mage = Fighter();
    auto& state = Special<Battle::SunriseMachineState>(mage, "sunrise", *Configs()->AbilitySunriseTable()->Item("sunHerald_sunrise_1"));
    auto start = NewNode("Start"), idle = NewNode("Idle"), end = NewNode("End"), release = NewNode("Release");
    auto view = Element<FireMageSunriseEffectView>([&](FireMageSunriseEffectView& v) {
        v.trackedAbilityKey_ = "sunrise";
        v.startVfxes_ = {start};
        v.idleVfxes_ = {idle};
        v.endVfxes_ = {end};
        v.releaseVfxes_ = {release};
        v.startGroundRadiusVfx_ = start;
        v.releaseGroundRadiusVfx_ = release;
    });
    view->SetModel(mage);
    // The ground node is already scaled by the binding, before any change of state.
    EXPECT_EQ(release.Get()->GetTransform().LocalScale(), Vector3(6, 6, 6));
    // The length of the Ulta animation depends on the unit's clips, so it is asked for and not
    // written as a number.
    const float a = F64Convert::ToEngine(
        ServiceLocator::Instance().GetInstance<AnimationServiceClient>()->GetAnimationDuration(mage, Battle::CharacterAnimationType::Ulta));
    const float whole = F64Convert::ToEngine(state.AttackDuration());
    // The attack lasts 1 s, then 3 s, then the animation of length a. The times checked below
    // build on this sum.
    EXPECT_NEAR(whole, 1.0f + 3.0f + a, 1e-4f);
    const float t = Platform::Time::GameTime();
    state.SetState(AttackState::PreAttack);
    // The start group shows from 1 s to 2 s, the idle group from 2 s to 4 s, and the end group
    // from 4 s. Each check sits 0.05 s to one side of a border.
    RunUntil(t + 0.95f);
    EXPECT_FALSE(Shown(start));
    RunUntil(t + 1.05f);
    EXPECT_TRUE(Shown(start));
    RunUntil(t + 2.05f);
    EXPECT_FALSE(Shown(start));
    EXPECT_TRUE(Shown(idle));
    RunUntil(t + 4.05f);
    EXPECT_FALSE(Shown(idle));
    EXPECT_TRUE(Shown(end));
    // The lowering and the release group at the last 65 % of the Ulta animation.
    EXPECT_EQ(Shown(release), 4.05f >= whole - 0.65f * a);
    // The release is due at 4 + 0.35 a. At 4.05 s it could be out already for a very short
    // animation, with a below about 0.14 s, which is why the check above computes its answer.
    RunUntil(t + whole - 0.65f * a + 0.05f);
    EXPECT_TRUE(Shown(release));
    // Leaving the attack early hides whatever is still showing.
    state.SetState(AttackState::None);
    EXPECT_FALSE(Shown(end));
    EXPECT_FALSE(Shown(release));
}

// Statuses

TEST_F(AreaStatusAndSummonViewsTest, TheVortexLiftsSpinsAndSetsTheCaughtUnitDownStraight) {
    auto& elemental = Fighter();
    auto& caught = Fighter(Battle::CharacterGroup::Enemy, F64Vec3(F64(2), F64::Zero, F64(0)));
    auto row = std::make_shared<Model::Configs::AbilityVortexConfig>(*Configs()->AbilityVortexTable()->Item("galeWitch_vortex"));
    // Fixed at 3 s, so the moment of landing is known whatever the table says.
    row->SetVortexDuration(3.0f);
    rows_.push_back(row);
    auto& state = Special<Battle::VortexMachineState>(elemental, "vortex", *row);
    auto body = NewNode("Body");
    auto view = Element<WindElementalUltaEffectView>([&](WindElementalUltaEffectView& v) {
        v.trackedAbilityKey_ = "vortex";
        v.vfxBody_ = body;
        v.vortexVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
    });
    view->SetModel(elemental);
    auto animator = ViewOf(caught).Animator();
    ASSERT_TRUE(animator);
    // The lift and the spin are applied to the animator's node, not to the unit's position in the
    // battle.
    Platform::Transform& node = animator->Node()->GetTransform();
    const float y0 = node.LocalPosition().y;
    const float t = Platform::Time::GameTime();
    // The event is raised by hand, so the view is tested without the state having to catch anyone.
    state.VortexStateChanged.Invoke(true, &caught);
    EXPECT_FALSE(Shown(body));
    RunUntil(t + 0.52f);
    // The unit has risen by 1.5 within about half a second and hangs there while it spins.
    EXPECT_NEAR(node.LocalPosition().y, y0 + 1.5f, 1e-4f);
    const float yaw = node.LocalEulerAngles().y;
    RunUntil(t + 0.62f);
    EXPECT_NE(node.LocalEulerAngles().y, yaw);  // spinning
    // Just past the 3 s duration the unit is already down, although the state has not yet
    // announced the end.
    RunUntil(t + 3.05f);
    EXPECT_TRUE(view->IsMoveDown());
    EXPECT_NEAR(node.LocalPosition().y, y0, 1e-4f);
    // Brings the yaw into 0 to 360. An angle of -0.001 becomes 359.999, so values near either end
    // count as straight.
    const float straight = std::fmod(node.LocalEulerAngles().y + 360.0f, 360.0f);
    EXPECT_TRUE(straight < 0.01f || straight > 359.99f) << straight;
    state.VortexStateChanged.Invoke(false, nullptr);
    EXPECT_TRUE(Shown(body));
    EXPECT_EQ(view->CaughtNode(), nullptr);
    // Compared exactly, unlike the check before the release: the end puts back the stored height
    // and leaves no rounding behind.
    EXPECT_EQ(node.LocalPosition().y, y0);
}

TEST_F(AreaStatusAndSummonViewsTest, MindControlRayGoesFromStartToIdleAndAnEarlyEndShowsEndAtTheLastPlace) {
    auto& undead = Fighter();
    auto& target = Fighter(Battle::CharacterGroup::Enemy, F64Vec3(F64(4), F64::Zero, F64(0)));
    auto& state = Special<Battle::MindControlMachineState>(undead, "control",
                                                           *Configs()->AbilityMindControlTable()->Item("mindWeaver_mindControl"));
    using R = HeadlessUndeadUltaEffectView::RayState;
    auto view = Element<HeadlessUndeadUltaEffectView>([&](HeadlessUndeadUltaEffectView& v) {
        v.trackedAbilityKey_ = "control";
        // Each state of the ray gets the same three templates, so the test tells the states apart
        // by CurrentRayState and not by the effect shown.
        for (const R ray : {R::Start, R::Idle, R::End}) {
            v.vfxTemplates_.Set(ray, HeadlessUndeadUltaEffectView::VfxTuple{Template("Battle/Effects/VfxHitSpark"),
                                                                             Template("Battle/Effects/VfxDeathPuff"),
                                                                             Template("Battle/Effects/VfxRootsEnd")});
        }
    });
    view->SetModel(undead);
    const float t = Platform::Time::GameTime();
    // Plain fields with no event behind them. The view reads them as frames run, so a frame has to
    // pass before a check.
    state.ControlState = Battle::ControlState::Controlling;
    state.ControlTarget = &target;
    RunFrames(1);
    EXPECT_EQ(view->CurrentRayState(), R::Start);
    ASSERT_TRUE(view->ActiveTarget());
    EXPECT_EQ(view->ActiveTarget()->Node()->GetTransform().Position(), Vector3(4, 0, 0));
    RunUntil(t + 1.6f);
    EXPECT_EQ(view->CurrentRayState(), R::Idle);

    // A second control that ends before the idle delay.
    state.ControlState = Battle::ControlState::None;
    // One frame without control lets the view see the first control end. Otherwise the second
    // would look like a continuation.
    state.ControlTarget = nullptr;
    RunFrames(1);
    state.ControlState = Battle::ControlState::Controlling;
    state.ControlTarget = &target;
    RunFrames(1);
    ASSERT_EQ(view->CurrentRayState(), R::Start);
    const float second = Platform::Time::GameTime();
    // The target moves and gets one frame before the control ends. By then the state's target is
    // null, so the end effect has to use the place the view remembered.
    target.Position = F64Vec3(F64(6), F64::Zero, F64(1));
    RunFrames(1);
    state.ControlState = Battle::ControlState::None;
    state.ControlTarget = nullptr;
    RunFrames(1);
    EXPECT_EQ(view->CurrentRayState(), R::End);
    ASSERT_TRUE(view->ActiveTarget());
    EXPECT_EQ(view->ActiveTarget()->Node()->GetTransform().Position(), Vector3(6, 0, 1));
    // The first control was in Idle by 1.6 s. At 1.7 s after the second start the ray must still
    // be in End, or the old call would have overwritten it.
    RunUntil(second + 1.7f);  // the idle call was killed
    EXPECT_EQ(view->CurrentRayState(), R::End);
    // The end effect has run its time and the active target is cleared.
    RunUntil(second + 2.2f);
    EXPECT_FALSE(view->ActiveTarget());
}

TEST_F(AreaStatusAndSummonViewsTest, SandMageAreasStayListedUntilTheWarEndsAndGoBackOnce) {
    auto& mage = Fighter();
    auto row = std::make_shared<Model::Configs::AbilitySleepConfig>(*Configs()->AbilitySleepTable()->Item("dreamWeaver_sleep"));
    row->SetAoeRadius(4.0f);
    rows_.push_back(row);
    auto& state = Special<Battle::SleepMachineState>(mage, "sleep", *row);
    // A template built in code, with one component that each instance gets from the factory.
    auto area = std::make_shared<Platform::NodeTemplate>();
    area->Name = "SleepArea";
    area->Components.push_back([] { return std::make_shared<SleepAttackVFX>(); });
    auto view = Element<SandMageUltaEffectView>([&](SandMageUltaEffectView& v) {
        v.trackedAbilityKey_ = "sleep";
        v.sleepAreaVfx_ = area;
        v.sleepAreaUniformScale_ = 0.5f;
    });
    view->SetModel(mage);
    // Counts the areas that are active, as opposed to those listed. The two numbers part once the
    // sleep is over.
    const auto shown = [&] {
        int32_t count = 0;
        for (const auto& a : view->Areas()) count += a->Node()->ActiveSelf() ? 1 : 0;
        return count;
    };
    state.SleepAreaCenters = {F64Vec3(F64(1), F64::Zero, F64(1)), F64Vec3(F64(2), F64::Zero, F64(0)),
                              F64Vec3(F64(0), F64::Zero, F64(3))};
    state.SetState(AttackState::PostAttack);
    ASSERT_EQ(view->Areas().size(), 3u);
    EXPECT_EQ(shown(), 3);
    // Areas follow the order of the centres, so index 1 stands at the second one. The scale is the
    // radius times the uniform scale, 4 * 0.5 = 2.
    EXPECT_EQ(view->Areas()[1]->Node()->GetTransform().Position(), Vector3(2, 0, 0));
    EXPECT_EQ(view->Areas()[1]->Node()->GetTransform().LocalScale(), Vector3(2, 2, 2));

    // The sleep over: the areas go back by themselves but stay listed until the war ends.
    state.SleepAreaCenters.clear();
    // Emptying the centres raises no event. The areas notice it as frames run.
    RunFrames(2);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(view->Areas().size(), 3u);
    // The end of the war clears the list. The areas went back to the pool earlier, so they must
    // not be handed back again here.
    ServiceBus::Instance().Publish(Battle::EventWarManagerWarEnded());
    EXPECT_TRUE(view->Areas().empty());
    // None was returned twice: a new cast takes three distinct instances of the pool of 3.
    state.SleepAreaCenters = {F64Vec3::Zero(), F64Vec3::Zero(), F64Vec3::Zero()};
    // Moves off PostAttack first, so that the next line is a change of state and counts as a new
    // cast.
    state.SetState(AttackState::CoolDown);
    state.SetState(AttackState::PostAttack);
    ASSERT_EQ(view->Areas().size(), 3u);
    // An instance returned twice could be handed out twice, and two entries of the list would then
    // be the same object.
    EXPECT_NE(view->Areas()[0], view->Areas()[1]);
    EXPECT_NE(view->Areas()[1], view->Areas()[2]);
    EXPECT_NE(view->Areas()[0], view->Areas()[2]);

}

TEST_F(AreaStatusAndSummonViewsTest, FlyingMonsterSizesItsFearByTheRadiusAtEveryChangeAndMovesItsPivotForFlights) {
    auto& monster = Fighter();
    monster.Stats = Battle::UnownedStats(monster.Config->LevelStats().Item(1));
    auto row = std::make_shared<Model::Configs::AbilityFearConfig>(*Configs()->AbilityFearTable()->Item("dreadWing_fear"));
    row->SetFearRadius(3.0f);
    rows_.push_back(row);
    auto& state = Special<Battle::FearMachineState>(monster, "fear", *row);
    auto view = Element<FlyingMonsterUltaVfxView>([&](FlyingMonsterUltaVfxView& v) {
        v.trackedAbilityKey_ = "fear";
        v.vfxTemplate_ = Template("Battle/Effects/VfxAttackSwing");
        v.vfxUniformScaleValue_ = 0.5f;
    });
    view->SetModel(monster);
    state.SetState(AttackState::PostAttack);
    EXPECT_EQ(view->Vfx()->Node()->GetTransform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    // The state refers to this row, so the new radius is there to read, but the size follows at
    // the next change of state. It goes from 3 * 0.5 = 1.5 to 4 * 0.5 = 2.
    row->SetFearRadius(4.0f);
    state.SetState(AttackState::CoolDown);
    EXPECT_EQ(view->Vfx()->Node()->GetTransform().LocalScale(), Vector3(2, 2, 2));

    // A fear view on a state of another kind fails its binding.
    auto wrong = Element<FlyingMonsterUltaVfxView>([](FlyingMonsterUltaVfxView& v) { v.trackDefaultAttack_ = true; });
    // The default attack's state is not a fear state, so the cast fails while the model is being
    // set.
    EXPECT_THROW(wrong->SetModel(monster), Ember::InvalidCastException);

    auto& unitView = ViewOf(monster);
    auto target = NewNode("Applied");
    auto pivot = Element<FlyingMonsterAppliedEffectsPivotView>([&](FlyingMonsterAppliedEffectsPivotView& v) {
        v.targetTransform_ = target;
        v.unitAnimator_ = unitView.Animator();
        // The footman's clips stand in for a monster's flight animations.
        v.flyingAnimations_ = {"Run", "Victory"};
        // The pivot takes the second place while one of the listed clips plays, and the first
        // place for any other clip checked here.
        v.positionDefault_ = Vector3(0, 1, 0);
        v.positionFlying_ = Vector3(0, 4, 1);
    });
    using T = Battle::CharacterAnimationType;
    struct Case {
        T animation;
        Vector3 place;
    };
    // Flying and grounded animations alternate, so each step has to move the pivot. A missed
    // change would leave the previous place and fail.
    for (const Case c : {Case{T::Run, {0, 4, 1}}, Case{T::Attack, {0, 1, 0}}, Case{T::Victory, {0, 4, 1}}, Case{T::Idle, {0, 1, 0}}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.animation));
        unitView.Animator()->SetAnimation(monster, c.animation, 1.0f, 0.0f);
        EXPECT_EQ(target.Get()->GetTransform().LocalPosition(), c.place);
    }
    // Disabled, it no longer follows the animator.
    pivot->SetEnabled(false);
    // The last case left the pivot at its default place. Run would move it to (0, 4, 1) if the
    // view still listened.
    unitView.Animator()->SetAnimation(monster, T::Run, 2.0f, 0.0f);
    EXPECT_EQ(target.Get()->GetTransform().LocalPosition(), Vector3(0, 1, 0));
}

// Summons

class SummonViewsTest : public AreaStatusAndSummonViewsTest {
protected:
    // The summoner gets a fixed rotation, and two units at known places stand in for the squad.
    // Nothing is really summoned: tests fill SummonedUnits themselves.
    void SetUp() override {
        AreaStatusAndSummonViewsTest::SetUp();
        summoner_ = &Fighter();
        summoner_->Rotation = FixMath::F64Quat::Identity();
        state_ = &Special<Battle::SummonMachineState>(*summoner_, "summon",
                                                       *Configs()->AbilitySummonTable()->Item("tombCaller_summon_1"));
        a_ = &Fighter(Battle::CharacterGroup::Player, F64Vec3(F64(2), F64::Zero, F64(0)));
        b_ = &Fighter(Battle::CharacterGroup::Player, F64Vec3(F64(3), F64::Zero, F64(1)));
    }
    Battle::Unit* summoner_ = nullptr;
    Battle::Unit* a_ = nullptr;
    Battle::Unit* b_ = nullptr;
    Battle::SummonMachineState* state_ = nullptr;
};

TEST_F(SummonViewsTest, NecromancerMarksEveryNewUnitAtOnce) {
    RegisterSettingsAssetTypes();
    auto view = Element<NecromancerUltaEffectView>([](NecromancerUltaEffectView& v) { v.trackedAbilityKey_ = "summon"; });
    view->SetModel(*summoner_);
    state_->SetState(AttackState::PostAttack);  // no squad: nothing
    EXPECT_EQ(ActiveEffects("VfxDeathPuff"), 0);
    // Leaves PostAttack, so that entering it again with a squad present is a new change.
    state_->SetState(AttackState::CoolDown);
    state_->SummonedUnits = std::vector<Battle::Unit*>{a_, b_};
    state_->SetState(AttackState::PostAttack);
    // One effect for each unit, at its position and in the order of the squad, with no time
    // passing in between.
    EXPECT_EQ(EffectPositions("VfxDeathPuff"), (std::vector<Vector3>{{2, 0, 0}, {3, 0, 1}}));
}

TEST_F(SummonViewsTest, UndeadWarriorShowsNothingWhenItsRealTimeDelayOutlastsTheSquadList) {
    // The first round keeps the squad and must show the effect. The second clears it during the
    // delay and must show nothing.
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        auto view = Element<UndeadWarriorUltaEffectView>([this](UndeadWarriorUltaEffectView& v) {
            v.trackedAbilityKey_ = "summon";
            v.summonVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
            v.summonVfxDelay_ = 0.3f;
        });
        view->SetModel(*summoner_);
        // Effects of the first round may still be active in the second, so the check uses the
        // difference and not the total.
        const int32_t before = ActiveEffects("VfxHitSpark");
        state_->SetState(AttackState::PreAttack);
        state_->SummonedUnits = std::vector<Battle::Unit*>{a_};
        Platform::Time::SetTimeScale(0.0f);  // paused: the real-time call still runs
        state_->SetState(AttackState::PostAttack);
        // Cleared after the call was scheduled and before it runs, so the view has to look at the
        // squad again when the delay is over.
        if (cleared) state_->SummonedUnits.reset();
        // At 0.02 s a frame this is 0.4 s of real time, longer than the 0.3 s delay.
        RunFrames(20);
        Platform::Time::SetTimeScale(1.0f);
        EXPECT_EQ(ActiveEffects("VfxHitSpark") - before, cleared ? 0 : 1);
        state_->SetState(AttackState::CoolDown);
        // Both rounds bind a view to the same state, so the first is switched off before the
        // second begins.
        view->SetEnabled(false);
    }
}

TEST_F(SummonViewsTest, ThePestilenceProjectileLandsWhenTheModelBringsTheSquadIn) {
    auto view = Element<UndeadPestilenceUltaEffectView>([this](UndeadPestilenceUltaEffectView& v) {
        v.trackedAbilityKey_ = "summon";
        v.projectileVfxTemplate_ = Template("Battle/Effects/VfxArrowTrail");
        v.summonVfxTemplate_ = Template("Battle/Effects/VfxDeathPuff");
        v.percentsProjectileMode_ = 1.0f;
    });
    view->SetModel(*summoner_);
    const float d = state_->Config().SummonDelay();
    // Guards the samples below, which lie 0.03 s before and 0.01 s after the landing and need a
    // delay clearly longer than that.
    ASSERT_GT(d, 0.1f);
    state_->SummonedUnits = std::vector<Battle::Unit*>{a_, b_};
    const float t = Platform::Time::GameTime();
    state_->SetState(AttackState::PostAttack);
    RunUntil(t + d / 2);
    const std::vector<Vector3> flying = EffectPositions("VfxArrowTrail");
    // Two units are in the squad but a single projectile flies, towards the first of them.
    ASSERT_EQ(flying.size(), 1u);
    // The first unit stands at x = 2, so half of the delay puts the projectile near x = 1. The
    // tolerance allows for the frame step.
    EXPECT_NEAR(flying[0].x, 1.0f, 0.05f);  // half-way to the first summoned unit
    RunUntil(t + d - 0.03f);
    EXPECT_EQ(ActiveEffects("VfxDeathPuff"), 0);
    RunUntil(t + d + 0.01f);
    // The landing effect also appears once, at the first unit's place, and not at the second's.
    EXPECT_EQ(EffectPositions("VfxDeathPuff"), (std::vector<Vector3>{{2, 0, 0}}));
}

TEST_F(AreaStatusAndSummonViewsTest, UndeadShamanTimesItsEffectByTheStatesOwnDurationAndLetsAPendingOnePlay) {
    auto& shaman = Fighter();
    // The modifier changes the attack speed before the delay is worked out, so a view that used an
    // unmodified duration would miss the moments checked below.
    shaman.AspdModifiers.Add("slow", std::make_shared<Battle::MultiplyAspdModifier>(false, F64(3)));
    auto pivot = NewNode("Staff");
    pivot.Get()->GetTransform().SetPosition(Vector3(1, 2, 0));
    auto view = Element<UndeadShamanEffectView>([&](UndeadShamanEffectView& v) {
        v.trackDefaultAttack_ = true;
        v.vfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.pivot_ = pivot;
        v.delayPercent_ = 0.5f;
    });
    view->SetModel(shaman);
    // The delay is taken from the state's own attack duration, which the view has to match. Half
    // of it is the 0.5 set above.
    const float delay = 0.5f * F64Convert::ToEngine(shaman.DefaultAttackState->AttackDuration());
    const float t = Platform::Time::GameTime();
    Move(shaman, AttackState::PreAttack);
    // The second attack starts halfway through the first delay, so the two effects are due at 1
    // and about 1.5 delays after t.
    RunUntil(t + delay / 2);
    Move(shaman, AttackState::CoolDown);
    Move(shaman, AttackState::PreAttack);
    const float second = Platform::Time::GameTime();
    // Shortly before the first effect is due nothing shows, so neither attack plays its effect
    // early.
    RunUntil(t + delay - 0.03f);
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);
    RunUntil(t + delay + 0.01f);
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{1, 2, 0}}));  // the first still plays
    // The second attack adds its own effect, so starting it neither replaced the first call nor
    // was swallowed by it.
    RunUntil(second + delay + 0.01f);
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 2);

    // Disabled, the pending call goes.
    Move(shaman, AttackState::CoolDown);
    // Starts a third attack so that a call is pending when the view is switched off on the lines
    // below.
    Move(shaman, AttackState::PreAttack);
    const float third = Platform::Time::GameTime();
    view->SetEnabled(false);
    const int32_t before = ActiveEffects("VfxHitSpark");
    RunUntil(third + delay + 0.05f);
    // Older effects may run out during the wait, so the count may fall. It must not rise.
    EXPECT_LE(ActiveEffects("VfxHitSpark"), before);
}

// Small views

TEST_F(AreaStatusAndSummonViewsTest, DebufferPlaysAShotSoundForEveryChangeOfTheShotIndexAlsoBackToZero) {
    auto& locator = ServiceLocator::Instance();
    RegisterSettingsAssetTypes();
    // Registers an audio manager only where the locator has none, so an existing one is kept.
    if (!FindService<AudioManager>(locator)) locator.Register<AudioManager>(std::make_shared<AudioManager>());
    auto audio = locator.GetInstance<AudioManager>();
    auto& unit = Fighter();
    auto& state = Special<Battle::PoisonDebuffPuddlesMachineState>(
        unit, "debuff", *Configs()->AbilityPoisonDebuffPuddlesTable()->Item("blightSlinger_debuffPuddles_1"));
    auto clip = std::make_shared<Platform::Clip>();
    clip->Name = "Shot";
    clip->Length = 0.1f;
    auto group = std::make_shared<AudioClipsGroup>();
    // The group holds a single clip, so whichever way the view picks from it, the sound is "Shot".
    group->clips.push_back(clip);
    auto view = Element<DebafferOnMauntUltaEffectView>([&](DebafferOnMauntUltaEffectView& v) {
        v.trackedAbilityKey_ = "debuff";
        v.shootAudio_ = group;
    });
    view->SetModel(unit);
    // Adds up the recorded calls on the effect sources that carry the clip, leaving out the stops.
    // Music or other sources under the same root are passed over by name.
    const auto plays = [&] {
        size_t count = 0;
        for (const auto& node : audio->Root()->Children()) {
            if (node->Name() != AudioManager::SfxSourceName) continue;
            for (const auto& call : node->GetComponent<Platform::AudioSource>()->Calls()) {
                if (call.Kind != Platform::AudioCallKind::Stop && call.Clip == "Shot") ++count;
            }
        }
        return count;
    };
    // Frames with an unchanged index make no sound, which also covers the value the view found
    // when it was bound.
    RunFrames(3);
    EXPECT_EQ(plays(), 0u);
    // Three values that each differ from the one before. The last is the return to zero, which
    // must sound like the others and bring the total to 3.
    for (const int32_t shot : {1, 2, 0}) {
        state.CurrentShootIndex = shot;
        // The index is a plain field, so frames have to run between two values or the view would
        // miss one.
        RunFrames(3);
    }
    EXPECT_EQ(plays(), 3u);
}

TEST_F(AreaStatusAndSummonViewsTest, WaterMageShowsItsEffectOnceTheDelayAfterTheLastEnablePhase) {
    auto& mage = Fighter();
    auto& state = Special<Battle::WaterPuddlesMachineState>(mage, "puddles",
                                                            *Configs()->AbilityWaterPuddlesTable()->Item("tideCaller_waterPuddles"));
    auto view = Element<WaterMageUltaEffectView>([&](WaterMageUltaEffectView& v) {
        v.trackedAbilityKey_ = "puddles";
        v.vfxTemplate_ = Template("Battle/Effects/VfxAttackSwing");
        v.vfxDelay_ = 0.3f;
    });
    view->SetModel(mage);
    const auto shown = [&] { return view->Vfx()->Node()->ActiveSelf(); };
    const float t = Platform::Time::GameTime();
    // Starts the 0.3 s delay. The second entry at about 0.2 s starts it afresh, which moves the
    // effect from 0.3 s to about 0.5 s after t.
    state.SetState(AttackState::PostAttack);
    RunUntil(t + 0.2f);
    state.SetState(AttackState::CoolDown);
    state.SetState(AttackState::PostAttack);
    const float second = Platform::Time::GameTime();
    // Past the end of the first delay, where the effect would show if the first call were still
    // pending.
    RunUntil(t + 0.35f);
    EXPECT_FALSE(shown());  // the first call was replaced
    // 0.25 and 0.35 s after the second entry bracket the end of the new delay.
    RunUntil(second + 0.25f);
    EXPECT_FALSE(shown());
    RunUntil(second + 0.35f);
    EXPECT_TRUE(shown());
    // By the time it shows, the effect has been given the mage as its unit.
    EXPECT_EQ(view->Vfx()->Unit(), &mage);
    state.SetState(AttackState::CoolDown);  // other changes leave it shown
    EXPECT_TRUE(shown());
}

TEST_F(AreaStatusAndSummonViewsTest, TheUndeadCloudLivesLongerInProportionToItsDuration) {
    struct Case {
        float duration;
        float lifetime;
    };
    // The lifetime grows with the duration from the defaults set below, 3 s for a duration of 2 s.
    // A duration of 4 s gives 3 * 4 / 2 = 6 s.
    for (const Case c : {Case{2.0f, 3.0f}, Case{4.0f, 6.0f}}) {
        SCOPED_TRACE(c.duration);
        auto& unit = Fighter();
        auto row = std::make_shared<Model::Configs::AbilityUndeadAoeAfterDeathConfig>(
            *Configs()->AbilityUndeadAoeAfterDeathTable()->Item("plagueHusk_cloud_1"));
        row->SetAoeDuration(c.duration);
        row->SetAoeRadius(2.0f);
        rows_.push_back(row);
        auto& state = Special<Battle::UndeadAoeAfterDeathMachineState>(unit, "cloud", *row);
        auto view = Element<UndeadAoeAfterDeathEffectView>([&](UndeadAoeAfterDeathEffectView& v) {
            v.trackedAbilityKey_ = "cloud";
            v.vfxTemplate_ = Template("Battle/Effects/VfxRootsEnd");
            v.defaulVfxDuration_ = 2.0f;
            v.defaulVfxLifetime_ = 3.0f;
        });
        view->SetModel(unit);
        auto& other = Fighter();
        // Same key and same row but another state object, so a view that compared keys would
        // answer the wrong unit's event.
        auto& otherState = Special<Battle::UndeadAoeAfterDeathMachineState>(other, "cloud", *row);
        const int32_t before = ActiveEffects("VfxRootsEnd");
        ServiceBus::Instance().Publish(BusEvents::EventVFXCallView(&otherState, {}));
        EXPECT_EQ(ActiveEffects("VfxRootsEnd"), before);
        ServiceBus::Instance().Publish(BusEvents::EventVFXCallView(&state, {}));
        ASSERT_EQ(ActiveEffects("VfxRootsEnd"), before + 1);
        std::shared_ptr<LifetimeVFX> cloud;
        for (const auto& child : VfxService::EnsureVfxTransform().Children()) {
            auto effect = child->GetComponent<LifetimeVFX>();
            // Also matched by lifetime, because the cloud of the first round may still be active
            // under the same name in the second.
            if (child->ActiveInHierarchy() && effect && child->Name().find("VfxRootsEnd") != std::string::npos &&
                effect->Lifetime() == c.lifetime) {
                cloud = effect;
            }
        }
        ASSERT_TRUE(cloud);
        EXPECT_EQ(cloud->Lifetime(), c.lifetime);
        // The row's radius of 2 becomes a scale of 2 on each axis.
        EXPECT_EQ(cloud->Node()->GetTransform().LocalScale(), Vector3(2, 2, 2));
        // Ends this round's view before the next round publishes events of the same kind.
        view->Dispose();
    }
}

TEST_F(AreaStatusAndSummonViewsTest, TheSpiderBlastIsSizedByTheSuicideRadiusAndReturnsAfterThreeSecondsOfRealTime) {
    auto& spider = Fighter();
    // The returned state is not needed here. The unit has to carry it so that the view can take
    // the radius from it.
    Special<Battle::AoeDamageSuicideMachineState>(spider, "suicide",
                                                  *Configs()->AbilityAoeDamageSuicideTable()->Item("emberBomber_suicide"));
    auto view = Element<SpiderBlastUltaEffectView>([&](SpiderBlastUltaEffectView& v) {
        v.deathVfxTemplate_ = Template("Battle/Effects/VfxTeleportMuzzle");
    });
    view->SetModel(spider);
    // The pool counts start from zero, so the single instance after the kill is the one this unit
    // caused.
    EXPECT_EQ(PooledOut("VfxTeleportMuzzle"), 0);
    Kill(spider);
    EXPECT_EQ(PooledOut("VfxTeleportMuzzle"), 1);
    for (const auto& holder : LifetimePool2::Instance()->Node()->Children()) {
        if (holder->Name().find("VfxTeleportMuzzle") == std::string::npos) continue;
        for (const auto& child : holder->Children()) {
            if (child->ActiveSelf()) {
                // The expected scale is the radius of 2.5 over 4, which is 0.625.
                EXPECT_NEAR(child->GetTransform().LocalScale().x, 2.5f / 4.0f, 1e-5f);
            }
        }
    }
    // With the game clock stopped, only real time can bring the effect back to its pool.
    Platform::Time::SetTimeScale(0.0f);
    RunFrames(140);  // 2.8 s
    EXPECT_EQ(PooledOut("VfxTeleportMuzzle"), 1);
    // The frames now add up to 155, or 3.1 s at 0.02 s each, which is past the three seconds.
    RunFrames(15);
    // The time scale is static and would carry over into later tests, so it is put back here.
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_EQ(PooledOut("VfxTeleportMuzzle"), 0);
}

}  // namespace
}  // namespace Client::Tests
