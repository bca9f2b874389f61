#include "client/core/logging/LogChannelDecorator.h"

#include "base/Exceptions.h"

namespace Client {

LogChannelDecorator::LogChannelDecorator(std::string channel, std::shared_ptr<ILogChannel> logChannel)
    : _channel(std::move(channel)), _logChannel(std::move(logChannel)) {
    if (!_logChannel) {
        throw Ember::ArgumentNullException("logChannel");
    }
}

void LogChannelDecorator::Trace(std::string_view message) { _logChannel->Trace(_channel, message); }
void LogChannelDecorator::Debug(std::string_view message) { _logChannel->Debug(_channel, message); }
void LogChannelDecorator::Info(std::string_view message) { _logChannel->Info(_channel, message); }
void LogChannelDecorator::Warning(std::string_view message) { _logChannel->Warning(_channel, message); }
void LogChannelDecorator::Error(std::string_view message) { _logChannel->Error(_channel, message); }
void LogChannelDecorator::Error(std::exception_ptr exception, std::string_view message) {
    _logChannel->Error(_channel, std::move(exception), message);
}

}  // namespace Client
