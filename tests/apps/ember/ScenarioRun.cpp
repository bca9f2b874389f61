/*
 * Plays a scenario inside the test process through RunClientJob and searches the text it leaves
 * behind. The public run functions turn names into paths and meet in one private function, which
 * fills a ScenarioRun with the status, both output streams and the UI dump. The other functions
 * keep no state and only read the text passed to them, mostly Printed, or Ui for UiLine. What they
 * return for "not found" differs (npos, "", -1 or 0), so a test checks it before building on the
 * result.
 */
#include "ScenarioRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "support/TextFile.h"

namespace Ember::Testing {

namespace {

namespace fs = std::filesystem;

fs::path ScenarioSettings(const std::string& settingsName) {
    return std::string(EMBER_SOURCE_DIR "/data/scenarios/") + settingsName + ".settings.json";
}

ScenarioRun Run(const std::string& name, const fs::path& settings, int32_t frames, bool trace,
                std::function<void(int32_t)> afterFrame) {
    // Scenario name and process id together keep test processes that run at the same time from
    // sharing a dump file.
    const fs::path dump = fs::temp_directory_path() / ("ember-" + name + "-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = frames;
    options.Trace = trace;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = settings;
    options.Input = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + name + ".jsonl";
    options.DumpUi = dump;
    options.AfterFrame = std::move(afterFrame);
    std::ostringstream out;
    std::ostringstream err;
    ScenarioRun run;
    run.Status = RunClientJob(options, out, err);
    run.Printed = out.str();
    run.Errors = err.str();
    // A run that ended before writing its dump leaves Ui empty; Status and Errors then tell why.
    if (fs::exists(dump)) run.Ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    return run;
}

}  // namespace

ScenarioRun RunScenario(const std::string& name, int32_t frames, bool trace, std::function<void(int32_t)> afterFrame) {
    return Run(name, ScenarioSettings(name), frames, trace, std::move(afterFrame));
}

ScenarioRun RunScenario(const std::string& name, const std::string& settingsName, int32_t frames, bool trace,
                        std::function<void(int32_t)> afterFrame) {
    return Run(name, ScenarioSettings(settingsName), frames, trace, std::move(afterFrame));
}

ScenarioRun RunScenarioWithSettingsFile(const std::string& name, const std::filesystem::path& settings,
                                        int32_t frames) {
    // Tracing is always on here, and no callback is set.
    return Run(name, settings, frames, true, {});
}

// In "[80] journal: 12 Buy x" the record "Buy" is found by skipping the digits 12 and comparing "
// Buy" after them. The result is where "journal: " starts, not the line. The record is matched as
// a prefix, so "Buy" would also find "BuyCard".
size_t FindJournalLine(const std::string& printed, const std::string& record, size_t from) {
    static const std::string tag = "journal: ";
    for (size_t at = printed.find(tag, from); at != std::string::npos; at = printed.find(tag, at + 1)) {
        size_t digits = at + tag.size();
        while (digits < printed.size() && printed[digits] >= '0' && printed[digits] <= '9') ++digits;
        // At least one digit is required, so other text that follows the tag is passed over.
        if (digits > at + tag.size() && printed.compare(digits, record.size() + 1, " " + record) == 0) return at;
    }
    return std::string::npos;
}

std::string LineStartingWith(const std::string& printed, const std::string& prefix) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) == 0) return line;
    }
    return {};
}

std::string UiLine(const std::string& ui, const std::string& path) {
    // The " [" ends the path, so "A/B" does not find the line of "A/BC".
    const std::string head = path + " [";
    for (size_t at = ui.find(head); at != std::string::npos; at = ui.find(head, at + 1)) {
        // Only a hit at the start of a line counts, or "B" would find the node "A/B". On a last
        // line without a newline the length is huge and substr cuts it at the end of the text.
        if (at == 0 || ui[at - 1] == '\n') return ui.substr(at, ui.find('\n', at) - at);
    }
    return {};
}

// Needs a tag at or after the position, so pass one that FindJournalLine found. The 9 is the
// length of "journal: ", and atoi stops at the blank after the number.
int32_t JournalId(const std::string& printed, size_t at) {
    const auto tag = printed.find("journal: ", at);
    return std::atoi(printed.c_str() + tag + 9);
}

// Takes the maximum, not the latest: answers with 3, 7 and 5 give 7. Without an answer it is 0.
int32_t LastConfirmed(const std::string& printed) {
    static const std::string tag = "\"JournalSynchronizeResponse\":{\"ProcessedId\":";
    int32_t last = 0;
    for (size_t at = printed.find(tag); at != std::string::npos; at = printed.find(tag, at + 1)) {
        last = std::max(last, std::atoi(printed.c_str() + at + tag.size()));
    }
    return last;
}

std::string FirstErrorLine(const std::string& printed, const std::vector<std::string>& allowed) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("error:", 0) != 0) continue;
        bool asked = false;
        // An allowed text may stand anywhere in the line; an empty one would allow every line.
        for (const auto& text : allowed) asked = asked || line.find(text) != std::string::npos;
        if (!asked) return line;
    }
    return {};
}

// "[120] journal: 4 A" gives 120 for the text "journal: 4".
int32_t TraceFrame(const std::string& printed, const std::string& text) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '[' || line.find(text) == std::string::npos) continue;
        const auto close = line.find(']');
        if (close == std::string::npos) continue;
        // A bracket that does not start with a number makes stoi throw; that line is skipped and
        // the search goes on.
        try {
            return std::stoi(line.substr(1, close - 1));
        } catch (const std::exception&) {
            continue;
        }
    }
    return -1;
}

int32_t GameLoadedFrame(const std::string& printed) {
    static const std::string tag = ", game loaded at frame ";
    // Searches from the end, so the latest load counts when several are printed.
    const auto at = printed.rfind(tag);
    if (at == std::string::npos) return -1;
    return std::stoi(printed.substr(at + tag.size()));
}

}  // namespace Ember::Testing
