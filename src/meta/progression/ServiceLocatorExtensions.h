#pragma once

#include <memory>
#include <string>

#include "meta/progression/AbstractBattlePassManager.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class BattlepassTypeConfig;
}

namespace Meta::Core::ServiceLocation {

class ServiceLocatorExtensions {
public:
    // The normal or the arena battle pass manager, by the alias row's type ids (exact match);
    // any other id is an ArgumentException "Invalid battle pass type: <id>".
    static std::shared_ptr<Managers::AbstractBattlePassManager> GetBattlePass(IServiceLocator& serviceLocator,
                                                                              const std::string& battlePassType);
    static std::shared_ptr<Managers::AbstractBattlePassManager> GetBattlePass(
        IServiceLocator& serviceLocator, const Model::Configs::BattlepassTypeConfig& battlePassType);
};

}  // namespace Meta::Core::ServiceLocation
