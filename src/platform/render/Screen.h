#pragma once

#include <cstdint>

#include "platform/math/Rect.h"

namespace Platform {

// The device screen, from the platform settings ("screenWidth", "screenHeight", "screenDpi",
// "safeArea"); pixels, origin bottom-left.
class Screen {
public:
    static int32_t Width();
    static int32_t Height();
    static float Dpi();
    // The whole screen unless the settings give a safe area.
    static Rect SafeArea();
};

}  // namespace Platform
