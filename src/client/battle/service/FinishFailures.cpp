/*
 * Sorts a captured exception by rethrowing it and letting the catch clauses match its type, which
 * also accepts derived types. The pointer passed in must not be null, since rethrowing an empty
 * exception_ptr is undefined.
 */
#include "client/battle/service/FinishFailures.h"

#include "client/net/NetworkExceptions.h"

namespace Client {

bool FinishFailures::IsNetworkFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NetworkException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<int32_t> FinishFailures::FailedResponseCode(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const OnFailedResponseException& response) {
        return response.Code();
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace Client
