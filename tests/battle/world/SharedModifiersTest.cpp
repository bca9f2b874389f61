/*
 * Checks a store that hands out one modifier object per distinct set of values, by comparing the
 * handles it returns and then calling the modifiers.
 */
#include "battle/world/SharedModifiers.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/world/Modifiers.h"

namespace {

using Battle::SharedModifiers;
using FixMath::F64;

// Units given the same values share one modifier; other values get their own, which acts by
// its own values.
TEST(SharedModifiersTest, OneModifierPerValue) {
    SharedModifiers<Battle::AddAttackModifier, F64> attacks;
    const auto five = attacks.Get(F64::FromInt(5));
    EXPECT_EQ(attacks.Get(F64::FromInt(5)), five);
    const auto seven = attacks.Get(F64::FromInt(7));
    EXPECT_NE(seven, five);
    // 10 + 5 = 15 and 10 + 7 = 17, so asking for a new value leaves the earlier object's amount
    // alone.
    EXPECT_EQ(five->ModifyAttack(F64::FromInt(10)), F64::FromInt(15));
    EXPECT_EQ(seven->ModifyAttack(F64::FromInt(10)), F64::FromInt(17));
    EXPECT_EQ(attacks.Get(F64::FromInt(5)), five) << "an earlier value is still found after a new one";

    SharedModifiers<Battle::MultiplyDamageModifier, std::string, F64> multipliers;
    const auto all = multipliers.Get(std::string(), F64::FromInt(2));
    EXPECT_EQ(multipliers.Get(std::string(), F64::FromInt(2)), all);
    // The number stays 2 and just the string differs, so a lookup by number alone would fail here.
    EXPECT_NE(multipliers.Get(std::string("fire"), F64::FromInt(2)), all) << "every value is part of the key";
    EXPECT_EQ(all->Multiplier(), F64::FromInt(2));
}

}  // namespace
