// ember: the headless program. With no arguments it runs its main job on the bundled data;
// "ember battle ..." plays recorded battles, "ember client ..." runs the headless client,
// "ember meta ..." replays recorded player journals, "ember bramble-siege ..." plays a
// tower-capture level with bots.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "InstallFolders.h"
#include "BattleRunArguments.h"
#include "BrambleSiegeRunJob.h"
#include "BattleRunJob.h"
#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "ConfigCommit.h"
#include "ConfigPrewarm.h"
#include "DataCheck.h"
#include "HeadlessBattlePlayer.h"
#include "HeadlessMetaPlayer.h"
#include "tools/meta_host/HeadlessMetaHost.h"
#include "MetaRunArguments.h"
#include "MetaRunJob.h"
#include "SavesJob.h"
#include "VisibilityCheckJob.h"
#include "base/Excerpt.h"

namespace {

// Prints the text of the plain run first, then lets the subcommands add their own, so their
// wording stays beside their parsers.
void PrintUsage() {
    std::cout << "usage: ember [--data DIR] [--package DIR] [--persistent DIR]\n"
                 "  Commits the data folder \"configs\" of the package stand-in (default: package/\n"
                 "  beside the program) into the persistent folder (default: persistent/ beside the\n"
                 "  program), then checks the bundled game data (default: the folder data/ beside\n"
                 "  the program or above it), loads every config table, plays the default sample\n"
                 "  battle and replays the first_day journal.\n";
    Ember::PrintBattleRunUsage(std::cout);
    Ember::PrintClientRunUsage(std::cout);
    Ember::PrintSavesUsage(std::cout);
    Ember::PrintMetaRunUsage(std::cout);
    Ember::PrintBrambleSiegeRunUsage(std::cout);
    Ember::PrintVisibilityCheckUsage(std::cout);
}

// Shared by `ember battle` and the plain run. The player is a local that lives for the whole job,
// and the job's status is passed on as the exit code.
int PlayBattles(const Ember::BattleRunOptions& options) {
    Ember::HeadlessBattlePlayer player(options.DataDir, std::cerr);
    return Ember::RunBattleJob(options, player, std::cout, std::cerr);
}

// Expects argv[1] to be the subcommand word, which main has checked, so argv + 2 is at most argv +
// argc and "ember battle" alone gives an empty list. Returns 2 for arguments that do not parse, 0
// for help, otherwise the job's own status.
int BattleJob(int argc, char** argv) {
    const auto parsed = Ember::ParseBattleRunArguments(std::vector<std::string>(argv + 2, argv + argc));
    // Unset options mean that parsing failed and Error holds the reason, so this test must come
    // before Options is dereferenced.
    if (!parsed.Options) {
        std::cerr << "ember: " << parsed.Error << "\n";
        Ember::PrintBattleRunUsage(std::cerr);
        return 2;
    }
    if (parsed.Options->Help) {
        Ember::PrintBattleRunUsage(std::cout);
        return 0;
    }
    return PlayBattles(*parsed.Options);
}

// Follows the same parse, error and help steps as BattleJob, then fills in a default settings file
// before the run.
int ClientJob(int argc, char** argv) {
    const auto parsed = Ember::ParseClientRunArguments(std::vector<std::string>(argv + 2, argv + argc));
    if (!parsed.Options) {
        std::cerr << "ember: " << parsed.Error << "\n";
        Ember::PrintClientRunUsage(std::cerr);
        return 2;
    }
    if (parsed.Options->Help) {
        Ember::PrintClientRunUsage(std::cout);
        return 0;
    }
    // A copy, because the parse result is const and Settings may be filled in below.
    auto options = *parsed.Options;
    std::error_code ec;
    // Settings given by the caller win; the default file is used only if it exists in the data
    // folder. The error_code overload turns a failed lookup into false instead of an exception, so
    // the run then goes on with no settings file.
    if (const auto file = options.DataDir / Ember::DefaultClientSettingsFile;
        !options.Settings && std::filesystem::is_regular_file(file, ec)) {
        options.Settings = file;
    }
    // Caught here, so that the run's own folders go with the unwinding.
    try {
        return Ember::RunClientJob(options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "ember: " << e.what() << "\n";
        return 1;
    }
}

// The journal counterpart of PlayBattles, used by `ember meta` and as the last step of the plain
// run.
int PlayJournals(const Ember::MetaRunOptions& options) {
    Ember::HeadlessMetaPlayer player(options.DataDir, std::cerr);
    return Ember::RunMetaJob(options, player, std::cout, std::cerr);
}

int MetaJob(int argc, char** argv) {
    const auto parsed = Ember::ParseMetaRunArguments(std::vector<std::string>(argv + 2, argv + argc));
    if (!parsed.Options) {
        std::cerr << "ember: " << parsed.Error << "\n";
        Ember::PrintMetaRunUsage(std::cerr);
        return 2;
    }
    // Help is tested before the player is built, so asking for it needs no data folder.
    if (parsed.Options->Help) {
        Ember::PrintMetaRunUsage(std::cout);
        return 0;
    }
    return PlayJournals(*parsed.Options);
}

}  // namespace

// A subcommand counts only as the first argument. In "ember --data d battle" the word reaches the
// option loop below and is reported as unknown, with status 2.
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "battle") == 0) {
        return BattleJob(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "client") == 0) {
        return ClientJob(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "saves") == 0) {
        return Ember::RunSavesJob(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    if (argc > 1 && std::strcmp(argv[1], "meta") == 0) {
        return MetaJob(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "visibility-check") == 0) {
        return Ember::RunVisibilityCheckJob(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    if (argc > 1 && std::strcmp(argv[1], "bramble-siege") == 0) {
        return Ember::RunBrambleSiegeJob(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    // These defaults hold unless an option below replaces them; a repeated option keeps its last
    // value.
    std::filesystem::path dataDir = Ember::InstalledDataFolder();
    const auto& programDir = Ember::ProgramFolder();
    std::filesystem::path packageDir = programDir / "package";
    std::filesystem::path persistentDir = programDir / "persistent";
    // The ++i inside a branch consumes the value: for "--data d", i moves from 1 to 2 and the loop
    // goes on at 3. An option without a following value fails its i + 1 < argc test and ends in
    // the unknown-argument branch.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--package") == 0 && i + 1 < argc) {
            packageDir = argv[++i];
        } else if (std::strcmp(argv[i], "--persistent") == 0 && i + 1 < argc) {
            persistentDir = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintUsage();
            return 0;
        } else {
            std::cerr << "ember: unknown argument '" << Ember::Excerpt(argv[i]) << "'\n";
            PrintUsage();
            return 2;
        }
    }
    // The steps run in order and the first one to fail ends the program with 1, so no battle is
    // played on data that did not pass the check or load.
    if (!Ember::CommitPackagedConfigs(packageDir, persistentDir, std::cout, std::cerr)) return 1;
    if (!Ember::CheckDataFolder(dataDir, std::cout)) return 1;
    if (!Ember::PrewarmBundledConfigs(dataDir, std::cout, std::cerr)) return 1;
    Ember::BattleRunOptions options;
    options.DataDir = dataDir;
    // A battle status other than 0 becomes the exit code unchanged, and the journal is then not
    // replayed.
    if (const int status = PlayBattles(options); status != 0) return status;
    Ember::MetaRunOptions meta;
    meta.DataDir = dataDir;
    // The journal has to be named here, while the battle options above are left at their defaults
    // apart from the data folder. The replay's status is the exit code of the plain run.
    meta.Names.emplace_back(Ember::DefaultMetaJournal);
    return PlayJournals(meta);
}
