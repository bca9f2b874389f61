/*
 * Hands out named loggers over one shared channel. The function-local static builds that channel
 * once, even when first calls race, while each GetLogger call makes a new decorator around it.
 */
#include "client/core/LogManager.h"

#include <string>

#include "client/core/EngineLogWriter.h"
#include "client/core/logging/LogChannel.h"
#include "client/core/logging/LogChannelDecorator.h"

namespace Client {

std::shared_ptr<ILogChannel> LogManager::LogChannel() {
    static const std::shared_ptr<ILogChannel> channel =
        std::make_shared<Client::LogChannel>(std::make_shared<EngineLogWriter>(), MaxLogsCount);
    return channel;
}

std::shared_ptr<ILog> LogManager::GetLogger(std::string_view channel) {
    return std::make_shared<LogChannelDecorator>(std::string(channel), LogChannel());
}

}  // namespace Client
