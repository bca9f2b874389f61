// The offer rows: their shared members, the shop offers they have built, the two offer
// composites, the acquire source of a price and the bank payouts as ordered call lists on
// recording services.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/ActionOfferConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/CriteriaConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/OfferBankChestConfig.h"
#include "config/economy/OfferBankDailyConfig.h"
#include "config/economy/OfferBattlepassLevelsConfig.h"
#include "config/economy/OfferBeginnerConfig.h"
#include "config/economy/OfferCurrencyConfig.h"
#include "config/economy/OfferDaruvDemoConfig.h"
#include "config/economy/OfferHeroConfig.h"
#include "config/economy/OfferHeroSkinConfig.h"
#include "config/economy/OfferLobbyCurrencyConfig.h"
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/economy/OfferPremiumBattlepassConfig.h"
#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/OfferSelectableHeroConfig.h"
#include "config/economy/OfferSubscriptionConfig.h"
#include "config/economy/OfferTroopsConfig.h"
#include "config/economy/OfferVipDemoConfig.h"
#include "config/economy/RaceActivity.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/SkuConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "OfferRegistryFakes.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"
#include "records/economy/OfferTakenEvents.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"
#include "services/army/IPlayerManager.h"
#include "services/economy/ICurrencyLimits.h"
#include "services/economy/IGachaManager.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IRewardManager.h"
#include "services/economy/IShopOfferFactory.h"
#include "services/economy/IVipService.h"
#include "services/progression/IBattlePassProvider.h"
#include "services/progression/IPremiumCampaignService.h"

namespace Model::Configs {
namespace {

using Meta::Core::PlacementTokenPtr;
using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Meta::Managers::ShopOfferKind;
using Meta::Managers::SaveData::OfferData;
using Meta::Progression::TroopsAcquireSource;
using Testing::FixtureConfigManager;
using Log = std::vector<std::string>;

constexpr const char* kData = EMBER_SOURCE_DIR "/data/configs";

// The order matters: BothCompositesHoldTheirTablesInOrder fills each table with one row and
// expects OfferTable to walk them in this sequence. A further offer table belongs here and in the
// cases of the shop offer kind test, which compares the two lengths.
const char* const kOfferTables[] = {"offerPremiumBattlepass", "offerPremiumCampaign", "offerBankChest",
                                    "offerBattlepassLevels",  "offerBankDaily",       "offerBeginner",
                                    "offerCurrency",          "offerTroops",          "offerDaruvDemo",
                                    "offerVipDemo",           "offerSubscription",    "offerSelectableHero",
                                    "offerHero",              "offerHeroSkin",        "offerLobbyCurrency",
                                    "offerLobbyHero",         "offerLobbyTroops"};

// One log for every fake, so that the order across services shows.
struct Recorder {
    Log Calls;
    // Filled by AddCurrencyDelayed alone, in booking order. The bus fake compares an event's token
    // with the last one, and the tests compare them with each other.
    std::vector<PlacementTokenPtr> Tokens;
    // Set in SetUp before a payout can run. Calling it while empty would throw
    // std::bad_function_call, so a Recorder used without the fixture needs one of its own.
    std::function<std::string(const void*)> OwnerName;
    // The tokens the services keep for themselves, shown by name.
    PlacementTokenPtr PassToken = std::make_shared<const Meta::Core::PlacementToken>();
    PlacementTokenPtr DemoToken = std::make_shared<const Meta::Core::PlacementToken>();
    // Tokens are told apart by pointer identity, not by content. Whatever is neither of the two
    // kept tokens, a null pointer included, reads as "fresh token".
    std::string TokenName(const PlacementTokenPtr& token) const {
        if (token == PassToken) return "pass token";
        if (token == DemoToken) return "demo token";
        return "fresh token";
    }
};

std::string HeroKeys(const std::vector<const HeroConfig*>& heroes) {
    std::string keys;
    // The separator goes in front of a key once something has been written, so ash_mage and
    // ember_knight give "ash_mage, ember_knight" and an empty list gives an empty string. Order
    // and repeats are kept.
    for (const HeroConfig* hero : heroes) keys += (keys.empty() ? "" : ", ") + hero->Key();
    return keys;
}

// Writes down delayed grants without granting anything. Currency tokens go to Tokens and are left
// out of the text, because a fresh one has no stable name to expect. The battle pass token is
// printed by name and does not enter Tokens.
class FakeRewards final : public Meta::Managers::IRewardManager {
public:
    explicit FakeRewards(Recorder& r) : r_(r) {}
    void AddCurrencyDelayed(const CurrencyConfig& currency, int32_t amount, PlacementTokenPtr token,
                            const Meta::Economy::CurrencyChangeInfo& info) override {
        // Must be stored before the payout publishes its event: the bus fake labels the event's
        // token "token" only if it equals the last one kept here.
        r_.Tokens.push_back(token);
        r_.Calls.push_back(Ember::Format("AddCurrencyDelayed({0}, {1}, {2}, {3})", currency.Key(), amount,
                                         info.Category.value_or("null"), info.ItemId.value_or("null")));
    }
    void AddBattlePassPointsDelayed(const std::string& type, int32_t points, PlacementTokenPtr token) override {
        r_.Calls.push_back(
            Ember::Format("AddBattlePassPointsDelayed({0}, {1}, {2})", type, points, r_.TokenName(token)));
    }

private:
    Recorder& r_;
};

// Turns each published message into one line: the event name, plus the offer's key for the four
// event types it knows. Other types still appear, by name alone, so an unexpected event breaks a
// list comparison.
class FakeBus final : public Meta::Core::Bus::IBusPublisher {
public:
    explicit FakeBus(Recorder& r) : r_(r) {}
    void PublishEvent(Meta::Core::Bus::BusMessage message) override {
        using Meta::BusEvents::EventTransactionCurrencyDelayed;
        std::string text(message.Name);
        // static_cast makes no check at run time, so the comparison with typeid has to name the
        // same type as the cast in its branch. A new event type needs both.
        if (message.Type == typeid(EventTransactionCurrencyDelayed)) {
            const auto& e = *static_cast<const EventTransactionCurrencyDelayed*>(message.Event);
            // The empty test comes first because back() on an empty vector is undefined. An event
            // published before any booking, or under a token of its own, prints "other".
            const bool same = !r_.Tokens.empty() && e.Placement == r_.Tokens.back();
            text += Ember::Format("({0}, {1})", e.OfferKey, same ? "token" : "other");
        } else if (message.Type == typeid(Meta::BusEvents::EventOfferSubscriptionTaked)) {
            text += "(" + KeyOf(static_cast<const Meta::BusEvents::EventOfferSubscriptionTaked*>(message.Event)) + ")";
        } else if (message.Type == typeid(Meta::BusEvents::EventOfferDaruvDemoTaked)) {
            text += "(" + KeyOf(static_cast<const Meta::BusEvents::EventOfferDaruvDemoTaked*>(message.Event)) + ")";
        } else if (message.Type == typeid(Meta::BusEvents::EventOfferVipDemoTaked)) {
            text += "(" + KeyOf(static_cast<const Meta::BusEvents::EventOfferVipDemoTaked*>(message.Event)) + ")";
        }
        r_.Calls.push_back("Publish " + text);
    }

private:
    // One body serves the three event types, each of which has an Offer pointer. A null offer
    // prints as "null" instead of being dereferenced.
    template <class E>
    static std::string KeyOf(const E* e) {
        return e->Offer != nullptr ? e->Offer->Key() : "null";
    }
    Recorder& r_;
};

class FakeAnalytics final : public Meta::Managers::IAnalyticsManager {
public:
    explicit FakeAnalytics(Recorder& r) : r_(r) {}
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
    void AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) override {
        const char* name = property == Meta::Managers::PayloadProperty::source ? "source" : "other";
        // any_cast throws std::bad_any_cast unless the value holds exactly a std::string; a const
        // char* in the std::any would fail here. The owner is only an address, which OwnerName
        // turns back into a table and key.
        r_.Calls.push_back(
            Ember::Format("Field({0}, {1}, {2})", r_.OwnerName(owner), name, std::any_cast<std::string>(value)));
    }

private:
    Recorder& r_;
};

// Logs each grant with its acquire source as a number. TheAcquireSourceComesFromThePrice pins
// those numbers, so in "AddHero(tide_caller, 1, 8)" the 1 is the count and the 8 is ShopArena.
class FakeGacha final : public Meta::Managers::IGachaManager {
public:
    explicit FakeGacha(Recorder& r) : r_(r) {}
    void AddTroops(const TroopsLevelConfig& level, int32_t count, Source source) override {
        r_.Calls.push_back(Ember::Format("AddTroops({0}, {1}, {2})", level.Key(), count, static_cast<int>(source)));
    }
    void AddHero(const HeroConfig& hero, int32_t count, Source source) override {
        r_.Calls.push_back(Ember::Format("AddHero({0}, {1}, {2})", hero.Key(), count, static_cast<int>(source)));
    }
    void AddChest(const RewardChestConfig& chest, int32_t multiplyCoeff, Source source) override {
        r_.Calls.push_back(
            Ember::Format("AddChest({0}, {1}, {2})", chest.Key(), multiplyCoeff, static_cast<int>(source)));
    }
    void AddHeroes(const std::vector<const HeroConfig*>& heroes, Source source) override {
        r_.Calls.push_back(Ember::Format("AddHeroes([{0}], {1})", HeroKeys(heroes), static_cast<int>(source)));
    }
    void AddHeroSkin(const HeroSkinConfig& skin, Source source) override {
        r_.Calls.push_back(Ember::Format("AddHeroSkin({0}, {1})", skin.Key(), static_cast<int>(source)));
    }
    void AddChestTroops(const OfferLobbyTroopsConfig& owner,
                        const std::vector<const OfferLobbyTroopsEntryConfig*>& entries, int32_t multiplyCoeff,
                        Source source) override {
        std::string list;
        for (const OfferLobbyTroopsEntryConfig* entry : entries) {
            // Gives "troop_chest_basic x2, troop_chest_grand x1" for two entries. The amounts are
            // those of the row; multiplyCoeff is printed apart, so a doubled payout shows as 2
            // after the same list.
            list += Ember::Format("{0}{1} x{2}", list.empty() ? "" : ", ", entry->TroopChestId().value_or(""),
                                  entry->ChestAmount());
        }
        r_.Calls.push_back(Ember::Format("AddChestTroops({0}, [{1}], {2}, {3})", r_.OwnerName(&owner), list,
                                         multiplyCoeff, static_cast<int>(source)));
    }
    void AddManyChests(const std::string& chestKey,
                       const std::vector<std::pair<const TroopChestConfig*, int32_t>>& chestPairs,
                       const void* analyticsOwner, const std::string& analyticsRewardId, Source source) override {
        std::string chests;
        for (const auto& [chest, count] : chestPairs) {
            chests += Ember::Format("{0}{1} x{2}", chests.empty() ? "" : ", ", chest->Key(), count);
        }
        r_.Calls.push_back(Ember::Format("AddManyChests({0}, [{1}], {2}, {3}, {4})", chestKey, chests,
                                         r_.OwnerName(analyticsOwner), analyticsRewardId, static_cast<int>(source)));
    }
    void AddUnits(const HeroConfig& hero, int32_t heroes, const TroopsLevelConfig& level, int32_t squads,
                  Source source) override {
        r_.Calls.push_back(Ember::Format("AddUnits({0}, {1}, {2}, {3}, {4})", hero.Key(), heroes, level.Key(), squads,
                                         static_cast<int>(source)));
    }

private:
    Recorder& r_;
};

class FakeVip final : public Meta::Managers::IVipService {
public:
    explicit FakeVip(Recorder& r) : r_(r) {}
    void AddSubscriptionDuration(const std::string& type, int32_t seconds) override {
        r_.Calls.push_back(Ember::Format("AddSubscriptionDuration({0}, {1})", type, seconds));
    }
    // Hands out the same token every time and logs nothing, which lets a test compare a booking's
    // token with DemoToken by identity.
    PlacementTokenPtr DemoPlacement() override { return r_.DemoToken; }

private:
    Recorder& r_;
};

class FakeWallet final : public Meta::Managers::IPlayerWalletManager {
public:
    explicit FakeWallet(Recorder& r) : r_(r) {}
    void Add(const CurrencyConfig& currency, int32_t count, const Meta::Economy::CurrencyChangeInfo* info) override {
        // "none" stands for a null info and "null" for an info whose field is unset, so the two
        // cases cannot be mistaken for each other.
        r_.Calls.push_back(Ember::Format("Wallet.Add({0}, {1}, {2}, {3})", currency.Key(), count,
                                         info ? info->Category.value_or("null") : "none",
                                         info ? info->ItemId.value_or("null") : "none"));
    }
    // Same answer for any currency. Add does not raise Held, so each payout sees the value the
    // test last set.
    int32_t Get(const CurrencyConfig&) override { return Held; }
    int32_t Held = 0;

private:
    Recorder& r_;
};

// The plain clamp: limit - held once the grant would pass the limit, negative above it.
class FakeLimits final : public Meta::Managers::ICurrencyLimits {
public:
    int32_t ClampByLimit(const CurrencyConfig&, int32_t amount, int32_t held) override {
        // With Limit 20 and a grant of 10: 0 held returns the full 10, 15 held returns 5, 20 held
        // returns 0 and 25 held returns -5. The negative result is passed on, so the payout itself
        // has to keep it from reaching the wallet.
        return held + amount > Limit ? Limit - held : amount;
    }
    int32_t Limit = 20;
};

class FakePlayer final : public Meta::Managers::IPlayerManager {
public:
    int32_t CurrentLevel() override { return Level; }
    int32_t Level = 1;
};

class FakeCampaign final : public Meta::Managers::IPremiumCampaignService {
public:
    explicit FakeCampaign(Recorder& r) : r_(r) {}
    void BuyCurrentTaskSet() override { r_.Calls.push_back("BuyCurrentTaskSet"); }
    void ActivateNewTaskSet(const std::string& key) override { r_.Calls.push_back("ActivateNewTaskSet(" + key + ")"); }
    bool IsAllRewardsAvailable() override { return false; }

private:
    Recorder& r_;
};

// 100 experience a level.
class FakePasses final : public Meta::Managers::IBattlePassProvider {
public:
    explicit FakePasses(Recorder& r) : r_(r) {}
    int32_t GetExperienceRequiredForNextLevels(const std::string& type, int32_t levels) override {
        // A query, yet it is logged, so the lists show it running before the points are added: 3
        // levels cost 300, which is the amount AddBattlePassPointsDelayed then receives.
        r_.Calls.push_back(Ember::Format("GetExperienceRequiredForNextLevels({0}, {1})", type, levels));
        return levels * 100;
    }
    void Upgrade(const std::string& type, int32_t extraLevels) override {
        r_.Calls.push_back(Ember::Format("Upgrade({0}, {1})", type, extraLevels));
    }
    PlacementTokenPtr Placement(const std::string&) override { return r_.PassToken; }

private:
    Recorder& r_;
};

class FakeLogger final : public Meta::Managers::ILogger {
public:
    explicit FakeLogger(Recorder& r) : r_(r) {}
    void LogError(const std::string& message) override { r_.Calls.push_back("LogError(" + message + ")"); }
    void Log(const std::string& message) override { r_.Calls.push_back("Log(" + message + ")"); }
    void LogWarning(const std::string& message) override { r_.Calls.push_back("LogWarning(" + message + ")"); }

private:
    Recorder& r_;
};

// The smallest shop offer the row tests need. Its data is its own default record, not the one
// passed to CreateOffer; the factory below keeps that one in Call::SaveData.
struct ShopOffer final : Testing::ShopOfferSlots {
    bool IsBought() const override { return false; }
    const Meta::Managers::IOfferCriteria* Criteria() const override { return nullptr; }
    const OfferData& SaveData() const override { return data; }
    OfferData data;
};

// Builds a new object on every call and remembers what it was given.
class FakeFactory final : public Meta::Managers::IShopOfferFactory {
public:
    struct Call {
        ShopOfferKind Kind;
        Meta::Core::ServiceLocation::IServiceLocator* Locator;
        std::shared_ptr<OfferData> SaveData;
        const IOffer* Row;
        // Held here so that each made offer stays alive. Two offers in the list therefore cannot
        // share an address, and comparing pointers really shows whether CreateOffer made a new
        // one.
        std::shared_ptr<Meta::Managers::IShopOffer> Made;
    };
    std::shared_ptr<Meta::Managers::IShopOffer> CreateOffer(ShopOfferKind kind,
                                                            Meta::Core::ServiceLocation::IServiceLocator& locator,
                                                            std::shared_ptr<OfferData> saveData,
                                                            const IOffer* row) override {
        auto made = std::make_shared<ShopOffer>();
        Calls.push_back({kind, &locator, std::move(saveData), row, made});
        return made;
    }
    std::vector<Call> Calls;
};

// Gives each test its own configs, locator and Recorder, with the services that the payouts use
// already registered. No shop offer factory is among them: one test needs it absent, and the test
// that needs one adds it.
class OfferRowsTest : public ::testing::Test {
public:
    void SetUp() override {
        // Captures this because OwnerName searches the tables of the fixture's manager, so rows
        // set with SetTable are found as well.
        rec.OwnerName = [this](const void* owner) { return OwnerName(owner); };
        // An aliasing shared_ptr with an empty owner: it points to the manager without owning it,
        // so the locator never deletes it. That requires the fixture's manager to outlive the
        // locator, which the member order ensures.
        locator.Register<IConfigManager>(
            std::shared_ptr<IConfigManager>(std::shared_ptr<void>(), manager.Manager()));
        locator.Register<Meta::Managers::IRewardManager>(std::make_shared<FakeRewards>(rec));
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<FakeBus>(rec));
        locator.Register<Meta::Managers::IAnalyticsManager>(std::make_shared<FakeAnalytics>(rec));
        locator.Register<Meta::Managers::IGachaManager>(std::make_shared<FakeGacha>(rec));
        locator.Register<Meta::Managers::IVipService>(std::make_shared<FakeVip>(rec));
        // wallet, limits and player are shared with the fixture, so setting Held or Level later
        // changes what the payouts read.
        locator.Register<Meta::Managers::IPlayerWalletManager>(wallet);
        locator.Register<Meta::Managers::ICurrencyLimits>(limits);
        locator.Register<Meta::Managers::IPlayerManager>(player);
        locator.Register<Meta::Managers::IPremiumCampaignService>(std::make_shared<FakeCampaign>(rec));
        locator.Register<Meta::Managers::IBattlePassProvider>(std::make_shared<FakePasses>(rec));
        locator.Register<Meta::Managers::ILogger>(std::make_shared<FakeLogger>(rec));
    }

    // Offer rows go by their key; the granted rows by table and key.
    std::string OwnerName(const void* owner) {
        using Meta::Managers::IAnalyticsManager;
        // dynamic_cast to const void* yields the address of the whole row object. The table gives
        // an IOffer pointer, which may point inside the row, so comparing it directly could miss
        // the owner.
        for (auto&& entry : *manager->OfferTable())
            if (owner == dynamic_cast<const void*>(entry.second)) return "offer " + entry.first;
        for (auto&& entry : *manager->RewardChestTable())
            if (owner == IAnalyticsManager::OwnerOf(*entry.second)) return "rewardChest " + entry.first;
        for (auto&& entry : *manager->HeroTable())
            if (owner == IAnalyticsManager::OwnerOf(*entry.second)) return "hero " + entry.first;
        for (auto&& entry : *manager->TroopsLevelTable())
            if (owner == IAnalyticsManager::OwnerOf(*entry.second)) return "troopsLevel " + entry.first;
        // An owner from none of the four tables prints as "?" and so fails the comparison instead
        // of stopping the test.
        return "?";
    }

    IOffer& Offer(const std::string& key) { return *manager->OfferTable()->Item(key); }
    // A cast to a reference throws std::bad_cast when the row does not implement
    // IOfferPayoutCheck, so a kind without a check fails the test that asks.
    const IOfferPayoutCheck& Check(const std::string& key) {
        return dynamic_cast<const IOfferPayoutCheck&>(Offer(key));
    }

    // Runs pay, expecting error's message of type E and no call on any fake.
    template <class E>
    void ExpectFailsUntouched(const std::function<void()>& pay, const std::string& message) {
        rec.Calls.clear();
        try {
            pay();
            // Reached only if pay returns. ADD_FAILURE does not throw, so the test goes on to the
            // call check. An exception that is not an E leaves this function and is reported by
            // the test framework.
            ADD_FAILURE() << "no error";
        } catch (const E& e) {
            EXPECT_EQ(e.Message(), message);
        }
        // Looks at what happened before the error: a payout that granted its first part and then
        // threw would leave that call here.
        EXPECT_EQ(rec.Calls, Log{});
    }

    FixtureConfigManager manager{kData};
    ServiceLocatorCore locator;
    Recorder rec;
    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>(rec);
    std::shared_ptr<FakeLimits> limits = std::make_shared<FakeLimits>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
};

// The shared members, all set, under key; onCriteria is the "OnCriteria" member with its comma, or empty.
std::string SharedRow(const std::string& key, const std::string& onCriteria) {
    // Builds a whole table with one row. The key is put into the JSON unescaped, so it may hold no
    // quotes or backslashes; onCriteria carries its own comma so that an empty string still leaves
    // valid JSON.
    return R"({")" + key + R"(": {"Key": ")" + key +
           R"(", "AnalyticsCategory": "bank_currency", "CriteriaId": "offer_condition_win_arena", )" + onCriteria +
           R"( "SkuId": "sku_gems_small", "PriceCurrencyId": "gems", "PriceCurrencyAmount": 120,
               "PurchaseCounterId": "battles_won", "IsPromoFlag": true}})";
}

struct KindCase {
    const char* table;
    ShopOfferKind kind;
    // True if CreateOffer hands the row to the factory, false if it passes null, as for selectable
    // heroes and the premium battle pass.
    bool passesRow;
};

TEST_F(OfferRowsTest, EveryOfferClassAnswersTheSharedOperationsAndBuildsItsShopOfferKind) {
    const KindCase cases[] = {
        {"offerBankChest", ShopOfferKind::BankOfferChest, true},
        {"offerBankDaily", ShopOfferKind::BankOfferDaily, true},
        {"offerCurrency", ShopOfferKind::BankOfferCurrency, true},
        {"offerHero", ShopOfferKind::BankOfferHero, true},
        {"offerHeroSkin", ShopOfferKind::BankOfferHeroSkin, true},
        {"offerTroops", ShopOfferKind::BankOfferTroops, true},
        {"offerLobbyCurrency", ShopOfferKind::BankOfferLobbyCurrency, true},
        {"offerLobbyHero", ShopOfferKind::BankOfferLobbyHero, true},
        {"offerLobbyTroops", ShopOfferKind::BankOfferLobbyTroops, true},
        {"offerBeginner", ShopOfferKind::BankBeginnerOffer, true},
        {"offerSelectableHero", ShopOfferKind::BankOfferSelectableHero, false},
        {"offerBattlepassLevels", ShopOfferKind::BankOfferBattlepassLevels, true},
        {"offerPremiumBattlepass", ShopOfferKind::BankOfferBattlepassPremium, false},
        {"offerPremiumCampaign", ShopOfferKind::BankOfferPremiumCampaign, true},
        {"offerSubscription", ShopOfferKind::BankOfferSubscription, true},
        {"offerDaruvDemo", ShopOfferKind::BankOfferDemoDaruv, true},
        {"offerVipDemo", ShopOfferKind::BankOfferDemoVip, true},
    };
    // Stops the test when an offer table is added to one list only. Just the lengths are compared,
    // not the names.
    ASSERT_EQ(std::size(cases), std::size(kOfferTables));
    for (const KindCase& c : cases) {
        // The tables are filled before the loop that reads them, because Offer looks a key up in
        // the composite of all the offer tables.
        const std::string key = std::string(c.table) + "_row";
        manager.SetTable(c.table, SharedRow(key, R"("OnCriteria": {"OfferRemoveDueDate": true},)"));
    }
    auto factory = std::make_shared<FakeFactory>();
    locator.Register<Meta::Managers::IShopOfferFactory>(factory);

    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string key = std::string(c.table) + "_row";
        const IOffer& offer = Offer(key);
        EXPECT_EQ(offer.Key(), key);
        // The references are compared by address: they must be the very rows of the manager's
        // tables, not equal copies.
        EXPECT_EQ(offer.SkuIdRef(), manager->SkuTable()->Item("sku_gems_small"));
        EXPECT_EQ(offer.PriceCurrencyIdRef(), manager->CurrencyTable()->Item("gems"));
        EXPECT_EQ(offer.PriceCurrencyAmount(), 120);
        EXPECT_EQ(offer.CriteriaIdRef(), manager->CriteriaTable()->Item("offer_condition_win_arena"));
        ASSERT_NE(offer.OnCriteria(), nullptr);
        EXPECT_TRUE(offer.OnCriteria()->OfferRemoveDueDate());
        EXPECT_EQ(offer.OnCriteria()->ConfigManager(), manager.Manager());
        EXPECT_EQ(offer.OnCriteria()->ConfigName(), "actionOffer");
        EXPECT_EQ(offer.PurchaseCounterIdRef(), manager->CounterTable()->Item("battles_won"));
        EXPECT_EQ(offer.AnalyticsCategory(), "bank_currency");
        EXPECT_TRUE(offer.IsPromoFlag());

        // Each call a new object around the record it was given; the row only where the kind keeps it.
        auto saveData = std::make_shared<OfferData>(key, 1'700'000'000);
        // The factory is shared by all cases, so its list grows by two per case. The size before
        // the calls is the index of this case's first entry: 0 for the first case, 2 for the
        // second.
        const size_t before = factory->Calls.size();
        auto first = offer.CreateOffer(locator, saveData);
        auto second = offer.CreateOffer(locator, saveData);
        ASSERT_EQ(factory->Calls.size(), before + 2);
        // Taken after both calls: a push_back may move the vector's elements and leave an earlier
        // reference dangling.
        const FakeFactory::Call& call = factory->Calls[before];
        EXPECT_EQ(call.Kind, c.kind);
        EXPECT_EQ(call.Locator, &locator);
        EXPECT_EQ(call.SaveData, saveData);
        EXPECT_EQ(call.Row, c.passesRow ? &offer : nullptr);
        EXPECT_EQ(first, call.Made);
        EXPECT_NE(first, second);
    }

    // Without OnCriteria there is none; false is read as false.
    FixtureConfigManager fresh{kData};
    // A second manager holds these rows, so they do not meet the tables filled above. Null and a
    // present object with false are different answers: the first row gives null, the second an
    // OnCriteria whose flag is false.
    fresh.SetTable("offerHero", SharedRow("plain", ""));
    fresh.SetTable("offerTroops", SharedRow("keeps_expiry", R"("OnCriteria": {"OfferRemoveDueDate": false},)"));
    EXPECT_EQ(fresh->OfferTable()->Item("plain")->OnCriteria(), nullptr);
    ASSERT_NE(fresh->OfferTable()->Item("keeps_expiry")->OnCriteria(), nullptr);
    EXPECT_FALSE(fresh->OfferTable()->Item("keeps_expiry")->OnCriteria()->OfferRemoveDueDate());
}

TEST_F(OfferRowsTest, CreateOfferWithoutARegisteredFactoryFailsWithTheLocatorsError) {
    for (const char* key : {"bank_hero_tide_caller", "bank_gems_small"}) {
        try {
            (void)Offer(key).CreateOffer(locator, std::make_shared<OfferData>(key, 0));
            ADD_FAILURE() << key;
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(e.Message(), "Meta.Managers.IShopOfferFactory not registered!");
        }
    }
}

template <class Row>
std::vector<std::string_view> MemberNames() {
    std::vector<std::string_view> names;
    // Reads the static declaration of the row class, so neither a config file nor a manager is
    // needed. Names come in declaration order, which is what the comparisons below rest on.
    for (const auto& member : Row::Declaration().Members()) names.push_back(member.Name);
    return names;
}

TEST(OfferRowMembersTest, TheSharedMembersFollowTheKindsOwnInTheirPlace) {
    using Names = std::vector<std::string_view>;
    const Names shared{"AnalyticsCategory", "CriteriaId",          "OnCriteria", "SkuId",
                       "PriceCurrencyId",   "PriceCurrencyAmount", "PurchaseCounterId", "IsPromoFlag"};
    // own is taken by value, so appending changes a copy. {"Key", "HeroSetId", "HeroesCount"}
    // becomes 11 names: those three, then the eight shared ones.
    auto with = [&](Names own) {
        own.insert(own.end(), shared.begin(), shared.end());
        return own;
    };
    // Spelled out in full because with() cannot express it: IsOnePerDay and RewardChestId stand
    // between PriceCurrencyAmount and PurchaseCounterId, inside the shared run.
    EXPECT_EQ(MemberNames<OfferBankChestConfig>(),
              (Names{"Key", "Order", "Title_Localized", "Style", "AnalyticsCategory", "CriteriaId", "OnCriteria",
                     "SkuId", "PriceCurrencyId", "PriceCurrencyAmount", "IsOnePerDay", "RewardChestId",
                     "PurchaseCounterId", "IsPromoFlag"}));
    // The lobby troops entries are a public field too.
    EXPECT_EQ(MemberNames<OfferLobbyTroopsConfig>(),
              (Names{"Key", "BuyLimit", "DoubleOfferAvailable", "SelectionTemplate", "FlagStyle", "OfferName",
                     "AnalyticsCategory", "CriteriaId", "OnCriteria", "SkuId", "PriceCurrencyId",
                     "PriceCurrencyAmount", "PurchaseCounterId", "GachaTemplate", "IsPromoFlag", "Entries"}));
    EXPECT_EQ(MemberNames<OfferBankDailyConfig>(),
              with({"Key", "Title", "Description", "ProfitBadgeAmount", "GoldAmount", "GemAmount", "BadgesAmount",
                    "TroopChestEpicId", "TroopChestEpicCount", "TroopChestLegendaryId", "TroopChestLegendaryCount"}));
    EXPECT_EQ(MemberNames<OfferCurrencyConfig>(),
              with({"Key", "Order", "Title_Localized", "CurrencyId", "CurrencyAmount", "ExtraAmount", "IconId"}));
    EXPECT_EQ(MemberNames<OfferHeroConfig>(), with({"Key", "Title_Localized", "HeroId", "IconId"}));
    EXPECT_EQ(MemberNames<OfferHeroSkinConfig>(), with({"Key", "Title_Localized", "HeroSkinId"}));
    EXPECT_EQ(MemberNames<OfferTroopsConfig>(), with({"Key", "Title_Localized", "TroopsLevelId", "Amount"}));
    // The beginner offer's entries are a public field, declared after its list.
    Names beginner = with({"Key", "Title", "Description", "ProfitBadgeAmount"});
    // Added after with(), since Entries follows the shared members and not the row's own.
    beginner.push_back("Entries");
    EXPECT_EQ(MemberNames<OfferBeginnerConfig>(), beginner);
    EXPECT_EQ(MemberNames<OfferLobbyHeroConfig>(),
              with({"Key", "HeroId", "HeroCount", "GoldAmount", "GoldIconId", "GemCount", "GemIconId"}));
    EXPECT_EQ(MemberNames<OfferLobbyCurrencyConfig>(),
              with({"Key", "CurrencyId", "CurrencyAmount", "CurrencyAmountStroke", "ExtraAmountPercent", "IconId"}));
    EXPECT_EQ(MemberNames<OfferSelectableHeroConfig>(), with({"Key", "HeroSetId", "HeroesCount"}));
    EXPECT_EQ(MemberNames<OfferBattlepassLevelsConfig>(), with({"Key", "Levels", "BattlepassTypeId"}));
    EXPECT_EQ(MemberNames<OfferPremiumBattlepassConfig>(), with({"Key", "Order", "RewardId"}));
    EXPECT_EQ(MemberNames<OfferPremiumCampaignConfig>(), with({"Key", "PremiumCampaignTaskSetId"}));
    EXPECT_EQ(MemberNames<OfferSubscriptionConfig>(),
              with({"Key", "Order", "Duration_Localized", "SubscribtionType", "Duration", "Discount"}));
    EXPECT_EQ(MemberNames<OfferDaruvDemoConfig>(),
              with({"Key", "Title_Localized", "DurationInSeconds", "Babdges4Count", "Icon"}));
    EXPECT_EQ(MemberNames<OfferVipDemoConfig>(),
              with({"Key", "Title_Localized", "DurationInSeconds", "AutobattleCount", "GemsCount", "Icon"}));
}

TEST(OfferCompositesTest, BothCompositesHoldTheirTablesInOrder) {
    FixtureConfigManager manager{kData};
    // SetTable replaces a shipped table as a whole. With each of the tables replaced, the
    // composite holds just one row per table and the shipped offers do not show.
    for (const char* table : kOfferTables) manager.SetTable(table, SharedRow(std::string(table) + "_row", ""));
    std::vector<std::string> all;
    for (auto&& entry : *manager->OfferTable()) all.push_back(entry.first);
    std::vector<std::string> expected;
    for (const char* table : kOfferTables) expected.push_back(std::string(table) + "_row");
    EXPECT_EQ(all, expected);

    std::vector<std::string> bank;
    for (auto&& entry : *manager->BankOfferTable()) bank.push_back(entry.first);
    // The bank composite takes eight of the tables, in the same relative order as the full list.
    // Daily, beginner, selectable hero, hero skin, lobby and premium offers are not in it,
    // although their rows are set above.
    EXPECT_EQ(bank, (std::vector<std::string>{"offerBankChest_row", "offerBattlepassLevels_row", "offerCurrency_row",
                                              "offerTroops_row", "offerDaruvDemo_row", "offerVipDemo_row",
                                              "offerSubscription_row", "offerHero_row"}));
}

TEST(OfferCompositesTest, AKeyInTwoMemberTablesFailsTheCompositesThatHoldBoth) {
    struct Case {
        const char* first;
        const char* second;
        bool bankFails;
    };
    // The first pair lies in both composites. Neither table of the second pair belongs to the bank
    // composite, so that one still builds while the full composite fails.
    const Case cases[] = {{"offerBankChest", "offerTroops", true}, {"offerBeginner", "offerLobbyHero", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        FixtureConfigManager manager{kData};
        manager.SetTable(c.first, SharedRow("twice", ""));
        manager.SetTable(c.second, SharedRow("twice", ""));
        // The clash is reported when the composite is read. SetTable accepts the rows: it runs
        // outside the expectation, so an error there would fail the test.
        EXPECT_THROW((void)manager->OfferTable(), Ember::ArgumentException);
        if (c.bankFails) {
            EXPECT_THROW((void)manager->BankOfferTable(), Ember::ArgumentException);
        } else {
            EXPECT_NO_THROW((void)manager->BankOfferTable());
        }
    }
}

TEST_F(OfferRowsTest, TheAcquireSourceComesFromThePrice) {
    struct Case {
        const char* currency;
        const char* sku;
        TroopsAcquireSource expected;
    };
    // The currency decides first: gold with a SKU is Unknown, not AnyRealOffer, so the SKU counts
    // only where there is no currency. With gems the result is Shop with or without a SKU.
    const Case cases[] = {
        {"hunt_medals", "", TroopsAcquireSource::ShopArena},
        {"gems", "", TroopsAcquireSource::Shop},
        {"gems", "sku_gems_small", TroopsAcquireSource::Shop},
        {"", "sku_gems_small", TroopsAcquireSource::AnyRealOffer},
        {"", "", TroopsAcquireSource::Unknown},
        // Another row under the hard currency's name is not the alias row's currency.
        {"hard", "", TroopsAcquireSource::Unknown},
        {"gold", "sku_gems_small", TroopsAcquireSource::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Ember::Format("{0} / {1}", c.currency, c.sku));
        // An empty string in the case means that this part of the price is absent. It becomes a
        // null pointer, and the table is not asked for an empty key.
        const CurrencyConfig* currency = *c.currency ? manager->CurrencyTable()->Item(c.currency) : nullptr;
        const SkuConfig* sku = *c.sku ? manager->SkuTable()->Item(c.sku) : nullptr;
        EXPECT_EQ(RaceActivity::FromPrice(locator, currency, sku), c.expected);
    }
    // The numbers are pinned because the gacha fake prints sources as integers; renumbering the
    // enum would change the expected call lists in this file.
    EXPECT_EQ(static_cast<int>(TroopsAcquireSource::ShopArena), 8);
    EXPECT_EQ(static_cast<int>(TroopsAcquireSource::Shop), 9);
    EXPECT_EQ(static_cast<int>(TroopsAcquireSource::AnyRealOffer), 15);
    EXPECT_EQ(static_cast<int>(TroopsAcquireSource::Unknown), 18);
}

struct PayoutCase {
    const char* offer;
    // The complete list in call order; empty means that the payout succeeds and does nothing.
    Log expected;
};

TEST_F(OfferRowsTest, EachBankKindPaysOutInItsOrder) {
    // GemAmount is 0 to show that a zero amount is still booked. The row has a SKU and no
    // currency, so its chests are added under source 15, AnyRealOffer.
    manager.SetTable("offerBankDaily",
                     R"({"bank_daily_bundle": {"Key": "bank_daily_bundle", "GoldAmount": 5000, "GemAmount": 0,
                             "BadgesAmount": 2, "TroopChestEpicId": "troop_chest_basic", "TroopChestEpicCount": 2,
                             "TroopChestLegendaryId": "troop_chest_grand", "TroopChestLegendaryCount": 1,
                             "SkuId": "sku_daily_bundle"}})");
    // Three cases of the squad amount: 5 at a price in gold, 0 with a level, and 0 without one.
    // The second still makes its call. The third neither fails nor calls, so a level may be left
    // out when there are no squads to give.
    manager.SetTable("offerTroops",
                     R"({"bank_troops_archers": {"Key": "bank_troops_archers", "TroopsLevelId": "archer_3",
                             "Amount": 5, "PriceCurrencyId": "gold", "PriceCurrencyAmount": 2500},
                         "no_squads": {"Key": "no_squads", "TroopsLevelId": "archer_3", "Amount": 0,
                             "SkuId": "sku_gems_small"},
                         "no_squads_no_level": {"Key": "no_squads_no_level", "Amount": 0}})");
    // Where a payout sets the source field, that call is first and the grant follows. The trailing
    // source follows the price: bank_troops_archers is sold for gold and ends in 18,
    // bank_hero_tide_caller for hunt medals and ends in 8.
    const PayoutCase cases[] = {
        {"bank_gems_small", {"AddCurrencyDelayed(gems, 500, bank, bank_gems_small)",
                             "Publish EventTransactionCurrencyDelayed(bank_gems_small, token)"}},
        {"roulette_spin_5", {"AddCurrencyDelayed(roulette_spins, 5, bank, roulette_spin_5)",
                             "Publish EventTransactionCurrencyDelayed(roulette_spin_5, token)"}},
        // An amount of 0 is booked and announced like the others.
        {"bank_daily_bundle",
         {"Field(offer bank_daily_bundle, source, bank)", "AddCurrencyDelayed(gold, 5000, bank, bank_daily_bundle)",
          "AddCurrencyDelayed(gems, 0, bank, bank_daily_bundle)",
          "AddCurrencyDelayed(badges_x2, 2, bank, bank_daily_bundle)",
          "Publish EventTransactionCurrencyDelayed(bank_daily_bundle, token)",
          "AddManyChests(troop_chest_grand, [troop_chest_basic x2, troop_chest_grand x1], offer bank_daily_bundle, "
          "bank_daily_bundle, 15)"}},
        {"bank_chest_grand",
         {"Field(rewardChest chest_troops_large, source, bank)", "AddChest(chest_troops_large, 1, 9)"}},
        {"bank_hero_tide_caller", {"Field(hero tide_caller, source, bank)", "AddHero(tide_caller, 1, 8)"}},
        {"bank_skin_ash_mage", {"AddHeroSkin(ash_mage_default, 9)"}},
        {"bank_troops_archers", {"Field(troopsLevel archer_3, source, bank)", "AddTroops(archer_3, 5, 18)"}},
        {"no_squads", {"Field(troopsLevel archer_3, source, bank)", "AddTroops(archer_3, 0, 15)"}},
        {"no_squads_no_level", {}},
    };
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.offer);
        rec.Calls.clear();
        rec.Tokens.clear();
        // The check runs with the same services as the payout and must leave no trace, so a caller
        // may ask it before TakeReward.
        EXPECT_NO_THROW(Check(c.offer).CheckReward(locator));
        EXPECT_TRUE(rec.Calls.empty());
        Offer(c.offer).TakeReward(locator);
        EXPECT_EQ(rec.Calls, c.expected);
        // The bookings of one payout share a token, such as the three of bank_daily_bundle. For a
        // payout without bookings the loop body does not run, so front() is not called on an empty
        // vector.
        for (const PlacementTokenPtr& token : rec.Tokens) EXPECT_EQ(token, rec.Tokens.front());
    }

    // Each purchase books under a fresh token.
    rec.Tokens.clear();
    Offer("bank_gems_small").TakeReward(locator);
    Offer("bank_gems_small").TakeReward(locator);
    ASSERT_EQ(rec.Tokens.size(), 2u);
    // Both tokens are still held by Tokens, so a different address really means a different
    // object.
    EXPECT_NE(rec.Tokens[0], rec.Tokens[1]);
}

TEST_F(OfferRowsTest, APayoutWithATargetThatNamesNothingFailsBeforeAnyStep) {
    // The first row names a chest that does not exist. The second names two that do but has a
    // legendary count of 0, and the error then names the count, not the chest.
    manager.SetTable("offerBankDaily",
                     R"({"daily_no_epic": {"Key": "daily_no_epic", "TroopChestEpicId": "nowhere",
                             "TroopChestEpicCount": 1, "TroopChestLegendaryId": "troop_chest_grand",
                             "TroopChestLegendaryCount": 1},
                         "daily_no_legendary": {"Key": "daily_no_legendary", "TroopChestEpicId": "troop_chest_basic",
                             "TroopChestEpicCount": 1, "TroopChestLegendaryId": "troop_chest_grand",
                             "TroopChestLegendaryCount": 0}})");
    manager.SetTable("offerBankChest", R"({"chest_none": {"Key": "chest_none", "RewardChestId": ""}})");
    manager.SetTable("offerCurrency", R"({"pack_none": {"Key": "pack_none", "CurrencyId": "nothing"}})");
    manager.SetTable("offerHero", R"({"hero_none": {"Key": "hero_none", "HeroId": "nobody"}})");
    manager.SetTable("offerHeroSkin", R"({"skin_none": {"Key": "skin_none"}})");
    manager.SetTable("offerTroops", R"({"troops_none": {"Key": "troops_none", "TroopsLevelId": "x", "Amount": 3}})");
    const std::pair<const char*, const char*> cases[] = {
        {"daily_no_epic", "TroopChestEpicId"},       {"daily_no_legendary", "TroopChestLegendaryCount"},
        {"chest_none", "RewardChestId"},             {"pack_none", "CurrencyId"},
        {"hero_none", "HeroId"},                     {"skin_none", "HeroSkinId"},
        {"troops_none", "TroopsLevelId"},
    };
    for (const auto& [key, member] : cases) {
        SCOPED_TRACE(key);
        const std::string expected = Ember::Format("Offer [ {0} ] has no valid {1}", key, member);
        // Round 0 asks CheckReward and round 1 TakeReward; both must fail with the same message,
        // so the check predicts the payout.
        for (int take = 0; take < 2; ++take) {
            try {
                if (take) {
                    Offer(key).TakeReward(locator);
                } else {
                    Check(key).CheckReward(locator);
                }
                ADD_FAILURE() << "no error";
            } catch (const Ember::GameDesignException& e) {
                EXPECT_EQ(e.Message(), expected);
            }
        }
        EXPECT_EQ(rec.Calls, Log{});
    }
}

TEST_F(OfferRowsTest, TheBundledOffersNameRealRowsAndPassTheirChecks) {
    // Every shipped offer can be paid out.
    player->Level = 12;
    int offers = 0;
    // A beginner offer's check looks for an entry that fits the player's level and fails without
    // one, which is why the level is set before this loop.
    for (auto&& entry : *manager->OfferTable()) {
        SCOPED_TRACE(entry.first);
        const IOffer& offer = *entry.second;
        ASSERT_TRUE(offer.AnalyticsCategory().has_value());
        EXPECT_NE(manager->AnalyticsCategoryTable()->Item(*offer.AnalyticsCategory()), nullptr);
        // An offer with neither price would get TroopsAcquireSource::Unknown from
        // RaceActivity::FromPrice.
        EXPECT_TRUE(offer.SkuIdRef() != nullptr || offer.PriceCurrencyIdRef() != nullptr);
        EXPECT_NO_THROW(Check(entry.first).CheckReward(locator));
        ++offers;
    }
    // Pins the shipped data, so adding or removing an offer means changing these counts. It also
    // shows that the loop above did run.
    EXPECT_EQ(offers, 38);
    EXPECT_EQ(manager->BankOfferTable()->Count(), 20);

    // Conditions name criteria rows, and each price currency kind is used.
    EXPECT_NE(Offer("bank_hero_tide_caller").CriteriaIdRef(), nullptr);
    EXPECT_TRUE(Offer("bank_hero_tide_caller").OnCriteria()->OfferRemoveDueDate());
    EXPECT_NE(Offer("bank_troops_archers").CriteriaIdRef(), nullptr);
    for (const char* key : {"roulette_spin_1", "roulette_spin_5", "roulette_spin_horseshoe_1",
                            "roulette_spin_horseshoe_5"}) {
        EXPECT_NE(dynamic_cast<const OfferCurrencyConfig*>(&Offer(key)), nullptr) << key;
    }
    EXPECT_EQ(Offer("bank_troops_archers").PriceCurrencyIdRef(), manager->Alias()->SoftCurrencyIdRef());
    EXPECT_EQ(Offer("bank_gold_pack").PriceCurrencyIdRef(), manager->Alias()->HardCurrencyIdRef());
    EXPECT_EQ(Offer("bank_hero_tide_caller").PriceCurrencyIdRef(), manager->Alias()->HuntMedalCurrencyIdRef());
}


struct ActionCase {
    const char* name;
    // A callable and not a key, because some cases call TakeRewardDouble or TakeRewardSelected
    // instead of TakeReward.
    std::function<void()> pay;
    Log expected;
};

TEST_F(OfferRowsTest, EachOtherKindPaysOutInItsOrder) {
    player->Level = 12;
    wallet->Held = 15;
    // The double and the selected payouts are called on the concrete row classes, so the offers
    // are cast once here. A row of another class would throw std::bad_cast.
    const auto& troops = dynamic_cast<const OfferLobbyTroopsConfig&>(Offer("lobby_troops_chests"));
    const auto& selectable = dynamic_cast<const OfferSelectableHeroConfig&>(Offer("selectable_starter_hero"));
    // Returns a closure that pays when called, not now. key is copied as a pointer, which holds
    // because the keys passed are string literals.
    auto take = [this](const char* key) { return [this, key] { Offer(key).TakeReward(locator); }; };
    // Where a payout has both, currency is booked first, its event follows, and heroes or units
    // come last. The double lobby payout leaves the entries as they are and passes 2 as the
    // coefficient. A selectable offer without picks logs an error and returns normally. The VIP
    // trial books gems without an EventTransactionCurrencyDelayed.
    const ActionCase cases[] = {
        {"lobby currency", take("lobby_gold_pack"),
         {"AddCurrencyDelayed(gold, 12000, lobby, lobby_gold_pack)",
          "Publish EventTransactionCurrencyDelayed(lobby_gold_pack, token)"}},
        {"lobby hero", take("lobby_hero_ash_mage"),
         {"Field(offer lobby_hero_ash_mage, source, bank)", "AddCurrencyDelayed(gold, 5000, bank, lobby_hero_ash_mage)",
          "AddCurrencyDelayed(gems, 200, bank, lobby_hero_ash_mage)",
          "Publish EventTransactionCurrencyDelayed(lobby_hero_ash_mage, token)", "AddHero(ash_mage, 10, 15)"}},
        {"lobby troops", take("lobby_troops_chests"),
         {"Field(offer lobby_troops_chests, source, offer_lobby_troops)",
          "AddChestTroops(offer lobby_troops_chests, [troop_chest_basic x2, troop_chest_grand x1], 1, 15)"}},
        {"lobby troops double", [&] { troops.TakeRewardDouble(locator); },
         {"Field(offer lobby_troops_chests, source, offer_lobby_troops)",
          "AddChestTroops(offer lobby_troops_chests, [troop_chest_basic x2, troop_chest_grand x1], 2, 15)"}},
        // Level 12 pays the entry from level 10 on.
        {"beginner", take("beginner_bundle"),
         {"Field(offer beginner_bundle, source, bank)", "AddCurrencyDelayed(gold, 5000, bank, beginner_bundle)",
          "AddCurrencyDelayed(gems, 250, bank, beginner_bundle)",
          "AddCurrencyDelayed(badges_x2, 2, bank, beginner_bundle)",
          "Publish EventTransactionCurrencyDelayed(beginner_bundle, token)", "AddUnits(ash_mage, 8, archer_3, 4, 15)"}},
        {"one hero", [&] { selectable.TakeRewardSelected(locator, "ember_knight"); }, {"AddHero(ember_knight, 1, 15)"}},
        {"three heroes", [&] { selectable.TakeRewardSelected(locator, "ash_mage", "ember_knight", "ash_mage"); },
         {"AddHeroes([ash_mage, ember_knight, ash_mage], 15)"}},
        {"selectable without picks", take("selectable_starter_hero"),
         {"LogError(Impossible to determine reward with this call)"}},
        {"battle pass levels", take("battlepass_levels_3"),
         {"GetExperienceRequiredForNextLevels(season_pass, 3)",
          "AddBattlePassPointsDelayed(season_pass, 300, pass token)"}},
        {"premium pass", take("premium_season_pass_offer"), {"Upgrade(season_pass, 5)"}},
        {"premium campaign", take("premium_campaign_first_set"), {"BuyCurrentTaskSet"}},
        {"subscription", take("subscription_vip_month"),
         {"AddSubscriptionDuration(vip, 2592000)", "Publish EventOfferSubscriptionTaked(subscription_vip_month)"}},
        {"daruv trial", take("daruv_trial"),
         {"AddSubscriptionDuration(daruvDemo, 86400)", "Wallet.Add(badges_x4, 2, bank, daruv_trial)",
          "Publish EventOfferDaruvDemoTaked(daruv_trial)"}},
        // 15 held under a limit of 20: 5 of the 5 fit; the gems go in full under the trials' token.
        {"vip trial", take("vip_trial"),
         {"AddSubscriptionDuration(vipDemo, 86400)", "Wallet.Add(auto_battle, 5, bank, vip_trial)",
          "AddCurrencyDelayed(gems, 20, bank, vip_trial)", "Publish EventOfferVipDemoTaked(vip_trial)"}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        rec.Calls.clear();
        rec.Tokens.clear();
        c.pay();
        EXPECT_EQ(rec.Calls, c.expected);
        for (const PlacementTokenPtr& token : rec.Tokens) EXPECT_EQ(token, rec.Tokens.front());
    }
    // The entries are embedded rows whose chests resolve.
    ASSERT_EQ(troops.Entries.size(), 2u);
    EXPECT_EQ(troops.Entries[0].TroopChestIdRef(), manager->TroopChestTable()->Item("troop_chest_basic"));
    EXPECT_EQ(troops.Entries[1].TroopChestIdRef(), manager->TroopChestTable()->Item("troop_chest_grand"));
    EXPECT_EQ(troops.Entries[0].ConfigName(), "offerLobbyTroopsEntry");
    EXPECT_TRUE(troops.DoubleOfferAvailable());
}

TEST_F(OfferRowsTest, TheVipTrialClampsItsAutoBattlesAndNeverTakesAny) {
    // Held, AutobattleCount (limit 20) and what reaches the wallet.
    const int32_t cases[][3] = {{15, 10, 5}, {0, 10, 10}, {20, 10, 0}, {25, 10, 0}};
    std::string rows;
    // The held amount is part of the row key, so the values in the first column must differ, or
    // two rows would share a key.
    for (const auto& [held, count, added] : cases) {
        const std::string key = "vip_" + std::to_string(held);
        rows += (rows.empty() ? "\"" : ", \"") + key + R"(": {"Key": ")" + key +
                R"(", "DurationInSeconds": 60, "GemsCount": 7, "AutobattleCount": )" + std::to_string(count) + "}";
    }
    manager.SetTable("offerVipDemo", "{" + rows + "}");
    for (const auto& [held, count, added] : cases) {
        const std::string key = "vip_" + std::to_string(held);
        SCOPED_TRACE(key);
        wallet->Held = held;
        rec.Calls.clear();
        rec.Tokens.clear();
        Offer(key).TakeReward(locator);
        // Subscription, wallet, gems and event. The wallet is called even when the amount is 0, so
        // the count stays at four.
        ASSERT_EQ(rec.Calls.size(), 4u);
        // For 15 held the clamp returns 20 - 15 = 5. For 25 held it returns 20 - 25 = -5, and the
        // payout must turn that into 0; otherwise the trial would take auto battles from the
        // player.
        EXPECT_EQ(rec.Calls[1], Ember::Format("Wallet.Add(auto_battle, {0}, bank, {1})", added, key));
        EXPECT_EQ(rec.Calls[2], Ember::Format("AddCurrencyDelayed(gems, 7, bank, {0})", key));
        ASSERT_EQ(rec.Tokens.size(), 1u);
        // The gems go under the token from DemoPlacement and not under a new one as in the bank
        // payouts.
        EXPECT_EQ(rec.Tokens[0], rec.DemoToken);
    }
}

TEST_F(OfferRowsTest, TheBeginnerEntryIsTheLastPassedBeforeTheFirstAboveTheLevel) {
    auto entry = [](int level, int gold) {
        // Each entry gets its own gold amount, which later identifies the chosen one. Hero and
        // troops are the same in all of them, so the level alone tells the entries apart.
        return R"({"MinCampaignLevel": )" + std::to_string(level) + R"(, "GoldAmount": )" + std::to_string(gold) +
               R"(, "HeroId": "ember_knight", "HeroAmount": 1, "TroopsLevelId": "footman_1", "TroopsAmount": 1})";
    };
    const std::string a = entry(1, 100), b = entry(10, 200), c = entry(20, 300);
    manager.SetTable("offerBeginner", R"({"K": {"Key": "K", "entries": [)" + a + ", " + b + ", " + c + R"(]},
                                         "unordered": {"Key": "unordered", "entries": [)" + a + ", " + c + ", " + b +
                                          R"(]}, "empty": {"Key": "empty", "entries": []}})");
    struct Case {
        const char* key;
        int32_t level;
        int32_t gold;  // 0: no entry
    };
    // The search walks the list and stops at the first level above the player's. K at 9 passes 1
    // and stops at 10, giving 100; K at 25 passes all three, giving 300. "unordered" has the
    // levels 1, 20, 10, so at 15 it stops at 20 and does not reach 10: it gives 100, not 200. K at
    // 0 stops at once and has no entry.
    const Case cases[] = {{"K", 0, 0},          {"K", 1, 100},     {"K", 9, 100},      {"K", 10, 200},
                          {"K", 25, 300},       {"unordered", 15, 100}, {"empty", 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Ember::Format("{0} at {1}", c.key, c.level));
        const auto& row = dynamic_cast<const OfferBeginnerConfig&>(Offer(c.key));
        // TakeReward and CheckReward read the level from the player service, while
        // GetEntryByCampaignLevel gets it as an argument, so both are given the same value.
        player->Level = c.level;
        if (c.gold != 0) {
            EXPECT_EQ(row.GetEntryByCampaignLevel(c.level).GoldAmount(), c.gold);
            continue;
        }
        const std::string message =
            Ember::Format("No rewards for beginner offer found for level: {0} in offer: {1}", c.level, c.key);
        ExpectFailsUntouched<Ember::GameDesignException>([&] { row.TakeReward(locator); }, message);
        ExpectFailsUntouched<Ember::GameDesignException>([&] { row.CheckReward(locator); }, message);
    }
}

TEST_F(OfferRowsTest, TheOtherKindsCheckTheirDataBeforeAnyEffect) {
    // These entries start at level 1 or 0, so they apply at the fake player's default level of 1,
    // and a failure comes from the hero or level id, not from the search. The third row has no
    // hero part and is valid; it is paid at the end of the test.
    manager.SetTable("offerBeginner",
                     R"({"no_hero": {"Key": "no_hero", "entries": [{"MinCampaignLevel": 1, "HeroAmount": 2,
                             "TroopsLevelId": "footman_1", "TroopsAmount": 1}]},
                         "no_level": {"Key": "no_level", "entries": [{"MinCampaignLevel": 1, "HeroId": "ash_mage",
                             "HeroAmount": 2, "TroopsLevelId": "nowhere", "TroopsAmount": 1}]},
                         "squads_only": {"Key": "squads_only", "entries": [{"MinCampaignLevel": 0,
                             "TroopsLevelId": "footman_1", "TroopsAmount": 3}]}})");
    manager.SetTable("offerLobbyHero", R"({"lobby_nobody": {"Key": "lobby_nobody", "HeroId": "nobody"}})");
    // An empty list and a list whose amounts are all 0 count the same: nothing to give. In the
    // third row the first chest is fine, so the bad second one shows that later entries are
    // examined before the grant.
    manager.SetTable("offerLobbyTroops",
                     R"({"no_entries": {"Key": "no_entries", "entries": []},
                         "all_zero": {"Key": "all_zero", "entries": [{"TroopChestId": "troop_chest_basic",
                             "ChestAmount": 0}]},
                         "bad_chest": {"Key": "bad_chest", "entries": [{"TroopChestId": "troop_chest_basic",
                             "ChestAmount": 1}, {"TroopChestId": "nowhere", "ChestAmount": 1}]}})");
    // The shipped pass type is "season_pass"; this one differs only in letter case.
    manager.SetTable("offerBattlepassLevels",
                     R"({"bad_pass": {"Key": "bad_pass", "Levels": 2, "BattlepassTypeId": "Season_Pass"}})");
    manager.SetTable("offerPremiumBattlepass", R"({"no_reward": {"Key": "no_reward", "RewardId": ""}})");
    struct Case {
        const char* key;
        std::string message;
    };
    const Case design[] = {
        {"no_hero", "Offer [ no_hero ] has no valid HeroId"},
        {"no_level", "Offer [ no_level ] has no valid TroopsLevelId"},
        {"lobby_nobody", "Offer [ lobby_nobody ] has no valid HeroId"},
        {"no_entries", "No rewards for AddChestTroops in offer no_entries"},
        {"all_zero", "No rewards for AddChestTroops in offer all_zero"},
        {"bad_chest", "Offer [ bad_chest ] has no valid TroopChestId"},
        {"no_reward", "Offer [ no_reward ] has no valid RewardId"},
    };
    for (const Case& c : design) {
        SCOPED_TRACE(c.key);
        ExpectFailsUntouched<Ember::GameDesignException>([&] { Check(c.key).CheckReward(locator); }, c.message);
        ExpectFailsUntouched<Ember::GameDesignException>([&] { Offer(c.key).TakeReward(locator); }, c.message);
    }
    // The pass type is compared exactly, letter case included.
    ExpectFailsUntouched<Ember::ArgumentException>([&] { Offer("bad_pass").TakeReward(locator); },
                                                   "Invalid battle pass type: Season_Pass");
    ExpectFailsUntouched<Ember::ArgumentException>([&] { Check("bad_pass").CheckReward(locator); },
                                                   "Invalid battle pass type: Season_Pass");
    const auto& troops = dynamic_cast<const OfferLobbyTroopsConfig&>(Offer("all_zero"));
    ExpectFailsUntouched<Ember::GameDesignException>([&] { troops.TakeRewardDouble(locator); },
                                                     "No rewards for AddChestTroops in offer all_zero");

    // A trial missing one of its services starts nothing, the subscription included.
    ServiceLocatorCore partial;
    partial.Register<IConfigManager>(std::shared_ptr<IConfigManager>(std::shared_ptr<void>(), manager.Manager()));
    partial.Register<Meta::Managers::IVipService>(std::make_shared<FakeVip>(rec));
    partial.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<FakeBus>(rec));
    partial.Register<Meta::Managers::IRewardManager>(std::make_shared<FakeRewards>(rec));
    partial.Register<Meta::Managers::IPlayerWalletManager>(wallet);
    // The limits matter only after the subscription has been extended, so the payout has to fetch
    // its services up front. Fetched on first use, the missing one would surface with the trial
    // already started.
    ExpectFailsUntouched<Ember::Exception>([&] { Offer("vip_trial").TakeReward(partial); },
                                           "Meta.Managers.ICurrencyLimits not registered!");
    rec.Calls.clear();
    // The Daruv trial does not ask for the limits, so the same locator is enough for it. This
    // shows that the failure above comes from the missing service and not from the locator as
    // such.
    Offer("daruv_trial").TakeReward(partial);
    EXPECT_EQ(rec.Calls.front(), "AddSubscriptionDuration(daruvDemo, 86400)");

    // A unit part with nothing to grant may name nothing; the rest is still paid.
    rec.Calls.clear();
    Offer("squads_only").TakeReward(locator);
    ASSERT_FALSE(rec.Calls.empty());
    // With no heroes to give, the payout uses AddTroops in place of AddUnits. The row has no
    // price, for which FromPrice gives Unknown, yet the source is 15: beginner offers do not take
    // it from the price.
    EXPECT_EQ(rec.Calls.back(), "AddTroops(footman_1, 3, 15)");
}

TEST_F(OfferRowsTest, PickedHeroesMustNameHeroesOfTheOffersSet) {
    const auto& row = dynamic_cast<const OfferSelectableHeroConfig&>(Offer("selectable_starter_hero"));
    std::string missing;
    try {
        (void)manager->HeroTable()->Item("nobody");
    } catch (const Ember::Exception& e) {
        // The expected text is taken from the hero table itself, so the test shows that the
        // table's own error gets through, without copying its wording.
        missing = e.Message();
    }
    // Without this, a table that did not throw would leave an empty text to compare with.
    ASSERT_FALSE(missing.empty());
    const std::string outside = "Hero [ tide_caller ] is not in the hero set of offer [ selectable_starter_hero ]";
    ExpectFailsUntouched<Ember::Exception>([&] { row.TakeRewardSelected(locator, "nobody"); }, missing);
    // The first two picks are valid, and an empty third one is an error, not an unused slot.
    ExpectFailsUntouched<Ember::Exception>([&] { row.TakeRewardSelected(locator, "ash_mage", "ash_mage", ""); },
                                           [&] {
                                               try {
                                                   (void)manager->HeroTable()->Item("");
                                               } catch (const Ember::Exception& e) {
                                                   return e.Message();
                                               }
                                               return std::string();
                                           }());
    // tide_caller is a real hero, so the lookup succeeds and it is the offer's set that rejects
    // it.
    ExpectFailsUntouched<Ember::GameLogicMetaException>([&] { row.TakeRewardSelected(locator, "tide_caller"); },
                                                        outside);
    // The bad pick is last, so the two good ones must not have been granted by then.
    ExpectFailsUntouched<Ember::GameLogicMetaException>(
        [&] { row.TakeRewardSelected(locator, "ember_knight", "ash_mage", "tide_caller"); }, outside);
    ExpectFailsUntouched<Ember::GameLogicMetaException>(
        [&] { row.CheckSelected(locator, {"ember_knight", "tide_caller"}); }, outside);
    rec.Calls.clear();
    // The same hero may be picked twice, and a passing check leaves no call.
    EXPECT_NO_THROW(row.CheckSelected(locator, {"ash_mage", "ash_mage", "ember_knight"}));
    EXPECT_EQ(rec.Calls, Log{});
}

}  // namespace
}  // namespace Model::Configs
