/*
 * Declares the factory that turns an offer kind, a saved record and a config row into a shop offer
 * object.
 */
#pragma once

#include <memory>

#include "services/economy/IShopOfferFactory.h"

namespace Meta::Managers {

// Builds the offer class of each shop offer kind.
class ShopOfferFactory final : public IShopOfferFactory {
public:
    // The row may go unused: some kinds look theirs up from the saved record.
    std::shared_ptr<IShopOffer> CreateOffer(ShopOfferKind kind, Core::ServiceLocation::IServiceLocator& serviceLocator,
                                            std::shared_ptr<SaveData::OfferData> saveData,
                                            const Model::Configs::IOffer* row) override;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ShopOfferFactory, "Meta.Managers.ShopOfferFactory")
