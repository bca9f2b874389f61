#pragma once
// The surroundings of one evaluation: the token processor whose table resolves command names,
// the locator the commands find services in, facts for analytics, and the registered contexts.

#include <any>
#include <memory>
#include <string>

#include "math/OrderedDictionary.h"
#include "services/IServiceLocator.h"

namespace Meta::Command {

class ITokenProcessor;

class ExecutionConfig {
public:
    using ObjectMap = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::any>;

    ExecutionConfig() : StatisticData(1), ContextHash(4) {}

    const std::shared_ptr<ITokenProcessor>& TokenProcessor() const { return tokenProcessor_; }
    void SetTokenProcessor(std::shared_ptr<ITokenProcessor> tokenProcessor) {
        tokenProcessor_ = std::move(tokenProcessor);
    }
    // Not owned: the locator outlives every evaluation.
    Core::ServiceLocation::IServiceLocator* ServiceLocator() const { return serviceLocator_; }
    void SetServiceLocator(Core::ServiceLocation::IServiceLocator* serviceLocator) { serviceLocator_ = serviceLocator; }

    // Only "global" may be registered without a subject; replaces an earlier context of the name.
    void AddContext(const std::string& name, std::any subject);
    // Nothing happens for a name that is not there.
    void RemoveContext(const std::string& name);
    // Same token processor, copies of the statistic data and contexts in their order; no locator.
    std::unique_ptr<ExecutionConfig> Duplicate() const;

    // Keys read by commands: "unitSource" (text), "currencyChangeInfo".
    ObjectMap StatisticData;
    ObjectMap ContextHash;

private:
    std::shared_ptr<ITokenProcessor> tokenProcessor_;
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Meta::Command
