#pragma once
// The engine's ids of names (shader properties, animator states and parameters): 32-bit FNV-1a
// over the name's UTF-8 bytes (offset basis 2166136261, prime 16777619), taken as signed. An id
// depends on the name alone, never on the order in which names are first used.

#include <cstdint>
#include <string_view>

namespace Platform {

constexpr int32_t NameToId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace Platform
