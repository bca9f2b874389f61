#include "ClientRunArguments.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "BattleRunArguments.h"
#include "base/Excerpt.h"
#include "modes/bramble_siege/model/BundledData.h"

namespace Ember {
namespace {

template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

ClientRunArguments ParseClientRunArguments(const std::vector<std::string>& args) {
    ClientRunOptions options;
    bool framesGiven = false;
    auto fail = [](std::string message) { return ClientRunArguments{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--trace") {
            options.Trace = true;
        } else if (arg == "--stand-in-servers") {
            options.StandInServers = true;
        } else if (arg == "--compare") {
            options.Compare = true;
        } else if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--frames" || arg == "--dt" || arg == "--settings" || arg == "--input" ||
                   arg == "--dump-ui" || arg == "--battle" || arg == "--start-bramble-siege" || arg == "--self-bot" ||
                   arg == "--persistent" || arg == "--data") {
            if (i + 1 >= args.size()) {
                return fail(arg + " needs a value");
            }
            const std::string& value = args[++i];
            if (arg == "--settings") {
                options.Settings = value;
            } else if (arg == "--battle") {
                // A record of data/battles by name, never a path that leaves it.
                if (!IsPlainRecordName(value)) {
                    return fail("'" + Excerpt(value) + "' is not a record name: use a plain name such as campaign_valley, "
                                "which plays data/battles/campaign_valley.json");
                }
                options.Battle = value;
            } else if (arg == "--start-bramble-siege") {
                options.StartBrambleSiege = value;
                options.StandInServers = true;
            } else if (arg == "--self-bot") {
                if (!BrambleSiege::Gameplay::Data::BundledData::IsPlainName(value)) {
                    return fail("'" + Excerpt(value) + "' is not a bot name: use a plain name such as player");
                }
                options.SelfBot = value;
            } else if (arg == "--persistent") {
                if (value.empty()) return fail("--persistent takes a folder");
                options.PersistentDir = value;
            } else if (arg == "--data") {
                if (value.empty()) return fail("--data takes a folder");
                options.DataDir = value;
            } else if (arg == "--input") {
                options.Input = value;
            } else if (arg == "--dump-ui") {
                options.DumpUi = value;
            } else if (arg == "--frames") {
                const auto frames = ParseWhole<int32_t>(value);
                if (!frames || *frames < 0) {
                    return fail("--frames takes a whole number of at least 0, not '" + Excerpt(value) + "'");
                }
                options.Frames = *frames;
                framesGiven = true;
            } else {
                const auto dt = ParseWhole<double>(value);
                if (!dt || !std::isfinite(*dt) || *dt <= 0.0) {
                    return fail("--dt takes a number of seconds above 0, not '" + Excerpt(value) + "'");
                }
                options.Dt = *dt;
            }
        } else {
            return fail("unknown argument '" + Excerpt(arg) + "'");
        }
    }
    if (!framesGiven && !options.Help) {
        return fail("--frames is required");
    }
    if (options.Compare && !options.Battle) {
        return fail("--compare needs --battle");
    }
    if (options.SelfBot && !options.StartBrambleSiege) {
        return fail("--self-bot needs --start-bramble-siege");
    }
    if (options.StartBrambleSiege && options.Battle) {
        return fail("--start-bramble-siege and --battle are two battles: use one of them");
    }
    return ClientRunArguments{std::move(options), {}};
}

void PrintClientRunUsage(std::ostream& out) {
    out << "usage: ember client --frames N [--dt S] [--settings FILE] [--input FILE] [--trace] [--dump-ui FILE]\n"
           "                    [--stand-in-servers] [--persistent DIR] [--data DIR] [--battle NAME [--compare]]\n"
           "                    [--start-bramble-siege LOCATION [--self-bot NAME]]\n"
           "  Runs the headless client for N frames of S seconds each (default 0.02) and prints the\n"
           "  engine console as it comes, then \"client: N frames\". --settings reads FILE, a JSON\n"
           "  object whose \"platform\" member sets the platform stand-ins (randomSeed, utcStart,\n"
           "  platformName); --trace also prints the frame-stamped trace, \"[<frame>] <category>:\n"
           "  <text>\". --input injects pointer, touch, scroll and back-key events, typed text (\"text\")\n"
           "  and the submit key (\"submit\") from FILE, one JSON\n"
           "  object per line ({\"frame\": N, \"event\": \"pointerDown\", \"x\": X, \"y\": Y}); --dump-ui\n"
           "  writes the visible UI tree to FILE at the end. --stand-in-servers starts loopback stand-ins\n"
           "  for the auth, handshake and game API servers in-process and points the run at them.\n"
           "  --battle plays data/battles/NAME.json (with its command log) through the client's battle\n"
           "  service and step driver (the lobby skipped, or once it is reached with --stand-in-servers),\n"
           "  with a view for each unit, and prints its result line, as \"ember battle\n"
           "  NAME\" does, before the \"client:\" line. --compare steps a headless copy of that battle\n"
           "  beside it and prints the copy's lines (\"compare: <line>\") after the result line.\n"
           "  --start-bramble-siege starts the tower-capture LOCATION once the lobby is reached (it\n"
           "  implies --stand-in-servers), with the bot NAME (data/bramble_siege/bots/NAME.json)\n"
           "  standing in for touch input on the player's side.\n"
           "  --persistent DIR is the device's folder (its saves, preferences and credentials, and\n"
           "  with --stand-in-servers the player the stand-in game server keeps): made when missing\n"
           "  and kept, so a later run starts on the same device. Without it the run makes a fresh\n"
           "  folder in the temporary folder, names it on standard error and removes it at the end;\n"
           "  a folder another run is using is refused (exit 2). --data DIR reads the game data\n"
           "  (battle records, templates, bots) from DIR (default: the folder data/ beside the\n"
           "  program or above it).\n"
           "   Two runs with the same arguments print the same bytes. Bad arguments or a bad\n"
           "  settings file exit with 2.\n";
}

}  // namespace Ember
