/*
 * Keeps one logger in a function-local static, built with its own writer and channel on the first
 * call and returned by every later one.
 */
#include "client/core/LogManagerConditional.h"

#include "client/core/EngineLogWriter.h"
#include "client/core/logging/LogChannel.h"
#include "client/core/logging/LogChannelDecorator.h"

namespace Client {

std::shared_ptr<ILog> LogManagerConditional::LogInstance() {
    static const std::shared_ptr<ILog> log = std::make_shared<LogChannelDecorator>(
        "DefaultChannel", std::make_shared<LogChannel>(std::make_shared<EngineLogWriter>(), MaxLogsCount));
    return log;
}

}  // namespace Client
