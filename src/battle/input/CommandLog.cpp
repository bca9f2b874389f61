/*
 * Turns the text of a command log into a queue, in two passes. The first parses the text into a
 * JSON tree and checks the step keys, the lists and each command, stopping at the first problem;
 * the second deserializes the original text as a whole. The tree serves only the checks, and both
 * passes use the same serializer settings, so a command is tested under the rules it is finally
 * read with.
 */
#include "battle/input/CommandLog.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "battle/input/BattleInfoJsonSettings.h"

namespace Battle {

namespace {

using Utils::JsonConverters::BattleInfoJsonSettings;

[[noreturn]] void Refuse(const std::string& message) { throw Ember::FormatException(message); }

// The whole key must be one decimal int32: "12" passes, "12a" fails because parsing stops before
// the end, and "99999999999" fails as out of range. A leading space or plus sign fails too.
bool IsStepNumber(std::string_view key) {
    int32_t step = 0;
    const char* end = key.data() + key.size();
    const auto [last, error] = std::from_chars(key.data(), end, step);
    return !key.empty() && error == std::errc() && last == end;
}

// Each command read on its own, so an error says which one it was.
void CheckCommand(const boost::json::value& command, std::string_view step, size_t index) {
    const std::string place = Ember::Format("step {0}, command {1}", step, index);
    // Checked before deserializing, so that a null or a bare value gets a message of its own.
    if (!command.is_object()) {
        Refuse(Ember::Format("{0}: a command is an object, not {1}", place,
                             command.is_null() ? std::string("null") : Ember::Excerpt(boost::json::serialize(command))));
    }
    try {
        const auto read = BattleInfoJsonSettings::Serializer().Deserialize<std::shared_ptr<IBattleCommand>>(
            boost::json::serialize(command));
        if (!read) {
            // Thrown inside the try on purpose: the catch below adds the place, giving for example
            // "step 12, command 0: no command".
            Refuse("no command");
        }
    } catch (const std::exception& e) {
        Refuse(Ember::Format("{0}: {1}", place, e.what()));
    }
}

}  // namespace

CommandsSystem::Queue ReadCommandLog(std::string_view json) {
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        // Placed as the JSON reader places what it cannot read.
        Refuse("line 1, column 1: the command log is empty");
    }
    boost::json::value log;
    try {
        log = Ember::ParseJson(json);
    } catch (const Ember::FormatException& error) {
        Refuse(Ember::Format("The command log is not valid JSON: {0}", error.what()));
    }
    if (!log.is_object()) {
        Refuse("The command log is not a JSON object of steps.");
    }
    for (const auto& [key, commands] : log.as_object()) {
        if (!IsStepNumber(key)) {
            Refuse(Ember::Format("step '{0}' is not a step number", Ember::Excerpt(key)));
        }
        if (!commands.is_array()) {
            Refuse(Ember::Format("step {0}: the commands are not a list", std::string_view(key)));
        }
        // Counts from 0 and restarts for each step.
        size_t index = 0;
        for (const auto& command : commands.as_array()) {
            CheckCommand(command, key, index++);
        }
    }
    // Read as a whole by the one reader of the battle input, now that every part is usable.
    return BattleInfoJsonSettings::Serializer().Deserialize<CommandsSystem::Queue>(json);
}

}  // namespace Battle
