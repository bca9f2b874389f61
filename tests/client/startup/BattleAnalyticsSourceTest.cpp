// What the battle reports read through the composition root's source, over the device's meta:
// the arena opponent, the missions level of the picked difficulty, the library's floor and
// season, the reward metadata of each mode and the player's battle report session.

#include "client/startup/BattleAnalyticsSource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../features/support/ClientMetaFixture.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "client/battle/effects/BattleReportService.h"
#include "client/core/IMissionsManager2Client.h"
#include "client/startup/modes/ArenaManager.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/army/SquadsManager.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/LevelService.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/modes/LibrarySaveData.h"
#include "records/modes/MissionsManagerSaveData2.h"

namespace {

using Meta::Modes::BattleMode;
using Meta::Modes::MissionsDifficultyMode;

// Answers with whatever Mode holds at the time of the call. Mode is public and mutable, so a test
// that keeps its own shared pointer can change the pick after the object is registered.
class PickedDifficulty final : public Client::IMissionsManager2Client {
public:
    explicit PickedDifficulty(MissionsDifficultyMode mode) : Mode(mode) {}
    MissionsDifficultyMode CurrentDifficultyMode() const override { return Mode; }
    MissionsDifficultyMode Mode;
};

// Gives a session its mode and leaves the enrichment and context hooks empty, so nothing but the
// test's own registrations feeds the report.
class Starter final : public Battle::IBattleReportServiceSessionStarter {
public:
    BattleMode GetMode() const override { return BattleMode::Campaign; }
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta&) override {}
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta&) override {}
    void ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
    void ContextChangedEnemy(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
};

// Copies the metadata into a std::map so that two of them compare by content, whatever order
// ToDictionary yields. The dictionary sits in a local so that it outlives the loop over it.
std::map<std::string, std::string> Entries(const Meta::Modes::ApplyRewardsForBattleAnalyticsMetadata& metadata) {
    std::map<std::string, std::string> entries;
    const auto map = metadata.ToDictionary();
    for (const auto& [key, text] : *map) entries[key] = text;
    return entries;
}

class BattleAnalyticsSourceTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        meta_->Register<Battle::IBattleServiceBus>(std::make_shared<Battle::BattleServiceBus>());
        meta_->Register<Client::BattleReportService>();
        // The source is built once over the locator, yet tests register services and edit save
        // sections after this point and expect it to see them. It has to look values up when
        // asked, not copy them here.
        source_ = Client::Startup::MakeLocatorBattleAnalyticsSource(*meta_);
    }
    void TearDown() override {
        // The source goes before the base fixture takes down the meta it was built over.
        source_.reset();
        // ArenaManager is one shared instance that outlives the test, so a default opponent is put
        // back; otherwise a power of 1234 could carry over into a later test.
        Client::Managers::ArenaManager::Instance()->SetCurrentOpponent({});
        ClientMetaFixture::TearDown();
    }
    void StartMissions() {
        const auto* alias = Get<Model::Configs::IConfigManager>().Alias();
        Get<Meta::Managers::ContentManager>().Unlock(*alias->ContentHeadhuntIdRef());
        Get<Meta::Managers::Missions2::MissionsManager2>().InitializeSystem();
        auto& missions = Section<Meta::Managers::SaveData::Missions2::MissionsManagerSaveData2>().Missions;
        // The levels are written after InitializeSystem so that starting the system cannot replace
        // them. They differ, 4 and 7, so that reading the wrong difficulty shows.
        missions.Item("Normal").CurrentLevel = 4;
        missions.Item("Hard").CurrentLevel = 7;
    }

    std::shared_ptr<Client::IBattleAnalyticsSource> source_;
};

TEST_F(BattleAnalyticsSourceTest, TheArenaOpponentIsTheArenaManagersCurrentOne) {
    Client::Managers::ArenaOpponent opponent;
    opponent.Power = 1234;
    opponent.Points = 56;
    Client::Managers::ArenaManager::Instance()->SetCurrentOpponent(opponent);
    // Power comes first and points second; a swapped pair would give (56, 1234) and fail.
    EXPECT_EQ(source_->CurrentOpponent(), std::make_pair(1234, 56));
}

TEST_F(BattleAnalyticsSourceTest, TheMissionsLevelIsThatOfThePickedDifficulty) {
    StartMissions();
    const auto picked = std::make_shared<PickedDifficulty>(MissionsDifficultyMode::Normal);
    meta_->Register<Client::IMissionsManager2Client>(picked);
    // Normal is the pick at registration, but Hard is checked first and Normal after it, so a
    // difficulty remembered from registration or from the previous pass fails one of the checks.
    for (const auto& [mode, level] :
         std::vector<std::pair<MissionsDifficultyMode, int32_t>>{{MissionsDifficultyMode::Hard, 7},
                                                                 {MissionsDifficultyMode::Normal, 4}}) {
        picked->Mode = mode;
        EXPECT_EQ(source_->MissionsDifficulty(), mode);
        EXPECT_EQ(source_->MissionsLevel(), level);
        // The battle mode stays MissionsHard in both passes while the expected metadata follows
        // the pick: the picked difficulty, not the battle mode, decides which missions metadata is
        // reported.
        EXPECT_EQ(Entries(source_->RewardMetadata(BattleMode::MissionsHard)),
                  Entries(Get<Meta::Managers::Missions2::MissionsManager2>().CreateApplyRewardsForBattleAnalyticsMetadata(
                      mode)));
    }
}

TEST_F(BattleAnalyticsSourceTest, TheLibraryGivesItsFloorAndTheCurrentSeasonsNumber) {
    auto& library = Section<Meta::Managers::SaveData::LibrarySaveData>();
    library.CurrentSeasonId = "library_window_2";
    library.CurrentFloor = 3;
    EXPECT_EQ(source_->LibraryFloor(), 3);
    // The season number is the one that ends the id: "library_window_2" gives 2. The floor is 3,
    // so the two cannot be mistaken for each other.
    EXPECT_EQ(source_->LibrarySeasonNumber(), 2);
    EXPECT_EQ(Entries(source_->RewardMetadata(BattleMode::Library)),
              Entries(Get<Meta::Managers::LibraryService>().CreateApplyRewardsForBattleAnalyticsMetadata()));
    // Without a season there is no number to report.
    library.CurrentSeasonId.reset();
    // A missing season raises an exception rather than giving 0, which a report could take for a
    // real number.
    EXPECT_THROW(source_->LibrarySeasonNumber(), std::exception);
}

TEST_F(BattleAnalyticsSourceTest, TheRewardMetadataIsTheModesOwnAndEmptyForAModeWithoutOne) {
    EXPECT_EQ(Entries(source_->RewardMetadata(BattleMode::Campaign)),
              Entries(Get<Meta::Managers::LevelService>().CreateApplyRewardsForBattleAnalyticsMetadata()));
    // A mode without metadata of its own still yields all four keys, with "0" for the numbers and
    // empty text for the rest, not an empty dictionary.
    const std::map<std::string, std::string> empty = {
        {"level_number", "0"}, {"level_name", ""}, {"level_count", "0"}, {"level_type", ""}};
    for (const auto mode : {BattleMode::TestBattle, BattleMode::TournamentPvE, BattleMode::None}) {
        EXPECT_EQ(Entries(source_->RewardMetadata(mode)), empty) << static_cast<int>(mode);
    }
}

TEST_F(BattleAnalyticsSourceTest, TheBattleReportPairsThePlayersRecordsWithTheGridSquadsAndAddsTheHero) {
    auto& reports = Get<Client::BattleReportService>();
    // Before a session starts the result is an empty optional, not a report full of zeros.
    EXPECT_FALSE(source_->BattleReport().has_value());

    // The manager first: it settles its save section when it starts.
    static_cast<void>(Get<Meta::Managers::SquadsManager>());
    auto& squads = Section<Meta::Managers::SaveData::PlayerSquadsSaveData>();
    // The ids 11 and 12 tie these squads to the guids registered below, and the last argument, 5
    // and 1, is the field position the report has to return.
    squads.BattlefieldSquads = {std::make_shared<Meta::Army::SquadData>(11, "archer", 2, 5),
                                std::make_shared<Meta::Army::SquadData>(12, "knight", 3, 1)};
    Starter starter;
    reports.StartNewSession(starter);
    using Battle::BattleReportUnitType;
    using Battle::CharacterGroup;
    // The summon's id 99 matches no squad and sits between the two that do, so pairing by index
    // instead of by id would go wrong at the knight. The enemy reuses the archer's id 11, which
    // must not pair it with the player's squad.
    reports.RegisterGuid("g-archer", 11, "archer", CharacterGroup::Player, BattleReportUnitType::Default);
    reports.RegisterGuid("g-summon", 99, "wolf", CharacterGroup::Player, BattleReportUnitType::Default);
    reports.RegisterGuid("g-knight", 12, "knight", CharacterGroup::Player, BattleReportUnitType::Default);
    reports.RegisterGuid("g-hero", -1, "hero_1", CharacterGroup::Player, BattleReportUnitType::Hero);
    reports.RegisterGuid("g-enemy", 11, "orc", CharacterGroup::Enemy, BattleReportUnitType::Default);
    auto* session = reports.GetSession(CharacterGroup::Player);
    const std::vector<std::tuple<const char*, float, float>> damage = {
        {"g-archer", 10.5f, 2.0f}, {"g-summon", 4.0f, 1.0f}, {"g-knight", 20.0f, 7.5f}, {"g-hero", 12.5f, 3.25f}};
    for (const auto& [guid, dealt, received] : damage) {
        session->GetReport(guid)->DamageDealt = dealt;
        session->GetReport(guid)->DamageReceived = received;
    }
    // The player's four records add up to 47 dealt, so a total of 1000 or more means that enemy
    // damage got in.
    reports.GetSession(CharacterGroup::Enemy)->GetReport("g-enemy")->DamageDealt = 1000.0f;

    const auto report = source_->BattleReport();
    ASSERT_TRUE(report.has_value());
    EXPECT_DOUBLE_EQ(report->TotalDamage, session->GetTotal(Client::BattleReportRecordType::DamageDealt));
    EXPECT_DOUBLE_EQ(report->TotalDamageIncome, session->GetTotal(Client::BattleReportRecordType::DamageReceived));
    EXPECT_LT(report->TotalDamage, 1000.0);
    // In the session's order; the summon has no grid squad and the hero its own record.
    ASSERT_EQ(report->Squads.size(), 2u);
    // Position 5 comes before position 1, which shows that the squads are not sorted by field
    // position.
    EXPECT_EQ(report->Squads[0].FieldPosition, 5);
    EXPECT_FLOAT_EQ(report->Squads[0].DamageDealt, 10.5f);
    EXPECT_EQ(report->Squads[1].FieldPosition, 1);
    EXPECT_FLOAT_EQ(report->Squads[1].DamageReceived, 7.5f);
    // The hero's pair is damage dealt, then damage received.
    EXPECT_EQ(report->HeroDamage, std::make_optional(std::make_pair(12.5f, 3.25f)));
}

}  // namespace
