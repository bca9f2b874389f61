#pragma once
// Events on the buses come in two kinds. Class events derive from ClassEvent: every handler
// receives the one published object, so a change one handler makes is seen by the next.
// Every other event type is a value event: each handler receives a fresh copy.

#include <concepts>

namespace Ember {

class ClassEvent {
public:
    virtual ~ClassEvent() = default;

protected:
    ClassEvent() = default;
    ClassEvent(const ClassEvent&) = default;
    ClassEvent& operator=(const ClassEvent&) = default;
};

template <typename T>
concept IsClassEvent = std::derived_from<T, ClassEvent>;

}  // namespace Ember
