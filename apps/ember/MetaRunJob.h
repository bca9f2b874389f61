#pragma once
// The program's meta job: replays recorded player journals from data/meta/, each on a fresh
// player's state, and prints one line per journal; with --check holds each against its
// committed golden, with --write-goldens records the goldens.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "MetaRunArguments.h"
#include "tools/meta_host/MetaJournalFiles.h"

namespace Ember {

// The journal the program replays when it runs without arguments.
inline constexpr std::string_view DefaultMetaJournal = "first_day";

// One journal replayed: the full state hash after the last record, or the record that failed.
struct MetaReplayResult {
    int32_t StateHash = 0;
    bool Failed = false;
    int64_t FailedId = 0;
    std::string FailedCommandType;
    std::string Error;
};

// What the job asks of the meta rules; the program's is HeadlessMetaPlayer.
class MetaJobPlayer {
public:
    virtual ~MetaJobPlayer() = default;
    // Replays the journal on a fresh player's state; throws when the meta cannot be built.
    virtual MetaReplayResult Replay(const MetaJournal& journal, bool allowCheats) = 0;
    // Whether a record of the journal is a developer (cheat) command.
    virtual bool HoldsCheats(const MetaJournal& journal) = 0;
};

// "<name>: <N> records, state hash <h>".
std::string FormatMetaReplay(std::string_view name, int64_t records, int32_t stateHash);

// Exit status: 0 when every journal replayed (and matched its golden with --check), 1 when a
// record failed, a golden is missing or differs, or the goldens cannot be read, 2 when a
// named journal is missing or malformed. Nothing is replayed unless every journal was read.
// --all without --allow-cheats leaves out the journals that hold cheat records, with a line
// each; named, they replay and fail at the cheat gate. --write-goldens writes nothing unless
// every journal replayed.
int RunMetaJob(const MetaRunOptions& options, MetaJobPlayer& player, std::ostream& out, std::ostream& err);

}  // namespace Ember
