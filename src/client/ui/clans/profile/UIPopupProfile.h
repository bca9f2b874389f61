#pragma once
// One player's profile card in a popup: the player's own, with nickname and avatar editing, or
// another player's, with the clan-role actions the viewer's rank allows. Rank checks here are
// for the player's convenience; the clan server enforces every role rule.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/ui/clans/profile/UIProfilePlayer.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class ClanRoleConfig;
}
namespace Platform {
class Label;
class Toggle;
}  // namespace Platform

namespace Client {

class UIButton;
class UIEffectLoadingAnimation;
class UISimplePopup;
class UIToggle;

class UISetupPopupProfile final : public AbstractUISetup {
public:
    // The lobby menu's: the player's own card, with editing.
    UISetupPopupProfile();
    UISetupPopupProfile(std::string playerRoleId, std::shared_ptr<PopupPlayerProfileData> profileData, bool enableEditing);
    ~UISetupPopupProfile() override;
    std::string_view TypeName() const override { return "UISetupPopupProfile"; }
    void SetRoleId(std::string roleId) { PlayerRoleId = std::move(roleId); }

    std::string PlayerRoleId;
    // Shared with the caller, who sees what the popup writes; null is the viewer himself.
    std::shared_ptr<PopupPlayerProfileData> ProfileData;
    bool EnableEditing = true;
};

// What a viewer may do to a player of the shown role, from the role rows sorted by rank.
struct ProfileRoleActions {
    std::optional<std::string> DemotionRole;
    std::optional<std::string> PromotionRole;
    bool Kick = false;
    bool Any() const { return DemotionRole.has_value() || PromotionRole.has_value() || Kick; }
};
// 1 when the first rank is greater, else -1.
int32_t RoleComparison(const Model::Configs::ClanRoleConfig& a, const Model::Configs::ClanRoleConfig& b);
// Nothing for an empty viewer role; an empty shown role counts as the lowest. Moves need the
// shown player's role and clan; a role key without a row raises the table's error.
ProfileRoleActions ComputeRoleActions(const std::string& viewerRoleId, const std::string& shownRoleId,
                                      const std::string& shownPlayerClanId);

class UIPopupProfile final : public UIPopupBase<UISetupPopupProfile> {
public:
    enum class Mode : int32_t { Loading = 0, Content = 1, Error = 2 };

    UIPopupProfile();
    ~UIPopupProfile() override;

    bool IsUnique() const override { return true; }
    void Final() override;

    void ButtonEditClicked();
    void ButtonEditNicknameClicked();
    void ButtonEditIconClicked();
    void ButtonActionsClicked();
    void ButtonKickClicked();
    void ButtonClearMessagesClicked();
    void ButtonPromoteClicked();
    void ButtonDemoteClicked();

    Mode CurrentMode() const { return mode_; }
    std::shared_ptr<UIProfilePlayer> Card() const { return card_.lock(); }
    const std::shared_ptr<UISetupPopupProfile>& CurrentSetup() const { return setup_; }
    // The last card request and the last role action, for those who wait for them.
    const std::optional<Tasks::Task<void>>& LastRequest() const { return lastRequest_; }
    const std::optional<Tasks::Task<void>>& LastAction() const { return lastAction_; }
    static const Platform::SerializedMembers<UIPopupProfile>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(UISetupPopupProfile& setup) override;

private:
    void SetMode(Mode mode);
    Tasks::Task<void> RequestPvpPlayer(std::shared_ptr<bool> alive, std::shared_ptr<UISetupPopupProfile> setup,
                                       Tasks::CancellationToken token);
    void SetupRoleActions(const UISetupPopupProfile& setup);
    void PrintException(const std::exception_ptr& error, const std::string& description, const std::vector<std::string>& codes);
    // Closes this popup and the actions menu, then runs the clan call; a failure opens the clan error popup.
    void RunAction(std::function<Tasks::Task<void>()> action);
    void PromotePlayer();
    void HideRoleButtons();

    std::weak_ptr<UIProfilePlayer> card_;
    std::weak_ptr<Platform::Label> errorCaption_;
    std::weak_ptr<Platform::Label> errorCodesCaption_;
    std::weak_ptr<UIButton> buttonEdit_;
    std::weak_ptr<UIButton> buttonActions_;
    std::weak_ptr<UISimplePopup> editPopup_;
    std::weak_ptr<UISimplePopup> actionsPopup_;
    std::weak_ptr<UIButton> buttonEditNickname_;
    std::weak_ptr<UIButton> buttonEditIcon_;
    std::weak_ptr<UIButton> buttonKick_;
    std::weak_ptr<UIButton> buttonPromote_;
    std::weak_ptr<Platform::Label> buttonPromoteCaption_;
    std::weak_ptr<UIButton> buttonDemote_;
    std::weak_ptr<Platform::Label> buttonDemoteCaption_;
    std::weak_ptr<UIButton> buttonClearMessages_;
    Platform::NodeHandle loading_;
    Platform::NodeHandle contentPanel_;
    Platform::NodeHandle errorPanel_;
    std::weak_ptr<Platform::Label> versionCaption_;
    Platform::NodeHandle overrideUserCaption_;
    Platform::NodeHandle playerIdLabel_;

    std::shared_ptr<UISetupPopupProfile> setup_;
    std::string demotionRole_;
    std::string promotionRole_;
    bool isOwnerPromotion_ = false;
    Mode mode_ = Mode::Loading;
    // Each opening's requests run under their own source, cancelled by a hide or a new opening.
    std::optional<Tasks::CancellationTokenSource> opening_;
    std::vector<uint64_t> buttonTokens_;
    bool subscribed_ = false;
    std::optional<Tasks::Task<void>> lastRequest_;
    std::optional<Tasks::Task<void>> lastAction_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class UISetupPopupBanConfirmation final : public AbstractUISetup {
public:
    UISetupPopupBanConfirmation();
    UISetupPopupBanConfirmation(std::string caption, std::string message, std::function<void(bool)> confirmationCallback,
                                std::function<void()> declineCallback);
    ~UISetupPopupBanConfirmation() override;
    std::string_view TypeName() const override { return "UISetupPopupBanConfirmation"; }

    std::string Caption;
    std::string Message;
    std::function<void(bool clearMessages)> ConfirmationCallback;
    std::function<void()> DeclineCallback;
};

class UIPopupBanConfirmation final : public UIPopupBase<UISetupPopupBanConfirmation> {
public:
    UIPopupBanConfirmation();
    ~UIPopupBanConfirmation() override;

    void ButtonConfirmClicked();
    void ButtonDeclineClicked();
    std::shared_ptr<UIToggle> ClearMessagesToggle() const { return toggle_.lock(); }
    static const Platform::SerializedMembers<UIPopupBanConfirmation>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupBanConfirmation& setup) override;

private:
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Label> message_;
    std::weak_ptr<UIButton> buttonConfirm_;
    std::weak_ptr<UIButton> buttonDecline_;
    std::weak_ptr<UIToggle> toggle_;
    std::function<void(bool)> confirmationCallback_;
    std::function<void()> declineCallback_;
};

class UISetupPopupClanMemberInfo final : public AbstractUISetup {
public:
    UISetupPopupClanMemberInfo();
    explicit UISetupPopupClanMemberInfo(std::shared_ptr<PopupPlayerProfileData> data);
    ~UISetupPopupClanMemberInfo() override;
    std::string_view TypeName() const override { return "UISetupPopupClanMemberInfo"; }

    std::shared_ptr<PopupPlayerProfileData> ProfileData;
};

class UIPopupClanMemberInfo final : public UIPopupBase<UISetupPopupClanMemberInfo> {
public:
    UIPopupClanMemberInfo();
    ~UIPopupClanMemberInfo() override;
    std::shared_ptr<UIProfilePlayer> Card() const { return card_.lock(); }
    static const Platform::SerializedMembers<UIPopupClanMemberInfo>& Serialized();

protected:
    bool SetContent(UISetupPopupClanMemberInfo& setup) override;

private:
    std::weak_ptr<UIProfilePlayer> card_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupProfile, "Client.UISetupPopupProfile")
EMBER_TYPE_NAME(Client::UIPopupProfile, "Client.UIPopupProfile")
EMBER_TYPE_NAME(Client::UISetupPopupBanConfirmation, "Client.UISetupPopupBanConfirmation")
EMBER_TYPE_NAME(Client::UIPopupBanConfirmation, "Client.UIPopupBanConfirmation")
EMBER_TYPE_NAME(Client::UISetupPopupClanMemberInfo, "Client.UISetupPopupClanMemberInfo")
EMBER_TYPE_NAME(Client::UIPopupClanMemberInfo, "Client.UIPopupClanMemberInfo")
