/*
 * Wraps an error text with its code, or a bare message, as exception pointers for failing a
 * pending result; a missing text becomes empty.
 */
#include "client/features/arena/ArenaRequest.h"

#include "base/Exceptions.h"

namespace Client::Arena {

std::exception_ptr MakeFailedResponse(const std::optional<std::string>& error, int32_t code) {
    return std::make_exception_ptr(OnFailedResponseException(error.value_or(""), code));
}

std::exception_ptr MakePlainFailure(const std::string& message) {
    return std::make_exception_ptr(Ember::Exception(message));
}

}  // namespace Client::Arena
