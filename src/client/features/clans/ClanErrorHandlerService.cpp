/*
 * Logs clan failures and shows them in an exception popup, holding back a repeat of the same
 * exception class while the earlier one is remembered. The static methods share file-wide state:
 * the remembered failure and one subscription to the manager's popup closing event. ShowErrorPopup
 * sets the memory, and either the OK callback or the closing event clears it.
 */
#include "client/features/clans/ClanErrorHandlerService.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"

namespace Client {
namespace {

// The failure whose popup is open, and the watch on that popup's closing.
std::exception_ptr previousException;
// Weak, so the watch does not keep the manager alive. The token below means something only
// together with this manager.
std::weak_ptr<UIManager> watchedManager;
UIEvent<UIOverlayBase&>::Token closeWatch = 0;

// The exact class of the failure, never a base class.
std::type_index ClassOf(const std::exception_ptr& e) {
    // Rethrowing is how the object behind an exception_ptr is reached; e must not be null. typeid
    // on the caught reference gives the dynamic type.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& failure) {
        return std::type_index(typeid(failure));
    } catch (...) {
        // Failures outside std::exception all map to void, so two of them count as the same class.
        return std::type_index(typeid(void));
    }
}

void StopWatching() {
    if (auto manager = watchedManager.lock(); manager && closeWatch != 0) {
        manager->OnPopupDeactivated.Unsubscribe(closeWatch);
    }
    watchedManager.reset();
    closeWatch = 0;
}

void WatchClosing(const std::shared_ptr<UIManager>& manager) {
    // Popups of the same manager share one subscription; a new manager instance replaces the old
    // watch.
    if (watchedManager.lock() == manager && closeWatch != 0) return;
    StopWatching();
    watchedManager = manager;
    closeWatch = manager->OnPopupDeactivated.Subscribe([](UIOverlayBase& overlay) {
        if (std::type_index(typeid(overlay)) == std::type_index(typeid(UIPopupException))) {
            ClanErrorHandlerService::OnExceptionPopupClosed();
        }
    });
}

std::string Joined(const std::vector<std::string>& codes) {
    std::string joined;
    for (const auto& code : codes) {
        // The codes "12" and "7" become "12,7"; an empty list gives an empty string.
        if (!joined.empty()) joined += ",";
        joined += code;
    }
    return joined;
}

}  // namespace

void ClanErrorHandlerService::PrintException(const std::exception_ptr& e, const std::string& description,
                                             const std::vector<std::string>& codes) {
    Platform::Engine::Current()->LogError(
        Ember::Format("Clan Exception {0}\n{1}\n{2}", Ember::ExceptionText(e), description, Joined(codes)));
}

void ClanErrorHandlerService::ShowErrorPopup(const std::exception_ptr& e, const std::string& description,
                                             const std::vector<std::string>& codes) {
    ShowErrorPopup(e, description, codes, nullptr);
}

void ClanErrorHandlerService::ShowErrorPopup(const std::exception_ptr& e, const std::string& description,
                                             const std::vector<std::string>& codes, std::function<void()> action) {
    Platform::Engine::Current()->LogError(Ember::ExceptionText(e));
    // Checked after logging, so a repeat that is held back still leaves its log line, but its
    // action is dropped. A different class passes and becomes the remembered one.
    if (previousException && ClassOf(previousException) == ClassOf(e)) return;
    previousException = e;
    const auto manager = UIManager::Instance();
    WatchClosing(manager);
    manager->ActivatePopup<UIPopupException>(std::make_shared<UISetupPopupException>(
        Localization::Get("caption_internal_error"), description, e, codes,
        [action = std::move(action)] { CompleteExceptionHandle(action); }, std::string()));
}

void ClanErrorHandlerService::CompleteExceptionHandle(const std::function<void()>& action) {
    // Forgotten before the action runs, so an action that fails with the same class can open the
    // popup again.
    previousException = nullptr;
    UIManager::Instance()->CloseAllPopups();
    if (action) action();
}

bool ClanErrorHandlerService::HasPreviousException() { return previousException != nullptr; }

void ClanErrorHandlerService::OnExceptionPopupClosed() { previousException = nullptr; }

}  // namespace Client
