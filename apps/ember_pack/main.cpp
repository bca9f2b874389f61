// ember_pack: packs folders into a ZIP archive for the package stand-in.
//   ember_pack OUTPUT.zip NAME=DIR...
// Every file below DIR (hidden files left out) goes into the archive under NAME/ at its
// relative path, in name order, deflated, with a fixed time, so the same input gives the same
// archive.
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every component is tested, so a file inside a hidden folder is left out too: "a/.cache/b.txt" is
// hidden because of its middle part. The path must be relative to DIR, or a dotted folder above
// DIR would hide everything in it.
bool IsHidden(const fs::path& relative) {
    for (const auto& part : relative) {
        if (!part.empty() && part.string()[0] == '.') return true;
    }
    return false;
}

int Fail(const std::string& message) {
    std::cerr << "ember_pack: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Fail("usage: ember_pack OUTPUT.zip NAME=DIR...");
    const fs::path output = argv[1];

    std::vector<std::pair<std::string, fs::path>> files;  // entry name, source
    for (int i = 2; i < argc; ++i) {
        std::string spec = argv[i];
        auto equals = spec.find('=');
        // Only the first '=' splits, so "a=b=c" means name "a" and folder "b=c". An empty name is
        // refused here, while an empty folder fails the is_directory test below.
        if (equals == std::string::npos || equals == 0) return Fail("expected NAME=DIR, got " + spec);
        std::string name = spec.substr(0, equals);
        fs::path dir = spec.substr(equals + 1);
        if (!fs::is_directory(dir)) return Fail("not a folder: " + dir.string());
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            fs::path relative = entry.path().lexically_relative(dir);
            if (IsHidden(relative)) continue;
            files.emplace_back(name + "/" + relative.generic_string(), entry.path());
        }
    }
    // Directory iteration has no specified order, so the sort is what fixes the entry order. Equal
    // entry names fall back to the source path.
    std::sort(files.begin(), files.end());

    fs::create_directories(output.parent_path());
    // The archive is built beside the output and renamed only after a successful close, so a
    // failed run leaves an earlier output as it was.
    fs::path temporary = output;
    temporary += ".tmp";
    int error = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) return Fail("cannot create " + temporary.string());
    const std::time_t fixedTime = 1577836800;  // 2020-01-01
    for (const auto& [name, source] : files) {
        zip_source_t* data = zip_source_file(archive, source.c_str(), 0, -1);
        // With ZIP_FL_OVERWRITE a repeated entry name replaces the earlier one: for A=x A=y, both
        // holding f, A/f comes from y/f, which sorts later.
        zip_int64_t index = data ? zip_file_add(archive, name.c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // libzip takes over the source only when the add succeeds, so a failed add must free
            // it here. The error text is copied before zip_discard frees the archive that owns it.
            if (data) zip_source_free(data);
            std::string reason = zip_strerror(archive);
            zip_discard(archive);
            return Fail("cannot add " + source.string() + ": " + reason);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), fixedTime, 0);
    }
    // The source files are read and compressed here, so an unreadable file may show up only now. A
    // failed close leaves the archive open, hence the discard.
    if (zip_close(archive) != 0) {
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        return Fail("cannot write " + temporary.string() + ": " + reason);
    }
    fs::rename(temporary, output);
    return 0;
}
