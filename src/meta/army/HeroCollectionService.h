#pragma once
// The hero collections as the roster tells them about shard grants. Until the collections are
// kept here the roster's calls change nothing.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class HeroCollectionService : public virtual Core::ServiceLocation::IService {
public:
    // Opens the collection feature once any collection task is completed.
    virtual void UpdateHeroCollectionTaskProgress() {}
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::HeroCollectionService, "Meta.Managers.HeroCollectionService")
