/*
 * Computes the hash of a unit's key on first use and keeps it in an atomic.
 */
#include "config/battle/IUnit.h"

#include <string_view>

#include "records/serialization/HashEncoder.h"

namespace Model::Configs {

int32_t IUnit::KeyHash() const {
    // Bit 32 marks a stored hash, so a hash of 0 is kept as 0x100000000, distinct from the empty
    // 0.
    constexpr uint64_t computed = uint64_t{1} << 32;
    const uint64_t kept = keyHash_.load(std::memory_order_acquire);
    if ((kept & computed) != 0) return static_cast<int32_t>(static_cast<uint32_t>(kept));
    const int32_t hash = Meta::Utils::Serialization::HashEncoder::StringHash(std::string_view(Key()));
    keyHash_.store(computed | static_cast<uint32_t>(hash), std::memory_order_release);
    return hash;
}

}  // namespace Model::Configs
