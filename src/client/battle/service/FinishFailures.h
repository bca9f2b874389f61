#pragma once
// How a failed battle finish is told apart: a network failure retries, a failure response
// with a code may be only logged.

#include <cstdint>
#include <exception>
#include <optional>

namespace Client {

class FinishFailures {
public:
    static bool IsNetworkFailure(const std::exception_ptr& failure);
    // The code of a failure response, none for any other failure.
    static std::optional<int32_t> FailedResponseCode(const std::exception_ptr& failure);
};

}  // namespace Client
