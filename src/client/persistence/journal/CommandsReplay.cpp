#include "client/persistence/journal/CommandsReplay.h"

#include <algorithm>

namespace Client {

void CommandsRecorder::Start() {
    if (!active_) {
        active_ = true;
        CommandsReplay::Active().push_back(this);
    }
}

void CommandsRecorder::Stop() {
    if (active_) {
        active_ = false;
        auto& active = CommandsReplay::Active();
        active.erase(std::remove(active.begin(), active.end(), this), active.end());
    }
}

void CommandsRecorder::Offer(std::type_index commandType, const std::string& commandName,
                             const std::string& commandData) {
    if (!filter_ || filter_(commandType, commandName)) {
        commands_.push_back({commandName, commandData});
    }
}

void CommandsReplay::RecordCommand(std::type_index commandType, const std::string& commandName,
                                   const std::string& commandData) {
    // A copy: a filter may start or stop recorders.
    const std::vector<CommandsRecorder*> active = Active();
    for (CommandsRecorder* recorder : active) {
        if (recorder->IsActive()) {
            recorder->Offer(commandType, commandName, commandData);
        }
    }
}

std::vector<CommandsRecorder*>& CommandsReplay::Active() {
    static std::vector<CommandsRecorder*> active;
    return active;
}

}  // namespace Client
