// The store stand-in: scripted purchase answers a frame later, acknowledgements, the
// purchases still unacknowledged, prices per product, and its JSON lines without receipts.

#include "platform/sdk/StoreService.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "platform/sdk/SdkRecorder.h"
#include "support/HeadlessEngineFixture.h"

namespace Platform {
namespace {

class StoreServiceTest : public TestSupport::HeadlessEngineFixture {};

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(StoreServiceTest, APurchaseAnswersAsScriptedInALaterFrame) {
    struct Case {
        std::string Setting;
        StorePurchaseStatus Expected;
    };
    for (const auto& c : std::vector<Case>{{"success", StorePurchaseStatus::Success},
                                           {"cancelled", StorePurchaseStatus::Cancelled},
                                           {"failed", StorePurchaseStatus::Failed},
                                           {"pending", StorePurchaseStatus::Pending}}) {
        SCOPED_TRACE(c.Setting);
        PlatformSettings settings;
        settings.StorePurchaseResult = c.Setting;
        InstallEngine(settings);
        RecordingStoreService store(engine_, settings);
        std::optional<StorePurchaseResult> answer;
        store.Purchase("com.example.gems", [&](const StorePurchaseResult& result) { answer = result; });
        EXPECT_FALSE(answer);  // never inside the call
        RunFrames(1);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Status, c.Expected);
        const bool bought = c.Expected == StorePurchaseStatus::Success;
        EXPECT_EQ(answer->Purchase.has_value(), bought);
        EXPECT_EQ(store.UnacknowledgedPurchases().size(), bought ? 1u : 0u);
        if (bought) {
            EXPECT_FALSE(answer->Purchase->Receipt.empty());
            store.Acknowledge(*answer->Purchase);
            EXPECT_TRUE(store.UnacknowledgedPurchases().empty());
        }
    }
}

TEST_F(StoreServiceTest, PricesAreNoneUntilSetThenKnownOrFailed) {
    RecordingStoreService store(engine_, PlatformSettings{});
    EXPECT_EQ(store.GetPrice("p").State, StorePriceAnswer::Kind::NotYet);
    store.SetPrice("p", {StorePriceAnswer::Kind::Known, {"4,99 €", 4.99, "EUR", true}});
    store.SetPrice("q", {StorePriceAnswer::Kind::Failed, {}});
    EXPECT_EQ(store.GetPrice("p").Price.IsoCurrencyCode, "EUR");
    EXPECT_EQ(store.GetPrice("q").State, StorePriceAnswer::Kind::Failed);
}

TEST_F(StoreServiceTest, TheLinesFileNamesCallsButNeverAReceipt) {
    auto store = std::make_shared<RecordingStoreService>(engine_, PlatformSettings{}, SdkRecorder::FileFor("store"));
    std::optional<StorePurchaseResult> answer;
    store->Purchase("com.example.gems", [&](const StorePurchaseResult& result) { answer = result; });
    RunFrames(1);
    store->Acknowledge(*answer->Purchase);
    const auto lines = Lines(TempDir() / "persistent" / "sdk" / "store.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(boost::json::parse(lines[0]).at("call"), "Purchase");
    EXPECT_EQ(boost::json::parse(lines[1]).at("arguments").at("receipt"), "***");
    for (const auto& line : lines) EXPECT_EQ(line.find(answer->Purchase->Receipt), std::string::npos);
}

TEST_F(StoreServiceTest, TheSettingsReadTheStoreMembers) {
    const auto settings = PlatformSettings::FromJson(boost::json::parse(R"({"storePurchaseResult": "cancelled", "storeFrames": 3})"));
    EXPECT_EQ(settings.StorePurchaseResult, "cancelled");
    EXPECT_EQ(settings.StoreFrames, 3);
    EXPECT_ANY_THROW(PlatformSettings::FromJson(boost::json::parse(R"({"storePurchaseResult": "refunded"})")));
}

}  // namespace
}  // namespace Platform
