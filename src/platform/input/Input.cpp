/*
 * Turns queued input events into a state that stays fixed for one frame, and reads such events
 * from a JSON script. Injected events wait in one list and scripted ones in another, sorted by
 * frame. Sample clears what lasts a single frame, ages the touches, then feeds the due events from
 * both lists to Apply in order. Frame logic then reads the result through the getters. Nothing
 * here takes a lock, so the calls on one Input must not overlap across threads.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/json/serialize.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "platform/PlatformSettings.h"
#include "platform/ProcessSlot.h"

namespace Platform {

void Input::Schedule(std::vector<ScheduledInput> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const ScheduledInput& a, const ScheduledInput& b) { return a.Frame < b.Frame; });
    // New events go behind the queued ones before the stable sort, so events of one frame run in
    // the order they were scheduled. With frames 3 and 7 queued, adding 5 and 3 gives old 3, new
    // 3, 5, 7.
    scheduled_.insert(scheduled_.end(), events.begin(), events.end());
    std::stable_sort(scheduled_.begin(), scheduled_.end(),
                     [](const ScheduledInput& a, const ScheduledInput& b) { return a.Frame < b.Frame; });
}

void Input::Sample(int32_t frame) {
    // Only what lasts one frame is reset. pointerHeld_ and pointerPosition_ carry over until an
    // event changes them.
    pointerDown_ = pointerUp_ = backKey_ = submit_ = false;
    typed_.clear();
    keysDown_.clear();
    scroll_ = Vector2::Zero();
    // Fingers lifted last frame are gone; the rest stay still unless an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled; });
    for (auto& touch : touches_) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = Vector2::Zero();
    }
    std::vector<InputEvent> due;
    // Injected events come ahead of the scheduled ones in the same frame. The swap also empties
    // pending_, so none is applied twice.
    due.swap(pending_);
    // The list is sorted, so everything before the first later frame is due. That includes events
    // whose frame has already passed: one for frame 4 still runs if the first sample is at frame
    // 6.
    auto firstLater = std::find_if(scheduled_.begin(), scheduled_.end(),
                                   [frame](const ScheduledInput& s) { return s.Frame > frame; });
    for (auto it = scheduled_.begin(); it != firstLater; ++it) {
        due.push_back(it->Event);
    }
    scheduled_.erase(scheduled_.begin(), firstLater);
    for (const auto& event : due) {
        Apply(event);
    }
}

bool Input::GetKeyDown(const std::string& keyName) const {
    return std::find(keysDown_.begin(), keysDown_.end(), keyName) != keysDown_.end();
}

bool Input::AnyKeyDown() const {
    // pointerDown_ also covers a first finger that goes down and up within one frame, whose phase
    // already reads Ended by now.
    if (pointerDown_ || backKey_ || submit_ || !keysDown_.empty()) {
        return true;
    }
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.Phase == TouchPhase::Began; });
}

void Input::Apply(const InputEvent& event) {
    using K = InputEvent::Kind;
    auto finger = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.FingerId == event.FingerId; });
    // Worked out before the switch because push_back below changes the list and may invalidate
    // finger. An empty list counts as primary, so that the first finger to go down drives the
    // pointer.
    const bool primaryFinger = touches_.empty() || (finger != touches_.end() && finger == touches_.begin());
    switch (event.EventKind) {
    case K::TouchDown:
        // A repeated down for a finger already in the list adds no second touch, which keeps
        // finger ids unique.
        if (finger == touches_.end()) {
            touches_.push_back({event.FingerId, TouchPhase::Began, event.Position, Vector2::Zero()});
        }
        if (!primaryFinger) {
            break;
        }
        [[fallthrough]];
    case K::PointerDown:
        pointerDown_ = pointerHeld_ = true;
        pointerPosition_ = event.Position;
        break;
    case K::TouchMove:
        // This check has to come before the one on primaryFinger, which is true for an unknown
        // finger while the list is empty; otherwise a stray move would drag the pointer.
        if (finger == touches_.end()) {
            break;
        }
        // Several moves in one frame add up: from x 10 to 14 to 20 leaves a delta of 10, the whole
        // distance since the last sample.
        finger->DeltaPosition += event.Position - finger->Position;
        finger->Position = event.Position;
        // A touch that goes down and moves in the same frame stays Began, so frame logic does not
        // miss its start.
        if (finger->Phase != TouchPhase::Began) {
            finger->Phase = TouchPhase::Moved;
        }
        if (!primaryFinger) {
            break;
        }
        [[fallthrough]];
    case K::PointerMove:
        pointerPosition_ = event.Position;
        break;
    case K::TouchUp:
        if (finger == touches_.end()) {
            break;
        }
        finger->DeltaPosition += event.Position - finger->Position;
        finger->Position = event.Position;
        // The touch stays in the list, and in TouchCount, for the rest of this frame; the next
        // Sample removes it.
        finger->Phase = TouchPhase::Ended;
        if (!primaryFinger) {
            break;
        }
        [[fallthrough]];
    case K::PointerUp:
        // pointerDown_ is left as it is, so a press and release within one frame show both flags
        // while pointerHeld_ ends up false.
        pointerUp_ = true;
        pointerHeld_ = false;
        pointerPosition_ = event.Position;
        break;
    case K::Scroll:
        scroll_ += event.ScrollDelta;
        break;
    case K::BackKey:
        backKey_ = true;
        break;
    case K::Text:
        typed_ += event.Text;
        break;
    case K::Submit:
        submit_ = true;
        break;
    case K::Key:
        keysDown_.push_back(event.Text);
        break;
    case K::Pause:
    case K::Resume:
        break;
    }
}

Touch Input::GetTouch(int32_t index) const {
    // Valid indices run from 0 to TouchCount() - 1, and an index may name another finger next
    // frame once ended touches are removed.
    if (index < 0 || index >= TouchCount()) {
        throw Ember::ArgumentOutOfRangeException("index", Ember::Format("touch {0} of {1}", index, TouchCount()));
    }
    return touches_[static_cast<size_t>(index)];
}

float Input::Dpi() { return PlatformSettings::Current()->ScreenDpi; }

namespace {

InputEvent::Kind KindFromName(const std::string& name) {
    using K = InputEvent::Kind;
    static const std::pair<const char*, K> names[] = {
        {"pointerDown", K::PointerDown}, {"pointerMove", K::PointerMove}, {"pointerUp", K::PointerUp},
        {"touchDown", K::TouchDown},     {"touchMove", K::TouchMove},     {"touchUp", K::TouchUp},
        {"scroll", K::Scroll},           {"back", K::BackKey},            {"text", K::Text},
        {"submit", K::Submit},           {"pause", K::Pause},             {"resume", K::Resume},
        {"key", K::Key}};
    for (const auto& [text, kind] : names) {
        // Names match exactly, including case: "pointerDown" is known, "pointerdown" throws.
        if (name == text) {
            return kind;
        }
    }
    throw Ember::FormatException(Ember::Format("unknown event \"{0}\"", Ember::Excerpt(name)));
}

// Every number is checked before it is converted: a value beyond the target has no defined
// conversion.
float NumberMember(const boost::json::object& object, const char* name) {
    const auto* value = object.if_contains(name);
    // A missing member reads as 0, so events that use no position or scroll can leave those
    // members out.
    if (value == nullptr) {
        return 0.0f;
    }
    if (!value->is_number()) {
        throw Ember::FormatException(Ember::Format("\"{0}\" is not a number", name));
    }
    const double number = value->to_number<double>();
    // Written as a negated test so that NaN, which fails every comparison, is refused too. 1e39
    // fits a double but not a float and ends here.
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        throw Ember::FormatException(
            Ember::Format("\"{0}\" is {1}, outside the float range -3.4028235E+38 to 3.4028235E+38", name,
                          Ember::Excerpt(boost::json::serialize(*value))));
    }
    return static_cast<float>(number);
}

int32_t IntegerMember(const boost::json::object& object, const char* name) {
    const auto* value = object.if_contains(name);
    if (value == nullptr) {
        return 0;
    }
    // The range is checked before narrowing: 3000000000 fits the 64-bit value but not int32_t, so
    // it falls through to the exception.
    if (value->is_int64() && value->as_int64() >= INT32_MIN && value->as_int64() <= INT32_MAX) {
        return static_cast<int32_t>(value->as_int64());
    }
    // A whole number written with a fraction or an exponent ("1.0", "2e0") is still a finger.
    if (value->is_double() && std::trunc(value->as_double()) == value->as_double() &&
        value->as_double() >= INT32_MIN && value->as_double() <= INT32_MAX) {
        return static_cast<int32_t>(value->as_double());
    }
    // Fractions such as 1.5, whole numbers out of range and values that are not numbers all end
    // here.
    throw Ember::FormatException(Ember::Format("\"{0}\" must be a whole number from {1} to {2}, not {3}", name,
                                               INT32_MIN, INT32_MAX, Ember::Excerpt(boost::json::serialize(*value))));
}

}  // namespace

std::vector<ScheduledInput> Input::ParseScript(std::istream& in) {
    std::vector<ScheduledInput> events;
    std::string line;
    int32_t number = 0;
    while (std::getline(in, line)) {
        // Blank lines count too, so the number in an error matches the line in the script.
        ++number;
        // The "\r" lets blank lines of a script with Windows line endings be skipped as well.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        try {
            boost::json::value json;
            try {
                json = Ember::ParseJson(line);
            } catch (const Ember::FormatException& e) {
                throw Ember::FormatException(Ember::Format("not JSON: {0}", e.what()));
            }
            if (!json.is_object()) {
                throw Ember::FormatException("not a JSON object");
            }
            const auto& object = json.as_object();
            // Unknown names are refused because missing members read as 0: a misspelt "finger"
            // would otherwise quietly act on finger 0.
            for (const auto& member : object) {
                static const char* known[] = {"frame", "event", "x", "y", "finger", "dx", "dy", "text", "key"};
                if (std::find_if(std::begin(known), std::end(known),
                                 [&](const char* k) { return member.key() == k; }) == std::end(known)) {
                    throw Ember::FormatException(Ember::Format("unknown member \"{0}\"", Ember::Excerpt(member.key())));
                }
            }
            const auto* frame = object.if_contains("frame");
            const auto* event = object.if_contains("event");
            // Only plain integers pass, so 1.0 is refused here although "finger" accepts it. Frame
            // 0 is refused as well.
            if (frame == nullptr || !frame->is_int64() || frame->as_int64() < 1 || frame->as_int64() > INT32_MAX) {
                throw Ember::FormatException("\"frame\" must be a frame number from 1");
            }
            if (event == nullptr || !event->is_string()) {
                throw Ember::FormatException("\"event\" must be a string");
            }
            ScheduledInput scheduled;
            scheduled.Frame = static_cast<int32_t>(frame->as_int64());
            scheduled.Event.EventKind = KindFromName(std::string(event->as_string()));
            scheduled.Event.Position = {NumberMember(object, "x"), NumberMember(object, "y")};
            scheduled.Event.FingerId = IntegerMember(object, "finger");
            scheduled.Event.ScrollDelta = {NumberMember(object, "dx"), NumberMember(object, "dy")};
            if (const auto* text = object.if_contains("text")) {
                if (!text->is_string()) {
                    throw Ember::FormatException("\"text\" must be a string");
                }
                scheduled.Event.Text = std::string(text->as_string());
            }
            if (const auto* key = object.if_contains("key")) {
                if (!key->is_string() || key->as_string().empty()) {
                    throw Ember::FormatException("\"key\" must be a key's name");
                }
                // A key's name and typed text share the Text field, so a line giving both is
                // refused rather than letting one overwrite the other.
                if (scheduled.Event.EventKind != InputEvent::Kind::Key || object.contains("text")) {
                    throw Ember::FormatException("\"key\" belongs to a key event without \"text\"");
                }
                scheduled.Event.Text = std::string(key->as_string());
            }
            // The test is on the shared field, so a key event whose name came through "text"
            // passes too.
            if (scheduled.Event.EventKind == InputEvent::Kind::Key && scheduled.Event.Text.empty()) {
                throw Ember::FormatException("a key event needs \"key\"");
            }
            // Events keep the script's order here; sorting by frame is left to Schedule.
            events.push_back(scheduled);
        } catch (const Ember::FormatException& e) {
            // Any bad line ends the whole parse, so the caller gets either all the events or none.
            throw Ember::FormatException(Ember::Format("input line {0}: {1}", number, e.what()));
        }
    }
    return events;
}

std::shared_ptr<Input> Input::Current() {
    return ProcessSlot<Input>::Current([] { return std::make_shared<Input>(); });
}
std::shared_ptr<Input> Input::Install(std::shared_ptr<Input> next) { return ProcessSlot<Input>::Install(std::move(next)); }

}  // namespace Platform
