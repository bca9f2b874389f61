#pragma once
// The network failures of the finish tests, made apart from the UI headers.

#include <cstdint>
#include <exception>

namespace Client {

std::exception_ptr NetworkFailure();
std::exception_ptr FailedResponse(int32_t code);

}  // namespace Client
