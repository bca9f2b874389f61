#pragma once

#include <cstdint>
#include <string>

#include "services/IServiceLocator.h"
#include "services/progression/IBattlePassProvider.h"

namespace Meta::Managers {

// The passes by type through the locator extension, with its exact comparison and message.
class BattlePassProvider final : public IBattlePassProvider {
public:
    explicit BattlePassProvider(Core::ServiceLocation::IServiceLocator& serviceLocator)
        : serviceLocator_(serviceLocator) {}

    int32_t GetExperienceRequiredForNextLevels(const std::string& battlePassType, int32_t levels) override;
    void Upgrade(const std::string& battlePassType, int32_t extraLevels) override;
    Core::PlacementTokenPtr Placement(const std::string& battlePassType) override;

private:
    Core::ServiceLocation::IServiceLocator& serviceLocator_;
};

}  // namespace Meta::Managers
