#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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

    // The package's id and version, from the platform settings.
    static std::string Identifier();
    static std::string Version();
    // Always false: no editor runs headless.
    static constexpr bool IsEditor() { return false; }
    // The priority of background loads ("low", "belowNormal", "normal", "high"): the settings'
    // value until the program sets one.
    static std::string BackgroundLoadingPriority();
    // An unknown priority fails with an ArgumentException naming it.
    static void SetBackgroundLoadingPriority(std::string priority);
    // Forgets a priority that was set (tests).
    static void ResetBackgroundLoadingPriority();

    // Headless there is nothing to end: the call is counted, for tests to read.
    static void Quit();
    static int32_t QuitCalls();
    static void ResetQuitCalls();

    // The frame rate and screen sleep asked for; headless they are only kept (-1: the defaults).
    static constexpr int32_t NeverSleep = -1;
    static void SetTargetFrameRate(int32_t frameRate);
    static int32_t TargetFrameRate();
    static void SetSleepTimeout(int32_t timeout);
    static std::optional<int32_t> SleepTimeout();
    static void ResetDisplaySettings();

    // Whether the device can reach the internet. Headless it is what was set last, and a local
    // network until then.
    enum class NetworkReachability : int32_t { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace Platform
