#include "BattleRunArguments.h"

#include <charconv>
#include <ostream>

#include "battle/kernel/JobPool.h"

namespace Ember {

namespace {

constexpr std::string_view kCommandsSuffix = ".commands";
constexpr size_t kMaxNameLength = 128;

// The whole text as a decimal in [min, max], or nothing.
std::optional<int32_t> ParseCount(const std::string& text, int32_t min, int32_t max) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool IsPlainRecordName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) {
            return false;
        }
    }
    const bool log = name.size() >= kCommandsSuffix.size() &&
                     name.substr(name.size() - kCommandsSuffix.size()) == kCommandsSuffix;
    return !log && name != "goldens";
}

BattleRunArguments ParseBattleRunArguments(const std::vector<std::string>& args) {
    BattleRunOptions options;
    auto fail = [](std::string message) { return BattleRunArguments{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--all") {
            options.All = true;
        } else if (arg == "--check") {
            options.Check = true;
        } else if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--workers" || arg == "--max-steps" || arg == "--data") {
            if (!hasValue) {
                return fail(arg + " needs a value");
            }
            const std::string& value = args[++i];
            if (arg == "--data") {
                options.DataDir = value;
                continue;
            }
            const bool workers = arg == "--workers";
            const auto count = workers ? ParseCount(value, 1, Battle::JobPool::WorkerCount)
                                       : ParseCount(value, 1, INT32_MAX);
            if (!count) {
                return fail(workers ? "--workers takes a whole number from 1 to " +
                                          std::to_string(Battle::JobPool::WorkerCount) + ", not '" + value + "'"
                                    : "--max-steps takes a whole number of at least 1, not '" + value + "'");
            }
            (workers ? options.Workers : options.MaxSteps) = *count;
        } else if (arg.starts_with("-")) {
            return fail("unknown option '" + arg + "'");
        } else if (!IsPlainRecordName(arg)) {
            return fail("'" + arg + "' is not a record name: use a plain name such as campaign_valley, which plays "
                        "data/battles/campaign_valley.json");
        } else {
            options.Names.push_back(arg);
        }
    }
    if (options.All && !options.Names.empty()) {
        return fail("--all plays every sample: name no records with it");
    }
    return BattleRunArguments{std::move(options), {}};
}

void PrintBattleRunUsage(std::ostream& out) {
    out << "usage: ember battle [--all | NAME...] [--workers N] [--max-steps N] [--check] [--data DIR]\n"
           "  Plays recorded battles headless: NAME plays DIR/battles/NAME.json with its command log\n"
           "  NAME.commands.json (none when absent); --all plays every sample there; no name plays the\n"
           "  default sample. --workers N (1 to 16, default 16) splits the parallel jobs; --max-steps N\n"
           "  (default 12000) ends a battle that has not finished; --check compares every result with\n"
           "  DIR/battles/goldens.json and exits with 1 on a mismatch. Bad arguments exit with 2.\n";
}

}  // namespace Ember
