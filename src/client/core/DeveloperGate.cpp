/*
 * Decides whether developer actions may run by asking the auth flags service on every call,
 * keeping no answer itself; a null service counts as closed.
 */
#include "client/core/DeveloperGate.h"

#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceLocator.h"
#include "meta/state/JournalExceptions.h"

namespace Client {

bool DeveloperGate::IsOpen() {
    auto flags = ServiceLocator::Instance().GetInstance<AuthFlagsService>();
    return flags != nullptr && flags->IsDevkeysAvailable();
}

void DeveloperGate::Require(const std::string& action) {
    if (!IsOpen()) throw Meta::Exceptions::Journal::CheatsAreNotAllowedException(action);
}

}  // namespace Client
