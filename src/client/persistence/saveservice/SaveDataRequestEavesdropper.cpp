/*
 * Turns what two bus listeners caught into a verdict: a quiet return or an exception.
 */
#include "client/persistence/saveservice/SaveDataRequestEavesdropper.h"

#include "base/Exceptions.h"
#include "client/net/NetworkExceptions.h"

namespace Client {

void SaveDataRequestEavesdropper::Assert() const {
    // Tested first, so a failure raises even beside a caught result; a missing error text becomes
    // an empty string.
    if (failed_.IsValid()) {
        const auto& failed = failed_.Result();
        throw OnFailedResponseException(failed.Error.value_or(""), failed.ErrorCode);
    }
    if (!result_.IsValid()) {
        throw Ember::Exception("No events after NetSaveUserData");
    }
}

void SaveDataRequestEavesdropper::Dispose() {
    result_.Dispose();
    failed_.Dispose();
}

}  // namespace Client
