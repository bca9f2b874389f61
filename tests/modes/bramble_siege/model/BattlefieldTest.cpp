/*
 * Checks the rules of the battle model: how a battle ends, what freezes afterwards, how captures
 * and upgrades feed the star conditions, and which level documents are refused. The fixture's
 * tests build small graphs, advance the field by hand and compare its state, so the step lengths
 * decide the timing. State changes are announced on the global service bus, and a field records
 * captures only while it is subscribed. The last test works without the fixture and runs the
 * bundled levels on the real config tables, so it sets up and clears the global state itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BrambleSiegeFixture.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/battle/BsStarConditionCaptureAllConfig.h"
#include "config/battle/BsStarConditionCaptureConfig.h"
#include "config/battle/BsStarConditionCompleteLevelConfig.h"
#include "config/battle/BsStarConditionNoEnemyCaptureConfig.h"
#include "config/battle/BsStarConditionUpgradeTowerConfig.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

namespace BrambleSiege::Gameplay::Data {
namespace {

using Testing::MakeGraph;
using State = Battlefield::State;

// Records the state changes announced on the global bus while it lives. The bus is given this
// object's address, so the destructor has to unsubscribe before that address goes stale.
struct StateLog {
    StateLog() { Bus().Subscribe<EventBrambleSiegeBattlefieldStateChanged>(this, &StateLog::On); }
    ~StateLog() { Bus().Unsubscribe<EventBrambleSiegeBattlefieldStateChanged>(this, &StateLog::On); }
    static Client::ServiceBus& Bus() { return Client::ServiceBus::Instance(); }
    void On(const EventBrambleSiegeBattlefieldStateChanged& e) { states.push_back(e.BattlefieldState()); }
    std::vector<State> states;
};

class BattlefieldTest : public Testing::BrambleSiegeTest {
protected:
    // Puts the factions in a row: tower ids 0, 1, 2 and so on, 5 units each, 10 apart on x, with a
    // road both ways between neighbours. Three factions give 0<->1<->2, and a single one gives a
    // tower without roads.
    std::unique_ptr<Battlefield> Sides(std::vector<Faction> factions) {
        std::vector<Testing::NodeSpec> nodes;
        for (size_t i = 0; i < factions.size(); ++i) {
            nodes.push_back({static_cast<int32_t>(i), "Infantry", factions[i], 5, {static_cast<float>(10 * i), 0, 0}});
        }
        std::vector<std::pair<int32_t, int32_t>> roads;
        for (int32_t i = 0; i + 1 < static_cast<int32_t>(factions.size()); ++i) {
            roads.emplace_back(i, i + 1);
            roads.emplace_back(i + 1, i);
        }
        return Make(MakeGraph(nodes, roads));
    }

    std::unique_ptr<Battlefield> Read(const std::string& file) {
        return Make(BrambleGraphReader::ReadFile("tests/modes/bramble_siege/model/levels/" + file));
    }

    // Hands the tower 100 invaders at once, far more than the garrisons of 5 used here, so it
    // changes hands without an Update and no battle time passes. The other end given to the unit
    // is tower 0, or tower 1 when tower 0 is the one attacked, so the field needs both.
    void Capture(Battlefield& field, int32_t tower, Faction invader) {
        auto unit = MakeUnit(field, "Footman", invader, tower, tower == 0 ? 1 : 0);
        field.Towers().Item(tower)->AddUnits(*unit, 100);
    }

    // Takes the tower up one level and moves the whole battle on by 2 s, which callers must count
    // in their timing. A failed ASSERT leaves only this helper; the calling test goes on.
    void UpgradeOnce(Battlefield& field, int32_t id) {
        Tower& tower = *field.Towers().Item(id);
        tower.SetUnitsCount(9);
        tower.CheckUpgrade();
        tower.Upgrade();
        ASSERT_TRUE(tower.Upgrading());
        field.Update(2.0f);
        ASSERT_FALSE(tower.Upgrading());
    }
};

TEST_F(BattlefieldTest, TheEnd) {
    struct EndCase {
        const char* name;
        std::vector<Faction> factions;
        State after;
    };
    // With a lone Neutral tower both sides are gone, so the conditions for losing and winning hold
    // together; the expected Lose shows that losing takes precedence.
    const EndCase cases[] = {
        {"no Self tower loses", {Faction::Enemy, Faction::Neutral}, State::Lose},
        {"no Self tower loses even without Enemy towers", {Faction::Neutral}, State::Lose},
        {"no Enemy tower wins", {Faction::Self, Faction::Neutral}, State::Win},
        {"both sides fight on", {Faction::Self, Faction::Enemy}, State::Battle},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = Sides(c.factions);
        // Created after the field, so only changes made by the Update below are counted: one for
        // an ended battle, none for a running one.
        StateLog log;
        field->Update(0.1f);
        EXPECT_EQ(field->BattleState(), c.after);
        EXPECT_EQ(log.states.size(), c.after == State::Battle ? 0u : 1u);
    }
}

TEST_F(BattlefieldTest, TheTimeLimitEndsInALoss) {
    auto field = Sides({Faction::Self, Faction::Enemy});
    field->SetTimer(45.0f);
    // 89 steps of 0.5 s make 44.5 s, just short of the limit. The 90th reaches 45 exactly and
    // loses, so the limit itself is already too late. Halves add up without rounding error, which
    // keeps the exact comparison valid.
    Step(*field, 0.5f, 89);
    EXPECT_EQ(field->BattleState(), State::Battle);
    field->Update(0.5f);
    EXPECT_EQ(field->BattleState(), State::Lose);
    EXPECT_FLOAT_EQ(field->TotalTime(), 45.0f);

    auto unlimited = Sides({Faction::Self, Faction::Enemy});
    // A timer of 0 means no limit: the battle is still running after 400 x 0.5 = 200 s.
    unlimited->SetTimer(0.0f);
    Step(*unlimited, 0.5f, 400);
    EXPECT_EQ(unlimited->BattleState(), State::Battle);
}

TEST_F(BattlefieldTest, AfterTheEndNothingMoves) {
    auto field = Make(MakeGraph({{0, "Infantry", Faction::Self, 10, {0, 0, 0}},
                                 {1, "Infantry", Faction::Enemy, 3, {30, 0, 0}}},
                                {{0, 1}}));
    field->Enqueue(*field->Towers().Item(0), *field->Towers().Item(1), Faction::Self, 0.0f);
    field->Update(0.5f);
    // Ended by hand while both sides still have towers and units are on the road, so a later
    // change could come only from the field still running.
    field->SwitchState(State::Win);
    const float time = field->TotalTime();
    const float count = field->Towers().Item(0)->UnitsCount();
    const auto position = field->Units()[0]->Position();
    Step(*field, 0.5f, 10);
    EXPECT_EQ(field->TotalTime(), time);
    EXPECT_EQ(field->Towers().Item(0)->UnitsCount(), count);
    // A unit spawned or arriving during the 5 s after the end would change this number.
    EXPECT_EQ(field->Units().size(), 3u);
    EXPECT_EQ(field->Units()[0]->Position(), position);
}

TEST_F(BattlefieldTest, InitialCountsAndUnitTotals) {
    auto field = Sides({Faction::Self, Faction::Enemy, Faction::Neutral, Faction::Enemy, Faction::Self, Faction::Self});
    EXPECT_EQ(field->TowersPlayerInitial(), 3);
    EXPECT_EQ(field->TowersNeutralInitial(), 1);
    EXPECT_EQ(field->TowersEnemyInitial(), 2);
    // The raw total is 2.5 + 5 + 5 = 12.5, shown as 13: a half is not cut off.
    field->Towers().Item(0)->SetUnitsCount(2.5f);
    EXPECT_EQ(field->CountTotalUnitsForUI(Faction::Self), 3 + 5 + 5);
    EXPECT_EQ(field->TowersCaptured(), 0);
}

TEST_F(BattlefieldTest, SubscribingTwiceHandlesOnce) {
    auto field = Sides({Faction::Self, Faction::Enemy});
    // The field from Sides is subscribed already, so this is the second call. A doubled handler
    // would record the next capture twice.
    field->Subscribe();
    Capture(*field, 1, Faction::Self);
    EXPECT_EQ(field->CaptureHistory().size(), 1u);
    // One call undoes both subscriptions: tower 0 falls, yet the history keeps its single entry.
    field->Unsubscribe();
    Capture(*field, 0, Faction::Enemy);
    EXPECT_EQ(field->CaptureHistory().size(), 1u);
}

TEST_F(BattlefieldTest, StarConditions) {
    rows_.Files["bsStarConditionUpgradeTower"] = R"({
        "up_3": {"Key": "up_3", "Count": 1, "Level": 3}, "up_2": {"Key": "up_2", "Count": 1, "Level": 2},
        "up_3_twice": {"Key": "up_3_twice", "Count": 2, "Level": 3}})";
    rows_.Files["bsStarConditionCapture"] = R"({
        "cap_2": {"Key": "cap_2", "Count": 1, "Level": 2}, "cap_3": {"Key": "cap_3", "Count": 1, "Level": 3}})";
    rows_.Files["bsStarConditionNoEnemyCapture"] = R"({
        "safe_0": {"Key": "safe_0", "EnemyCaptureLimit": 0}, "safe_1": {"Key": "safe_1", "EnemyCaptureLimit": 1}})";
    rows_.Files["bsStarConditionCompleteLevel"] = R"({"in_10": {"Key": "in_10", "Seconds": 10}})";
    rows_.Files["bsStarConditionCaptureAll"] = R"({"all": {"Key": "all"}})";
    // The rows of all five files are found by key in this one table.
    auto row = [&](const std::string& key) { return rows_.BsStarConditionTable()->Item(key); };

    // Towers 0 and 1 start at level 2. Towers 2 and 3 each have a road to 0, the pair that Capture
    // passes on for them.
    auto field = Make(MakeGraph({{0, "Infantry", Faction::Self, 5, {0, 0, 0}, 2},
                                 {1, "Infantry", Faction::Enemy, 5, {10, 0, 0}, 2},
                                 {2, "Infantry", Faction::Neutral, 5, {0, 0, 10}},
                                 {3, "Infantry", Faction::Self, 5, {10, 0, 10}}},
                                {{0, 1}, {1, 0}, {2, 0}, {3, 0}}));
    UpgradeOnce(*field, 0);
    UpgradeOnce(*field, 0);
    ASSERT_EQ(field->Towers().Item(0)->Level(), 4);
    // The two upgrades reached levels 3 and 4. A condition counts upgrades to exactly its level: 3
    // was reached once, which is not enough for a count of 2, going on to 4 does not count as
    // another 3, and the starting level 2 was never reached by an upgrade.
    EXPECT_TRUE(field->CheckCondition(row("up_3")));
    EXPECT_FALSE(field->CheckCondition(row("up_2")));
    EXPECT_FALSE(field->CheckCondition(row("up_3_twice")));
    EXPECT_TRUE(field->CheckCondition(row("in_10")));  // 4 s so far
    // 4 + 7 = 11 s, past the 10 allowed. From here on the field is not updated, so the captures
    // below can't end the battle, although the first one takes the last Enemy tower.
    Step(*field, 1.0f, 7);
    EXPECT_FALSE(field->CheckCondition(row("in_10")));

    Capture(*field, 1, Faction::Self);  // a level 2 tower
    EXPECT_TRUE(field->CheckCondition(row("cap_2")));
    EXPECT_FALSE(field->CheckCondition(row("cap_3")));
    EXPECT_EQ(field->TowersCaptured(), 1);

    Capture(*field, 2, Faction::Enemy);  // neutral to enemy counts for nobody
    EXPECT_TRUE(field->CheckCondition(row("safe_0")));
    EXPECT_EQ(field->TowersCaptured(), 1);
    Capture(*field, 3, Faction::Neutral);  // lost, to anyone
    // One tower lost by Self breaks a limit of 0 but still meets a limit of 1, so the limit is
    // inclusive.
    EXPECT_FALSE(field->CheckCondition(row("safe_0")));
    EXPECT_TRUE(field->CheckCondition(row("safe_1")));

    // Self holds 0 and 1, while 2 is Enemy and 3 is Neutral. Taking both completes the set.
    EXPECT_FALSE(field->CheckCondition(row("all")));
    Capture(*field, 2, Faction::Self);
    Capture(*field, 3, Faction::Self);
    EXPECT_TRUE(field->CheckCondition(row("all")));

    // A kind of condition the field doesn't know is an error, not an unmet goal, and null is
    // treated the same way.
    struct OtherGoal final : Model::Configs::IBrambleSiegeStarCondition {
        std::string GetDescription() const override { return {}; }
    } other;
    EXPECT_THROW((void)field->CheckCondition(&other), Ember::NotImplementedException);
    EXPECT_THROW((void)field->CheckCondition(nullptr), Ember::NotImplementedException);
}

TEST_F(BattlefieldTest, BadDocumentsBuildNothing) {
    struct BadCase {
        const char* file;
        const char* message;  // of a reader error; empty for a battlefield error
        const char* param;
        const char* value;
    };
    // The first three documents are refused by the reader with a message; the other three by the
    // battlefield, with the offending parameter and value.
    const BadCase cases[] = {
        {"duplicate_node.json", "Node with same key already exists!", "", ""},
        {"missing_node.json", "Missing node with id:9", "", ""},
        {"duplicate_edge.json", "Connection between 0 and 1 already exists", "", ""},
        {"faction_three.json", "", "Faction", "3"},
        {"unknown_tower.json", "", "TowerType", "Catapult"},
        {"ids_not_dense.json", "", "Id", "5"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            (void)Read(c.file);
            ADD_FAILURE() << "built";
        } catch (const Ember::ArgumentOutOfRangeException& e) {
            // A reader case landing here fails on its non-empty message. This handler stands
            // before the general one because handlers are tried in order and the first match wins.
            EXPECT_STREQ(c.message, "");
            EXPECT_EQ(e.ParamName(), c.param);
            EXPECT_EQ(e.ActualValue().value_or(""), c.value);
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// Our bundled levels, read by the real config manager, run 600 s without sends.
TEST(BundledLevelsTest, EveryLevelRunsTenMinutesAlone) {
    auto manager = std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                    std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
    // The table source is global. The lambda's copy of the pointer keeps the manager alive until
    // the source is cleared at the end.
    TowerLevelsHelper::SetTableSource([manager] { return manager->BsTowerTable(); });
    Client::ServiceBus::Instance().Wipe();
    int levels = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(EMBER_SOURCE_DIR) / "data/bramble_siege/levels")) {
        SCOPED_TRACE(entry.path().string());
        ++levels;
        auto field = std::make_unique<Battlefield>(BrambleGraphReader::ReadFile(entry.path().string()));
        // Built directly instead of through the fixture's Make, so the field has to be subscribed
        // here.
        field->Subscribe();
        for (const auto& edge : field->Graph().Edges()) {
            EXPECT_TRUE(edge.Metadata.Check()) << edge.From << "->" << edge.To;
            EXPECT_GT(edge.Metadata.Length(), 0.0f);
        }
        // 18000 frames of 1/30 s. With nobody sending units no tower can change sides, so the
        // battle must still be open, and production and decay must have kept each garrison between
        // 0 and its capacity.
        for (int frame = 0; frame < 600 * 30; ++frame) {
            field->Update(1.0f / 30.0f);
        }
        EXPECT_EQ(field->BattleState(), State::Battle);
        for (const Tower* tower : field->TowerList()) {
            EXPECT_GE(tower->UnitsCount(), 0.0f) << tower->Id();
            EXPECT_LE(tower->UnitsCount(), static_cast<float>(tower->Config()->Capacity())) << tower->Id();
        }
    }
    // Also catches an empty folder, with which the loop would check nothing. Adding or removing a
    // bundled level means changing this number.
    EXPECT_EQ(levels, 3);
    Client::ServiceBus::Instance().Wipe();
    TowerLevelsHelper::SetTableSource({});
}

}  // namespace
}  // namespace BrambleSiege::Gameplay::Data
