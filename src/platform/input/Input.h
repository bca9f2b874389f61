#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    Vector2 DeltaPosition;
    bool operator==(const Touch&) const = default;
};

// One injected event. Pointer events move the primary pointer (the mouse); touch events move
// the finger of that id, and the first finger also drives the primary pointer. Typed text
// ("\b" deletes the glyph before the caret) and the submit key go to the selected UI element.
// A key event presses the key its text names ("space") for its frame.
struct InputEvent {
    // Pause and Resume are application events: a script's runner hands them to the application
    // events for their frame; the input state ignores them.
    enum class Kind { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, Scroll, BackKey, Text, Submit,
                      Pause, Resume, Key };
    Kind EventKind = Kind::PointerMove;
    Vector2 Position;
    int32_t FingerId = 0;
    Vector2 ScrollDelta;
    std::string Text;
    bool operator==(const InputEvent&) const = default;
};

// An event due at a frame, as a client run's input file lists them.
struct ScheduledInput {
    int32_t Frame = 0;
    InputEvent Event;
    bool operator==(const ScheduledInput&) const = default;
};

// The device input as frame logic sees it. Injected events wait until the input step of the
// next frame (Sample), so a frame's state never changes while it runs.
class Input {
public:
    void Inject(const InputEvent& event) { pending_.push_back(event); }
    // Queues events for the frames they name (the frame count they run in).
    void Schedule(std::vector<ScheduledInput> events);

    // Makes the pending events current; called once per frame at the input step.
    void Sample(int32_t frame);

    bool PointerDown() const { return pointerDown_; }
    bool PointerUp() const { return pointerUp_; }
    bool PointerHeld() const { return pointerHeld_; }
    Vector2 PointerPosition() const { return pointerPosition_; }
    int32_t TouchCount() const { return static_cast<int32_t>(touches_.size()); }
    // Touches in the order their fingers went down.
    const std::vector<Touch>& Touches() const { return touches_; }
    Touch GetTouch(int32_t index) const;
    Vector2 ScrollDelta() const { return scroll_; }
    bool BackKeyDown() const { return backKey_; }
    // The text typed this frame, in order.
    const std::string& TypedText() const { return typed_; }
    bool SubmitDown() const { return submit_; }
    // Whether the named key went down this frame.
    bool GetKeyDown(const std::string& keyName) const;
    // Any key, button or touch that went down this frame: a pointer down, a touch that began,
    // the back key, submit or a named key.
    bool AnyKeyDown() const;
    // From the platform settings.
    static float Dpi();

    // Parses one JSON object per line: {"frame": N, "event": "pointerDown", "x": .., "y": ..}
    // ("finger" for touches, "dx"/"dy" for scroll, "text" for typed text, "key" for a key's
    // name). Blank lines are skipped. A line that does
    // not parse fails with a FormatException naming its line number.
    static std::vector<ScheduledInput> ParseScript(std::istream& in);

    static std::shared_ptr<Input> Current();
    static std::shared_ptr<Input> Install(std::shared_ptr<Input> next);

private:
    void Apply(const InputEvent& event);

    std::vector<InputEvent> pending_;
    std::vector<ScheduledInput> scheduled_;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool pointerHeld_ = false;
    Vector2 pointerPosition_;
    std::vector<Touch> touches_;
    Vector2 scroll_;
    bool backKey_ = false;
    std::string typed_;
    bool submit_ = false;
    std::vector<std::string> keysDown_;
};

}  // namespace Platform
