#pragma once
// The command clock the meta rules read on the device: the time of the command that runs.

#include <cstdint>

#include "base/TypeName.h"
#include "meta/state/ICommandTimeManager.h"

namespace Client {

class ClientCommandTimeManager final : public Meta::Managers::ICommandTimeManager {
public:
    // The running command's time; throws outside a command.
    int64_t Timestamp() override;
    // The start of the UTC day dayNumber days after the last command's day, whether or not
    // a command runs.
    int64_t DayStartAt(int32_t dayNumber) override;

    void SetCurrentTimestamp(int64_t timestamp) { timestamp_ = timestamp; }

    // True only while a command runs.
    bool Executing() const { return executing_; }
    void SetExecuting(bool executing) { executing_ = executing; }

private:
    bool executing_ = false;
    int64_t timestamp_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClientCommandTimeManager, "Client.ClientCommandTimeManager")
