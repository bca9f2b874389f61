/*
 * Looks up overlay and setup classes by name in UIManager and opens the window or popup they
 * describe. A failed lookup ends in one log line and an early return, so callers need no check of
 * their own.
 */
#include "client/ui/screens/RegisteredWindows.h"

#include "base/Format.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"

namespace Client {
namespace {

void LogNotRegistered(std::string_view name) {
    Platform::Engine::Current()->LogError(Ember::Format("{0} is not registered", name));
}

}  // namespace

std::shared_ptr<AbstractUISetup> NewRegisteredSetup(std::string_view overlayName, std::string_view setupName) {
    const UIManager::SetupFactory setup = UIManager::FindSetupClass(setupName);
    // Both names are checked before setup() runs, so no setup object is made for an unknown
    // overlay. The log names the overlay even when the setup class is the missing one.
    if (UIManager::FindOverlayClass(overlayName) == nullptr || setup == nullptr) {
        LogNotRegistered(overlayName);
        return nullptr;
    }
    return setup();
}

void OpenRegisteredWindow(std::string_view windowName, std::shared_ptr<AbstractUISetup> setup, bool useAsync) {
    auto ui = UIManager::Instance();
    const OverlayClass* window = UIManager::FindOverlayClass(windowName);
    // A missing UIManager instance takes this path too, with the same log text.
    if (!ui || window == nullptr || setup == nullptr) {
        LogNotRegistered(windowName);
        return;
    }
    ui->ActivateWindow(*window, std::move(setup), ActivationSettings(useAsync));
}

void OpenRegisteredWindow(std::string_view windowName, std::string_view setupName, bool useAsync) {
    const UIManager::SetupFactory setup = UIManager::FindSetupClass(setupName);
    // Only the setup class is checked here. The overload called below checks the window, so the
    // setup made for an unknown window is simply dropped.
    if (setup == nullptr) {
        LogNotRegistered(windowName);
        return;
    }
    OpenRegisteredWindow(windowName, setup(), useAsync);
}

void OpenRegisteredPopup(std::string_view popupName, std::string_view setupName) {
    auto ui = UIManager::Instance();
    const OverlayClass* popup = UIManager::FindOverlayClass(popupName);
    const UIManager::SetupFactory setup = UIManager::FindSetupClass(setupName);
    if (!ui || popup == nullptr || setup == nullptr) {
        LogNotRegistered(popupName);
        return;
    }
    ui->ActivatePopup(*popup, setup(), ActivationSettings::Default());
}

}  // namespace Client
