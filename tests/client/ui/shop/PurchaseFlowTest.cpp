// Purchases run frame by frame against a loopback game server that accepts, holds, drops the
// connection or answers with an error, with the save retry popup and the store stand-in.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "base/ExceptionText.h"
#include "client/config/ClientConfigFixture.h"
#include "client/config/Globals.h"
#include "client/persistence/saveservice/SaveServiceFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/UIPopupNetworkErrorTransaction.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/ui/shop/services/TransactionSteps.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/SkuConfig.h"
#include "meta/economy/ShopOffers.h"
#include "platform/sdk/SdkRecorder.h"
#include "platform/sdk/StoreService.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"
#include <sstream>

namespace ShopTests {
namespace {

using Client::Shop::TransactionService;
using Client::Shop::TransactionSettings;
using Client::SaveTesting::Dropped;
using Client::SaveTesting::ErrorEnvelope;
using Client::SaveTesting::Processed;
using Client::SaveTesting::Reply;

// Base for the purchase tests. A test queues an offer on the transaction service, names the
// returned transaction in events_, then drives everything by calling Frame. The transaction events
// and the payout commands land in one list of lines, so their relative order can be compared
// directly. Nothing advances between two frames, which is why tests can set up names and routes
// after starting a purchase.
class PurchaseFlowTest : public Client::SaveTesting::SaveServiceFixture {
protected:
    // The order matters: the config package has to be on disk before Commit reads it, and the
    // config manager is needed later by Hard and StoreOffer. The content of folder.txt matches the
    // folder name handed to Commit.
    void SetUp() override {
        SaveServiceFixture::SetUp();
        Client::Tests::WriteFile(TempDir() / "package" / "configs" / "folder.txt", "configs");
        Client::Tests::WriteArchive(TempDir() / "package" / "configs" / "configs.zip", Client::Tests::BundledData());
        Client::Globals::Instance().Commit("configs");
        MakeLoaded();
        processor_ = std::make_shared<RecordingCommandProcessor>();
        locator_->Register<Client::IClientCommandProcessor>(processor_);
        wallet_ = std::make_shared<FixedWallet>();
        locator_->Register<Meta::Managers::IPlayerWalletManager>(wallet_);
        locator_->Register<TransactionService>(std::make_shared<TransactionService>());
        transactions_ = locator_->GetInstance<TransactionService>();
        RegisterShopViews();
        MakeCoreCanvas(Engine());
        store_ = std::make_shared<Platform::RecordingStoreService>(engine_, Platform::PlatformSettings{},
                                                                   Platform::SdkRecorder::FileFor("store"));
        // The store is reached through a process-wide slot, so the one found here is kept for
        // TearDown to put back.
        previousStore_ = Platform::StoreService::Install(store_);
        events_ = std::make_unique<TransactionEvents>();
        // Event lines carry frame numbers counted from this point, so the first Frame of a test
        // logs as 1 however many frames loading took.
        events_->BaseFrame = Platform::Time::FrameCount();
        // Commands are written into the same list as the transaction events. The processor gets
        // only a pointer, so events_ has to exist first and stay the same object while the test
        // runs.
        processor_->Log = &events_->Lines;
    }
    // Undoes SetUp before the base fixture goes down: the event recorder first, then the store
    // slot, then this class's own hold on the transaction service.
    void TearDown() override {
        events_.reset();
        Platform::StoreService::Install(previousStore_);
        transactions_.reset();
        SaveServiceFixture::TearDown();
    }

    // The row belongs to the committed config, and the lookup result is dereferenced without a
    // check, so this works only after SetUp has committed a package that has a "hard" currency.
    const Model::Configs::CurrencyConfig& Hard() {
        return *Client::Globals::Instance().ConfigManager()->CurrencyTable()->Item("hard");
    }
    // Builds an offer priced in the hard currency. row_ is overwritten on each call and by
    // StoreOffer too, so it names only the offer row built last.
    std::shared_ptr<TestOffer> CurrencyOffer(int32_t price) {
        row_ = std::make_shared<TestOfferRow>("offer_gold_pack", "currency");
        return std::make_shared<TestOffer>(row_, std::make_unique<Meta::Managers::OfferPriceCurrency>(&Hard(), price));
    }
    // A frame of the lobby root: the save service, then the transactions.
    void Frame() {
        // Whatever the save service finishes in this step can be seen by the transactions in the
        // same frame. Swapping the two calls would shift the frame numbers that the tests compare.
        Step();
        transactions_->UpdateService();
    }
    // Checks the condition before each frame, so a condition that already holds costs no frame. It
    // gives up after 3000 frames. The assertion leaves only this helper: the test body goes on
    // after a timeout, with the failure recorded.
    void FrameUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) Frame();
        ASSERT_TRUE(done());
    }
    // Compares the whole line, frame number included, as in "1 t started".
    bool Has(const std::string& line) const {
        return std::find(events_->Lines.begin(), events_->Lines.end(), line) != events_->Lines.end();
    }
    // Matches on the ending alone, whatever the frame number or transaction name. A test that runs
    // several purchases must clear the lines between them, or the earlier purchase would satisfy
    // this at once.
    bool Ended() const {
        return std::any_of(events_->Lines.begin(), events_->Lines.end(),
                           [](const std::string& line) { return line.ends_with(" ended"); });
    }
    std::shared_ptr<Client::UIPopupNetworkErrorTransaction> RetryPopup() {
        return Client::UIManager::Instance()->FindPopup<Client::UIPopupNetworkErrorTransaction>();
    }
    // Calls the button's click handler directly, with no input event or hit test. The local popup
    // pointer keeps the popup alive while its own button may be closing it.
    void Click(const std::string& button) {
        auto popup = RetryPopup();
        ASSERT_NE(popup, nullptr);
        auto* node = Child(*popup->Node(), button);
        ASSERT_NE(node, nullptr);
        node->GetComponent<Client::UIButton>()->PerformNormalClick();
    }
    // Reads the recorder's file from the start on each call, so the result covers all calls
    // written so far. A file that can't be opened gives an empty list.
    std::vector<std::string> StoreLines() const {
        std::vector<std::string> lines;
        std::ifstream in(Platform::SdkRecorder::FileFor("store"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::shared_ptr<RecordingCommandProcessor> processor_;
    std::shared_ptr<FixedWallet> wallet_;
    std::shared_ptr<TransactionService> transactions_;
    std::shared_ptr<Platform::RecordingStoreService> store_;
    std::shared_ptr<Platform::IStoreService> previousStore_;
    // Names maps a transaction's address to the short name used in its lines. Tests fill it after
    // PurchaseOffer returns and before the first Frame, which is early enough because the start is
    // logged in that frame.
    std::unique_ptr<TransactionEvents> events_;
    std::shared_ptr<TestOfferRow> row_;
};

TEST_F(PurchaseFlowTest, ACurrencyPurchasePaysOutInItsFirstFrameAndEndsOnceTheHeldSaveIsAnswered) {
    wallet_->Amounts["hard"] = 100;
    AddRecords({1});
    Reply held = Processed(1);
    // The delay opens a window in which the request has reached the server but its answer has not
    // come back. Only in that window can the test show that the transaction is still waiting.
    held.Delay = std::chrono::milliseconds(300);
    server_.Route("POST", "/game", held);
    auto offer = CurrencyOffer(60);
    offer->Log = &events_->Lines;
    auto transaction = transactions_->PurchaseOffer(
        offer, TransactionSettings({std::string("shop"), std::string("gold_pack"), std::nullopt}, false, false));
    events_->Names[transaction.get()] = "t";

    Frame();
    // The "restrictions" line comes from the offer's own log, which this test connects. The payout
    // follows the start within frame 1, before any save request has been sent.
    EXPECT_EQ(events_->Lines,
              (std::vector<std::string>{"restrictions", "1 t started", "OfferPayoutForCurrencyCommand"}));
    ASSERT_EQ(processor_->Commands.size(), 1u);
    // A recorded command is its name, a space and then JSON. Cutting after the first space leaves
    // just the JSON to parse.
    const auto command = boost::json::parse(processor_->Commands[0].substr(processor_->Commands[0].find(' ') + 1));
    EXPECT_EQ(command.at("OfferConfigKey"), "offer_gold_pack");
    EXPECT_EQ(command.at("CurrencyChangeInfo").at("Category"), "shop");
    EXPECT_EQ(command.at("CurrencyChangeInfo").at("ItemId"), "gold_pack");
    EXPECT_EQ(JournalRequests(), 0u);

    Frame();
    FrameUntil([&] { return JournalRequests() == 1; });
    EXPECT_FALSE(Ended());  // the answer is held
    EXPECT_TRUE(transactions_->IsAnyTransactionInProgress());
    FrameUntil([&] { return Ended(); });
    EXPECT_EQ(transaction->Exception(), nullptr);
    EXPECT_EQ(RetryPopup(), nullptr);
}

TEST_F(PurchaseFlowTest, AnAsyncSaveSendsNothingAndMovesTheNextLocalSave) {
    // The balance equals the price, 60 against 60, so this also covers the boundary: an exact
    // balance is enough.
    wallet_->Amounts["hard"] = 60;
    // Loading has already made requests, so the check compares against this count and not against
    // zero.
    const size_t loadRequests = server_.Requests().size();
    auto transaction = transactions_->PurchaseOffer(CurrencyOffer(60), TransactionSettings({}, false, true));
    events_->Names[transaction.get()] = "t";
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(events_->Lines, (std::vector<std::string>{"1 t started", "OfferPayoutForCurrencyCommand", "3 t ended"}));
    EXPECT_EQ(server_.Requests().size(), loadRequests);
    // The next save is expected about 0.98 s from now. With the tolerance, anything from 0.93 s to
    // 1.03 s ahead passes.
    EXPECT_NEAR(service_->NextSaveTs(), Now() + 1.0f - 0.02f, 0.05f);
}

TEST_F(PurchaseFlowTest, AShownBalanceBelowThePriceFailsBeforeAnyActionOrCommand) {
    wallet_->Amounts["hard"] = 50;
    bool actionRan = false;
    auto transaction = transactions_->PurchaseOffer(
        CurrencyOffer(60), TransactionSettings({}, false, false, [&] { actionRan = true; }));
    events_->Names[transaction.get()] = "t";
    Frame();
    // A balance of 50 against a price of 60 starts, fails and ends within frame 1, so a refused
    // purchase still reports its full set of events.
    EXPECT_EQ(events_->Lines, (std::vector<std::string>{"1 t started", "1 t failed", "1 t ended"}));
    EXPECT_EQ(Ember::ExceptionText(transaction->Exception()).find("Not enough currency, details: 'hard', total '60' of '50'") !=
                  std::string::npos,
              true);
    EXPECT_FALSE(actionRan);
    EXPECT_TRUE(processor_->Commands.empty());
}

// One kind of failed save: the reply the server gives and the two popup texts expected for it.
// Name appears only in the trace of a failing run.
struct SaveFailureCase {
    const char* Name;
    Reply Answer;
    std::string Title;
    std::string Caption;
};

// Retry waits 1 s and saves again, as often as asked; cancel fails the transaction with the
// save's failure and the payout stays journalled.
TEST_F(PurchaseFlowTest, ANetworkOrServerFailureAsksToRetryOrCancel) {
    const std::vector<SaveFailureCase> cases{
        {"dropped connection", Dropped(), "Connection problem",
         "Your purchase could not be saved. Check your connection and try again."},
        {"server error", ErrorEnvelope(), "Server problem", "The server could not save your purchase. Try again."},
    };
    // Two failures times two choices give four purchases on one fixture. The lines, commands and
    // journal are therefore reset for each run; a leftover "ended" line or command would spoil the
    // checks of the next one.
    for (const auto& c : cases) {
        for (bool retry : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (retry ? " retry" : " cancel"));
            events_->Lines.clear();
            processor_->Commands.clear();
            wallet_->Amounts["hard"] = 100;
            AddRecords({1});
            server_.Route("POST", "/game", c.Answer);
            auto transaction = transactions_->PurchaseOffer(CurrencyOffer(10), TransactionSettings::Default());
            events_->Names[transaction.get()] = "t";
            // Waits for the title as well as the popup object, since the caption is read from the
            // UI dump straight afterwards.
            FrameUntil([&] { return RetryPopup() != nullptr && !Platform::UiDump::FindByText(c.Title).empty(); });
            EXPECT_FALSE(Platform::UiDump::FindByText(c.Caption).empty());
            const size_t sent = JournalRequests();
            if (retry) {
                // The second attempt fails the same way, so the popup has to come back and Retry
                // is clicked twice before the save succeeds.
                server_.Route("POST", "/game", c.Answer);
                Click("Retry");
                StepFor(0.9, 0.1);
                EXPECT_EQ(JournalRequests(), sent);  // the wait is not over
                // The popup alone proves little, because the one just clicked may still be found.
                // A request count above the earlier one shows that a new save really went out.
                FrameUntil([&] { return RetryPopup() != nullptr && JournalRequests() > sent; });
                server_.Route("POST", "/game", Processed(1));
                Click("Retry");
                FrameUntil([&] { return Ended(); });
                EXPECT_EQ(transaction->Exception(), nullptr);
            } else {
                Click("Cancel");
                FrameUntil([&] { return Ended(); });
                ASSERT_NE(transaction->Exception(), nullptr);
                // FrameUntil stops in the frame that logs the end, so the current frame number is
                // also the one expected on the failure line: failing and ending share a frame.
                EXPECT_TRUE(Has(std::to_string(Platform::Time::FrameCount() - events_->BaseFrame) + " t failed"));
                // The expected exception follows the reply: a dropped connection surfaces as a
                // network exception, an error envelope as a server response one.
                EXPECT_NE(Ember::ExceptionText(transaction->Exception()).find(
                              std::string(c.Answer.DropConnection ? "NetworkException" : "ServerResponseException")),
                          std::string::npos);
            }
            // Retrying repeats the save and not the payout. Even after two failed saves and a
            // third that succeeds there is one command; on cancel the payout has been issued once
            // as well.
            EXPECT_EQ(processor_->Commands.size(), 1u);
            // The popup may outlive the transaction by some frames. Starting the next run earlier
            // could make it find this popup instead of its own.
            FrameUntil([&] { return RetryPopup() == nullptr; });
            journal_->RemoveRecords(1000);
        }
    }
}

TEST_F(PurchaseFlowTest, AnyOtherSaveFailureFailsAtOnceWithoutAPopup) {
    wallet_->Amounts["hard"] = 100;
    AddRecords({1});
    // A desync reply stands for the failures that offer no retry. The payout command has been
    // issued by then, so one command is still expected although the transaction fails.
    server_.Route("POST", "/game", Client::SaveTesting::DesyncReply());
    auto transaction = transactions_->PurchaseOffer(CurrencyOffer(10), TransactionSettings::Default());
    events_->Names[transaction.get()] = "t";
    FrameUntil([&] { return Ended(); });
    ASSERT_NE(transaction->Exception(), nullptr);
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<Client::UIPopupNetworkErrorTransaction>(), nullptr);
    EXPECT_EQ(processor_->Commands.size(), 1u);
}

// Adds offers paid for through the platform store. A purchase here has two outside parties, the
// game server and the store, and the tests check the order in which they are called.
class StorePurchaseTest : public PurchaseFlowTest {
protected:
    // Also sets sku_, which ProductId needs. The pointer is borrowed from the config table and is
    // not owned here.
    std::shared_ptr<TestOffer> StoreOffer() {
        sku_ = Client::Globals::Instance().ConfigManager()->SkuTable()->Item("sku_gems_small");
        row_ = std::make_shared<TestOfferRow>("offer_gems_pack", "bank", sku_);
        return std::make_shared<TestOffer>(row_, std::make_unique<Meta::Managers::OfferPriceInApp>(sku_));
    }
    // Dereferences sku_, so StoreOffer must have run first in the test.
    std::string ProductId() const { return *Meta::Managers::SkuConfigExtension::GetSkuByPlatform(*sku_); }
    Model::Configs::SkuConfig* sku_ = nullptr;
};

TEST_F(StorePurchaseTest, AStorePurchaseSavesBuysPaysOutSavesAndAcknowledges) {
    server_.Route("POST", "/game", Processed(1));
    AddRecords({1});
    auto transaction = transactions_->PurchaseOffer(
        StoreOffer(), TransactionSettings({}, false, false, [&] { events_->Lines.push_back("action"); }));
    events_->Names[transaction.get()] = "t";
    // The settings were passed with empty analytics. The product id and the category are already
    // filled in when PurchaseOffer returns, before any frame has run.
    EXPECT_EQ(transaction->Settings().AnalyticsContents.InappId, ProductId());
    EXPECT_EQ(transaction->Settings().AnalyticsContents.Category, "bank");
    FrameUntil([&] { return Ended(); });
    ASSERT_EQ(transaction->Exception(), nullptr);
    ASSERT_GE(events_->Lines.size(), 4u);
    // Index 0 is left to the start line. The action comes next and the payout after it, and the
    // minimum of four lines leaves room for the end.
    EXPECT_EQ(events_->Lines[1], "action");
    EXPECT_EQ(events_->Lines[2], "OfferPayoutCommand");
    EXPECT_NE(processor_->Commands[0].find("\"sku\":\"" + ProductId() + "\""), std::string::npos);
    const auto lines = StoreLines();
    // Exactly two store calls are expected, the purchase and then its acknowledgement. A second
    // purchase would show up here as an extra line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"Purchase\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"Acknowledge\""), std::string::npos);
    EXPECT_EQ(lines[1].find("receipt-"), std::string::npos);  // the receipt stays on the device
    EXPECT_TRUE(store_->UnacknowledgedPurchases().empty());
}

// Passes every call to the recorder and notes what the server had heard at the purchase.
class ObservedStore final : public Platform::IStoreService {
public:
    explicit ObservedStore(std::shared_ptr<Platform::RecordingStoreService> inner) : inner_(std::move(inner)) {}
    Platform::StorePriceAnswer GetPrice(std::string_view productId) const override { return inner_->GetPrice(productId); }
    void Purchase(std::string_view productId,
                  std::function<void(const Platform::StorePurchaseResult&)> done) override {
        // The hook runs before the call is forwarded, so it sees the state at the moment of
        // purchase and not after the store has answered. An unset hook is skipped.
        if (OnPurchase) OnPurchase();
        inner_->Purchase(productId, std::move(done));
    }
    void Acknowledge(const Platform::StorePurchase& purchase) override { inner_->Acknowledge(purchase); }
    std::vector<Platform::StorePurchase> UnacknowledgedPurchases() const override {
        return inner_->UnacknowledgedPurchases();
    }
    std::function<void()> OnPurchase;

private:
    // Shared with the fixture's store_, so what passes through this wrapper can still be checked
    // on store_.
    std::shared_ptr<Platform::RecordingStoreService> inner_;
};

TEST_F(StorePurchaseTest, TheProductIsBoughtAfterTheFirstSaveAndThePayoutIsSavedAgain) {
    auto observed = std::make_shared<ObservedStore>(store_);
    // The returned store is dropped on purpose-free grounds: previousStore_ already holds the one
    // TearDown has to restore.
    Platform::StoreService::Install(observed);
    server_.Route("POST", "/game", Processed(2));
    AddRecords({1});
    size_t savesAtPurchase = 0;
    observed->OnPurchase = [&] { savesAtPurchase = JournalRequests(); };
    // The action journals record 2, which gives the later save something new to send. The counts
    // then tell the saves apart: one request when the store is called, two by the end.
    auto transaction = transactions_->PurchaseOffer(
        StoreOffer(), TransactionSettings({}, false, false, [&] { AddRecords({2}); }));
    events_->Names[transaction.get()] = "t";
    FrameUntil([&] { return Ended(); });
    ASSERT_EQ(transaction->Exception(), nullptr);
    EXPECT_EQ(savesAtPurchase, 1u);
    EXPECT_EQ(JournalRequests(), 2u);
    EXPECT_TRUE(store_->UnacknowledgedPurchases().empty());
}

TEST_F(StorePurchaseTest, ACancelledFailedOrPendingStorePurchasePaysNothing) {
    for (auto status : {Platform::StorePurchaseStatus::Cancelled, Platform::StorePurchaseStatus::Failed,
                        Platform::StorePurchaseStatus::Pending}) {
        SCOPED_TRACE(std::string(Platform::RecordingStoreService::NameOf(status)));
        events_->Lines.clear();
        server_.Route("POST", "/game", Processed(1));
        store_->SetPurchaseStatus(status);
        auto transaction = transactions_->PurchaseOffer(StoreOffer(), TransactionSettings::Default());
        events_->Names[transaction.get()] = "t";
        // Taken after the purchase is queued but before its first frame, so requests made by this
        // run alone are counted.
        const size_t savesBefore = server_.Requests().size();
        FrameUntil([&] { return Ended(); });
        ASSERT_NE(transaction->Exception(), nullptr);
        // The last line is the end, so the one before it must be the failure.
        EXPECT_TRUE(Has(events_->Lines[events_->Lines.size() - 2]) && events_->Lines[events_->Lines.size() - 2].ends_with("t failed"));
        EXPECT_TRUE(processor_->Commands.empty());
        EXPECT_LE(server_.Requests().size() - savesBefore, 1u);  // the first save only
    }
    // Read once after the loop, so it covers all three outcomes together: none of them may
    // acknowledge anything.
    for (const auto& line : StoreLines()) EXPECT_EQ(line.find("Acknowledge"), std::string::npos);
}

TEST_F(StorePurchaseTest, AStorePriceWithoutAProductFailsBeforeAnyPurchase) {
    server_.Route("POST", "/game", Processed(1));
    row_ = std::make_shared<TestOfferRow>("offer_no_sku", "bank");
    // The in-app price is built with a null product. This test leaves sku_ unset, so ProductId
    // can't be used in it.
    auto offer = std::make_shared<TestOffer>(row_, std::make_unique<Meta::Managers::OfferPriceInApp>(nullptr));
    auto transaction = transactions_->PurchaseOffer(offer, TransactionSettings::Default());
    events_->Names[transaction.get()] = "t";
    FrameUntil([&] { return Ended(); });
    EXPECT_NE(transaction->Exception(), nullptr);
    EXPECT_TRUE(processor_->Commands.empty());
    EXPECT_TRUE(store_->Calls().empty());
}

TEST_F(StorePurchaseTest, AnUnacknowledgedPurchaseIsPaidOutWithoutASecondCharge) {
    server_.Route("POST", "/game", Processed(1));
    // Called only to set sku_, so that ProductId can name the product of the earlier receipt. The
    // offer it returns is discarded.
    StoreOffer();
    store_->AddUnacknowledged({ProductId(), "receipt-earlier"});
    auto transaction = transactions_->PurchaseOffer(StoreOffer(), TransactionSettings::Default());
    events_->Names[transaction.get()] = "t";
    FrameUntil([&] { return Ended(); });
    ASSERT_EQ(transaction->Exception(), nullptr);
    EXPECT_EQ(processor_->Commands.size(), 1u);
    const auto lines = StoreLines();
    // The single store line is the acknowledgement. A new charge would have added a purchase line
    // before it.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Acknowledge\""), std::string::npos);
    EXPECT_TRUE(store_->UnacknowledgedPurchases().empty());
}

}  // namespace
}  // namespace ShopTests

namespace ShopTests {
namespace {

// Buys its offer through the transaction service; recognises the last purchase it started.
class OfferSource final : public Client::ITransactionSource {
public:
    // Shares ownership of the offer but only refers to the service, which must outlive this
    // object.
    OfferSource(std::shared_ptr<Meta::Managers::IShopOffer> offer, TransactionService& transactions)
        : offer_(std::move(offer)), transactions_(transactions) {}
    bool IsMyTransaction(const Client::Shop::ITransaction& transaction) const override {
        // Compares identity, not content. Before the first run pending_ is empty, so no
        // transaction matches.
        return &transaction == pending_.get();
    }
    void RunTransaction() override {
        // pending_ changes only once PurchaseOffer has returned; until then IsMyTransaction still
        // answers for the previous purchase. The offer's own key serves as the analytics item.
        pending_ = transactions_.PurchaseOffer(offer_, TransactionSettings({std::string("bank"), offer_->OfferConfig()->Key(), std::nullopt}, false, false));
    }

private:
    std::shared_ptr<Meta::Managers::IShopOffer> offer_;
    TransactionService& transactions_;
    Client::Shop::TransactionPtr pending_;
};

// One currency and one store button on the canvas, tapped through the event system, with the
// saves answered by the loopback game server; read back from the UI dump.
class PriceButtonsOnCanvasTest : public StorePurchaseTest {
protected:
    void SetUp() override {
        StorePurchaseTest::SetUp();
        Client::RegisterSharedControlTypes();
        previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
        previousEvents_ = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
        // The buttons reach the fixture's services through the process locator.
        auto& process = Client::ServiceLocator::Instance();
        // The parent is a plain pointer to the fixture's locator and keeps nothing alive, so
        // TearDown must detach it before that locator goes away.
        process.SetParent(locator_.get());
        process.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(Client::Globals::Instance().ConfigManager()));
        process.Register<Meta::Managers::CurrencyAlias>(std::make_shared<Meta::Managers::CurrencyAlias>());
        canvas_ = Platform::UiDump::FindByPath("Canvas");
        ASSERT_NE(canvas_, nullptr);
    }
    void TearDown() override {
        // Detaches the parent first, then wipes what SetUp registered in the process locator, so
        // neither leaks into the next test. Event system and input go back in the reverse order of
        // their installation.
        Client::ServiceLocator::Instance().SetParent(nullptr);
        Client::ServiceLocator::Instance().Wipe();
        Platform::EventSystem::Install(previousEvents_);
        Platform::Input::Install(previousInput_);
        StorePurchaseTest::TearDown();
    }
    // "key=value" of the node's dump line.
    static std::string Dumped(const std::string& path, const std::string& key) {
        std::istringstream text(Platform::UiDump::Text());
        for (std::string line; std::getline(text, line);) {
            if (line.rfind(path + " [", 0) != 0) continue;
            // The leading space stops the key from matching the tail of a longer one. With "mode"
            // found at 20, the value starts at 20 + 4 + 2 = 26, past the space and the equals
            // sign.
            const auto at = line.find(" " + key + "=");
            if (at == std::string::npos) return "<none>";
            const auto start = at + key.size() + 2;
            // A quoted value may contain spaces and runs to the closing quote. An unquoted one
            // ends at the next space, or at the end of the line if there is none.
            if (line[start] == '"') return line.substr(start + 1, line.find('"', start + 1) - start - 1);
            return line.substr(start, line.find(' ', start) - start);
        }
        return "<no node>";
    }
    Platform::Vector2 Centre(const Client::UIButtonController& button) {
        // Corners 0 and 2 are diagonal, so their average is the middle: x values of 100 and 300
        // give 200.
        const auto corners = button.Node()->GetComponent<Platform::RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    std::vector<std::string> CommandNames() const {
        std::vector<std::string> names;
        // Keeps the part before the first space. A command without a space is kept whole.
        for (const auto& line : processor_->Commands) names.push_back(line.substr(0, line.find(' ')));
        return names;
    }
    // Press and release each get a frame of their own, so a tap advances the game by two frames,
    // transactions included.
    void TapAt(Platform::Vector2 at) {
        for (auto kind : {Platform::InputEvent::Kind::TouchDown, Platform::InputEvent::Kind::TouchUp}) {
            Platform::InputEvent event;
            event.EventKind = kind;
            event.Position = at;
            Platform::Input::Current()->Inject(event);
            Frame();
        }
    }

    Platform::SceneNode* canvas_ = nullptr;
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Platform::EventSystem> previousEvents_;
};

TEST_F(PriceButtonsOnCanvasTest, BothButtonsBuyThroughTheTransactionsAndRedrawFromTheirEvents) {
    server_.Route("POST", "/game", Processed(1));
    wallet_->Amounts["hard"] = 100;
    auto currencyOffer = CurrencyOffer(60);
    auto storeOffer = StoreOffer();
    // The price is set before the button is created, and after StoreOffer, because ProductId
    // depends on it.
    store_->SetPrice(ProductId(), {Platform::StorePriceAnswer::Kind::Known, {"$1.99", 1.99, "USD", true}});
    OfferSource currencySource(currencyOffer, *transactions_);
    OfferSource storeSource(storeOffer, *transactions_);
    auto creator = Client::UniversalPurchaseButtonCreator::Instance();
    auto currency = creator->CreateButton(
        std::make_shared<Client::DefaultButtonInappDataProvider>(*currencyOffer, &currencySource), *canvas_);
    auto store = creator->CreateButton(
        std::make_shared<Client::DefaultButtonInappDataProvider>(*storeOffer, &storeSource), *canvas_);
    // The buttons are moved 400 units apart so that a tap at the centre of one is meant for that
    // one alone.
    currency->Node()->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({-200.0f, 0.0f});
    store->Node()->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({200.0f, 0.0f});
    Frame();

    const std::string currencyPath = "Canvas/UICurrencyButton(Clone)";
    const std::string storePath = "Canvas/UIInappButton(Clone)";
    EXPECT_EQ(Dumped(currencyPath, "mode"), "Price");
    EXPECT_EQ(Dumped(currencyPath, "style"), "Gold");  // the wallet holds the price
    EXPECT_EQ(Dumped(currencyPath, "loading"), "off");
    EXPECT_EQ(Dumped(currencyPath + "/Price/Amount", "text"), "60");
    EXPECT_EQ(Dumped(storePath, "mode"), "Default");
    EXPECT_EQ(Dumped(storePath + "/Price", "text"), "$1.99");
    EXPECT_EQ(Dumped(storePath, "blocked"), "off");

    TapAt(Centre(*currency));
    // The purchase is still running after the tap's two frames. Both buttons are blocked
    // meanwhile, but only the tapped one shows loading, since each source recognises just its own
    // transaction.
    EXPECT_EQ(Dumped(currencyPath, "loading"), "on");
    EXPECT_EQ(Dumped(currencyPath, "blocked"), "on");
    EXPECT_EQ(Dumped(storePath, "blocked"), "on");
    EXPECT_EQ(Dumped(storePath, "loading"), "off");
    FrameUntil([&] { return !transactions_->IsAnyTransactionInProgress(); });
    // One more frame after the last transaction, so the buttons are read after a full update.
    Frame();
    EXPECT_EQ(Dumped(currencyPath, "loading"), "off");
    EXPECT_EQ(Dumped(currencyPath, "blocked"), "off");
    EXPECT_EQ(Dumped(storePath, "blocked"), "off");
    EXPECT_EQ(CommandNames(), (std::vector<std::string>{"OfferPayoutForCurrencyCommand"}));

    // The wallet now shows 40: the currency button turns to its not-enough look.
    wallet_->Amounts["hard"] = 40;
    // The test changes the wallet by hand, 100 - 60 = 40, and announces it with a matching event.
    // No frame runs before the next check, so the restyling has to happen while the event is being
    // published.
    Client::ServiceBus::Instance().Publish(
        Meta::BusEvents::EventCurrencyChanged(&Hard(), -60, 40, std::nullopt, false));
    EXPECT_EQ(Dumped(currencyPath, "style"), "Gray");

    TapAt(Centre(*store));
    EXPECT_EQ(Dumped(storePath, "loading"), "on");
    EXPECT_EQ(Dumped(currencyPath, "blocked"), "on");
    FrameUntil([&] { return !transactions_->IsAnyTransactionInProgress(); });
    Frame();
    EXPECT_EQ(Dumped(storePath, "loading"), "off");
    EXPECT_EQ(Dumped(storePath, "blocked"), "off");
    EXPECT_EQ(Dumped(storePath + "/Price", "text"), "$1.99");
    // Commands are not cleared between the taps, so the list covers the whole test: one payout for
    // each button, in tap order.
    EXPECT_EQ(CommandNames(), (std::vector<std::string>{"OfferPayoutForCurrencyCommand", "OfferPayoutCommand"}));
    EXPECT_NE(processor_->Commands[1].find("\"sku\":\"" + ProductId() + "\""), std::string::npos);
}

}  // namespace
}  // namespace ShopTests
