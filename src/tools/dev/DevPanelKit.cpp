/*
 * Stateless helpers that work on their arguments or pass them on to device preferences, the engine
 * console, the UI manager or a view. Switch reads and writes meet through one key builder, and the
 * non-throwing integer parser wraps the throwing one, so both accept the same text. Helpers that
 * need an engine, a UI manager, a button or a list do nothing when it is gone, and the caller gets
 * no sign of it.
 */
#include "tools/dev/DevPanelKit.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/PathHelper.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"

namespace DevTools {

// ReadSwitch and WriteSwitch both build their key here, so a change to the format would leave
// stored switches unread, and they would come back as off.
std::string DevPanelKit::SwitchKey(std::string_view panel, std::string_view switchName) {
    std::string key(panel);
    key += '_';
    key += switchName;
    return key;
}

bool DevPanelKit::ReadSwitch(std::string_view panel, std::string_view switchName) {
    return Platform::Preferences::Current()->GetString(SwitchKey(panel, switchName)) == "1";
}

void DevPanelKit::WriteSwitch(std::string_view panel, std::string_view switchName, bool isOn) {
    Platform::Preferences::Current()->SetString(SwitchKey(panel, switchName), isOn ? "1" : "0");
}

// Works in 64 bits so the magnitude that fits only as a negative survives until the sign is
// applied: "-2147483648" reaches 2147483648, is negated and passes, while "2147483648" gets
// through the loop and throws after it.
int32_t DevPanelKit::ParseDecimal(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        throw Ember::FormatException("Input string was not in a correct format.");
    }
    int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            throw Ember::FormatException("Input string was not in a correct format.");
        }
        value = value * 10 + (c - '0');
        // Checked after each digit, which keeps value far from the 64-bit limit however long the
        // text is. A long number therefore overflows before a bad character further on is seen.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            throw Ember::OverflowException("Value was either too large or too small for an Int32.");
        }
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) {
        throw Ember::OverflowException("Value was either too large or too small for an Int32.");
    }
    return static_cast<int32_t>(value);
}

// ParseDecimal throws before the assignment, so value keeps its old content when this returns
// false.
bool DevPanelKit::TryParseDecimal(std::string_view text, int32_t& value) {
    try {
        value = ParseDecimal(text);
        return true;
    } catch (const Ember::FormatException&) {
        return false;
    } catch (const Ember::OverflowException&) {
        return false;
    }
}

void DevPanelKit::Log(const std::string& text) {
    if (auto engine = Platform::Engine::Current()) engine->Log(text);
}

void DevPanelKit::LogError(const std::string& text) {
    if (auto engine = Platform::Engine::Current()) engine->LogError(text);
}

void DevPanelKit::OnClick(const std::weak_ptr<Client::UIButton>& button, std::function<void()> action) {
    if (auto locked = button.lock()) locked->OnClick.Subscribe(std::move(action));
}

bool DevPanelKit::TryParseNumber(std::string_view text, float& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars reads a leading minus but not a plus, so the plus is stepped over here.
    if (*first == '+') ++first;
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(first, last, parsed, std::chars_format::fixed);
    // Fixed format stops "1e5" at the e, and the end check then refuses it. The finite check is
    // needed because from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != last || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

std::string DevPanelKit::FormatFixed(double value, int32_t decimals) {
    return Client::NumFormatExtensions::ToStringFixed(value, decimals);
}

std::string DevPanelKit::ToLower(std::string_view text) {
    std::string lower(text);
    // The cast matters: std::tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

void DevPanelKit::FillList(const std::weak_ptr<Client::InfinityScrollRect>& scroll,
                           const std::vector<std::shared_ptr<Platform::Component>>& rows, size_t count,
                           std::function<void(int32_t, int32_t)> onEnabled, std::function<void(int32_t)> onDisabled) {
    if (auto list = scroll.lock()) {
        list->SetContent(rows, static_cast<int32_t>(count), 0, std::move(onEnabled), std::move(onDisabled));
    }
}

bool DevPanelKit::IsPlainName(std::string_view name) { return Client::PathHelper::IsPlainName(name); }

void DevPanelKit::ShowHint(const std::string& text) {
    if (auto manager = Client::UIManager::Instance()) manager->ShowHint(text);
}

void DevPanelKit::AskConfirmation(const std::string& caption, const std::string& message,
                                  std::function<void()> onConfirm) {
    auto manager = Client::UIManager::Instance();
    // Without a UI manager nothing is asked and onConfirm is dropped unrun, so the guarded action
    // does not happen.
    if (!manager) return;
    manager->ActivatePopup<Client::UIPopupConfirmation>(
        std::make_shared<Client::UISetupPopupConfirmation>(caption, message, std::move(onConfirm), nullptr));
}

}  // namespace DevTools
