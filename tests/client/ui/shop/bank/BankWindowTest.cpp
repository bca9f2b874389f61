// The shop window and the mini shop over the shop's test meta: which cards each section lists
// for a set of active placements, which blocks show, the scroll to a currency's section, the
// scroll position across openings and offer changes, and the mini shop's blocks by currency.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SubscriptionFixture.h"
#include "client/core/IActiveOfferPlacements.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/bank/LobbyOfferPopups.h"
#include "client/ui/shop/bank/UIWindowBank.h"
#include "client/ui/shop/premium/UIWindowPremiumCampaign.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/PlacementOfferBankConfig.h"
#include "config/economy/PlacementOfferBankHeroSkinConfig.h"
#include "config/economy/PlacementOfferLobbyCurrencyConfig.h"
#include "config/economy/PlacementOfferPremiumCampaignConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/economy/OfferRegistryEvents.h"

namespace ShopTests {
namespace {

using Client::UIManager;
using Client::UIWindowBank;
using Client::UIWindowBankMini;

class TestPlacements final : public Client::IActiveOfferPlacements {
public:
    const PlacementSet& ActivePlacements() const override { return Active; }
    PlacementSet Active;
};

// Bank tiles for the tests, over the bundled offers.
constexpr const char* BankTiles = R"({
  "gems_2": {"Key": "gems_2", "Offer": "bank_gems_small", "Category": "Gems", "CategoryOrder": 2},
  "gems_1": {"Key": "gems_1", "Offer": "bank_gems_large", "Category": "Gems", "CategoryOrder": 1},
  "gold_3": {"Key": "gold_3", "Offer": "bank_gold_pack", "Category": "Gold", "CategoryOrder": 3},
  "gold_1": {"Key": "gold_1", "Offer": "roulette_spin_1", "Category": "Gold", "CategoryOrder": 1},
  "gold_2": {"Key": "gold_2", "Offer": "roulette_spin_5", "Category": "Gold", "CategoryOrder": 2},
  "gold_1b": {"Key": "gold_1b", "Offer": "roulette_spin_horseshoe_1", "Category": "Gold", "CategoryOrder": 1},
  "chest": {"Key": "chest", "Offer": "bank_chest_grand", "Category": "Chest", "CategoryOrder": 1},
  "pvp": {"Key": "pvp", "Offer": "roulette_spin_horseshoe_5", "Category": "Pvp", "CategoryOrder": 1},
  "vip": {"Key": "vip", "Offer": "vip_trial", "Category": "Vip", "CategoryOrder": 1},
  "daruv": {"Key": "daruv", "Offer": "daruv_trial", "Category": "Daruv", "CategoryOrder": 1},
  "lower_gems": {"Key": "lower_gems", "Offer": "bank_gems_small", "Category": "gems", "CategoryOrder": 1},
  "no_category": {"Key": "no_category", "Offer": "roulette_spin_1", "Category": "", "CategoryOrder": 1},
  "missing": {"Key": "missing", "Offer": "bank_hero_tide_caller", "Category": "Gems", "CategoryOrder": 5},
  "daily_as_gems": {"Key": "daily_as_gems", "Offer": "bank_daily_bundle", "Category": "Gems", "CategoryOrder": 9}
})";

// Fixture for both shop windows. A test picks the active tiles with Activate, opens a window with
// Open or OpenMini, and reads the scene back through Cards, At and Text. What a section lists
// depends on two inputs that are set apart: the active placements and the offers registered with
// AddOffer.
class BankWindowTest : public SubscriptionFixture {
protected:
    void SetUp() override {
        SubscriptionFixture::SetUp();
        // Replaces the bundled bank tiles, so the tile keys, categories and orders the tests rely
        // on come from BankTiles. The premium, hero skin and lobby currency tables that Activate
        // also searches are not replaced here.
        meta_->Fixture().SetTable("placementOfferBank", BankTiles);
        Client::RegisterReminderTypes();
        Client::RegisterPremiumCampaignTypes();
        Client::RegisterBankTypes();
        // The locator shares this object with the test, which is why Activate can change the set
        // later through placements_.
        Client::ServiceLocator::Instance().Register<Client::IActiveOfferPlacements>(placements_);
        // The price buttons read the wallet outside a command.
        wallet_->Amounts = {{"gems", 1000}, {"gold", 50000}, {"hunt_medals", 100}};
        Client::ServiceLocator::Instance().Register<Meta::Managers::IPlayerWalletManager>(wallet_);
        // The offers most bank tiles point to. bank_hero_tide_caller is left out on purpose for
        // the "missing" tile, and bank_daily_bundle is added only by the tests about it, since
        // registering it changes what the windows do.
        for (const char* offer : {"bank_gems_small", "bank_gems_large", "bank_gold_pack", "roulette_spin_1",
                                  "roulette_spin_5", "roulette_spin_horseshoe_1", "roulette_spin_horseshoe_5",
                                  "bank_chest_grand"}) {
            meta_->AddOffer(offer);
        }
    }
    // Linear search by key that returns the row as the common IConfig, so tables with different
    // row types can be tried one after another. A null table and an unknown key both give null.
    // The returned pointer is not owned by the caller.
    template <class Table>
    static const Model::Configs::IConfig* Find(const Table* table, const std::string& key) {
        if (table == nullptr) return nullptr;
        for (auto&& entry : *table) {
            if (entry.first == key) return entry.second;
        }
        return nullptr;
    }
    // Replaces the whole active set; nothing carries over from an earlier call. Rows are added in
    // the order given, which matters because tiles with an equal CategoryOrder are expected in
    // that order. It does not touch an open window: call it before Open, or follow it with
    // RefreshContent.
    void Activate(const std::vector<std::string>& tiles) {
        placements_->Active.Clear();
        for (const auto& key : tiles) {
            auto& configs = meta_->Configs();
            const Model::Configs::IConfig* row = Find(configs.PlacementOfferBankTable(), key);
            // The later tables are tried only while no row has been found, so a key present in
            // several tables resolves to the bank tile first.
            if (row == nullptr) row = Find(configs.PlacementOfferPremiumCampaignTable(), key);
            if (row == nullptr) row = Find(configs.PlacementOfferBankHeroSkinTable(), key);
            if (row == nullptr) row = Find(configs.PlacementOfferLobbyCurrencyTable(), key);
            // A fatal assertion leaves only this helper, not the calling test, so after an unknown
            // key the test goes on with the tiles added so far. The key is printed to show which
            // one was wrong.
            ASSERT_NE(row, nullptr) << key;
            placements_->Active.Add(row);
        }
    }
    // Asks the manager for the window, runs one frame, then looks it up. If the window already
    // exists the same object comes back, which the scroll and reopening test relies on. A null
    // currency means opening without a section to scroll to.
    std::shared_ptr<UIWindowBank> Open(const Model::Configs::CurrencyConfig* currency = nullptr) {
        UIManager::Instance()->ActivateWindow<UIWindowBank>(std::make_shared<Client::UISetupWindowBank>(currency, std::nullopt));
        RunFrames(1);
        return UIManager::Instance()->FindWindow<UIWindowBank>();
    }
    // Same steps as Open, but for a popup. Calling it again while the mini shop is open passes the
    // new currency to the existing popup.
    std::shared_ptr<UIWindowBankMini> OpenMini(const Model::Configs::CurrencyConfig* currency) {
        UIManager::Instance()->ActivatePopup<UIWindowBankMini>(
            std::make_shared<Client::UISetupWindowBankMini>(currency, std::nullopt));
        RunFrames(1);
        return UIManager::Instance()->FindPopup<UIWindowBankMini>();
    }
    // The offers of the cards a section shows, in order.
    static std::vector<std::string> Cards(Platform::SceneNode& section) {
        std::vector<std::string> keys;
        for (const auto& child : section.Children()) {
            // Cards are pooled: one that is not needed stays in the section as an inactive child.
            // Without this check an earlier listing would show up in the result.
            if (!child->ActiveSelf()) continue;
            auto controller = child->GetComponent<Client::AbstractUIOfferController>();
            // Children without an offer controller, or whose controller holds no offer, are not
            // counted as cards. The result names offers, not tiles: tile gold_1 appears as
            // roulette_spin_1.
            if (controller != nullptr && controller->Offer() != nullptr) {
                keys.push_back(controller->Offer()->OfferConfig()->Key());
            }
        }
        return keys;
    }
    Meta::Managers::CurrencyAlias& Alias() { return *meta_->Locator().GetInstance<Meta::Managers::CurrencyAlias>(); }
    static constexpr const char* Content = "Scroll/Content/";
    // Vertical offset of the scrolled content: 0 is the top, and it grows as the list moves down
    // to later sections.
    static float ContentY(UIWindowBank& window) {
        return Platform::RectTransform::Of(At(*window.Node(), "Scroll/Content"))->AnchoredPosition().y;
    }
    std::shared_ptr<TestPlacements> placements_ = std::make_shared<TestPlacements>();
    std::shared_ptr<FixedWallet> wallet_ = std::make_shared<FixedWallet>();
};

TEST_F(BankWindowTest, EachSectionListsItsPlacementsInCategoryOrderAndTheBlocksFollowThePlacements) {
    // One row per set of placements: the four lists are the expected offer keys by section, the
    // flags say which subscription blocks are active.
    struct Case {
        const char* name;
        std::vector<std::string> active;
        std::vector<std::string> chest, gems, gold, pvp;
        bool subscriptions, vip, daruv, premium;
    };
    // In the gold case the orders are 3, 1, 2, 1 for gold_3, gold_1, gold_2, gold_1b. Sorting
    // gives gold_1, gold_1b, gold_2, gold_3, with the two tiles of order 1 left as they were
    // activated, so the sort has to be stable. In the last case lower_gems points to the same
    // offer as gems_2: matching categories without regard to case would list bank_gems_small
    // twice.
    const std::vector<Case> cases{
        {"nothing active", {}, {}, {}, {}, {}, false, false, false, false},
        {"premium campaign only", {"premium_campaign_widget"}, {}, {}, {}, {}, true, false, false, true},
        {"gold by order, equal orders as active",
         {"gold_3", "gold_1", "gold_2", "gold_1b"},
         {},
         {},
         {"roulette_spin_1", "roulette_spin_horseshoe_1", "roulette_spin_5", "bank_gold_pack"},
         {},
         false, false, false, false},
        {"vip only", {"vip"}, {}, {}, {}, {}, true, true, false, false},
        {"daruv and vip are not listed", {"vip", "daruv", "gems_2"}, {}, {"bank_gems_small"}, {}, {}, true, true, true, false},
        {"every section; a lower-case category and a missing offer are skipped",
         {"chest", "gems_2", "lower_gems", "missing", "gems_1", "pvp", "gold_1"},
         {"bank_chest_grand"},
         {"bank_gems_large", "bank_gems_small"},
         {"roulette_spin_1"},
         {"roulette_spin_horseshoe_5"},
         false, false, false, false},
    };
    // Registered for every case, so the premium flag depends on the placement alone: the cases
    // without premium_campaign_widget still expect the block hidden although the offer exists.
    meta_->AddOffer("premium_campaign_first_set");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Activate(c.active);
        // Opening builds the content from the set activated just before, so these two calls must
        // stay in this order.
        auto window = Open();
        ASSERT_NE(window, nullptr);
        auto& root = *window->Node();
        const std::string content = Content;
        EXPECT_EQ(Cards(At(root, content + "Chest")), c.chest);
        EXPECT_EQ(Cards(At(root, content + "Gems")), c.gems);
        EXPECT_EQ(Cards(At(root, content + "Gold")), c.gold);
        EXPECT_EQ(Cards(At(root, content + "Pvp")), c.pvp);
        // The parent block is expected whenever at least one of Vip, Daruv or Premium is, and
        // hidden when none of them is.
        EXPECT_EQ(At(root, content + "Subscriptions").ActiveSelf(), c.subscriptions);
        EXPECT_EQ(At(root, content + "Subscriptions/Vip").ActiveSelf(), c.vip);
        EXPECT_EQ(At(root, content + "Subscriptions/Daruv").ActiveSelf(), c.daruv);
        EXPECT_EQ(At(root, content + "Subscriptions/Premium").ActiveSelf(), c.premium);
        // No beginner or daily offer is registered.
        EXPECT_FALSE(At(root, content + "SpecialOffers").ActiveSelf());
        // The bundled PvP schedule has no next refresh: the block stays hidden.
        EXPECT_FALSE(At(root, content + "PvpBlock").ActiveSelf());
        // Closing does not discard the window: a later opening returns the same object. Each case
        // therefore also checks that nothing of the previous case's cards and blocks is left over.
        window->Close();
        RunFrames(1);
    }
}

TEST_F(BankWindowTest, ARefreshReusesThePooledCardsAndLogsAMissingOffer) {
    Activate({"gems_2", "missing", "gems_1"});
    auto window = Open();
    auto& gems = At(*window->Node(), std::string(Content) + "Gems");
    // Plain pointers, used only to compare identity after the refresh; the section keeps owning
    // the nodes.
    std::vector<const Platform::SceneNode*> first;
    for (const auto& child : gems.Children()) first.push_back(child.get());
    // Counts all children, active or not. Three tiles are active but only two nodes exist, so the
    // tile with the missing offer did not even take a card from the pool.
    ASSERT_EQ(first.size(), 2u);
    bool warned = false;
    for (const auto& line : Console()) warned |= line.find("Registered offer is not found: bank_hero_tide_caller") != std::string::npos;
    EXPECT_TRUE(warned);

    // Fewer placements: the same cards, one of them put away.
    Activate({"gems_1"});
    // The refresh works at once: the cards are read straight after it, without running a frame.
    window->RefreshContent(true);
    EXPECT_EQ(Cards(gems), std::vector<std::string>{"bank_gems_large"});
    std::vector<const Platform::SceneNode*> second;
    for (const auto& child : gems.Children()) second.push_back(child.get());
    // Still two children while Cards reports one: the spare card was deactivated, not destroyed.
    // The loop below then checks that neither node is new.
    EXPECT_EQ(second.size(), 2u);
    for (const auto* node : second) EXPECT_NE(std::find(first.begin(), first.end(), node), first.end());
}

TEST_F(BankWindowTest, AnOfferWithoutACardKindEndsTheRefresh) {
    // The offer must be registered for this test. Otherwise the tile would be skipped with a
    // warning, like "missing", and the refresh would never get as far as choosing a card for it.
    meta_->AddOffer("bank_daily_bundle");
    // Opened with a harmless tile first, so that the error comes from the direct RefreshContent
    // call below, where the test can catch it.
    Activate({"gems_1"});
    auto window = Open();
    Activate({"daily_as_gems"});
    try {
        window->RefreshContent(true);
        FAIL() << "no error";
    } catch (const Ember::NotImplementedException& e) {
        // rfind with position 0 only tries the start of the string, so the message has to begin
        // with this prefix. The type name is looked for anywhere, as the rest of the text may hold
        // more than the bare name.
        EXPECT_EQ(std::string(e.what()).rfind("Unsupported type: ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("BankOfferDaily"), std::string::npos) << e.what();
    }
}

TEST_F(BankWindowTest, ACampaignTaskSetWithoutTasksIsADataErrorInBothWindows) {
    // Empties the task table while the campaign keeps naming its task set, so the set resolves to
    // no tasks.
    meta_->Fixture().SetTable("premiumCampaignTask", "{}");
    meta_->AddOffer("premium_campaign_first_set");
    // The campaign is left out at first so that the window opens normally; it joins the set only
    // for the refresh that has to fail.
    Activate({"gems_1"});
    auto window = Open();
    Activate({"premium_campaign_widget", "gems_1"});
    try {
        window->RefreshContent(true);
        FAIL() << "no error";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_NE(std::string(e.what()).find("task set premium_campaign_1"), std::string::npos) << e.what();
    }
    // The mini shop's opening fails the same way, and the failure is logged.
    const size_t before = Console().size();
    OpenMini(Alias().Hard());
    const auto lines = Console();
    bool logged = false;
    for (size_t i = before; i < lines.size(); ++i) logged |= lines[i].find("task set premium_campaign_1") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(BankWindowTest, TheDailyOfferShowsTheSpecialBlock) {
    // No placement is activated in this test: the daily block follows the registered offer alone.
    // The beginner block stays hidden because no beginner offer is added.
    meta_->AddOffer("bank_daily_bundle");
    auto window = Open();
    auto& root = *window->Node();
    const std::string content = Content;
    EXPECT_TRUE(At(root, content + "SpecialOffers").ActiveSelf());
    EXPECT_TRUE(At(root, content + "SpecialOffers/Daily").ActiveSelf());
    EXPECT_FALSE(At(root, content + "SpecialOffers/BeginnerBundle").ActiveSelf());
}

TEST_F(BankWindowTest, SkinsShowOnlyWhileOneOfTheirOffersIsOpen) {
    // The placement stays active through the whole test and only the offer's registration changes,
    // so the header and the card can only follow the offer.
    Activate({"bank_skin_ash_mage"});
    auto window = Open();
    const std::string content = Content;
    EXPECT_FALSE(At(*window->Node(), content + "SkinsHeader").ActiveSelf());
    EXPECT_TRUE(Cards(At(*window->Node(), content + "Skins")).empty());

    // Registering the offer does not by itself update the open window here; the refresh on the
    // next line does.
    meta_->AddOffer("bank_skin_ash_mage");
    window->RefreshContent(true);
    EXPECT_TRUE(At(*window->Node(), content + "SkinsHeader").ActiveSelf());
    EXPECT_EQ(Cards(At(*window->Node(), content + "Skins")), std::vector<std::string>{"bank_skin_ash_mage"});
}

// A plain test without the fixture: the function works on four numbers and needs no window.
TEST(BankScrollTargetTest, TheSectionCentresInTheViewportWithinTheContent) {
    struct Case {
        float height, y, viewport, content, target;
    };
    // The figures fit a section top at -y, centred and then held within the content. First row:
    // 1800 - (1000 - 400) / 2 = 1500. Second: 2800 - 300 = 2500, held to 3000 - 1000 = 2000.
    // Third: 100 - 300 is negative, so 0. In the fourth the content is shorter than the viewport,
    // so there is nothing to scroll and the result must not go below 0.
    for (const auto& c : {Case{400, -1800, 1000, 3000, 1500},  // centred
                          Case{400, -2800, 1000, 3000, 2000},  // near the end: the last full page
                          Case{400, -100, 1000, 3000, 0},      // near the top
                          Case{400, -300, 1000, 800, 0},       // content shorter than the viewport
                          Case{0, 0, 1000, 3000, 0}}) {        // no section: the top
        EXPECT_FLOAT_EQ(Client::BankScrollTarget(c.height, c.y, c.viewport, c.content), c.target)
            << c.height << " " << c.y << " " << c.viewport << " " << c.content;
    }
}

TEST_F(BankWindowTest, OpeningWithACurrencyTweensTheContentToItsSection) {
    // Fills the sections so that the content is taller than the viewport; with too few cards the
    // targets would be 0 and the test could show no movement.
    Activate({"gold_3", "gold_1", "gold_2", "gems_1", "gems_2", "chest", "pvp"});
    auto window = Open();
    // Gives the window time to initialise and its layout to settle, as the targets are computed
    // from the measured sizes.
    RunFrames(3);
    ASSERT_TRUE(window->IsInitialized());
    auto& root = *window->Node();
    // Works out the target from the live rectangles rather than fixed numbers, so a changed layout
    // does not break the test. The arithmetic itself is covered by BankScrollTargetTest.
    const auto expected = [&](const std::string& section) {
        auto rect = Platform::RectTransform::Of(At(root, std::string(Content) + section));
        auto content = Platform::RectTransform::Of(At(root, "Scroll/Content"));
        auto viewport = Platform::RectTransform::Of(At(root, "Scroll"));
        return Client::BankScrollTarget(rect->GetRect().height, rect->AnchoredPosition().y, viewport->GetRect().height,
                                        content->GetRect().height);
    };
    struct Case {
        const Model::Configs::CurrencyConfig* currency;
        std::string section;
    };
    for (const auto& c : {Case{Alias().Soft(), "Gold"}, Case{Alias().Hard(), "Gems"}, Case{Alias().HuntMedal(), "Pvp"}}) {
        SCOPED_TRACE(c.section);
        window->ScrollToCurrency(c.currency, true);
        const float target = expected(c.section);
        // A guard for the checks below: with a target of 0 no midway position between 0 and the
        // target could exist.
        EXPECT_GT(target, 0.0f);
        // 25 frames are 0.5 s and the 30 after the midway checks bring it to 1.1 s, past the end
        // of the tween, where the position must match the target exactly.
        RunFrames(25);  // half way at 0.02 s a frame
        EXPECT_GT(ContentY(*window), 0.0f);
        EXPECT_LT(ContentY(*window), target);
        RunFrames(30);
        EXPECT_FLOAT_EQ(ContentY(*window), target);
    }
    // Another currency goes to the top.
    window->ScrollToCurrency(Alias().Soft(), true);
    // Lets the scroll to Gold finish first (1.2 s), so the content is away from the top and the
    // final 0 proves that the next call moved it.
    RunFrames(60);
    // roulette_spins has no section of its own in the window, which is the case the fallback to
    // the top is for.
    window->ScrollToCurrency(meta_->Configs().CurrencyTable()->Item("roulette_spins"), false);
    RunFrames(60);
    EXPECT_FLOAT_EQ(ContentY(*window), 0.0f);
}

TEST_F(BankWindowTest, TheScrollPositionSurvivesAReopeningButNotAnOfferChange) {
    Activate({"gold_3", "gold_1", "gold_2", "gems_1", "gems_2", "chest", "pvp"});
    auto window = Open();
    RunFrames(3);
    window->ScrollToCurrency(Alias().Soft(), false);
    RunFrames(60);
    const float scrolled = ContentY(*window);
    // Without a position above 0 the later checks for "kept" and "reset" could not be told apart.
    ASSERT_GT(scrolled, 0.0f);

    // Visible: a second opening keeps the position.
    EXPECT_EQ(Open(), window);
    EXPECT_FLOAT_EQ(ContentY(*window), scrolled);

    Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventOffersChanged{});
    // One frame is enough for the reset, far less than a tween takes, so the content jumps to the
    // top here.
    RunFrames(1);
    EXPECT_FLOAT_EQ(ContentY(*window), 0.0f);

    // Hidden and shown again: the same window, at the top.
    window->ScrollToCurrency(Alias().Soft(), false);
    // Scrolled down again on purpose: the offer change has just put the content at 0, and the last
    // check would otherwise pass without the reopening doing anything.
    RunFrames(60);
    window->Close();
    RunFrames(1);
    EXPECT_EQ(Open(), window);
    EXPECT_FLOAT_EQ(ContentY(*window), 0.0f);
}

TEST_F(BankWindowTest, CurrenciesFlyToTheDefaultTargetAndTheBarsShowCoinsGemsAndMedals) {
    auto window = Open();
    auto target = Platform::RectTransform::Of(At(*window->Node(), "ParticleTarget"));
    // The last key is no real currency: any key gets the same target, with no lookup that could
    // fail.
    for (const char* key : {"gems", "gold", "anything"}) EXPECT_EQ(window->GetTarget(key), target) << key;
    const auto* entries = window->CurrencyVisibilityEntries();
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(*entries, (Client::CurrencyVisibilitySet{Client::CurrencyVisibilityEntry::Coins,
                                                       Client::CurrencyVisibilityEntry::Gems,
                                                       Client::CurrencyVisibilityEntry::HuntMedal}));
    EXPECT_TRUE(window->IsPersistent());
}

// ---- the mini shop

TEST_F(BankWindowTest, TheMiniShopShowsTheBlocksOfTheMissingCurrency) {
    // These three offers stand behind the premium block and the two lobby packs; the tiles' own
    // offers come from SetUp.
    meta_->AddOffer("premium_campaign_first_set");
    meta_->AddOffer("lobby_gems_pack");
    meta_->AddOffer("lobby_gold_pack");
    // Everything is active at once, for both currencies and without one, so each opening below has
    // to filter by its currency. The tiles are given against their CategoryOrder, so the expected
    // lists also show the sorting.
    Activate({"premium_campaign_widget", "lobby_currency_gems", "lobby_currency_gold", "gems_2", "gems_1", "gold_3",
              "gold_1", "no_category"});
    const std::string lobby = "Scroll/Content/LobbyCurrency";
    const std::string premium = "Scroll/Content/PremiumCampaign";

    auto mini = OpenMini(Alias().Hard());
    ASSERT_NE(mini, nullptr);
    auto& root = *mini->Node();
    EXPECT_EQ(Text(root, "NotEnough"), Client::Localization::Get("NotEnought_gems"));
    EXPECT_EQ(Text(root, "BuyMore"), Client::Localization::Get("caption_bank_mini_buy_more_hard"));
    EXPECT_TRUE(At(root, lobby).ActiveSelf());
    // The lobby pack's view is used here without its header; the stand-alone popup shows it.
    EXPECT_FALSE(At(root, lobby + "/Content/Header").ActiveSelf());
    EXPECT_EQ(Text(root, lobby + "/Content/Left/Amount"), "1 200");
    EXPECT_TRUE(At(root, premium).ActiveSelf());
    EXPECT_EQ(Cards(At(root, "Scroll/Content/Currency")), (std::vector<std::string>{"bank_gems_large", "bank_gems_small"}));

    // Reused for the soft currency: the first list goes before the second is placed.
    EXPECT_EQ(OpenMini(Alias().Soft()), mini);
    EXPECT_EQ(Text(root, "BuyMore"), Client::Localization::Get("caption_bank_mini_buy_more_soft"));
    EXPECT_EQ(Text(root, lobby + "/Content/Left/Amount"), "12 000");
    EXPECT_FALSE(At(root, premium).ActiveSelf());
    EXPECT_EQ(Cards(At(root, "Scroll/Content/Currency")), (std::vector<std::string>{"roulette_spin_1", "bank_gold_pack"}));
    // Two entries, not four: the list from the gems opening was dropped, and only the cards now
    // shown are tracked.
    EXPECT_EQ(mini->Listed().size(), 2u);

    // Neither: the caption stays, only tiles without a category.
    OpenMini(meta_->Configs().CurrencyTable()->Item("hunt_medals"));
    EXPECT_EQ(Text(root, "BuyMore"), Client::Localization::Get("caption_bank_mini_buy_more_soft"));
    EXPECT_FALSE(At(root, lobby).ActiveSelf());
    EXPECT_FALSE(At(root, premium).ActiveSelf());
    EXPECT_EQ(Cards(At(root, "Scroll/Content/Currency")), std::vector<std::string>{"roulette_spin_1"});
    EXPECT_TRUE(mini->IsUnique());
}

TEST_F(BankWindowTest, TheMiniShopSkipsATileWhoseOfferIsNotACurrencyPack) {
    // In the shop window this same registered offer ends the refresh with an exception; the mini
    // shop passes over the tile and carries on.
    meta_->AddOffer("bank_daily_bundle");
    Activate({"gems_1", "daily_as_gems", "missing"});
    auto mini = OpenMini(Alias().Hard());
    EXPECT_EQ(Cards(At(*mini->Node(), "Scroll/Content/Currency")), std::vector<std::string>{"bank_gems_large"});
    int warnings = 0;
    for (const auto& line : Console()) warnings += line.find("Registered offer is not found: ") != std::string::npos;
    // The search text stops before the offer key, so it counts both skipped tiles: "missing",
    // which has no offer, and daily_as_gems, whose offer exists but is not a currency pack.
    EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace ShopTests
