// Special-attack sound views on the game clock, and the boss views that bind again after
// every battle level-up: the kraken's tentacles and the spider queen's four abilities.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElementsFixture.h"
#include "base/Exceptions.h"
#include "battle/combat/MetamorphMachineState.h"
#include "battle/combat/MultiAoeDamageMachineState.h"
#include "battle/combat/PoisonPuddlesMachineState.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/world/BusEvents.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/PuddleVfx.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/battle/views/AbilitySoundViews.h"
#include "client/battle/views/BossAttackViews.h"
#include "client/config/settings/AudioSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"
#include "config/battle/AbilitySleepConfig.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"
#include "platform/Engine.h"
#include "platform/render/Audio.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

using Battle::AttackState;
using FixMath::F64;
using FixMath::F64Vec3;
using Platform::Vector3;

// Plays ability sounds and boss effects through real views while a fake battle service says
// whether a war runs. Each test builds a unit and an attack state, attaches a view with its clips
// and delays, then moves the state and lets the game clock run. Outcomes are read from the calls
// recorded on audio sources, the looped audio ids, the active effects and the events on the bus.
// Timed expectations are bracketed: one check shortly before the moment and one shortly after. The
// later fixtures build on this one, so they share its audio manager and fake battle.
class AbilitySoundViewsTest : public ElementsFixture {
protected:
    void SetUp() override {
        ElementsFixture::SetUp();
        // A local copy lets the lambda hold the fake battle itself and not the fixture, so the
        // factory left on the locator does not depend on this object's lifetime.
        auto battle = battle_;
        ServiceLocator::Instance().Wrap<Battle::IBattleService>(std::function<std::shared_ptr<Battle::IBattleService>()>(
            [battle] { return std::shared_ptr<Battle::IBattleService>(battle); }));
        // Some views stay silent when no war runs, so the tests start with one running and switch
        // it off where that matters.
        battle_->WarRunning = true;
        // Called only so that the timer service exists, since group plays and delayed effects
        // start through it.
        CentralizedTimerService::Instance();
        Audio();
    }
    // Registers a manager on first use and returns the same one afterwards. Repeated calls matter,
    // because the recorded plays hang on its nodes and a new manager would lose them.
    AudioManager& Audio() {
        auto& locator = ServiceLocator::Instance();
        RegisterSettingsAssetTypes();
        if (!FindService<AudioManager>(locator)) locator.Register<AudioManager>(std::make_shared<AudioManager>());
        return *locator.GetInstance<AudioManager>();
    }
    // One-shot plays of the clip on every effect source so far.
    size_t Plays(const std::string& clip) {
        size_t count = 0;
        for (const auto& node : Audio().Root()->Children()) {
            // The root may have other children, and only the effect sources are counted.
            if (node->Name() != AudioManager::SfxSourceName) continue;
            for (const auto& call : node->GetComponent<Platform::AudioSource>()->Calls()) {
                // Counts by the clip's name, not the group's, and the record is never reset.
                // Results are therefore totals since the sources were made, and a test that
                // repeats a sound has to expect the sum.
                if (call.Kind != Platform::AudioCallKind::Stop && call.Clip == clip) ++count;
            }
        }
        return count;
    }
    // Builds a group with a single clip, so what gets played is certain. The clip takes the name
    // as given and the group adds "Group" to it, and loop ids are built from the group's name. The
    // length matters to views that time themselves by it.
    static std::shared_ptr<const AudioClipsGroup> Group(const std::string& name, float length = 0.1f,
                                                        bool loop = false) {
        auto clip = std::make_shared<Platform::Clip>();
        clip->Name = name;
        clip->Length = length;
        auto group = std::make_shared<AudioClipsGroup>();
        group->Name = name + "Group";
        group->clips.push_back(clip);
        group->isLoop = loop;
        return group;
    }

    std::shared_ptr<FakeBattleService> battle_ = std::make_shared<FakeBattleService>();
    // Rows changed by a test, kept for its states.
    std::vector<std::shared_ptr<const void>> rows_;
};

// The water mage's puddles: the loop only when the flow outlasts the start and most of the end.

TEST_F(AbilitySoundViewsTest, WaterMageTimesItsEndSoundAndLoopByTheFlowAndTheClipLengths) {
    // Times are in seconds after the puddles event. The sign of loopStart decides which loop
    // checks are made.
    struct Case {
        int32_t puddles;
        float flow;
        float end;          // the end sound's start
        float loopStart;    // negative: no loop
        float loopFade;
    };
    // With puddles 0.5 s apart, the first case flows for 2.0 + 0.5 = 2.5 s and the second for 0.8
    // s. Both end sounds start 0.45 s before that total, at 2.05 and 0.35. The second flow is too
    // short for a loop.
    const std::vector<Case> cases{{2, 2.0f, 2.05f, 0.4f, 2.25f}, {1, 0.8f, 0.35f, -1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puddles);
        auto& unit = Fighter();
        // A copy of the table's row, so the setters below do not change the shared configuration
        // for other tests.
        auto row = std::make_shared<Model::Configs::AbilityWaterPuddlesConfig>(
            *Configs()->AbilityWaterPuddlesTable()->Item("tideCaller_waterPuddles"));
        row->SetFlowDuration(c.flow);
        row->SetPuddlesInterval(0.5f);
        // The state is built on a reference to the row, so the row has to live beyond this pass of
        // the loop.
        rows_.push_back(row);
        auto& state = Special<Battle::WaterPuddlesMachineState>(unit, "puddles", *row);
        // Goes into the clip names, because Plays keeps counting across the cases and equal names
        // would add the first case's sounds to the second's.
        const std::string tag = std::to_string(c.puddles);
        auto view = Element<WaterMageUltaSfxView>([&](WaterMageUltaSfxView& v) {
            v.trackedAbilityKey_ = "puddles";
            v.startClip_ = Group("Start" + tag, 0.5f);
            v.loopClip_ = Group("Loop" + tag, 1.0f, true);
            v.endClip_ = Group("End" + tag, 1.0f);
        });
        view->SetModel(unit);
        // Read immediately before the event, which is the zero point for every time in the case.
        const float t = Platform::Time::GameTime();
        state.CallPuddlesStaredEvent(c.puddles);
        RunUntil(t + c.end - 0.05f);
        EXPECT_EQ(Plays("End" + tag), 0u);
        if (c.loopStart >= 0.0f) {
            EXPECT_TRUE(Audio().IsLoopPlaying(view->LoopedAudioId()));
        } else {
            EXPECT_TRUE(view->LoopedAudioId().empty());
        }
        RunUntil(t + c.end + 0.05f);
        EXPECT_EQ(Plays("End" + tag), 1u);
        if (c.loopStart >= 0.0f) {
            // Copied while the loop still plays, so the audio manager can be asked about it even
            // if the view lets go of its id when it stops the loop.
            const std::string id = view->LoopedAudioId();
            RunUntil(t + c.loopFade - 0.05f);
            EXPECT_TRUE(Audio().IsLoopPlaying(id));
            // Stopped then with a fade of 0.2 s.
            RunUntil(t + c.loopFade + 0.25f);
            EXPECT_FALSE(Audio().IsLoopPlaying(id));
        }
    }
}

TEST_F(AbilitySoundViewsTest, SandMageEndsItsSleepSoundNearTheEndOfTheSleep) {
    auto& unit = Fighter();
    auto row = std::make_shared<Model::Configs::AbilitySleepConfig>(*Configs()->AbilitySleepTable()->Item("dreamWeaver_sleep"));
    row->SetAoeDuration(5.0f);
    rows_.push_back(row);
    auto& state = Special<Battle::SleepMachineState>(unit, "sleep", *row);
    auto view = Element<SandMageUltaSfxView>([&](SandMageUltaSfxView& v) {
        v.trackedAbilityKey_ = "sleep";
        v.startClip_ = Group("SleepStart");
        v.loopClip_ = Group("SleepLoop", 1.0f, true);
        v.endClip_ = Group("SleepEnd", 2.0f);
        // Bracketed below: no loop id at 0.25 s, and a playing loop at 0.35 s.
        v.loopClipDelay_ = 0.3f;
        v.audioFadeOutSeconds_ = 0.5f;
    });
    view->SetModel(unit);
    const float t = Platform::Time::GameTime();
    // Entering HasTarget starts the view's timing, so the delay of the loop and the end of the
    // sleep are both measured from here.
    state.SetState(AttackState::HasTarget);
    RunUntil(t + 0.25f);
    EXPECT_TRUE(view->LoopedAudioId().empty());
    RunUntil(t + 0.35f);
    const std::string id = view->LoopedAudioId();
    EXPECT_TRUE(Audio().IsLoopPlaying(id));
    // The end sound is expected at 5.2 s for a sleep of 5 s, so it is absent at 5.15 s and has
    // been played once at 5.25 s.
    RunUntil(t + 5.15f);
    EXPECT_EQ(Plays("SleepEnd"), 0u);
    RunUntil(t + 5.25f);
    EXPECT_EQ(Plays("SleepEnd"), 1u);
    // The loop overlaps the end sound: it is still playing here, and with the stop at 5.7 s and
    // the 0.5 s fade it is silent from 6.2 s.
    RunUntil(t + 5.65f);
    EXPECT_TRUE(Audio().IsLoopPlaying(id));
    // Stopped at 5.7 s with the view's fade of 0.5 s.
    RunUntil(t + 6.25f);
    EXPECT_FALSE(Audio().IsLoopPlaying(id));
}

TEST_F(AbilitySoundViewsTest, UndeadGunnerKeepsOneLoopPerMetamorphUnderTheUnitAndClipName) {
    auto& unit = Fighter();
    auto& state = Special<Battle::MetamorphMachineState>(unit, "metamorph",
                                                         *Configs()->AbilityMetamorphTable()->Item("shadeMorph_metamorph_1"));
    auto view = Element<UndeadGunnerUltaSfxView>([&](UndeadGunnerUltaSfxView& v) {
        v.trackedAbilityKey_ = "metamorph";
        v.startClip_ = Group("MorphStart");
        v.loopClip_ = Group("MorphLoop", 1.0f, true);
        v.endClip_ = Group("MorphEnd");
    });
    view->SetModel(unit);
    // The phase is simply assigned, with no event raised here, so a few frames have to pass before
    // the view's reaction can be checked.
    state.Phase = Battle::MetamorphPhase::Cast;
    RunFrames(3);
    // A unit with id 7 would give "7_MorphLoopGroup". The unit's id keeps the loops of two such
    // units apart.
    const std::string id = std::to_string(unit.Id()) + "_MorphLoopGroup";
    EXPECT_EQ(view->LoopedSfxId(), id);
    EXPECT_TRUE(Audio().IsLoopPlaying(id));
    state.Phase = Battle::MetamorphPhase::Attack;
    RunFrames(3);
    // Moving on from Cast to Attack belongs to the same metamorph, so the start sound is not
    // played again.
    EXPECT_EQ(Plays("MorphStart"), 1u);
    state.Phase = Battle::MetamorphPhase::None;
    RunFrames(3);
    EXPECT_FALSE(Audio().IsLoopPlaying(id));
    EXPECT_EQ(Plays("MorphEnd"), 1u);
}

TEST_F(AbilitySoundViewsTest, CharmerHearsStrikesOnlyBetweenAppearingAndVanishing) {
    auto& unit = Fighter();
    auto& state = Special<Battle::SpiritMachineState>(unit, "spirit",
                                                      *Configs()->AbilitySpiritTable()->Item("spiritCharmer_spirit_1"));
    auto view = Element<CharmerUltaSfxView>([&](CharmerUltaSfxView& v) {
        v.trackedAbilityKey_ = "spirit";
        v.spawnClip_ = Group("SpiritAppear");
        v.spiritAttackClip_ = Group("SpiritStrike");
        v.attackSfxDelay_ = 0.1f;
    });
    view->SetModel(unit);
    // Two activations in a row count as one appearance, which is why a single SpiritAppear is
    // expected below.
    state.SpiritActivation.Invoke();
    state.SpiritActivation.Invoke();  // already heard
    state.SpiritDeactivation.Invoke();
    // The strike comes after the spirit has vanished and has to stay silent. The 20 frames outlast
    // the 0.1 s delay, so a sound that was merely late would be counted.
    state.Inner().SetState(AttackState::PreAttack);
    RunFrames(20);
    EXPECT_EQ(Plays("SpiritStrike"), 0u);
    EXPECT_EQ(Plays("SpiritAppear"), 1u);
    state.SpiritActivation.Invoke();
    // The inner state is still in PreAttack from the silent strike. It has to leave that state
    // first, or the next line would not be a new entry.
    state.Inner().SetState(AttackState::CoolDown);
    state.Inner().SetState(AttackState::PreAttack);
    RunFrames(20);
    // Totals for the whole test: one appearance from the first round and one from this round, but
    // a strike only from this one.
    EXPECT_EQ(Plays("SpiritAppear"), 2u);
    EXPECT_EQ(Plays("SpiritStrike"), 1u);
}

TEST_F(AbilitySoundViewsTest, DruidPlaysItsEndSoundOncePerFormChangeOfAnyDruidAlsoAfterADisable) {
    auto& unit = Fighter();
    auto& other = Fighter();
    auto view = Element<DruidUltaSfxView>([&](DruidUltaSfxView& v) { v.endClip_ = Group("FormEnd"); });
    // Switching the view off and on has to leave it with one live subscription. None would give no
    // sound for the two events below, and a doubled one would give four.
    view->SetEnabled(false);
    view->SetEnabled(true);
    auto& bus = ServiceBus::Instance();
    // The view was given no model, so it answers for any unit, and for both values of the flag.
    bus.Publish(BusEvents::Abilities::EventSpiritDruidChanged(&unit, true));
    bus.Publish(BusEvents::Abilities::EventSpiritDruidChanged(&other, false));
    RunFrames(3);
    EXPECT_EQ(Plays("FormEnd"), 2u);
}

// Bosses

class BossViewsTest : public AbilitySoundViewsTest {};

TEST_F(BossViewsTest, AnyLevelUpBindsEveryBossViewAgainAndAReusedViewKeepsOneSubscription) {
    auto& kraken = Fighter();
    auto& troop = Fighter();
    // Built and added by hand, because the test later puts another state under the same key and
    // needs both at once.
    auto first = std::make_shared<Battle::MultiAoeDamageMachineState>(
        kraken, *Configs()->AbilityMultiAoeDamageTable()->Item("riftBlade_flurry_1"), Locator());
    kraken.SpecialAttackStateMachines.Add("tentacles", first);
    auto view = Element<KrakenTentaclesUltaEffectView>([](KrakenTentaclesUltaEffectView& v) {
        v.trackedAbilityKey_ = "tentacles";
    });
    view->SetModel(kraken);
    // If the second binding added to the first instead of replacing it, one PreAttack would
    // publish twice and the count of 1 below would fail.
    view->SetModel(kraken);  // a second battle
    EXPECT_EQ(view->MultiAoeState(), first.get());

    int32_t published = 0;
    struct Listener {
        int32_t* count;
        void On(BusEvents::Abilities::Kraken::EventKrakenTentacles&) { ++*count; }
    } listener{&published};
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<BusEvents::Abilities::Kraken::EventKrakenTentacles>(&listener, &Listener::On);

    // The same state after a troop's level-up: the view stays on it and hears it once.
    bus.Publish(BusEvents::Abilities::EventUnitBattleLevelUp(&troop));
    EXPECT_EQ(view->MultiAoeState(), first.get());
    first->SetState(AttackState::PreAttack);
    EXPECT_EQ(published, 1);

    // Made anew with the boss's level-up: the view follows the new state only.
    auto second = std::make_shared<Battle::MultiAoeDamageMachineState>(
        kraken, *Configs()->AbilityMultiAoeDamageTable()->Item("riftBlade_flurry_1"), Locator());
    // Replaces the state under the same key. The view does not learn of it from this line but from
    // the level-up event that follows.
    kraken.SpecialAttackStateMachines.SetItem("tentacles", second);
    bus.Publish(BusEvents::Abilities::EventUnitBattleLevelUp(&kraken));
    EXPECT_EQ(view->MultiAoeState(), second.get());
    // The old state is kept alive and driven through another full entry into PreAttack. The
    // unchanged count proves that the view has let go of it.
    first->SetState(AttackState::CoolDown);
    first->SetState(AttackState::PreAttack);
    EXPECT_EQ(published, 1);
    second->SetState(AttackState::PreAttack);
    EXPECT_EQ(published, 2);
    // The listener is a local object, so it has to leave the bus before the test returns.
    bus.Unsubscribe<BusEvents::Abilities::Kraken::EventKrakenTentacles>(&listener, &Listener::On);
}

TEST_F(BossViewsTest, SpiderQueenIdsCountForTheWholeProcessWhicheverViewAsks) {
    const std::string a = AbstractSpiderQueenAttackEffectView::GetNextId();
    const std::string b = SpiderQueenPoisonPuddlesUltaEffectView::GetNextId();
    ASSERT_TRUE(a.starts_with("AbstractSpiderQueenAttackEffectView_"));
    // The prefix contains no underscore of its own, so the digits start after the first one. The
    // number is read and not assumed, because earlier tests in the same process may already have
    // taken ids.
    const int32_t n = std::stoi(a.substr(a.find('_') + 1));
    EXPECT_EQ(b, "AbstractSpiderQueenAttackEffectView_" + std::to_string(n + 1));
}

TEST_F(BossViewsTest, SpiderQueenPuddlesLastTheirPoisonTimeAndTheLoopFadesWhenItEnds) {
    auto& queen = Fighter();
    auto row = std::make_shared<Model::Configs::AbilityPoisonPuddlesConfig>(
        *Configs()->AbilityPoisonPuddlesTable()->Item("venomHurler_poisonPuddles_1"));
    // An interval of 1.0 s times a count of 2 gives the 2.0 s Duration checked below. The puddle's
    // Lifetime of 4.0 s is 2 s longer.
    row->SetPoisonInterval(1.0f);
    row->SetPoisonCount(2);
    rows_.push_back(row);
    auto& state = Special<Battle::PoisonPuddlesMachineState>(queen, "puddles", *row);
    // Two target positions, hence two puddles expected among the effects.
    state.TargetPositions = {F64Vec3(F64(1), F64::Zero, F64::Zero), F64Vec3(F64(3), F64::Zero, F64(2))};
    auto view = Element<SpiderQueenPoisonPuddlesUltaEffectView>([&](SpiderQueenPoisonPuddlesUltaEffectView& v) {
        v.trackedAbilityKey_ = "puddles";
        v.puddleVfxTemplate_ = Template("Battle/Effects/VfxPoisonPuddle");
        v.puddlesAudioClip_ = Group("PoisonLoop", 1.0f, true);
    });
    view->SetModel(queen);
    const float t = Platform::Time::GameTime();
    state.SetState(AttackState::PostAttack);
    // The id is set as soon as the state changes, while the sound itself starts a little later, so
    // the id can be taken before the frames run.
    const std::string id = view->LoopedAudioId();
    RunFrames(5);  // group plays start through the timers
    EXPECT_TRUE(Audio().IsLoopPlaying(id));
    int32_t puddles = 0;
    for (const auto& child : VfxService::EnsureVfxTransform().Children()) {
        auto puddle = child->GetComponent<PuddleVfx>();
        // The parent node is shared, so it may hold effects of other kinds and inactive ones, and
        // neither belongs to this count.
        if (!puddle || !child->ActiveInHierarchy()) continue;
        ++puddles;
        EXPECT_EQ(puddle->Duration, 2.0f);
        EXPECT_EQ(puddle->Lifetime(), 4.0f);
    }
    EXPECT_EQ(puddles, 2);
    // The view gives up its id at 2.0 s, when the poison ends, but the sound goes on fading until
    // 4.0 s. The copied id is what lets the test follow it that far.
    RunUntil(t + 1.95f);
    EXPECT_TRUE(Audio().IsLoopPlaying(id));
    EXPECT_FALSE(view->LoopedAudioId().empty());
    RunUntil(t + 2.05f);
    EXPECT_TRUE(view->LoopedAudioId().empty());  // fading out over 2 s
    RunUntil(t + 3.9f);
    EXPECT_TRUE(Audio().IsLoopPlaying(id));
    RunUntil(t + 4.1f);
    EXPECT_FALSE(Audio().IsLoopPlaying(id));

    // Disabled while a new loop plays: it fades over 2 s too.
    state.SetState(AttackState::CoolDown);
    state.SetState(AttackState::PostAttack);
    const std::string next = view->LoopedAudioId();
    EXPECT_NE(next, id);
    RunFrames(5);
    // The fade counts from the moment of disabling and not from the start of the loop, so the
    // clock is read again here.
    const float off = Platform::Time::GameTime();
    view->SetEnabled(false);
    EXPECT_TRUE(view->LoopedAudioId().empty());
    RunUntil(off + 1.9f);
    EXPECT_TRUE(Audio().IsLoopPlaying(next));
    RunUntil(off + 2.1f);
    EXPECT_FALSE(Audio().IsLoopPlaying(next));
}

TEST_F(BossViewsTest, SpiderlingsSummonedAfterTheWarShowNothingAndTheScreamViewWorksWithoutALocation) {
    auto& queen = Fighter();
    auto& spiderling = Fighter();
    spiderling.Position = F64Vec3(F64(2), F64::Zero, F64(1));
    auto& state = Special<Battle::SummonMultipleMachineState>(
        queen, "summon", *Configs()->AbilitySummonMultipleTable()->Item("cryptLord_summonMultiple_1"));
    auto view = Element<SpiderQueenSummonMultiple2UltaEffectView>([&](SpiderQueenSummonMultiple2UltaEffectView& v) {
        v.trackedAbilityKey_ = "summon";
        v.spawnVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.delaySpawnVfx_ = 0.2f;
    });
    view->SetModel(queen);
    // The weak pointer is empty because there is no location to supply a ground shake, and binding
    // the model works all the same.
    EXPECT_TRUE(view->GroundShake().expired());
    state.SummonedUnits = {&spiderling};

    battle_->WarRunning = false;
    // Without a war no timer is even set, so the id stays empty. The 20 frames after it outlast
    // the 0.2 s delay, as the second half of the test shows.
    state.SummonStarted();
    EXPECT_TRUE(view->SpawnVfxTimerId().empty());
    RunFrames(20);
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);

    battle_->WarRunning = true;
    state.SummonStarted();
    EXPECT_TRUE(view->SpawnVfxTimerId().starts_with("AbstractSpiderQueenAttackEffectView_"));
    RunFrames(20);
    // One effect, at the spiderling's own position and not at the queen's. The units come from
    // SummonedUnits, which has to be filled before SummonStarted.
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{2, 0, 1}}));
}

TEST_F(BossViewsTest, TheDropTentacleViewTellsTheKrakenSceneOnEveryPreAttackOnly) {
    auto& kraken = Fighter();
    // Follows the unit's ordinary attack, so no ability key and no special state are needed.
    auto view = Element<KrakenDropTentacleUltaEffectView>([](KrakenDropTentacleUltaEffectView& v) { v.trackDefaultAttack_ = true; });
    view->SetModel(kraken);
    int32_t published = 0;
    struct Listener {
        int32_t* count;
        void On(BusEvents::Abilities::Kraken::EventKrakenDropTentacle&) { ++*count; }
    } listener{&published};
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<BusEvents::Abilities::Kraken::EventKrakenDropTentacle>(&listener, &Listener::On);
    struct Step {
        AttackState to;
        int32_t published;
    };
    // The expected numbers are running totals: 0, 1, 1, 1, 2, 2. The total rises only on entering
    // PreAttack, and the cooldown in between makes the second entry a new one.
    for (const Step step : {Step{AttackState::HasTarget, 0}, Step{AttackState::PreAttack, 1}, Step{AttackState::PostAttack, 1},
                            Step{AttackState::CoolDown, 1}, Step{AttackState::PreAttack, 2}, Step{AttackState::None, 2}}) {
        Move(kraken, step.to);
        EXPECT_EQ(published, step.published) << static_cast<int32_t>(step.to);
    }
    // Needed because the listener lives on this test's stack while the bus goes on.
    bus.Unsubscribe<BusEvents::Abilities::Kraken::EventKrakenDropTentacle>(&listener, &Listener::On);
}

// Adds hand-made effects whose visibility can be read directly. The fixture holds them, so a test
// can still ask about an effect after the view has hidden it.
class SpiderQueenViewsTest : public BossViewsTest {
protected:
    // A shown-once effect on a node of its own, hidden until played.
    std::shared_ptr<LifetimeVFX> OwnEffect(const std::string& name) {
        auto& node = Engine().CreateNode(name);
        auto vfx = std::make_shared<LifetimeVFX>();
        Engine().AddComponent(node, vfx);
        // Starts hidden, so a later Shown that is true can only come from something having played
        // the effect.
        Engine().SetActive(node, false);
        effects_.push_back(vfx);
        return vfx;
    }
    // Reads the node's own active flag and leaves its parents out of account.
    static bool Shown(const std::shared_ptr<LifetimeVFX>& vfx) { return vfx->Node()->ActiveSelf(); }
    std::vector<std::shared_ptr<LifetimeVFX>> effects_;
};

TEST_F(SpiderQueenViewsTest, SlashesShowTheirDelayAfterLeavingTheTargetAndAResetHidesThem) {
    auto& queen = Fighter();
    auto slashes = OwnEffect("Slashes");
    auto view = Element<SpiderQueenAoeAttackEffectView>([&](SpiderQueenAoeAttackEffectView& v) {
        v.trackDefaultAttack_ = true;
        v.slashesVfx_ = slashes;
        v.slashesDelay_ = 0.4f;
        v.audioClip_ = Group("Slash");
    });
    view->SetModel(queen);
    Move(queen, AttackState::HasTarget);
    // Taken after HasTarget and before PreAttack, because the 0.4 s delay runs from the moment the
    // target state is left.
    const float t = Platform::Time::GameTime();
    Move(queen, AttackState::PreAttack);
    // The sound does not wait for the slashes: it is there after three frames, while the effect is
    // still hidden at 0.37 s and shown at 0.42 s.
    RunFrames(3);
    EXPECT_EQ(Plays("Slash"), 1u);
    RunUntil(t + 0.37f);
    EXPECT_FALSE(Shown(slashes));
    RunUntil(t + 0.42f);
    EXPECT_TRUE(Shown(slashes));

    // A reset before the delay: hidden, and the pending call is gone.
    Move(queen, AttackState::CoolDown);
    Move(queen, AttackState::HasTarget);
    const float second = Platform::Time::GameTime();
    Move(queen, AttackState::PreAttack);
    view->ResetView();
    EXPECT_FALSE(Shown(slashes));
    // At 0.6 s the 0.4 s delay is well past, so a call that survived the reset would have shown
    // the slashes by now.
    RunUntil(second + 0.6f);
    EXPECT_FALSE(Shown(slashes));
}

TEST_F(SpiderQueenViewsTest, TheFirstSummonShowsItsHandsAfterTheSwingAndItsSpiderlingsAfterTheDelay) {
    auto& queen = Fighter();
    auto& spiderling = Fighter();
    spiderling.Position = F64Vec3(F64(1), F64::Zero, F64(2));
    auto& state = Special<Battle::SummonMultipleMachineState>(
        queen, "summon", *Configs()->AbilitySummonMultipleTable()->Item("cryptLord_summonMultiple_1"));
    auto left = OwnEffect("Left"), right = OwnEffect("Right"), sucking = OwnEffect("Sucking");
    auto view = Element<SpiderQueenSummonMultiple1UltaEffectView>([&](SpiderQueenSummonMultiple1UltaEffectView& v) {
        v.trackedAbilityKey_ = "summon";
        v.leftHandVfx_ = left;
        v.rightHandVfx_ = right;
        v.suckingVfx_ = sucking;
        v.spawnVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.delaySpawnVfx_ = 0.3f;
        v.audioClip_ = Group("Summon");
    });
    view->SetModel(queen);
    state.SetState(AttackState::PreAttack);
    RunFrames(3);
    EXPECT_EQ(Plays("Summon"), 1u);
    EXPECT_FALSE(Shown(left));
    // The hands appear on this change itself, with no frames run in between, whereas PreAttack
    // brought only the sound.
    state.SetState(AttackState::PostAttack);
    for (const auto& hand : {left, right, sucking}) EXPECT_TRUE(Shown(hand)) << hand->Node()->Name();

    // The summoned units have to be in place before SummonStarted, as their positions decide where
    // the effects appear 0.3 s later.
    state.SummonedUnits = {&spiderling};
    const float t = Platform::Time::GameTime();
    state.SummonStarted();
    RunUntil(t + 0.25f);
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);
    RunUntil(t + 0.35f);
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{1, 0, 2}}));

    // Disabled while a spawn waits: the hands hide and the spawn never comes.
    state.SummonStarted();
    view->SetEnabled(false);
    for (const auto& hand : {left, right, sucking}) EXPECT_FALSE(Shown(hand)) << hand->Node()->Name();
    // Counted after disabling. The effect of the first summon may run out during the 30 frames, so
    // the number may fall but must not rise.
    const int32_t before = ActiveEffects("VfxHitSpark");
    RunFrames(30);
    EXPECT_LE(ActiveEffects("VfxHitSpark"), before);
}

}  // namespace
}  // namespace Client::Tests
