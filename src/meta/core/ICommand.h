#pragma once
// A rule's expressions and the commands they call.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "math/OrderedDictionary.h"
#include "meta/core/IVar.h"

namespace Meta::Command {

class ExecutionConfig;

class IExpression {
public:
    virtual ~IExpression() = default;
    // The command name, or a literal's text.
    virtual std::string ToString() const = 0;
    virtual VarPtr Execute(ExecutionConfig& config) const = 0;
};

using ExpressionPtr = std::shared_ptr<const IExpression>;
// Single arguments by name.
using Arguments = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, ExpressionPtr>;
// List arguments by name; an entry is empty (null) where the rule wrote JSON null.
using ArgumentLists = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::vector<ExpressionPtr>>;

class ICommand {
public:
    virtual ~ICommand() = default;
    // arguments and argumentLists are absent when the call has none of that kind; subject is
    // the context's object (empty for a context registered without one).
    virtual VarPtr Execute(const Arguments* arguments, const ArgumentLists* argumentLists, const std::any& subject,
                           ExecutionConfig& executionConfig) const = 0;
};

// Command name to command, in registration order.
using CommandTable = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<const ICommand>>;

}  // namespace Meta::Command
