// The economy reports over the bundled tables: event in, JSON text out.

#include "client/features/analytics/EconomyAnalytics.h"

#include <gtest/gtest.h>

#include <any>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "base/Exceptions.h"
#include "client/core/ITransaction.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/TransactionEvents.h"
#include "config/IConfigManager.h"
#include "config/OfferRegistryFakes.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/OfferTroopsConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/EventPassiveReward.h"
#include "meta/economy/GachaEvents.h"
#include "meta/progression/EventRouletteSpinCall.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/EventOfferScheduled.h"
#include "records/economy/OfferData.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IPlayerWalletManager.h"
#include "support/IdleTransaction.h"

namespace Client {
namespace {

using Meta::Economy::CurrencyChangeInfo;
using Meta::Managers::IAnalyticsManager;
using Meta::Managers::PayloadProperty;

// A wallet that never changes: Add does nothing and each currency has 77, the balance expected in
// all currency reports.
struct FixedWallet final : Meta::Managers::IPlayerWalletManager {
    int32_t Get(const Model::Configs::CurrencyConfig&) override { return 77; }
    void Add(const Model::Configs::CurrencyConfig&, int32_t, const CurrencyChangeInfo*) override {}
};

// Turns a position into a recognisable caption, so position 3 shows up as caption_3 in the spin
// report. Key starts empty, meaning no roulette is running, and a test fills it in midway.
struct FixedRoulette final : Analytics::IAnalyticsRoulette {
    std::optional<std::string> CurrentRouletteKey() const override { return Key; }
    std::string RewardCaptionAt(int32_t position) const override { return "caption_" + std::to_string(position); }
    std::optional<std::string> Key;
};

// An offer over a bundled offer row.
class RowOffer final : public Model::Configs::Testing::ShopOfferSlots {
public:
    // Keeps a plain pointer to the row, which belongs to the config tables, so the offer must not
    // be used after they are gone.
    explicit RowOffer(const Model::Configs::IOffer* row) : row_(row) {}
    const Model::Configs::IOffer* OfferConfig() const override { return row_; }
    bool IsBought() const override { return false; }
    const Meta::Managers::IOfferCriteria* Criteria() const override { return nullptr; }
    const Meta::Managers::ShopOfferRecord& SaveData() const override { return record_; }

private:
    const Model::Configs::IOffer* row_;
    Meta::Managers::ShopOfferRecord record_;
};

// Registers the services first, builds the reporter from them and then switches on each group of
// events by its own call. Tests publish events and compare the recorded texts.
class EconomyAnalyticsTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The shared pointer is built around an empty owner: it points at the manager but never
        // deletes it. config_ stays the real owner and has to outlive each use through the
        // locator.
        locator_.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()));
        locator_.Register<Meta::Managers::IPlayerWalletManager>(
            std::static_pointer_cast<Meta::Managers::IPlayerWalletManager>(std::make_shared<FixedWallet>()));
        locator_.Register<Meta::Managers::CurrencyAlias>();
        locator_.Register<Analytics::IAnalyticsRoulette>(std::static_pointer_cast<Analytics::IAnalyticsRoulette>(roulette_));
        economy_ = std::make_unique<Analytics::EconomyAnalytics>(*AnalyticsManager::Instance(), locator_);
        economy_->SubscribeChestAction();
        economy_->SubscribeCurrency();
        economy_->SubscribeRoulette();
        economy_->SubscribeTransactionEnded();
        economy_->SubscribeTransactionFailed();
        economy_->SubscribeTransactionStarted();
        economy_->SubscribePassiveReward();
        economy_->SubscribeOfferScheduled();
        // The loaded flag, the screen source and any stored payload belong to the shared manager,
        // not to this fixture, so TearDown has to undo them. The screen name "Main" returns in the
        // currency reports.
        AnalyticsManager::Instance()->SetGameLoaded(true);
        AnalyticsManager::Instance()->SetScreenSource([] { return std::string("Main"); });
    }
    void TearDown() override {
        economy_.reset();
        AnalyticsManager::Instance()->SetScreenSource(nullptr);
        AnalyticsManager::Instance()->SetGameLoaded(false);
        // Clears an offer that a test may have left under this transaction, so that it does not
        // stay behind in the manager.
        AnalyticsManager::Instance()->RemovePayloadField(IAnalyticsManager::OwnerOf(*transaction_));
        AnalyticsFixture::TearDown();
    }
    template <class T>
    void Publish(T event) {
        ServiceBus::Instance().Publish(event);
    }
    const Model::Configs::CurrencyConfig* Currency(const std::string& key) { return config_->CurrencyTable()->Item(key); }
    std::shared_ptr<Meta::Managers::IShopOffer> Offer() {
        return std::make_shared<RowOffer>(config_->OfferTroopsTable()->Item("bank_troops_archers"));
    }
    // Files the offer under the transaction as its owner; the transaction events carry only the
    // transaction, and the reporter finds the offer through it.
    void StoreOffer() {
        AnalyticsManager::Instance()->AddPayloadField(IAnalyticsManager::OwnerOf(*transaction_), PayloadProperty::offer,
                                                      std::any(Offer()));
    }

    // Declared first and therefore destroyed last, after the locator and the reporter that may
    // point into its tables.
    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<FixedRoulette> roulette_ = std::make_shared<FixedRoulette>();
    std::shared_ptr<Shop::ITransaction> transaction_ = std::make_shared<TestSupport::IdleTransaction>();
    std::unique_ptr<Analytics::EconomyAnalytics> economy_;
};

TEST_F(EconomyAnalyticsTest, ChestsFromTheCampaignAndFromAGachaDrop) {
    // Only the address is used: it is the key that joins the stored source to the drop event, and
    // the value 0 plays no part.
    const int owner = 0;
    AnalyticsManager::Instance()->AddPayloadField(&owner, PayloadProperty::source, std::any(std::string("mail")));
    std::vector<const Model::Configs::HeroConfig*> heroes{config_->HeroTable()->Item("ember_knight"),
                                                          config_->HeroTable()->Item("tide_caller")};
    std::vector<const Model::Configs::TroopsLevelConfig*> troops{config_->TroopsLevelTable()->Item("footman_2")};
    // The event takes troops before heroes, but the reward text lists the heroes first:
    // ember_knight/tide_caller/footman_2.
    Publish(Meta::Managers::EventGachaDrop(&owner, "chest_troops_large", troops, heroes));
    // A campaign chest is reported as "get" with a null reward and the fixed source "campaign";
    // the stored "mail" must not reach it.
    Publish(Meta::Managers::EventNewCampaignChest(config_->CampaignChestTable()->Item("campaign_chest_troops")));
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{
                  R"(chest_action {"action":"open","chest_id":"chest_troops_large","reward_id":"ember_knight/tide_caller/footman_2","source":"mail"})",
                  R"(chest_action {"action":"get","chest_id":"campaign_chest_troops","reward_id":null,"source":"campaign"})"}));
}

// Seven changes are published from the table and three are reported; an eighth follows once a
// roulette is running.
TEST_F(EconomyAnalyticsTest, WalletChangesReportOnlyWhatAsksToBeReported) {
    auto transactionStep = CurrencyChangeInfo(std::string("shop"), std::string("pack"));
    // A step of a larger transaction: the total is known, but the change is not marked as
    // completed.
    transactionStep.TransactionTotalAmount = 500;
    auto transactionEnd = transactionStep;
    transactionEnd.IsCompleted = true;
    auto fields = std::make_shared<CurrencyChangeInfo::FieldMap>();
    // Extra fields are merged into the report. "screen" replaces the manager's "Main" with "Shop",
    // and "extra" is added at the end.
    fields->SetItem("screen", "Shop");
    fields->SetItem("extra", "1");
    const CurrencyChangeInfo withFields(std::string("quest"), std::string("q1"), fields);
    const CurrencyChangeInfo reward(std::string("reward"), std::nullopt);
    const auto* gold = Currency("gold");
    struct Case {
        const Model::Configs::CurrencyConfig* currency;
        int32_t change;
        std::optional<CurrencyChangeInfo> info;
        bool send;
    };
    // The first four rows stay silent, each for a different reason: the send flag is off, the
    // transaction is unfinished, there is no info, or the info says no report is required. The
    // completed transaction reports its total of 500, not the change of 100.
    const std::vector<Case> cases = {
        {gold, 5, reward, false},
        {gold, 100, transactionStep, true},
        {gold, 100, std::nullopt, true},
        {gold, 5, CurrencyChangeInfo::NotRequired(), true},
        {gold, 100, transactionEnd, true},
        {Currency("hard"), -3, withFields, true},
        {Currency("roulette_spins"), 1, reward, true},
    };
    for (const auto& c : cases) Publish(Meta::BusEvents::EventCurrencyChanged(c.currency, c.change, 0, c.info, c.send));
    // Set between two changes of the same currency, so season_id turns from "no_roulette" into the
    // key. The key is looked up when a change arrives.
    roulette_->Key = "spring_roulette";
    Publish(Meta::BusEvents::EventCurrencyChanged(Currency("roulette_spins"), 2, 0, reward, true));
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{
                  R"(gold {"value":500,"category":"shop","item_id":"pack","balance":77,"screen":"Main"})",
                  R"(hard {"value":-3,"category":"quest","item_id":"q1","balance":77,"screen":"Shop","extra":"1"})",
                  R"(roulette_spins {"value":1,"category":"reward","item_id":null,"balance":77,"screen":"Main","season_id":"no_roulette"})",
                  R"(roulette_spins {"value":2,"category":"reward","item_id":null,"balance":77,"screen":"Main","season_id":"spring_roulette"})"}));
}

TEST_F(EconomyAnalyticsTest, SpinsOffersAndPassiveIncome) {
    // Published before a key is set. Here a missing roulette gives a null season_id, unlike the
    // "no_roulette" text in the currency report. Position 3 gives the caption, 20 the value and
    // the last 2 the multiplier.
    Publish(Meta::Managers::EventRouletteSpinCall(3, 20, Meta::Progression::SpinCallSource::Horseshoe, 2));
    roulette_->Key = "spring_roulette";
    Publish(Meta::Managers::EventRouletteSpinCall(1, 5, Meta::Progression::SpinCallSource::AutoRoll, 1));
    // The two times pass through unchanged as whole numbers, start before end.
    Publish(Meta::BusEvents::EventOfferScheduled{Offer(), 1767225600, 4102444800});
    Publish(Meta::Managers::EventPassiveReward(120, 3));
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{
                  R"(spin_roulette {"source":"Horseshoe","value":20,"multiplier":2,"reward_name":"caption_3","season_id":null})",
                  R"(spin_roulette {"source":"AutoRoll","value":5,"multiplier":1,"reward_name":"caption_1","season_id":"spring_roulette"})",
                  R"(offer_schedule {"category":"bank_troops","offer_id":"bank_troops_archers","start_time":1767225600,"end_time":4102444800})",
                  R"(passive_rewards_claimed {"soft":120,"hard":3})"}));
}

// Follows one transaction through nine steps and expects just four reports. A stored offer
// survives a start, and is used up by an end or a failure.
TEST_F(EconomyAnalyticsTest, TransactionsReportTheirStoredOfferUntilTheyEnd) {
    // No offer is stored yet, so this start has nothing to report.
    Publish(EventTransactionStarted(transaction_));
    StoreOffer();
    Publish(EventTransactionStarted(transaction_));
    // A second start reports again, which shows that starting reads the offer without removing it.
    Publish(EventTransactionStarted(transaction_));
    Publish(EventTransactionEnded(transaction_));
    // The end before this one took the offer away, so this one is silent.
    Publish(EventTransactionEnded(transaction_));
    // Stored again because the end removed it; without this the failure below would have no offer
    // to report.
    StoreOffer();
    Publish(EventTransactionFailed(transaction_, std::make_exception_ptr(Ember::InvalidOperationException("store closed"))));
    // Silent as well, since the first failure used up the offer; the null exception therefore
    // never has to be turned into text.
    Publish(EventTransactionFailed(transaction_, nullptr));
    const std::string started = R"(transaction_started {"offer":"bank_troops_archers","category":"bank_troops"})";
    const auto reports = Reports();
    // Stops the test on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(reports.size(), 4U);
    EXPECT_EQ(reports[0], started);
    EXPECT_EQ(reports[1], started);
    // The criteria text appears although RowOffer gives null for Criteria(), so it cannot come
    // from that object.
    EXPECT_EQ(reports[2],
              R"(transaction_ended {"offer":"bank_troops_archers","category":"bank_troops","criteria":"offer_condition_purchase","price":0})");
    // Searching backwards from position 0 makes this a test of the beginning alone. The exception
    // text is left open, and the next check looks just for its message.
    EXPECT_EQ(reports[3].rfind(R"(transaction_failed {"offer":"bank_troops_archers","category":"bank_troops","exception":")", 0), 0U);
    EXPECT_NE(reports[3].find("store closed"), std::string::npos);
}

}  // namespace
}  // namespace Client
