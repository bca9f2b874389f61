/*
 * Accepts log calls tagged with a channel name, so one object can serve many named loggers. Names
 * and messages arrive as views, so an implementation that keeps them after the call must copy the
 * text.
 */
#pragma once

#include <exception>
#include <string_view>

namespace Client {

class ILogChannel {
public:
    virtual ~ILogChannel() = default;
    virtual void Trace(std::string_view channel, std::string_view message) = 0;
    virtual void Debug(std::string_view channel, std::string_view message) = 0;
    virtual void Info(std::string_view channel, std::string_view message) = 0;
    virtual void Warning(std::string_view channel, std::string_view message) = 0;
    virtual void Error(std::string_view channel, std::string_view message) = 0;
    virtual void Error(std::string_view channel, std::exception_ptr exception,
                       std::string_view message) = 0;
};

}  // namespace Client
