#pragma once
// Runs a replay's records again through the client command processor: one record per step,
// each looked up by its journal name among the catalogued command types only, so pasted text
// can build nothing but a catalogued command, and cheat commands still meet the processor's
// cheat gate.

#include <cstddef>
#include <memory>
#include <vector>

#include "client/core/IClientCommandProcessor.h"
#include "client/persistence/journal/CommandsReplay.h"
#include "services/IServiceLocator.h"

namespace Client {

// A step routine over a snapshot of the records taken at its start: a replay that records
// while it replays gains records without lengthening the routine. Main thread only.
class CommandsReplayRoutine {
public:
    CommandsReplayRoutine(std::vector<CommandsReplay::CommandRecord> records,
                          Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);

    // Applies the next record; false once the routine has ended: after the last record, at a
    // name that matches no command type (logged as "Can't find type: <name>"), or after a
    // step that failed (the failure reached the caller of that step).
    bool MoveNext();
    // A routine cannot start again: NotSupportedException. Take a new one instead.
    [[noreturn]] void Reset();
    bool Ended() const { return ended_; }

private:
    std::vector<CommandsReplay::CommandRecord> records_;
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator_;
    std::shared_ptr<IClientCommandProcessor> processor_;
    size_t next_ = 0;
    bool ended_ = false;
};

namespace CommandsReplayer {

// The routine the developer menu advances once per frame.
CommandsReplayRoutine ApplyRoutine(const CommandsReplay& replay,
                                   Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
// The same routine run to its end at once.
void ApplyBatch(const CommandsReplay& replay, Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);

}  // namespace CommandsReplayer

}  // namespace Client
