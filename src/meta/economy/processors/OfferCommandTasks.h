#pragma once

#include <string>

#include "base/Exceptions.h"
#include "meta/state/CommandTask.h"

namespace Meta::CommandProcessor::Commands::Offers {

// A host check must have answered by the time the command runs: pending fails, a fault is
// rethrown.
inline void RequireAccepted(const CommandTask& task, const std::string& what) {
    if (!task.IsCompleted()) {
        throw Ember::InvalidOperationException("The " + what + " was not validated in time");
    }
    task.ThrowIfFaulted();
}

}  // namespace Meta::CommandProcessor::Commands::Offers
