#pragma once

#include <boost/json/object.hpp>

#include "records/core/SaveDataEntryAttribute.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Managers::SaveData {

using ET::Shared::Logic::Utils::Serialization::IEncodable;
using ET::Shared::Logic::Utils::Serialization::IEncoder;

// Base of every save section: plain data that reports its persistent fields. Sections have
// identity (services keep references to the one live instance), so they are not copied.
class AbstractSaveData : public IEncodable {
public:
    AbstractSaveData() = default;
    AbstractSaveData(const AbstractSaveData&) = delete;
    AbstractSaveData& operator=(const AbstractSaveData&) = delete;

    void Serialize(IEncoder& encoder) const override = 0;

    // A section that declares only part of its file object sets this: the members it does not
    // declare are kept and written back after its own, so nothing the server gave is lost.
    static constexpr bool KeepsUndeclaredMembers = false;
    boost::json::object& KeptMembers() { return keptMembers_; }
    const boost::json::object& KeptMembers() const { return keptMembers_; }

private:
    boost::json::object keptMembers_;
};

}  // namespace Meta::Managers::SaveData
