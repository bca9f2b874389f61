#pragma once

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/core/logging/ILog.h"
#include "client/core/logging/ILogChannel.h"

namespace Client {

// Named loggers over one process-wide channel that keeps the latest 100 entries and
// writes to the engine console. Callers make their logger once and keep it. Lines keep
// full exception texts in memory: never log a token, salt or key.
class LogManager {
public:
    static constexpr int32_t MaxLogsCount = 100;

    // The shared channel, made on first use.
    static std::shared_ptr<ILogChannel> LogChannel();

    // A new logger under the given channel name.
    static std::shared_ptr<ILog> GetLogger(std::string_view channel);

    // A logger named with T's namespace-qualified name ("Client.ServiceBus").
    template <Ember::HasTypeName T>
    static std::shared_ptr<ILog> GetLogger() {
        return GetLogger(Ember::TypeName<T>());
    }
};

}  // namespace Client
