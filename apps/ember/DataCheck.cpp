#include "DataCheck.h"

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace Ember {
namespace fs = std::filesystem;

namespace {

struct FolderReport {
    size_t files = 0;
    size_t entries = 0;  // rows of a list, members of an object
    size_t failures = 0;
};

FolderReport CheckFolder(const fs::path& dir, bool recursive, std::ostream& out) {
    FolderReport report;
    if (!fs::is_directory(dir)) {
        return report;
    }
    std::vector<fs::path> files;
    auto collect = [&](const fs::directory_entry& e) {
        if (e.is_regular_file() && e.path().extension() == ".json") {
            files.push_back(e.path());
        }
    };
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) collect(e);
    } else {
        for (const auto& e : fs::directory_iterator(dir)) collect(e);
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        boost::system::error_code ec;
        boost::json::value v = boost::json::parse(text.str(), ec);
        ++report.files;
        if (ec) {
            ++report.failures;
            out << "  error: " << f.string() << ": " << ec.message() << "\n";
            continue;
        }
        if (v.is_array()) {
            report.entries += v.as_array().size();
        } else if (v.is_object()) {
            report.entries += v.as_object().size();
        }
    }
    return report;
}

}  // namespace

bool CheckDataFolder(const fs::path& dataDir, std::ostream& out) {
    if (!fs::is_directory(dataDir)) {
        out << "data folder not found: " << dataDir.string() << "\n";
        return false;
    }
    out << "data folder: " << dataDir.string() << "\n";
    struct Area {
        const char* label;
        fs::path dir;
        bool recursive;
    };
    const Area areas[] = {
        {"config tables", dataDir / "configs" / "common", false},
        {"localisation files", dataDir / "localization", false},
        {"save defaults", dataDir / "SaveData", false},
        {"battle shared data", dataDir / "battle", true},
        {"battle records", dataDir / "battles", true},
    };
    bool ok = true;
    for (const auto& a : areas) {
        FolderReport r = CheckFolder(a.dir, a.recursive, out);
        out << "  " << a.label << ": " << r.files << " files, " << r.entries << " entries";
        if (r.failures > 0) {
            out << ", " << r.failures << " unreadable";
            ok = false;
        }
        out << "\n";
    }
    out << (ok ? "data check passed\n" : "data check failed\n");
    return ok;
}

}  // namespace Ember
