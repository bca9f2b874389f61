/*
 * Checks the battle record and the formation inside it through their JSON forms. One sample
 * formation feeds most of the tests: it is written to a fixed text, read back, compared and
 * hashed. The static helpers then take the player's formation, its hash and the army power
 * straight from a battle's JSON. A formation keeps its text once made, so when it is changed
 * matters as well as how.
 */
#include "records/modes/BattleInfo.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"

using Meta::Army::Modifier;
using Meta::Army::ModifierType;
using Meta::Army::SquadData;
using Meta::Modes::BattleInfo;
using Meta::Modes::BattleMode;
using Meta::Modes::PvpFormationSquad;

namespace {

// The fixed text below depends on this content and on the order in which the modifiers are added,
// attack before health. Each call builds a new formation with no text made yet.
PvpFormationSquad SampleSquad() {
    PvpFormationSquad::SkinMap skins;
    skins.Add("hero_ember", "skin_ash");
    PvpFormationSquad::TalentMap talents;
    talents.Add("hero_ember", {"talent_a_1", "talent_b_2"});
    PvpFormationSquad::ModifierMap modifiers;
    modifiers.Add("HeroCollectionAttackModifier", Modifier(ModifierType::AttackMultiplier, 1.0F));
    modifiers.Add("HeroCollectionHealthModifier", Modifier(ModifierType::HpMultiplier, 1.15F));
    return PvpFormationSquad({SquadData(3, "footman_1", 4, 24), SquadData(5, "archer_1", 2, 17)},
                             SquadData(-1, "hero_ember", 7, 1), skins, talents, modifiers);
}

}  // namespace

// Every key is written even when nothing is set: the optional members as null, the numbers and the
// mode as 0. The exact text also pins the order of the keys.
TEST(BattleInfo, DefaultRecordWritesEveryKeyAndReadsBackEqual) {
    const BattleInfo info;
    const std::string json = info.ToJsonString();
    EXPECT_EQ(json,
              R"({"BattleToken":null,"Mode":0,"Seed":0,"BattleStartTime":0,"IsVip":false,"LocationKey":null,)"
              R"("PlayerLevel":0,"PlayerSquad":null,"LibraryFloorKey":null,"CampaignLevel":0,)"
              R"("MissionsLevelKey":null,"BossId":null,"ArenaEnemySquad":null,"PlayerArmyPower":0,"AutoTestKey":null})");
    EXPECT_EQ(BattleInfo::FromJsonString(json), info);
}

TEST(BattleInfo, FormationTextHasItsFixedForm) {
    EXPECT_EQ(SampleSquad().SerializedString(),
              R"({"Hero":{"Id":-1,"Name":"hero_ember","Level":7,"FieldPosition":1},)"
              R"("Squads":[{"Id":3,"Name":"footman_1","Level":4,"FieldPosition":24},)"
              R"({"Id":5,"Name":"archer_1","Level":2,"FieldPosition":17}],)"
              R"("Skins":{"hero_ember":"skin_ash"},"HeroTalents":{"hero_ember":["talent_a_1","talent_b_2"]},)"
              R"("Modifiers":{"HeroCollectionAttackModifier":{"Type":0,"Value":1.0},)"
              R"("HeroCollectionHealthModifier":{"Type":2,"Value":1.15}}})");
}

TEST(BattleInfo, FullRecordRoundTrips) {
    BattleInfo info;
    info.BattleToken = "Local_Level";
    info.Mode = BattleMode::Arena;
    info.Seed = -12345;
    info.BattleStartTime = 1798416000;
    info.IsVip = true;
    info.LocationKey = "location_arena";
    info.PlayerLevel = 12;
    info.PlayerSquad = SampleSquad();
    // This formation has no hero, skins or talents but does have a modifier map, which is empty.
    // The round trip must keep none and empty apart, as the two checks after it show.
    info.ArenaEnemySquad = PvpFormationSquad({SquadData(1, "archer_1", 1, 0)}, std::nullopt, std::nullopt,
                                             std::nullopt, PvpFormationSquad::ModifierMap());
    info.PlayerArmyPower = 900;
    const BattleInfo back = BattleInfo::FromJsonString(info.ToJsonString());
    EXPECT_EQ(back, info);
    EXPECT_EQ(back.ToJsonString(), info.ToJsonString());
    EXPECT_FALSE(back.ArenaEnemySquad->Skins.has_value());
    EXPECT_EQ(back.ArenaEnemySquad->Modifiers->Count(), 0);

    // Equality looks into the maps: the same keys with another value, or in another order, differ.
    BattleInfo changed = back;
    // The keys stay the same and one value goes from 1.15 to 1.2, so comparing keys alone would
    // miss it.
    changed.PlayerSquad->Modifiers->SetItem("HeroCollectionHealthModifier", Modifier(ModifierType::HpMultiplier, 1.2F));
    EXPECT_NE(changed, info);
    BattleInfo reordered = back;
    PvpFormationSquad::ModifierMap swapped;
    swapped.Add("HeroCollectionHealthModifier", Modifier(ModifierType::HpMultiplier, 1.15F));
    swapped.Add("HeroCollectionAttackModifier", Modifier(ModifierType::AttackMultiplier, 1.0F));
    reordered.PlayerSquad->Modifiers = swapped;
    EXPECT_NE(reordered, info);
}

// Keys match in any letter case, at the top level and inside the nested squad. The unknown key is
// skipped along with its array, and members that are absent keep their defaults.
TEST(BattleInfo, ReadingIgnoresLetterCaseAndKeepsDefaultsForMissingKeys) {
    const BattleInfo info = BattleInfo::FromJsonString(
        R"({"mode":3,"SEED":7,"playerSquad":{"squads":[{"id":2,"name":"footman_1","level":1,"fieldposition":24}]},"Unknown":[1,2]})");
    EXPECT_EQ(info.Mode, BattleMode::Arena);
    EXPECT_EQ(info.Seed, 7);
    ASSERT_TRUE(info.PlayerSquad.has_value());
    ASSERT_EQ(info.PlayerSquad->Squads.size(), 1u);
    EXPECT_EQ(info.PlayerSquad->Squads[0], SquadData(2, "footman_1", 1, 24));
    EXPECT_FALSE(info.PlayerSquad->Hero.has_value());
    EXPECT_FALSE(info.PlayerSquad->Modifiers.has_value());
    EXPECT_FALSE(info.BattleToken.has_value());
    EXPECT_EQ(info.PlayerLevel, 0);
}

TEST(BattleInfo, BadTextFails) {
    // In order: a text cut short, a name in place of the mode's number, a fraction for an integer,
    // 2^32 for a 32-bit integer, a number for a flag, and an array where the record's object
    // belongs.
    for (const char* json : {R"({"Mode":)", R"({"Mode":"Arena"})", R"({"Seed":1.5})", R"({"Seed":4294967296})",
                             R"({"IsVip":1})", R"([1])"}) {
        EXPECT_ANY_THROW(BattleInfo::FromJsonString(json)) << json;
    }
}

TEST(PvpFormationSquad, TextIsKeptOnceMadeAndHashesDeterministically) {
    PvpFormationSquad squad = SampleSquad();
    const std::string first = squad.SerializedString();
    // Clearing the squads after the text was made does not change the text. Code that edits a
    // formation must do so before the first call to SerializedString.
    squad.Squads.clear();
    EXPECT_EQ(squad.SerializedString(), first);
    // The hash is that of the kept text, so it too still describes the formation as it was before
    // the squads were cleared.
    EXPECT_EQ(squad.CalculateHash(), PvpFormationSquad::GetHashCode(first));
    // A fixed number pins the algorithm: the result must be the same in every run and on every
    // platform, which std::hash does not promise.
    EXPECT_EQ(PvpFormationSquad::GetHashCode("abc"), -320589142);
    // No text at all hashes to 0.
    EXPECT_EQ(PvpFormationSquad::GetHashCode(std::nullopt), 0);
    // A copy read back from the text has no cache of its own but the same text.
    const auto back = JsonConverters::JsonSerializer({}).Deserialize<PvpFormationSquad>(first);
    EXPECT_EQ(back.SerializedString(), first);
}

TEST(BattleInfo, ReadBackHelpersReturnThePlayersFormationTextHashAndPower) {
    BattleInfo info;
    info.Mode = BattleMode::Arena;
    info.PlayerSquad = SampleSquad();
    info.PlayerArmyPower = 4321;
    const std::string json = info.ToJsonString();
    // Made from a separate sample, so the helper's result is compared with a text that did not
    // pass through the battle's JSON.
    const std::string formation = SampleSquad().SerializedString();
    EXPECT_EQ(BattleInfo::GetPlayerFormation(json), formation);
    EXPECT_EQ(BattleInfo::GetPlayerPower(json), 4321);
    // The tuple holds the text, the hash of that same text and the power, in this order.
    EXPECT_EQ(BattleInfo::GetPlayerFormationInfo(json),
              std::make_tuple(formation, PvpFormationSquad::GetHashCode(formation), 4321));
    // Without a player formation only the power can be read back.
    const std::string empty = BattleInfo().ToJsonString();
    // In a default record the formation is null and the power is 0. Reading the power works, but
    // both helpers that need the formation throw and do not return an empty text.
    EXPECT_EQ(BattleInfo::GetPlayerPower(empty), 0);
    EXPECT_THROW(BattleInfo::GetPlayerFormation(empty), Ember::FormatException);
    EXPECT_THROW(BattleInfo::GetPlayerFormationInfo(empty), Ember::FormatException);
    EXPECT_THROW(BattleInfo::GetPlayerPower("{oops"), Ember::FormatException);
}
