#pragma once
#include <string_view>

#include "platform/Color.h"

namespace Client {

class ColorHelper {
public:
    // "RRGGBB" with an optional "0x"; bits above blue, green and red are ignored and alpha is
    // 1. Text that is not hex fails with FormatException, more than 8 digits with OverflowException.
    static Platform::Color FromHEX(std::string_view hex);
};

}  // namespace Client
