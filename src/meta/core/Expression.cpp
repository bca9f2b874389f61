/*
 * Turns a JSON rule into a tree of expressions and evaluates its nodes. The constructor and
 * ReadArguments call each other on the way down, so a malformed argument met there makes the
 * root's constructor throw. Execute resolves its own node alone: it finds the context and the
 * command in the config, then hands the argument trees over unevaluated. The tree holds no
 * evaluation state, so one parse serves many evaluations.
 */
#include "meta/core/Expression.h"

#include "base/Exceptions.h"
#include "meta/core/ExecutionConfig.h"
#include "meta/core/ITokenProcessor.h"

namespace Meta::Command {

namespace {

[[noreturn]] void ThrowNotAnExpression() {
    throw Ember::Exception("Expression must be a JSON object or a JSON scalar");
}

// The text of a "context" value: a string's characters, any other value's JSON text.
std::string ContextText(const boost::json::value& value) {
    if (value.is_string()) {
        return std::string(value.get_string());
    }
    // Null gives empty text, which still counts as a context name: Execute then looks up ""
    // instead of throwing for an absent key.
    if (value.is_null()) {
        return std::string();
    }
    return JsonVar(value).AsString().value_or(std::string());
}

}  // namespace

Expression::Expression(const boost::json::value& value) {
    // Reached for a rule that is itself an array or for an array directly inside a list argument;
    // an array given as a named argument is split up by ReadArguments first.
    if (value.is_array()) {
        ThrowNotAnExpression();
    }
    if (!value.is_object()) {
        literal = std::make_shared<const JsonVar>(value);
        return;
    }
    isCommand_ = true;
    const boost::json::object& object = value.get_object();
    if (object.empty()) {
        throw Ember::ArgumentException("The first member of the object is missing or is not a property");
    }
    // Only the first property counts; the rest is ignored.
    const auto& first = *object.begin();
    commandName_ = std::string(first.key());
    const boost::json::value& argumentValue = first.value();
    // An array is accepted with its elements ignored; the command is then left without a context
    // name, and Execute throws.
    if (argumentValue.is_object()) {
        ReadArguments(argumentValue.get_object());
    } else if (!argumentValue.is_array()) {
        throw Ember::FormatException(
            "Cannot read the arguments of command [" + commandName_ + "]: a JSON scalar has no members");
    }
}

// For {"add": {"context": "global", "a": 1, "b": [2, null]}} the context name becomes "global",
// arguments gets "a" as a literal 1, and argumentLists gets "b" as a literal 2 followed by a null
// pointer.
void Expression::ReadArguments(const boost::json::object& argumentObject) {
    for (const auto& property : argumentObject) {
        const std::string name(property.key());
        const boost::json::value& value = property.value();
        if (name == "context") {
            contextName_ = ContextText(value);
        } else if (value.is_array()) {
            if (!argumentLists) {
                argumentLists = std::make_unique<ArgumentLists>();
            }
            std::vector<ExpressionPtr> list;
            list.reserve(value.get_array().size());
            for (const boost::json::value& element : value.get_array()) {
                if (element.is_null()) {
                    list.push_back(nullptr);
                } else {
                    list.push_back(std::make_shared<const Expression>(element));
                }
            }
            argumentLists->SetItem(name, std::move(list));
        } else {
            if (!arguments) {
                arguments = std::make_unique<Arguments>();
            }
            // A single null becomes a literal holding JSON null, unlike a null list element.
            arguments->SetItem(name, std::make_shared<const Expression>(value));
        }
    }
}

std::string Expression::ToString() const {
    return isCommand_ ? commandName_ : literal->AsString().value_or(std::string());
}

VarPtr Expression::Execute(ExecutionConfig& config) const {
    // The same object is returned every time and the config is not consulted, so a literal works
    // without contexts or a token processor.
    if (!isCommand_) {
        return literal;
    }
    if (!contextName_) {
        throw Ember::ArgumentNullException("key");
    }
    const std::any* subject = nullptr;
    if (config.ContextHash.ContainsKey(*contextName_)) {
        subject = &config.ContextHash.Item(*contextName_);
    } else {
        throw Ember::Exception("No context [" + *contextName_ + "] found");
    }
    const std::shared_ptr<ITokenProcessor>& tokenProcessor = config.TokenProcessor();
    if (tokenProcessor == nullptr) {
        throw Ember::NullReferenceException("The execution config has no token processor.");
    }
    const CommandTable& table = tokenProcessor->CommandRepository();
    if (!table.ContainsKey(commandName_)) {
        throw Ember::Exception("No function [" + commandName_ + "] found");
    }
    // Held for the call: the command table outlives no evaluation, but a subject may be replaced.
    const std::shared_ptr<const ICommand> command = table[commandName_];
    const std::any heldSubject = *subject;
    return command->Execute(arguments.get(), argumentLists.get(), heldSubject, config);
}

}  // namespace Meta::Command
