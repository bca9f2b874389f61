#pragma once

#include <memory>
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

// Parses each rule once, keyed by the identity of its JSON node: rules live in their rows at
// stable addresses, and two equal but distinct nodes are two entries.
class TokenProcessorWithCache final : public ITokenProcessor {
public:
    explicit TokenProcessorWithCache(std::shared_ptr<const CommandTable> commandRepository);

    VarPtr Execute(const boost::json::value& rule, ExecutionConfig* config) override;
    const CommandTable& CommandRepository() const override { return *commandRepository_; }

    size_t CachedExpressionCount() const { return expressionsCache_.size(); }

private:
    // Address hashing: a JSON node's content hash would walk the whole rule on every lookup.
    using Comparer = Model::EqualityReferenceComparer<boost::json::value, Model::AddressHash<boost::json::value>>;

    std::shared_ptr<const CommandTable> commandRepository_;
    // Never walked; a JSON null rule is cached as no expression.
    std::unordered_map<const boost::json::value*, ExpressionPtr, Comparer, Comparer> expressionsCache_;
};

}  // namespace Meta::Command
