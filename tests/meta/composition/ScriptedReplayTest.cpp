// A scripted player's first minutes journalled on one server composition and replayed on a
// second one: the start-up, a campaign battle and its rewards, a day change, and a roulette's
// activation, spin and payout with checks that accept. The replay reaches the same full state
// hash after every record and never desyncs.

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "../lifecycle/MetaFixture.h"
#include "base/Exceptions.h"
#include "meta/state/JournalHelper.h"
#include "records/core/JournalRecord.h"

namespace {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;

struct Player : LifecycleTesting::WholeMeta {
    Player() { host->accept = true; }

    std::string Run(const JournalRecord& record) {
        clock->SetTimestamp(record.Timestamp);
        serverClock->SetNow(record.Timestamp);
        const auto task = Get<Meta::Managers::JournalHelper>().ExecuteCommand(record, false);
        if (!task.IsCompleted()) {
            return "pending";
        }
        return Text(task.Exception());
    }

    static std::string Text(std::exception_ptr error) {
        std::string text;
        while (error != nullptr) {
            try {
                std::rethrow_exception(error);
            } catch (const Ember::Exception& e) {
                text += std::string(e.what()) + " / ";
                error = e.InnerException();
            } catch (const std::exception& e) {
                text += e.what();
                error = nullptr;
            }
        }
        return text;
    }
};

struct Step {
    int64_t at;
    const char* type;
    const char* data;
};

TEST(ScriptedReplay, APlayersRunReplaysOnASecondCompositionToTheSameHash) {
    constexpr int64_t t = LifecycleTesting::kNow;
    const std::string roulette =
        R"("RouletteKey":"roulette_ember","ServerRouletteId":"srv-1","Signature":"sig")";
    const std::vector<Step> script{
        {t, "InitializePlayerStateCommand", "{}"},
        {t + 60, "BattleStartedCommand", R"({"Mode":1})"},
        {t + 300, "LevelServiceCreateRewardsCommand",
         R"({"IsCancelled":false,"IsPlayerWin":true,"CoinsForKills":20,"CompletedLevel":1})"},
        {t + 310, "LevelServiceApplyRewardCommand",
         R"({"UseAds":false,"UseX2":false,"UseX4":false,"IsPlayerWin":true})"},
        {t + 400, "NewDayCommand", "{}"},
        {t + 420, "RouletteActivateCommand", nullptr},
        {t + 430, "RouletteCallForRollsCommand", nullptr},
        {t + 440, "RouletteApplySavedRewardCommand", nullptr},
    };
    Player device;
    Player server;
    int64_t id = 1;
    for (const Step& step : script) {
        std::string data = step.data != nullptr ? step.data : "{" + roulette + "}";
        if (std::string(step.type) == "RouletteCallForRollsCommand") {
            data = "{" + roulette + R"(,"SpinsCount":1,"SpinCurrencyItemId":"","SpinCallSource":0})";
        }
        SCOPED_TRACE(step.type);
        ASSERT_EQ(device.Run(JournalRecord(id, step.at, step.type, data)), "");
        const int32_t hash = device.Hash();
        // Every record carries the device's hash, so the replay checks it after each one.
        ASSERT_EQ(server.Run(JournalRecordExtended(id, step.at, hash, step.type, data)), "");
        EXPECT_EQ(server.Hash(), hash);
        ++id;
    }
    // The replay asked the roulette check for each of the three roulette records.
    EXPECT_EQ(std::count(server.host->calls.begin(), server.host->calls.end(), "IRouletteValidator.Validate"),
              3);
}

}  // namespace
