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

    void SetCurrentTimestamp(int64_t timestamp) { _timestamp = timestamp; }

    // True only while a command runs.
    bool Executing() const { return _executing; }
    void SetExecuting(bool executing) { _executing = executing; }

private:
    bool _executing = false;
    int64_t _timestamp = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClientCommandTimeManager, "Client.ClientCommandTimeManager")
