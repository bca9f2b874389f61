/*
 * Checks how paid ad impressions and attribution events travel from the ads service through the
 * analytics wrappers to recorded SDKs. AdRevenueTest delivers impressions and reads what the
 * social network and app analytics recorders received, along with the purchase buffer, which lives
 * both in memory and in the preferences. AttributionTest adds components to engine nodes, runs a
 * frame so that they start, and compares the recorded calls. Recorders have to be installed before
 * the component that uses them is added.
 */
#include "client/features/analytics/AdRevenueWrappers.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "SdkReportersFixture.h"
#include "client/features/analytics/AttributionComponents.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace Client::Testing {
namespace {

using Platform::AdFormat;
using Platform::AdImpression;
using Platform::SdkCall;

class AdRevenueTest : public SdkReportersFixture {
protected:
    // Everything but format, revenue and network is fixed: unit-1 and chest come back as unit and
    // location in the expected events. One frame runs after delivery, before the test reads any
    // result.
    void Impression(AdFormat format, double revenue, const std::string& network = "NetA") {
        ads_->DeliverPaidImpression(format, AdImpression{revenue, network, "unit-1", std::string(Platform::AdFormatName(format)), "chest"});
        RunFrames(1);
    }
    // The fallback tells a key that was not written from a saved empty buffer, which reads "[]".
    std::string StoredBuffer() const { return preferences_->GetString(AnalyticsWrapperSocialnet::BufferKey, "<none>"); }
};

TEST_F(AdRevenueTest, ASmallImpressionReportsAtLeastACentAndBuffersTheRawRevenue) {
    social_->Initialize(nullptr, nullptr);
    AnalyticsWrapperSocialnet::Initialize();
    // A second subscription would report the impression twice, and the count of one event below
    // would fail.
    AnalyticsWrapperSocialnet::Initialize();  // once per process
    Impression(AdFormat::Rewarded, 0.002);
    const auto events = CallsNamed(social_->Calls(), "LogAppEvent");
    ASSERT_EQ(events.size(), 1u);
    // The revenue of 0.002 is raised to 0.01 in both places. valueToSum is compared as a float and
    // the value parameter as a double, so the two literals differ in type.
    EXPECT_EQ(events[0].Arguments,
              (boost::json::object{{"name", "ad_revenue_max"},
                                   {"valueToSum", 0.01f},
                                   {"parameters",
                                    {{"value", 0.01},
                                     {"num_items", 1},
                                     {"currency", "USD"},
                                     {"content_type", "rewarded"},
                                     {"content_id", "NetA"}}}}));
    // The buffer keeps 0.002, not the raised cent. Summing raised values would overstate the later
    // purchase: twenty such impressions are worth 0.04, not 0.20.
    EXPECT_EQ(AnalyticsWrapperSocialnet::SnPurchaseEvents(), std::vector<SnPurchaseEvent>{{0.002}});
    // Boost.JSON writes the double 0.002 in exponent form, hence 2E-3 in the stored text.
    EXPECT_EQ(StoredBuffer(), R"([{"Revenue":2E-3}])");
    EXPECT_TRUE(Logged("Ad impressions collected: 1. Buffer size is: 20"));
}

TEST_F(AdRevenueTest, TheTwentiethImpressionSendsOnePurchaseOfTheRawSumAndSavesAnEmptyBuffer) {
    social_->Initialize(nullptr, nullptr);
    AnalyticsWrapperSocialnet::Initialize();
    double sum = 0.0;
    for (int i = 1; i <= 19; ++i) {
        // Revenues run from 0.001 to 0.019 and add up to 0.19. Odd turns are interstitials and
        // even ones rewarded, which shows that both formats fill the same buffer.
        const double revenue = 0.001 * i;
        sum += revenue;
        Impression(i % 2 ? AdFormat::Interstitial : AdFormat::Rewarded, revenue);
    }
    // With 19 entries the buffer is one short of its size of 20, so each impression is held and
    // saved, and no purchase goes out yet.
    EXPECT_EQ(AnalyticsWrapperSocialnet::SnPurchaseEvents().size(), 19u);
    EXPECT_EQ(boost::json::parse(StoredBuffer()).as_array().size(), 19u);
    EXPECT_TRUE(CallsNamed(social_->Calls(), "LogPurchase").empty());
    Impression(AdFormat::Interstitial, 0.05);
    sum += 0.05;
    const auto purchases = CallsNamed(social_->Calls(), "LogPurchase");
    ASSERT_EQ(purchases.size(), 1u);
    // The total is 0.19 + 0.05 = 0.24. The test adds the doubles in the order of delivery and
    // narrows once at the end, so exact float equality can be expected.
    EXPECT_EQ(purchases[0].Arguments.at("amount").to_number<float>(), static_cast<float>(sum));
    EXPECT_EQ(purchases[0].Arguments.at("parameters"),
              (boost::json::object{{"num_items", 20}, {"currency", "USD"}, {"content_type", "ad_revenue"}}));
    EXPECT_TRUE(AnalyticsWrapperSocialnet::SnPurchaseEvents().empty());
    // Sending writes an empty array over the stored text, so a later load does not bring back
    // revenue that was already reported.
    EXPECT_EQ(StoredBuffer(), "[]");
}

TEST_F(AdRevenueTest, ImpressionsBeforeTheSocialNetworkIsUpAreDroppedAndBannersNeverReachIt) {
    AnalyticsWrapperSocialnet::Initialize();
    AnalyticsWrapperCloudbase::Initialize();
    // This impression arrives before the social network is initialised. It is neither kept in
    // memory nor written to the preferences, and initialising the network afterwards does not
    // replay it.
    Impression(AdFormat::Rewarded, 0.5);
    EXPECT_TRUE(AnalyticsWrapperSocialnet::SnPurchaseEvents().empty());
    EXPECT_EQ(StoredBuffer(), "<none>");
    social_->Initialize(nullptr, nullptr);
    Impression(AdFormat::Banner, 0.5);
    EXPECT_TRUE(CallsNamed(social_->Calls(), "LogAppEvent").empty());
    // App analytics received both impressions, the early rewarded one and the banner, so it
    // depends neither on the social network's state nor on its choice of formats.
    EXPECT_EQ(CallsNamed(app_->Calls(), "LogEvent").size(), 4u);  // two per impression
}

TEST_F(AdRevenueTest, TheKeptBufferIsReadBackAndUnreadableTextStartsEmpty) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<SnPurchaseEvent> restored;
        bool warned;
    };
    // The third text breaks off after the colon and must leave an empty buffer with a warning. The
    // last one shows that a negative revenue is restored as it was stored, without a check of its
    // sign.
    for (const Case& c : {Case{"missing", std::nullopt, {}, false}, Case{"empty", "", {}, false},
                          Case{"not JSON", "[{\"Revenue\":", {}, true},
                          Case{"entries", R"([{"Revenue":0.25},{"Revenue":-1}])", {{0.25}, {-1.0}}, false}}) {
        SCOPED_TRACE(c.name);
        // Each case starts without the key, so the missing case does not see text left by another.
        preferences_->DeleteKey(AnalyticsWrapperSocialnet::BufferKey);
        if (c.stored) preferences_->SetString(AnalyticsWrapperSocialnet::BufferKey, *c.stored);
        // Earlier cases leave their lines in the console. Comparing the count first makes sure
        // that the last line was written by this load, and that there is a last line to read.
        const size_t linesBefore = engine_->ConsoleLines().size();
        AnalyticsWrapperSocialnet::LoadSnEventsBuffer();
        EXPECT_EQ(AnalyticsWrapperSocialnet::SnPurchaseEvents(), c.restored);
        const bool warned = engine_->ConsoleLines().size() > linesBefore &&
                            engine_->ConsoleLines().back().Text.find("not readable") != std::string::npos;
        EXPECT_EQ(warned, c.warned);
    }
}

TEST_F(AdRevenueTest, TheAppAnalyticsServiceLogsTheImpressionAndPurchaseAndIgnoresNegativeRevenue) {
    AnalyticsWrapperCloudbase::Initialize();
    // A negative revenue yields neither event, just a log line. The exact comparison further down
    // relies on this, since it lists the calls of the second impression alone.
    Impression(AdFormat::Rewarded, -0.5);
    EXPECT_TRUE(app_->Calls().empty());
    EXPECT_TRUE(Logged("ignored"));
    Impression(AdFormat::Interstitial, 0.125, "NetB");
    // One impression gives two events in this order with the same value of 0.125. The network is
    // called ad_source in the first and networkName in the second, and the placement appears in
    // the purchase alone, as location.
    EXPECT_EQ(app_->Calls(), (std::vector<SdkCall>{
                                 {"LogEvent",
                                  {{"name", "ad_impression"},
                                   {"parameters",
                                    {{"ad_platform", "Ember Mediation"},
                                     {"ad_source", "NetB"},
                                     {"ad_unit_name", "unit-1"},
                                     {"ad_format", "interstitial"},
                                     {"value", 0.125},
                                     {"currency", "USD"}}}}},
                                 {"LogEvent",
                                  {{"name", "purchase"},
                                   {"parameters",
                                    {{"adUnitIdentifier", "unit-1"},
                                     {"currency", "USD"},
                                     {"networkName", "NetB"},
                                     {"value", 0.125},
                                     {"location", "chest"}}}}}}));
    EXPECT_TRUE(Logged("OnAdRevenuePaidEvent [Revenue: 0.125, NetworkName: NetB"));
}

// Covers the two components that start an SDK from an engine node: ReferrixObject for attribution
// and SocialnetWrapper for the social network.
class AttributionTest : public SdkReportersFixture {
protected:
    // The settings are filled in before AddComponent, so they are in place whenever the component
    // starts; the frame afterwards gives it the chance to do so. The caller can reach the node
    // through the returned object to destroy it.
    std::shared_ptr<ReferrixObject> Make(std::string devKey, bool conversionData = true) {
        auto& node = engine_->CreateNode("ReferrixObject");
        auto object = std::make_shared<ReferrixObject>();
        object->devKey = std::move(devKey);
        object->appID = "id0000";
        object->isDebug = true;
        object->getConversionData = conversionData;
        engine_->AddComponent(node, object);
        RunFrames(1);
        return object;
    }
};

TEST_F(AttributionTest, StartingSetsUpTheSdkAndHooksEveryAdFormat) {
    for (const bool conversionData : {true, false}) {
        // A new recorder for each turn lets the full call list be compared from its first entry.
        attribution_ = std::make_shared<Platform::RecordingAttribution>();
        Platform::Attribution::Install(attribution_);
        auto object = Make("dev-key", conversionData);
        // The order is part of the check: debug mode comes before initialisation, and Start comes
        // last, after ad revenue is set up. The recorder shows the key and the app id as
        // asterisks. The listener flag follows getConversionData.
        EXPECT_EQ(attribution_->Calls(),
                  (std::vector<SdkCall>{{"SetIsDebug", {{"debug", true}}},
                                        {"Initialize", {{"devKey", "***"}, {"appId", "***"}, {"listener", conversionData}}},
                                        {"StartAdRevenue", {}},
                                        {"SetAdRevenueDebug", {{"debug", true}}},
                                        {"Start", {}}}));
        EXPECT_EQ(attribution_->Listener() != nullptr, conversionData);
        EXPECT_TRUE(ReferrixObject::IsSdkStarted());
        // The object is destroyed and a frame is run before the next one is made, so that its
        // hooks on the ad formats do not add to later counts.
        engine_->Destroy(*object->Node());
        RunFrames(1);
    }
    // Conversion data is on by default in Make, which gives the listener used below. The recorder
    // is still the one from the loop's last turn, so calls are picked by name.
    auto object = Make("dev-key");
    for (const auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec}) {
        ads_->DeliverPaidImpression(format, AdImpression{-0.25, "NetC", "u", "f", "p"});
    }
    RunFrames(1);
    const auto revenue = CallsNamed(attribution_->Calls(), "LogAdRevenue");
    // Four formats give four calls, one each. Hooks left by the two destroyed objects would raise
    // the number.
    ASSERT_EQ(revenue.size(), 4u);
    // The negative revenue of -0.25 is passed on unchanged, unlike in the app analytics wrapper,
    // which ignores it.
    EXPECT_EQ(revenue[0].Arguments, (boost::json::object{{"networkName", "NetC"},
                                                         {"mediationNetwork", "ember_mediation"},
                                                         {"revenue", -0.25},
                                                         {"currency", "USD"},
                                                         {"parameters", boost::json::object{}}}));
    EXPECT_TRUE(Logged("Referrix OnAdRevenuePaidEvent [Revenue: -0.25"));
    // The test calls the listener directly, as the SDK would. Each callback is logged under the
    // SDK's own method name, which differs from the C++ one: OnConversionDataSuccess becomes
    // didReceiveConversionData.
    attribution_->Listener()->OnConversionDataSuccess(R"({"af_status":"Organic"})");
    attribution_->Listener()->OnAppOpenAttributionFailure("offline");
    const auto logs = CallsNamed(attribution_->Calls(), "Log");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].Arguments.at("method"), "didReceiveConversionData");
    EXPECT_EQ(logs[1].Arguments.at("method"), "onAppOpenAttributionFailure");
}

TEST_F(AttributionTest, AnEmptyKeyLeavesTheSdkAloneWithOneWarningNamingTheSetting) {
    Make("");
    EXPECT_TRUE(attribution_->Calls().empty());
    EXPECT_FALSE(ReferrixObject::IsSdkStarted());
    EXPECT_TRUE(Logged("The attribution SDK is not started: sdk.AttributionDevKey is empty"));
}

TEST_F(AttributionTest, TheSocialNetworkObjectActivatesTheAppOnceItsSdkIsUp) {
    struct Case {
        const char* name;
        bool initializedBefore;
        bool fails;
        std::vector<std::string> calls;
    };
    // In the first case Initialize is the test's own call, so the component adds just ActivateApp.
    // When the component starts the SDK itself, it also logs an event and sets advertiser
    // tracking. After a failed start nothing follows Initialize.
    for (const Case& c :
         {Case{"already up", true, false, {"Initialize", "ActivateApp"}},
          Case{"starts now", false, false, {"Initialize", "ActivateApp", "LogAppEvent", "SetAdvertiserTrackingEnabled"}},
          Case{"fails", false, true, {"Initialize"}}}) {
        SCOPED_TRACE(c.name);
        social_ = std::make_shared<Platform::RecordingSocialNetwork>();
        Platform::SocialNetwork::Install(social_);
        // The outcome has to be chosen before the component is added, because the component
        // initialises the SDK when it starts.
        social_->SetInitializationFails(c.fails);
        if (c.initializedBefore) social_->Initialize(nullptr, nullptr);
        auto& node = engine_->CreateNode("SocialnetWrapper");
        engine_->AddComponent(node, std::make_shared<SocialnetWrapper>());
        RunFrames(1);
        EXPECT_EQ(Names(*social_), c.calls);
        // Holds in all three cases, so a failed start does not tie the node to its scene.
        EXPECT_TRUE(node.SurvivesSceneLoads());
    }
    EXPECT_TRUE(Logged("Failed to Initialize the Socialnet SDK"));
    EXPECT_TRUE(Logged("[Socialnet] advertiserTrackingSuccess = True"));
    social_ = std::make_shared<Platform::RecordingSocialNetwork>();
    Platform::SocialNetwork::Install(social_);
    auto& node = engine_->CreateNode("SocialnetWrapper");
    engine_->AddComponent(node, std::make_shared<SocialnetWrapper>());
    RunFrames(1);
    // Hiding the game sets the time scale to 0 and showing it again sets it to 1. This runs on a
    // fresh recorder with one component.
    social_->ShowGame(false);
    EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);
    social_->ShowGame(true);
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
    const auto activated = CallsNamed(social_->Calls(), "LogAppEvent");
    ASSERT_EQ(activated.size(), 1u);
    // success is sent as the text "1", not as a number or a boolean.
    EXPECT_EQ(activated[0].Arguments.at("parameters"),
              (boost::json::object{{"content_id", "initialized"}, {"description", "initialized app!"}, {"success", "1"}}));
}

}  // namespace
}  // namespace Client::Testing
