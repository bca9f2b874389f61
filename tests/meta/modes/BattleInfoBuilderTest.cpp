/*
 * Checks the record that describes a battle, mode by mode, against the fixture's small player.
 * Each record holds the shared fields, the army read from the save and a key that depends on the
 * mode; a mode or level that cannot be fought ends in an exception. Tests change the live save
 * sections between calls, and the next Create reads the new values. The state hash taken around
 * the calls shows that building a record, or failing to, writes nothing. The last test rebuilds
 * the army inside an existing record.
 */
#include "meta/modes/BattleInfoBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleInfoBuilderFixture.h"
#include "config/battle/HeadHunt2LevelConfig.h"
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LevelService.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "records/modes/ModesCommands.h"

namespace {

using BattleInfoTesting::kNow;
using BattleInfoTesting::kVipEnd;
using BattleInfoTesting::Player;
using Meta::Modes::BattleInfo;
using Meta::Modes::BattleInfoBuilder;
using Meta::Modes::BattleMode;
using Meta::Modes::PvpFormationSquad;
using Strings = std::vector<std::string>;

int32_t StateHash(Player& p) {
    return p.Get<Meta::Managers::SaveData::ISaveDataHashProvider>().GetFullStateHash();
}

// The default time 0 is earlier than the subscription's end, so records made without a time are
// VIP records.
BattleInfo Create(Player& p, BattleMode mode, int64_t time = 0,
                  std::optional<PvpFormationSquad> enemy = std::nullopt,
                  std::optional<std::string> bossId = std::nullopt) {
    return BattleInfoBuilder::Create(time, "token", mode, p.locator, std::move(enemy), std::move(bossId));
}

// What Create threw: the type's name check is the caller's, the message is returned.
template <class E>
std::optional<std::string> ErrorOf(const std::function<void()>& run) {
    // Catches E and types derived from it; another exception passes through and fails the test.
    // When nothing is thrown the result is nullopt, which does not match an expected message
    // either.
    try {
        run();
    } catch (const E& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

TEST(BattleInfoBuilder, ACampaignRecordCarriesTheBasicFieldsTheSeedAndThePlayersArmy) {
    Player p;
    // Used twice: as the seed the record must carry, and at the end as proof that building it
    // changed nothing.
    const int32_t hash = StateHash(p);
    // The last second of the subscription, so the flag must still be set.
    const BattleInfo info = Create(p, BattleMode::Campaign, kVipEnd - 1);
    EXPECT_EQ(info.Mode, BattleMode::Campaign);
    EXPECT_EQ(info.BattleToken, "token");
    EXPECT_EQ(info.BattleStartTime, kVipEnd - 1);
    EXPECT_TRUE(info.IsVip);
    EXPECT_EQ(info.Seed, hash);
    EXPECT_EQ(info.PlayerLevel, 4);
    EXPECT_EQ(info.CampaignLevel, 4);
    EXPECT_TRUE(info.LocationKey.has_value() && !info.LocationKey->empty());
    EXPECT_EQ(info.AutoTestKey, std::nullopt);
    EXPECT_EQ(info.BossId, std::nullopt);
    EXPECT_EQ(info.PlayerArmyPower, 0);
    ASSERT_TRUE(info.PlayerSquad.has_value());
    const PvpFormationSquad& squad = *info.PlayerSquad;
    ASSERT_TRUE(squad.Hero.has_value());
    // The hero travels as a squad entry with id -1, followed by name, level 5 and point index 2.
    EXPECT_EQ(*squad.Hero, Meta::Army::SquadData(-1, "EmberKnight", 5, 2));
    // The saved order, 7 before 3, is kept and not sorted by id.
    EXPECT_EQ(squad.Squads, (std::vector<Meta::Army::SquadData>{{7, "footman", 2, 9}, {3, "archer", 1, 0}}));
    ASSERT_TRUE(squad.Skins.has_value() && squad.HeroTalents.has_value() && squad.Modifiers.has_value());
    EXPECT_EQ(squad.Skins->Count(), 1);
    // The fixture saves no skin choice, so the hero's default skin is filled in.
    EXPECT_EQ(squad.Skins->Item("ember_knight"), "ember_knight_default");
    EXPECT_EQ(squad.HeroTalents->Count(), 1);
    EXPECT_EQ(squad.HeroTalents->Item("ember_knight"), Strings{"ember_knight_rallyingCry_2"});
    EXPECT_EQ(*squad.Modifiers, p.Get<Meta::Managers::HeroCollectionService>().CreatePlayerModifiers());
    EXPECT_NE(squad.SerializedString().find(R"("Modifiers":{"HeroCollectionAttackModifier":{"Type":0,)"),
              std::string::npos)
        << squad.SerializedString();
    EXPECT_TRUE(squad.Modifiers->ContainsKey("HeroCollectionHealthModifier"));
    // The state is read, never written.
    EXPECT_EQ(StateHash(p), hash);
}

TEST(BattleInfoBuilder, TheVipFlagFollowsTheTimePassed) {
    Player p;
    // The end is exclusive: at kVipEnd itself the flag is already off.
    EXPECT_FALSE(Create(p, BattleMode::Campaign, kVipEnd).IsVip);
    EXPECT_TRUE(Create(p, BattleMode::Campaign, 0).IsVip);
}

TEST(BattleInfoBuilder, WithoutAnActiveHeroTheFormationHasNoHeroAndEmptyMaps) {
    Player p;
    // Clears the choice of hero but leaves the saved progress of both heroes, so owning heroes is
    // not enough to put one in the formation.
    p.Section<Meta::Managers::SaveData::Heroes::HeroData>().HeroId = std::nullopt;
    const BattleInfo info = Create(p, BattleMode::Campaign);
    ASSERT_TRUE(info.PlayerSquad.has_value());
    EXPECT_EQ(info.PlayerSquad->Hero, std::nullopt);
    const std::string text = info.PlayerSquad->SerializedString();
    // The hero is written as null, but the skins and talents as empty objects, so a reader of the
    // text finds maps in both places.
    EXPECT_NE(text.find(R"("Hero":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Skins":{},"HeroTalents":{})"), std::string::npos) << text;
}

TEST(BattleInfoBuilder, ArmyPowerIsSetOnlyInArenaAndBossRecords) {
    Player p;
    // Rates the squad of a campaign record, whose own power field stays 0, to get the value the
    // arena and boss records must carry.
    const int32_t power = p.Get<Meta::Managers::ArmyPowerCalculator>().CalculateRating(
        *Create(p, BattleMode::Campaign).PlayerSquad);
    // A rating of 0 could not be told from a field that was left unset, so the comparisons below
    // need a positive one.
    ASSERT_GT(power, 0);
    EXPECT_EQ(Create(p, BattleMode::Arena, 0, PvpFormationSquad()).PlayerArmyPower, power);
    EXPECT_EQ(Create(p, BattleMode::HonorHunt, 0, std::nullopt, std::string("ash_golem")).PlayerArmyPower,
              power);
    for (const BattleMode mode :
         {BattleMode::Campaign, BattleMode::Missions, BattleMode::MissionsHard, BattleMode::Library}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(Create(p, mode).PlayerArmyPower, 0);
    }
}

TEST(BattleInfoBuilder, EachModeCarriesItsOwnKey) {
    Player p;
    PvpFormationSquad enemy({{0, "footman_1", 1, 3}}, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    const BattleInfo arena = Create(p, BattleMode::Arena, 0, enemy);
    EXPECT_EQ(arena.ArenaEnemySquad, enemy);
    // The player stands at campaign level 4, yet an arena record leaves this field at 0.
    EXPECT_EQ(arena.CampaignLevel, 0);
    EXPECT_EQ(Create(p, BattleMode::Missions).MissionsLevelKey, "hh_normal_valley_2");
    EXPECT_EQ(Create(p, BattleMode::Library).LibraryFloorKey, "library_floor_1");
    // A boss record carries the id it was given and leaves the other modes' keys empty.
    const BattleInfo boss = Create(p, BattleMode::HonorHunt, 0, std::nullopt, std::string("ash_golem"));
    EXPECT_EQ(boss.BossId, "ash_golem");
    EXPECT_EQ(boss.MissionsLevelKey, std::nullopt);
    EXPECT_EQ(boss.ArenaEnemySquad, std::nullopt);
}

TEST(BattleInfoBuilder, ACampaignAboveTheLastLevelPlaysTheLastLevel) {
    // A throwaway player supplies the highest level in the data, because the level under test has
    // to be passed to the constructor of the next one.
    const int32_t last = Player().Get<Meta::Managers::LevelService>().MaxLevel();
    Player p(last + 3);
    const BattleInfo info = Create(p, BattleMode::Campaign);
    // The two fields part here: the player's level keeps the saved value, last + 3, while the
    // level to be played is capped at last.
    EXPECT_GT(info.PlayerLevel, last);
    EXPECT_EQ(info.CampaignLevel, last);
}

TEST(BattleInfoBuilder, HeadHuntAcceptsTheLastLevelOfTheRoundAndRefusesOneMore) {
    Player p;
    // A reference into the live save section, so each edit below is what the next Create reads.
    auto& entry =
        p.Section<Meta::Managers::SaveData::Missions2::MissionsManagerSaveData2>().Missions.Item("Hard");
    const auto* set = p.config->HeadHunt2LevelSetTable()->Item("hh_hard_gorge");
    // The upper bound is inclusive: a level equal to LevelsInRound is still played, and the next
    // one is refused with a message of its own.
    entry.CurrentLevel = set->LevelsInRound();
    EXPECT_EQ(Create(p, BattleMode::MissionsHard).MissionsLevelKey,
              set->Levels().Item(set->LevelsInRound())->Key());
    entry.CurrentLevel = set->LevelsInRound() + 1;
    const int32_t hash = StateHash(p);
    EXPECT_EQ(ErrorOf<Ember::Exception>([&] { Create(p, BattleMode::MissionsHard); }),
              "Missions out of range");
    EXPECT_EQ(StateHash(p), hash);
    // A level the round lacks, and a set the data lacks, fail as missing keys.
    entry.CurrentLevel = 0;
    EXPECT_TRUE(
        ErrorOf<Ember::KeyNotFoundException>([&] { Create(p, BattleMode::MissionsHard); }).has_value());
    // Back to a level that passes the range check, so the failure that follows comes from the
    // unknown set alone.
    entry.CurrentLevel = 1;
    entry.CurrentLevelSet = "hh_gone";
    EXPECT_EQ(ErrorOf<Ember::KeyNotFoundException>([&] { Create(p, BattleMode::MissionsHard); }),
              "No level set for mode: Hard");
}

TEST(BattleInfoBuilder, ALibraryFloorThatIsNoCombatLevelCannotBeFought) {
    Player p;
    // Floor 0 can be fought, which pins the failures below on the floor number and not on the rest
    // of the library state.
    Create(p, BattleMode::Library);
    // The message repeats the stored floor, counted from zero, so floor 1 is reported as 1 and not
    // as the second floor.
    p.Section<Meta::Managers::SaveData::LibrarySaveData>().CurrentFloor = 1;
    const int32_t hash = StateHash(p);
    EXPECT_EQ(ErrorOf<Ember::Exception>([&] { Create(p, BattleMode::Library); }),
              "Cannot start library battle 1");
    EXPECT_EQ(StateHash(p), hash);
    p.Section<Meta::Managers::SaveData::LibrarySaveData>().CurrentFloor = 99;
    EXPECT_EQ(ErrorOf<Ember::Exception>([&] { Create(p, BattleMode::Library); }),
              "Cannot start library battle 99");
}

// Both groups throw the same type. The first group's message names the mode, and neither group may
// leave a trace in the state.
TEST(BattleInfoBuilder, ModesWithoutABattleFailAtTheirStep) {
    Player p;
    const int32_t hash = StateHash(p);
    for (const auto& [mode, name] :
         std::vector<std::pair<BattleMode, std::string>>{{BattleMode::None, "None"},
                                                         {BattleMode::BrambleSiege, "BrambleSiege"},
                                                         {BattleMode::AutoTestBoss, "AutoTestBoss"},
                                                         {BattleMode::TournamentPvE, "TournamentPvE"},
                                                         {BattleMode::TournamentPvP, "TournamentPvP"}}) {
        // A structured binding cannot be captured by reference before C++20, so the mode is copied
        // into the lambda under a new name.
        EXPECT_EQ(ErrorOf<Ember::NotImplementedException>([&, m = mode] { Create(p, m); }),
                  "Battle type " + name + " is unsupported");
    }
    for (const BattleMode mode :
         {BattleMode::EditorSimulation, BattleMode::Replay, BattleMode::TestBattle, BattleMode::AutoTest}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(ErrorOf<Ember::NotImplementedException>([&] { Create(p, mode); }), "");
    }
    EXPECT_EQ(StateHash(p), hash);
}

TEST(BattleInfoBuilder, ResetPlayerArmyRebuildsTheArmyAndKeepsEverythingElse) {
    for (const BattleMode mode : {BattleMode::Campaign, BattleMode::Arena}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Player p;
        // An enemy is passed for both modes so that one call serves the loop; the arena record is
        // the one that needs it.
        BattleInfo info = Create(p, mode, 0, PvpFormationSquad());
        const BattleInfo before = info;
        // Goes into the loaded list, not the stored one filled by the fixture, and takes the next
        // free id, 8. The record built earlier does not contain this squad.
        p.Section<Meta::Managers::SaveData::PlayerSquadsSaveData>().BattlefieldSquads.push_back(
            std::make_shared<Meta::Army::SquadData>(8, "footman", 5, 12));
        // The state has to differ from the one the record was seeded with, or the check that the
        // seed is kept would prove nothing.
        ASSERT_NE(StateHash(p), before.Seed);
        BattleInfoBuilder::ResetPlayerArmy(info, p.locator);
        ASSERT_TRUE(info.PlayerSquad.has_value());
        // The fixture's two squads plus the new one, which comes last as it was added last.
        EXPECT_EQ(info.PlayerSquad->Squads.size(), 3U);
        EXPECT_EQ(info.PlayerSquad->Squads.back(), Meta::Army::SquadData(8, "footman", 5, 12));
        // Arena records carry a rating, so the added squad must raise it; a campaign record has
        // none to compare.
        if (mode == BattleMode::Arena) {
            EXPECT_GT(info.PlayerArmyPower, before.PlayerArmyPower);
        }
        // Puts the two rebuilt fields back to their old values, so a single comparison covers all
        // the others, the seed and start time among them.
        BattleInfo rest = info;
        rest.PlayerSquad = before.PlayerSquad;
        rest.PlayerArmyPower = before.PlayerArmyPower;
        EXPECT_EQ(rest, before);
    }
}

}  // namespace
