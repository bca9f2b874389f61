// The placement rows: availability on a recording offer registry, the premium campaign's show
// window, the lobby operations, the hero gift reminder, click actions and the composite.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OfferRegistryFakes.h"
#include "base/Exceptions.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/OfferTroopsConfig.h"
#include "config/economy/PlacementLobbyBattlepassConfig.h"
#include "config/economy/PlacementLobbyOfferHeroGiftConfig.h"
#include "config/economy/PlacementOfferBankConfig.h"
#include "config/economy/PlacementOfferBankHeroSkinConfig.h"
#include "config/economy/PlacementOfferBankStyleConfig.h"
#include "config/economy/PlacementOfferBattlepassLevelsConfig.h"
#include "config/economy/PlacementOfferLobbyCurrencyConfig.h"
#include "config/economy/PlacementOfferLobbyHeroConfig.h"
#include "config/economy/PlacementOfferLobbySelectableHeroConfig.h"
#include "config/economy/PlacementOfferLobbyTroopsConfig.h"
#include "config/economy/PlacementOfferPremiumCampaignConfig.h"
#include "config/economy/PlacementOfferTroopsOneTimeConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/SkuConfig.h"
#include "services/MetaUIClickAction.h"
#include "services/ServiceLocatorCore.h"
#include "services/progression/IPremiumCampaignService.h"

namespace Model::Configs {
namespace {

using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Testing::FakeCriteria;
using Testing::FakeOfferRegistry;
using Testing::FixtureConfigManager;
using Keys = std::vector<std::string>;

// Root of the JSON configs bundled with the source tree. The tests that don't replace tables check
// real rows from here, so editing those rows can change the expected values below.
constexpr const char* kData = EMBER_SOURCE_DIR "/data/configs";

// Stands in for the campaign service with a single switch. The two actions do nothing, because
// these tests only ask whether the rewards are available.
class FakeCampaign final : public Meta::Managers::IPremiumCampaignService {
public:
    void BuyCurrentTaskSet() override {}
    void ActivateNewTaskSet(const std::string&) override {}
    bool IsAllRewardsAvailable() override { return AllRewards; }
    // Starts true so that the offer and the clock decide whether the campaign widget shows. A test
    // sets it to false to see the widget hidden inside an open window.
    bool AllRewards = true;
};

// Joins the config tables to a locator holding fake services. GoogleTest builds a new fixture for
// each test, so replaced tables, given offers and registered click handlers don't leak from one
// test to the next.
class PlacementRowsTest : public ::testing::Test {
public:
    // Both fakes are registered under their interface types, which is how rows ask for them. The
    // fixture keeps its own pointers to the same objects, so a test can change an offer or the
    // campaign flag after registration and the rows see it.
    void SetUp() override {
        locator.Register<Meta::Managers::IOfferService>(offers);
        locator.Register<Meta::Managers::IPremiumCampaignService>(campaign);
    }

    // Looks the row up in the composite table, so one helper reaches rows of different classes.
    // The result is dereferenced unchecked: the key must exist.
    IPlacementOffer& Placement(const std::string& key) { return *manager->PlacementOfferTable()->Item(key); }
    // The reference cast throws std::bad_cast when the row is no lobby placement, so a wrong key
    // fails the test at once.
    IPlacementLobby& Lobby(const std::string& key) { return dynamic_cast<IPlacementLobby&>(Placement(key)); }

    FixtureConfigManager manager{kData};
    ServiceLocatorCore locator;
    std::shared_ptr<FakeOfferRegistry> offers = std::make_shared<FakeOfferRegistry>();
    std::shared_ptr<FakeCampaign> campaign = std::make_shared<FakeCampaign>();
};

// One row a table, naming offers a, b and c, which name no offer row: presence alone counts.
void SetAbstractPlacements(FixtureConfigManager& manager) {
    manager.SetTable("placementOfferLobbyTroops",
                     R"({"troops": {"key": "troops", "Offer1": "a", "Offer2": "b", "Offer3": "c"}})");
    manager.SetTable("placementOfferLobbyHero", R"({"hero": {"key": "hero", "Offer1": "a", "Offer2": "b"}})");
    manager.SetTable("placementOfferLobbyCurrency",
                     R"({"currency": {"key": "currency", "Offer1": "a", "Offer2": "b"}})");
    manager.SetTable("placementOfferLobbySelectableHero",
                     R"({"selectable": {"key": "selectable", "Offer1": "a", "Offer2": "b"}})");
    // This table names its fields OfferId1 to OfferId3 where the lobby rows use Offer1 and so on.
    // A fixture row has to follow the field names of its own table.
    manager.SetTable("placementOfferBattlepassLevels",
                     R"({"levels": {"key": "levels", "OfferId1": "a", "OfferId2": "b", "OfferId3": "c"}})");
    manager.SetTable("placementLobbyOfferHeroGift", R"({"gift": {"key": "gift", "Offer": "a"}})");
    manager.SetTable("placementOfferBank", R"({"bank": {"Key": "bank", "Offer": "a"}})");
    manager.SetTable("placementOfferBankHeroSkin", R"({"skin": {"key": "skin", "Offer": "a"}})");
    // The show and cooldown times add up to a period of 10800 seconds, which the window test
    // relies on.
    manager.SetTable("placementOfferPremiumCampaign", R"({"campaign": {"key": "campaign", "OfferId": "a",
        "WidgetShowDurationInSeconds": 3600, "WidgetShowCooldownInSeconds": 7200}})");
}

// The campaign row is left out of the cases, since its widget also depends on the clock and on the
// rewards flag. It has its own test below.
TEST_F(PlacementRowsTest, ActivationAndWidgetFollowWhichOffersArePresentAndBought) {
    SetAbstractPlacements(manager);
    // A bought offer is still present in the registry. It keeps a placement active but no longer
    // gives its widget a reason to show.
    enum State { Absent, Open, Bought };
    struct Case {
        const char* placement;
        State a, b, c;
        bool active, widget;
    };
    // The rules differ by row. Troops, hero and currency are active with one present offer, and
    // one open offer shows the widget. Selectable shows its widget when the first offer is bought
    // and the second still open, so Open with Absent gives false. Levels needs all three offers to
    // be active and shows no widget even then. Gift, bank and skin look at a alone, which is why
    // an open b leaves gift inactive.
    const Case cases[] = {
        {"troops", Bought, Bought, Absent, true, false},
        {"troops", Absent, Absent, Open, true, true},
        {"troops", Absent, Absent, Absent, false, false},
        {"hero", Absent, Open, Absent, true, true},
        {"hero", Bought, Bought, Absent, true, false},
        {"currency", Open, Absent, Absent, true, true},
        {"currency", Absent, Bought, Absent, true, false},
        {"selectable", Open, Absent, Absent, true, false},
        {"selectable", Absent, Open, Absent, true, false},
        {"selectable", Bought, Open, Absent, true, true},
        {"selectable", Bought, Bought, Absent, true, false},
        {"levels", Open, Open, Open, true, false},
        {"levels", Open, Open, Absent, false, false},
        {"gift", Open, Absent, Absent, true, true},
        {"gift", Bought, Absent, Absent, true, false},
        {"gift", Absent, Open, Absent, false, false},
        {"bank", Open, Absent, Absent, true, true},
        {"bank", Bought, Absent, Absent, true, false},
        {"bank", Absent, Absent, Absent, false, false},
        {"skin", Open, Absent, Absent, true, true},
        {"skin", Bought, Absent, Absent, true, false},
        {"skin", Absent, Absent, Absent, false, false},
    };
    for (const Case& c : cases) {
        // The states print as numbers, 0 for Absent, 1 for Open and 2 for Bought, so a failing
        // case reads like "troops 220".
        SCOPED_TRACE(::testing::Message() << c.placement << " " << c.a << c.b << c.c);
        // The registry outlives one case, so offers from the previous one must go or an Absent
        // state would not hold.
        offers->offers.clear();
        const State states[] = {c.a, c.b, c.c};
        const char* const keys[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            // Absent means no registry entry at all, which is different from an entry that is not
            // bought.
            if (states[i] != Absent)
                offers->Give(keys[i]).Bought = states[i] == Bought;
        }
        EXPECT_EQ(Placement(c.placement).IsAvailableForActivation(locator), c.active);
        EXPECT_EQ(Placement(c.placement).IsAvailableForWidget(locator, 0), c.widget);
    }
}

// Time is counted from the offer's registration, in periods of show time plus cooldown, and the
// row shows during the first part of each period.
TEST_F(PlacementRowsTest, ThePremiumCampaignShowsInRepeatingWindowsFromItsRegistration) {
    using Row = PlacementOfferPremiumCampaignConfig;
    constexpr int64_t t = 1'000'000;
    struct Case {
        int64_t now;
        bool shown;
    };
    // Both edges of two windows. With 3600 shown and 7200 hidden, second 3599 is the last one
    // shown and 3600 the first hidden. Second 10800 opens the next window, which lasts through
    // 14399. A time before registration is never shown.
    for (const Case c :
         {Case{t - 1, false}, Case{t, true}, Case{t + 3599, true}, Case{t + 3600, false},
          Case{t + 10799, false}, Case{t + 10800, true}, Case{t + 14399, true}, Case{t + 14400, false}}) {
        EXPECT_EQ(Row::IsTimeResult(t, c.now, 3600, 7200), c.shown) << c.now - t;
    }
    // No period, or a negative one: never shown, and no division by it.
    EXPECT_FALSE(Row::IsTimeResult(t, t, 0, 0));
    EXPECT_FALSE(Row::IsTimeResult(t, t + 5, 0, 0));
    // A show time of 10 with a cooldown of -20 gives a period of -10.
    EXPECT_FALSE(Row::IsTimeResult(t, t + 5, 10, -20));
    // Here the period is a valid 100, but a show time of zero leaves no second in which to show.
    EXPECT_FALSE(Row::IsTimeResult(t, t + 5, 0, 100));

    SetAbstractPlacements(manager);
    // The second argument is the registration time from which the row counts its windows.
    offers->Give("a", t);
    EXPECT_TRUE(Placement("campaign").IsAvailableForActivation(locator));
    EXPECT_TRUE(Placement("campaign").IsAvailableForWidget(locator, t + 10));
    EXPECT_FALSE(Placement("campaign").IsAvailableForWidget(locator, t + 3600));
    campaign->AllRewards = false;
    // The same moment showed the widget above, so the rewards flag alone hides it.
    EXPECT_FALSE(Placement("campaign").IsAvailableForWidget(locator, t + 10));
    campaign->AllRewards = true;
    offers->offers.at("a").Offer = nullptr;
    offers->Give("a", t).Bought = true;
    // The flag is back on and the time is inside the window, so the purchase is what hides the
    // widget.
    EXPECT_FALSE(Placement("campaign").IsAvailableForWidget(locator, t + 10));
}

TEST_F(PlacementRowsTest, LobbyOperationsOfTheBundledPlacements) {
    // The last argument is the remaining time that the hero gift row is expected to report below.
    offers->Give("lobby_hero_ash_mage", 0, 7777);
    struct Case {
        const char* key;
        const char* analyticsKey;
        const char* analyticsType;
        const char* inappId;
        const char* icon;
        const char* lobbyTemplate;
        int64_t remaining;
    };
    // The analytics key is a prefix for the kind of row plus the row key. Offer ids are joined
    // with slashes and an unset offer leaves its place empty, so one offer out of three gives
    // "lobby_troops_chests//". The pair row also lists lobby_hero_ash_mage, yet it reports -1 and
    // not 7777.
    const Case cases[] = {
        {"hero_gift_ash_mage", "heroGift_hero_gift_ash_mage", "lobby_heroes", "lobby_hero_ash_mage",
         "icon_ash_mage", "showcase_ash_mage", 7777},
        {"lobby_currency_gold", "currency_lobby_currency_gold", "lobby_currency", "lobby_gold_pack/",
         "offer_icon_gold", "", -1},
        {"lobby_hero_ash_mage_pair", "hero_lobby_hero_ash_mage_pair", "lobby_heroes",
         "lobby_hero_ash_mage/lobby_hero_ash_mage_x12", "icon_ash_mage", "", -1},
        {"lobby_selectable_starter", "hero_selectable_lobby_selectable_starter", "selectable_heroes",
         "selectable_starter_hero/", "", "showcase_ember_knight", -1},
        {"lobby_troops_chests", "troops_lobby_troops_chests", "lobby_troops", "lobby_troops_chests//",
         "icon_troops_footman", "offer_chest_selection", -1},
        {"premium_campaign_widget", "campaign_premium_premium_campaign_widget", "premium_campaign",
         "premium_campaign_first_set", "offer_icon_gems", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const IPlacementLobby& lobby = Lobby(c.key);
        EXPECT_EQ(lobby.Key(), c.key);
        EXPECT_EQ(lobby.AnalyticsKey(), c.analyticsKey);
        EXPECT_EQ(lobby.AnalyticsType(), c.analyticsType);
        EXPECT_EQ(lobby.AnalyticsInappId(), c.inappId);
        // A row without an icon or template returns null, written as an empty string in the cases.
        EXPECT_EQ(lobby.GetLobbyIcon() ? lobby.GetLobbyIcon()->Key() : "", c.icon);
        EXPECT_EQ(lobby.GetLobbyTemplate() ? lobby.GetLobbyTemplate()->Key() : "", c.lobbyTemplate);
        EXPECT_EQ(lobby.GetRemainingTime(locator), c.remaining);
    }

    const auto& campaignRow =
        dynamic_cast<const PlacementOfferPremiumCampaignConfig&>(Placement("premium_campaign_widget"));
    // The same campaign row is read through two further interfaces, which checks that it
    // implements both beside the lobby one.
    const IPlacementLobbyCooldown& cooldown = campaignRow;
    const IPlacementDiscount& discount = campaignRow;
    EXPECT_EQ(cooldown.WidgetShowDuration(), int64_t{3600});
    EXPECT_EQ(cooldown.WidgetShowCooldown(), int64_t{7200});
    EXPECT_EQ(discount.DiscountAmount(), 60);
    EXPECT_EQ(campaignRow.BenefitAmount(), 500);
}

// The type comes from the offer row, which a, b and c don't have, while the in-app id is built
// from the raw keys and so stays complete.
TEST_F(PlacementRowsTest, AFirstOfferNamingNoRowGivesAnEmptyAnalyticsType) {
    SetAbstractPlacements(manager);
    for (const char* key : {"troops", "hero", "currency", "selectable", "gift", "campaign"}) {
        EXPECT_EQ(Lobby(key).AnalyticsType(), "") << key;
    }
    EXPECT_EQ(Lobby("troops").AnalyticsInappId(), "a/b/c");
}

TEST_F(PlacementRowsTest, TheHeroGiftRemindsOnlyForAnOpenOfferWithARealConditionThatIsMet) {
    SetAbstractPlacements(manager);
    enum Criteria { None, Empty, Met, NotMet };
    struct Case {
        const char* name;
        bool present, bought;
        Criteria criteria;
        bool reminder;
    };
    // The absent and bought cases ask for a met condition, so the reminder can't be missing for
    // lack of one. An empty checker counts as no condition, not as one that is met.
    const Case cases[] = {
        {"absent", false, false, Met, false},      {"bought", true, true, Met, false},
        {"no criteria", true, false, None, false}, {"empty checker", true, false, Empty, false},
        {"met", true, false, Met, true},           {"not met", true, false, NotMet, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offers->offers.clear();
        if (c.present) {
            Testing::FakeShopOffer& offer = offers->Give("a");
            offer.Bought = c.bought;
            if (c.criteria == Empty)
                offer.CriteriaChecker = std::make_shared<Meta::Managers::EmptyCriteriaChecker>();
            if (c.criteria == Met || c.criteria == NotMet)
                offer.CriteriaChecker = std::make_shared<FakeCriteria>(c.criteria == Met);
        }
        EXPECT_EQ(Lobby("gift").IsShowReminder(locator), c.reminder);
    }
    // The other lobby rows give no reminder even though offer a, which each of them names, is
    // present.
    offers->Give("a");
    for (const char* key : {"troops", "hero", "currency", "selectable", "campaign"}) {
        EXPECT_FALSE(Lobby(key).IsShowReminder(locator)) << key;
    }
}

// Handlers are found by the row's concrete class, although the click is made through the lobby
// interface.
TEST_F(PlacementRowsTest, ClickActionInvokesTheHandlerRegisteredForTheRowsClass) {
    const PlacementOfferLobbyTroopsConfig* clicked = nullptr;
    locator.Register(std::make_shared<Meta::Utils::MetaUIClickAction<PlacementOfferLobbyTroopsConfig>>(
        [&clicked](const PlacementOfferLobbyTroopsConfig& row) { clicked = &row; }));
    Lobby("lobby_troops_chests").ClickAction(locator);
    // Comparing addresses shows that the handler receives the table's own row, and that repeated
    // lookups return the same object.
    EXPECT_EQ(clicked, &Placement("lobby_troops_chests"));

    try {
        Lobby("hero_gift_ash_mage").ClickAction(locator);
        // FAIL records the failure and returns from the test, so the catch below doesn't hide a
        // missing exception.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(
            e.what(),
            "Meta.Utils.MetaUIClickAction<Model.Configs.PlacementLobbyOfferHeroGiftConfig> not registered!");
    }
}

// The key list fixes the order of the tables and of the rows inside each. A row added to one of
// the nine bundled tables has to be added here in its place.
TEST_F(PlacementRowsTest, TheCompositeHoldsTheNineTablesInOrderAndThePlainRowsLoad) {
    Keys keys;
    for (auto&& entry : *manager->PlacementOfferTable()) {
        keys.push_back(entry.first);
        // A dynamic cast to void pointer gives the start of the complete object, so two different
        // base pointers compare equal when they belong to the same row.
        EXPECT_EQ(dynamic_cast<const void*>(entry.second->Config()), dynamic_cast<const void*>(entry.second));
    }
    EXPECT_EQ(keys, (Keys{"lobby_currency_gold", "lobby_currency_gems", "hero_gift_ash_mage",
                          "lobby_hero_ash_mage_pair", "lobby_selectable_starter", "lobby_selectable_heroes",
                          "lobby_troops_chests", "bank_tile_chest_grand", "bank_tile_gems_small",
                          "bank_tile_gems_large", "bank_tile_gold_pack", "bank_tile_gems_for_gold",
                          "bank_skin_ash_mage", "battlepass_levels_packs", "premium_campaign_widget"}));

    const auto& bank = *manager->PlacementOfferBankTable()->Item("bank_tile_chest_grand");
    // Stops the test here if the style reference did not resolve, because the next lines
    // dereference it.
    ASSERT_NE(bank.CustomStyleIdRef(), nullptr);
    EXPECT_EQ(bank.CustomStyleIdRef()->ImageWidth(), 320);
    EXPECT_EQ(bank.CustomStyleIdRef()->ImageHeigh(), 180);
    EXPECT_EQ(bank.CustomStyleIdRef()->ImageAngle(), -8);
    EXPECT_EQ(bank.CustomStyleIdRef()->CounterRightPadding(), 24);
    // References are compared by address: the row must point at the very entry that the offer
    // table holds, not at an equal one.
    EXPECT_EQ(bank.OfferRef(), manager->BankOfferTable()->Item("bank_chest_grand"));
    // This table and the one-time troops table are read directly, as their rows are not part of
    // the composite list above.
    EXPECT_EQ(manager->PlacementLobbyBattlepassTable()->Item("lobby_battlepass_offer")->MinBattlepassLevel(),
              5);
    const auto& oneTime = *manager->PlacementOfferTroopsOneTimeTable()->Item("one_time_archers");
    EXPECT_EQ(oneTime.OfferIdRef(), manager->OfferTroopsTable()->Item("bank_troops_archers"));
    EXPECT_EQ(oneTime.SummaryLevel(), 10);
    EXPECT_EQ(oneTime.DiscountSkuRef(), manager->SkuTable()->Item("sku_gems_small"));
}

}  // namespace
}  // namespace Model::Configs
