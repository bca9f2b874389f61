#pragma once

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// The battle passes by their type id: the normal one or the arena one. Any other id is an
// ArgumentException "Invalid battle pass type: <id>".
class IBattlePassProvider : public virtual Core::ServiceLocation::IService {
public:
    // The experience of levels further levels from the pass's current level, the endless
    // step counting for each level beyond its maximum.
    virtual int32_t GetExperienceRequiredForNextLevels(const std::string& battlePassType, int32_t levels) = 0;
    // Opens the pass's premium rewards and adds the experience of extraLevels.
    virtual void Upgrade(const std::string& battlePassType, int32_t extraLevels) = 0;
    // The pass's own token for its delayed grants.
    virtual Core::PlacementTokenPtr Placement(const std::string& battlePassType) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IBattlePassProvider, "Meta.Managers.IBattlePassProvider")
