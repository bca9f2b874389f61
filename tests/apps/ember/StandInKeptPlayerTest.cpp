// The stand-in game server's kept player: journals applied by the meta rules, developer commands
// only with the grant, the player stored in its folder and read back by the next run.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <boost/json.hpp>

#include "standins/StandInKeptPlayer.h"
#include "standins/StartupStandIns.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

constexpr int64_t Now = StandIns::StartupStandIns::ServerNow;

boost::json::object Record(int64_t id, int64_t timestamp, const std::string& type, const std::string& data) {
    return {{"Id", id}, {"Timestamp", timestamp}, {"CommandType", type}, {"CommandData", data}};
}

// Every client's first record: a player is born before any other command applies.
boost::json::object Born() { return Record(1, Now, "InitializePlayerStateCommand", "{}"); }

const std::string AddGold =
    R"({"CurrencyConfigKey":"gold","Value":1000,"CurrencyChangeInfo":{"Category":"cheats","ItemId":null,)"
    R"("AdditionalFields":null,"TransactionTotalAmount":0,"IsCompleted":false}})";

class StandInKeptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("ember-kept-player-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::unique_ptr<StandInKeptPlayer> Keep(bool allowCheats,
                                            const std::map<std::string, boost::json::object>& start = {}) {
        return std::make_unique<StandInKeptPlayer>(folder_, "data/configs", start, allowCheats, log_);
    }
    // The "player" section the kept player serves; null when it serves none.
    static boost::json::value Player(const StandInKeptPlayer& kept) {
        const auto sections = kept.Sections({"player"});
        const auto* player = sections.if_contains("player");
        return player != nullptr ? *player : boost::json::value();
    }
    static int64_t TimeRider(const StandInKeptPlayer& kept) {
        const auto player = Player(kept);
        return player.is_object() ? player.at("TimeRider").as_int64() : -1;
    }
    static int64_t Gold(const StandInKeptPlayer& kept) {
        const auto player = Player(kept);
        if (!player.is_object()) return -1;
        const auto text = boost::json::serialize(player.at("Wallet"));
        const auto at = text.find("\"gold\"");
        return at == std::string::npos ? 0 : std::stoll(text.substr(text.find(':', at) + 1));
    }

    fs::path folder_;
    std::ostringstream log_;
};

TEST_F(StandInKeptPlayerTest, DeveloperCommandsApplyOnlyWithTheGrant) {
    struct Case {
        bool granted;
        int64_t timeRider;
        bool refusedInLog;
    };
    for (const Case& c : {Case{true, 7200, false}, Case{false, 0, true}}) {
        SCOPED_TRACE(c.granted ? "granted" : "not granted");
        fs::remove_all(folder_);
        log_.str("");
        auto kept = Keep(c.granted);
        const auto answer = kept->Apply({Born(), Record(2, Now, "CheatRewindTimeCommand", R"({"Seconds":7200})")});
        EXPECT_EQ(TimeRider(*kept), c.timeRider);
        // Only what was applied is confirmed; a refused record refuses the journal.
        EXPECT_EQ(answer.ProcessedId, c.refusedInLog ? 1 : 2);
        EXPECT_EQ(answer.Refusal.has_value(), c.refusedInLog);
        if (answer.Refusal) {
            EXPECT_TRUE(answer.Refusal->contains("JournalExecuteErrorResponse")) << *answer.Refusal;
        }
        EXPECT_EQ(log_.str().find("Cheat command [CheatRewindTimeCommand] is not allowed for user.") != std::string::npos,
                  c.refusedInLog)
            << log_.str();
    }
}

TEST_F(StandInKeptPlayerTest, TheNextRunReadsTheStoredPlayerAndSkipsTheRecordsItHolds) {
    const boost::json::array journal{Born(), Record(2, Now, "CheatRewindTimeCommand", R"({"Seconds":7200})"),
                                     Record(3, Now + 7203, "CheatsAddCurrencyCommand", AddGold)};
    {
        auto kept = Keep(true);
        EXPECT_EQ(kept->Apply(journal).ProcessedId, 3);
        EXPECT_EQ(Gold(*kept), 1000);
    }
    auto again = Keep(true);
    EXPECT_EQ(TimeRider(*again), 7200);
    EXPECT_EQ(Gold(*again), 1000);
    // Its clock resumes at the last record's time less the offset.
    EXPECT_EQ(again->ServerTime(), Now + 3);
    // A journal sent again (the client did not hear the confirmation) changes nothing.
    const auto resent = again->Apply(journal);
    EXPECT_EQ(Gold(*again), 1000);
    EXPECT_EQ(resent.ProcessedId, 3);
    EXPECT_FALSE(resent.Refusal);
    EXPECT_EQ(again->Apply({Record(4, Now + 7204, "CheatsAddCurrencyCommand", AddGold)}).ProcessedId, 4);
    EXPECT_EQ(Gold(*again), 2000);
    EXPECT_TRUE(log_.str().empty()) << log_.str();
}

TEST_F(StandInKeptPlayerTest, ARefusedRecordEndsTheJournalAndTheRecordsBeforeItStay) {
    auto kept = Keep(true);
    const auto answer =
        kept->Apply({Born(), Record(2, Now, "CheatRewindTimeCommand", R"({"Seconds":7200})"),
                     Record(3, Now, "NoSuchCommand", "{}"), Record(4, Now, "CheatsAddCurrencyCommand", AddGold)});
    EXPECT_EQ(TimeRider(*kept), 7200);
    EXPECT_EQ(Gold(*kept), 0);
    EXPECT_EQ(answer.ProcessedId, 2);
    const std::string firstLog = log_.str();
    ASSERT_TRUE(answer.Refusal);
    EXPECT_EQ(*answer.Refusal, (boost::json::object{{"JournalInvalidCommandResponse",
                                                     boost::json::object{{"CommandName", "NoSuchCommand"}}}}));
    // A record out of its place is refused as one, and the player keeps what it had.
    const auto skipped = kept->Apply({Record(5, Now, "CheatsAddCurrencyCommand", AddGold)});
    EXPECT_EQ(skipped.ProcessedId, 2);
    ASSERT_TRUE(skipped.Refusal);
    EXPECT_EQ(*skipped.Refusal, (boost::json::object{{"JournalInvalidRecordResponse",
                                                      boost::json::object{{"ExpectedRecordId", 3}, {"RecordId", 5}}}}));
    EXPECT_EQ(Gold(*kept), 0);
    // A command that fails part way leaves nothing of itself: the state is the stored one.
    const auto failed = kept->Apply({Record(3, Now, "CheatsAddCurrencyCommand", AddGold),
                                     Record(4, Now, "CheatsAddCurrencyCommand", R"({"CurrencyConfigKey":"nope"})")});
    EXPECT_EQ(failed.ProcessedId, 3);
    ASSERT_TRUE(failed.Refusal);
    EXPECT_TRUE(failed.Refusal->contains("JournalExecuteErrorResponse")) << *failed.Refusal;
    EXPECT_EQ(Gold(*kept), 1000);
    // What the next run reads is what was confirmed.
    kept.reset();
    EXPECT_EQ(Gold(*Keep(true)), 1000);
    EXPECT_NE(firstLog.find("journal record 3 NoSuchCommand not applied"), std::string::npos) << firstLog;
    EXPECT_EQ(firstLog.find("record 4"), std::string::npos) << firstLog;
}

TEST_F(StandInKeptPlayerTest, AFirstRunServesTheSaveFixtureOnlyWithoutAStoredPlayer) {
    boost::json::object player;
    player["TimeRider"] = 60;
    auto kept = Keep(true, {{"player", player}});
    EXPECT_EQ(kept->Sections({"player", "hero"}), (boost::json::object{{"player", player}}));
    kept->Apply({Born(), Record(2, Now + 60, "CheatRewindTimeCommand", R"({"Seconds":7200})")});
    EXPECT_EQ(TimeRider(*kept), 7260);
    EXPECT_TRUE(kept->Sections({"hero"}).contains("hero"));
    // The stored player wins over the fixture from then on.
    EXPECT_EQ(TimeRider(*Keep(true, {{"player", player}})), 7260);
}

// A pack bought in the bank: the store's receipt is the stand-in's own, so the purchase record
// applies and the player keeps the gems, where it was refused for want of a receipt check.
TEST_F(StandInKeptPlayerTest, AStorePurchaseAppliesAndThePlayerKeepsWhatItBought) {
    const auto offers = boost::json::parse(
        R"({"Data":{"bank_gems_large":{"ConfigKey":"bank_gems_large","RegisteredAt":1800000000,"Data":{}}},"ExpiredData":{}})");
    auto kept = Keep(false, {{"offers", offers.as_object()}});
    const auto answer = kept->Apply(
        {Born(), Record(2, Now, "OfferPayoutCommand", R"({"sku":"com.emberthrone.gems_large","OfferConfigKey":"bank_gems_large"})")});
    EXPECT_FALSE(answer.Refusal.has_value()) << log_.str();
    EXPECT_EQ(answer.ProcessedId, 2) << log_.str();
    const auto player = Player(*kept);
    ASSERT_TRUE(player.is_object());
    const auto& wallet = player.at("Wallet").at("WalletDictionary").as_object();
    ASSERT_TRUE(wallet.contains("gems")) << boost::json::serialize(player);
    EXPECT_GT(wallet.at("gems").as_int64(), 0);
}

TEST_F(StandInKeptPlayerTest, ASectionTheServerDoesNotHoldIsRefused) {
    EXPECT_THROW(Keep(true, {{"noSuchSection", boost::json::object()}}), std::exception);
}

}  // namespace
}  // namespace Ember
