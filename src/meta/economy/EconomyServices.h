#pragma once
// The economy feature's services as the rule commands call them. Their behaviour comes with
// the economy feature; until then each member fails loudly.

#include <cstdint>
#include <optional>
#include <vector>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "meta/economy/CardChestService.h"
#include "services/IServiceLocator.h"
#include "math/OrderedDictionary.h"
#include "meta/state/INewDayManagerPeon.h"
#include "services/ICommandTimeManager.h"
#include "services/economy/IOfferService.h"
#include "services/economy/IShopOffer.h"

namespace Model::Configs {
class IConfigManager;
class IOffer;
class OfferBeginnerConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

namespace SaveData {
class OfferServiceSaveData;
}

// The player's registered shop offers over the "offers" section: each live offer shares its
// record with the section. The registry and the section's maps keep insertion order, which the
// device and the server share (loading walks the saved records in file order).
class OfferService : public IOfferService,
                     public INewDayManagerPeon,
                     public Core::ServiceLocation::IServiceLocation,
                     public Core::ServiceLocation::IServiceLocationTear {
public:
    using Registry = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<IShopOffer>>;

    // A pair of lobby hero offers a server schedule may open.
    struct OfferPair {
        std::string Key;
        std::string OfferX1;
        std::string OfferX12;
        std::string ToString() const;
    };
    // A non-empty message is broken data; otherwise a false result means nothing to do (a pair
    // is already live until Timestamp, or no hero needs an offer).
    struct PairChoice {
        bool Chosen = false;
        std::string ErrorMessage;
        std::optional<OfferPair> Pair;
        int64_t Timestamp = -1;
    };

    // Resolves its collaborators and loads the saved offers.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Lets go of the live offers, whose criteria hold this service, and of the bus, whose
    // pending events may hold the offers.
    void TearDown() override {
        registry_.Clear();
        bus_.reset();
    }

    bool HasOffer(const std::string& key) override;
    std::shared_ptr<IShopOffer> GetOffer(const std::string& key) override;
    template <class T>
    std::shared_ptr<T> GetOffer(const std::string& key) {
        return std::dynamic_pointer_cast<T>(GetOffer(key));
    }
    // Warns when the id is not registered; an offer of another kind gives null.
    template <class T>
    std::shared_ptr<T> FindRegisteredOffer(const std::string& offerId) {
        std::shared_ptr<IShopOffer> offer;
        if (!registry_.TryGetValue(offerId, offer)) {
            LogWarning("Can't find registered offer with id: " + offerId);
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(offer);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetOffersOfType() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& entry : registry_) {
            if (auto offer = std::dynamic_pointer_cast<T>(entry.second)) found.push_back(std::move(offer));
        }
        return found;
    }
    const Registry& Offers() const { return registry_; }

    void Add(std::shared_ptr<IShopOffer> offer, int64_t expireAt) override;
    // Builds the row's offer with a new record and adds it; a key without a row is refused.
    virtual void CreateOffer(const std::string& offerKey, int64_t expireAt);
    // Deletes both saved entries and publishes, registered or not.
    virtual void Remove(const std::string& key);

    // The saved expiry, -1 when the offer has none.
    int64_t GetExpired(const std::string& key) override;
    // Deletes the offer's expiry, so that it no longer expires.
    virtual void RemoveOfferDueDate(const std::string& key);
    bool HasExpiredOffers(int64_t timestamp);
    // Removes every offer whose expiry is at most the command time.
    void RemoveExpiredOffers() override;

    bool IsNewDay(int64_t timestamp) override { return HasExpiredOffers(timestamp); }
    // Sweeps with the command time, not with the given one.
    void ProcessNewDay(int64_t timestamp) override;

    PairChoice TryChooseOfferPair(const std::string& offerScheduleString);
    void SetSelectedHero(const std::string& offerKey, const std::string& heroId, int32_t heroIndex);

    const Model::Configs::OfferBeginnerConfig* GetBeginnerOffer();
    virtual void ResetBeginnerOffer();
    const Model::Configs::IOffer* FindConfigBySku(const std::string& sku);
    std::shared_ptr<IShopOffer> FindOffer(const std::string& sku);

protected:
    SaveData::OfferServiceSaveData& Section();

private:
    void Load();
    void LogWarning(const std::string& text);
    void LogError(const std::string& text);
    void LogInfo(const std::string& text);

    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    SaveData::OfferServiceSaveData* section_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<ICommandTimeManager> time_;
    Registry registry_;
    std::vector<std::string> expiredScratch_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::OfferService, "Meta.Managers.OfferService")
