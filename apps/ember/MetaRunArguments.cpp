/*
 * Turns the words after "meta" into replay options or one error message, and prints the usage. The
 * parser reads from left to right and stops at the first word it cannot use. The checks on
 * combinations wait until every word is read, so the order of the options does not matter. A
 * refused command line carries no options, only the message.
 */
#include "MetaRunArguments.h"

#include "BattleRunArguments.h"
#include "base/Excerpt.h"

namespace Ember {

MetaRunArguments ParseMetaRunArguments(const std::vector<std::string>& args) {
    MetaRunOptions options;
    auto fail = [](std::string message) { return MetaRunArguments{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--all") {
            options.All = true;
        } else if (arg == "--allow-cheats") {
            options.AllowCheats = true;
        } else if (arg == "--check") {
            options.Check = true;
        } else if (arg == "--write-goldens") {
            options.WriteGoldens = true;
        } else if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--data") {
            if (i + 1 >= args.size()) {
                return fail("--data needs a value");
            }
            // The pre-increment takes the value and skips it, so the loop does not read it again
            // as a name: in "--data d first_day" the folder is d and the one name is first_day.
            // The value is not examined here, so one starting with "-" is taken too.
            options.DataDir = args[++i];
        } else if (arg.starts_with("-")) {
            return fail("unknown option '" + Excerpt(arg) + "'");
        } else if (!IsPlainRecordName(arg)) {
            return fail("'" + Excerpt(arg) + "' is not a journal name: use a plain name such as first_day, which replays "
                        "data/meta/first_day.journal.json");
        } else {
            // Duplicates are kept, so a name given twice is replayed twice.
            options.Names.push_back(arg);
        }
    }
    // Help is answered before the combination checks: "--help --all first_day" gives options,
    // while an unknown word has already failed above.
    if (options.Help) {
        return MetaRunArguments{std::move(options), {}};
    }
    if (options.All && !options.Names.empty()) {
        return fail("--all replays every journal: name no journals with it");
    }
    if (options.WriteGoldens && options.Check) {
        return fail("--write-goldens records the goldens that --check compares with: use one of them");
    }
    return MetaRunArguments{std::move(options), {}};
}

void PrintMetaRunUsage(std::ostream& out) {
    out << "usage: ember meta [--all | NAME...] [--allow-cheats] [--check | --write-goldens] [--data DIR]\n"
           "  Replays recorded player journals headless, each on a fresh player's state over\n"
           "  DIR/configs: NAME replays DIR/meta/NAME.journal.json; --all replays every journal there\n"
           "  (those holding cheat records only with --allow-cheats); no name replays first_day.\n"
           "  Prints \"<name>: <N> records, state hash <h>\" per journal. --allow-cheats lets developer\n"
           "  (cheat) records pass; --check compares each journal with its golden in\n"
           "  DIR/meta/goldens.json and exits with 1 on a mismatch; --write-goldens replays the\n"
           "  journals and writes their results into that file (other journals' goldens stay), and\n"
           "  writes nothing when one fails (exit 1). A failing record exits with 1; bad arguments or\n"
           "  a missing or malformed journal exit with 2 and replay nothing.\n";
}

}  // namespace Ember
