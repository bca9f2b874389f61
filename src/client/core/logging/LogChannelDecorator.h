/*
 * Lets code log through the plain interface without repeating its channel name. Several decorators
 * with different names may share one channel, which stays alive while any of them holds it.
 */
#pragma once

#include <memory>
#include <string>

#include "client/core/logging/ILog.h"
#include "client/core/logging/ILogChannel.h"

namespace Client {

// Binds a channel name to a shared channel.
class LogChannelDecorator : public ILog {
public:
    LogChannelDecorator(std::string channel, std::shared_ptr<ILogChannel> logChannel);

    void Trace(std::string_view message) override;
    void Debug(std::string_view message) override;
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
    void Error(std::exception_ptr exception, std::string_view message) override;

private:
    // Const fields need no lock to be read, but make the decorator non-assignable.
    const std::string channel_;
    const std::shared_ptr<ILogChannel> logChannel_;
};

}  // namespace Client
