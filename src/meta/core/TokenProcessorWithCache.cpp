/*
 * Evaluates JSON rules and caches each parsed expression under the address of its rule node. An
 * address can be reused or its content changed, so both Execute overloads first check that the
 * entry still matches: one stores a copy of the rule to compare, the other a weak link to the
 * rule's owner. A stale entry is parsed again and overwritten, and Run then evaluates the
 * expression.
 */
#include "meta/core/ITokenProcessor.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "meta/core/Expression.h"

namespace Meta::Command {

namespace {

// Parsed before it is stored: a rule that fails to parse is not cached.
ExpressionPtr Parse(const boost::json::value& rule) {
    // A JSON null gives no expression. That result is cached as well, and Run throws for it on
    // each call.
    return rule.is_null() ? nullptr : std::make_shared<const Expression>(rule);
}

}  // namespace

TokenProcessorWithCache::TokenProcessorWithCache(std::shared_ptr<const CommandTable> commandRepository)
    : commandRepository_(std::move(commandRepository)) {
    if (commandRepository_ == nullptr) {
        throw Ember::ArgumentNullException("commandRepository");
    }
}

VarPtr TokenProcessorWithCache::Run(const ExpressionPtr& expression, ExecutionConfig& config) {
    if (expression == nullptr) {
        throw Ember::NullReferenceException("The rule has no expression.");
    }
    return expression->Execute(config);
}

VarPtr TokenProcessorWithCache::Execute(const boost::json::value& rule, ExecutionConfig* config) {
    if (config == nullptr) {
        throw Ember::ArgumentNullException("executionConfig is null");
    }
    auto it = expressionsCache_.find(&rule);
    // A live owner at this address is this very node; a copy tells whether the node was replaced.
    const bool fresh = it != expressionsCache_.end() &&
                       (it->second.Source ? *it->second.Source == rule : it->second.Owner.lock().get() == &rule);
    if (!fresh) {
        CachedRule entry{rule, {}, Parse(rule)};
        it = expressionsCache_.insert_or_assign(&rule, std::move(entry)).first;
    }
    // Held for the call: a nested evaluation may add entries and move the map's buckets.
    const ExpressionPtr expression = it->second.Expression;
    return Run(expression, *config);
}

VarPtr TokenProcessorWithCache::Execute(const std::shared_ptr<const boost::json::value>& rule,
                                        ExecutionConfig* config) {
    if (rule == nullptr) {
        throw Ember::ArgumentNullException("rule");
    }
    if (config == nullptr) {
        throw Ember::ArgumentNullException("executionConfig is null");
    }
    auto it = expressionsCache_.find(rule.get());
    // An entry stored by the other overload also counts as fresh here while its copy equals the
    // rule.
    const bool fresh = it != expressionsCache_.end() &&
                       (it->second.Source ? *it->second.Source == *rule : it->second.Owner.lock() == rule);
    if (!fresh) {
        CachedRule entry{std::nullopt, rule, Parse(*rule)};
        // The sweep may erase the entry that the iterator points to, so it has to run before the
        // insert that sets the iterator again.
        SweepExpired();
        it = expressionsCache_.insert_or_assign(rule.get(), std::move(entry)).first;
    }
    const ExpressionPtr expression = it->second.Expression;
    return Run(expression, *config);
}

// Drops entries whose owner is gone; those with a copy have no owner and stay. The next threshold
// is twice the survivors, at least 64, so sweeps stay rare as the map grows: 50 survivors give
// 100, 10 give 64.
void TokenProcessorWithCache::SweepExpired() {
    if (expressionsCache_.size() < sweepAt_) {
        return;
    }
    std::erase_if(expressionsCache_, [](const auto& entry) {
        return !entry.second.Source && entry.second.Owner.expired();
    });
    sweepAt_ = std::max<size_t>(64, 2 * expressionsCache_.size());
}

}  // namespace Meta::Command
