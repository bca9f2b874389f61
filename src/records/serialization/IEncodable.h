#pragma once

namespace ET::Shared::Logic::Utils::Serialization {

class IEncoder;

// Anything persistent: reports each of its fields to the encoder, once per key.
class IEncodable {
public:
    virtual ~IEncodable() = default;
    virtual void Serialize(IEncoder& encoder) const = 0;
};

}  // namespace ET::Shared::Logic::Utils::Serialization
