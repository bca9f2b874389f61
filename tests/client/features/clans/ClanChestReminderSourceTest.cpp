// The clan chest badge over a loopback clan server: the chest's end points against the clan's
// points, the day's wait after a claim in another clan, no clan, the latest run winning, and a
// failing chest request that only logs.

#include "client/features/clans/ClanChestReminderSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/ui/framework/UIManager.h"
#include "records/economy/ClanChestManagerSaveData.h"

namespace ClanTesting {
namespace {

using namespace Client;
using ChestSave = Meta::Managers::SaveData::Clan::ClanChestManagerSaveData;

const std::string InClanA = R"({"ClanMyClanResponse":{"ClanId":"A"}})";
const std::string Chest500 =
    R"({"ClanGetChestResponse":{"ChestId":3,"ClaimToken":"t","StartPoints":0,"EndPoints":500,"ConfigChestKey":"chest_troops_small"}})";

class ClanChestReminderSourceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        meta_->Register<ClanMyClanService>();
        meta_->Register<ClanChestPointsService>();
        meta_->Register<ClanChestService>();
        static_cast<void>(meta_->GetInstance<ClanChestService>());
        RunFrames(1);
    }
    void TearDown() override {
        source_.reset();
        ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    void Build() {
        source_ = std::make_unique<ClanChestReminderSource>();
        source_->Updated().Subscribe([this] { ++raised_; });
        Await(raised_ + 1);
    }
    // Frames until the badge has been raised that often, then a few more for anything late.
    void Await(int raised) {
        for (int i = 0; i < 300 && raised_ < raised; ++i) RunFrames(1);
        Settle(5);
    }
    // Each request has its own answer: a chest reply that also named the clan would announce
    // a clan change and start the badge's run again.
    void Serve(const std::string& myClan, const std::string& chest, int chestTimes = -1) {
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")", {.Body = Reply(myClan)});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanGetChest")", {.Body = Reply(chest)}, chestTimes);
    }
    static std::string Reply(const std::string& responses) {
        return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
    }
    void Points(int64_t points) { Get<ClanChestPointsService>().StoredPoints = points; }
    void PointsEvent(int64_t points) {
        Points(points);
        ServiceBus::Instance().Publish(EventClanChestPointsChanged(points));
    }
    std::unique_ptr<ClanChestReminderSource> source_;
    int raised_ = 0;
};

TEST_F(ClanChestReminderSourceTest, TheMarkNeedsTheChestsEndPointsAndNoWait) {
    const struct {
        const char* name;
        int64_t points;
        bool otherClanClaimedJustNow;
        bool free;
    } cases[] = {
        {"ready, but claimed in another clan an hour ago", 500, true, false},
        {"points equal to the end", 500, false, true},
        {"one point short", 499, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(InClanA, Chest500);
        if (c.otherClanClaimedJustNow) {
            Section<ChestSave>().LastClaimedClanId = "B";
            Section<ChestSave>().LastClaimedChestTimestamp = Now() - 3600;
        }
        Points(c.points);
        raised_ = 0;
        Build();
        EXPECT_EQ(raised_, 1);
        EXPECT_EQ(source_->Get(), ReminderData::CreateFree(c.free));
        source_.reset();
        Section<ChestSave>().LastClaimedClanId.reset();
        ServiceBus::Instance().Publish(EventClanMyClanChanged());  // a fresh chest read next time
        RunFrames(1);
    }
}

TEST_F(ClanChestReminderSourceTest, LeavingTheClanClearsTheMarkAtTheNextEvent) {
    Serve(InClanA, Chest500);
    Points(500);
    Build();
    ASSERT_EQ(source_->Get(), ReminderData::FreeInstance);
    // Any clan reply may say the player is in no clan any more.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanJoin")", {.Body = Reply(R"({"ClanNotInClanResponse":{}})")});
    OtherClanBatch();
    Await(2);
    EXPECT_EQ(source_->Get(), ReminderData::EmptyInstance);
    EXPECT_GE(raised_, 2);
}

TEST_F(ClanChestReminderSourceTest, TwoPointsEventsInARowLetOnlyTheSecondRunFinish) {
    Serve(InClanA, Chest500);
    Points(0);
    Build();
    ASSERT_EQ(raised_, 1);
    // The chest is read again (a run in flight), and two points events come meanwhile.
    ServiceBus::Instance().Publish(EventClanMyClanChanged());
    PointsEvent(400);
    PointsEvent(500);
    Await(2);
    EXPECT_EQ(raised_, 2);
    EXPECT_EQ(source_->Get(), ReminderData::FreeInstance);
}

TEST_F(ClanChestReminderSourceTest, AFailingChestRequestOnlyLogsAndKeepsTheMark) {
    Serve(InClanA, Chest500, 1);
    Points(500);
    Build();
    ASSERT_EQ(source_->Get(), ReminderData::FreeInstance);
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanGetChest")",
                             {.Body = Reply(R"({"ClanGetChestErrorResponse":{"Code":7}})")});
    ServiceBus::Instance().Publish(EventClanMyClanChanged());  // empties the chest cache and announces it
    for (int i = 0; i < 300 && ConsoleErrors().empty(); ++i) RunFrames(1);
    Settle(5);
    EXPECT_EQ(raised_, 1);
    EXPECT_EQ(source_->Get(), ReminderData::FreeInstance);
    const auto errors = ConsoleErrors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("ClanChestReminder exception: ") != std::string::npos;
    })) << errors.size();
    EXPECT_TRUE(UIManager::Instance()->Activations().empty());
}

}  // namespace
}  // namespace ClanTesting
