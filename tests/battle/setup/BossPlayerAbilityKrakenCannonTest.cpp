// The Kraken cannon in a boss battle on the real wiring and the bundled data: the mire kraken
// sample's record, with the shots the test fires itself.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/BossFightKit.h"
#include "battle/kit/ReplayKit.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BossPlayerAbilityFactory.h"
#include "battle/setup/BossPlayerAbilityKrakenCannon.h"
#include "battle/systems/TentacleGrabSystem.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/BusEvents.h"
#include "config/battle/AbilityKrakenCannonConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/StatAliasConfig.h"
#include "math/VectorExtensions.h"

namespace Battle {
namespace {

using namespace BusEvents::Abilities::Kraken;
using FixMath::F64;
using FixMath::F64Vec3;
using Model::Configs::AbilityTentacleConfig;

// Reads in binary mode, so line ends reach the parser unchanged on any platform. A file that
// cannot be opened yields an empty text and raises no error here.
std::string ReadSample(const std::string& file) {
    std::ifstream in(std::string(EMBER_SOURCE_DIR) + "/data/battles/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample's battle without its commands, and a journal of what the cannon and the
// tentacle systems announce.
struct KrakenBattle : TestKit::ReplayKit {
    // Subscribes after Initialize, which sets up the battle, and before StartWar, so events raised
    // by the war start are heard too. The default commands are an empty object, leaving the tests
    // to fire the cannon.
    explicit KrakenBattle(const std::string& commands = "{}") {
        runner.Initialize(Locator, ReadSample("boss_mire_kraken.json"), commands);
        Bus = Locator.GetInstance<IBattleServiceBus>();
        Bus->Subscribe<EventKrakenCannonFired>(this, &KrakenBattle::OnFired);
        Bus->Subscribe<EventKrakenCannonHit>(this, &KrakenBattle::OnHit);
        Bus->Subscribe<EventKrakenUnitsThrown>(this, &KrakenBattle::OnThrown);
        Bus->Subscribe<EventKrakenUnitsFreed>(this, &KrakenBattle::OnFreed);
        Bus->Subscribe<EventKrakenGrabTentacle>(this, &KrakenBattle::OnGrab);
        Bus->Subscribe<EventKrakenGrabbedUnitsEaten>(this, &KrakenBattle::OnEaten);
        Bus->Subscribe<EventStatChanged>(this, &KrakenBattle::OnStat);
        Bus->Subscribe<BusEvents::Units::HealthAbilities::EventUnitDamaged>(this, &KrakenBattle::OnDamaged);
        runner.StartWar();
        // Looked up only after the war has started, so handlers called earlier find Cannon still
        // null. The cast also gives null if the boss battle has another ability.
        Cannon = dynamic_cast<BossPlayerAbilityKrakenCannon*>(Locator.GetInstance<BattleBossManager>()->CurrentAbility());
        Timers = Locator.GetInstance<BattleTimerService>();
        AiDisabled = *Locator.GetInstance<Model::Configs::IConfigManager>()->StatAlias()->AiDisabled();
    }

    // Ends the run while the members used by the handlers still exist, as they are destroyed only
    // after this body.
    ~KrakenBattle() { runner.Finish(); }

    // Durations in the tests are counted in steps of about 0.05 s. A full number of seconds takes
    // one step more: 1 s is 21 steps and 4 s is 81.
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            runner.Step();
        }
    }

    // Needs a cannon that was found; the first test asserts this for the sample.
    Unit& Kraken() const { return *Cannon->BossUnit(); }
    TentacleMachineState& Tentacle() const {
        return *AbilityManager::GetAbilityState<AbilityTentacleConfig, TentacleMachineState>(Kraken());
    }
    // Exact comparison works because the times are fixed-point. False can mean either another
    // remaining time or no such timer.
    bool HasTimer(const std::string& id, F64 expected) const {
        F64 remaining;
        return Timers->TryGetRemaining(id, remaining) && remaining == expected;
    }
    bool HasTimer(const std::string& id) const {
        F64 remaining;
        return Timers->TryGetRemaining(id, remaining);
    }

    void OnFired(const EventKrakenCannonFired& event) {
        Journal.push_back("fired");
        FlightTime = event.ExplodeProjectileDelay;
    }
    void OnHit(const EventKrakenCannonHit& event) {
        // The event itself says whether the eaten units will be thrown, and the tests tell the two
        // outcomes apart by this text.
        Journal.push_back(event.MustThrowEatenUnits ? "hit, throw" : "hit, keep");
        HitState = event.State;
        HitSource = event.Source;
        // Looks at the attack machines during the event, because the Kraken recovers later and the
        // halt could not be seen afterwards. One machine still willing to attack turns the flag
        // false for good.
        for (const auto& [key, state] : event.Source->SpecialAttackStateMachines) {
            AllStopped = AllStopped && !state->ShouldAttack;
        }
        AllStopped = AllStopped && !event.Source->DefaultAttackState->ShouldAttack;
    }
    void OnThrown(const EventKrakenUnitsThrown&) { Journal.push_back("thrown"); }
    void OnFreed(const EventKrakenUnitsFreed&) { Journal.push_back("freed"); }
    void OnGrab(const EventKrakenGrabTentacle& event) {
        // A grab that caught nobody is announced as well and is left out of the journal.
        if (!event.Units.empty()) {
            Journal.push_back("grab");
        }
    }
    void OnEaten(const EventKrakenGrabbedUnitsEaten&) { Journal.push_back("eaten"); }
    void OnStat(const EventStatChanged& event) {
        // Keeps only changes of the boss's own AiDisabled stat that have no source unit, which is
        // how the cannon's changes arrive. A rising value is logged as "ai off", a falling one as
        // "ai on".
        if (Cannon != nullptr && event.Unit == Cannon->BossUnit() && event.StatId == AiDisabled &&
            event.Source == nullptr) {
            Journal.push_back(event.Value > event.PrevValue ? "ai off" : "ai on");
        }
    }
    void OnDamaged(const BusEvents::Units::HealthAbilities::EventUnitDamaged& event) {
        // The cannon deals damage through a unit of its own, so comparing the source separates its
        // hits from those of the player's army.
        if (Cannon != nullptr && event.Damage->Source == Cannon->BossPlayerAbilityUnitSource()) {
            Journal.push_back("damage");
            // Takes a copy, so the test can look at the damage after the event has gone.
            CannonDamage = *event.Damage;
        }
    }

    // Without the background noise of the fight.
    std::vector<std::string> CannonJournal() const {
        std::vector<std::string> lines;
        for (const auto& line : Journal) {
            if (line != "grab" && line != "eaten") {
                lines.push_back(line);
            }
        }
        return lines;
    }

    BattleRunner runner;
    std::shared_ptr<IBattleServiceBus> Bus;
    std::shared_ptr<BattleTimerService> Timers;
    BossPlayerAbilityKrakenCannon* Cannon = nullptr;
    std::string AiDisabled;
    std::vector<std::string> Journal;
    F64 FlightTime;
    TentacleMachineState* HitState = nullptr;
    Unit* HitSource = nullptr;
    // Starts true and is only ever narrowed, so it means something only after at least one hit.
    bool AllStopped = true;
    std::optional<Damage> CannonDamage;
};

// Timer ids join the timer's name and the ability's class name with an underscore. They must match
// the ability's own ids exactly, or HasTimer just reports false.
constexpr const char* Restore = "RestoreCannon_BossPlayerAbilityKrakenCannon";
constexpr const char* Explode = "ExplodeProjectile_BossPlayerAbilityKrakenCannon";

TEST(KrakenCannon, TakesTheBossAndItsOwnDamageSourceUnit) {
    KrakenBattle battle;
    ASSERT_NE(battle.Cannon, nullptr);
    ASSERT_NE(battle.Cannon->BossUnit(), nullptr);
    EXPECT_EQ(battle.Kraken().Config->Key(), "mire_kraken");
    EXPECT_EQ(battle.Kraken().Config->SquadType(), Meta::Army::SquadType::BOSS);
    Unit* source = battle.Cannon->BossPlayerAbilityUnitSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Config->Key(), "bossPlayerAbilityKrakenCannonUnit");
    EXPECT_EQ(source->Group, CharacterGroup::Player);
    ASSERT_NE(source->NavigationAgent, nullptr);
    // The source exists only to be named in the damage and does not move.
    EXPECT_FALSE(source->NavigationAgent->enabled()) << "its static navigation switched the agent off";
    const auto& units = battle.Locator.GetInstance<BattlefieldOwner>()->CurrentBattlefield()->Units;
    // Searched for by pointer: being outside the field's list, the source is not among the units
    // that are stepped or counted.
    EXPECT_EQ(std::find(units.begin(), units.end(), source), units.end()) << "never on the field";
    EXPECT_EQ(battle.Cannon->Cooldown(), F64(20));
}

TEST(KrakenCannon, AShotExplodesAfterASecondInItsFixedOrderAndTheKrakenRecovers) {
    KrakenBattle battle;
    battle.Run(10);
    battle.Cannon->Use();
    // Firing does no harm yet. It only announces the shot and starts two timers, which run side by
    // side: 1 s to the explosion and 4 s to the restore.
    EXPECT_EQ(battle.CannonJournal(), std::vector<std::string>{"fired"});
    EXPECT_EQ(battle.FlightTime, F64::One);
    EXPECT_TRUE(battle.HasTimer(Restore, F64(4)));
    EXPECT_TRUE(battle.HasTimer(Explode, F64::One));

    battle.Run(20);
    // After 20 steps the second is not quite over, so the journal still holds just the shot.
    EXPECT_EQ(battle.CannonJournal().size(), 1u);
    battle.Run(1);  // 1 s: 21 steps
    // The Kraken is disabled before it takes the damage, and the hit is announced last. Listeners
    // to the hit thus find a Kraken that has already been halted.
    const std::vector<std::string> explosion{"fired", "ai off", "damage", "hit, throw"};
    EXPECT_EQ(battle.CannonJournal(), explosion);
    EXPECT_TRUE(battle.AllStopped);
    EXPECT_EQ(battle.HitSource, &battle.Kraken());
    EXPECT_EQ(battle.HitState, &battle.Tentacle());
    ASSERT_TRUE(battle.CannonDamage.has_value());
    EXPECT_EQ(battle.CannonDamage->Target, &battle.Kraken());
    EXPECT_EQ(battle.CannonDamage->UnmodifiedDamage, F64(500));
    EXPECT_EQ(battle.CannonDamage->DamageType, std::optional<std::string>("Range"));
    EXPECT_FALSE(battle.CannonDamage->IsDefaultAttack);
    EXPECT_EQ(battle.CannonDamage->State, nullptr);
    EXPECT_TRUE(battle.Kraken().IsAiDisabled());

    // Ulta4's swing is 0.6 s (13 steps), the release 1 s after it, the restore 4 s after
    // firing. The tentacle has not struck yet, so the grab system does not know the Kraken
    // and the release frees nobody and announces nothing.
    battle.Run(13);
    EXPECT_EQ(battle.CannonJournal().back(), "thrown");
    // Counts from the shot: 21 steps to the explosion, 13 for the swing, and 46 here make 80, one
    // short of the restore. The silent release at step 55 falls within this stretch.
    battle.Run(81 - 21 - 13 - 1);
    EXPECT_EQ(battle.CannonJournal().back(), "thrown");
    battle.Run(1);
    EXPECT_EQ(battle.CannonJournal().back(), "ai on");
    EXPECT_FALSE(battle.Kraken().IsAiDisabled());
    // The restore gives back both things the explosion took: the Kraken's AI and the tentacle's
    // will to attack.
    EXPECT_TRUE(battle.Tentacle().ShouldAttack);
}

TEST(KrakenCannon, ThrowsEatenUnitsOnlyWhenNoOtherSpecialAbilityIsUnderWay) {
    struct Case {
        const char* Name;
        bool TentacleSwinging;
        bool ListedSwinging;
        bool MustThrow;
    };
    // Only the tentacle's own swing holds back the throw. A swing of another listed special attack
    // does not, as the third case shows.
    const std::vector<Case> cases{
        {"idle", false, false, true},
        {"tentacle swinging", true, false, false},
        {"listed ability swinging", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KrakenBattle battle;
        auto configs = TestKit::ReplayShared::Instance().Configs;
        // Filled in by hand because the fake attack needs a config with a key.
        Model::Configs::AbilityMeleeConfig listed;
        listed.SetConfigManager(configs.get());
        listed.SetKey("bossKraken_defaultAoe");
        listed.SetAbilityInfoId("bossKraken_defaultAoe");
        battle.Run(5);
        battle.Cannon->Use();
        // Stops one step before the explosion, so the states set below are the ones the explosion
        // finds.
        battle.Run(20);
        // Only for the explosion's step, in which the AI-disabled Kraken does not act.
        auto aoe = std::make_shared<TestKit::FakeAttackState>(battle.Kraken(), listed, battle.Locator);
        battle.Kraken().SpecialAttackStateMachines.Add("bossKraken_defaultAoe", aoe);
        if (c.TentacleSwinging) {
            // Puts the tentacle into its wind-up by hand, which the ability treats as a swing
            // under way.
            battle.Tentacle().SetState(AttackState::PreAttack);
        }
        aoe->Attacking = c.ListedSwinging;
        battle.Run(1);
        EXPECT_EQ(battle.CannonJournal().back(), c.MustThrow ? "hit, throw" : "hit, keep");
        // The timer agrees with the announcement: it is started only when a throw is to follow.
        EXPECT_EQ(battle.HasTimer("ThrowUnits_BossPlayerAbilityKrakenCannon"), c.MustThrow);
        if (c.TentacleSwinging) {
            EXPECT_EQ(battle.Tentacle().State(), AttackState::None) << "a swing is cut short";
        }
        // Holds in all three cases: the explosion stops the tentacle whether or not units are
        // thrown.
        EXPECT_FALSE(battle.Tentacle().ShouldAttack);
        aoe->Attacking = false;
        // listed is declared after battle and is destroyed before it, so the fake built from it is
        // taken off the Kraken first.
        battle.Kraken().SpecialAttackStateMachines.Remove("bossKraken_defaultAoe");
    }
}

TEST(KrakenCannon, TheThrowLandsEatenUnitsAroundItsPivotAndReleasesThem) {
    KrakenBattle battle;
    battle.Run(5);
    auto& units = battle.Locator.GetInstance<BattlefieldOwner>()->CurrentBattlefield()->Units;
    std::vector<Unit*> eaten;
    for (Unit* unit : units) {
        // Takes the first three player troops on the field; heroes are left out.
        if (unit->Group == CharacterGroup::Player && !unit->IsHero() && eaten.size() < 3) {
            eaten.push_back(unit);
        }
    }
    // Puts the units in the tentacle's list directly, so the test need not wait for it to grab and
    // eat them.
    battle.Tentacle().EatenUnits = eaten;
    battle.Cannon->Use();
    int steps = 0;
    // Use has already logged "fired", so back() has a line to read. The limit of 100 steps ends
    // the loop if no throw comes.
    while (battle.CannonJournal().back() != "thrown" && steps < 100) {
        battle.Run(1);
        ++steps;
    }
    ASSERT_EQ(steps, 21 + 13) << "the explosion, then Ulta4's swing";
    for (Unit* unit : eaten) {
        // The pivot lies at (0, 0, -14). The squared distance may be at most 25, so a unit lands
        // within 5 of it; one at (3, 0, -10) would be exactly on the edge.
        const F64Vec3 offset = unit->Position - F64Vec3(F64::Zero, F64::Zero, F64(-14));
        EXPECT_EQ(unit->Position.Y(), F64::Zero);
        EXPECT_LE(F64Vec3::LengthSqr(offset), F64(25)) << unit->Id();
    }
    EXPECT_NE(eaten[0]->Position, eaten[1]->Position) << "each unit draws its own point";
    EXPECT_EQ(battle.Tentacle().EatenUnits, eaten) << "released only after the throw";
    // The release follows 1 s after the throw, and only then is the list emptied.
    battle.Run(21);
    EXPECT_TRUE(battle.Tentacle().EatenUnits.empty());
}

TEST(KrakenCannon, TwoShotsReleaseTwiceAndAWarEndKillsOnlyTheRestore) {
    KrakenBattle battle;
    // The tentacle's first strike, so that the grab system knows the Kraken.
    battle.Run(200);
    // The grab system must already hold an entry here, otherwise the releases below would pass
    // without a "freed" line.
    ASSERT_FALSE(battle.Locator.GetInstance<TentacleGrabSystem>()->AffectedUnits().Count() == 0);
    battle.Cannon->Use();
    battle.Run(21);
    // The cooldown is 20 s, so a second shot about 1 s after the first needs it cleared by hand.
    battle.Cannon->SetCurrentCooldown(F64::Zero);
    battle.Cannon->Use();
    // Covers the second shot's explosion, swing and release, 55 steps in all. The first shot's
    // release falls inside this stretch, 34 steps in.
    battle.Run(21 + 13 + 21);
    int releases = 0;
    for (const auto& line : battle.CannonJournal()) {
        releases += line == "freed" ? 1 : 0;
    }
    // Two releases of the eaten units and one of the units held at the second hit.
    EXPECT_EQ(releases, 3);

    // A war end between firing and explosion: the shot still explodes, but the restore is
    // gone and the Kraken stays AI-disabled.
    battle.Run(81);
    battle.Journal.clear();
    battle.Cannon->SetCurrentCooldown(F64::Zero);
    battle.Cannon->Use();
    // Sent right after the shot, while both of its timers are still running.
    battle.Bus->Publish(EventWarManagerWarEnded());
    // The restore would have come at step 81, so 100 steps are enough to show that it does not.
    battle.Run(100);
    EXPECT_EQ(battle.CannonJournal().front(), "fired");
    // Counts in the full journal, which was cleared just before this shot.
    EXPECT_EQ(std::count(battle.Journal.begin(), battle.Journal.end(), "ai off"), 1);
    EXPECT_EQ(std::count(battle.Journal.begin(), battle.Journal.end(), "ai on"), 0);
    EXPECT_TRUE(battle.Kraken().IsAiDisabled());
}

TEST(KrakenCannon, TheSampleShowsGrabsEatingAShotAndAThrow) {
    KrakenBattle battle(ReadSample("boss_mire_kraken.commands.json"));
    // The recorded commands fire the cannon here. The checks ask only whether a line occurs at
    // all, not when or how often, so moderate changes to the fight do not break them.
    battle.Run(1300);
    const auto has = [&battle](const std::string& line) {
        return std::find(battle.Journal.begin(), battle.Journal.end(), line) != battle.Journal.end();
    };
    for (const char* line : {"grab", "eaten", "fired", "hit, throw", "thrown", "freed"}) {
        EXPECT_TRUE(has(line)) << line;
    }
}

TEST(KrakenCannonData, EveryCannonRowLetsTheKrakenRecoverBeforeItsNextShot) {
    // A shot within the restore delay of the one before would leave the Kraken AI-disabled.
    auto configs = TestKit::ReplayShared::Instance().Configs;
    // Without this the loop below would pass on an empty table without checking a single row.
    ASSERT_GT(configs->AbilityKrakenCannonTable()->Count(), 0);
    for (auto&& [key, row] : *configs->AbilityKrakenCannonTable()) {
        // For the sample's cannon this compares 20 s with 4 s. Equal values are allowed too.
        EXPECT_GE(row->CooldownF64(), row->RestoreDelayF64()) << key;
    }
}

TEST(KrakenCannonData, TheFactoryMakesTheCannonButABossUnitCannotCarryIt) {
    TestKit::ReplayKit kit;
    auto configs = TestKit::ReplayShared::Instance().Configs;
    const auto* row = configs->AbilityKrakenCannonTable()->Item("mireKraken_cannon");
    auto ability = kit.Locator.GetInstance<BossPlayerAbilityFactory>()->Create(row);
    EXPECT_NE(dynamic_cast<BossPlayerAbilityKrakenCannon*>(ability.get()), nullptr);
    // The ability goes by a fixed key of its own and not by the key of its row.
    EXPECT_EQ(ability->Key(), "boss");

    Unit unit;
    try {
        // The same row that the ability factory accepts is refused by the factory for units'
        // attack states, so the two kinds of ability cannot be mixed up unnoticed.
        kit.Locator.GetInstance<AttackMachineStateFactory>()->CreateMachineState(unit, *row);
        ADD_FAILURE() << "a boss player ability is no unit ability";
    } catch (const std::exception& error) {
        // Looks for part of the message only, so further text around it does not matter.
        EXPECT_NE(std::string(error.what()).find("Could not create attack machine state for ability mireKraken_cannon"),
                  std::string::npos)
            << error.what();
    }
}

TEST(KrakenCannonData, EveryBossLevelsAbilitiesAreUnitAbilities) {
    // The cannon is the player's; listed among a boss level's abilities it would stop the
    // boss unit from being made.
    TestKit::ReplayKit kit;
    auto configs = TestKit::ReplayShared::Instance().Configs;
    auto factory = kit.Locator.GetInstance<AttackMachineStateFactory>();
    for (auto&& [key, level] : *configs->BossLevelTable()) {
        for (const auto* ability : level->Abilities()) {
            // A new unit for each ability, so nothing from one creation can affect the next.
            Unit unit;
            // A failure does not end the loop; all levels are tried, and the message names the
            // level and the ability.
            EXPECT_NO_THROW(factory->CreateMachineState(unit, *ability)) << key << ": " << ability->Key();
        }
    }
}

}  // namespace
}  // namespace Battle
