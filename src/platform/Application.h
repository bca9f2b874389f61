#pragma once
#include <filesystem>

namespace Platform {

// Where the application finds its folders on the device.
struct ApplicationPaths {
    // Writable, kept across restarts: the config copy and the preferences file live here.
    std::filesystem::path PersistentDataPath = "persistent";
    // The package's read-only data folder; its subfolders are the data folders.
    std::filesystem::path StreamingAssetsPath = "package";
    // The application's own folder.
    std::filesystem::path DataPath = ".";
};

class Application {
public:
    static ApplicationPaths Paths();
    // Replaces the paths (the program at start, tests with temporary folders); returns the previous ones.
    static ApplicationPaths Install(ApplicationPaths paths);

    static std::filesystem::path PersistentDataPath() { return Paths().PersistentDataPath; }
    static std::filesystem::path StreamingAssetsPath() { return Paths().StreamingAssetsPath; }
    static std::filesystem::path DataPath() { return Paths().DataPath; }
};

}  // namespace Platform
