// A zip archive from outside, extracted into a folder of its own; nothing may land outside it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "client/util/ZipHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path dir = fs::temp_directory_path() / ("ember_fuzz_zip_" + std::to_string(::getpid()));
    const fs::path archive = dir / "input.zip";
    // The target lies one level below "out", so an entry named ../x would land in "out", where the
    // loop at the end finds it.
    const fs::path target = dir / "out" / "inside";
    // Leftovers of the previous input would be blamed on this one.
    fs::remove_all(dir);
    fs::create_directories(target);
    // The temporary stream closes at the end of this statement, so the archive is written out
    // before it is read.
    std::ofstream(archive, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                     static_cast<std::streamsize>(size));
    try {
        Client::ZipHelper::UnzipToDirectory(archive, target);
    } catch (const std::exception&) {
    }
    // This runs after a refusal too, since files may have been written before the exception.
    for (const auto& entry : fs::directory_iterator(dir / "out")) {
        if (entry.path().filename() != "inside") std::abort();
    }
    return 0;
}
