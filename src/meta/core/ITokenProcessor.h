#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include <boost/json.hpp>

#include "base/TypeName.h"
#include "meta/core/EqualityReferenceComparer.h"
#include "meta/core/ExecutionConfig.h"
#include "meta/core/ICommand.h"

namespace Meta::Command {

class ITokenProcessor {
public:
    virtual ~ITokenProcessor() = default;
    // The rule's value; config must be present.
    virtual VarPtr Execute(const boost::json::value& rule, ExecutionConfig* config) = 0;
    virtual const CommandTable& CommandRepository() const = 0;
};

// Parses each rule once, keyed by the identity of its JSON node; two equal but distinct nodes are
// two entries. An entry keeps what it was parsed from, because a freed rule's address may be
// given to the next one: a copy for a rule passed by reference, only a weak owner for a shared
// rule, so a short-lived rule's entry goes soon after its value does.
class TokenProcessorWithCache final : public ITokenProcessor {
public:
    explicit TokenProcessorWithCache(std::shared_ptr<const CommandTable> commandRepository);

    VarPtr Execute(const boost::json::value& rule, ExecutionConfig* config) override;
    // For rules that come and go (programs, reloaded rows): the cache does not keep them alive.
    VarPtr Execute(const std::shared_ptr<const boost::json::value>& rule, ExecutionConfig* config);
    const CommandTable& CommandRepository() const override { return *commandRepository_; }

    size_t CachedExpressionCount() const { return expressionsCache_.size(); }

private:
    // Address hashing: a JSON node's content hash would walk the whole rule on every lookup.
    using Comparer = Model::EqualityReferenceComparer<boost::json::value, Model::AddressHash<boost::json::value>>;

    struct CachedRule {
        std::optional<boost::json::value> Source;
        std::weak_ptr<const boost::json::value> Owner;
        ExpressionPtr Expression;
    };

    static VarPtr Run(const ExpressionPtr& expression, ExecutionConfig& config);
    // Drops the entries whose owner has gone, once the cache has doubled since the last sweep.
    void SweepExpired();

    std::shared_ptr<const CommandTable> commandRepository_;
    // Never walked except by the sweep; a JSON null rule is cached as no expression.
    std::unordered_map<const boost::json::value*, CachedRule, Comparer, Comparer> expressionsCache_;
    size_t sweepAt_ = 64;
};

}  // namespace Meta::Command
