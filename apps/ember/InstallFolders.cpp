/*
 * Works out the program's folder and the nearest game data at or above it. Each path is computed
 * at the first call and kept in a function-local static, so every later call returns the same
 * reference.
 */
#include "InstallFolders.h"

#include <system_error>

namespace Ember {

namespace {

bool HoldsGameData(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder / "battles", ec) && std::filesystem::is_directory(folder / "configs", ec);
}

}  // namespace

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        auto program = std::filesystem::canonical("/proc/self/exe", ec);
        return ec ? std::filesystem::current_path(ec) : program.parent_path();
    }();
    return folder;
}

const std::filesystem::path& InstalledDataFolder() {
    static const std::filesystem::path folder = [] {
        for (auto at = ProgramFolder(); !at.empty(); at = at.parent_path()) {
            if (HoldsGameData(at / "data")) {
                return at / "data";
            }
            // The root is its own parent and never empty, so without this stop the climb would not
            // end.
            if (at == at.parent_path()) {
                break;
            }
        }
        return ProgramFolder() / "data";
    }();
    return folder;
}

}  // namespace Ember
