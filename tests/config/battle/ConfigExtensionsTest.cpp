/*
 * Checks that the free view functions turn a row's float member into the matching F64 and read it
 * again on each call. Each case pairs a setter with a view of the same object, and one loop drives
 * them all: set a value, view it twice, set -1, view once more. Seven overloads are tried by
 * value, and a second test counts the entries of the macro table that lists the overloads.
 */
#include "config/battle/ConfigExtensions.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/IAbilityAttackConfigs.h"
#include "config/battle/IUnit.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/HeroCollectionTaskConfig.h"
#include "config/economy/PvpConstantsConfig.h"
#include "math/F64.h"
#include "records/army/HeroCollectionBonusStruct.h"

namespace Model::Configs {
namespace {

using FixMath::F64;

// One whole unit is 2^32 in raw form, so one half is 2^31.
constexpr int64_t Half = int64_t{1} << 31;

// One row, a view of it, and how to change the member the view reads.
struct ViewCase {
    std::string name;
    float value;
    int64_t raw;
    // Both functions capture the test's local rows by reference, so a case must not outlive the
    // test that made it.
    std::function<void(float)> set;
    std::function<F64()> view;
};

TEST(ConfigExtensionsViewTest, ViewsConvertTheirMemberOnEveryCall) {
    AbilityMeleeConfig melee;
    TroopsConfig troop;
    HeroCollectionTaskConfig task;
    Meta::Army::HeroCollectionBonusStruct bonus;
    ConstantsConfig constants;
    PvpConstantsConfig pvp;
    const IAbilityMeleeConfig& meleeInterface = melee;
    const IUnit& unit = troop;

    // The raw value is the float times 2^32, for example 12.5 * 4294967296 = 53687091200. The
    // float's own error is kept: 0.3f gives 1288490240, slightly more than an exact 0.3 would.
    const std::vector<ViewCase> cases{
        // Single-precision 0.1 lies above 0.1: seven raw units above One / 10.
        {"AspdF64(AbilityMeleeConfig)", 0.1f, (F64::One / 10).Raw + 7, [&](float v) { melee.SetAspd(v); },
         [&] { return ConfigExtensions::AspdF64(melee); }},
        {"AttackRangeF64(IAbilityMeleeConfig)", 12.5f, 53687091200, [&](float v) { melee.SetAttackRange(v); },
         [&] { return ConfigExtensions::AttackRangeF64(meleeInterface); }},
        {"\xD0\xA1ollisionRadiusF64(IUnit)", 0.3f, 1288490240, [&](float v) { troop.SetCollisionRadius(v); },
         [&] { return ConfigExtensions::СollisionRadiusF64(unit); }},
        {"HealthBonusF64(HeroCollectionTaskConfig)", -0.5f, -Half, [&](float v) { task.SetHealthBonus(v); },
         [&] { return ConfigExtensions::HealthBonusF64(task); }},
        {"DamageBonusF64(HeroCollectionBonusStruct)", 0.5f, Half, [&](float v) { bonus.DamageBonus = v; },
         [&] { return ConfigExtensions::DamageBonusF64(bonus); }},
        {"VipTimeScaleF64(ConstantsConfig)", 2.0f, int64_t{2} << 32, [&](float v) { constants.SetVipTimeScale(v); },
         [&] { return ConfigExtensions::VipTimeScaleF64(constants); }},
        // Keeps the conversion's rule: positive infinity reads as the most negative raw.
        {"KillGoldMultiplierF64(PvpConstantsConfig)", std::numeric_limits<float>::infinity(),
         std::numeric_limits<int64_t>::min(), [&](float v) { pvp.SetKillGoldMultiplier(v); },
         [&] { return ConfigExtensions::KillGoldMultiplierF64(pvp); }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(c.value);
        EXPECT_EQ(c.view().Raw, c.raw);
        EXPECT_EQ(c.view().Raw, c.raw);
        // Without this second value, a view that stored its first result would pass unnoticed.
        c.set(-1.0f);
        EXPECT_EQ(c.view().Raw, F64::Neg1.Raw) << "not read again";
    }
    // The rows' own views agree with the free ones.
    melee.SetAspd(0.1f);
    EXPECT_EQ(melee.AspdF64().Raw, ConfigExtensions::AspdF64(melee).Raw);
}

TEST(ConfigExtensionsViewTest, TheTableHasOneEntryPerOverload) {
    int overloads = 0;
// The same counter is passed for both macro parameters, so each entry adds one whichever of the
// two it uses. Adding or removing a view means changing the expected total below.
#define EMBER_COUNT_VIEW(View, Type, Read) ++overloads;
    EMBER_CONFIG_EXTENSION_VIEWS(EMBER_COUNT_VIEW, EMBER_COUNT_VIEW)
#undef EMBER_COUNT_VIEW
    EXPECT_EQ(overloads, 376);
}

}  // namespace
}  // namespace Model::Configs
