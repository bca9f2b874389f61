/*
 * Builds a single touch from the pointer state. GetTouch measures movement against the position
 * its previous call stored, so a delta spans one frame only when it is called once per frame.
 */
#include "modes/bramble_siege/view/EditorTouchInputEmulation.h"

namespace BrambleSiege {

namespace {

Platform::Vector2& RememberedPosition() {
    static Platform::Vector2 position;
    return position;
}

}  // namespace

int32_t EditorTouchInputEmulation::touchCount() {
    const auto input = Platform::Input::Current();
    // The release frame still counts as a touch, so a caller that checks the count gets to see the
    // Ended phase.
    return input->PointerHeld() || input->PointerUp() ? 1 : 0;
}

Platform::Touch EditorTouchInputEmulation::GetTouch(int32_t) {
    const auto input = Platform::Input::Current();
    const Platform::Vector2 position = input->PointerPosition();
    Platform::Vector2& previous = RememberedPosition();
    Platform::Touch touch;
    touch.FingerId = 0;
    touch.Position = position;
    // Press and release are tested before movement, so a pointer that moves while being pressed
    // still reports Began.
    if (input->PointerDown()) {
        touch.Phase = Platform::TouchPhase::Began;
    } else if (input->PointerUp()) {
        touch.Phase = Platform::TouchPhase::Ended;
    } else if ((position - previous).SqrMagnitude() < 1e-10f) {
        touch.Phase = Platform::TouchPhase::Stationary;
    } else {
        touch.Phase = Platform::TouchPhase::Moved;
    }
    touch.DeltaPosition = position - previous;
    previous = position;
    return touch;
}

}  // namespace BrambleSiege
