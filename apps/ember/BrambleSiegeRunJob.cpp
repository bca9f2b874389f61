#include "BrambleSiegeRunJob.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "InstallFolders.h"
#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "modes/bramble_siege/gameplay/HeadlessLevelRun.h"
#include "modes/bramble_siege/model/BundledData.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

namespace Ember {

namespace {

using BrambleSiege::Gameplay::HeadlessLevelOptions;

struct Parsed {
    std::optional<HeadlessLevelOptions> Options;
    std::filesystem::path DataDir = InstalledDataFolder();
    bool Help = false;
    std::string Error;
};

bool ReadFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

Parsed Parse(const std::vector<std::string>& args) {
    Parsed parsed;
    HeadlessLevelOptions options;
    auto fail = [&](std::string message) {
        parsed.Error = std::move(message);
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            parsed.Help = true;
            return parsed;
        }
        if (arg == "--self-bot" || arg == "--enemy-bot" || arg == "--seed" || arg == "--dt" || arg == "--max-time" ||
            arg == "--data") {
            if (!hasValue) return fail(Excerpt(arg) + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--self-bot" || arg == "--enemy-bot") {
                if (!BrambleSiege::Gameplay::Data::BundledData::IsPlainName(value)) {
                    return fail("'" + Excerpt(value) + "' is not a bot name: use a plain name such as enemy, which reads "
                                "data/bramble_siege/bots/enemy.json");
                }
                (arg == "--self-bot" ? options.SelfBot : options.EnemyBots.emplace_back()) = value;
            } else if (arg == "--seed") {
                const char* end = value.data() + value.size();
                const auto [ptr, ec] = std::from_chars(value.data(), end, options.Seed);
                if (ec != std::errc() || ptr != end) return fail("--seed needs a whole number, not '" + Excerpt(value) + "'");
            } else if (arg == "--dt") {
                if (!ReadFloat(value, options.Dt) || options.Dt <= 0.0f) {
                    return fail("--dt needs a number of seconds above 0, not '" + Excerpt(value) + "'");
                }
            } else if (arg == "--max-time") {
                if (!ReadFloat(value, options.MaxTime) || options.MaxTime <= 0.0f) {
                    return fail("--max-time needs a number of seconds above 0, not '" + Excerpt(value) + "'");
                }
            } else {
                parsed.DataDir = value;
            }
        } else if (arg.starts_with("-")) {
            return fail("unknown option '" + Excerpt(arg) + "'");
        } else if (!options.LocationKey.empty()) {
            return fail("one location only: '" + Excerpt(options.LocationKey) + "' and '" + Excerpt(arg) + "'");
        } else {
            options.LocationKey = arg;
        }
    }
    if (options.LocationKey.empty()) return fail("name a location, such as bs_chapter_1_level_1");
    parsed.Options = std::move(options);
    return parsed;
}

}  // namespace

void PrintBrambleSiegeRunUsage(std::ostream& out) {
    out << "usage: ember bramble-siege LOCATION [--self-bot NAME] [--enemy-bot NAME]... [--seed N] [--dt S]\n"
           "                           [--max-time S] [--data DIR]\n"
           "  Plays the tower-capture location LOCATION (a key of DIR/configs/common/bsLocation.json)\n"
           "  headless: its road template's level with the bot NAME (DIR/bramble_siege/bots/NAME.json,\n"
           "  default player) on the player's side and the road template's bots, or those of\n"
           "  --enemy-bot, on the enemy's, stepped every S seconds (default 1/30) from seed N (default\n"
           "  0) until the battle is won or lost or S seconds of --max-time (default 600) have run.\n"
           "  Prints \"<time> capture <tower id> <invader> from <owner> (level <n>)\" per capture, then\n"
           "  \"Win after <time> s, captured <n>, stars [<indexes>]\" (or Lose, or Unfinished when the\n"
           "  time cap ends it): the location's star conditions that hold at the end. Exits with 0\n"
           "  with a result, 1 when the time cap ends the run first, 2 for a bad argument or name.\n";
}

int RunBrambleSiegeJob(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Parsed parsed = Parse(args);
    if (parsed.Help) {
        PrintBrambleSiegeRunUsage(out);
        return 0;
    }
    if (!parsed.Options) {
        err << "ember: " << parsed.Error << "\n";
        PrintBrambleSiegeRunUsage(err);
        return 2;
    }
    using namespace BrambleSiege::Gameplay;
    auto manager = std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(parsed.DataDir / "configs",
                                                    std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
    Data::TowerLevelsHelper::SetTableSource([manager] { return manager->BsTowerTable(); });
    Data::BundledData::SetFolder(parsed.DataDir);
    try {
        const HeadlessLevelResult result = HeadlessLevelRun::Run(*manager, *parsed.Options);
        for (const std::string& line : result.Captures) {
            out << line << "\n";
        }
        out << result.ResultLine() << "\n";
        Data::TowerLevelsHelper::SetTableSource({});
        return result.Finished ? 0 : 1;
    } catch (const std::exception& e) {
        Data::TowerLevelsHelper::SetTableSource({});
        err << "ember: bramble-siege: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace Ember
