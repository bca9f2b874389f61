#pragma once
// What the client does with a caught failure. Here: gathering its public error codes.

#include <exception>
#include <string>
#include <vector>

namespace Client {

// A namespace rather than a class: the handlers library, above the network clients, adds
// Handle to it.
namespace ExceptionExtensionHandle {

// The code of the failure, then those of the failures aggregated in it, depth-first to any
// depth; each code once, in the order first found. Empty for a null pointer.
std::vector<std::string> GetExceptionCodes(const std::exception_ptr& exception);

}  // namespace ExceptionExtensionHandle

}  // namespace Client
