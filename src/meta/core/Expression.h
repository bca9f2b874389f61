#pragma once
// A rule parsed once from its JSON: a literal, or a command call whose first property names
// the command and whose value holds "context" and the arguments. Never changes after parsing.

#include <memory>
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "meta/core/ICommand.h"
#include "meta/core/JsonVar.h"

namespace Meta::Command {

class Expression final : public IExpression {
public:
    explicit Expression(const boost::json::value& value);

    std::string ToString() const override;
    // Looks the context up before the command name; arguments are evaluated by the command.
    VarPtr Execute(ExecutionConfig& config) const override;

    bool IsCommand() const { return isCommand_; }
    const std::string& CommandName() const { return commandName_; }
    const std::optional<std::string>& ContextName() const { return contextName_; }
    const Arguments* GetArguments() const { return arguments.get(); }
    const ArgumentLists* GetArgumentLists() const { return argumentLists.get(); }

private:
    void ReadArguments(const boost::json::object& argumentObject);

    bool isCommand_ = false;
    std::shared_ptr<const JsonVar> literal;
    std::string commandName_;
    std::optional<std::string> contextName_;
    std::unique_ptr<Arguments> arguments;
    std::unique_ptr<ArgumentLists> argumentLists;
};

}  // namespace Meta::Command
