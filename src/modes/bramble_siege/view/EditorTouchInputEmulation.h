#pragma once
// One touch made from the mouse, for running the touch input without a touch screen.

#include <cstdint>

#include "platform/input/Input.h"

namespace BrambleSiege {

class EditorTouchInputEmulation {
public:
    // 1 while the left button is held or was released this frame, else 0.
    static int32_t touchCount();
    // The touch at the mouse position (the index is ignored), finger 0. Stationary when the
    // mouse stayed where the previous call, by any caller, saw it.
    static Platform::Touch GetTouch(int32_t index);
};

}  // namespace BrambleSiege
