/*
 * Serves stored reminder data and a style to badges and combinators, and lets a test replace them,
 * raise the event by hand and count the listeners.
 */
#pragma once
// A reminder source whose answer the test sets; every Set raises Updated.

#include "client/ui/framework/ReminderModel.h"

namespace UiTests {

class SettableReminderSource final : public Client::ReminderSourceBase {
public:
    explicit SettableReminderSource(Client::ReminderData data = {}, Client::ReminderStyle style = {})
        : data_(data), style_(style) {}
    Client::ReminderData Get() override {
        ++reads_;
        return data_;
    }
    Client::ReminderStyle GetStyle() override { return style_; }
    // Both values are stored before the raise, so listeners read the new ones. Leaving out the
    // style resets it to the default.
    void Set(Client::ReminderData data, Client::ReminderStyle style = {}) {
        data_ = data;
        style_ = style;
        RaiseUpdated();
    }
    void Raise() { RaiseUpdated(); }
    int Reads() const { return reads_; }
    size_t Listeners() { return Updated().Count(); }

private:
    Client::ReminderData data_;
    Client::ReminderStyle style_;
    int reads_ = 0;
};

}  // namespace UiTests
