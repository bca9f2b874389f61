// The bundled game data: every row of the battle content tables resolves all its lazy
// members, and the sample world holds together.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigRows.h"
#include "FixtureConfigManager.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

// Loads the bundled game data and checks it as a whole, so a failure here usually points at a data
// row and not at the row classes. The first test walks the listed tables and touches every lazy
// member, which catches getters that throw. The later tests check what the walk can't: that chosen
// references are not null, that counts agree between rows, and that heroes, troops and the boss
// have the levels and abilities expected of them. Numbers and keys written here mirror the data
// and have to change with it.
constexpr const char* kData = EMBER_SOURCE_DIR "/data/configs";

// Each entry is a table getter without its "Table" ending, so X(Stat) reaches
// manager->StatTable(). A table left out of the list is not walked. The stat aliases are absent
// because they are a single row, not a table, and are visited separately.
#define EMBER_CONTENT_TABLES(X) \
    X(Stat) \
    X(Effect) \
    X(EffectStats) \
    X(BattleEffectSet) \
    X(BattleEffectSetNested) \
    X(UnitParameterModifier) \
    X(UnitParameterModifierNested) \
    X(ModifierRandom) \
    X(ModifierRandomNested) \
    X(UnitSet) \
    X(UnitSetNested) \
    X(AbilityInfo) \
    X(AbilityRestriction) \
    X(AbilityRestrictionStats) \
    X(AbilityMultiAoeDamageHit) \
    X(AbilityDisableHeroAbility) \
    X(Rarity) \
    X(Faction) \
    X(FormationSet) \
    X(FormationSetNested) \
    X(PlayerFormation) \
    X(ArmyFieldConfig) \
    X(Hero) \
    X(HeroLevel) \
    X(HeroAbility) \
    X(HeroSkin) \
    X(LobbyBackground) \
    X(HeroTalent) \
    X(HeroTalentLevel) \
    X(HeroSet) \
    X(HeroSetNested) \
    X(AbilityAddKillerModifier) \
    X(AbilityAddUnitAbility) \
    X(AbilityAddUnitModifier) \
    X(AbilityAddUnitModifierOnAttack) \
    X(AbilityAddUnitModifierOnStat) \
    X(AbilityInitialEffect) \
    X(AbilityKrakenCannon) \
    X(AbilityAoeAggression) \
    X(AbilityAoeAttackReduction) \
    X(AbilityMultiAoeDamage) \
    X(AbilityMultiplyDamage) \
    X(AbilityMultiShotDebuff) \
    X(AbilityAoeDamageSuicide) \
    X(AbilityAoeExtraGold) \
    X(AbilityLevelup) \
    X(AbilityLightning) \
    X(AbilityMelee) \
    X(AbilityMeleePoison) \
    X(AbilityMetamorph) \
    X(AbilityMindControl) \
    X(AbilityAoeDamage) \
    X(AbilityPiercingAoe) \
    X(AbilityPiercingFire) \
    X(AbilityPiercingMove) \
    X(AbilityPiercingRange) \
    X(AbilityPiercingShip) \
    X(AbilityPiercingSummonProjectile) \
    X(AbilityPoisonDebuffPuddles) \
    X(AbilityPoisonPuddles) \
    X(AbilityPowerJump) \
    X(AbilityPullClaws) \
    X(AbilityRange) \
    X(AbilityRangeFlame) \
    X(AbilityRangeStun) \
    X(AbilityRage) \
    X(AbilityRay) \
    X(AbilityRayPoison) \
    X(AbilityRebirth) \
    X(AbilityRebirthLimited) \
    X(AbilityAoePull) \
    X(AbilityAuraBlessing) \
    X(AbilityCharge) \
    X(AbilityDarknessRange) \
    X(AbilityDarknessSummon) \
    X(AbilityDevour) \
    X(AbilityFear) \
    X(AbilityFireGolem) \
    X(AbilityHex) \
    X(AbilityHpAddModifier) \
    X(AbilityPet) \
    X(AbilityAoeHeal) \
    X(AbilityAuraDefence) \
    X(AbilityBleed) \
    X(AbilityResurrection) \
    X(AbilityRoots) \
    X(AbilitySnowball) \
    X(AbilitySummon) \
    X(AbilitySummonAfterDeath) \
    X(AbilitySummonMultiple) \
    X(AbilitySummonProjectile) \
    X(AbilitySunrise) \
    X(AbilityTargetMinions) \
    X(AbilityRunAway) \
    X(AbilityShadowBlink) \
    X(AbilityShieldDash) \
    X(AbilitySleep) \
    X(AbilitySpirit) \
    X(AbilitySpiritDruid) \
    X(AbilityStormCloud) \
    X(AbilityTeleport) \
    X(AbilityTeleportProjectile) \
    X(AbilityTentacle) \
    X(AbilityToadJump) \
    X(AbilityTornado) \
    X(AbilityVortex) \
    X(AbilityUndeadAoeAfterDeath) \
    X(AbilityUndeadAoeAttack) \
    X(AbilityWaterPuddles) \
    X(AbilityWhirlwind) \
    X(Troops) \
    X(TroopsLevel) \
    X(TroopsAbility) \
    X(TroopsSquadCellPattern) \
    X(Boss) \
    X(BossLevel) \
    X(BossAbility) \
    X(BossAbilityInfo) \
    X(BossBattleReward) \
    X(BossDamageThreshold) \
    X(BossDamageThresholdNested)

class SampleWorldTest : public ::testing::Test {
protected:
    FixtureConfigManager manager{kData};

    // Reads every reference, id list, child collection and derived member of every row.
    template <typename Row>
    int Walk(ConfigTable<Row>* table) {
        int rows = 0;
        for (auto&& entry : *table) {
            // The callback ignores what it is given; the reads made on the way are the check. A
            // getter that throws fails the test, whereas a reference that resolves to null passes,
            // so required references need their own tests below.
            Row::Declaration().Visit(*entry.second, [](const IConfig&) {});
            ++rows;
        }
        return rows;
    }
};

TEST_F(SampleWorldTest, EveryContentRowResolvesItsLazyMembers) {
    int rows = 0;
// For Stat this becomes rows += Walk(manager->StatTable()); so the row type is deduced from the
// table and need not be listed.
#define EMBER_WALK(Base) rows += Walk(manager->Base##Table());
    EMBER_CONTENT_TABLES(EMBER_WALK)
#undef EMBER_WALK
    StatAliasConfig::Declaration().Visit(*manager->StatAlias(), [](const IConfig&) {});
    // With nothing but empty tables the walk would check nothing and still succeed; this makes
    // sure that at least one row was visited.
    EXPECT_GT(rows, 0);
}

TEST_F(SampleWorldTest, TheStatAliasesNameStatsOfTheStatTable) {
    StatAliasConfig* alias = manager->StatAlias();
    for (StatConfig* stat : {alias->AiDisabledRef(), alias->CanNotMoveRef(), alias->CanNotAttackRef(),
                             alias->CanNotSpecialAttackRef(), alias->UnTargetableRef(), alias->InvulnerableRef(),
                             alias->FearRef(), alias->IsHeroRef(), alias->IsBossRef(), alias->SummonDarknessOnDeathRef(),
                             alias->ChargeDarknessOnDeathRef(), alias->MultiShotDebuffUnTargetableRef(),
                             alias->IsHexedRef(), alias->ControlImmuneRef(), alias->IgnoreArmyCountRef(),
                             alias->DarknessInvulnerableRef(), alias->NegativeDebuffRef()}) {
        // Null means either that the alias is absent from the file or that it names an id without
        // a stat row; both are unwanted in the bundled data.
        EXPECT_NE(stat, nullptr);
    }
    // The resolved list drops empty and unknown ids while the raw list keeps them, so equal sizes
    // mean that each listed id has its stat row.
    EXPECT_EQ(alias->ControlStatsList().size(), alias->ControlStats()->size());
}

TEST_F(SampleWorldTest, AbilitiesPointAtTheirDescriptionsAndEffects) {
    // The table hands out abilities through a common interface, so one loop covers them whatever
    // their concrete row type.
    for (auto&& entry : *manager->AbilityTable()) {
        EXPECT_NE(entry.second->AbilityInfoIdRef(), nullptr) << entry.first;
    }
    auto* tentacle = manager->AbilityTentacleTable()->Item("mireKraken_tentacle");
    ASSERT_NE(tentacle->TargetGrabbedEffectIdRef(), nullptr);
    EXPECT_EQ(tentacle->TargetGrabbedEffectIdRef()->Key(), "grabbed");
    EXPECT_EQ(tentacle->TargetEatenEffectIdRef()->Key(), "eaten");
    EXPECT_EQ(tentacle->TargetAbsorbRestrictionIdRef()->Stats().size(), 2u);
    const auto& effects = manager->BattleEffectSetTable()->Item("libraryEmberFloor")->Effects();
    // Asserted, so that a set with missing entries stops here; the loop alone would pass over an
    // empty list without a check.
    ASSERT_EQ(effects.size(), 2u);
    for (const auto* effect : effects) {
        EXPECT_NE(effect->AbilityIdRef(), nullptr) << effect->Key();
        EXPECT_NE(effect->ColorRef(), nullptr) << effect->Key();
    }
    // A total of 100 lets the weight of each item be read as a percentage.
    EXPECT_EQ(manager->ModifierRandomTable()->Item("luckyPoints")->TotalWeight(), 100);
}

TEST_F(SampleWorldTest, EveryTroopLevelHasADefaultAttackAndACellPattern) {
    for (const char* key : {"footman", "archer", "raider", "wolf"}) {
        const TroopsConfig* troop = manager->TroopsTable()->Item(key);
        EXPECT_EQ(troop->MaxLevel(), 10) << key;
        EXPECT_NE(troop->RarityIdRef(), nullptr) << key;
        EXPECT_NE(troop->FactionIdRef(), nullptr) << key;
        for (auto&& [level, row] : troop->Levels()) {
            EXPECT_NE(row->DefaultAbility(), nullptr) << row->Key();
            // An assertion, because the next line dereferences the pattern; a null one ends the
            // whole test.
            ASSERT_NE(row->CellPatternIdRef(), nullptr) << row->Key();
            // The level row and its pattern each store a count, and the two must agree. Changing a
            // level's Count therefore calls for a pattern of the same count.
            EXPECT_EQ(row->CellPatternIdRef()->Count(), row->Count()) << row->Key();
        }
    }
    // A unit set keeps its ids as plain text and does not report unknown ones, so each is looked
    // up in the troops table here.
    for (const std::string& unit : manager->UnitSetTable()->Item("allTroops")->UnitIds()) {
        EXPECT_TRUE(manager->TroopsTable()->ContainsKey(unit)) << unit;
    }
}

TEST_F(SampleWorldTest, TheBossHasLevelsTiersAndCaps) {
    const BossConfig* golem = manager->BossTable()->Item("ash_golem");
    EXPECT_EQ(golem->MaxLevel(), 3);
    EXPECT_FALSE(golem->BattleRewards().empty());
    EXPECT_NE(golem->PlayerAbilityIdRef(), nullptr);
    // These figures belong to the bundled boss data: 40000 with 0 is accepted, and 40001 with 1999
    // is refused. Editing the boss's damage limits can require new numbers.
    EXPECT_TRUE(golem->ValidateDamage(40000, 0).IsValid());
    EXPECT_FALSE(golem->ValidateDamage(40001, 1999).IsValid());
    for (auto&& [number, level] : golem->Levels()) {
        // Checked separately because the loop below has nothing to test on a level without
        // abilities.
        EXPECT_FALSE(level->Abilities().empty()) << level->Key();
        for (const auto* ability : level->Abilities()) {
            // The lookup goes from the ability's resolved info row to this boss's own entry for
            // it. Null means that a level uses an ability the boss has no entry for.
            EXPECT_NE(golem->GetBossAbilityInfo(ability->AbilityInfoIdRef()), nullptr) << ability->Key();
        }
    }
}

TEST_F(SampleWorldTest, TheHeroesHaveLevelsAbilitiesSkinsAndATalent) {
    // Adding or removing a hero changes this number. The assertion ends the test before any hero
    // is examined, so a wrong count hides the checks that follow.
    ASSERT_EQ(manager->HeroTable()->Count(), 23);
    for (auto&& entry : *manager->HeroTable()) {
        const HeroConfig& hero = *entry.second;
        SCOPED_TRACE(hero.Key());
        EXPECT_NE(hero.RarityIdRef(), nullptr);
        EXPECT_NE(hero.FactionIdRef(), nullptr);
        ASSERT_NE(hero.PrimarySkinIdRef(), nullptr);
        // The skin must lead back to the very same hero object. A primary skin belonging to
        // another hero would resolve and still fail here.
        EXPECT_EQ(hero.PrimarySkinIdRef()->HeroIdRef(), &hero);
        EXPECT_NE(hero.PrimarySkinIdRef()->LobbyBackgroundIdRef(), nullptr);
        EXPECT_GT(hero.CollisionRadius(), 0.0f);
        // Every hero levels from 1 to 10, each level with its row, but the levelling squire,
        // whose sample climbs its three, and the card-draw test scene's two heroes, which have three.
        const bool three = hero.Key() == "rising_squire" || hero.Key() == "general" || hero.Key() == "darkKnight";
        const int32_t top = three ? 3 : 10;
        EXPECT_EQ(hero.MaxLevel(), top);
        // Levels are keyed by their number, and two rows with one number make Levels() throw, so a
        // count of 10 stands for ten distinct levels.
        EXPECT_EQ(hero.Levels().Count(), top);
        for (auto&& level : hero.Levels()) {
            EXPECT_EQ(level.second->Count(), 1);
            EXPECT_NE(level.second->DefaultAbility(), nullptr) << level.second->Key();
            EXPECT_FALSE(level.second->Abilities().empty());
            // A hero ability row that names no ability leaves a null entry in the list, so a list
            // that isn't empty may still hold nulls; the bundled heroes must have none.
            for (IAbility* ability : level.second->Abilities()) EXPECT_NE(ability, nullptr);
        }
    }
    const auto& talents = manager->HeroTable()->Item("ember_knight")->Talents();
    ASSERT_EQ(talents.size(), 1u);
    // A repeated talent level replaces the earlier row instead of throwing, so three rows of which
    // two share a level would show up here as a count of 2.
    EXPECT_EQ(talents[0]->Levels().Count(), 3);
    for (auto&& level : talents[0]->Levels()) EXPECT_NE(level.second->AbilityIdRef(), nullptr);
    const auto& starters = manager->HeroSetTable()->Item("starter_heroes")->Heroes();
    // Pointers are compared, in order: the set must hold the same row objects as the hero table,
    // with the knight first.
    EXPECT_EQ(starters, (std::vector<HeroConfig*>{manager->HeroTable()->Item("ember_knight"),
                                                  manager->HeroTable()->Item("ash_mage")}));
}

}  // namespace
}  // namespace Model::Configs
