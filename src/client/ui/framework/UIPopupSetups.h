#pragma once
// The setups of the blocking popups the save service and the exception handlers open, of the
// message popup and of the lucky-card pick. The lucky-card popup lives in the shop's folder and
// is opened by its registered name.

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/Cancellation.h"
#include "records/economy/LuckyCardMeta.h"

namespace Meta::Economy {
class IChestService;
}
namespace Model::Configs {
class CardChestConfig;
}

namespace Client {

// A caption, a description, the public error codes and one button.
struct UISetupPopupException : AbstractUISetup {
    UISetupPopupException(std::string windowCaption, std::string windowDescription,
                          std::exception_ptr exception, std::vector<std::string> codes,
                          std::function<void()> buttonOkCallback, std::string buttonCaption)
        : WindowCaption(std::move(windowCaption)),
          WindowDescription(std::move(windowDescription)),
          Exception(std::move(exception)),
          Codes(std::move(codes)),
          ButtonOkCallback(std::move(buttonOkCallback)),
          ButtonCaption(std::move(buttonCaption)) {}
    ~UISetupPopupException() override;
    std::string_view TypeName() const override { return "UISetupPopupException"; }

    std::string WindowCaption;
    std::string WindowDescription;
    std::exception_ptr Exception;
    std::vector<std::string> Codes;
    std::function<void()> ButtonOkCallback;
    // Empty: the popup shows the "OK_Button_Name" text.
    std::string ButtonCaption;
};

// The desynchronisation notice: the failure's public code and log id, one button.
// The failure's public code and log id are read through IHasPublicErrorCode and IHasLogId.
struct UISetupPopupDesync : AbstractUISetup {
    UISetupPopupDesync(std::exception_ptr exception, std::function<void()> closeAction)
        : Exception(std::move(exception)), CloseAction(std::move(closeAction)) {}
    ~UISetupPopupDesync() override;
    std::string_view TypeName() const override { return "UISetupPopupDesync"; }

    std::exception_ptr Exception;
    std::function<void()> CloseAction;
};

// Waiting for the journal: title and description are localisation keys; the popup closes
// itself when the token is cancelled.
struct UISetupWaitJournalSyncPopup : AbstractUISetup {
    UISetupWaitJournalSyncPopup(Tasks::CancellationToken cancellationToken, std::string title,
                                std::string description, std::function<void()> restartAction)
        : CancellationToken(std::move(cancellationToken)),
          Title(std::move(title)),
          Description(std::move(description)),
          RestartAction(std::move(restartAction)) {}
    ~UISetupWaitJournalSyncPopup() override;
    std::string_view TypeName() const override { return "UISetupWaitJournalSyncPopup"; }

    Tasks::CancellationToken CancellationToken;
    std::string Title;
    std::string Description;
    std::function<void()> RestartAction;
};

// The generic message popup: caption, description and one button (texts already translated).
struct UISetupPopupMessage : AbstractUISetup {
    UISetupPopupMessage();
    UISetupPopupMessage(std::string windowCaption, std::string windowDescription, std::string buttonOkCaption,
                        UIButtonStyle buttonOkStyle, std::function<void()> buttonOkCallback, bool disableNoClose);
    ~UISetupPopupMessage() override;
    std::string_view TypeName() const override { return "UISetupPopupMessage"; }

    std::string WindowCaption;
    std::string WindowDescription;
    std::string ButtonOkCaption;
    UIButtonStyle ButtonOkStyle = UIButtonStyle::Gold;
    std::function<void()> ButtonOkCallback;
    bool DisableNoClose = false;
};

// The lucky-card pick of a lucky or faction chest.
struct UISetupPopupLuckyCard : AbstractUISetup {
    std::string_view TypeName() const override { return "UISetupPopupLuckyCard"; }

    Meta::Economy::IChestService* ChestService = nullptr;
    Meta::Economy::LuckyCardMeta LuckyCardMeta;
    bool ButtonBackVisible = true;
};

inline constexpr std::string_view UIPopupLuckyCardTypeName = "Client.UIPopupLuckyCard";

// The choice among the card chests the player may buy, in the shop's folder and opened by its
// registered name.
struct UISetupPopupBuyCards : AbstractUISetup {
    std::string_view TypeName() const override { return "UISetupPopupBuyCards"; }

    std::vector<Model::Configs::CardChestConfig*> CardChestConfigs;
};

inline constexpr std::string_view UIPopupBuyCardsTypeName = "Client.UIPopupBuyCards";

// The card window's setup, which no window takes.
struct UISetupWindowCards : AbstractUISetup {
    std::string_view TypeName() const override { return "UISetupWindowCards"; }
};

// The campaign chest list, in the shop's folder and opened by its registered name.
struct UISetupPopupBoxList : AbstractUISetup {
    std::string_view TypeName() const override { return "UISetupPopupBoxList"; }
};

inline constexpr std::string_view UIPopupBoxListTypeName = "Client.UIPopupBoxList";

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupException, "Client.UISetupPopupException")
EMBER_TYPE_NAME(Client::UISetupPopupDesync, "Client.UISetupPopupDesync")
EMBER_TYPE_NAME(Client::UISetupWaitJournalSyncPopup, "Client.UISetupWaitJournalSyncPopup")
EMBER_TYPE_NAME(Client::UISetupPopupMessage, "Client.UISetupPopupMessage")
EMBER_TYPE_NAME(Client::UISetupPopupLuckyCard, "Client.UISetupPopupLuckyCard")
EMBER_TYPE_NAME(Client::UISetupPopupBuyCards, "Client.UISetupPopupBuyCards")
EMBER_TYPE_NAME(Client::UISetupWindowCards, "Client.UISetupWindowCards")
EMBER_TYPE_NAME(Client::UISetupPopupBoxList, "Client.UISetupPopupBoxList")
