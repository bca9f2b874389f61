// The store stand-in: scripted purchase answers a frame later, acknowledgements, the
// purchases still unacknowledged, prices per product (set, or looked up as the settings say),
// and its JSON lines without receipts.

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

// Returns the file's lines without their line ends. A file that cannot be opened gives an empty
// vector, which then shows up as a wrong line count in the calling test.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs the four scripted results through the same steps. Only "success" carries a purchase and
// leaves something to acknowledge; "pending" counts as no purchase yet, just like "cancelled" and
// "failed".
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
        // The engine is installed before the store is built on engine_, and both are renewed for
        // each case, so no purchase from an earlier case can affect the count below.
        InstallEngine(settings);
        RecordingStoreService store(engine_, settings);
        std::optional<StorePurchaseResult> answer;
        store.Purchase("com.example.gems", [&](const StorePurchaseResult& result) { answer = result; });
        EXPECT_FALSE(answer);  // never inside the call
        RunFrames(1);
        // ASSERT rather than EXPECT, because the next lines dereference the answer.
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

TEST_F(StoreServiceTest, APriceSetByTheTestIsAnsweredAsSet) {
    RecordingStoreService store(engine_, PlatformSettings{});
    // The first question about a product starts its lookup, so "p" has one under way when SetPrice
    // is called. "q" is set without having been asked about.
    EXPECT_EQ(store.GetPrice("p").State, StorePriceAnswer::Kind::NotYet);
    store.SetPrice("p", {StorePriceAnswer::Kind::Known, {"4,99 €", 4.99, "EUR", true}});
    store.SetPrice("q", {StorePriceAnswer::Kind::Failed, {}});
    EXPECT_EQ(store.GetPrice("p").Price.IsoCurrencyCode, "EUR");
    EXPECT_EQ(store.GetPrice("q").State, StorePriceAnswer::Kind::Failed);
    // Lets frames pass so that the lookup begun above can finish; its result must not replace the
    // set price.
    RunFrames(3);
    EXPECT_EQ(store.GetPrice("p").Price.Text, "4,99 €") << "the set price stays over the looked-up one";
}

// Like a device store, the stand-in looks a product up when first asked and answers its price,
// or the lasting refusal the settings ask for, storeFrames frames later.
TEST_F(StoreServiceTest, AnUnsetPriceIsLookedUpAndAnsweredStoreFramesLater) {
    struct Case {
        std::string Prices;
        int32_t Frames;
        StorePriceAnswer Expected;
    };
    for (const auto& c : std::vector<Case>{
             {"answered", 1, {StorePriceAnswer::Kind::Known, StorePrice::StandIn()}},
             {"answered", 3, {StorePriceAnswer::Kind::Known, StorePrice::StandIn()}},
             {"refused", 2, {StorePriceAnswer::Kind::Failed, {}}}}) {
        SCOPED_TRACE(c.Prices + " after " + std::to_string(c.Frames));
        PlatformSettings settings;
        settings.StorePrices = c.Prices;
        settings.StoreFrames = c.Frames;
        InstallEngine(settings);
        RecordingStoreService store(engine_, settings);
        EXPECT_EQ(store.GetPrice("com.example.gems").State, StorePriceAnswer::Kind::NotYet);
        // Stops one frame short of the answer. With 3 frames, two pass and the price is still
        // NotYet, then one more brings it; with 1, no frame passes and the second question falls
        // in the same frame as the first.
        RunFrames(c.Frames - 1);
        // Asking again must not restart the wait: with 3 frames, a restart here at frame 2 would
        // move the answer to frame 5, and the check at frame 3 would fail.
        EXPECT_EQ(store.GetPrice("com.example.gems").State, StorePriceAnswer::Kind::NotYet);
        RunFrames(1);
        // Compares the whole answer, so a refusal must also come with an empty price.
        EXPECT_EQ(store.GetPrice("com.example.gems"), c.Expected);
        // This product is asked about for the first time here, so its own wait only begins now
        // although the other one is already answered.
        EXPECT_EQ(store.GetPrice("com.example.other").State, StorePriceAnswer::Kind::NotYet) << "each product on its own";
    }
    EXPECT_TRUE(StorePrice::StandIn().IsUsable);
}

TEST_F(StoreServiceTest, TheLinesFileNamesCallsButNeverAReceipt) {
    auto store = std::make_shared<RecordingStoreService>(engine_, PlatformSettings{}, SdkRecorder::FileFor("store"));
    std::optional<StorePurchaseResult> answer;
    store->Purchase("com.example.gems", [&](const StorePurchaseResult& result) { answer = result; });
    RunFrames(1);
    // Relies on the default settings answering with success within the one frame run above;
    // without a purchase there would be nothing to dereference.
    store->Acknowledge(*answer->Purchase);
    const auto lines = Lines(TempDir() / "persistent" / "sdk" / "store.jsonl");
    // One line for Purchase and one for Acknowledge; the answer delivered between them adds none.
    // The indexing below needs both, hence ASSERT.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(boost::json::parse(lines[0]).at("call"), "Purchase");
    // The receipt key stays in the arguments and only its value is masked, so a reader still sees
    // that one was passed.
    EXPECT_EQ(boost::json::parse(lines[1]).at("arguments").at("receipt"), "***");
    // Searches the raw text of both lines for the real receipt, which would also catch it under
    // another key or inside a longer string.
    for (const auto& line : lines) EXPECT_EQ(line.find(answer->Purchase->Receipt), std::string::npos);
}

TEST_F(StoreServiceTest, TheSettingsReadTheStoreMembers) {
    // The purchase result is spelled "cancelled", with two l's, whereas signInResult takes
    // "canceled".
    const auto settings = PlatformSettings::FromJson(boost::json::parse(R"({"storePurchaseResult": "cancelled", "storeFrames": 3})"));
    EXPECT_EQ(settings.StorePurchaseResult, "cancelled");
    EXPECT_EQ(settings.StoreFrames, 3);
    // storePrices was left out, so this is its default, under which lookups end with a price.
    EXPECT_EQ(settings.StorePrices, "answered");
    EXPECT_EQ(PlatformSettings::FromJson(boost::json::parse(R"({"storePrices": "refused"})")).StorePrices, "refused");
    // Words outside the accepted set are refused while the settings are read, so a misspelled
    // script fails there and not later in a purchase or price lookup.
    EXPECT_ANY_THROW(PlatformSettings::FromJson(boost::json::parse(R"({"storePurchaseResult": "refunded"})")));
    EXPECT_ANY_THROW(PlatformSettings::FromJson(boost::json::parse(R"({"storePrices": "free"})")));
}

}  // namespace
}  // namespace Platform
