#pragma once
// What the placement rows ask of the offer registry. Built per call from the locator.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/IOffer.h"
#include "config/economy/RewardTrack.h"
#include "services/IServiceLocator.h"
#include "services/MetaUIClickAction.h"
#include "services/economy/IOfferService.h"
#include "services/economy/IShopOffer.h"

namespace Model::Configs::Detail {

class PlacementOffers {
public:
    explicit PlacementOffers(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator)
        : service_(RequireService<Meta::Managers::IOfferService>(serviceLocator)) {}

    // Registered under the id; a slot the row leaves empty holds no offer and is not asked for.
    bool Present(const std::optional<std::string>& id) const {
        return id.has_value() && !id->empty() && service_->HasOffer(*id);
    }
    // Registered and not bought.
    bool Open(const std::optional<std::string>& id) const {
        if (!Present(id))
            return false;
        std::shared_ptr<Meta::Managers::IShopOffer> offer = service_->GetOffer(id.value_or(""));
        return offer != nullptr && !offer->IsBought();
    }
    Meta::Managers::IOfferService& Service() const { return *service_; }

private:
    std::shared_ptr<Meta::Managers::IOfferService> service_;
};

// The analytics category of the linked offer; empty when the id names no offer row.
inline std::string AnalyticsCategoryOf(const IOffer* offer) {
    return offer != nullptr ? offer->AnalyticsCategory().value_or("") : std::string();
}

// Offer ids joined with "/", empty ones included, so positions stay readable.
inline std::string JoinOfferIds(std::initializer_list<const std::optional<std::string>*> ids) {
    std::string joined;
    bool first = true;
    for (const std::optional<std::string>* id : ids) {
        if (!first)
            joined += "/";
        joined += id->value_or("");
        first = false;
    }
    return joined;
}

template <class Row>
void InvokeClickAction(const Row& row, Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    (*RequireService<Meta::Utils::MetaUIClickAction<Row>>(serviceLocator))(row);
}

}  // namespace Model::Configs::Detail
