/*
 * Lets a test seed an offer registry, run code against it through IOfferService and read back what
 * was changed. Give puts a FakeShopOffer straight into the offers map and returns it, so that the
 * test can set its public fields. Add stores into the same map but also writes a line to log.
 * GetOffer, HasOffer and GetExpired read that map. FakeShopOfferFactory and FakeCriteria supply
 * the other pieces, and ShopOfferSlots holds the interface methods that stay inert.
 */
#pragma once
// A recording offer registry and the shop offers it holds, for the rows that ask it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "records/economy/OfferData.h"
#include "services/economy/IOfferCriteria.h"
#include "services/economy/IOfferService.h"
#include "services/economy/IShopOffer.h"
#include "services/economy/IShopOfferFactory.h"

namespace Model::Configs::Testing {

// The slots a fake offer does not use.
class ShopOfferSlots : public Meta::Managers::IShopOffer {
public:
    const IOffer* OfferConfig() const override { return nullptr; }
    const Meta::Managers::IOfferPrice* Price() const override { return nullptr; }
    const ActionOfferConfig* OnCriteria() const override { return nullptr; }
    bool IsOnCooldown() const override { return false; }
    void CheckRestrictions() const override {}
    void Payout() override {}
    void InitializeCriteria(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const Meta::Managers::IOfferFlagController* GetFlagController() override { return nullptr; }
};

class FakeShopOffer final : public ShopOfferSlots {
public:
    // The record is shared with the caller, so later changes to it show through SaveData, which
    // dereferences it: it must not be null.
    explicit FakeShopOffer(std::shared_ptr<Meta::Managers::SaveData::OfferData> data)
        : data_(std::move(data)) {}

    bool IsBought() const override { return Bought; }
    // Borrowed from CriteriaChecker and null until a test sets that field.
    const Meta::Managers::IOfferCriteria* Criteria() const override { return CriteriaChecker.get(); }
    const Meta::Managers::ShopOfferRecord& SaveData() const override { return *data_; }

    bool Bought = false;
    std::shared_ptr<Meta::Managers::IOfferCriteria> CriteriaChecker;

private:
    std::shared_ptr<Meta::Managers::SaveData::OfferData> data_;
};

// Makes a fake shop offer over the record it is given.
class FakeShopOfferFactory final : public Meta::Managers::IShopOfferFactory {
public:
    std::shared_ptr<Meta::Managers::IShopOffer> CreateOffer(Meta::Managers::ShopOfferKind,
                                                            Meta::Core::ServiceLocation::IServiceLocator&,
                                                            std::shared_ptr<Meta::Managers::SaveData::OfferData> saveData,
                                                            const IOffer*) override {
        return std::make_shared<FakeShopOffer>(std::move(saveData));
    }
};

class FakeCriteria final : public Meta::Managers::IOfferCriteria {
public:
    explicit FakeCriteria(bool met) : met_(met) {}
    bool IsCriteriaMet() const override { return met_; }
    std::string Description() const override { return std::string(); }

private:
    bool met_;
};

// Logs the calls that change it; reads are answered silently.
class FakeOfferRegistry final : public Meta::Managers::IOfferService {
public:
    struct Entry {
        std::shared_ptr<Meta::Managers::IShopOffer> Offer;
        int64_t ExpireAt;
    };

    // A registered offer, made here.
    FakeShopOffer& Give(const std::string& key, int64_t registeredAt = 0, int64_t expireAt = -1) {
        // Goes round Add, so seeding leaves log empty. The returned reference lasts as long as
        // some owner keeps the offer; seeding the same key again replaces the entry.
        auto offer = std::make_shared<FakeShopOffer>(
            std::make_shared<Meta::Managers::SaveData::OfferData>(key, registeredAt));
        offers[key] = Entry{offer, expireAt};
        return *offer;
    }

    // Only the call is noted; expired entries stay in the map.
    void RemoveExpiredOffers() override { log.push_back("RemoveExpiredOffers"); }
    bool HasOffer(const std::string& key) override { return !key.empty() && offers.count(key) > 0; }
    void Add(std::shared_ptr<Meta::Managers::IShopOffer> offer, int64_t expireAt) override {
        // A copy, because the offer that holds the record is moved into the map below while the
        // key is still needed.
        const std::string key = offer->SaveData().ConfigKey;
        log.push_back(Ember::Format("Add({0}, {1})", key, expireAt));
        offers[key] = Entry{std::move(offer), expireAt};
    }
    std::shared_ptr<Meta::Managers::IShopOffer> GetOffer(const std::string& key) override {
        auto it = offers.find(key);
        return it == offers.end() ? nullptr : it->second.Offer;
    }
    int64_t GetExpired(const std::string& key) override {
        auto it = offers.find(key);
        // 0 means no entry, which differs from the -1 that Give stores by default.
        return it == offers.end() ? 0 : it->second.ExpireAt;
    }

    std::map<std::string, Entry> offers;
    std::vector<std::string> log;
};

}  // namespace Model::Configs::Testing
