#pragma once
// A scenario of data/scenarios played by the program's client run against the in-process
// stand-ins: its settings and input lines by name, the printed lines and the UI dump at the end.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Ember::Testing {

struct ScenarioRun {
    int Status = 0;
    std::string Printed;
    std::string Errors;
    std::string Ui;
};

ScenarioRun RunScenario(const std::string& name, int32_t frames, bool trace = true,
                        std::function<void(int32_t)> afterFrame = {});
// The input lines of one scenario with the settings file of another (scenarios sharing a save).
ScenarioRun RunScenario(const std::string& name, const std::string& settingsName, int32_t frames, bool trace = true,
                        std::function<void(int32_t)> afterFrame = {});

// The input lines of a scenario with a settings file of the test's own (a damaged copy of the
// data that the shipped settings cannot name); its save fixture lies beside that file.
ScenarioRun RunScenarioWithSettingsFile(const std::string& name, const std::filesystem::path& settings,
                                        int32_t frames);

// Where the first "journal: <n> <record>" trace line starts from `from` on, whatever its number: how
// many records the start-up writes first depends on what the stand-ins answer.
size_t FindJournalLine(const std::string& printed, const std::string& record, size_t from = 0);
// The number of the journal record whose line is found from `at` ("[f] journal: <n> ...").
int32_t JournalId(const std::string& printed, size_t at);
// The highest journal record the stand-in game server confirmed in the printed run.
int32_t LastConfirmed(const std::string& printed);

// The first printed line that begins with the prefix (a battle's result line: "<record>: "), or "".
std::string LineStartingWith(const std::string& printed, const std::string& prefix);

// The dump line of the node at the path ("<path> [<components>] ..."), or "".
std::string UiLine(const std::string& ui, const std::string& path);

// The first printed line that begins with "error:" and holds none of the allowed texts, or "".
std::string FirstErrorLine(const std::string& printed, const std::vector<std::string>& allowed = {});

// The frame of the first trace line holding the text ("[<frame>] ..."), or -1.
int32_t TraceFrame(const std::string& printed, const std::string& text);

// The frame the last line names as the lobby's load ("game loaded at frame G"), or -1: a
// scenario's taps come after it.
int32_t GameLoadedFrame(const std::string& printed);

}  // namespace Ember::Testing
