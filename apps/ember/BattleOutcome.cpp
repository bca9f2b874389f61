/*
 * Turns battle results into one-line texts and reads stored goldens back from JSON.
 * ReadBattleGoldens loads a file and hands its text to ParseBattleGoldens, which passes each entry
 * through ParseGolden and gathers the results by record name. Content of another form ends in a
 * FormatException, so a caller gets a full map or none. The formatters only read their arguments
 * and keep no state.
 */
#include "BattleOutcome.h"

#include <boost/json.hpp>

#include <array>
#include <fstream>
#include <sstream>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Ember {

namespace {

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
    const auto* winner = entry.if_contains("Winner");
    if (winner == nullptr || !(winner->is_null() || winner->is_string())) {
        throw FormatException(Format("Golden {0}: \"Winner\" must be \"Player\", \"Enemy\" or null", name));
    }
    // Only a string marks the battle as finished; null means it had not ended. The as_string calls
    // below rely on this flag.
    golden.Finished = winner->is_string();
    if (golden.Finished && winner->as_string() != "Player" && winner->as_string() != "Enemy") {
        throw FormatException(Format("Golden {0}: \"Winner\" must be \"Player\", \"Enemy\" or null", name));
    }
    const auto* playerWin = entry.if_contains("PlayerWin");
    if (playerWin == nullptr || !playerWin->is_bool()) {
        throw FormatException(Format("Golden {0}: \"PlayerWin\" must be true or false", name));
    }
    golden.PlayerWin = playerWin->as_bool();
    // The entry states the result twice, so both must agree: "Enemy" with PlayerWin true throws.
    // For an unfinished battle PlayerWin is taken as it stands.
    if (golden.Finished && golden.PlayerWin != (winner->as_string() == "Player")) {
        throw FormatException(Format("Golden {0}: \"PlayerWin\" contradicts \"Winner\"", name));
    }
    golden.Steps = RequiredInt32(entry, name, "Steps");
    golden.Hash = RequiredInt32(entry, name, "Hash");
    return golden;
}

}  // namespace

std::string BattleModeName(Meta::Modes::BattleMode mode) {
    const std::string_view name = Meta::Modes::NameOfBattleMode(mode);
    // A mode with an empty name prints as its number, so the line still identifies it.
    return name.empty() ? std::to_string(static_cast<int32_t>(mode)) : std::string(name);
}

std::string FormatBattleOutcome(std::string_view name, const BattleOutcome& outcome) {
    if (!outcome.Finished) {
        return Format("{0}: {1}, not finished after {2} steps, hash {3}", name, BattleModeName(outcome.Mode),
                      outcome.Steps, outcome.Hash);
    }
    return Format("{0}: {1}, winner {2}, {3} steps, hash {4}", name, BattleModeName(outcome.Mode),
                  outcome.PlayerWin ? "Player" : "Enemy", outcome.Steps, outcome.Hash);
}

std::string FormatBattleGolden(const BattleGolden& golden) {
    // PlayerWin is printed even when the battle is unfinished, because operator== compares it too
    // and a difference in it alone must be visible.
    const std::string end = golden.Finished ? Format("winner {0}", golden.PlayerWin ? "Player" : "Enemy")
                                            : std::string("not finished");
    return Format("{0}, player win {1}, {2} steps, hash {3}", end, golden.PlayerWin ? "true" : "false",
                  golden.Steps, golden.Hash);
}

BattleGoldens ParseBattleGoldens(std::string_view json) {
    boost::system::error_code ec;
    const boost::json::value root = boost::json::parse(json, ec);
    if (ec) {
        throw FormatException(Format("Goldens are not JSON: {0}", ec.message()));
    }
    if (!root.is_object()) {
        throw FormatException("Goldens must be an object from record name to result");
    }
    BattleGoldens goldens;
    for (const auto& [key, value] : root.as_object()) {
        const std::string name(key);
        goldens.insert_or_assign(name, ParseGolden(name, value));
    }
    return goldens;
}

BattleGoldens ReadBattleGoldens(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw FormatException(Format("Cannot read the goldens {0}", file.string()));
    }
    std::stringstream text;
    // An empty file inserts nothing, so the parser gets an empty text and reports that it is not
    // JSON.
    text << in.rdbuf();
    return ParseBattleGoldens(text.str());
}

}  // namespace Ember
