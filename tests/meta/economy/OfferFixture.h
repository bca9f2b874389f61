/*
 * Builds a world in which offers can be registered, scheduled and paid out against fixed
 * configuration rows. The constructor fills the tables and registers the services, and the
 * accessors then fetch those services from the locator. One Validator object stands in for both
 * the schedule and the purchase check, so a test sets its answer and reads its questions in one
 * place. Results are read back through the offer save, the recording bus and the logger, which
 * Keys, OfferEvents and Logged turn into plain values to compare.
 */
#pragma once
// The real offer registry, one-time offers and payout over the gacha world, with offer rows of
// several kinds, server schedule pairs of lobby hero offers and one-time troops placements.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GachaFixture.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/OfferPayoutServices.h"
#include "meta/state/IOfferScheduleValidator.h"
#include "records/economy/OfferServiceSaveData.h"

namespace OfferTesting {

// Answers with the task it was given and keeps what it was asked.
struct Validator final : Meta::Managers::IOfferScheduleValidator, Meta::Managers::IOfferPurchaseValidator {
    // The two overloads serve different interfaces and are told apart by their parameters. A
    // schedule question is kept with three parts, such as "p_bram|<expiry>|sig", and a purchase
    // question with two, such as "cur_sku|com.a".
    Meta::CommandProcessor::CommandTask Validate(const std::string& key, int64_t expireAt,
                                                 const std::string& signature) override {
        asked.push_back(key + "|" + std::to_string(expireAt) + "|" + signature);
        return answer;
    }
    Meta::CommandProcessor::CommandTask Validate(const std::string& key, const std::string& sku) override {
        asked.push_back(key + "|" + sku);
        return answer;
    }
    // Returned by both overloads and completed by default. A test assigns a failed or pending task
    // to make the next validation refuse or stay open.
    Meta::CommandProcessor::CommandTask answer = Meta::CommandProcessor::CommandTask::Completed();
    std::vector<std::string> asked;
};

struct World : GachaTesting::World {
    World() {
        config.SetTable("counter", R"({"buys": {"Key": "buys"}})");
        // The iOS ids are crossed over: sku_a has ios.b and sku_b has ios.a. A lookup that
        // compared the wrong platform's id would find the wrong row or one where none is expected.
        config.SetTable("sku", R"({"sku_a": {"Key": "sku_a", "Android": "com.a", "Ios": "ios.b"},
                                   "sku_b": {"Key": "sku_b", "Android": "com.b", "Ios": "ios.a"}})");
        // The rows differ in how they are paid. cur has a full currency price, cur_free an amount
        // without a currency, and cur_sku and cur_promo a store id. cur_promo names no purchase
        // counter, so buying it leaves "buys" alone.
        config.SetTable("offerCurrency", R"({
          "cur": {"Key": "cur", "CurrencyId": "gems", "CurrencyAmount": 5, "PriceCurrencyId": "gold",
                  "PriceCurrencyAmount": 100, "PurchaseCounterId": "buys"},
          "cur_free": {"Key": "cur_free", "CurrencyId": "gems", "CurrencyAmount": 0, "PriceCurrencyAmount": 10},
          "cur_sku": {"Key": "cur_sku", "SkuId": "sku_a", "CurrencyId": "gems", "CurrencyAmount": 0,
                      "PurchaseCounterId": "buys"},
          "cur_promo": {"Key": "cur_promo", "SkuId": "sku_b", "CurrencyId": "gems", "CurrencyAmount": 2,
                        "IsPromoFlag": true}})");
        config.SetTable("offerBankChest", R"({"chest": {"Key": "chest", "RewardChestId": "rc_troops",
            "PriceCurrencyId": "gold", "PriceCurrencyAmount": 100, "PurchaseCounterId": "buys"}})");
        config.SetTable("offerLobbyHero", R"({
          "m1": {"Key": "m1", "HeroId": "mira"}, "m12": {"Key": "m12", "HeroId": "mira"},
          "b1": {"Key": "b1", "HeroId": "bram"}, "b12": {"Key": "b12", "HeroId": "bram"},
          "g1": {"Key": "g1", "HeroId": "ghost"}, "g12": {"Key": "g12", "HeroId": "ghost"}})");
        // p_mira and p_bram are well formed, and p_ghost names a hero without a row. The other
        // four break one rule each: a missing first offer, a missing second one, the same offer
        // twice, and two different heroes.
        config.SetTable("serverScheduleOfferHero", R"({
          "p_mira": {"Key": "p_mira", "OfferX1": "m1", "OfferX12": "m12"},
          "p_bram": {"Key": "p_bram", "OfferX1": "b1", "OfferX12": "b12"},
          "p_ghost": {"Key": "p_ghost", "OfferX1": "g1", "OfferX12": "g12"},
          "p_nox1": {"Key": "p_nox1", "OfferX1": "none", "OfferX12": "m12"},
          "p_nox12": {"Key": "p_nox12", "OfferX1": "m1", "OfferX12": "none"},
          "p_same": {"Key": "p_same", "OfferX1": "m1", "OfferX12": "m1"},
          "p_diff": {"Key": "p_diff", "OfferX1": "m1", "OfferX12": "b12"}})");
        config.SetTable("offerTroops", R"({"t1": {"Key": "t1"}, "t2": {"Key": "t2"}, "t3": {"Key": "t3"}})");
        // Only t1 and t2 have a placement. t3 is a troops offer without one, so it does not count
        // as one-time.
        config.SetTable("placementOfferTroopsOneTime", R"({
          "pl1": {"Key": "pl1", "OfferId": "t1"}, "pl2": {"Key": "pl2", "OfferId": "t2"}})");
        config.SetTable("offerBeginner", R"({"beg": {"Key": "beg"}})");
        locator.Register<Meta::Managers::OneTimeOfferService>();
        locator.Register<Meta::Managers::OfferPayoutService>();
        // The same object goes in under both interfaces, so its list holds both kinds of question
        // in the order asked.
        locator.Register<Meta::Managers::IOfferScheduleValidator>(validator);
        locator.Register<Meta::Managers::IOfferPurchaseValidator>(validator);
    }

    // The recording bus keeps events that own offers, whose criteria hold the bus.
    ~World() { bus->messages.clear(); }

    // The registry loads the saved records when it is first resolved, so a test that seeds
    // OfferSave() has to do so before this call.
    Meta::Managers::OfferService& Offers() { return *locator.GetInstance<Meta::Managers::OfferService>(); }
    Meta::Managers::OneTimeOfferService& OneTime() {
        return *locator.GetInstance<Meta::Managers::OneTimeOfferService>();
    }
    Meta::Managers::OfferPayoutService& Payouts() {
        return *locator.GetInstance<Meta::Managers::OfferPayoutService>();
    }
    Meta::Managers::SaveData::OfferServiceSaveData& OfferSave() {
        return Section<Meta::Managers::SaveData::OfferServiceSaveData>();
    }
    // Keys come in registration order, not sorted: an offer that is removed and added again moves
    // to the end. The cast is needed because Offers() is not const, and the call may be the one
    // that loads the registry.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& entry : const_cast<World*>(this)->Offers().Offers()) keys.push_back(entry.first);
        return keys;
    }
    // Names of the registry's events, in publication order.
    std::vector<std::string> OfferEvents() const {
        std::vector<std::string> names;
        for (const auto& m : bus->messages) {
            // rfind with position 0 tests for a prefix, so EventOfferAdd and EventOffersChanged
            // both match.
            if (m.Name.rfind("EventOffer", 0) == 0) names.emplace_back(m.Name);
        }
        return names;
    }
    // The whole line must match, with its level word where it has one. The search covers the log
    // from its start, so a line written earlier in the test also counts.
    bool Logged(const std::string& line) const {
        return std::find(logger->lines.begin(), logger->lines.end(), line) != logger->lines.end();
    }

    std::shared_ptr<Validator> validator = std::make_shared<Validator>();
};

template <class E>
std::string MessageOf(const std::function<void()>& run) {
    // Compares Message() and not what(). An exception that is not an E leaves the function and
    // fails the test.
    try {
        run();
    } catch (const E& e) {
        return e.Message();
    }
    return "no error";
}

}  // namespace OfferTesting
