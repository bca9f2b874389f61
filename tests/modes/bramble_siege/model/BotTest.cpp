/*
 * Checks the computer player in three stages: rules measure towers and propose actions, SimpleAI
 * sorts the actions by priority and picks one, and the chosen action changes the battlefield. A
 * scripted random source stands in for chance, so priorities and delays can be worked out by hand,
 * and its draw count shows whether the bot has made a decision. The last tests cover the settings
 * documents: the bundled ones, the defaults, and the errors for content or files that can't be
 * used.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "BrambleSiegeFixture.h"
#include "base/Exceptions.h"
#include "modes/bramble_siege/model/AIConfig.h"
#include "modes/bramble_siege/model/SimpleAI.h"

namespace BrambleSiege::Gameplay::AI {
namespace {

using Data::Battlefield;
using Data::Faction;
using Data::Tower;
using Data::Testing::MakeGraph;
using Data::Testing::NodeSpec;
using Coef = AIRule::Coef;

// NaN equals nothing, not even itself, so the tests look for it with std::isnan.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Gives the listed numbers in turn, then 0; counts the draws.
class ScriptedRandom final : public Data::IUniformRandom {
public:
    explicit ScriptedRandom(std::deque<float> values = {}) : values_(std::move(values)) {}
    // Draws past the end of the script are counted too, so a test without a script gets zero noise
    // and can still tell how often the bot drew.
    float Next() override {
        ++draws;
        if (values_.empty()) return 0.0f;
        const float v = values_.front();
        values_.pop_front();
        return v;
    }
    int draws = 0;

private:
    std::deque<float> values_;
};

class BotTest : public Data::Testing::BrambleSiegeTest {
protected:
    // Appends one row to the fixture's JSON text: pop_back removes the brace closing the table,
    // and the added text ends with two braces, one for the row and one for the table. This works
    // only while the closing brace is the text's last character.
    BotTest() {
        // "Raider" towers send "Heavy" units (attack 4.3); "Fort" has defence 2.
        rows_.Files["bsTowerFactoryLevel"].pop_back();
        rows_.Files["bsTowerFactoryLevel"] +=
            R"(, "Raider_1": {"Key": "Raider_1", "TowerId": "Raider", "Level": 1, "Capacity": 10,
                "UnitProduceCooldownInSec": 1, "UnitDecreaseCooldownInSec": 1, "UnitId": "Heavy",
                "UpgradeCost": 5, "UpgradeDurationInSeconds": 2, "Defence": 1}})";
    }

    // The field gets the address of random_ and does not own it. As a fixture member, random_
    // outlives the fields that the tests hold as locals.
    std::unique_ptr<Battlefield> Field(const std::vector<NodeSpec>& nodes,
                                       const std::vector<std::pair<int32_t, int32_t>>& roads) {
        auto field = Make(MakeGraph(nodes, roads));
        field->SetRandom(&random_);
        return field;
    }

    // Self 0 (10 units), Enemy 1 (4), Neutral 2 (3); roads 0<->1, 0<->2.
    std::unique_ptr<Battlefield> Three() {
        return Field({{0, "Infantry", Faction::Self, 10, {0, 0, 0}},
                      {1, "Infantry", Faction::Enemy, 4, {10, 0, 0}},
                      {2, "Infantry", Faction::Neutral, 3, {0, 0, 10}}},
                     {{0, 1}, {1, 0}, {0, 2}, {2, 0}});
    }

    // Without coefficients the priority is the base priority plus noise, so tests can state it
    // directly.
    static AIRule Rule(AIActionType action, Faction target, float base, std::vector<Coef> coefs = {},
                       float coolDown = 1.0f) {
        AIRule rule;
        rule.RuleName = "test";
        rule.Action = action;
        rule.TargetFaction = target;
        rule.BasePriority = base;
        rule.Coefs = std::move(coefs);
        rule.CoolDown = coolDown;
        return rule;
    }

    // The default cooldown of 0.75 differs from every rule cooldown used with it, so a bot's
    // cooldown tells whether an action was chosen or the default applied.
    static AIConfig Config(std::vector<AIRule> rules, float minimum = 0.0f, float noise = 0.0f) {
        AIConfig config;
        config.Faction = Faction::Self;
        config.DefaultCooldown = 0.75f;
        config.RuleMinimumPriority = minimum;
        config.RuleRandomPriority = noise;
        config.Rules = std::move(rules);
        return config;
    }

    ScriptedRandom random_;
};

// A measure is clamped to 0..1 and then placed between From and To. With 0 to 2, 15 units of 10
// count as 1 and give 2, and 5 of 10 count as 0.5 and give 1.
TEST_F(BotTest, CoefficientsMeasureTheirTower) {
    auto field = Field({{0, "Infantry", Faction::Self, 15, {0, 0, 0}},
                        {1, "Infantry", Faction::Self, 5, {10, 0, 0}, 2},
                        {2, "Infantry", Faction::Self, 5, {20, 0, 0}},
                        {3, "Infantry", Faction::Enemy, 5, {30, 0, 0}},
                        {4, "Infantry", Faction::Enemy, 5, {40, 0, 0}},
                        {5, "Infantry", Faction::Neutral, 5, {50, 0, 0}}},
                       {{0, 1}, {1, 0}, {1, 2}, {2, 5}});
    field->Towers().Item(0)->SetUnitsCount(15);  // above capacity
    const Tower* t0 = field->Towers().Item(0);
    const Tower* t1 = field->Towers().Item(1);
    const Tower* t2 = field->Towers().Item(2);
    struct CoefCase {
        const char* name;
        Coef coef;
        const Tower* source;
        const Tower* target;
        float expected;
    };
    // The front measure is 1 when a road leads to a tower of another faction, neutral included,
    // and 0 otherwise: tower 2 has a road to the neutral 5, tower 0 only one to its own tower 1.
    // From may be above To; a full measure still gives To.
    const CoefCase cases[] = {
        {"units 15 of 10 clamps to To", {Coef::CoefType::UnitsCount, Coef::ApplyTo::Source, 0, 2}, t0, nullptr, 2.0f},
        {"units 5 of 10", {Coef::CoefType::UnitsCount, Coef::ApplyTo::Source, 0, 2}, t1, nullptr, 1.0f},
        {"the target is measured", {Coef::CoefType::UnitsCount, Coef::ApplyTo::Target, 0, 2}, t0, t1, 1.0f},
        {"level 2 of 4", {Coef::CoefType::Level, Coef::ApplyTo::Source, 0, 1}, t1, nullptr, 0.5f},
        {"3 of 6 towers", {Coef::CoefType::TowersCount, Coef::ApplyTo::Source, 0, 1}, t0, nullptr, 0.5f},
        {"a road to a neutral tower is the front", {Coef::CoefType::OnFront, Coef::ApplyTo::Source, 0, 1}, t2, nullptr,
         1.0f},
        {"roads to own towers only", {Coef::CoefType::OnFront, Coef::ApplyTo::Source, 0.25f, 1}, t0, nullptr, 0.25f},
        {"From above To", {Coef::CoefType::OnFront, Coef::ApplyTo::Source, 1, 0.5f}, t2, nullptr, 0.5f},
    };
    for (const CoefCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(AIRule::CalcCoef(c.coef, c.source, c.target, *field), c.expected);
    }
}

// The expected values fit (own - 1) / (towers - 2): 3 of 6 gives 2/4 = 0.5, 2 of 2 gives 1/0,
// infinite and clamped to 1, and 1 of 2 gives 0/0, which is NaN. Code that uses priorities must
// therefore cope with NaN.
TEST_F(BotTest, TowersCountOnTwoTowersIsOneOrNaN) {
    const Coef coef{Coef::CoefType::TowersCount, Coef::ApplyTo::Source, 0, 1};
    auto both = Field({{0, "Infantry", Faction::Self, 5, {0, 0, 0}}, {1, "Infantry", Faction::Self, 5, {10, 0, 0}}},
                      {{0, 1}});
    EXPECT_EQ(AIRule::CalcCoef(coef, both->Towers().Item(0), nullptr, *both), 1.0f);
    auto split = Field({{0, "Infantry", Faction::Self, 5, {0, 0, 0}}, {1, "Infantry", Faction::Enemy, 5, {10, 0, 0}}},
                       {{0, 1}});
    EXPECT_TRUE(std::isnan(AIRule::CalcCoef(coef, split->Towers().Item(0), nullptr, *split)));
}

// The source's units times their attack, divided by the target's defence, must be at least the
// target's units. 10 against a Fort count as 5 and fail against 6, while 12 count as 6 and
// succeed. Three Heavy units count as 3 x 4.3 = 12.9, enough for 12.9 but not for 13.
TEST_F(BotTest, CanCaptureWeighsTheWholeGarrisonByAttackAndDefence) {
    struct CaptureCase {
        const char* name;
        const char* sourceType;
        float source;
        const char* targetType;
        float target;
        bool expected;
    };
    const CaptureCase cases[] = {
        {"equal garrisons", "Infantry", 6, "Infantry", 6, true},
        {"one more defender", "Infantry", 6, "Infantry", 7, false},
        {"defence 2 halves the attack", "Infantry", 10, "Fort", 6, false},
        {"defence 2, exactly enough", "Infantry", 12, "Fort", 6, true},
        {"attack 4.3", "Raider", 3, "Infantry", 12.9f, true},
        {"attack 4.3, one short", "Raider", 3, "Infantry", 13, false},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = Field({{0, c.sourceType, Faction::Self, 1, {0, 0, 0}}, {1, c.targetType, Faction::Enemy, 1, {10, 0, 0}}},
                           {{0, 1}});
        field->Towers().Item(0)->SetUnitsCount(c.source);
        field->Towers().Item(1)->SetUnitsCount(c.target);
        EXPECT_EQ(AIRule::CanCapture(*field->Towers().Item(0), *field->Towers().Item(1)), c.expected);
    }
}

TEST_F(BotTest, RulesProposeTheirActions) {
    auto field = Three();
    struct FillCase {
        const char* name;
        AIRule rule;
        std::vector<std::pair<int32_t, int32_t>> expected;  // source, target (-1 for none)
    };
    // All towers here are Infantry, so a filter for Fort leaves nothing. An id that names no tower
    // type is passed over without an error.
    AIRule typed = Rule(AIActionType::Attack, Faction::Enemy, 1);
    typed.TargetTowerType = {"Fort"};
    AIRule unknownType = Rule(AIActionType::Attack, Faction::Neutral, 1);
    unknownType.TargetTowerType = {"NoSuchTower", "Infantry"};
    // An Upgrade action has no target, shown as -1, and its rule's target faction plays no part.
    // TopUp needs a second own tower, because a tower can't send units to itself.
    const FillCase cases[] = {
        {"attack the enemy", Rule(AIActionType::Attack, Faction::Enemy, 1), {{0, 1}}},
        {"attack neutrals", Rule(AIActionType::Attack, Faction::Neutral, 1), {{0, 2}}},
        {"a filter that does not match", typed, {}},
        {"an unknown id matches nothing, the other still does", unknownType, {{0, 2}}},
        {"capture what 10 units can take", Rule(AIActionType::Capture, Faction::Enemy, 1), {{0, 1}}},
        {"upgrade own towers", Rule(AIActionType::Upgrade, Faction::Enemy, 1), {{0, -1}}},
        {"top up needs two own towers", Rule(AIActionType::TopUp, Faction::Enemy, 1), {}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AIAction> actions;
        // Actions come only from towers of the faction passed in, here tower 0, and carry their
        // rule's cooldown along for the bot to use later.
        c.rule.FillActions(*field, Faction::Self, actions);
        std::vector<std::pair<int32_t, int32_t>> got;
        for (const AIAction& a : actions) {
            got.emplace_back(a.Source->Id(), a.Target != nullptr ? a.Target->Id() : -1);
            EXPECT_EQ(a.Action, c.rule.Action);
            EXPECT_EQ(a.Faction, Faction::Self);
            EXPECT_EQ(a.CoolDown, c.rule.CoolDown);
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(BotTest, TopUpIgnoresTargetFactionAndCaptureNeedsStrength) {
    auto field = Field({{0, "Infantry", Faction::Self, 10, {0, 0, 0}},
                        {1, "Infantry", Faction::Self, 2, {10, 0, 0}},
                        {2, "Infantry", Faction::Enemy, 9, {20, 0, 0}},
                        {3, "Infantry", Faction::Enemy, 11, {30, 0, 0}}},
                       {{0, 1}, {1, 0}, {1, 2}, {2, 3}, {3, 2}});
    std::vector<AIAction> actions;
    // The target faction is Enemy, yet both proposals stay between Self's towers: 0 to 1, then 1
    // to 0.
    Rule(AIActionType::TopUp, Faction::Enemy, 1).FillActions(*field, Faction::Self, actions);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].Target->Id(), 1);
    EXPECT_EQ(actions[1].Target->Id(), 0);
    actions.clear();
    // 10 units reach 2 (9 defenders, through 1) and 3 (11 defenders, through 2: not own roads).
    Rule(AIActionType::Capture, Faction::Enemy, 1).FillActions(*field, Faction::Self, actions);
    // Tower 1 borders tower 2 but has only 2 units against 9. Tower 0 has no direct road there,
    // yet it qualifies, since the way leads through an own tower.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Source->Id(), 0);
    EXPECT_EQ(actions[0].Target->Id(), 2);
}

// Every comparison with NaN is false, so comparing priorities directly would give a sort no
// consistent order. ActionsCompare has to rank NaN explicitly, behind even negative numbers.
TEST_F(BotTest, SortingPutsNaNLastAndKeepsTheChoice) {
    auto make = [](std::vector<float> priorities) {
        std::vector<AIAction> actions;
        for (size_t i = 0; i < priorities.size(); ++i) {
            AIAction a;
            a.Priority = priorities[i];
            // The position in the input serves as a name, so that actions with equal priority can
            // be told apart after sorting.
            a.DebugInfo = std::to_string(i);
            actions.push_back(a);
        }
        return actions;
    };
    struct SortCase {
        std::vector<float> withNaN;
        std::vector<float> without;
    };
    // Each pair holds the same numbers with and without NaN. The front of the sorted list must be
    // the same in both, since that is the action the bot considers.
    const SortCase cases[] = {
        {{NaN, 1, 3, 2}, {1, 3, 2}},
        {{1, NaN, NaN, 0.5f, 4}, {1, 0.5f, 4}},
        {{NaN, NaN, -1}, {-1}},
        {{2, 2, NaN, 1}, {2, 2, 1}},
        {{5, NaN}, {5}},
    };
    for (const SortCase& c : cases) {
        auto mixed = make(c.withNaN);
        auto plain = make(c.without);
        SimpleAI::SortActions(mixed);
        SimpleAI::SortActions(plain);
        ASSERT_FALSE(std::isnan(mixed.front().Priority));
        EXPECT_EQ(mixed.front().Priority, plain.front().Priority);
        for (size_t i = 0; i + 1 < mixed.size(); ++i) {
            EXPECT_LE(SimpleAI::ActionsCompare(mixed[i], mixed[i + 1]), 0);
        }
        // The lists differ in length by the number of NaNs, so exactly that many places at the end
        // must hold NaN.
        for (size_t i = plain.size(); i < mixed.size(); ++i) {
            EXPECT_TRUE(std::isnan(mixed[i].Priority));
        }
    }
    // Equal priorities keep their list order.
    auto ties = make({1, 2, 2, 1});
    SimpleAI::SortActions(ties);
    EXPECT_EQ(ties[0].DebugInfo, "1");
    EXPECT_EQ(ties[1].DebugInfo, "2");
    EXPECT_EQ(SimpleAI::ActionsCompare(ties[0], ties[3]), -1);
    EXPECT_EQ(SimpleAI::ActionsCompare(ties[3], ties[0]), 1);
}

TEST_F(BotTest, TheBestActionAboveTheMinimumIsCarriedOut) {
    auto field = Three();
    // Attack on the enemy: 2 x (target units 4/10 -> 0.4) = 0.8; on the neutral 2 x 0.3 = 0.6.
    const Coef targetUnits{Coef::CoefType::UnitsCount, Coef::ApplyTo::Target, 0, 1};
    // The weaker rule is listed first, and the two rules have different cooldowns, so the results
    // show that priority decides, not list order, and whose cooldown is taken.
    SimpleAI bot(Config({Rule(AIActionType::Attack, Faction::Neutral, 2, {targetUnits}, 1.5f),
                         Rule(AIActionType::Attack, Faction::Enemy, 2, {targetUnits}, 2.5f)}),
                 *field);
    bot.UpdateSystem(0.25f);
    ASSERT_TRUE(bot.LastSelectedAction().has_value());
    EXPECT_EQ(bot.LastSelectedAction()->Target->Id(), 1);
    EXPECT_FLOAT_EQ(bot.LastSelectedAction()->Priority, 0.8f);
    EXPECT_EQ(bot.Cooldown(), 2.5f);  // set, the step's overshoot dropped
    ASSERT_EQ(bot.Actions().size(), 2u);
    // The attack queues half of the 10 units, and they leave the tower's count at once, before any
    // of them has spawned.
    EXPECT_EQ(field->SpawnSystem().ActiveQueues().size(), 1u);
    EXPECT_EQ(field->Towers().Item(0)->UnitsCount(), 5.0f);
    EXPECT_EQ(random_.draws, 2);  // one draw per action
}

TEST_F(BotTest, APriorityEqualToTheMinimumDoesNothing) {
    auto field = Three();
    // Both numbers are 0.5, which a float holds exactly. The priority has to be above the minimum,
    // not equal to it.
    SimpleAI bot(Config({Rule(AIActionType::Attack, Faction::Enemy, 0.5f)}, 0.5f), *field);
    bot.UpdateSystem(0.1f);
    EXPECT_FALSE(bot.LastSelectedAction().has_value());
    EXPECT_EQ(bot.Cooldown(), 0.75f);
    EXPECT_TRUE(field->SpawnSystem().ActiveQueues().empty());
    // No action at all waits the default too.
    SimpleAI idle(Config({Rule(AIActionType::TopUp, Faction::Enemy, 5)}), *field);
    idle.UpdateSystem(0.1f);
    EXPECT_FALSE(idle.LastSelectedAction().has_value());
    EXPECT_EQ(idle.Cooldown(), 0.75f);
}

TEST_F(BotTest, ANaNPriorityIsNeverCarriedOut) {
    // Two towers, one each: the TowersCount measure is NaN.
    auto field = Field({{0, "Infantry", Faction::Self, 10, {0, 0, 0}}, {1, "Infantry", Faction::Enemy, 1, {10, 0, 0}}},
                       {{0, 1}, {1, 0}});
    // The minimum is -1000, so any ordinary priority would pass. Only NaN fails, because no
    // comparison with it is true.
    SimpleAI bot(Config({Rule(AIActionType::Attack, Faction::Enemy, 1,
                              {{Coef::CoefType::TowersCount, Coef::ApplyTo::Source, 0, 1}})},
                        -1000.0f),
                 *field);
    bot.UpdateSystem(0.1f);
    EXPECT_FALSE(bot.LastSelectedAction().has_value());
    EXPECT_TRUE(field->SpawnSystem().ActiveQueues().empty());
}

TEST_F(BotTest, TheBotWaitsUntilItsCooldownDropsBelowZero) {
    auto field = Three();
    SimpleAI bot(Config({Rule(AIActionType::Attack, Faction::Enemy, 1, {}, 1.0f)}), *field);
    // The cooldown starts at 0 and the bot decides only once it is below 0, so a step of length
    // zero triggers nothing.
    bot.UpdateSystem(0.0f);  // 0 - 0 is not below 0
    EXPECT_EQ(random_.draws, 0);
    bot.UpdateSystem(0.001f);  // the first decision
    EXPECT_EQ(random_.draws, 1);
    EXPECT_EQ(bot.Cooldown(), 1.0f);
    // Two halves bring 1.0 to exactly 0, with no rounding, so the bot still waits. The next step
    // makes it -0.25, and the cooldown is then set to 1.0 again, not 0.75: the overshoot isn't
    // carried over.
    bot.UpdateSystem(0.5f);
    bot.UpdateSystem(0.5f);  // exactly 0: still waiting
    EXPECT_EQ(random_.draws, 1);
    bot.UpdateSystem(0.25f);
    EXPECT_EQ(random_.draws, 2);
    EXPECT_EQ(bot.Cooldown(), 1.0f);
}

TEST_F(BotTest, NoiseIsOneDrawPerActionInOrder) {
    auto field = Three();
    // Assigned in place, so the address held by the field stays valid, and the draw count starts
    // again from 0.
    random_ = ScriptedRandom({0.0f, 0.9f});
    // Equal base priorities; the noise decides: the neutral (second) gets 0.9 x 2.
    SimpleAI bot(Config({Rule(AIActionType::Attack, Faction::Enemy, 1), Rule(AIActionType::Attack, Faction::Neutral, 1)},
                        0.0f, 2.0f),
                 *field);
    bot.UpdateSystem(0.1f);
    ASSERT_TRUE(bot.LastSelectedAction().has_value());
    // The enemy's action draws 0 and stays at 1; the neutral's draws 0.9 and reaches 1 + 0.9 x 2 =
    // 2.8. Had the draws been handed out in the other order, the enemy would win.
    EXPECT_EQ(bot.LastSelectedAction()->Target->Id(), 2);
    EXPECT_FLOAT_EQ(bot.LastSelectedAction()->Priority, 2.8f);
    // Actions() is the sorted list, so the loser, proposed first, now stands second.
    EXPECT_FLOAT_EQ(bot.Actions()[1].Priority, 1.0f);
}

// Each wave takes half of what is left, rounded down: 13.5 sends 6 and leaves 7.5, which sends 3
// and leaves 4.5, which sends 2 and leaves 2.5.
TEST_F(BotTest, ACaptureSendsThreeHalvesWithDrawnDelays) {
    auto field = Three();
    field->Towers().Item(0)->SetUnitsCount(13.5f);
    random_ = ScriptedRandom({0.5f, 0.25f});
    AIAction capture{AIActionType::Capture, 1, 1, field->Towers().Item(0), field->Towers().Item(1), field.get(),
                     Faction::Self, {}};
    capture.Invoke();
    const auto& queues = field->SpawnSystem().ActiveQueues();
    ASSERT_EQ(queues.size(), 3u);
    EXPECT_EQ(queues[0].Count, 6);
    EXPECT_EQ(queues[1].Count, 3);
    EXPECT_EQ(queues[2].Count, 2);
    EXPECT_FLOAT_EQ(field->Towers().Item(0)->UnitsCount(), 2.5f);
    // The first wave leaves at once and uses no draw. The later delays add up and fit 0.3 s times
    // the draw: 0.5 gives 0.15, then 0.25 adds 0.075 to make 0.225.
    EXPECT_FLOAT_EQ(queues[0].Dt, 0.0f);
    EXPECT_FLOAT_EQ(queues[1].Dt, 0.15f);
    EXPECT_FLOAT_EQ(queues[2].Dt, 0.225f);
    EXPECT_EQ(random_.draws, 2);
}

TEST_F(BotTest, ACaptureWithTooFewUnitsStillDrawsItsDelays) {
    auto field = Three();
    // Half of 1 rounds down to 0, so no wave is queued. The two delay draws happen all the same,
    // so the number of random values used doesn't depend on the garrison.
    field->Towers().Item(0)->SetUnitsCount(1.0f);
    AIAction capture{AIActionType::Capture, 1, 1, field->Towers().Item(0), field->Towers().Item(1), field.get(),
                     Faction::Self, {}};
    capture.Invoke();
    EXPECT_TRUE(field->SpawnSystem().ActiveQueues().empty());
    EXPECT_EQ(random_.draws, 2);
}

TEST_F(BotTest, AnAttackFromOneAndAHalfUnitsSendsNothingButWaits) {
    auto field = Three();
    // Half of 1.5 is 0.75, rounded down to 0. The action still counts as chosen, so the bot waits
    // the rule's 4 s and not the default 0.75, and the tower keeps its units.
    field->Towers().Item(0)->SetUnitsCount(1.5f);
    SimpleAI bot(Config({Rule(AIActionType::Attack, Faction::Enemy, 1, {}, 4.0f)}), *field);
    bot.UpdateSystem(0.1f);
    ASSERT_TRUE(bot.LastSelectedAction().has_value());
    EXPECT_TRUE(field->SpawnSystem().ActiveQueues().empty());
    EXPECT_EQ(field->Towers().Item(0)->UnitsCount(), 1.5f);
    EXPECT_EQ(bot.Cooldown(), 4.0f);
}

TEST_F(BotTest, UpgradeActionsUpgrade) {
    auto field = Three();
    SimpleAI bot(Config({Rule(AIActionType::Upgrade, Faction::Enemy, 1)}), *field);
    // Checked beforehand, so that a failure below points at the bot and not at a tower that was
    // unable to upgrade.
    ASSERT_TRUE(field->Towers().Item(0)->CanUpgrade());
    bot.UpdateSystem(0.1f);
    ASSERT_TRUE(bot.LastSelectedAction().has_value());
    // Whatever uses the selected action must expect a null target for upgrades.
    EXPECT_EQ(bot.LastSelectedAction()->Target, nullptr);
    EXPECT_TRUE(field->Towers().Item(0)->Upgrading());
}

TEST_F(BotTest, BotsStopWithTheBattle) {
    auto field = Field({{0, "Infantry", Faction::Self, 10, {0, 0, 0}}, {1, "Infantry", Faction::Self, 1, {10, 0, 0}}},
                       {{0, 1}, {1, 0}});
    // The field takes ownership of the bot. With two own towers the TopUp rule has something to
    // propose, so a bot that kept running would draw.
    field->AddSystem(std::make_unique<SimpleAI>(Config({Rule(AIActionType::TopUp, Faction::Enemy, 1)}), *field));
    field->Update(0.1f);  // no enemy: won before any system runs again
    ASSERT_EQ(field->BattleState(), Battlefield::State::Win);
    // Remembered instead of assumed to be 0, so the check doesn't depend on whether the bot acted
    // in the update that won the battle. The 5 s that follow are far longer than its cooldown of
    // 1.
    const int draws = random_.draws;
    field->Update(5.0f);
    EXPECT_EQ(random_.draws, draws);
}

TEST(BotSettingsTest, BundledSettingsRead) {
    int count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(EMBER_SOURCE_DIR) / "data/bramble_siege/bots")) {
        SCOPED_TRACE(entry.path().string());
        ++count;
        // A document that doesn't read throws and fails the test, with the trace above naming the
        // file.
        const AIConfig config = AIConfig::ReadFile(entry.path());
        EXPECT_FALSE(config.Rules.empty());
    }
    // Keeps the test from passing on an empty folder. More settings may be added without changing
    // it.
    EXPECT_GE(count, 2);
}

// Each member has a value of its own where it can, so a mix-up of two members shows. The second
// coefficient names only its type, which brings out the defaults.
TEST(BotSettingsTest, ReadsEveryMember) {
    const AIConfig config = AIConfig::Read(R"({
        "RuleRandomPriority": 0.25, "DefaultCooldown": 1.5, "RuleMinimumPriority": 0.1, "Faction": "Enemy",
        "Rules": [{"RuleName": "take", "Action": "Capture", "TargetFaction": "Neutral", "TargetTowerType": ["a", "b"],
                   "BasePriority": 2, "CoolDown": 3,
                   "Coefs": [{"Type": "Level", "Target": "Target", "From": 0.5, "To": 0.75}, {"Type": "OnFront"}]}]})",
                                           "inline");
    EXPECT_EQ(config.RuleRandomPriority, 0.25f);
    EXPECT_EQ(config.DefaultCooldown, 1.5f);
    EXPECT_EQ(config.RuleMinimumPriority, 0.1f);
    EXPECT_EQ(config.Faction, Faction::Enemy);
    ASSERT_EQ(config.Rules.size(), 1u);
    const AIRule& rule = config.Rules[0];
    EXPECT_EQ(rule.RuleName, "take");
    EXPECT_EQ(rule.Action, AIActionType::Capture);
    EXPECT_EQ(rule.TargetFaction, Faction::Neutral);
    EXPECT_EQ(rule.TargetTowerType, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rule.BasePriority, 2.0f);
    EXPECT_EQ(rule.CoolDown, 3.0f);
    ASSERT_EQ(rule.Coefs.size(), 2u);
    EXPECT_EQ(rule.Coefs[0].Type, Coef::CoefType::Level);
    EXPECT_EQ(rule.Coefs[0].Target, Coef::ApplyTo::Target);
    EXPECT_EQ(rule.Coefs[0].From, 0.5f);
    EXPECT_EQ(rule.Coefs[0].To, 0.75f);
    // A new coefficient measures the source from 0 to 1.
    EXPECT_EQ(rule.Coefs[1].Target, Coef::ApplyTo::Source);
    EXPECT_EQ(rule.Coefs[1].From, 0.0f);
    EXPECT_EQ(rule.Coefs[1].To, 1.0f);
}

// An upgrade action has no target tower to measure, so the rule is refused while reading, before a
// bot could use it. The JSON itself is valid, hence the ArgumentException, which names the rule.
TEST(BotSettingsTest, AnUpgradeRuleCannotMeasureTheTarget) {
    try {
        AIConfig::Read(R"({"Faction": "Self", "Rules": [{"RuleName": "grow", "Action": "Upgrade",
                           "Coefs": [{"Type": "Level", "Target": "Target"}]}]})",
                       "inline");
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "AI rule 'grow': an upgrade rule cannot measure the target");
    }
}

TEST(BotSettingsTest, ADocumentThatDoesNotReadNamesTheFileAndTheMember) {
    struct BadCase {
        const char* json;
        const char* message;
    };
    // The path to the member includes list positions, as in Rules[0].Coefs[0].From. Names are
    // case-sensitive and unknown ones are refused: Cooldown in place of CoolDown is an error and
    // doesn't silently leave the default in force.
    const BadCase cases[] = {
        {R"({"Rules": []})", "Bot settings `bots/x.json`: member `Faction`: missing"},
        {R"({"Faction": "Ally", "Rules": []})",
         "Bot settings `bots/x.json`: member `Faction`: expected one of Self, Neutral, Enemy"},
        {R"({"Faction": "Self", "Rules": [{"Action": "Fly"}]})",
         "Bot settings `bots/x.json`: member `Rules[0].Action`: expected one of Upgrade, Attack, Capture, TopUp"},
        {R"({"Faction": "Self", "Rules": [{"Action": "Attack", "Coefs": [{"Type": "OnFront", "From": "x"}]}]})",
         "Bot settings `bots/x.json`: member `Rules[0].Coefs[0].From`: expected a number"},
        {R"({"Faction": "Self", "Rules": [{"Action": "Attack", "Cooldown": 1}]})",
         "Bot settings `bots/x.json`: member `Rules[0].Cooldown`: unknown member"},
        {R"({"Faction": "Self", "Rules": {}})", "Bot settings `bots/x.json`: member `Rules`: expected a list"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AIConfig::Read(c.json, "bots/x.json");
            ADD_FAILURE() << "no error";
        } catch (const Ember::FormatException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    try {
        AIConfig::Read("{\"Faction\": ", "bots/x.json");
        ADD_FAILURE() << "no error";
    } catch (const Ember::FormatException& e) {
        // Only the beginning, with file and line, is compared; the exact wording after it is left
        // open. Searching backwards from position 0 tests for a prefix.
        EXPECT_EQ(std::string(e.Message()).rfind("Bot settings `bots/x.json`: line 1", 0), 0u) << e.Message();
    }
    // A missing file gives the same exception type as bad content, so callers need only one
    // handler.
    EXPECT_THROW(AIConfig::ReadFile("/nonexistent/bot.json"), Ember::FormatException);
}

// The bot's file is named from outside: a pipe or a device in its place is refused without
// waiting on it or reading it to the end, and a long name is shown cut short.
TEST(BotSettingsTest, ABotFileThatIsNoRegularFileIsRefusedAtOnceAndALongNameIsCut) {
    // The process id keeps test processes running at the same time apart. The folder is cleared
    // first in case an earlier run with the same id left it behind.
    const auto folder = std::filesystem::temp_directory_path() / ("ember_bot_file_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so a reader without a file type check would hang on either. The link also shows that the
    // type of its destination counts, not that of the link.
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
    for (const char* name : {"pipe.json", "zero.json"}) {
        try {
            AIConfig::ReadFile(folder / name);
            ADD_FAILURE() << name << " was read";
        } catch (const Ember::FormatException& e) {
            EXPECT_NE(std::string(e.Message()).find("is not a regular file"), std::string::npos) << e.Message();
        }
    }
    // Far longer than the 255 bytes that common file systems allow for a name, so the lookup
    // itself fails. That failure too must arrive as a FormatException, without the whole name in
    // its message.
    const std::string longName(131071, 'b');
    try {
        AIConfig::ReadFile(folder / longName);
        ADD_FAILURE() << "no error";
    } catch (const Ember::FormatException& e) {
        EXPECT_LT(std::string(e.Message()).size(), 1000u);
    }
    // Removes the link itself, not the device it points to.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace BrambleSiege::Gameplay::AI
