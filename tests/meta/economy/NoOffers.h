#pragma once
// An offer registry that holds no offers and needs no collaborator: for tests of what resolves
// it (the criteria processors do) without the offers themselves.

#include <functional>
#include <memory>

#include "meta/economy/EconomyServices.h"

namespace EconomyTesting {

struct NoOffers : Meta::Managers::OfferService {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

inline std::function<std::shared_ptr<Meta::Managers::OfferService>()> NoOffersFactory() {
    return [] { return std::make_shared<NoOffers>(); };
}

}  // namespace EconomyTesting
