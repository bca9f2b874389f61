#pragma once

#include <boost/json/object.hpp>

#include <initializer_list>
#include <string_view>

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

    // A section that still reports keys through EncodeKeysOnly sets this: the members of its
    // file object that it does not declare are kept and written back after its own, so
    // nothing the server gave is lost. It goes with the last such section.
    static constexpr bool KeepsUndeclaredMembers = false;
    boost::json::object& KeptMembers() { return keptMembers_; }
    const boost::json::object& KeptMembers() const { return keptMembers_; }

protected:
    // For a section whose feature does not keep its state here yet: each key is reported
    // with no value, so the hash takes the key alone.
    static void EncodeKeysOnly(IEncoder& encoder, std::initializer_list<std::string_view> keys) {
        for (const auto key : keys) {
            encoder.Encode(key, static_cast<const IEncodable*>(nullptr));
        }
    }

private:
    boost::json::object keptMembers_;
};

}  // namespace Meta::Managers::SaveData
