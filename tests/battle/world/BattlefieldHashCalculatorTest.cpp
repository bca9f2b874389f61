/*
 * Fixes the numbers the battlefield hash gives, from single values up to a whole field, and sets
 * them against the field comparison. Primitives are checked against literal results, and a
 * battlefield with two fighting units against a golden file. The later tests change one thing at a
 * time to show where Calculate and Compare disagree: order of units, agent flags and extra
 * talents. Several of them fill two battlefields from the same kit, whose unit ids keep counting
 * from one to the next.
 */
#include "battle/world/BattlefieldHashCalculator.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "../kit/UnitKit.h"
#include "battle/kit/StubAgent.h"
#include "support/Golden.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using Hash = BattlefieldHashCalculator;
using TestKit::At;

// The input is UTF-8 but the hash runs over UTF-16 units, so the two bytes of the Cyrillic letter
// count as one unit. The two words that look alike on screen differ in that first unit and get
// different hashes.
TEST(BattlefieldHashPrimitives, StringsHashTheirUtf16CodeUnits) {
    const std::vector<std::pair<std::optional<std::string>, int32_t>> cases{
        {std::nullopt, 0},
        {"", 757602046},
        {"a", -842352707},
        {"ab", 938310215},
        {"\xD0\xA1ollision", -946499352},  // Cyrillic capital Es first
        {"Collision", 382010950},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Hash::Calculate(text), expected) << text.value_or("(null)");
    }
    // The cast gives the null a pointer type, so that the overload for C strings is the one
    // called; it answers 0, as the empty optional does.
    EXPECT_EQ(Hash::Calculate(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(Hash::Calculate("ab"), 938310215);
    EXPECT_NE(Hash::Calculate("ac"), Hash::Calculate("ab"));
}

// A 64-bit value is folded by XORing its upper and lower halves, and vectors add up their folded
// components in 32 bits. In the last check 0x7FFFFFFF + 0x7FFFFFFF wraps to -2, and adding 2 gives
// 0.
TEST(BattlefieldHashPrimitives, NumbersVectorsAndRotations) {
    EXPECT_EQ(Hash::Calculate(int32_t{-7}), -7);
    EXPECT_EQ(Hash::Calculate(true), 1);
    EXPECT_EQ(Hash::Calculate(false), 0);
    // The upper half is 5 and the lower half is 3, and 5 XOR 3 is 6.
    EXPECT_EQ(Hash::Calculate(int64_t{0x0000000500000003}), 6);
    EXPECT_EQ(Hash::Calculate(F64::FromRaw(-1)), 0);  // all ones XOR all ones
    // One has the raw value 0x100000000: upper half 1, lower half 0, so the fold gives 1.
    EXPECT_EQ(Hash::Calculate(F64::One), 1);
    // By component: 0x100000002 folds to 1 XOR 2 = 3, 3 stays 3, and -1 folds to 0, which makes 6.
    const F64Vec3 v = F64Vec3::FromRaw(0x100000002, 3, -1);
    EXPECT_EQ(Hash::Calculate(v), 3 + 3 + 0);
    EXPECT_EQ(Hash::Calculate(std::optional<F64Vec3>(v)), 6);
    EXPECT_EQ(Hash::Calculate(std::optional<F64Vec3>()), 0);
    // Three components are zero and the fourth is one, so the sum is 1.
    EXPECT_EQ(Hash::Calculate(F64Quat::Identity()), 1);
    // Sums wrap.
    EXPECT_EQ(Hash::Calculate(F64Vec3::FromRaw(0x7FFFFFFF, 0x7FFFFFFF, 2)), 0);
}

struct BattlefieldHash : ::testing::Test {
    TestKit::UnitKit Kit;

    static std::unique_ptr<Battlefield> Empty(int32_t players, int32_t enemies) {
        auto battlefield = std::make_unique<Battlefield>();
        battlefield->ActivePlayerCount = players;
        battlefield->ActiveEnemyCount = enemies;
        return battlefield;
    }

    static std::shared_ptr<TalentLevels> Talents(std::initializer_list<std::pair<std::string, std::string>> entries) {
        auto talents = std::make_shared<TalentLevels>();
        for (const auto& [id, level] : entries) {
            talents->Add(id, level);
        }
        return talents;
    }

    // Two units that fight each other, with raw positions, states and timers.
    void Fill(Battlefield& battlefield) {
        // The kit adds units to the battlefield that Field points at, so this must be set before
        // the first Add.
        Kit.Field = &battlefield;
        // Raw values carry 32 fraction bits: 0x180000000 is 1.5 and -0x40000000 is -0.25. The
        // fractions make sure the lower halves take part in the hash too.
        Unit& a = Kit.Add(CharacterGroup::Player, F64Vec3::FromRaw(0x180000000, 0, -0x40000000));
        Unit& b = Kit.Add(CharacterGroup::Enemy, F64Vec3::FromRaw(0x500000000, 0x20000000, 0x300000000), 2);
        a.Health = F64(120);
        b.Health = F64::FromRaw(0x2A80000000);
        a.Rotation = F64Quat(F64::Zero, F64::Half, F64::Zero, F64::Half);
        a.SetOverriddenMoveTarget(F64Vec3::FromRaw(0x500000000, 0, 0x300000000));
        // The units target each other, so a hash that followed each target into the full unit
        // would never come to an end.
        a.DefaultAttackState->SetTarget(&b);
        a.DefaultAttackState->SetState(AttackState::PreAttack);
        b.DefaultAttackState->SetTarget(&a);
        b.DefaultAttackState->ShouldAttack = false;
        // A second attack machine in another state, with a timer entry, puts more than the default
        // attack into the hash.
        AttackMachineState& slam = Kit.AddSpecial(b, "slam", false);
        slam.SetState(AttackState::CoolDown);
        slam.TimerEntries().Add(AttackState::None, "slam-cooldown");
        battlefield.ActivePlayerCount = 1;
        battlefield.ActiveEnemyCount = 1;
        battlefield.PlayerTalents = Talents({{"fury", "fury_2"}, {"guard", "guard_1"}});
    }
};

TEST_F(BattlefieldHash, WithoutUnitsOrTalentsItIsTheActiveCountsXored) {
    // 3 XOR 5 is 6: binary 011 and 101 give 110.
    EXPECT_EQ(Hash::Calculate(*Empty(3, 5)), 6);
    auto battlefield = Empty(3, 5);
    battlefield->EnemyTalents = Talents({{"any", "a"}});
    EXPECT_EQ(Hash::Calculate(*battlefield), 6 + -842352707);  // the level row's key, not the talent id
}

TEST_F(BattlefieldHash, AFixedBattlefieldHashesToItsGolden) {
    Battlefield battlefield;
    Fill(battlefield);
    std::ostringstream out;
    // Each unit gets its own line before the total, so a mismatch shows which unit changed, and
    // whether it was in its state or its targets.
    for (const auto& unit : battlefield.Units) {
        out << "unit " << unit->Id() << " " << Hash::Calculate(*unit) << " targets " << Hash::CalculateTargets(*unit)
            << "\n";
    }
    out << "battlefield " << Hash::Calculate(battlefield) << "\n";
    TestSupport::ExpectMatchesGolden("tests/battle/world/data/BattlefieldHash.golden", out.str());
}

// The hash combines units without regard to their place in the list, while Compare pairs them by
// index. Equal hashes therefore do not prove that two battlefields are equal in order.
TEST_F(BattlefieldHash, SwappedUnitsKeepTheHashButFailTheComparison) {
    Battlefield first;
    Fill(first);
    Battlefield second;
    Fill(second);
    EXPECT_FALSE(Hash::Compare(first, second));
    // The second pair has ids 2 and 3; with the first pair's ids it is the same battlefield.
    second.Units[0]->SetId(0);
    second.Units[1]->SetId(1);
    EXPECT_EQ(Hash::Calculate(first), Hash::Calculate(second));
    EXPECT_TRUE(Hash::Compare(first, second));
    std::swap(second.Units[0], second.Units[1]);
    EXPECT_EQ(Hash::Calculate(first), Hash::Calculate(second));
    EXPECT_FALSE(Hash::Compare(first, second));
}

TEST_F(BattlefieldHash, TheAgentFlagsCountOnlyWithAnAgentAndAreNotCompared) {
    Battlefield first;
    Fill(first);
    Battlefield second;
    Fill(second);
    second.Units[0]->SetId(0);
    second.Units[1]->SetId(1);
    const int32_t without = Hash::Calculate(*first.Units[0]);
    auto agent = std::make_shared<TestKit::StubAgent>();
    first.Units[0]->NavigationAgent = agent;
    // An agent with both flags off adds nothing, so the hash is the same as with no agent at all.
    EXPECT_EQ(Hash::Calculate(*first.Units[0]), without);
    agent->Stopped = true;
    agent->ChargeMode = true;
    // Stopped and ChargeMode add 1 each. Compare still passes below, although the unit in second
    // has no agent.
    EXPECT_EQ(Hash::Calculate(*first.Units[0]), without + 2);
    EXPECT_TRUE(Hash::Compare(first, second));

    // One point of health on one unit is enough to fail, so the pass above did not come from a
    // comparison that ignores the units.
    second.Units[1]->Health = second.Units[1]->Health + F64::One;
    EXPECT_FALSE(Hash::Compare(first, second));
}

TEST_F(BattlefieldHash, TalentComparisonStopsWhenTheFirstMapEnds) {
    auto first = Empty(1, 1);
    auto second = Empty(1, 1);
    first->PlayerTalents = Talents({{"fury", "fury_2"}});
    second->PlayerTalents = Talents({{"fury", "fury_2"}, {"guard", "guard_1"}});
    // The walk follows the first argument's talents: "fury" matches and the walk is over. Swapped,
    // it reaches "guard", finds no partner and fails, so the result depends on the order of the
    // arguments.
    EXPECT_TRUE(Hash::Compare(*first, *second));
    EXPECT_FALSE(Hash::Compare(*second, *first));

    // The same talent at another level is a difference, and so is a map against null; null against
    // null counts as equal.
    second->PlayerTalents = Talents({{"fury", "fury_3"}});
    EXPECT_FALSE(Hash::Compare(*first, *second));
    second->PlayerTalents = nullptr;
    EXPECT_FALSE(Hash::Compare(*first, *second));
    EXPECT_TRUE(Hash::CompareTalents(nullptr, nullptr));
    EXPECT_FALSE(Hash::CompareTalents(first->PlayerTalents.get(), nullptr));

    // Both fields share one talent map here, so the enemy count, 1 against 2, is all that can fail
    // the comparison.
    auto third = Empty(1, 2);
    third->PlayerTalents = first->PlayerTalents;
    EXPECT_FALSE(Hash::Compare(*first, *third));
}

}  // namespace
}  // namespace Battle
