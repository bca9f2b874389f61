// The attack type and stun time read from every row shape that can serve as a default attack.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../kit/CombatKit.h"
#include "battle/combat/AttackStateExtensions.h"
#include "config/battle/AbilityAoeAggressionConfig.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityBleedConfig.h"
#include "config/battle/AbilityDarknessRangeConfig.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityLightningConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityMeleePoisonConfig.h"
#include "config/battle/AbilityMultiAoeDamageConfig.h"
#include "config/battle/AbilityPiercingRangeConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/AbilityRangeFlameConfig.h"
#include "config/battle/AbilityRangeStunConfig.h"
#include "config/battle/AbilityRayConfig.h"
#include "config/battle/AbilityRayPoisonConfig.h"
#include "config/battle/AbilityUndeadAoeAttackConfig.h"
#include "config/battle/InterpolatedAbilities.h"

namespace Battle {
namespace {

using namespace ::Model::Configs;
using FixMath::F64;

// Feeds config rows to the two lookups that read an attack's type and its stun time. The template
// builds a row of a given class with its attack type set; a table of such rows, and of
// interpolated ones built from a source row, then goes through the type lookup. The two lookups
// differ on rows they have no answer for: the type lookup throws, on null as well, while the stun
// time is simply zero.
template <class Row>
std::shared_ptr<IAbility> Typed(const std::string& type) {
    auto row = std::make_shared<Row>();
    row->SetAttackType(type);
    return row;
}

TEST(AttackStateExtensionsTest, AttackTypeComesFromEachDefaultAttackRowShape) {
    // These source rows carry other types than the plain rows of the same class in the table, such
    // as Cleave against Melee, so an answer taken from the wrong row would show. The type is set
    // before the interpolated row is built from it.
    AbilityMeleeConfig melee;
    melee.SetAttackType("Cleave");
    AbilityRangeConfig range;
    range.SetAttackType("Volley");
    AbilityRayConfig ray;
    ray.SetAttackType("Beam");
    AbilityLightningConfig lightning;
    lightning.SetAttackType("Spark");
    AbilityMeleePoisonConfig poison;
    poison.SetAttackType("Venom");
    AbilityPiercingRangeConfig piercing;
    piercing.SetAttackType("Lance");

    struct Case {
        const char* name;
        std::shared_ptr<IAbility> row;
        // No value is an answer of its own: the fake row is accepted and has no attack type, which
        // differs from a row that makes the lookup throw.
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"melee", Typed<AbilityMeleeConfig>("Melee"), "Melee"},
        {"interpolated melee", std::make_shared<InterpolatedAbilityMeleeConfig>(melee), "Cleave"},
        {"range", Typed<AbilityRangeConfig>("Range"), "Range"},
        {"interpolated range", std::make_shared<InterpolatedAbilityRangeConfig>(range), "Volley"},
        {"ray", Typed<AbilityRayConfig>("Ray"), "Ray"},
        {"interpolated ray", std::make_shared<InterpolatedAbilityRayConfig>(ray), "Beam"},
        {"lightning", Typed<AbilityLightningConfig>("Bolt"), "Bolt"},
        {"interpolated lightning", std::make_shared<InterpolatedAbilityLightningConfig>(lightning), "Spark"},
        {"melee poison", Typed<AbilityMeleePoisonConfig>("Poison"), "Poison"},
        {"interpolated melee poison", std::make_shared<InterpolatedMeleePoisonConfig>(poison), "Venom"},
        {"ray poison", Typed<AbilityRayPoisonConfig>("Acid"), "Acid"},
        {"piercing range", Typed<AbilityPiercingRangeConfig>("Pierce"), "Pierce"},
        {"interpolated piercing range", std::make_shared<InterpolatedAbilityPiercingRangeConfig>(piercing), "Lance"},
        {"range stun", Typed<AbilityRangeStunConfig>("Stun"), "Stun"},
        {"darkness range", Typed<AbilityDarknessRangeConfig>("Dark"), "Dark"},
        {"aoe aggression", Typed<AbilityAoeAggressionConfig>("Taunt"), "Taunt"},
        {"bleed", Typed<AbilityBleedConfig>("Bleed"), "Bleed"},
        {"fake", std::make_shared<AbilityFakeConfig>(), std::nullopt},
        {"range flame", Typed<AbilityRangeFlameConfig>("Flame"), "Flame"},
        {"undead aoe attack", Typed<AbilityUndeadAoeAttackConfig>("Rot"), "Rot"},
    };
    for (const auto& c : cases) {
        // Puts the case's name into a failure message, as the expectation below is the same line
        // for all rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AttackStateExtensions::GetAttackType(c.row.get()), c.expected);
    }
}

TEST(AttackStateExtensionsTest, MultiHitRowsAnswerWithTheirFirstHitAndOtherRowsFail) {
    TestKit::CombatKit kit;
    const auto* table = kit.Configs->AbilityMultiAoeDamageTable();
    // The first hit's type is the answer, so a row without hits fails with an index error instead
    // of answering with no value.
    EXPECT_EQ(AttackStateExtensions::GetAttackType(table->Item("twoHits")), "Slam");
    EXPECT_THROW(AttackStateExtensions::GetAttackType(table->Item("noHits")), Ember::IndexOutOfRangeException);

    AbilityHexConfig hex;
    // An unsupported row and a null one must fail in the same way. The casts give the braced list
    // a single element type.
    for (const IAbility* row : {static_cast<const IAbility*>(&hex), static_cast<const IAbility*>(nullptr)}) {
        // A try block in place of EXPECT_THROW lets the error's text be compared as well; a call
        // that returns normally runs into the failure line after it.
        try {
            AttackStateExtensions::GetAttackType(row);
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentOutOfRangeException& error) {
            EXPECT_STREQ(error.what(), "");
        }
    }
}

TEST(AttackStateExtensionsTest, OnlyAreaDamageAndRangeStunRowsStun) {
    AbilityAoeDamageConfig area;
    // 1.5 and 0.25 have exact binary forms, so going from float to fixed point brings no rounding
    // into the comparison.
    area.SetStunTime(1.5f);
    AbilityRangeStunConfig stun;
    stun.SetStunTime(0.25f);
    AbilityMeleeConfig melee;
    AbilityFakeConfig fake;
    EXPECT_EQ(AttackStateExtensions::GetStunTime(&area), F64::FromFloat(1.5f));
    EXPECT_EQ(AttackStateExtensions::GetStunTime(&stun), F64::FromFloat(0.25f));
    EXPECT_EQ(AttackStateExtensions::GetStunTime(&melee), F64::Zero);
    EXPECT_EQ(AttackStateExtensions::GetStunTime(&fake), F64::Zero);
    // Null gives zero here, where the attack type lookup throws on it.
    EXPECT_EQ(AttackStateExtensions::GetStunTime(nullptr), F64::Zero);
}

}  // namespace
}  // namespace Battle
