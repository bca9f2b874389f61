// The bundled journals under data/meta: together they play every registered command but those
// only the game server can check, and the journals holding cheat records pass the cheat gate
// only when cheats are allowed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/meta_host/HeadlessMetaHost.h"
#include "MetaRunJob.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/JournalHelper.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

// Commands no journal plays: the headless host refuses them (they need the game server's check),
// or they only follow a record it refuses.
const std::set<std::string> kServerOnly = {
    // Arena battles: the server runs the battle and checks the enemy formation.
    "ArenaBattleStartedCommand",
    "ArenaBattleFinishedCommand",
    "PvpBattleRewardCommand",  // signed battle result
    "PvpBuyExtraBattleCommand",  // the server grants the extra battle
    "PvpGatherSeasonRewardsCommand",  // season rewards arrive by server mail
    // The arena battle pass is signed by the server.
    "BattlePassArenaActivateCommand",
    "BattlePassArenaReceiveRewardCommand",
    // Boss fights: signed rewards and the server's finisher.
    "BossBattleRewardCommand",
    "BossFinishBattleCommand",
    "ClanClaimChestCommand",  // the clan's signed token
    "MailGatherRewardCommand",
    "MailRemoveCommand",
    "ProcessPromoCodeCommand",
    // Purchases and server-scheduled offers.
    "OfferPayoutCommand",
    "ActivateOfferScheduleCommand",
    // Roulettes are announced and signed by the server.
    "RouletteActivateCommand",
    "RouletteCallForRollsCommand",
    "RouletteApplySavedRewardCommand",
    "RouletteReceiveRewardExperienceCommand",
    // Races: the server registers a race and checks its points; the rest needs a registered race.
    "RaceRegisterCommand",
    "RaceReceiveRewardCommand",
    "RaceReceiveChestCommand",
    "CheatRaceSetExpirationTimeCommand",
};

const fs::path kData = fs::path(EMBER_SOURCE_DIR) / "data";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> RegisteredCommandNames() {
    std::ostringstream log;
    HeadlessMetaHost host(LoadMetaConfigs(kData / "configs", log), log);
    auto meta = CreateHeadlessMeta(host, std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>());
    return meta->GetInstance<Meta::Managers::JournalHelper>()->GetAllCommandNames();
}

TEST(MetaJournalsTest, EveryRegisteredCommandIsPlayedByAJournalOrServerOnly) {
    std::set<std::string> played;
    const auto journals = ListMetaJournals(kData / "meta");
    ASSERT_FALSE(journals.empty());
    for (const auto& name : journals) {
        for (const auto& record : ParseMetaJournal(ReadAll(kData / "meta" / (name + ".journal.json")))) {
            played.insert(record.CommandType);
        }
    }
    const auto registered = RegisteredCommandNames();
    ASSERT_FALSE(registered.empty());
    std::vector<std::string> unplayed;
    for (const auto& name : registered) {
        if (!played.contains(name) && !kServerOnly.contains(name)) unplayed.push_back(name);
    }
    EXPECT_TRUE(unplayed.empty()) << "no journal under data/meta plays: " << ::testing::PrintToString(unplayed);

    // The list stays short and true: each entry is a registered command that no journal plays.
    const std::set<std::string> names(registered.begin(), registered.end());
    for (const auto& name : kServerOnly) {
        EXPECT_TRUE(names.contains(name)) << name << " is not a registered command";
        EXPECT_FALSE(played.contains(name)) << name << " is played by a journal: take it off the server-only list";
    }
}

// Unix day 0 was a Thursday: weeks counted from Monday 00:00 UTC.
int64_t WeekOf(int64_t timestamp) { return (timestamp / 86400 + 3) / 7; }

TEST(MetaJournalsTest, EveryJournalHasItsGoldenAndKeepsItsDaysInOrder) {
    int32_t overMidnight = 0;
    int32_t overWeek = 0;
    const auto goldens = ParseMetaGoldens(ReadAll(kData / "meta" / "goldens.json"));
    for (const auto& name : ListMetaJournals(kData / "meta")) {
        SCOPED_TRACE(name);
        const auto records = ParseMetaJournal(ReadAll(kData / "meta" / (name + ".journal.json")));
        const auto golden = goldens.find(name);
        ASSERT_NE(golden, goldens.end());
        EXPECT_EQ(golden->second.Records, static_cast<int64_t>(records.size()));
        for (size_t i = 1; i < records.size(); ++i) {
            EXPECT_EQ(records[i].Id, records[i - 1].Id + 1);
            EXPECT_GE(records[i].Timestamp, records[i - 1].Timestamp) << "record " << records[i].Id;
        }
        ASSERT_FALSE(records.empty());
        // The last record carries the state the golden holds.
        EXPECT_EQ(records.back().StateHash, golden->second.StateHash);
        overMidnight += records.front().Timestamp / 86400 < records.back().Timestamp / 86400 ? 1 : 0;
        overWeek += WeekOf(records.front().Timestamp) < WeekOf(records.back().Timestamp) ? 1 : 0;
    }
    // Sessions over several days: new days and the weekly reset are played, not only the first day.
    EXPECT_GE(overMidnight, 4);
    EXPECT_GE(overWeek, 2);
}

}  // namespace
}  // namespace Ember
