// The transaction service's queue, frame by frame, with scripted steps and test offers.

#include "client/ui/shop/services/TransactionService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "base/Exceptions.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/ui/shop/services/TransactionQueue.h"
#include "platform/Analytics.h"
#include "platform/time/Time.h"

#include "support/AnalyticsFields.h"

namespace ShopTests {
namespace {

using Client::Shop::DebugTransaction;
using Client::Shop::ITransaction;
using Client::Shop::TransactionQueue;
using Client::Shop::TransactionService;
using Client::Shop::TransactionSettings;

// Drives the transaction service one frame at a time and compares what happened with expected
// lines such as "2 a ended". Scripted() builds a purchase from step scripts and gives it a short
// name, Frame() advances the engine and then the service, and TransactionEvents records each event
// with its frame number and that name. Steps write their own calls to stepLog_, so a test can
// check either the purchase events or the step order. The derived analytics fixture adds a
// recording analytics backend and checks what a button purchase reports under different consent
// answers.
class TransactionServiceTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        service_ = std::make_shared<TransactionService>();
        service_->Initialize(*locator_);
        events_ = std::make_unique<TransactionEvents>();
        // Frame numbers are counted from here, so events raised by the first Frame() carry the
        // number 1.
        events_->BaseFrame = Platform::Time::FrameCount();
    }
    void TearDown() override {
        events_.reset();
        service_.reset();
        ShopFixture::TearDown();
    }

    // One frame of the lobby root.
    void Frame() {
        // The frame counter has to move before the service runs, otherwise the first events would
        // be numbered 0.
        RunFrames(1);
        service_->UpdateService();
    }

    // Steps are numbered from 1, so the name "t" with three scripts gives t1, t2 and t3, the names
    // seen in stepLog_ and the console.
    std::shared_ptr<TransactionQueue> Scripted(const std::string& name, const std::vector<StepScript>& scripts,
                                               TransactionSettings settings = TransactionSettings::Default()) {
        std::vector<TransactionQueue::StepPtr> steps;
        for (size_t i = 0; i < scripts.size(); ++i) {
            steps.push_back(std::make_shared<ScriptedStep>(name + std::to_string(i + 1), scripts[i], stepLog_));
        }
        auto transaction = std::make_shared<TransactionQueue>(std::move(steps), std::move(settings));
        // The key is the transaction's address and doesn't keep it alive. Plain assignment also
        // replaces an old entry if a later transaction gets the same address.
        events_->Names[transaction.get()] = name;
        return transaction;
    }

    std::shared_ptr<TransactionService> service_;
    std::unique_ptr<TransactionEvents> events_;
    std::vector<std::string> stepLog_;
};

// One row of the timing table: the scripts to run and the event lines expected, with frames
// counted from the row's own start.
struct FrameCase {
    const char* Name;
    std::vector<StepScript> Steps;
    std::vector<std::string> Events;
};

// A step done in Begin completes in the next Process, which begins the next step: at most
// one completed step per frame.
TEST_F(TransactionServiceTest, StepScriptsEndOnTheirFrame) {
    // A default script is done as soon as Begin returns.
    const StepScript now{};
    // In "second waits two frames", frame 1 completes t1 and begins t2, frames 2 and 3 are t2's
    // two Process calls, the latter also beginning t3, and frame 4 completes t3. When the second
    // step fails in Begin, the failure falls on frame 1, because t1 completes and t2 begins there.
    // A failed purchase raises both failed and ended, in that order and in the same frame.
    const std::vector<FrameCase> cases{
        {"no steps", {}, {"1 t started", "1 t ended"}},
        {"three steps done at once", {now, now, now}, {"1 t started", "3 t ended"}},
        {"first fails in Begin", {{.FailInBegin = true}, now}, {"1 t started", "1 t failed", "1 t ended"}},
        {"second fails in Begin", {now, {.FailInBegin = true}}, {"1 t started", "1 t failed", "1 t ended"}},
        {"second waits two frames", {now, {.CompleteAfter = 2}, now}, {"1 t started", "4 t ended"}},
        {"second fails in its first Process", {now, {.CompleteAfter = 3, .FailInProcess = 1}},
         {"1 t started", "2 t failed", "2 t ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // All rows share one fixture, so the recorded lines and the base frame restart for each of
        // them.
        events_->Lines.clear();
        events_->BaseFrame = Platform::Time::FrameCount();
        auto transaction = Scripted("t", c.Steps);
        service_->AddTransaction(transaction);
        // The longest row ends on frame 4; the two spare frames would reveal a late or repeated
        // event.
        for (int i = 0; i < 6; ++i) Frame();
        EXPECT_EQ(events_->Lines, c.Events);
        EXPECT_FALSE(service_->IsAnyTransactionInProgress());
        // A purchase is done exactly when it holds no exception. A failed one has left the queue
        // but doesn't count as done.
        EXPECT_EQ(transaction->IsDone(), transaction->Exception() == nullptr);
    }
}

TEST_F(TransactionServiceTest, AFailedStepIsTornDownAndNoLaterStepRuns) {
    // The second step would need two Process calls but fails in the first, so the third step must
    // never begin.
    service_->AddTransaction(Scripted("t", {{}, {.CompleteAfter = 2, .FailInProcess = 1}, {}}));
    for (int i = 0; i < 4; ++i) Frame();
    // A step is torn down before the next one begins, and the failing step gets its TearDown too.
    // No entry for t3 may appear.
    EXPECT_EQ(stepLog_, (std::vector<std::string>{"t1 Begin", "t1 Process", "t1 TearDown", "t2 Begin", "t2 Process",
                                                  "t2 TearDown"}));
    size_t started = 0;
    size_t completed = 0;
    for (const auto& line : Console()) {
        // Counting rather than searching once also catches a message that is logged twice.
        started += line.find("TransactionQueue 't2' started") != std::string::npos ? 1 : 0;
        completed += line.find("Loader 't1' completed") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(started, 1u);
    EXPECT_EQ(completed, 1u);
}

struct Source final : Client::Shop::ITransactionSource {
    // Compares by address, so an equal-looking transaction doesn't match, and an empty mine
    // matches nothing.
    bool IsMyTransaction(const ITransaction& transaction) const override { return &transaction == mine.get(); }
    void RunTransaction() override {}
    std::shared_ptr<ITransaction> mine;
};

TEST_F(TransactionServiceTest, PurchasesRunOneAfterTheOtherAndLeaveTheListBeforeTheirEvents) {
    Source first;
    Source second;
    first.mine = Scripted("a", {{}, {}});
    second.mine = Scripted("b", {{}});
    service_->AddTransaction(first.mine);
    service_->AddTransaction(second.mine);
    std::vector<std::string> seen;
    // The handler looks at the service while the ended event is being raised, which shows whether
    // the purchase has already left the list. It captures locals by reference, so frames may run
    // only while this test body is alive.
    events_->OnEnded = [&](const ITransaction& ended) {
        const bool isFirst = &ended == first.mine.get();
        seen.push_back(std::string(isFirst ? "a" : "b") + " any=" +
                       (service_->IsAnyTransactionInProgress() ? "yes" : "no") +
                       " mine=" + (service_->IsMyTransactionSource(isFirst ? first : second) ? "yes" : "no"));
    };
    // A purchase belongs to its source as soon as it is queued, before any frame has started it.
    EXPECT_TRUE(service_->IsMyTransactionSource(first));
    for (int i = 0; i < 5; ++i) Frame();
    // The two steps of a take frames 1 and 2. Its end on frame 2 doesn't start b in the same
    // frame; b starts on frame 3 and, having one instant step, ends there too.
    EXPECT_EQ(events_->Lines, (std::vector<std::string>{"1 a started", "2 a ended", "3 b started", "3 b ended"}));
    // When a ends, b is still pending, so any is yes although a itself is no longer found. When b
    // ends, the list is empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"a any=yes mine=no", "b any=no mine=no"}));
}

TEST_F(TransactionServiceTest, APurchaseQueuedByAnEndedHandlerStartsOnALaterFrame) {
    service_->AddTransaction(Scripted("a", {}));
    auto next = Scripted("b", {});
    // Adds to the queue while the service is still inside its update. The new purchase must wait
    // for the next update: a ends on frame 1 and b starts on frame 2.
    events_->OnEnded = [&](const ITransaction& ended) {
        if (events_->Names[&ended] == "a") service_->AddTransaction(next);
    };
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(events_->Lines, (std::vector<std::string>{"1 a started", "1 a ended", "2 b started", "2 b ended"}));
}

TEST_F(TransactionServiceTest, ADebugTransactionEndsOnTheFirstFrameOverTwoSecondsOfRealTime) {
    auto debug = std::make_shared<DebugTransaction>();
    // Named by hand, as this transaction doesn't come from Scripted().
    events_->Names[debug.get()] = "d";
    service_->AddTransaction(debug);
    for (int i = 0; i < 6; ++i) {
        // Frames of 0.5 s are needed here, so Frame() with its default step isn't used. Four
        // frames make 2.0 s, which isn't enough; the fifth makes 2.5 s and ends the transaction.
        RunFrames(1, 0.5);
        service_->UpdateService();
    }
    EXPECT_EQ(events_->Lines, (std::vector<std::string>{"1 d started", "5 d ended"}));
    EXPECT_EQ(debug->Exception(), nullptr);
    EXPECT_EQ(debug->Settings().AnalyticsContents.Category, "bank");
}

// A price that is neither a currency price nor a store price. Its type name has to turn up in the
// error text.
struct OtherPrice final : Meta::Managers::IOfferPrice {
    std::string_view TypeName() const override { return "OtherPrice"; }
};

TEST_F(TransactionServiceTest, AnOfferWithoutACurrencyOrStorePriceQueuesNothing) {
    auto row = std::make_shared<TestOfferRow>("offer_odd", "daily");
    // A price of unknown type and a missing price fail the same way; the message says "null" for
    // the missing one.
    for (bool withPrice : {true, false}) {
        SCOPED_TRACE(withPrice);
        auto offer = std::make_shared<TestOffer>(row, withPrice ? std::make_unique<OtherPrice>() : nullptr);
        try {
            service_->PurchaseOffer(offer, TransactionSettings::Default());
            FAIL() << "no failure";
        } catch (const Ember::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "Price");
            EXPECT_EQ(std::string(e.what()), std::string("Price type ") + (withPrice ? "OtherPrice" : "null") +
                                                 " is not supported in offer 'offer_odd'");
        }
        // The failure must come before anything is queued, otherwise the service would be left
        // with a purchase it can't run.
        EXPECT_FALSE(service_->IsAnyTransactionInProgress());
    }
}

TEST_F(TransactionServiceTest, AStorePricedTransactionCarriesItsOwnSettings) {
    auto row = std::make_shared<TestOfferRow>("offer_gems", "bank_gems");
    auto offer = std::make_shared<TestOffer>(row, std::make_unique<Meta::Managers::OfferPriceInApp>(nullptr));
    // Each value here differs from what is expected below, so any caller setting that leaked into
    // the store purchase would show.
    TransactionSettings caller({std::string("shop"), std::string("item"), std::nullopt}, true, true);
    auto transaction = service_->PurchaseOffer(offer, caller);
    const auto& own = transaction->Settings();
    EXPECT_EQ(own.AnalyticsContents, Client::Shop::TransactionAnalyticsContents::WithInapp(std::nullopt));
    EXPECT_EQ(own.AnalyticsContents.Category, "bank");
    EXPECT_FALSE(own.DisableBlackCap);
    EXPECT_FALSE(own.UseAsyncSave);
    EXPECT_FALSE(own.ActionBeforeReward);
}

// The analytics SDK stand-in with a lines file, and the consent as the test sets it.
class PurchaseAnalyticsTest : public TransactionServiceTest {
protected:
    // The previous analytics backend is kept so that TearDown can put it back. Metrics are reset
    // before being activated, which drops state from earlier tests. Consent is left to the tests,
    // since the answer is what they vary.
    void SetUp() override {
        TransactionServiceTest::SetUp();
        analytics_ = std::make_shared<Platform::RecordingAnalytics>(Platform::RecordingAnalytics::DefaultFile());
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        Client::MetricsWrapper::Instance().Reset();
        Client::MetricsWrapper::Instance().Activate({});
        Client::AnalyticsManager::Instance()->SetGameLoaded(true);
        Client::AnalyticsManager::Instance()->SetScreenSource([] { return std::string("UIWindowBank"); });
    }
    void TearDown() override {
        Client::AnalyticsManager::Instance()->SetGameLoaded(false);
        Client::AnalyticsManager::Instance()->SetScreenSource({});
        Client::MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        TransactionServiceTest::TearDown();
    }
    // The price has no currency row. That is enough here, because these tests only queue the
    // purchase and never run a frame to pay for it.
    std::shared_ptr<TestOffer> CurrencyOffer() {
        row_ = std::make_shared<TestOfferRow>("offer_chest", "chests");
        return std::make_shared<TestOffer>(row_, std::make_unique<Meta::Managers::OfferPriceCurrency>(nullptr, 10));
    }
    std::shared_ptr<Platform::RecordingAnalytics> analytics_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    std::shared_ptr<TestOfferRow> row_;
};

TEST_F(PurchaseAnalyticsTest, AButtonPurchaseReportsItsOfferOnceConsentIsGiven) {
    Client::MetricsWrapper::Instance().SetConsent(
        std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
    auto offer = CurrencyOffer();
    auto transaction = Client::Shop::TransactionHelperUI::RunTransactionFromButton(*service_, offer,
                                                                                   TransactionSettings::Default());
    // The purchase is queued but not started, so the event below comes from the button press and
    // not from a running purchase.
    ASSERT_EQ(service_->PendingTransactions().size(), 1u);
    const auto events = analytics_->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "offer_button_purchase");
    EXPECT_EQ(TestSupport::CallerFields(events[0]), (decltype(events[0].Parameters){
                                        {"category", "chests"}, {"offer_id", "offer_chest"}, {"screen", "UIWindowBank"}}));
    // The payload is stored under an owner derived from the transaction, so that later reports can
    // find the offer through it.
    auto payload = Client::AnalyticsManager::Instance()->TakePayload(
        Meta::Managers::IAnalyticsManager::OwnerOf(*transaction));
    ASSERT_EQ(payload.count(Meta::Managers::PayloadProperty::offer), 1u);
    // any_cast needs the exact stored type, the interface pointer and not a pointer to TestOffer.
    // The comparison then checks that it is the same offer object.
    EXPECT_EQ(std::any_cast<std::shared_ptr<Meta::Managers::IShopOffer>>(payload[Meta::Managers::PayloadProperty::offer]),
              offer);
}

TEST_F(PurchaseAnalyticsTest, WithoutConsentThePurchaseRunsAndNothingLeavesTheDevice) {
    // An answer that can't be read has to count as no consent, and its exception must not stop the
    // purchase.
    struct Unreadable final : Client::IAnalyticsConsent {
        Answer ConsentAnswer() const override { throw std::runtime_error("damaged answer"); }
    };
    const std::vector<std::shared_ptr<const Client::IAnalyticsConsent>> answers{
        std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::NotGiven),
        std::make_shared<Unreadable>()};
    for (const auto& answer : answers) {
        Client::MetricsWrapper::Instance().SetConsent(answer);
        auto transaction = Client::Shop::TransactionHelperUI::RunTransactionFromButton(
            *service_, CurrencyOffer(), TransactionSettings::Default());
        EXPECT_NE(transaction, nullptr);
    }
    // No frame runs between the two purchases, so both are still in the queue.
    EXPECT_EQ(service_->PendingTransactions().size(), 2u);
    EXPECT_TRUE(analytics_->Events().empty());
    EXPECT_FALSE(std::filesystem::exists(Platform::RecordingAnalytics::DefaultFile()));
}

TEST_F(PurchaseAnalyticsTest, TheScreenIsTheLoadingScreenBeforeTheGameIsLoaded) {
    // The screen source from SetUp is still installed and would answer "UIWindowBank"; the loaded
    // flag has to take precedence over it.
    Client::AnalyticsManager::Instance()->SetGameLoaded(false);
    EXPECT_EQ(Client::AnalyticsManager::Instance()->GetCurrentScreenForAnalytics(), "LoadingScreen");
}

}  // namespace
}  // namespace ShopTests
