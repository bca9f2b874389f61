/*
 * Carries the keyboard's text or its height from the service to subscribers, each event being a
 * read-only snapshot. Closing and confirming are separate types with the same payload, so a
 * handler must subscribe to the one it means.
 */
#pragma once
// What the on-screen keyboard service reports.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// The keyboard closed with this text.
class EventVirtualKeyboardClosed final : public Ember::ClassEvent {
public:
    explicit EventVirtualKeyboardClosed(std::string text)
        : text_(std::move(text)) {}
    ~EventVirtualKeyboardClosed() override;

    // Refers to the event's own string; copy it to keep the text after the event is gone.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The text was confirmed.
class EventVirtualKeyboardDone final : public Ember::ClassEvent {
public:
    explicit EventVirtualKeyboardDone(std::string text)
        : text_(std::move(text)) {}
    ~EventVirtualKeyboardDone() override;

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The keyboard height changed.
class EventVirtualKeyboardHeightChanged final : public Ember::ClassEvent {
public:
    // The height is stored as given, with no conversion or range check, so its unit is whatever
    // the publisher uses.
    explicit EventVirtualKeyboardHeightChanged(float height)
        : height_(height) {}
    ~EventVirtualKeyboardHeightChanged() override;

    float Height() const { return height_; }

private:
    float height_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventVirtualKeyboardClosed, "Client.EventVirtualKeyboardClosed")
EMBER_TYPE_NAME(Client::EventVirtualKeyboardDone, "Client.EventVirtualKeyboardDone")
EMBER_TYPE_NAME(Client::EventVirtualKeyboardHeightChanged, "Client.EventVirtualKeyboardHeightChanged")
