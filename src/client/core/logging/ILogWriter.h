#pragma once

#include <exception>
#include <string>

namespace Client {

// Where a channel's lines go. Channels call it from any thread at once.
class ILogWriter {
public:
    virtual ~ILogWriter() = default;
    virtual void WriteLog(const std::string& message) = 0;
    virtual void WriteLogWarning(const std::string& message) = 0;
    virtual void WriteLogError(const std::string& message) = 0;
    virtual void WriteException(const std::exception_ptr& e, const std::string& message) = 0;
};

}  // namespace Client
