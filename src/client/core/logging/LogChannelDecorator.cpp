/*
 * Forwards each log call to the shared channel with the stored name put first, adding no filtering
 * or formatting of its own.
 */
#include "client/core/logging/LogChannelDecorator.h"

#include "base/Exceptions.h"

namespace Client {

LogChannelDecorator::LogChannelDecorator(std::string channel, std::shared_ptr<ILogChannel> logChannel)
    : channel_(std::move(channel)), logChannel_(std::move(logChannel)) {
    // Checks the member, since the parameter is already moved from. The pointer is const
    // afterwards, so this one test lets the forwarding methods dereference it without checking
    // again.
    if (!logChannel_) {
        throw Ember::ArgumentNullException("logChannel");
    }
}

void LogChannelDecorator::Trace(std::string_view message) { logChannel_->Trace(channel_, message); }
void LogChannelDecorator::Debug(std::string_view message) { logChannel_->Debug(channel_, message); }
void LogChannelDecorator::Info(std::string_view message) { logChannel_->Info(channel_, message); }
void LogChannelDecorator::Warning(std::string_view message) { logChannel_->Warning(channel_, message); }
void LogChannelDecorator::Error(std::string_view message) { logChannel_->Error(channel_, message); }
void LogChannelDecorator::Error(std::exception_ptr exception, std::string_view message) {
    logChannel_->Error(channel_, std::move(exception), message);
}

}  // namespace Client
