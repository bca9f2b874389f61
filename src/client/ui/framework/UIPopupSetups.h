#pragma once
// The blocking popups the save service and the exception handlers open, the message popup and
// the lucky-card pick, with their setup objects. Until the screens exist the popup types are
// markers: UIManager::ActivatePopup only records the type and the setup, and tests press the
// buttons by calling the setup's actions.

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/Cancellation.h"
#include "records/economy/LuckyCardMeta.h"

namespace Meta::Economy {
class IChestService;
}

namespace Client {

// A caption, a description, the public error codes and one button.
struct UISetupPopupException {
    UISetupPopupException(std::string windowCaption, std::string windowDescription,
                          std::exception_ptr exception, std::vector<std::string> codes,
                          std::function<void()> buttonOkCallback, std::string buttonCaption)
        : WindowCaption(std::move(windowCaption)),
          WindowDescription(std::move(windowDescription)),
          Exception(std::move(exception)),
          Codes(std::move(codes)),
          ButtonOkCallback(std::move(buttonOkCallback)),
          ButtonCaption(std::move(buttonCaption)) {}

    std::string WindowCaption;
    std::string WindowDescription;
    std::exception_ptr Exception;
    std::vector<std::string> Codes;
    std::function<void()> ButtonOkCallback;
    // Empty: the popup shows the "OK_Button_Name" text.
    std::string ButtonCaption;
};

// The desynchronisation notice: the failure's public code and log id, one button.
struct UISetupPopupDesync {
    UISetupPopupDesync(std::exception_ptr exception, std::function<void()> closeAction)
        : Exception(std::move(exception)), CloseAction(std::move(closeAction)) {}

    std::exception_ptr Exception;
    std::function<void()> CloseAction;
};

// Waiting for the journal: title and description are localisation keys; the popup closes
// itself when the token is cancelled.
struct UISetupWaitJournalSyncPopup {
    UISetupWaitJournalSyncPopup(Tasks::CancellationToken cancellationToken, std::string title,
                                std::string description, std::function<void()> restartAction)
        : CancellationToken(std::move(cancellationToken)),
          Title(std::move(title)),
          Description(std::move(description)),
          RestartAction(std::move(restartAction)) {}

    Tasks::CancellationToken CancellationToken;
    std::string Title;
    std::string Description;
    std::function<void()> RestartAction;
};

// The generic message popup: caption, description and one button (texts already translated).
struct UISetupPopupMessage {
    std::string WindowCaption;
    std::string WindowDescription;
    std::string ButtonOkCaption;
    UIButtonStyle ButtonOkStyle = UIButtonStyle::Gold;
    std::function<void()> ButtonOkCallback;
    bool DisableNoClose = false;
};

// The lucky-card pick of a lucky or faction chest.
struct UISetupPopupLuckyCard {
    Meta::Economy::IChestService* ChestService = nullptr;
    Meta::Economy::LuckyCardMeta LuckyCardMeta;
    bool ButtonBackVisible = true;
};

class UIPopupException {};
class UIPopupDesync {};
class UIPopupWaitJournalSync {};
class UIPopupMessage {};
class UIPopupLuckyCard {};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupException, "Client.UIPopupException")
EMBER_TYPE_NAME(Client::UIPopupDesync, "Client.UIPopupDesync")
EMBER_TYPE_NAME(Client::UIPopupWaitJournalSync, "Client.UIPopupWaitJournalSync")
EMBER_TYPE_NAME(Client::UIPopupMessage, "Client.UIPopupMessage")
EMBER_TYPE_NAME(Client::UIPopupLuckyCard, "Client.UIPopupLuckyCard")
