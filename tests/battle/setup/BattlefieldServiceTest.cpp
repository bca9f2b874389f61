// The battlefield, its side counts, and the battlefield service's army creation, per-step
// unit action, kills and finish.

#include <gtest/gtest.h>

#include "../kit/UnitsKit.h"
#include "base/Exceptions.h"
#include "battle/world/BusEvents.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroTalentLevelConfig.h"

namespace Battle::UnitsTest {
namespace {

using Strategy = FinishBattleCheckStrategy;

// The kit's doubles and the listener write to the same journal, so the tests can check the order
// of service calls and bus events in one sequence.
struct BattlefieldServiceTest : ::testing::Test {
    // Records the bus events the battlefield publishes, in the journal.
    struct Listener {
        Journal* calls;
        // Logs the side's count as it stands while the event is being delivered. The first unit of
        // a side reads "count 1", which shows that the field counts a unit before announcing it. A
        // current battlefield must exist at this point.
        void Created(const EventUnitCreated& e) {
            calls->push_back("Created " + Name(*e.Unit) + " count " +
                             std::to_string(e.Unit->Group == CharacterGroup::Player ? Field()->ActivePlayerCount
                                                                                    : Field()->ActiveEnemyCount));
        }
        void Finished(const EventBattleFinished& e) { calls->push_back("Finished " + EnumName(e.Winner)); }
        void Disposed(const EventUnitDisposed& e) { calls->push_back("Disposed " + Name(*e.Unit)); }
        // Looked up anew on each use, since the service's current battlefield is created and
        // released during a test.
        Battlefield* Field() const { return service->CurrentBattlefield(); }
        BattlefieldService* service;
    };

    BattlefieldServiceTest() {
        // Filled in before subscribing, so no event can reach a listener whose pointers are still
        // null.
        listener = {&Kit.Calls, Kit.Service.get()};
        Kit.Bus->Subscribe<EventUnitCreated>(&listener, &Listener::Created);
        Kit.Bus->Subscribe<EventBattleFinished>(&listener, &Listener::Finished);
        Kit.Bus->Subscribe<EventUnitDisposed>(&listener, &Listener::Disposed);
    }
    // The listener is declared after Kit and is destroyed before it. Without these calls the bus
    // would still refer to a listener that no longer exists while the kit is being torn down.
    ~BattlefieldServiceTest() override {
        Kit.Bus->Unsubscribe<EventUnitCreated>(&listener, &Listener::Created);
        Kit.Bus->Unsubscribe<EventBattleFinished>(&listener, &Listener::Finished);
        Kit.Bus->Unsubscribe<EventUnitDisposed>(&listener, &Listener::Disposed);
    }

    // A started battle of one player troop and two enemy troops.
    Battlefield& Started(Strategy strategy) {
        player = &Kit.Make(UnitsKit::Troop("p"), CharacterGroup::Player);
        enemy1 = &Kit.Make(UnitsKit::Troop("e1"), CharacterGroup::Enemy);
        enemy2 = &Kit.Make(UnitsKit::Troop("e2"), CharacterGroup::Enemy);
        Battlefield& field = Kit.CreateField(strategy, {player}, {enemy1, enemy2});
        Kit.Service->Activate();
        // Removes the lines from creating and activating the battle, so a test starts from an
        // empty journal. The units are p#0, e1#1 and e2#2.
        Kit.Calls.clear();
        return field;
    }

    // Stands in for a death in combat. The unit is made inactive first, so the handlers of the
    // kill event already find it inactive.
    void Kill(Unit& unit) {
        unit.SetIsActive(false);
        Kit.Bus->Publish(EventUnitKilled(&unit));
    }

    UnitsKit Kit;
    Listener listener{};
    // These stay null until Started, or the test itself, makes the units.
    Unit* player = nullptr;
    Unit* enemy1 = nullptr;
    Unit* enemy2 = nullptr;
};

TEST_F(BattlefieldServiceTest, ArmiesAreBothMadeBeforeTheirUnitsAreAddedPlayerFirst) {
    Unit& hero = Kit.Make(UnitsKit::Hero(), CharacterGroup::Player);
    Unit& troop = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    Unit& boss = Kit.Make(UnitsKit::Boss(), CharacterGroup::Enemy);
    Meta::Modes::BattleInfo record;
    // Builds a factory around a ready army. The inner lambda runs only after this one has
    // returned, so it copies army and name and refers to the record, which outlives both.
    auto armyOf = [this, &record](std::string name, std::vector<Unit*> units) {
        auto army = std::make_shared<UnitArmy>();
        army->Units = std::move(units);
        army->Talents = std::make_shared<TalentLevels>();
        army->FormationKey = name;
        return std::make_shared<LambdaArmyFactory>(
            [this, &record, army, name](const Meta::Modes::BattleInfo& info) {
                // Compares addresses, so passing a copy of the record would fail as well.
                EXPECT_EQ(&info, &record) << "each factory builds from the record it was given";
                Kit.Calls.push_back("Create " + name);
                return army;
            });
    };
    auto criteria = std::make_shared<CountCriteria>(Kit.Calls, Strategy::Tick);
    const ArmiesCreationResult result = Kit.Service->CreateArmies(
        record, armyOf("player", {&hero, &troop}), armyOf("enemy", {&boss}), criteria, criteria, {});
    // Both armies exist before the first unit is added. Then the player's units come in list order
    // and the enemy's last, each reported before its creation is announced. Counts run per side: 1
    // and 2 for the player, then 1 for the enemy.
    EXPECT_EQ(Kit.Calls, (Journal{"Create player", "Create enemy",                                   //
                                  "Report guid-warden 7 warden Player 0", "Created warden#0 count 1",  //
                                  "Report guid-raider 7 raider Player 0", "Created raider#1 count 2",  //
                                  "Report guid-boss -1 colossus Enemy 0", "Created colossus#2 count 1"}));
    EXPECT_EQ(result.Player.FormationKey, "player");
    EXPECT_EQ(result.Enemy.FormationKey, "enemy");
    Battlefield& field = *Kit.Service->CurrentBattlefield();
    EXPECT_EQ(field.Units, (std::vector<Unit*>{&hero, &troop, &boss}));
    EXPECT_NE(field.PlayerTalents, nullptr);
    // Creation leaves the field and its units inactive; Activate switches on both. Until then the
    // service only says that the battle can start.
    EXPECT_FALSE(field.IsActive());
    EXPECT_FALSE(hero.IsActive());
    EXPECT_TRUE(Kit.Service->IsCanStartBattle());
    Kit.Service->Activate();
    EXPECT_TRUE(field.IsActive() && hero.IsActive() && troop.IsActive() && boss.IsActive());
}

TEST_F(BattlefieldServiceTest, AddingAnInactiveUnitToAnActiveBattlefieldFailsAndChangesNothing) {
    Battlefield& field = Started(Strategy::Tick);
    Unit& late = Kit.Make(UnitsKit::Troop("late"), CharacterGroup::Enemy);
    try {
        field.AddUnit(late);
        FAIL() << "no error";
    } catch (const Ember::InvalidOperationException& e) {
        // The id is the smallest 32-bit integer, which a unit carries until a field numbers it.
        // The check therefore comes before the numbering.
        EXPECT_STREQ(e.what(), "Can not add inactive unit '-2147483648|late|Enemy' to active battlefield");
    }
    // The refusal has no side effects: the list, the enemy count and the journal are as before.
    EXPECT_EQ(field.Units.size(), 3u);
    EXPECT_EQ(field.ActiveEnemyCount, 2);
    EXPECT_TRUE(Kit.Calls.empty());
    late.SetIsActive(true);
    field.AddUnit(late);
    // Ids 0 to 2 belong to the units of the started battle. The refused attempt used up no number,
    // so the same unit now gets 3.
    EXPECT_EQ(late.Id(), 3);
}

// Without a battlefield the two entry points differ: Activate throws, while UpdateSystem returns
// without doing anything.
TEST_F(BattlefieldServiceTest, ActivatingOrStartingWithoutABattlefield) {
    EXPECT_FALSE(Kit.Service->IsCanStartBattle());
    try {
        Kit.Service->Activate();
        FAIL() << "no error";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Current battlefield is not set");
    }
    Kit.Service->UpdateSystem();  // nothing to step
    EXPECT_TRUE(Kit.Calls.empty());
}

// The special attack is tried first. Done ends the action with a stop, the moving results lead to
// a move, and None or Skipped passes on to the default attack. There None and Done stop the unit,
// and Skipped moves it with the animation. A unit that may not attack goes straight to moving.
TEST_F(BattlefieldServiceTest, TheStepActsOnWhatTheAttacksReport) {
    using R = UnitActionResult;
    struct Case {
        const char* name;
        std::optional<R> special;  // none: the unit cannot use special attacks
        R attack;
        bool canNotAttack;
        Journal expected;
    };
    const Case cases[] = {
        {"special done", R::Done, R::Skipped, false, {"Special p#0", "Stop p#0"}},
        {"special moves", R::DoneAndMove, R::Skipped, false, {"Special p#0", "Move p#0", "Idle p#0"}},
        {"special moves animated", R::DoneAndMoveAndSetAnimation, R::Skipped, false,
         {"Special p#0", "Move p#0 anim", "Idle p#0"}},
        {"default none", R::None, R::None, false, {"Special p#0", "Attack p#0", "Stop p#0"}},
        {"default done", R::Skipped, R::Done, false, {"Special p#0", "Attack p#0", "Stop p#0"}},
        {"default skipped", R::Skipped, R::Skipped, false, {"Special p#0", "Attack p#0", "Move p#0 anim", "Idle p#0"}},
        {"default moves", R::None, R::DoneAndMove, false, {"Special p#0", "Attack p#0", "Move p#0", "Idle p#0"}},
        {"default moves animated", R::Skipped, R::DoneAndMoveAndSetAnimation, false,
         {"Special p#0", "Attack p#0", "Move p#0 anim", "Idle p#0"}},
        {"no special attacks", std::nullopt, R::DoneAndMove, false, {"Attack p#0", "Move p#0", "Idle p#0"}},
        {"no attacks", R::Done, R::Done, true, {"Move p#0 anim", "Idle p#0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new kit for each case, because scripted results, stats and unit numbers would
        // otherwise carry over.
        UnitsKit kit;
        Unit& unit = kit.Make(UnitsKit::Troop("p"), CharacterGroup::Player);
        const auto& alias = *unit.StatAlias;
        if (c.special) {
            kit.Special->Results["p"] = *c.special;
        } else {
            // One point of this stat is enough to bar special attacks, and the journal then has no
            // "Special" line at all.
            unit.StatContainer.AddStat(*alias.CanNotSpecialAttack(), 1);
        }
        kit.Attack->Results["p"] = c.attack;
        if (c.canNotAttack) {
            unit.StatContainer.AddStat(*alias.CanNotAttack(), 1);
        }
        // With this strategy the finish check belongs to a kill, and nobody dies here, so no
        // "IsFinished" line enters the journals.
        kit.CreateField(Strategy::UnitKill, {&unit}, {});
        kit.Service->Activate();
        kit.Calls.clear();
        kit.Service->UpdateSystem();
        // The battlefield abilities are updated once at the start of the step, before the first
        // unit acts.
        Journal expected{"Abilities"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(kit.Calls, expected);
    }
}

TEST_F(BattlefieldServiceTest, AiDisabledUnitsOnlyStopAndTheImpWaitsItsFirstSecond) {
    Unit& stunned = Kit.Make(UnitsKit::Troop("p"), CharacterGroup::Player);
    // Disabling is a stat too: above zero, the unit tries no attack and no move, and is only told
    // to stop.
    stunned.StatContainer.AddStat(*stunned.StatAlias->AiDisabled(), 1);
    Unit& imp = Kit.Make(UnitsKit::Troop("imp"), CharacterGroup::Enemy);
    EXPECT_TRUE(imp.IsBattleInitializing);
    Kit.CreateField(Strategy::UnitKill, {&stunned}, {&imp});
    Kit.Service->Activate();
    int impSteps = 0;
    // Steps last about 0.05 s, so after 20 of them the imp's second has not quite passed and it
    // first acts in the 21st.
    for (int step = 1; step <= 21; ++step) {
        Kit.Calls.clear();
        Kit.StepUnits();
        // Entry 0 is "Abilities" and entry 1 the stunned unit, which is listed first. Any further
        // entry must be the imp's: while it waits it is skipped completely, without even a stop.
        EXPECT_EQ(Kit.Calls[1], "Stop p#0");
        if (Kit.Calls.size() > 2) {
            ++impSteps;
            EXPECT_EQ(step, 21) << "1 s of battle time is 21 steps";
        }
    }
    EXPECT_EQ(impSteps, 1);
    EXPECT_FALSE(imp.IsBattleInitializing);
    // The imp makes its full action in the very step that ends its wait.
    EXPECT_EQ(Kit.Calls, (Journal{"Abilities", "Stop p#0", "Special imp#1", "Attack imp#1", "Move imp#1 anim",
                                  "Idle imp#1"}));
}

TEST_F(BattlefieldServiceTest, AKillStopsResetsCountsAndDisposesAfterTheDeathDelays) {
    Battlefield& field = Started(Strategy::Tick);
    // Set before the kill, which is when the delays to the disposal are started.
    Kit.Animation->DeathDuration = F64::Ratio10(1);
    auto& state = static_cast<CountingState&>(*enemy1->DefaultAttackState);
    Kill(*enemy1);
    EXPECT_EQ(Kit.Calls, (Journal{"Stop e1#1"}));
    // Stop, reset and count all change at once with the kill event, without a step in between.
    // Only the disposal waits.
    EXPECT_EQ(state.Resets, 1);
    EXPECT_EQ(field.ActiveEnemyCount, 1);
    // 0.1 death + 0.125 body + 0.25 extra: 0.475 s, reached after the tenth step.
    for (int i = 0; i < 9; ++i) {
        Kit.Step();
    }
    // Nine steps of about 0.05 s make 0.45 s, short of 0.475 s; the tenth passes it.
    EXPECT_FALSE(enemy1->IsDisposed());
    Kit.Step();
    EXPECT_TRUE(enemy1->IsDisposed());
    EXPECT_EQ(field.ActiveEnemyCount, 1) << "the disposal of a killed unit does not count again";
}

TEST_F(BattlefieldServiceTest, ADeathSettingsExcludedUnitIsDisposedWithoutTheExtraDelay) {
    DeathSettingsSharedData settings;
    settings.Duration = UnitsKit::DeathExtra;
    // Troops and heroes have separate lists. e2 takes no part in this battle; the hero that is
    // killed is named in the other list.
    settings.ExcludedTroops.Add("e2");
    settings.ExcludedHeroes.Add("warden");
    Kit.Locator.GetInstance<DeathSettingsSharedDataRegistry>()->Set(settings);
    Unit& hero = Kit.Make(UnitsKit::Hero(), CharacterGroup::Player);
    player = &Kit.Make(UnitsKit::Troop("p"), CharacterGroup::Player);
    enemy1 = &Kit.Make(UnitsKit::Troop("e1"), CharacterGroup::Enemy);
    Kit.CreateField(Strategy::Tick, {&hero, player}, {enemy1});
    Kit.Service->Activate();
    Kit.Animation->DeathDuration = F64::Ratio10(1);
    Kill(hero);
    // Listed among the heroes only, and still nothing extra: 0.1 death + 0.125 body = 0.225 s,
    // reached after the fifth step.
    for (int i = 0; i < 4; ++i) {
        Kit.Step();
    }
    // Four steps make about 0.2 s and five about 0.25 s. With the extra delay included, the hero
    // would have lasted until the tenth step, like the troop in the test before.
    EXPECT_FALSE(hero.IsDisposed());
    Kit.Step();
    EXPECT_TRUE(hero.IsDisposed());
}

TEST_F(BattlefieldServiceTest, KilledUnitsLeaveTheListInTheStepThatFindsThemAndFreeResourcesWins) {
    Battlefield& field = Started(Strategy::Tick);
    Kill(*enemy1);
    Kit.Calls.clear();
    Kit.Service->UpdateSystem();
    // The kill leaves the unit in the list; the next step takes it out before the units act, so e1
    // does not attack and the others keep their order.
    EXPECT_EQ(field.Units, (std::vector<Unit*>{player, enemy2}));
    EXPECT_EQ(std::count(Kit.Calls.begin(), Kit.Calls.end(), "Attack e1#1"), 0);
    Kit.Service->FreeResources();
    EXPECT_EQ(Kit.Service->CurrentBattlefield(), nullptr);
    for (int i = 0; i < 20; ++i) {
        Kit.Step();  // the dispose timer fires and finds the unit gone
    }
    // The kill had already started a disposal timer when FreeResources cleared the battle, yet the
    // unit must be disposed of just once.
    EXPECT_EQ(std::count(Kit.Calls.begin(), Kit.Calls.end(), "Disposed e1#1"), 1);
    EXPECT_TRUE(player->IsDisposed() && enemy2->IsDisposed());
}

TEST_F(BattlefieldServiceTest, UnitKillFinishesAtTheKillAndTheRestOfTheStepStillActs) {
    for (const Strategy strategy : {Strategy::UnitKill, Strategy::Tick}) {
        SCOPED_TRACE(static_cast<int>(strategy));
        UnitsKit kit;
        Unit& p = kit.Make(UnitsKit::Troop("p"), CharacterGroup::Player);
        Unit& e = kit.Make(UnitsKit::Troop("e"), CharacterGroup::Enemy);
        Journal& calls = kit.Calls;
        // Kills the enemy in the middle of the step, while p is attacking, so the journal shows
        // what still happens afterwards.
        kit.Attack->Hooks["p"] = [&] {
            e.SetIsActive(false);
            kit.Bus->Publish(EventUnitKilled(&e));
        };
        // The fixture's listener hangs on the fixture's own kit, so this kit needs another. It
        // hears only the finish; the summon's creation therefore leaves no "Created" line.
        Listener finished{&calls, kit.Service.get()};
        kit.Bus->Subscribe<EventBattleFinished>(&finished, &Listener::Finished);
        Unit& summon = kit.Make(UnitsKit::Troop("s"), CharacterGroup::Player);
        kit.CreateField(strategy, {&p}, {&e});
        kit.Service->Activate();
        // The old hook is copied into the closure before the assignment replaces it, so the new
        // hook calls the old one and not itself.
        kit.Attack->Hooks["p"] = [&, hook = kit.Attack->Hooks["p"]] {
            hook();
            // Needed under Tick, where the field is still active at this point and would refuse an
            // inactive unit.
            summon.SetIsActive(true);
            kit.Service->CurrentBattlefield()->AddUnit(summon);  // acts from the next step
        };
        calls.clear();
        kit.Service->UpdateSystem();
        kit.Bus->Unsubscribe<EventBattleFinished>(&finished, &Listener::Finished);
        if (strategy == Strategy::UnitKill) {
            // The check runs inside the kill event, before the summon joins, so it sees 1:0. The
            // field is finished from then on, but p completes its move.
            EXPECT_EQ(calls, (Journal{"Abilities", "Special p#0", "Attack p#0", "Stop e#1", "IsFinished 1:0",
                                      "Finished Player", "Report guid-s 7 s Player 0", "Move p#0 anim", "Idle p#0"}));
        } else {
            // Here the check waits until all units have acted, so the summon is already counted
            // and the result reads 2:0.
            EXPECT_EQ(calls, (Journal{"Abilities", "Special p#0", "Attack p#0", "Stop e#1",
                                      "Report guid-s 7 s Player 0", "Move p#0 anim", "Idle p#0", "IsFinished 2:0",
                                      "Finished Player"}));
        }
        EXPECT_FALSE(kit.Service->CurrentBattlefield()->IsActive());
        EXPECT_EQ(static_cast<CountingState&>(*p.DefaultAttackState).Resets, 1) << "Finish resets every listed unit";
    }
}

TEST_F(BattlefieldServiceTest, TimeOutIsAnEnemyWin) {
    Battlefield& field = Started(Strategy::Tick);
    Kit.Bus->Publish(BusEvents::EventBattleTimePassed{});
    // The time-out finishes the battle directly: no "IsFinished" line appears, although enemies
    // and player both still have active units.
    EXPECT_EQ(Kit.Calls, (Journal{"Finished Enemy"}));
    EXPECT_FALSE(field.IsActive());
    EXPECT_TRUE(player->IsActive()) << "the units keep their activity";
    EXPECT_EQ(static_cast<CountingState&>(*enemy2->DefaultAttackState).Resets, 1);
    Kit.Calls.clear();
    Kit.Service->UpdateSystem();
    // A finished field is not stepped at all; even the "Abilities" line is missing.
    EXPECT_TRUE(Kit.Calls.empty());
}

TEST_F(BattlefieldServiceTest, IgnoreArmyCountAndMindControlMoveTheSideCounts) {
    Battlefield& field = Started(Strategy::UnitKill);
    const std::string ignore = *player->StatAlias->IgnoreArmyCount();
    // Announces a stat change without touching the unit's stat, then returns the counts as
    // "player:enemy". The service has to work from the two values in the event.
    auto stat = [&](Unit* unit, const std::string& id, int32_t from, int32_t to) {
        Kit.Bus->Publish(EventStatChanged(unit, nullptr, id, from, to));
        return std::to_string(field.ActivePlayerCount) + ":" + std::to_string(field.ActiveEnemyCount);
    };
    // Only crossing between zero and a positive value counts. 0 to 1 takes the enemy out, 1 to 2
    // changes nothing, and 2 to 0 brings it back.
    EXPECT_EQ(stat(enemy1, ignore, 0, 1), "1:1");
    EXPECT_EQ(stat(enemy1, ignore, 1, 2), "1:1");
    EXPECT_EQ(stat(enemy1, "stun", 0, 1), "1:1");
    // Changes of another stat, or without a unit, are ignored.
    EXPECT_EQ(stat(nullptr, ignore, 0, 1), "1:1");
    EXPECT_EQ(stat(enemy1, ignore, 2, 0), "1:2");
    // Coming back to zero from a negative value must not add the unit again, since it was never
    // taken out.
    EXPECT_EQ(stat(enemy1, ignore, -1, 0), "1:2");

    enemy1->Group = CharacterGroup::Player;  // the mind control system turns the side first
    Kit.Bus->Publish(EventUnitStatusMindControl(player, enemy1, true));
    EXPECT_EQ(field.ActivePlayerCount, 2);
    EXPECT_EQ(field.ActiveEnemyCount, 1);
    enemy1->Group = CharacterGroup::Enemy;
    Kit.Bus->Publish(EventUnitStatusMindControl(player, enemy1, false));
    EXPECT_EQ(field.ActivePlayerCount, 1);
    EXPECT_EQ(field.ActiveEnemyCount, 2);
    // Both checks come from the mind control events. The stat changes above moved the counts too
    // but led to no check.
    EXPECT_EQ(Kit.Calls, (Journal{"IsFinished 2:1", "IsFinished 1:2"})) << "checked whatever the strategy";
}

}  // namespace
}  // namespace Battle::UnitsTest

namespace Battle::UnitsTest {
namespace {

TEST(BattlefieldTalents, EachSideKeepsOneLevelRowPerUnitKey) {
    UnitsKit kit;
    // Talents are kept per side and unit key, not on units, so an empty field is enough.
    Battlefield& field = kit.CreateField();
    auto* table = kit.Locator.GetInstance<Model::Configs::IConfigManager>()->HeroTalentLevelTable();
    Model::Configs::HeroTalentLevelConfig* first = table->Item("ember_knight_rallyingCry_1");
    Model::Configs::HeroTalentLevelConfig* second = table->Item("ember_knight_rallyingCry_2");
    EXPECT_EQ(field.GetHeroTalentLevel("warden", CharacterGroup::Player), nullptr);
    field.SetTalent("warden", *first, CharacterGroup::Player);
    field.SetTalent("warden", *second, CharacterGroup::Player);  // replaces
    field.SetTalent("warden", *first, CharacterGroup::Enemy);
    // The field hands back the very row it was given, so pointers can be compared. The same key on
    // the other side is unaffected.
    EXPECT_EQ(field.GetHeroTalentLevel("warden", CharacterGroup::Player), second);
    EXPECT_EQ(field.GetHeroTalentLevel("warden", CharacterGroup::Enemy), first);
    EXPECT_EQ(field.GetHeroTalentLevel("other", CharacterGroup::Enemy), nullptr);
    // Replacing does not add an entry: two calls for the player's warden leave one.
    EXPECT_EQ(field.GetTalents(CharacterGroup::Player)->Count(), 1);
}

}  // namespace
}  // namespace Battle::UnitsTest
