// The boss hunt's lobby marks: the attempts mark behind the boss content's unlock, turned by
// progress answers, and the counter of seasons whose rewards wait.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BossFixture.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/boss/HonorHuntReminderSources.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "records/modes/HonorHuntEventSaveData.h"

namespace BossTesting {
namespace {

using Client::ReminderData;
using Client::Boss::HonorHuntAttemptsReminderSource;
using Client::Boss::HonorHuntRewardsReminderSource;
using Meta::Managers::SaveData::HonorHunt::HonorHuntEventSaveData;

// Only the attempts vary. The reset lies far in the future, so the progress does not run out until
// a test moves the clock past 1999999999.
std::string Progress(int32_t attempts) {
    return R"({"BossProgressResponse":{"Damage":1,"Place":1,"Attempts":)" + std::to_string(attempts) +
           R"(,"MaxAttempts":3,"AttemptsResetAt":1999999999}})";
}

class HonorHuntReminderSourcesTest : public BossFixture {
protected:
    void SetUp() override {
        AddBossContent();
        BossFixture::SetUp();
        // The caches subscribe before any source, as at start-up.
        Get<Client::Boss::BossSeasonManager>();
        Get<Client::Boss::BossSeasonProgressManager>();
        RunFrames(1);
    }
    // A failed ASSERT_NE leaves only this helper, not the calling test. It is there to keep the
    // null reference from being followed on the next line.
    void UnlockBoss() {
        const auto* content = config_.Manager()->Alias()->ContentBossIdRef();
        ASSERT_NE(content, nullptr);
        Get<Meta::Managers::ContentManager>().Unlock(*content);
    }
    // Published without a request, so the season cache holds a running season before a source is
    // built. Its end is as far off as the progress reset.
    void HoldSeason() {
        Publish(R"({"BossSeasonInfoResponse":{"BossId":"ash_golem","SeasonNumber":6,"StartAt":1,"FinishAt":1999999999,"Status":"Running"}})");
    }
};

TEST_F(HonorHuntReminderSourcesTest, LockedContentShowsNoAttemptsMarkWhateverTheProgress) {
    HoldSeason();
    auto source = std::make_shared<HonorHuntAttemptsReminderSource>(Locator());
    // Zero attempts would turn the mark on if the content were unlocked, so the empty result can
    // come only from the lock.
    Publish(Progress(0));
    EXPECT_EQ(source->Get(), ReminderData::CreateEmpty());
}

TEST_F(HonorHuntReminderSourcesTest, ProgressAnswersTurnTheAttemptsMarkOnAndOff) {
    UnlockBoss();
    HoldSeason();
    auto source = std::make_shared<HonorHuntAttemptsReminderSource>(Locator());
    // Attempts 0 sets the mark and attempts 1 clears it. Each of the two changes raises one
    // update, which makes the expected count 2.
    int updates = 0;
    source->Updated().Subscribe([&updates] { ++updates; });
    Publish(Progress(0));
    EXPECT_EQ(source->Get(), ReminderData::CreateUpdate(true));
    Publish(Progress(1));
    EXPECT_EQ(source->Get(), ReminderData::CreateEmpty());
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(source->GetStyle(), Client::ReminderStyle::CreateDefault());
}

TEST_F(HonorHuntReminderSourcesTest, AFailedRequestKeepsTheMark) {
    UnlockBoss();
    HoldSeason();
    auto source = std::make_shared<HonorHuntAttemptsReminderSource>(Locator());
    Publish(Progress(0));
    // Without a mark to begin with, the last check would say nothing about keeping it.
    ASSERT_TRUE(source->Get().IsUpdate);
    // The progress runs out; the next refresh's request brings no answer.
    SetNow(1999999999 + 1);
    // This frame lets the tick drop the expired progress. Otherwise Refresh could be served from
    // the cache and no request would fail.
    RunFrames(1);
    source->Refresh();
    Settle();
    EXPECT_TRUE(source->Get().IsUpdate);
}

TEST_F(HonorHuntReminderSourcesTest, TheRewardsCounterCountsOnlyAfterARefresh) {
    auto& section = Section<HonorHuntEventSaveData>();
    section.SeasonHistory.emplace();
    const Meta::Modes::BossFightSaveData::RewardMap rewards{{"soft", 100}};
    // Seasons 1 and 2 have rewards and the flag unset, so they count. Season 3 has the flag set
    // and season 4 has no rewards at all, which leaves 2.
    section.SeasonHistory->SetItem(1, Meta::Modes::BossFightSaveData(1, false, 0, 0, 1, rewards, "s"));
    section.SeasonHistory->SetItem(2, Meta::Modes::BossFightSaveData(2, false, 0, 0, 1, rewards, "s"));
    section.SeasonHistory->SetItem(3, Meta::Modes::BossFightSaveData(3, true, 0, 0, 1, rewards, "s"));
    section.SeasonHistory->SetItem(4, Meta::Modes::BossFightSaveData(4, false, 0, 0, 1, std::nullopt, "s"));
    auto source = std::make_shared<HonorHuntRewardsReminderSource>(Locator());
    // Building the source does not read the saved history, so the counter stays empty until the
    // first Refresh.
    EXPECT_EQ(source->Get(), ReminderData::CreateEmpty());
    source->Refresh();
    EXPECT_EQ(source->Get(), ReminderData::CreateCounter(2));
}

}  // namespace
}  // namespace BossTesting
