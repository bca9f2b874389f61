#include "client/util/ColorHelper.h"

#include <cstdint>
#include <string>

#include "base/Exceptions.h"

namespace Client {

Platform::Color ColorHelper::FromHEX(std::string_view hex) {
    std::string_view digits = hex;
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    if (digits.empty())
        throw Ember::FormatException("Could not find any recognizable digits.");
    uint64_t value = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            throw Ember::FormatException("Additional non-parsable characters are at the end of the string.");
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    if (digits.size() > 8)
        throw Ember::OverflowException("Value was either too large or too small for a UInt32.");
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return Platform::Color{channel(16), channel(8), channel(0), 1.0f};
}

}  // namespace Client
