#include "meta/core/ITokenProcessor.h"

#include "base/Exceptions.h"
#include "meta/core/Expression.h"

namespace Meta::Command {

TokenProcessorWithCache::TokenProcessorWithCache(std::shared_ptr<const CommandTable> commandRepository)
    : commandRepository_(std::move(commandRepository)) {
    if (commandRepository_ == nullptr) {
        throw Ember::ArgumentNullException("commandRepository");
    }
}

VarPtr TokenProcessorWithCache::Execute(const boost::json::value& rule, ExecutionConfig* config) {
    if (config == nullptr) {
        throw Ember::ArgumentNullException("executionConfig is null");
    }
    auto it = expressionsCache_.find(&rule);
    if (it == expressionsCache_.end()) {
        // Parsed before it is stored: a rule that fails to parse is not cached.
        ExpressionPtr expression = rule.is_null() ? nullptr : std::make_shared<const Expression>(rule);
        it = expressionsCache_.emplace(&rule, std::move(expression)).first;
    }
    // Held for the call: a nested evaluation may add entries and move the map's buckets.
    const ExpressionPtr expression = it->second;
    if (expression == nullptr) {
        throw Ember::NullReferenceException("The rule has no expression.");
    }
    return expression->Execute(*config);
}

}  // namespace Meta::Command
