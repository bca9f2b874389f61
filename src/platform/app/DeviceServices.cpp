/*
 * Stands in for the device's link, clipboard, mail and keyboard features by keeping their state in
 * memory and logging the calls made to them. Each public method takes the same lock, so state and
 * log change together. The keyboard's status, text and window can also be set from outside, which
 * is not logged. DeviceServices hands out one process-wide instance, a recorder by default.
 */
#include "platform/app/DeviceServices.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/PlatformSettings.h"
#include "platform/ProcessSlot.h"

namespace Platform {

bool IsAllowedUrl(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
    std::string scheme(url.substr(0, colon));
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 4> allowed{"http", "https", "mailto", "market"};
    return std::find(allowed.begin(), allowed.end(), scheme) != allowed.end();
}

RecordingDeviceServices::RecordingDeviceServices(int32_t keyboardHeight) : keyboardHeight_(keyboardHeight) {}

// Takes no lock itself; callers already hold it.
void RecordingDeviceServices::Record(DeviceCall call) { calls_.push_back(std::move(call)); }

bool RecordingDeviceServices::OpenUrl(std::string_view url) {
    std::lock_guard lock(lock_);
    const bool allowed = IsAllowedUrl(url);
    // A refused URL is logged too, under its own name, so the log shows the attempt.
    Record({allowed ? "OpenUrl" : "OpenUrlRefused", {std::string(url)}});
    return allowed;
}

void RecordingDeviceServices::SetClipboard(std::string_view text) {
    std::lock_guard lock(lock_);
    clipboard_ = text;
    Record({"SetClipboard", {clipboard_}});
}

std::string RecordingDeviceServices::Clipboard() const {
    std::lock_guard lock(lock_);
    return clipboard_;
}

void RecordingDeviceServices::ComposeMail(std::string_view address, std::string_view subject, std::string_view body) {
    std::lock_guard lock(lock_);
    Record({"ComposeMail", {std::string(address), std::string(subject), std::string(body)}});
}

// Replaces any earlier text with the given one; the kind is only logged.
void RecordingDeviceServices::OpenKeyboard(std::string_view text, std::string_view kind) {
    std::lock_guard lock(lock_);
    keyboardVisible_ = true;
    keyboardActive_ = true;
    keyboardStatus_ = KeyboardStatus::Visible;
    keyboardText_ = std::string(text);
    Record({"OpenKeyboard", {std::string(text), std::string(kind)}});
}

// Clears the visible flag alone, so the height reads 0 from here on while the text can still be
// read.
void RecordingDeviceServices::CloseKeyboard() {
    std::lock_guard lock(lock_);
    keyboardVisible_ = false;
    Record({"CloseKeyboard", {}});
}

bool RecordingDeviceServices::KeyboardVisible() const {
    std::lock_guard lock(lock_);
    return keyboardVisible_;
}

int32_t RecordingDeviceServices::KeyboardHeight() const {
    std::lock_guard lock(lock_);
    // With a configured height of 300, this gives 300 while the keyboard is visible and 0
    // otherwise.
    return keyboardVisible_ ? keyboardHeight_ : 0;
}

KeyboardStatus RecordingDeviceServices::KeyboardState() const {
    std::lock_guard lock(lock_);
    return keyboardStatus_;
}

std::string RecordingDeviceServices::KeyboardText() const {
    std::lock_guard lock(lock_);
    return keyboardText_;
}

void RecordingDeviceServices::SetKeyboardActive(bool active) {
    std::lock_guard lock(lock_);
    keyboardActive_ = active;
    Record({"SetKeyboardActive", {active ? "true" : "false"}});
}

bool RecordingDeviceServices::KeyboardActive() const {
    std::lock_guard lock(lock_);
    return keyboardActive_;
}

KeyboardWindow RecordingDeviceServices::KeyboardWindowHeights() const {
    std::lock_guard lock(lock_);
    return keyboardWindow_;
}

void RecordingDeviceServices::SetKeyboardState(KeyboardStatus status) {
    std::lock_guard lock(lock_);
    keyboardStatus_ = status;
}

void RecordingDeviceServices::SetKeyboardText(std::string text) {
    std::lock_guard lock(lock_);
    keyboardText_ = std::move(text);
}

void RecordingDeviceServices::SetKeyboardWindow(KeyboardWindow window) {
    std::lock_guard lock(lock_);
    keyboardWindow_ = window;
}

std::vector<DeviceCall> RecordingDeviceServices::Calls() const {
    std::lock_guard lock(lock_);
    // Returns a copy made under the lock, so the caller can walk it while further calls are
    // logged.
    return calls_;
}

std::shared_ptr<IDeviceServices> DeviceServices::Current() {
    // The keyboard height is read from the settings when the default is built; that instance does
    // not follow later changes to them.
    return ProcessSlot<IDeviceServices>::Current([] { return std::make_shared<RecordingDeviceServices>(PlatformSettings::Current()->KeyboardHeight); });
}

std::shared_ptr<IDeviceServices> DeviceServices::Install(std::shared_ptr<IDeviceServices> services) {
    return ProcessSlot<IDeviceServices>::Install(std::move(services));
}

}  // namespace Platform
