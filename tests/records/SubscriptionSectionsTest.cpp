/*
 * Checks two small sections: the subscriptions, with their end times, bonus times and visit marks,
 * and the passive reward's last claim time. A trace encoder records what Serialize reports, which
 * pins names, types and order. Other tests pin the JSON text, the hash after a reload and lookups
 * of absent keys. The order in the trace and the order in the file are not the same, so each is
 * checked on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/core/SaveDataFile.h"
#include "records/economy/PassiveRewardManagerSaveData.h"
#include "records/economy/VipServiceSaveData.h"
#include "records/serialization/HashEncoder.h"
#include "support/TraceEncoder.h"

namespace {

using TestSupport::TraceEncoder;
using Meta::Managers::SaveData::PassiveRewardManagerSaveData;
using Meta::Managers::SaveData::Vip::VipServiceSaveData;
using Meta::Managers::SaveData::Vip::VipServiceSubscriptionSaveData;
using Meta::Utils::Serialization::HashEncoder;

TEST(SubscriptionSections, TheyReportTheirMembersInOrder) {
    VipServiceSaveData vip;
    vip.DailyActionsTs = 9;
    vip.SetSubscriptionEndTs("vip", 100);
    vip.SetSubscriptionDailyBonusTs("vip", 50);
    // Setting one field through GetOrAdd creates the whole entry, so vipDemo is reported with
    // EndTs 0 and DailyBonusTs 0.
    vip.GetOrAdd("vipDemo").DailyAutoBonusTs = 7;
    // The visits are set in the opposite order to the subscriptions. The trace lists vipDemo first
    // here and vip first there, so each dictionary keeps its own order of insertion.
    vip.SetSubscriptionVisit("vipDemo", true);
    // A visit set to false is still stored and reported; it is not the same as having no mark.
    vip.SetSubscriptionVisit("vip", false);
    TraceEncoder trace;
    vip.Serialize(trace);
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{
                  "DailyActionsTs long 9", "SubscriptionEndTs dictionary of record", "  vip",
                  "    Key string vip", "    EndTs long 100", "    DailyBonusTs long 50",
                  "    DailyAutoBonusTs long 0", "  vipDemo", "    Key string vipDemo", "    EndTs long 0",
                  "    DailyBonusTs long 0", "    DailyAutoBonusTs long 7",
                  "SubscriptionVisitStatus dictionary of bool", "  vipDemo true", "  vip false"}));

    PassiveRewardManagerSaveData idle;
    idle.LastClaimedTime = 1234;
    TraceEncoder idleTrace;
    idle.Serialize(idleTrace);
    EXPECT_EQ(idleTrace.lines, (std::vector<std::string>{"LastClaimedTime long 1234"}));
}

TEST(SubscriptionSections, AbsentKeysReadAsTheSharedEmptyEntryAndStoreNothing) {
    VipServiceSaveData vip;
    const VipServiceSubscriptionSaveData& absent = vip.Get("daruv");
    // Compares addresses, not values: every lookup of an absent key must return the one shared
    // entry.
    EXPECT_EQ(&absent, &VipServiceSubscriptionSaveData::None());
    EXPECT_EQ(&vip.GetSubscription("vip"), &VipServiceSubscriptionSaveData::None());
    EXPECT_EQ(absent.Key, std::nullopt);
    EXPECT_EQ(absent.EndTs, 0);
    EXPECT_FALSE(vip.IsSubscriptionVisited("daruv"));
    // The lookups above must not have added anything, since an added entry would change what the
    // section reports and writes.
    EXPECT_EQ(vip.SubscriptionEndTs.Count(), 0);
    EXPECT_EQ(vip.SubscriptionVisitStatus.Count(), 0);

    auto& created = vip.GetOrAdd("daruv");
    EXPECT_EQ(created.Key, std::optional<std::string>("daruv"));
    EXPECT_EQ(created.EndTs + created.DailyBonusTs + created.DailyAutoBonusTs, 0);
    // A second GetOrAdd finds the entry made by the first, and Get now returns it in place of the
    // shared one.
    EXPECT_EQ(&vip.GetOrAdd("daruv"), &created);
    EXPECT_EQ(&vip.Get("daruv"), &created);
    // The shared entry must stay without a key; creating "daruv" may not write into it.
    EXPECT_EQ(VipServiceSubscriptionSaveData::None().Key, std::nullopt);
}

TEST(SubscriptionSections, TheFileFormKeepsNamesOrderAndHash) {
    VipServiceSaveData vip;
    // This end time is beyond 32 bits, so the test also shows that it is written and read back at
    // full width.
    vip.SetSubscriptionEndTs("daruv", 5000000000);
    vip.SetSubscriptionEndTs("vip", 10);
    vip.SetSubscriptionVisit("vip", true);
    vip.DailyActionsTs = 77;
    const std::string text = Meta::Managers::SaveData::SaveDataFile::Write<VipServiceSaveData>(vip);
    // In the file DailyActionsTs comes last, although Serialize reports it first. Members with no
    // value set are written as 0, not left out.
    EXPECT_EQ(
        text,
        R"({"SubscriptionEndTs":{"daruv":{"Key":"daruv","EndTs":5000000000,"DailyBonusTs":0,"DailyAutoBonusTs":0},)"
        R"("vip":{"Key":"vip","EndTs":10,"DailyBonusTs":0,"DailyAutoBonusTs":0}},)"
        R"("SubscriptionVisitStatus":{"vip":true},"DailyActionsTs":77})");
    const auto reloaded = Meta::Managers::SaveData::SaveDataFile::Read<VipServiceSaveData>(text);
    HashEncoder encoder;
    EXPECT_EQ(encoder.CalcHash(*reloaded), encoder.CalcHash(vip));
    // Writing the reloaded section must give the same text, so nothing is lost or reordered by a
    // round trip.
    EXPECT_EQ(Meta::Managers::SaveData::SaveDataFile::Write<VipServiceSaveData>(*reloaded), text);

    // Members the section does not declare are not kept.
    const auto foreign = Meta::Managers::SaveData::SaveDataFile::Read<PassiveRewardManagerSaveData>(
        R"({"LastClaimedTime":42,"X":1})");
    EXPECT_EQ(static_cast<const PassiveRewardManagerSaveData&>(*foreign).LastClaimedTime, 42);
    EXPECT_EQ(Meta::Managers::SaveData::SaveDataFile::Write<PassiveRewardManagerSaveData>(*foreign),
              R"({"LastClaimedTime":42})");
    // A string where a number belongs is an error; the member does not fall back to its default.
    EXPECT_THROW(
        Meta::Managers::SaveData::SaveDataFile::Read<VipServiceSaveData>(R"({"DailyActionsTs":"soon"})"),
        Ember::FormatException);
}

}  // namespace
