// ember: the headless program. With no arguments it runs its main job on the bundled data.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "BattleWiringCheck.h"
#include "ConfigCommit.h"
#include "ConfigPrewarm.h"
#include "DataCheck.h"

namespace {

void PrintUsage() {
    std::cout << "usage: ember [--data DIR] [--package DIR] [--persistent DIR]\n"
                 "  Commits the data folder \"configs\" of the package stand-in (default: package/\n"
                 "  beside the program) into the persistent folder (default: persistent/ beside the\n"
                 "  program), then checks the bundled game data (default: ./data), loads every\n"
                 "  config table and wires one headless battle.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dataDir = "data";
    const auto programDir = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::filesystem::path packageDir = programDir / "package";
    std::filesystem::path persistentDir = programDir / "persistent";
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
            std::cerr << "ember: unknown argument '" << argv[i] << "'\n";
            PrintUsage();
            return 2;
        }
    }
    if (!Ember::CommitPackagedConfigs(packageDir, persistentDir, std::cout)) return 1;
    if (!Ember::CheckDataFolder(dataDir, std::cout)) return 1;
    if (!Ember::PrewarmBundledConfigs(dataDir, std::cout)) return 1;
    return Ember::CheckBattleWiring(dataDir, std::cout) ? 0 : 1;
}
