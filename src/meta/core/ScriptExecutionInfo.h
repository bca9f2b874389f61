#pragma once
// Trace records of one evaluated rule, for debugging tools; nothing in the rules makes them.

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "math/OrderedDictionary.h"

namespace MyDebug::ScriptDebugging {

class ExpressionExecutionInfo {
public:
    using ArgumentTexts = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::string>;
    using ListArgumentTexts = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::vector<std::string>>;

    // Id is a new random GUID in lower-case 8-4-4-4-12 form: a trace id, never game state.
    ExpressionExecutionInfo(std::string name, std::string path, std::string subject, ArgumentTexts arguments,
                            ListArgumentTexts listArguments, std::string result);

    const std::string& Id() const { return id_; }
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    const std::string& Subject() const { return subject_; }
    const ArgumentTexts& Arguments() const { return arguments_; }
    const ListArgumentTexts& ListArguments() const { return listArguments_; }
    const std::string& Result() const { return result_; }

private:
    std::string id_;
    std::string name_;
    std::string path_;
    std::string subject_;
    ArgumentTexts arguments_;
    ListArgumentTexts listArguments_;
    std::string result_;
};

class ScriptExecutionInfo {
public:
    ScriptExecutionInfo(std::string scriptId, std::string title, boost::json::object body)
        : scriptId_(std::move(scriptId)), title_(std::move(title)), body_(std::move(body)) {}

    // Stores the record under its path, replacing an earlier one of the same path.
    void ExpressionCompleted(const ExpressionExecutionInfo& info) { expressions_.SetItem(info.Path(), info); }

    const Battle::Utils::OrderedCollections::OrderedDictionary<std::string, ExpressionExecutionInfo>& Expressions()
        const {
        return expressions_;
    }
    const std::string& ScriptId() const { return scriptId_; }
    const std::string& Title() const { return title_; }
    const boost::json::object& Body() const { return body_; }

private:
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, ExpressionExecutionInfo> expressions_;
    std::string scriptId_;
    std::string title_;
    boost::json::object body_;
};

}  // namespace MyDebug::ScriptDebugging
