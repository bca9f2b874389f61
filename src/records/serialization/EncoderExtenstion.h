#pragma once

#include <string_view>

#include "records/serialization/IEncoder.h"
#include "records/serialization/Vector3.h"

namespace ET::Shared::Logic::Utils::Serialization {

// A three-float vector reported as its own object "x", "y", "z".
struct EncoderExtenstion {
    static void Encode(IEncoder& encoder, std::string_view key, const Meta::Vector3& value) {
        encoder.Encode(key, value, &EncodeVector3);
    }

    static void EncodeVector3(const Meta::Vector3& value, IEncoder& encoder) {
        encoder.Encode("x", value.X);
        encoder.Encode("y", value.Y);
        encoder.Encode("z", value.Z);
    }
};

}  // namespace ET::Shared::Logic::Utils::Serialization
