#pragma once
// Runs rules written in game data: bonus and restriction rows and rule texts of other rows.

#include <memory>

#include <boost/json.hpp>

#include "base/TypeName.h"
#include "meta/core/ExecutionConfig.h"
#include "meta/core/IVar.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class BonusConfig;
class RestrictionConfig;
}  // namespace Model::Configs

namespace Meta::Command {

class IProcessor : public virtual Core::ServiceLocation::IService {
public:
    // The contexts "global", "user" and "compare", the full table and the locator.
    virtual std::unique_ptr<ExecutionConfig> GetDefaultConfig() = 0;

    // An absent executionConfig is replaced by GetDefaultConfig(). The rule must live at a
    // stable address (in its row): it is parsed once and cached by that address.
    virtual VarPtr Execute(const Model::Configs::BonusConfig& config, ExecutionConfig* executionConfig) = 0;
    virtual VarPtr Execute(const Model::Configs::RestrictionConfig& config, ExecutionConfig* executionConfig) = 0;
    virtual VarPtr Execute(const boost::json::value& rule, ExecutionConfig* executionConfig) = 0;
};

}  // namespace Meta::Command

EMBER_TYPE_NAME(Meta::Command::IProcessor, "Meta.Command.IProcessor")
