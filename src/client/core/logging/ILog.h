#pragma once

#include <exception>
#include <string_view>

namespace Client {

// What client code holds to log; no operation throws.
class ILog {
public:
    virtual ~ILog() = default;
    virtual void Trace(std::string_view message) = 0;
    virtual void Debug(std::string_view message) = 0;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Error(std::exception_ptr exception, std::string_view message) = 0;
};

}  // namespace Client
