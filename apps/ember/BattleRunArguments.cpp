/*
 * Turns the command line of the battle job into BattleRunOptions, or into one message saying why
 * it cannot be used. A single pass over the arguments fills the options, with ParseCount checking
 * the numbers; the rules about combinations run after it, so the order of the arguments does not
 * matter to them. The first problem found ends the parse. No battle is played and no file is read
 * here.
 */
#include "BattleRunArguments.h"

#include <charconv>
#include <ostream>

#include "base/Excerpt.h"
#include "battle/kernel/JobPool.h"

namespace Ember {

namespace {

// The whole text as a decimal in [min, max], or nothing.
std::optional<int32_t> ParseCount(const std::string& text, int32_t min, int32_t max) {
    // from_chars skips no spaces and accepts no plus sign. It stops at the first character that
    // does not fit, so "12x" leaves ptr before end and is refused; a number too large for int32_t
    // comes back as an error in ec.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The result holds either Options or an Error text: fail leaves Options empty, and both successful
// returns leave Error empty. A repeated option simply overwrites the earlier one, so "--workers 4
// --workers 8" asks for 8.
BattleRunArguments ParseBattleRunArguments(const std::vector<std::string>& args) {
    BattleRunOptions options;
    auto fail = [](std::string message) { return BattleRunArguments{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--all") {
            options.All = true;
        } else if (arg == "--auto-tests") {
            options.AutoTests = true;
        } else if (arg == "--check") {
            options.Check = true;
        } else if (arg == "--write-goldens") {
            options.WriteGoldens = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help is only noted here and parsing goes on, so a bad argument elsewhere on the line
            // still produces an error.
            options.Help = true;
        } else if (arg == "--workers" || arg == "--max-steps" || arg == "--data" || arg == "--concurrent") {
            if (!hasValue) {
                return fail(arg + " needs a value");
            }
            // Moving i here consumes the value, so the loop does not see it again as a name or
            // option. The value is taken whatever it looks like: "--workers --all" fails as a bad
            // number and does not switch on All.
            const std::string& value = args[++i];
            if (arg == "--data") {
                options.DataDir = value;
                continue;
            }
            if (arg == "--concurrent") {
                const auto count = ParseCount(value, 1, BattleRunOptions::MaxConcurrent);
                if (!count) {
                    return fail("--concurrent takes a whole number from 1 to " +
                                std::to_string(BattleRunOptions::MaxConcurrent) + ", not '" + Excerpt(value) + "'");
                }
                options.Concurrent = *count;
                continue;
            }
            // Only --workers and --max-steps get this far, since the other two options with a
            // value have already continued. The flag must survive a later --workers, hence the or
            // with its old value.
            options.MaxStepsGiven = options.MaxStepsGiven || arg == "--max-steps";
            const bool workers = arg == "--workers";
            // The two options share the code below and differ in the upper limit, the message and
            // the field that takes the count. Zero is refused for both.
            const auto count = workers ? ParseCount(value, 1, Battle::JobPool::WorkerCount)
                                       : ParseCount(value, 1, INT32_MAX);
            if (!count) {
                return fail(workers ? "--workers takes a whole number from 1 to " +
                                          std::to_string(Battle::JobPool::WorkerCount) + ", not '" + Excerpt(value) + "'"
                                    : "--max-steps takes a whole number from 1 to " + std::to_string(INT32_MAX) + ", not '" +
                                          Excerpt(value) + "'");
            }
            (workers ? options.Workers : options.MaxSteps) = *count;
        } else if (arg.starts_with("-")) {
            // This test has to follow the known options, which start with a dash too. A record
            // name or test key therefore cannot begin with one.
            return fail("unknown option '" + Excerpt(arg) + "'");
        } else {
            options.Names.push_back(arg);
        }
    }
    if (options.WriteGoldens && options.Check) {
        return fail("--write-goldens records the goldens that --check compares with: use one of them");
    }
    if (options.AutoTests) {
        // Scenario keys are the registry's to check: they may hold spaces and dots.
        if (options.All || options.Check || options.WriteGoldens) {
            return fail("--auto-tests plays the auto-test scenarios, which have no goldens: use it without --all, "
                        "--check and --write-goldens");
        }
        // Returning here keeps test keys away from the record name check below, which is meant for
        // file names.
        return BattleRunArguments{std::move(options), {}};
    }
    // A record name becomes part of a file path, so a value that is more than a plain name is
    // refused before any folder is touched.
    for (const std::string& name : options.Names) {
        if (!IsPlainRecordName(name)) {
            return fail("'" + Excerpt(name) + "' is not a record name: use a plain name such as campaign_valley, which plays "
                        "data/battles/campaign_valley.json");
        }
    }
    if (options.All && !options.Names.empty()) {
        return fail("--all plays every sample: name no records with it");
    }
    return BattleRunArguments{std::move(options), {}};
}

// The limits and defaults in this text are written by hand, not built from BattleRunOptions or
// JobPool, so a change to those constants has to be repeated here.
void PrintBattleRunUsage(std::ostream& out) {
    out << "usage: ember battle [--all | NAME...] [--workers N] [--max-steps N] [--check | --write-goldens]\n"
           "                    [--concurrent N] [--data DIR]\n"
           "       ember battle --auto-tests [KEY...] [--workers N] [--max-steps N] [--concurrent N]\n"
           "                    [--data DIR]\n"
           "  Plays recorded battles headless: NAME plays DIR/battles/NAME.json with its command log\n"
           "  NAME.commands.json (none when absent); --all plays every sample there; no name plays the\n"
           "  default sample. --workers N (1 to 16, default 16) splits the parallel jobs; --max-steps N\n"
           "  (default 12000) ends a battle that has not finished. --check replays every record against\n"
           "  its golden in DIR/battles/goldens.json, up to the golden's steps, and exits with 1 on a\n"
           "  mismatch; --write-goldens plays the records and writes their results into that file\n"
           "  (other records' goldens stay), and writes nothing when one cannot be played (exit 1).\n"
           "  --auto-tests records every auto-test scenario of DIR/battle/Configs/AutoTests (or the KEYs\n"
           "  named) for up to 7000 steps (or --max-steps) and replays each three times, hash by hash; a\n"
           "  difference or an error prints a FAILED line and exits with 1. --concurrent N (1 to 200,\n"
           "  default 1) plays N battles at once; the lines keep their order. Bad arguments exit with 2.\n";
}

}  // namespace Ember
