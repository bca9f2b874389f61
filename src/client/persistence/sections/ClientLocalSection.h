#pragma once
// What every client-local save section shares: it is kept on the device only, as one JSON
// object of its declared members, and takes no part in the state hash.

#include "base/Exceptions.h"
#include "records/core/AbstractSaveData.h"

namespace Client {

class ClientLocalSection : public Meta::Managers::SaveData::AbstractSaveData {
public:
    // Not part of the full state hash: the encoder form is not supported.
    void Serialize(Meta::Managers::SaveData::IEncoder& /*encoder*/) const override {
        throw Ember::NotImplementedException("The method or operation is not implemented.");
    }
};

}  // namespace Client
