#pragma once
// Writes a recorded journal by playing a scripted player's session through the device's command
// pipeline (the client command processor, its journal and clocks) over the whole meta and the
// headless program's host services, so a journal only ever holds what the pipeline wrote.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "config/IConfigManager.h"

namespace Ember {

// One scripted command: its journal name, its members as compact JSON, and its device time.
struct MetaScriptStep {
    int64_t Timestamp = 0;
    std::string CommandType;
    std::string CommandData;
};

// {"Steps": [{"At": "2026-01-10T06:00:00Z" | "After": seconds, "Command": name, "Data": {...}}]}.
// The first step gives "At"; later steps give one of the two, never going back in time.
// Throws FormatException naming the step at fault.
std::vector<MetaScriptStep> ParseMetaScript(std::string_view text);

struct MetaRecording {
    // The journal file's text, one record a line; empty when a step failed.
    std::string Journal;
    int64_t Records = 0;
    int32_t StateHash = 0;
    // "step <n> <CommandType> failed: <error>".
    std::string Error;
    // With `dump`: every server-held section as "<name>: <JSON>" lines, after the last step
    // that ran.
    std::string StateDump;
};

// Plays the steps on a fresh player's state over the given tables, every record journalled with
// the state hash after it.
MetaRecording RecordMetaJournal(const std::vector<MetaScriptStep>& steps,
                                std::shared_ptr<Model::Configs::IConfigManager> configs, std::ostream& log,
                                bool dump = false);

}  // namespace Ember
