/*
 * Packs a connection failure, or a failed response with the caller's code, into an exception
 * pointer that can be rethrown later.
 */
#include "TestFailures.h"

#include "client/net/NetworkExceptions.h"

namespace Client {

std::exception_ptr NetworkFailure() {
    return std::make_exception_ptr(NetworkException("unreachable", HttpClientStatus::ConnectFailure));
}

std::exception_ptr FailedResponse(int32_t code) {
    return std::make_exception_ptr(OnFailedResponseException("battle gone", code));
}

}  // namespace Client
