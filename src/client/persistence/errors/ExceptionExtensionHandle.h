#pragma once
// What the client does with a caught failure. Here: gathering its public error codes.

#include <exception>
#include <string>
#include <vector>

namespace Client {

class ExceptionExtensionHandle {
public:
    ExceptionExtensionHandle() = delete;

    // The code of the failure, then those of the failures aggregated in it, depth-first to any
    // depth; each code once, in the order first found. Empty for a null pointer.
    static std::vector<std::string> GetExceptionCodes(const std::exception_ptr& exception);
};

}  // namespace Client
