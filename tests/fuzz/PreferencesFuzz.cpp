// The device preferences file: a damaged one is moved aside, never a failed start.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path dir = fs::temp_directory_path() / ("ember_fuzz_preferences_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "preferences.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    // A fresh console each time, so the warnings do not pile up over a long run.
    Platform::Engine::Install(std::make_shared<Platform::HeadlessEngine>());
    Platform::JsonFilePreferences preferences(file);
    preferences.SetString("fuzz", "1");
    if (Platform::JsonFilePreferences(file).GetString("fuzz") != "1") std::abort();
    return 0;
}
