/*
 * Turns goldens text into a name-ordered map and back. ParseBattleGoldens walks the root object
 * and hands each member to ParseGolden, which checks type, range and agreement of the fields
 * before the record enters the map. The first bad record throws, so a caller gets the whole map or
 * none of it. FormatBattleGoldens writes the layout by hand.
 */
#include "battle/regression/BattleGoldens.h"

#include <boost/json.hpp>

#include <cstdint>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"

namespace Battle {

namespace {

using Ember::Format;
using Ember::FormatException;

// A number written as 5.0 is refused, since Boost.JSON holds it as a double. 2147483648 does fit
// an int64, so the range test has to stop it before the cast below would wrap it.
int32_t RequiredInt32(const boost::json::object& entry, std::string_view name, std::string_view key) {
    const auto* value = entry.if_contains(key);
    if (value == nullptr || !value->is_int64() || value->as_int64() < INT32_MIN || value->as_int64() > INT32_MAX) {
        throw FormatException(Format("Golden {0}: \"{1}\" must be a 32-bit integer", name, key));
    }
    return static_cast<int32_t>(value->as_int64());
}

BattleGolden ParseGolden(std::string_view name, const boost::json::value& value) {
    if (!value.is_object()) {
        throw FormatException(Format("Golden {0} must be an object", name));
    }
    const auto& entry = value.as_object();
    BattleGolden golden;
    // A missing "Winner" is an error, while an explicit null is the mark of an unfinished battle.
    const auto* winner = entry.if_contains("Winner");
    if (winner == nullptr || !(winner->is_null() || winner->is_string())) {
        throw FormatException(Format("Golden {0}: \"Winner\" must be \"Player\", \"Enemy\" or null", name));
    }
    golden.Finished = winner->is_string();
    if (golden.Finished && winner->as_string() != "Player" && winner->as_string() != "Enemy") {
        throw FormatException(Format("Golden {0}: \"Winner\" must be \"Player\", \"Enemy\" or null", name));
    }
    const auto* playerWin = entry.if_contains("PlayerWin");
    if (playerWin == nullptr || !playerWin->is_bool()) {
        throw FormatException(Format("Golden {0}: \"PlayerWin\" must be true or false", name));
    }
    golden.PlayerWin = playerWin->as_bool();
    // Finished is tested first because as_string throws on null. "Enemy" with true is refused;
    // with a null winner either flag is accepted and kept as read.
    if (golden.Finished && golden.PlayerWin != (winner->as_string() == "Player")) {
        throw FormatException(Format("Golden {0}: \"PlayerWin\" contradicts \"Winner\"", name));
    }
    golden.Steps = RequiredInt32(entry, name, "Steps");
    golden.Hash = RequiredInt32(entry, name, "Hash");
    return golden;
}

}  // namespace

BattleGoldens ParseBattleGoldens(std::string_view json) {
    const boost::json::value root = Ember::ParseJson(json);
    if (!root.is_object()) {
        throw FormatException("Goldens must be an object from record name to result");
    }
    BattleGoldens goldens;
    for (const auto& [key, value] : root.as_object()) {
        const std::string name(key);
        // The map is keyed by the full name; the excerpt serves the error messages.
        goldens.insert_or_assign(name, ParseGolden(Ember::Excerpt(name), value));
    }
    return goldens;
}

// The separator goes before each record, so the last one has no trailing comma, and an empty map
// gives "{}" and a newline. Names pass through the JSON serializer, so quotes and backslashes in
// them stay readable by the parser.
std::string FormatBattleGoldens(const BattleGoldens& goldens) {
    std::string text = "{";
    const char* separator = "\n";
    for (const auto& [name, golden] : goldens) {
        const std::string winner =
            golden.Finished ? (golden.PlayerWin ? "\"Player\"" : "\"Enemy\"") : std::string("null");
        text += Format("{0}  {1}: {{\n    \"Winner\": {2},\n    \"PlayerWin\": {3},\n    \"Steps\": {4},\n"
                       "    \"Hash\": {5}\n  }}",
                       separator, boost::json::serialize(boost::json::string(name)), winner,
                       golden.PlayerWin ? "true" : "false", golden.Steps, golden.Hash);
        separator = ",\n";
    }
    text += goldens.empty() ? "}\n" : "\n}\n";
    return text;
}

}  // namespace Battle
