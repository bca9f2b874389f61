#pragma once
// Listens for the two replies to one "SaveUserData" exchange: make it before the request is
// sent, Assert after it completed, then dispose it.

#include "client/core/BusEavesdropper.h"
#include "client/net/responses/AccountResponses.h"

namespace Client {

class SaveDataRequestEavesdropper {
public:
    SaveDataRequestEavesdropper() = default;
    SaveDataRequestEavesdropper(const SaveDataRequestEavesdropper&) = delete;
    SaveDataRequestEavesdropper& operator=(const SaveDataRequestEavesdropper&) = delete;

    // A failure reply wins over a result; no reply at all fails too. The result's content is
    // not looked at.
    void Assert() const;
    void Dispose();

private:
    BusEavesdropper<Net::NetSaveUserDataResult> result_;
    BusEavesdropper<Net::NetSaveUserDataFailed> failed_;
};

}  // namespace Client
