#pragma once
// What the developer panels share: their stored switches, number reading and writing, name
// checks, the short hint and the confirmation, and the one road to the player's state.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"

namespace Platform {
class Component;
}

namespace Client {
class InfinityScrollRect;
class UIButton;
}

namespace DevTools {

class DevPanelKit {
public:
    // Device preference key of a panel's switch: panel name, "_", switch name.
    static std::string SwitchKey(std::string_view panel, std::string_view switchName);
    // Stored as 1 (on) and 0 (off); absent or anything else is off.
    static bool ReadSwitch(std::string_view panel, std::string_view switchName);
    static void WriteSwitch(std::string_view panel, std::string_view switchName, bool isOn);

    // A decimal integer with an optional sign and nothing else; FormatException otherwise,
    // OverflowException beyond 32 bits.
    static int32_t ParseDecimal(std::string_view text);
    // A decimal number ("12", "-5", "2.5"); false for anything else.
    static bool TryParseNumber(std::string_view text, float& value);

    // Fixed decimals ("F0", "F1", "F2"): exact ties round away from zero.
    static std::string FormatFixed(double value, int32_t decimals);

    // ASCII letters lowered, for the panels' filters.
    static std::string ToLower(std::string_view text);

    // Hands the recycling list its row views and the number of rows, from row 0.
    static void FillList(const std::weak_ptr<Client::InfinityScrollRect>& scroll,
                         const std::vector<std::shared_ptr<Platform::Component>>& rows, size_t count,
                         std::function<void(int32_t, int32_t)> onEnabled, std::function<void(int32_t)> onDisabled);
    template <class T>
    static std::vector<std::shared_ptr<Platform::Component>> Rows(const std::vector<std::weak_ptr<T>>& views) {
        std::vector<std::shared_ptr<Platform::Component>> rows;
        for (const auto& view : views) {
            if (auto locked = view.lock()) rows.push_back(std::move(locked));
        }
        return rows;
    }
    // The row view at index, none outside the views.
    template <class T>
    static std::shared_ptr<T> RowAt(const std::vector<std::weak_ptr<T>>& views, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= views.size()) return nullptr;
        return views[static_cast<size_t>(index)].lock();
    }

    // A file or folder name that stays where it is joined: see Client::PathHelper.
    static bool IsPlainName(std::string_view name);

    // The UI manager's short on-screen hint, a fixed text.
    static void ShowHint(const std::string& text);
    // The generic confirmation popup; onConfirm runs only on its confirm button.
    static void AskConfirmation(const std::string& caption, const std::string& message, std::function<void()> onConfirm);

    // A decimal integer as ParseDecimal reads it; false for anything else.
    static bool TryParseDecimal(std::string_view text, int32_t& value);

    // The engine's console.
    static void Log(const std::string& text);
    static void LogError(const std::string& text);

    // Runs action on the button's clicks; nothing without a button.
    static void OnClick(const std::weak_ptr<Client::UIButton>& button, std::function<void()> action);

    // A service the locator must have.
    template <class T>
    static std::shared_ptr<T> Service() {
        return Client::ServiceLocator::Instance().GetInstance<T>();
    }

    // The service, or null while the locator has none: the menu builds its panels as soon as the
    // grant comes, which may be before the game's services are registered.
    template <class T>
    static std::shared_ptr<T> FindService() {
        try {
            return Client::ServiceLocator::Instance().GetInstance<T>();
        } catch (const Ember::Exception&) {
            return nullptr;
        }
    }

    // Panels change the player's state only this way: one cheat command per action, through the
    // client command processor, whose cheat check refuses it without the handshake's grant.
    template <class T>
    static void SendCheat(const T& command) {
        Client::ServiceLocatorExtensions::ProcessCommand(Client::ServiceLocator::Instance(), command);
    }
};

}  // namespace DevTools
