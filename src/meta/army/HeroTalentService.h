#pragma once
// The hero talents as the roster tells them about levels. Until the talents are kept here
// the roster's calls change nothing.

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class HeroTalentService : public virtual Core::ServiceLocation::IService {
public:
    // Unlocks the hero's talents that open at the level.
    virtual void UpdateUnlockedTalentsForHero(const std::string& heroKey, int32_t heroLevel) {
        (void)heroKey;
        (void)heroLevel;
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::HeroTalentService, "Meta.Managers.HeroTalentService")
