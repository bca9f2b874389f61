/*
 * Builds offer objects from small JSON tables and checks what they write, whom they pay through
 * and when they refuse a purchase. A row key becomes a new record in the offer section, and the
 * row with that key then builds the offer over the same record, so the test, the offer and the
 * section all see one state. Expiry times sit in that section too, under the row key, which lets a
 * test move an offer into cooldown without touching the object. Criteria progress, selected heroes
 * and purchase counts are read back from the record by text key. The last test compares hashes to
 * show that a payout survives being saved and reloaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "GachaFixture.h"
#include "base/Exceptions.h"
#include "config/economy/IOffer.h"
#include "config/economy/SkuConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/OfferEvents.h"
#include "meta/economy/ShopOffers.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "records/MetaSaveDataList.h"
#include "records/economy/OfferServiceSaveData.h"
#include "records/progression/BattlePassManagerSaveData.h"
#include "records/serialization/HashEncoder.h"
#include "services/progression/IPremiumCampaignService.h"

namespace {

using namespace Meta::Managers;
using Meta::Managers::SaveData::OfferData;
using Meta::Managers::SaveData::OfferServiceSaveData;

// Logs each purchase and activation as text in call order. Comparing the whole list therefore also
// catches a call that should not have happened, such as an activation during a payout.
struct Campaign final : IPremiumCampaignService {
    void BuyCurrentTaskSet() override { calls.push_back("BuyCurrentTaskSet"); }
    void ActivateNewTaskSet(const std::string& key) override { calls.push_back("ActivateNewTaskSet(" + key + ")"); }
    bool IsAllRewardsAvailable() override { return false; }
    std::vector<std::string> calls;
};

// The seasonal pass over its real section, with nothing else of its own.
struct SeasonPass final : BattlePassManager {
    // Keeps a reference to the section, not a copy, so the world that owns the section has to
    // outlive the pass.
    explicit SeasonPass(SaveData::BattlePass::BattlePassManagerSaveData& data) : data_(data) {}
    // Attaching the save data is the whole start-up here; before it runs the pass has no section
    // to keep its upgraded flag in.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override { SetSaveData(&data_); }

private:
    SaveData::BattlePass::BattlePassManagerSaveData& data_;
};

// The world for every test in this file: one set of offer rows plus the services those offers look
// up. Each test makes its own, so purchases and expiry times do not leak from one test to another.
struct Offers : GachaTesting::World {
    Offers() {
        // c_buy2 is met after two steps of progress, while c_zero asks for none and so counts as
        // met from the start.
        config.SetTable("criteria", R"({
          "c_buy2": {"Key": "c_buy2", "criteria": {"questCriteriaInAppPurchase": {}}, "Count": 2},
          "c_zero": {"Key": "c_zero", "criteria": {"questCriteriaInAppPurchase": {}}, "Count": 0}})");
        config.SetTable("sku", R"({"sku_small": {"Key": "sku_small", "Android": "com.small", "Ios": "ios.small"}})");
        // camp_crit and camp_keep differ just in OfferRemoveDueDate, so a pair of tests can pin
        // down what that flag does. camp_sku carries a SKU and a gold price together, which lets
        // the price test show which of the two wins.
        config.SetTable("offerPremiumCampaign", R"({
          "camp": {"Key": "camp", "PremiumCampaignTaskSetId": "set_a"},
          "camp_crit": {"Key": "camp_crit", "CriteriaId": "c_buy2", "OnCriteria": {"OfferRemoveDueDate": true}},
          "camp_keep": {"Key": "camp_keep", "CriteriaId": "c_buy2", "OnCriteria": {"OfferRemoveDueDate": false}},
          "camp_zero": {"Key": "camp_zero", "CriteriaId": "c_zero"},
          "camp_sku": {"Key": "camp_sku", "SkuId": "sku_small", "PriceCurrencyId": "gold", "PriceCurrencyAmount": 9},
          "camp_gold": {"Key": "camp_gold", "PriceCurrencyId": "gold", "PriceCurrencyAmount": 30}})");
        config.SetTable("offerBankChest", R"({"chest": {"Key": "chest", "RewardChestId": "rc_troops"}})");
        config.SetTable("offerCurrency", R"({"cur": {"Key": "cur", "CurrencyId": "gold", "CurrencyAmount": 5}})");
        config.SetTable("offerSubscription", R"({"sub": {"Key": "sub"}})");
        config.SetTable("offerLobbyHero", R"({"lh": {"Key": "lh", "CriteriaId": "c_buy2"}})");
        // One chest per purchase keeps the arithmetic plain: a single payout adds one squad and a
        // doubled one adds two.
        config.SetTable("offerLobbyTroops", R"({
          "lt": {"Key": "lt", "BuyLimit": 3, "DoubleOfferAvailable": true,
                 "entries": [{"TroopChestId": "tc_weights", "ChestAmount": 1}]}})");
        config.SetTable("heroSet", R"({"set": {"Key": "set"}})");
        // The set holds two heroes while sel3 asks for three, so filling sel3 from this set means
        // picking one hero twice.
        config.SetTable("heroSetNested", R"({
          "n1": {"Key": "n1", "SetId": "set", "HeroId": "mira"}, "n2": {"Key": "n2", "SetId": "set", "HeroId": "bram"}})");
        config.SetTable("offerSelectableHero", R"({
          "sel1": {"Key": "sel1", "HeroSetId": "set", "HeroesCount": 1},
          "sel2": {"Key": "sel2", "HeroSetId": "set", "HeroesCount": 2},
          "sel3": {"Key": "sel3", "HeroSetId": "set", "HeroesCount": 3}})");
        config.SetTable("offerPremiumBattlepass", R"({"pbp": {"Key": "pbp"}})");
        locator.Register<IPremiumCampaignService>(campaign);
        locator.Register<ICriteriaUIHelper>(std::make_shared<DummyCriteriaUIHelper>());
        // The factory looks the section up when the pass is created, not when it is registered. It
        // captures this, so the world must stay at its address.
        locator.Wrap<BattlePassManager>(std::function<std::shared_ptr<BattlePassManager>()>(
            [this] { return std::make_shared<SeasonPass>(Section<SaveData::BattlePass::BattlePassManagerSaveData>()); }));
    }

    // A new record for the row, stored in the section as a registered offer's would be.
    std::shared_ptr<OfferData> NewRecord(const std::string& key) {
        // The section and the caller share this one record. Anything the offer writes later is
        // visible through the section without another store.
        auto record = std::make_shared<OfferData>(key, EconomyTesting::kNow);
        Section<OfferServiceSaveData>().SetSave(record);
        return record;
    }
    std::shared_ptr<IShopOffer> Build(std::shared_ptr<OfferData> record) {
        // The key is copied out first because the record pointer is moved away in the next
        // statement.
        const std::string key = record->ConfigKey;
        return config->OfferTable()->Item(key)->CreateOffer(locator, std::move(record));
    }
    // Shortcut for a first-time offer. Tests that need prior state make the record themselves,
    // fill it and call the overload above.
    std::shared_ptr<IShopOffer> Build(const std::string& key) { return Build(NewRecord(key)); }
    template <class T>
    std::shared_ptr<T> BuildAs(const std::string& key) {
        // ASSERT macros need a function returning void, so a wrong class is reported with its key
        // here and null is handed back to the test.
        auto offer = std::dynamic_pointer_cast<T>(Build(key));
        EXPECT_NE(offer, nullptr) << key;
        return offer;
    }
    // The time is absolute, in the same seconds as kNow, so kNow + 10 means ten seconds ahead.
    void Expire(const std::string& key, int64_t at) { Section<OfferServiceSaveData>().SetExpired(key, at); }

    // The initializer runs before the constructor body, so the pointer is already set when the
    // body registers it with the locator.
    std::shared_ptr<Campaign> campaign = std::make_shared<Campaign>();
};

// Returns the message of an E or of a type derived from it. With no throw the result is "no
// error", which shows up readably in a failed comparison; an exception of an unrelated type passes
// through and fails the test.
template <class E>
std::string MessageOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const E& e) {
        return e.Message();
    }
    return "no error";
}

// The value is a variant, and std::get throws on the wrong alternative. Each std::get around this
// call therefore checks the stored type as well as the value.
const OfferData::Value& At(const IShopOffer& offer, const std::string& key) { return offer.SaveData().Data.Item(key); }

TEST(ShopOffers, TheGenericBaseKeepsItsBoughtStateInTheRecordAndGrantsThroughItsRow) {
    Offers w;
    auto record = w.NewRecord("camp");
    auto offer = w.Build(record);
    // Building the offer has already written the key, so an unsold offer holds an explicit false
    // instead of a missing entry.
    EXPECT_EQ(std::get<bool>(At(*offer, "is_bought")), false);
    EXPECT_EQ(offer->OfferConfig()->Key(), "camp");
    EXPECT_NO_THROW(offer->CheckRestrictions());
    EXPECT_FALSE(offer->IsOnCooldown());
    EXPECT_EQ(offer->GetFlagController(), nullptr);

    // The payout buys the current task set through the campaign service and then shows as bought.
    // Activation is absent from the log because it belongs to adding the offer, not to paying it.
    offer->Payout();
    EXPECT_EQ(w.campaign->calls, (std::vector<std::string>{"BuyCurrentTaskSet"}));
    EXPECT_TRUE(offer->IsBought());
    // The section holds the very record the offer writes.
    EXPECT_TRUE(std::get<bool>(w.Section<OfferServiceSaveData>().Data.Item("camp")->Data.Item("is_bought")));
    EXPECT_EQ(MessageOf<Ember::InvalidOperationException>([&] { offer->CheckRestrictions(); }),
              "Offer 'camp' is already bought");
    // With the purchase already made, an expiry 100 seconds ahead is enough to put the offer on
    // cooldown.
    w.Expire("camp", EconomyTesting::kNow + 100);
    EXPECT_TRUE(offer->IsOnCooldown());

    // A second object for the record changes none of its keys.
    const auto before = record->Data;
    // Rebuilding over a used record is what happens to saved offers, so the constructor may fill
    // in missing keys but must not reset is_bought.
    auto again = w.Build(record);
    EXPECT_TRUE(again->IsBought());
    EXPECT_EQ(record->Data.Count(), before.Count());
    EXPECT_TRUE(std::get<bool>(record->Data.Item("is_bought")));
}

TEST(ShopOffers, ThePremiumCampaignOfferActivatesItsTaskSetWhenAdded) {
    Offers w;
    auto offer = w.Build("camp");
    // Activation on add is an optional interface beside IShopOffer, reached by a cast. An offer
    // that does not implement it yields null here.
    auto* onAdd = dynamic_cast<IOfferActionOnAdd*>(offer.get());
    ASSERT_NE(onAdd, nullptr);
    onAdd->OnOfferAdd();
    // The argument is the row's PremiumCampaignTaskSetId, passed on unchanged.
    EXPECT_EQ(w.campaign->calls, (std::vector<std::string>{"ActivateNewTaskSet(set_a)"}));
}

TEST(ShopOffers, RestrictionsAndCooldownOfTheRepeatableAndChestKinds) {
    Offers w;
    // Sets the flag before the offer is built, so the object starts from a record that already
    // counts as sold.
    const auto bought = [&](const std::string& key) {
        auto record = w.NewRecord(key);
        record->Data.SetItem("is_bought", true);
        return w.Build(record);
    };
    auto chest = bought("chest");
    // A sold chest offer can be bought again, unlike the generic kind; what blocks it is an expiry
    // still ahead.
    EXPECT_NO_THROW(chest->CheckRestrictions());
    w.Expire("chest", EconomyTesting::kNow + 10);
    EXPECT_TRUE(chest->IsOnCooldown());
    EXPECT_EQ(MessageOf<Ember::InvalidOperationException>([&] { chest->CheckRestrictions(); }),
              "Offer 'chest' is on cooldown");

    auto currency = w.Build("cur");
    w.Expire("cur", EconomyTesting::kNow + 10);
    // For the currency kind an expiry alone is not a cooldown. The purchase has to be there too,
    // as the checks after the payout show.
    EXPECT_FALSE(currency->IsOnCooldown());
    currency->Payout();
    EXPECT_TRUE(currency->IsBought());
    EXPECT_TRUE(currency->IsOnCooldown());
    // Being on cooldown does not stop this kind from passing its restrictions, so the two answers
    // must be read separately.
    EXPECT_NO_THROW(currency->CheckRestrictions());

    // A subscription ignores both signals: sold and with an expiry ahead, it still reports no
    // cooldown and can be bought again.
    auto subscription = bought("sub");
    w.Expire("sub", EconomyTesting::kNow + 10);
    EXPECT_FALSE(subscription->IsOnCooldown());
    EXPECT_NO_THROW(subscription->CheckRestrictions());
}

TEST(ShopOffers, TheCriterionIsFollowedInTheRecordUntilItIsMet) {
    Offers w;
    auto offer = w.BuildAs<BankOfferCore>("camp_crit");
    // A known expiry is set beforehand so that the -1 read at the end proves it was removed on
    // completion and was not simply missing.
    w.Expire("camp_crit", EconomyTesting::kNow + 50);
    // Starts following the criterion and writes a zero count into the record. The criteria checks
    // below rely on this call having been made.
    offer->InitializeCriteria(w.locator);
    EXPECT_EQ(std::get<int32_t>(At(*offer, "criteria_count")), 0);
    EXPECT_FALSE(offer->Criteria()->IsCriteriaMet());
    EXPECT_EQ(offer->Criteria()->Description(), "caption_condition_is_not_met");
    EXPECT_EQ(MessageOf<Ember::InvalidOperationException>([&] { offer->CheckRestrictions(); }),
              "Criteria of offer 'camp_crit' as 'c_buy2' is not met!");

    // The checker is taken while the criterion is still open, because the last step pushes
    // progress through it after the offer has let go.
    const auto checker = offer->CriteriaChecker().Checker();
    ASSERT_NE(checker, nullptr);
    // With a target of 2, the first step moves the count from 0 to 1 and publishes nothing. The
    // second reaches 2, publishes one event and clears the expiry.
    checker->IncreaseProgress(1);
    EXPECT_EQ(std::get<int32_t>(At(*offer, "criteria_count")), 1);
    EXPECT_EQ(w.bus->Count(typeid(Meta::BusEvents::EventOfferCriteriaMet)), 0u);
    checker->IncreaseProgress(1);
    EXPECT_EQ(std::get<int32_t>(At(*offer, "criteria_count")), 2);
    EXPECT_TRUE(offer->Criteria()->IsCriteriaMet());
    EXPECT_EQ(w.bus->Count(typeid(Meta::BusEvents::EventOfferCriteriaMet)), 1u);
    // -1 is how the section reports that the offer has no expiry; here OfferRemoveDueDate in the
    // row caused it.
    EXPECT_EQ(w.Section<OfferServiceSaveData>().GetExpired("camp_crit"), -1);
    EXPECT_NO_THROW(offer->CheckRestrictions());

    // Torn down on completion: further progress reaches nothing.
    checker->IncreaseProgress(1);
    EXPECT_EQ(w.bus->Count(typeid(Meta::BusEvents::EventOfferCriteriaMet)), 1u);
}

TEST(ShopOffers, CriterionProgressResumesFromAnySavedForm) {
    struct Case {
        // Values are given with exact types so that each lands in its own variant alternative: a
        // 64-bit integer, a string or a bool.
        OfferData::Value saved;
        int32_t start;
    };
    // A whole number is accepted as an integer or as text. Unreadable text, a bool, and
    // 5,000,000,000, which is above the 32-bit maximum of 2,147,483,647, all restart from 0
    // instead of failing.
    const Case cases[] = {{int64_t{1}, 1}, {std::string("1"), 1}, {std::string("x"), 0},
                          {int64_t{5'000'000'000}, 0}, {true, 0}};
    for (const Case& c : cases) {
        // A new world per case, since all cases use the same row key.
        Offers w;
        auto record = w.NewRecord("camp_keep");
        record->Data.SetItem("criteria_count", c.saved);
        w.Expire("camp_keep", EconomyTesting::kNow + 50);
        auto offer = std::dynamic_pointer_cast<BankOfferCore>(w.Build(record));
        ASSERT_NE(offer, nullptr);
        offer->InitializeCriteria(w.locator);
        EXPECT_EQ(offer->CriteriaChecker().Checker()->Progress(), c.start);
        // Adding 2 completes every case. From 0 it gives 2; from 1 it would give 3, but the record
        // keeps 2, so the saved count stops at the target. It is also stored as a 32-bit integer
        // whatever form it was loaded from.
        offer->CriteriaChecker().Checker()->IncreaseProgress(2);
        EXPECT_TRUE(offer->Criteria()->IsCriteriaMet());
        EXPECT_EQ(std::get<int32_t>(record->Data.Item("criteria_count")), 2);
        // Without the action's flag the expiry stays.
        EXPECT_EQ(w.Section<OfferServiceSaveData>().GetExpired("camp_keep"), EconomyTesting::kNow + 50);
    }
}

TEST(ShopOffers, AnOfferWithoutACriterionOrWithCountZeroIsMetAndWritesNoProgress) {
    Offers w;
    // camp names no criterion at all and camp_zero names one with a target of 0. Both routes must
    // end in the same state.
    for (const std::string key : {"camp", "camp_zero"}) {
        auto offer = w.Build(key);
        offer->InitializeCriteria(w.locator);
        EXPECT_TRUE(offer->Criteria()->IsCriteriaMet()) << key;
        EXPECT_FALSE(offer->SaveData().Data.ContainsKey("criteria_count")) << key;
        // Tearing down has to be harmless even when the criterion was met from the start.
        offer->TearDownCriteria();
    }
}

TEST(ShopOffers, TheLobbyHeroFlagIsMadeOnceAndShowsWhileTheCriterionIsOpen) {
    Offers w;
    auto offer = w.BuildAs<BankOfferCore>("lh");
    offer->InitializeCriteria(w.locator);
    const IOfferFlagController* flag = offer->GetFlagController();
    ASSERT_NE(flag, nullptr);
    // Asking twice returns the same object, so a caller may hold the pointer instead of fetching
    // it again.
    EXPECT_EQ(offer->GetFlagController(), flag);
    EXPECT_TRUE(flag->IsDisplayFlag());
    // The pointer taken earlier now gives the opposite answer, so the flag reads the criterion at
    // each call and keeps no copy of the state.
    offer->CriteriaChecker().Checker()->IncreaseProgress(2);
    EXPECT_FALSE(flag->IsDisplayFlag());
}

TEST(ShopOffers, PricesComeFromTheSkuElseTheCurrency) {
    Offers w;
    const auto sku = w.Build("camp_sku");
    const auto goldOffer = w.Build("camp_gold");
    const auto plain = w.Build("camp");
    // This row also asks for 9 gold, so getting the in-app type shows that the SKU takes
    // precedence.
    const auto* inApp = dynamic_cast<const OfferPriceInApp*>(sku->Price());
    ASSERT_NE(inApp, nullptr);
    // In this build the platform lookup yields the Android name of the row, not the Ios one.
    EXPECT_EQ(SkuConfigExtension::GetSkuByPlatform(*inApp->Sku), "com.small");
    const auto* gold = dynamic_cast<const OfferPriceCurrency*>(goldOffer->Price());
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Currency->Key(), "gold");
    EXPECT_EQ(gold->Amount, 30);
    // A row without any price still returns a price object, but its Currency is null. Code that
    // shows prices has to test Currency, not the price pointer.
    const auto* none = dynamic_cast<const OfferPriceCurrency*>(plain->Price());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Currency, nullptr);
}

TEST(ShopOffers, LobbyTroopsPayDoubleFirstThenSingleUpToTheLimit) {
    Offers w;
    auto offer = w.BuildAs<BankOfferLobbyTroops>("lt");
    // This counter is a 64-bit integer, unlike the 32-bit criteria_count, so reading it with the
    // other type would throw.
    EXPECT_TRUE(std::holds_alternative<int64_t>(At(*offer, "buy_count")));
    EXPECT_TRUE(std::get<bool>(At(*offer, "double_reward_available")));
    std::vector<size_t> squads;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(offer->CheckRestrictions());
        // Squads are counted around each payout, which shows the order of the doubled purchase and
        // not just the total.
        const size_t before = w.SquadCount();
        offer->Payout();
        squads.push_back(w.SquadCount() - before);
    }
    // The first payout is doubled and uses up the bonus, giving 2, 1 and 1. A doubled purchase
    // still counts once against the limit, so four squads correspond to a buy_count of 3.
    EXPECT_EQ(squads, (std::vector<size_t>{2, 1, 1}));
    EXPECT_TRUE(offer->IsBought());
    EXPECT_EQ(offer->RemainingLimit(), 0);
    EXPECT_EQ(std::get<int64_t>(At(*offer, "buy_count")), 3);
    EXPECT_FALSE(std::get<bool>(At(*offer, "double_reward_available")));
    EXPECT_EQ(MessageOf<Ember::InvalidOperationException>([&] { offer->CheckRestrictions(); }),
              "Offer 'lt' is already bought");
    // A used-up limit alone is not a cooldown; an expiry ahead is needed as well, even if only by
    // one second.
    EXPECT_FALSE(offer->IsOnCooldown());
    w.Expire("lt", EconomyTesting::kNow + 1);
    EXPECT_TRUE(offer->IsOnCooldown());
}

TEST(ShopOffers, TheSelectableHeroOfferGrantsTheChosenHeroes) {
    Offers w;
    auto one = w.BuildAs<BankOfferSelectableHero>("sel1");
    // The offer exposes three slots even though this row grants a single hero.
    EXPECT_EQ(one->GetSelectedHeroes(), (std::vector<std::string>{"", "", ""}));
    one->SetSelectedHero("mira", 0);
    one->SetSelectedHero("bram", 1);
    // Each slot has its own record key, made of the prefix and the slot index.
    EXPECT_EQ(std::get<std::string>(At(*one, "selected_heroes_1")), "bram");
    EXPECT_NO_THROW(one->CheckPayout());
    one->Payout();
    // Both slots are filled but HeroesCount is 1, so only the hero in slot 0 is granted.
    EXPECT_TRUE(w.Manager().IsHeroFound("mira"));
    EXPECT_FALSE(w.Manager().IsHeroFound("bram"));
    EXPECT_TRUE(one->IsBought());
    // Valid slots are 0 to 2, so 3 is the first index refused.
    EXPECT_THROW(one->SetSelectedHero("mira", 3), Ember::GameLogicMetaException);

    auto three = w.BuildAs<BankOfferSelectableHero>("sel3");
    // No hero has been chosen yet, and the check refuses before a payout is tried.
    EXPECT_THROW(three->CheckPayout(), Ember::Exception);
    // Fills the slots with bram, mira, bram. A repeated choice is accepted, and so is mira, who
    // was already granted above.
    for (int32_t i = 0; i < 3; ++i) three->SetSelectedHero(i == 1 ? "mira" : "bram", i);
    three->Payout();
    EXPECT_TRUE(w.Manager().IsHeroFound("bram"));

    // A row asking for two heroes is treated as a design error, whatever was selected. Payout and
    // CheckPayout raise the same message, and is_bought stays false because the failure comes
    // before the purchase is marked.
    auto two = w.BuildAs<BankOfferSelectableHero>("sel2");
    two->SetSelectedHero("mira", 0);
    EXPECT_EQ(MessageOf<Ember::GameDesignException>([&] { two->Payout(); }), "Invalid heroes count: 2");
    EXPECT_EQ(MessageOf<Ember::GameDesignException>([&] { two->CheckPayout(); }), "Invalid heroes count: 2");
    EXPECT_FALSE(std::get<bool>(At(*two, "is_bought")));
}

TEST(ShopOffers, ThePremiumPassOfferIsBoughtWhenThePassIsUpgradedAnyWay) {
    Offers w;
    auto record = w.NewRecord("pbp");
    auto offer = w.Build(record);
    // This kind writes no is_bought key of its own; its state comes from the battle pass, so an
    // empty record is correct.
    EXPECT_EQ(record->Data.Count(), 0);
    EXPECT_FALSE(offer->IsBought());
    // The upgrade goes straight to the pass, without a payout, and the offer turns bought at once.
    // It still passes its restrictions, so a caller cannot rely on them to block a second sale.
    w.locator.GetInstance<BattlePassManager>()->SetIsUpgraded(true);
    EXPECT_TRUE(offer->IsBought());
    EXPECT_NO_THROW(offer->CheckRestrictions());
    EXPECT_FALSE(offer->IsOnCooldown());
    EXPECT_EQ(record->Data.Count(), 0);
}

// A template instead of a lambda, so that each instance has a plain function pointer for the case
// table. The cast also accepts classes derived from T.
template <class T>
bool Is(const std::shared_ptr<IShopOffer>& offer) {
    return dynamic_cast<const T*>(offer.get()) != nullptr;
}

TEST(ShopOffers, EachRowBuildsTheOfferClassOfItsKind) {
    // The tables the fixture leaves empty get a bare row before the combined table is first read.
    const std::vector<std::pair<std::string, std::string>> bare = {
        {"offerBankDaily", "daily"}, {"offerBattlepassLevels", "levels"}, {"offerBeginner", "beginner"},
        {"offerHero", "hero"},       {"offerHeroSkin", "skin"},          {"offerLobbyCurrency", "lobby_cur"},
        {"offerDaruvDemo", "daruv"}, {"offerTroops", "troops"},          {"offerVipDemo", "vip"}};
    Offers w;
    for (const auto& [table, key] : bare) {
        // Joins the pieces into a one-row table. For offerHero and hero the text is {"hero":
        // {"Key": "hero"}}.
        w.config.SetTable(table, R"({")" + key + R"(": {"Key": ")" + key + R"("}})");
    }
    // The table name serves as the label of a failed check; the row is found by its key.
    struct Case {
        const char* table;
        const char* key;
        bool (*is)(const std::shared_ptr<IShopOffer>&);
    };
    // Rows are looked up by key alone in the combined offer table, so a new entry needs a key that
    // no other offer table here uses.
    const Case cases[] = {
        {"offerBankChest", "chest", &Is<BankOfferChest>},
        {"offerBankDaily", "daily", &Is<BankOfferDaily>},
        {"offerBattlepassLevels", "levels", &Is<BankOfferBattlepassLevels>},
        {"offerBeginner", "beginner", &Is<BankBeginnerOffer>},
        {"offerCurrency", "cur", &Is<BankOfferCurrency>},
        {"offerHero", "hero", &Is<BankOfferHero>},
        {"offerHeroSkin", "skin", &Is<BankOfferHeroSkin>},
        {"offerLobbyCurrency", "lobby_cur", &Is<BankOfferLobbyCurrency>},
        {"offerLobbyHero", "lh", &Is<BankOfferLobbyHero>},
        {"offerLobbyTroops", "lt", &Is<BankOfferLobbyTroops>},
        {"offerDaruvDemo", "daruv", &Is<BankOfferDemoDaruv>},
        {"offerPremiumBattlepass", "pbp", &Is<BankOfferBattlepassPremium>},
        {"offerPremiumCampaign", "camp", &Is<BankOfferPremiumCampaign>},
        {"offerSelectableHero", "sel1", &Is<BankOfferSelectableHero>},
        {"offerSubscription", "sub", &Is<BankOfferSubscription>},
        {"offerTroops", "troops", &Is<BankOfferTroops>},
        {"offerVipDemo", "vip", &Is<BankOfferDemoVip>},
    };
    for (const Case& c : cases) {
        const auto offer = w.Build(c.key);
        EXPECT_TRUE(c.is(offer)) << c.table;
        EXPECT_EQ(offer->OfferConfig()->Key(), c.key) << c.table;
        EXPECT_EQ(offer->SaveData().ConfigKey, c.key) << c.table;
    }
}

// The full hash of a state read back from this one's saved files.
int32_t ReloadedHash(Offers& w) {
    // The sum is unsigned because section hashes may overflow 32 bits together; unsigned wrapping
    // is defined, signed overflow is not. Addition also makes the order of the sections
    // irrelevant.
    uint32_t sum = 0;
    for (const auto& type : SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        // Passing through the written text means that a hashed field the format drops or changes
        // shows up as a different sum.
        const auto reloaded = type.Read(type.Write(*w.provider->Get(type.Type)));
        Meta::Utils::Serialization::HashEncoder encoder;
        sum += static_cast<uint32_t>(encoder.CalcHash(*reloaded));
    }
    return static_cast<int32_t>(sum);
}

TEST(ShopOffers, AChestOfferPayoutMovesTheFullStateHashAndSurvivesAReload) {
    Offers w;
    auto hash = w.locator.GetInstance<SaveData::ISaveDataHashProvider>();
    auto offer = w.BuildAs<BankOfferChest>("chest");
    const int32_t start = hash->GetFullStateHash();
    // Comparing before the payout shows that the two ways of hashing agree at all; otherwise the
    // last check would mean little.
    EXPECT_EQ(ReloadedHash(w), start);
    const int32_t seed = w.Seed();

    // The check has to be a dry run: the whole state hash, seed included, stays as it was.
    offer->CheckPayout();
    EXPECT_EQ(hash->GetFullStateHash(), start);
    offer->Payout();
    EXPECT_TRUE(offer->IsBought());
    EXPECT_EQ(w.SquadCount(), 1u);
    // Opening the chest draws from the saved random seed, so a payout moves it along with the
    // squads and the record.
    EXPECT_NE(w.Seed(), seed);
    const int32_t paid = hash->GetFullStateHash();
    EXPECT_NE(paid, start);
    EXPECT_EQ(ReloadedHash(w), paid);
}

}  // namespace
