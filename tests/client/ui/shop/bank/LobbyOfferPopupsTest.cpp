// The lobby offer popups over the bundled selectable-hero offers (one hero and three heroes from
// a set of five) and the daily currency packs: the buy buttons' locks by the chosen slots, the
// hero list of a slot, the stored choice, the gradients, and the packs' captions and timer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "SubscriptionFixture.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/bank/LobbyOfferPopups.h"
#include "client/ui/shop/bank/UIWindowBank.h"
#include "client/ui/shop/premium/UIWindowPremiumCampaign.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/PlacementOfferLobbyCurrencyConfig.h"
#include "config/economy/PlacementOfferLobbySelectableHeroConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/SceneNode.h"
#include "platform/ui/UiDump.h"
#include "records/economy/EconomyCommands.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"
#include "services/economy/IPlayerWalletManager.h"

namespace ShopTests {
namespace {

using Client::UIManager;
using Client::UIPopupAvailableHeroesForOfferSelect;
using Client::UIPopupOfferLobbyHeroSelection;
using Slot = Client::UIPopupOfferLobbyHeroSelectionElement;

// The bundled set, in its order.
const std::vector<std::string> Heroes{"ember_knight", "ash_mage", "tide_caller", "marsh_toad", "veil_dancer"};

// Finds a table row by key and keeps the table's own row type, which the popup setups need, unlike
// a search returning the common IConfig. An unknown key gives a null result. The table itself must
// not be null, as the loop dereferences it.
template <class Table>
auto Row(const Table* table, const std::string& key) {
    // The row type is taken from the table's entries without evaluating the expression. The inner
    // parentheses make decltype yield a reference, so it is stripped to get a plain variable that
    // can start as null and be assigned in the loop.
    std::remove_cvref_t<decltype((*table->begin()).second)> found = nullptr;
    for (auto&& entry : *table) {
        if (entry.first == key) {
            found = entry.second;
            break;
        }
    }
    return found;
}

// Fixture for the lobby popups. Both selectable-hero offers are registered for every test, and
// hero choices live in the offers, not in the popups, so a test can set them with Choose before a
// popup exists and check them with Offer afterwards.
class LobbyOfferPopupsTest : public SubscriptionFixture {
protected:
    void SetUp() override {
        SubscriptionFixture::SetUp();
        Client::RegisterReminderTypes();
        Client::RegisterPremiumCampaignTypes();
        Client::RegisterBankTypes();
        wallet_->Amounts = {{"gems", 1000}, {"gold", 50000}};
        Client::ServiceLocator::Instance().Register<Meta::Managers::IPlayerWalletManager>(wallet_);
        meta_->AddOffer("selectable_hero_one");
        meta_->AddOffer("selectable_hero_three");
    }
    // Fetches the offer as its concrete type from the offer service, giving a test the stored
    // state behind what the popups show.
    std::shared_ptr<Meta::Managers::BankOfferSelectableHero> Offer(const std::string& key) {
        return meta_->Locator().GetInstance<Meta::Managers::OfferService>()->GetOffer<Meta::Managers::BankOfferSelectableHero>(key);
    }
    // Stores a hero in a slot through a command, the same one the hero list sends. Slots count
    // from 0, and an empty hero clears the slot. The bus is flushed here so that callers need not
    // do it before looking at the result.
    void Choose(const std::string& offer, int32_t index, const std::string& hero) {
        Client::ServiceLocatorExtensions::ProcessCommand(
            Client::ServiceLocator::Instance(),
            Meta::CommandProcessor::Commands::Offers::OfferSetSelectedHeroCommand(offer, hero, index));
        meta_->FlushBus();
    }
    // By default opens the placement that has both the one-hero and the three-hero offer. Choices
    // made before the call are what the new popup shows.
    std::shared_ptr<UIPopupOfferLobbyHeroSelection> OpenSelection(const std::string& placement = "lobby_selectable_heroes") {
        UIManager::Instance()->ActivatePopup<UIPopupOfferLobbyHeroSelection>(
            std::make_shared<Client::UISetupPopupOfferLobbyHeroSelection>(
                Row(meta_->Configs().PlacementOfferLobbySelectableHeroTable(), placement)));
        RunFrames(1);
        return UIManager::Instance()->FindPopup<UIPopupOfferLobbyHeroSelection>();
    }
    std::shared_ptr<UIPopupAvailableHeroesForOfferSelect> OpenList(const std::string& offer, int32_t index) {
        UIManager::Instance()->ActivatePopup<UIPopupAvailableHeroesForOfferSelect>(
            std::make_shared<Client::UISetupPopupAvailableHeroesForOfferSelect>(Offer(offer), index));
        RunFrames(1);
        // Opening the list sends a command of its own, which stores the slot's current choice
        // again, so the bus is flushed here as it is after Choose.
        meta_->FlushBus();
        return UIManager::Instance()->FindPopup<UIPopupAvailableHeroesForOfferSelect>();
    }
    // The heroes each shown line offers, "-" for a hidden place, and "*" after the marked one.
    static std::vector<std::string> Shown(UIPopupAvailableHeroesForOfferSelect& list) {
        std::vector<std::string> lines;
        for (const auto& line : list.Lines()) {
            // A line with nothing to show is hidden as a whole and gives no entry, while a hidden
            // place inside a shown line still appears as "-".
            if (!line->IsVisible()) continue;
            std::string text;
            for (const auto& weak : line->Elements()) {
                auto element = weak.lock();
                // The line holds its elements weakly. An element that is gone, or one that is
                // visible without a hero, becomes "?", so a broken list fails the text comparison
                // instead of crashing the test.
                if (element == nullptr || (element->IsVisible() && element->HeroConfig() == nullptr)) {
                    text += "?";
                    continue;
                }
                // The space goes in front of each place but the first, giving for example
                // "tide_caller* marsh_toad veil_dancer".
                if (!text.empty()) text += " ";
                if (!element->IsVisible()) {
                    text += "-";
                    continue;
                }
                text += element->HeroConfig()->Key() + (element->IsSelected() ? "*" : "");
            }
            lines.push_back(text);
        }
        return lines;
    }
    // Searches the whole UI by the localized text, so it does not matter which node shows the
    // hint, or where.
    static bool HintShown(const std::string& key) {
        return !Platform::UiDump::FindByText(Client::Localization::Get(key)).empty();
    }
    std::shared_ptr<FixedWallet> wallet_ = std::make_shared<FixedWallet>();
};

TEST_F(LobbyOfferPopupsTest, EachBuyButtonStaysLockedUntilItsSlotsHoldHeroes) {
    struct Case {
        const char* name;
        std::vector<std::string> one;    // the one-hero slot
        std::vector<std::string> three;  // the three slots
        bool oneLocked, threeLocked;
    };
    // The second row leaves slot 0 empty while the other two are filled: a check of the last slot
    // alone, or of any one slot, would wrongly unlock the button there.
    for (const auto& c : {Case{"nothing chosen", {""}, {"", "", ""}, true, true},
                          Case{"slots 1 and 2 only", {""}, {"", "ash_mage", "tide_caller"}, true, true},
                          Case{"every slot", {"veil_dancer"}, {"ember_knight", "ash_mage", "tide_caller"}, false, false}}) {
        SCOPED_TRACE(c.name);
        // Choices outlast a closed popup, so every slot is written in each case, the empty ones
        // too. Each case therefore needs exactly three entries in its list for the three-hero
        // offer.
        for (int32_t i = 0; i < 3; ++i) Choose("selectable_hero_three", i, c.three[i]);
        Choose("selectable_hero_one", 0, c.one[0]);
        auto popup = OpenSelection();
        ASSERT_NE(popup, nullptr);
        auto one = popup->OneButton();
        auto three = popup->ThreeButton();
        EXPECT_EQ(one->View()->IsBlocked(), c.oneLocked);
        EXPECT_EQ(three->View()->IsBlocked(), c.threeLocked);
        // An empty slot invites the player to add a hero; a filled one shows the hero. Neither
        // depends on whether the button is locked.
        EXPECT_EQ(popup->OneElement()->CurrentMode(), c.one[0].empty() ? Slot::Mode::Add : Slot::Mode::Hero);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(popup->ThreeElement(i)->IsHeroSelected(), !c.three[i].empty()) << i;
            EXPECT_EQ(popup->ThreeElement(i)->ShownHero(), c.three[i]) << i;
        }
        if (c.threeLocked) {
            // Raises the locked button's click event directly, as a tap on it would. The two
            // buttons have separate hints, and the one for three heroes is checked first.
            three->View()->OnLockedClick.Raise();
            RunFrames(1);
            EXPECT_TRUE(HintShown("description_offer_hero_selection_no_hero_3"));
        }
        if (c.oneLocked) {
            one->View()->OnLockedClick.Raise();
            RunFrames(1);
            EXPECT_TRUE(HintShown("description_offer_hero_selection_no_hero"));
        }
        popup->Close();
        RunFrames(1);
    }
}

TEST_F(LobbyOfferPopupsTest, TheListOfASlotLeavesOutTheOtherSlotsHeroesAndMarksItsOwn) {
    // Slot 0 of the three-hero offer. A line has three places, so five heroes fill one line and
    // two places of the next, and the sixth place is hidden.
    auto list = OpenList("selectable_hero_three", 0);
    ASSERT_NE(list, nullptr);
    // Five heroes, none chosen: two lines, the second with a hidden place.
    EXPECT_EQ(Shown(*list), (std::vector<std::string>{"ember_knight ash_mage tide_caller", "marsh_toad veil_dancer -"}));
    list->Close();
    RunFrames(1);

    Choose("selectable_hero_three", 0, "tide_caller");
    Choose("selectable_hero_three", 1, "ember_knight");
    Choose("selectable_hero_three", 2, "ash_mage");
    // Slots 1 and 2 hold ember_knight and ash_mage, so these are left out. The remaining three
    // keep the set's order and fill one line; the second line is hidden and gives no entry. Slot
    // 0's own hero stays in the list, marked.
    list = OpenList("selectable_hero_three", 0);
    EXPECT_EQ(Shown(*list), (std::vector<std::string>{"tide_caller* marsh_toad veil_dancer"}));
}

TEST_F(LobbyOfferPopupsTest, OpeningTheListStoresTheChoiceAgainAndATapFillsTheSlot) {
    auto popup = OpenSelection();
    auto slot = popup->ThreeElement(1);
    ASSERT_EQ(slot->CurrentMode(), Slot::Mode::Add);
    // Fills a neighbouring slot behind the open popup, so that later checks can show that storing
    // slot 1, first empty and then with a hero, leaves slot 0 alone.
    Choose("selectable_hero_three", 0, "marsh_toad");

    slot->OnSelectClicked();
    RunFrames(1);
    meta_->FlushBus();
    auto list = UIManager::Instance()->FindPopup<UIPopupAvailableHeroesForOfferSelect>();
    ASSERT_NE(list, nullptr);
    // back() on an empty journal would be undefined, so the test has to stop here if no command
    // was sent.
    ASSERT_FALSE(meta_->Journal().empty());
    // The slot had no hero, so the stored choice is the empty string for index 1. The slot then
    // still has to be in Add mode.
    EXPECT_EQ(meta_->Journal().back(),
              R"(OfferSetSelectedHeroCommand {"OfferKey":"selectable_hero_three","HeroId":"","HeroIndex":1})");
    EXPECT_EQ(slot->CurrentMode(), Slot::Mode::Add);

    // Tapping the second hero of the first line.
    auto element = list->Lines()[0]->Elements()[1].lock();
    ASSERT_EQ(element->HeroConfig()->Key(), "ash_mage");
    element->OnCardClicked();
    // The mark appears within the tap itself, before any frame or bus flush; the command and the
    // closing of the list are checked after those. The locked pointer keeps the element alive
    // until then.
    EXPECT_TRUE(element->IsSelected());
    RunFrames(1);
    meta_->FlushBus();
    EXPECT_EQ(meta_->Journal().back(),
              R"(OfferSetSelectedHeroCommand {"OfferKey":"selectable_hero_three","HeroId":"ash_mage","HeroIndex":1})");
    // The result always has one entry per slot, with the untouched third slot as an empty string.
    EXPECT_EQ(Offer("selectable_hero_three")->GetSelectedHeroes(), (std::vector<std::string>{"marsh_toad", "ash_mage", ""}));
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupAvailableHeroesForOfferSelect>(), nullptr);
    EXPECT_EQ(slot->CurrentMode(), Slot::Mode::Hero);
    EXPECT_EQ(slot->ShownHero(), "ash_mage");
    // Only filled slots go into the joined text: the empty third slot leaves no trailing comma.
    // The one-hero offer has no hero yet, so its analytics stay empty.
    ASSERT_EQ(popup->ThreeAnalytics()->size(), 1u);
    EXPECT_EQ(popup->ThreeAnalytics()->front(), (std::pair<std::string, std::string>{"offer_content", "marsh_toad,ash_mage"}));
    EXPECT_TRUE(popup->OneAnalytics()->empty());
}

TEST_F(LobbyOfferPopupsTest, TheGradientsFadeOverTheLastEightyUnitsOfTheList) {
    struct Case {
        float height, position, bottom, top;
    };
    // The fade length is 80 or the list's height, whichever is smaller. For 400 at 0.1, 40 units
    // lie below: 40 / 80 = 0.5, while the 360 above give a full 1. For a height of 60 at 0.3, 18 /
    // 60 = 0.3 and 42 / 60 = 0.7. A height of 0 gives 0 for both, so it must not lead to a
    // division by zero.
    for (const auto& c : {Case{400, 0.1f, 0.5f, 1.0f}, Case{400, 1.0f, 1.0f, 0.0f}, Case{60, 0.3f, 0.3f, 0.7f},
                          Case{0, 0.5f, 0.0f, 0.0f}}) {
        const auto [bottom, top] = UIPopupAvailableHeroesForOfferSelect::GradientAlphas(c.height, c.position);
        EXPECT_FLOAT_EQ(bottom, c.bottom) << c.height << " " << c.position;
        EXPECT_FLOAT_EQ(top, c.top) << c.height << " " << c.position;
    }
}

TEST_F(LobbyOfferPopupsTest, ABoughtOfferLocksItsSlotsAndShowsItsSoldMark) {
    for (int32_t i = 0; i < 3; ++i) Choose("selectable_hero_three", i, Heroes[i]);
    auto clock = meta_->Locator().GetInstance<Client::ClientCommandTimeManager>();
    // Payout is called directly here, not from a command, so the test sets the command time itself
    // and marks a command as executing just for the length of the call.
    clock->SetCurrentTimestamp(ShopMeta::Start);
    clock->SetExecuting(true);
    Offer("selectable_hero_three")->Payout();
    clock->SetExecuting(false);
    meta_->FlushBus();

    auto popup = OpenSelection();
    // Locked wins over Hero: the slots hold heroes, but a bought offer no longer lets them be
    // changed.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(popup->ThreeElement(i)->CurrentMode(), Slot::Mode::Locked) << i;
    EXPECT_TRUE(At(*popup->Node(), "Three/Sold").ActiveSelf());
    // The button disappears altogether, which differs from the locked state of an offer with empty
    // slots. The one-hero offer is untouched, as the two are judged separately.
    EXPECT_FALSE(popup->ThreeButton()->IsVisible());
    EXPECT_FALSE(At(*popup->Node(), "One/Sold").ActiveSelf());
    EXPECT_TRUE(popup->OneButton()->IsVisible());
}

TEST_F(LobbyOfferPopupsTest, APlacementWithoutBothOffersLogsNoOfferFound) {
    // SetUp registers no offers for this placement. The popup still opens and the problem is only
    // logged, so the final check is that it exists.
    auto popup = OpenSelection("lobby_selectable_starter");
    bool logged = false;
    for (const auto& line : Console()) logged |= line.find("No offer found") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_NE(popup, nullptr);
}

// ---- the daily currency packs

TEST_F(LobbyOfferPopupsTest, TheCurrencyPacksCountDownToMidnightAndFlyTheirCurrency) {
    meta_->AddOffer("lobby_gold_pack");
    UIManager::Instance()->ActivatePopup<Client::UIPopupOfferLobbyCurrency>(std::make_shared<Client::UISetupPopupOfferLobbyCurrency>(
        Row(meta_->Configs().PlacementOfferLobbyCurrencyTable(), "lobby_currency_gold")));
    RunFrames(1);
    auto popup = UIManager::Instance()->FindPopup<Client::UIPopupOfferLobbyCurrency>();
    ASSERT_NE(popup, nullptr);
    auto& root = *popup->Node();
    // The struck-out amount is the one before the bonus: 8 000 plus 50% of it, 4 000, makes the 12
    // 000 on offer.
    EXPECT_EQ(Text(root, "Content/Left/Amount"), "12 000");
    EXPECT_EQ(Text(root, "Content/Left/AmountStroke"), "8 000");
    EXPECT_EQ(Text(root, "Content/Left/Extra"), "50%");
    EXPECT_TRUE(At(root, "Content/Header").ActiveSelf());
    EXPECT_FALSE(At(root, "Content/Left/Sold").ActiveSelf());
    EXPECT_NE(popup->Content()->Left()->PriceButton(), nullptr);
    // The right pack is not in the data: nothing to buy there.
    EXPECT_EQ(popup->Content()->Right()->PriceButton(), nullptr);
    EXPECT_EQ(Text(root, "Content/Timer/Prefix"), Client::Localization::Get("caption_end_in"));

    auto placement = std::make_shared<Meta::Core::PlacementToken>();
    // An event for an offer this popup does not show comes first. It must be ignored, which is why
    // exactly one fly-in call is expected after both events.
    Meta::BusEvents::EventTransactionCurrencyDelayed other("bank_gold_pack", placement);
    Client::ServiceBus::Instance().PublishObject(other);
    Meta::BusEvents::EventTransactionCurrencyDelayed event("lobby_gold_pack", placement);
    Client::ServiceBus::Instance().PublishObject(event);
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    // The same token object has to be passed on, since it identifies where the reward was granted.
    EXPECT_EQ(flyIn_->Calls[0].Placement, placement);

    // The next UTC midnight closes it.
    const int64_t midnight = (ShopMeta::Start / 86400 + 1) * 86400;
    meta_->SetNow(midnight + 1);
    // Moving the clock alone does not close the popup; it notices the expired timer while frames
    // run.
    RunFrames(20);
    EXPECT_EQ(UIManager::Instance()->FindPopup<Client::UIPopupOfferLobbyCurrency>(), nullptr);
}

}  // namespace
}  // namespace ShopTests
