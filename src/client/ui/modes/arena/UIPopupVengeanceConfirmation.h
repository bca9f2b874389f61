/*
 * Declares the popup that faces the player with one opponent, together with the setup object that
 * opens it and the small view used for each side. The setup carries a leaderboard entry and a
 * history battle by value, and the popup keeps members of the same two types for its button
 * handlers. The row of the revenge list builds this setup from its stored player and battle when
 * its button is clicked.
 */
#pragma once
// Revenge on one opponent: both players side by side, a battle now, or a request to the clan
// for help.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/PvpArenaHistoryBattle.h"
#include "client/persistence/sections/PvpLeaderBoardItemDto.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

// Forward declarations are enough here because these types appear below solely inside shared and
// weak pointers.
class StandardExceptionHandler;
class UIButton;
class UIButtonStyleSwitcher;

namespace Arena {

class UIAvatarCommon;

class UIPopupVengeanceConfirmationElement final : public UIBase {
public:
    UIPopupVengeanceConfirmationElement();
    ~UIPopupVengeanceConfirmationElement() override;

    void SetContent(const std::string& avatarId, const std::string& playerName, int32_t playerPower);

    static const Platform::SerializedMembers<UIPopupVengeanceConfirmationElement>& Serialized();

private:
    std::weak_ptr<UIAvatarCommon> avatar_;
    std::weak_ptr<Platform::Label> captionName_;
    std::weak_ptr<Platform::Label> captionPower_;
};

class UISetupPopupVengeanceConfirmation final : public AbstractUISetup {
public:
    UISetupPopupVengeanceConfirmation();
    UISetupPopupVengeanceConfirmation(PvpLeaderBoardItemDto player, Net::PvpArenaHistoryBattle arenaHistoryBattle);
    ~UISetupPopupVengeanceConfirmation() override;
    // The bare class name, without the namespace path that the registration at the end of the
    // header adds.
    std::string_view TypeName() const override { return "UISetupPopupVengeanceConfirmation"; }

    PvpLeaderBoardItemDto Player;
    Net::PvpArenaHistoryBattle ArenaHistoryBattle;
};

class UIPopupVengeanceConfirmation final : public UIPopupBase<UISetupPopupVengeanceConfirmation> {
public:
    UIPopupVengeanceConfirmation();
    ~UIPopupVengeanceConfirmation() override;

    void ButtonAskClanClicked();
    void ButtonAskClanLockedClicked();
    void ButtonRevengeClicked();

    static const Platform::SerializedMembers<UIPopupVengeanceConfirmation>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupVengeanceConfirmation& setup) override;

private:
    // Returns a task, so the work on the buttons can finish after the call itself has returned.
    Tasks::Task<void> SetButtons();

    std::shared_ptr<StandardExceptionHandler> exceptionHandler_;
    PvpLeaderBoardItemDto player_;
    Net::PvpArenaHistoryBattle battle_;

    // Both sides use the same element class and differ just in the data given to them. The
    // pointers are weak, so lock each one and test it before use.
    std::weak_ptr<UIPopupVengeanceConfirmationElement> playerElement_;
    std::weak_ptr<UIPopupVengeanceConfirmationElement> targetElement_;
    std::weak_ptr<UIButton> buttonAskClan_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonAskClanStyle_;
    std::weak_ptr<UIButton> buttonRevenge_;
};

}  // namespace Arena
}  // namespace Client

EMBER_TYPE_NAME(Client::Arena::UIPopupVengeanceConfirmationElement, "Client.Arena.UIPopupVengeanceConfirmationElement")
EMBER_TYPE_NAME(Client::Arena::UISetupPopupVengeanceConfirmation, "Client.Arena.UISetupPopupVengeanceConfirmation")
EMBER_TYPE_NAME(Client::Arena::UIPopupVengeanceConfirmation, "Client.Arena.UIPopupVengeanceConfirmation")
