// The one-time troops offer window over the bundled archers offer: the squad, the stars and
// their clips, the doubled crossed-out price, the leave confirmation, the purchase through the
// card-draw scene, and the removal of the offer that ends every way out.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "SubscriptionFixture.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/one_time_offer/UIWindowOneTimeOffer.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/PlacementOfferTroopsOneTimeConfig.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/sdk/StoreService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "services/economy/IPlayerWalletManager.h"

namespace ShopTests {
namespace {

using Client::UIManager;
using Client::UIWindowOneTimeOffer;

// The adjacent literals join into one table row without its outer braces, which UseOffer adds.
// {level}, {sku} and {amount} are filled in there; the amount stands without quotes because it has
// to become a JSON number.
constexpr const char* OfferRow =
    R"("bank_troops_archers": {"Key": "bank_troops_archers", "Title_Localized": "offer_troops_archers_title", )"
    R"("TroopsLevelId": "{level}", "Amount": 5, "AnalyticsCategory": "bank_troops", "CriteriaId": "", )"
    R"("OnCriteria": {"OfferRemoveDueDate": false}, "SkuId": "{sku}", "PriceCurrencyId": "gold", )"
    R"("PriceCurrencyAmount": {amount}, "PurchaseCounterId": "", "IsPromoFlag": false})";

// Replaces the first occurrence only and works on its own copy of the text. If from is missing,
// find gives npos and replace throws std::out_of_range, so a misspelt placeholder stops the test
// at once.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The card-draw scene shows while the flag is set.
class CardDraw final : public Client::IGachaSceneVisibility {
public:
    // Keeps a reference, so a test that flips the fixture's flag changes the answer right away.
    // The flag has to outlive the object.
    explicit CardDraw(const bool& visible) : visible_(visible) {}
    bool IsVisible() const override { return visible_; }

private:
    const bool& visible_;
};

class OneTimeOfferWindowTest : public SubscriptionFixture {
protected:
    // The base fixture goes first. The store and the back key targets are swapped in after it,
    // each with the earlier one remembered for TearDown. Of the targets only Gacha changes.
    void SetUp() override {
        SubscriptionFixture::SetUp();
        Client::RegisterOneTimeOfferTypes();
        Client::ServiceLocator::Instance().Register<Meta::Managers::IPlayerWalletManager>(wallet_);
        store_ = std::make_shared<Platform::RecordingStoreService>(engine_, Platform::PlatformSettings{});
        previousStore_ = Platform::StoreService::Install(store_);
        Client::BackKeyTargets targets = Client::BackKeyTargets::Current();
        targets.Gacha = std::make_shared<CardDraw>(cardDraw_);
        previousTargets_ = Client::BackKeyTargets::Install(std::move(targets));
    }
    // Undoes SetUp in reverse: the targets that refer to cardDraw_ go first, then the store, and
    // the base fixture last.
    void TearDown() override {
        Client::BackKeyTargets::Install(std::move(previousTargets_));
        Platform::StoreService::Install(previousStore_);
        SubscriptionFixture::TearDown();
    }
    // The archers offer at that troops level and price, before anything reads the tables.
    void UseOffer(const std::string& level, int32_t amount, const std::string& sku = "") {
        // The innermost call runs first, so the level goes in, then the sku, then the amount. With
        // "archer_2" and 120 the row reads "TroopsLevelId": "archer_2" and "PriceCurrencyAmount":
        // 120.
        std::string row = Replace(Replace(Replace(OfferRow, "{level}", level), "{sku}", sku), "{amount}",
                                  std::to_string(amount));
        std::ifstream texts(EMBER_SOURCE_DIR "/data/localization/en.json", std::ios::binary);
        std::stringstream read;
        read << texts.rdbuf();
        // The earlier meta goes before the new one is built, along with its registered offers.
        // That lets a loop call UseOffer per case without removing the last offer, but UseOffer
        // has to come before Open.
        meta_.reset();
        meta_ = std::make_unique<ShopMeta>(std::vector<std::pair<std::string, std::string>>{
            {"/common/offerTroops.json", "{" + row + "}"}, {"/localization/en.json", read.str()}});
        meta_->SetNow(ShopMeta::Start);
    }
    // Registers the offer unless told otherwise, then opens the window and runs one frame. The
    // action passed with the setup only counts its calls, so tests can check that leaving runs it
    // exactly once. The result can be null.
    std::shared_ptr<UIWindowOneTimeOffer> Open(bool registered = true) {
        if (registered) meta_->AddOffer("bank_troops_archers");
        const auto* placement = meta_->Configs().PlacementOfferTroopsOneTimeTable()->Item("one_time_archers");
        UIManager::Instance()->ActivateWindow<UIWindowOneTimeOffer>(
            std::make_shared<Client::UISetupWindowOneTimeOffer>(placement, [this] { ++closeActions_; }));
        RunFrames(1);
        return UIManager::Instance()->FindWindow<UIWindowOneTimeOffer>();
    }
    bool Shown(UIWindowOneTimeOffer& window, const std::string& path) {
        return At(*window.Node(), path).ActiveInHierarchy();
    }
    // Looks at the button's own flag, not at whether its parents are active.
    bool CloseShown(UIWindowOneTimeOffer& window) { return At(*window.Node(), "Close").ActiveSelf(); }
    std::shared_ptr<Platform::ClipPlayer> Player(UIWindowOneTimeOffer& window, const std::string& path) {
        return At(*window.Node(), path).GetComponent<Platform::ClipPlayer>();
    }
    size_t Removals() const {
        // The journal is held in a local so that both iterators below come from the same
        // container.
        const auto journal = meta_->Journal();
        return static_cast<size_t>(std::count_if(journal.begin(), journal.end(), [](const std::string& line) {
            // rfind with position 0 only matches at the start of the line, so a command that
            // merely mentions this name later in its text is not counted.
            return line.rfind("OneTimeOfferRemoveCommand", 0) == 0;
        }));
    }
    // Changes the offer's state and publishes nothing, so the window learns of it only through the
    // ended event. The offer has to be registered, as the result of the cast is used unchecked.
    void SetBought() {
        auto offer = std::dynamic_pointer_cast<Meta::Managers::BankOfferCore>(
            meta_->Locator().GetInstance<Meta::Managers::OfferService>()->GetOffer("bank_troops_archers"));
        offer->SetIsBought(true);
    }
    // Runs frames until the window is gone, at most limit; the frames it took.
    int RunUntilClosed(int limit) {
        // Frames count from 1, and -1 means the window was still there at the limit. Callers
        // expect more than 1, which rules out both a window that never closed and one that closed
        // without playing its end clip.
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (UIManager::Instance()->FindWindow<UIWindowOneTimeOffer>() == nullptr) return frame;
        }
        return -1;
    }
    std::shared_ptr<Client::UIPopupConfirmation> Confirmation() {
        return UIManager::Instance()->FindPopup<Client::UIPopupConfirmation>();
    }

    std::shared_ptr<FixedWallet> wallet_ = std::make_shared<FixedWallet>();
    std::shared_ptr<Platform::RecordingStoreService> store_;
    std::shared_ptr<Platform::IStoreService> previousStore_;
    bool cardDraw_ = false;
    // Counts the calls of the close action given to the window in Open.
    int closeActions_ = 0;
    Client::BackKeyTargets previousTargets_;
};

TEST_F(OneTimeOfferWindowTest, TheSquadShowsItsAmountSummaryLevelAndAStarPerTroopsLevel) {
    struct Case {
        std::string level;
        int32_t stars;
    };
    for (const auto& c : {Case{"archer_2", 2}, Case{"archer_3", 3}}) {
        SCOPED_TRACE(c.level);
        UseOffer(c.level, 120);
        auto window = Open();
        ASSERT_NE(window, nullptr);
        // Stars fill from index 0. For archer_2 Star0 and Star1 show and the others are hidden.
        for (int32_t i = 0; i < UIWindowOneTimeOffer::StarsCount; ++i) {
            EXPECT_EQ(Shown(*window, "Content/Stars/Star" + std::to_string(i)), i < c.stars) << i;
        }
        // The start clips: the main one and the stars clip of the level.
        EXPECT_TRUE(Player(*window, "Content")->IsPlaying("MainStart"));
        // The clip name carries the number of stars, as in "Stars2Start" for archer_2.
        EXPECT_TRUE(Player(*window, "Content/Stars")->IsPlaying("Stars" + std::to_string(c.stars) + "Start"));
        EXPECT_EQ(Text(*window->Node(), "Content/Amount"), "x5");
        // The number in the summary is 10 for both troops levels, so it does not follow the count
        // of stars.
        EXPECT_EQ(Text(*window->Node(), "Content/Level"),
                  Ember::Format(Client::Localization::Get("description_one_time_offer_title"), "10"));
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(1);
    }
}

TEST_F(OneTimeOfferWindowTest, TheCrossedOutPriceIsTwiceTheRealOneOnceTheStoreAnswers) {
    // Doubled, 1.99 gives 3.98, and the text expected below is "4 $", a whole number.
    const Platform::StorePrice storePrice{"$1.99", 1.99, "USD", true};
    struct Case {
        const char* name;
        std::string sku;
        bool storeAnswersLate;
        std::string firstText;
    };
    // The currency case doubles the 120 gold of the offer to 240. The store cases take the price
    // from the store's answer and not from that amount. In the late case the discount stays hidden
    // until there is an answer.
    for (const auto& c : {Case{"currency", "", false, "240"}, Case{"store", "sku_gems_small", false, "4 $"},
                          Case{"store, late", "sku_gems_small", true, ""}}) {
        SCOPED_TRACE(c.name);
        UseOffer("archer_2", 120, c.sku);
        // The answer has to be in place before the window opens, because the window asks for the
        // price as it is filled.
        store_->SetPrice("com.emberthrone.gems_small",
                         {c.storeAnswersLate ? Platform::StorePriceAnswer::Kind::NotYet
                                             : Platform::StorePriceAnswer::Kind::Known,
                          storePrice});
        auto window = Open();
        ASSERT_NE(window, nullptr);
        const auto oldPrice = Text(*window->Node(), "Content/Discount/OldPrice");
        EXPECT_NE(oldPrice.find(c.firstText), std::string::npos) << oldPrice;
        EXPECT_EQ(window->IsPriceSet(), !c.storeAnswersLate);
        EXPECT_EQ(Shown(*window, "Content/Discount"), !c.storeAnswersLate);
        if (c.storeAnswersLate) {
            // Frames alone must not set a price while the store still answers NotYet.
            RunFrames(3);
            EXPECT_FALSE(window->IsPriceSet());
            store_->SetPrice("com.emberthrone.gems_small", {Platform::StorePriceAnswer::Kind::Known, storePrice});
            // One frame is enough, so the window asks again every frame while the price is
            // missing.
            RunFrames(1);
            EXPECT_TRUE(window->IsPriceSet());
            EXPECT_TRUE(Shown(*window, "Content/Discount"));
            EXPECT_NE(Text(*window->Node(), "Content/Discount/OldPrice").find("4 $"), std::string::npos);
            // Once set, a changed answer is not read again.
            store_->SetPrice("com.emberthrone.gems_small",
                             {Platform::StorePriceAnswer::Kind::Known, {"$5.00", 5.0, "USD", true}});
            // Twice 5.00 would be 10, so finding "4 $" again shows that the window has stopped
            // asking.
            RunFrames(2);
            EXPECT_NE(Text(*window->Node(), "Content/Discount/OldPrice").find("4 $"), std::string::npos);
        }
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(1);
    }
}

TEST_F(OneTimeOfferWindowTest, LeavingAsksFirstAndRemovesTheOfferOnlyAfterTheEndClip) {
    UseOffer("archer_3", 120);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    // With the offer still for sale, Close only brings up the question; the window itself stays.
    window->Close();
    RunFrames(1);
    auto confirmation = Confirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(Text(*confirmation->Node(), "Caption"), Client::Localization::Get("caption_warning_description"));
    EXPECT_EQ(Text(*confirmation->Node(), "Message"), Client::Localization::Get("caption_one_time_offer_warning"));

    // Declined: everything stays as it was.
    confirmation->ButtonDeclineClicked();
    RunFrames(5);
    // Compared with the pointer from the start, so a window closed and opened again would not
    // pass.
    ASSERT_EQ(UIManager::Instance()->FindWindow<UIWindowOneTimeOffer>(), window);
    EXPECT_FALSE(Player(*window, "Content")->IsPlaying("MainEnd"));
    EXPECT_EQ(Removals(), 0u);

    // The back key takes the same way as Close, and asking again after a refusal brings the
    // question up anew.
    window->HandleBack();
    RunFrames(1);
    ASSERT_NE(Confirmation(), nullptr);
    Confirmation()->ButtonConfirmClicked();
    RunFrames(1);
    EXPECT_TRUE(Player(*window, "Content")->IsPlaying("MainEnd"));
    EXPECT_TRUE(Player(*window, "Content/Stars")->IsPlaying("Stars3End"));
    // Confirming starts the end clips, but the command and the close action wait until they are
    // over. Removing the offer now would be too early.
    EXPECT_EQ(Removals(), 0u);
    EXPECT_EQ(closeActions_, 0);
    // A second ask while it ends changes nothing.
    window->Close();
    RunFrames(1);
    EXPECT_EQ(Confirmation(), nullptr);

    // The end clip lasts 0.5 s.
    EXPECT_GT(RunUntilClosed(200), 1);
    // Exactly one removal and one close action, although Close was called again while the clip
    // played.
    EXPECT_EQ(Removals(), 1u);
    EXPECT_EQ(closeActions_, 1);
}

TEST_F(OneTimeOfferWindowTest, APurchaseClosesAfterTheCardDrawAndAFailedOneKeepsTheWindow) {
    UseOffer("archer_3", 120);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(*window, "Content/BuyButton"));
    EXPECT_FALSE(Shown(*window, "Content/Bought"));

    // A failed purchase forgets its transaction; its late ended event does nothing.
    window->RunTransaction();
    // The transaction is kept to publish events for it later. While it is pending the close button
    // is hidden, so the player can't leave in the middle of a purchase.
    ASSERT_TRUE(window->HasPendingTransaction());
    auto failed = window->PendingTransaction();
    EXPECT_FALSE(CloseShown(*window));
    // Nothing runs between the event and the checks, so the window must drop the transaction and
    // show the close button inside the handler.
    Client::ServiceBus::Instance().Publish(Client::EventTransactionFailed(failed, nullptr));
    EXPECT_FALSE(window->HasPendingTransaction());
    EXPECT_TRUE(CloseShown(*window));
    Client::ServiceBus::Instance().Publish(Client::EventTransactionEnded(failed));
    // Forty frames leave time for a wrongly started exit to show. The window ignores the event,
    // since the failed transaction is no longer its own.
    RunFrames(40);
    EXPECT_EQ(UIManager::Instance()->FindWindow<UIWindowOneTimeOffer>(), window);

    // A second try after the failure gets a transaction of its own.
    window->RunTransaction();
    auto bought = window->PendingTransaction();
    // The offer is marked and the scene raised before the event, as the window looks at both once
    // the purchase has ended.
    SetBought();
    cardDraw_ = true;
    Client::ServiceBus::Instance().Publish(Client::EventTransactionEnded(bought));
    EXPECT_TRUE(Shown(*window, "Content/Bought"));
    // The price button stays in its container and is only switched off.
    EXPECT_EQ(At(*window->Node(), "Content/BuyButton").Children().size(), 1u);
    EXPECT_FALSE(At(*window->Node(), "Content/BuyButton").Children()[0]->ActiveSelf());
    // However long the scene shows, the exit waits: no close button, no end clip, no removal.
    RunFrames(60);
    EXPECT_FALSE(CloseShown(*window));
    EXPECT_FALSE(Player(*window, "Content")->IsPlaying("MainEnd"));
    EXPECT_EQ(Removals(), 0u);

    cardDraw_ = false;
    // Stops at the first frame that shows the close button, with 30 as the upper bound, so the end
    // clip is caught while it still plays.
    for (int i = 0; i < 30 && !CloseShown(*window); ++i) RunFrames(1);
    EXPECT_TRUE(CloseShown(*window));
    EXPECT_TRUE(Player(*window, "Content")->IsPlaying("MainEnd"));
    EXPECT_EQ(Removals(), 0u);
    EXPECT_GT(RunUntilClosed(200), 1);
    // A purchase ends like a confirmed leave, with one removal command and one close action, but
    // without a question.
    EXPECT_EQ(Removals(), 1u);
    EXPECT_EQ(closeActions_, 1);
}

TEST_F(OneTimeOfferWindowTest, APriceButtonDrawsOverTheWindowMasks) {
    UseOffer("archer_3", 120);
    auto window = Open();
    ASSERT_NE(window, nullptr);
    auto& container = At(*window->Node(), "Content/BuyButton");
    ASSERT_EQ(container.Children().size(), 1u);
    size_t graphics = 0;
    // Walks the whole subtree of the button with a stack. The raw pointers hold because no frame
    // runs meanwhile, so no node is added or destroyed. The visiting order doesn't matter.
    std::vector<Platform::SceneNode*> open{container.Children()[0].get()};
    while (!open.empty()) {
        auto* node = open.back();
        open.pop_back();
        for (const auto& component : node->Components()) {
            // Picks every component derived from Graphic, whatever its concrete type; a single
            // maskable one would be cut by the window's masks.
            if (auto* graphic = dynamic_cast<Platform::Graphic*>(component.get())) {
                ++graphics;
                EXPECT_FALSE(graphic->Maskable()) << node->Name();
            }
        }
        for (const auto& child : node->Children()) open.push_back(child.get());
    }
    // Without this a button that has no graphics at all would pass.
    EXPECT_GT(graphics, 0u);
}

TEST_F(OneTimeOfferWindowTest, APlacementWithoutARegisteredOfferLeavesAtOnceAndKeepsTheOffer) {
    UseOffer("archer_3", 120);
    // The offer exists in the tables but is not registered. What Open returns is not checked,
    // because the window may be gone by then.
    auto window = Open(false);
    RunFrames(2);
    EXPECT_EQ(UIManager::Instance()->FindWindow<UIWindowOneTimeOffer>(), nullptr);
    // The close action still runs, so whoever opened the window can go on. No removal is sent, as
    // there is no registered offer to remove.
    EXPECT_EQ(closeActions_, 1);
    EXPECT_EQ(Removals(), 0u);
    const auto console = Console();
    EXPECT_TRUE(std::any_of(console.begin(), console.end(), [](const std::string& line) {
        return line.find("Can't find registered offer with id: bank_troops_archers") != std::string::npos;
    }));
}

}  // namespace
}  // namespace ShopTests
