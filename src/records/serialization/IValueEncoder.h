#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ET::Shared::Logic::Utils::Serialization {

// A bare value with no key; dictionary value callbacks report through it.
class IValueEncoder {
public:
    virtual ~IValueEncoder() = default;
    virtual void Encode(int32_t value) = 0;
    virtual void Encode(int64_t value) = 0;
    // nullopt is the absent string, distinct from "".
    virtual void Encode(std::optional<std::string_view> value) = 0;
    virtual void Encode(bool value) = 0;

    // A string literal must not decay to the bool slot.
    void Encode(const char* value) {
        Encode(value != nullptr ? std::optional<std::string_view>(value) : std::nullopt);
    }
};

}  // namespace ET::Shared::Logic::Utils::Serialization
