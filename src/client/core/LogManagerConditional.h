#pragma once
// One-line logging without a logger object, for builds that define CUSTOM_LOGGING. Without
// the switch the LOG_CONDITIONAL* calls expand to nothing, so their arguments are never
// evaluated, and the operations they would call do not exist.

#include <exception>
#include <memory>
#include <string_view>

#include "client/core/logging/ILog.h"

namespace Client {

class LogManagerConditional {
public:
    static constexpr int32_t MaxLogsCount = 100;

    // Its own channel ("DefaultChannel" over a channel of the latest 100 entries that writes
    // to the engine console), made on first read; never the shared channel of LogManager.
    static std::shared_ptr<ILog> LogInstance();

#ifdef CUSTOM_LOGGING
    static void Log(std::string_view message) { LogInstance()->Trace(message); }
    static void Warning(std::string_view message) { LogInstance()->Warning(message); }
    static void Error(std::string_view message) { LogInstance()->Error(message); }
    static void Error(std::exception_ptr exception, std::string_view message) {
        LogInstance()->Error(std::move(exception), message);
    }
#endif
};

}  // namespace Client

#ifdef CUSTOM_LOGGING
#define LOG_CONDITIONAL(message) ::Client::LogManagerConditional::Log(message)
#define LOG_CONDITIONAL_WARNING(message) ::Client::LogManagerConditional::Warning(message)
// (message) or (exception, message).
#define LOG_CONDITIONAL_ERROR(...) ::Client::LogManagerConditional::Error(__VA_ARGS__)
#else
// sizeof keeps the arguments compiled (and their variables used) without evaluating them.
#define LOG_CONDITIONAL(message) static_cast<void>(sizeof(message))
#define LOG_CONDITIONAL_WARNING(message) static_cast<void>(sizeof(message))
#define LOG_CONDITIONAL_ERROR(...) static_cast<void>(sizeof((__VA_ARGS__)))
#endif
