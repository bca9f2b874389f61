/*
 * Passes a clan response from a setup object into a popup, which holds it as shared read-only
 * content that its member rows can share. The member list is state of its own: it is loaded by a
 * task under a cancellation token and ordered by a static sort that touches no popup. Loading,
 * leaving and joining all run as tasks that take a shared flag, because such work can finish after
 * the popup is gone. Scene parts are held weakly throughout, so code must lock a reference and
 * test it before use.
 */
#pragma once
// One clan at a glance: its header and its members, sortable by role or by rating, with the
// actions that fit the viewer (join, leave, the owner's settings) and a tap on a member that
// opens that player's profile.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/net/responses/AccountResponses.h"
#include "client/net/responses/ClanResponses.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Color.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
// Declarations are enough here because these types appear only behind weak or shared pointers.
// Code that calls into them needs the full headers.
class Graphic;
class Image;
class Label;
class Sprite;
}  // namespace Platform

namespace Client {

class ClanMembersEntry;
class EventClanInfoChanged;
class EventClanMembersChanged;
class InfinityScrollRect;
class UIArmyInfoViewPortrait;
class UIButton;
class UIClanFlag;
class UISimplePopup;
class UniqueTaskProcessor;

// Input for one opening of the popup. It owns its data by value, so the caller's response and
// string need not outlive the call.
class UISetupPopupClanInfo final : public AbstractUISetup {
public:
    UISetupPopupClanInfo();
    UISetupPopupClanInfo(Net::NetGetClanInfoResponse clanInfo, std::string playerClanId);
    ~UISetupPopupClanInfo() override;
    std::string_view TypeName() const override { return "UISetupPopupClanInfo"; }

    Net::NetGetClanInfoResponse ClanInfo;
    std::string PlayerClanId;
};

// One member's line in the list. It keeps copies of the ids and a share of the setup, so it does
// not depend on the popup's own fields staying unchanged.
class UIPopupClanInfoElement final : public UIBase {
public:
    // Player is a style of its own beside the two alternating ones, so a single value settles a
    // row's look and no separate flag is needed.
    enum class Style : int32_t { Even = 0, Odd = 1, Player = 2 };

    UIPopupClanInfoElement();
    ~UIPopupClanInfoElement() override;

    // The setup comes as a shared pointer to const: a row keeps it alive even if the popup has
    // moved on to other content, and cannot alter what other holders see.
    void SetContent(const ClanMembersEntry& member, std::shared_ptr<const UISetupPopupClanInfo> clanInfo,
                    std::string playerRoleId, int32_t position);
    void SetStyle(Style style);
    void UserInfoClicked();
    // Empty means that no style has been recorded yet. A plain Style could not express that, since
    // its zero value is Even.
    std::optional<Style> CurrentStyle() const { return style_; }
    const std::string& MemberUserId() const { return userId_; }
    static const Platform::SerializedMembers<UIPopupClanInfoElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Image> imageBackground_;
    // This and the other colours start as opaque white, so a colour that nobody assigns leaves a
    // neutral tint.
    Platform::Color imageColorEven_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color imageColorOdd_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color imageColorPlayer_{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::weak_ptr<Platform::Image>> imageBacks_;
    std::vector<std::weak_ptr<Platform::Graphic>> captionsValues_;
    Platform::Color styleDefaultBackValues_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color styleDefaultValues_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color stylePlayerBackValues_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color stylePlayerValues_{1.0f, 1.0f, 1.0f, 1.0f};
    std::weak_ptr<Platform::Label> captionPlayerIndex_;
    std::weak_ptr<UIArmyInfoViewPortrait> portrait_;
    std::weak_ptr<Platform::Label> captionPlayerName_;
    std::weak_ptr<Platform::Label> captionPlayerTitle_;
    std::weak_ptr<Platform::Label> captionPlayerRankPoints_;
    std::weak_ptr<UIButton> userInfoButton_;

    std::string userId_;
    std::string roleId_;
    // Shared and read-only; the row must not assume it is the last owner.
    std::shared_ptr<const UISetupPopupClanInfo> clanInfo_;
    std::optional<Net::NetGetUserInfoResult> userInfo_;
    std::string playerRoleId_;
    std::optional<Style> style_;
};

// The window itself. Its base is typed on the setup class, so SetContent receives exactly that
// kind of setup.
class UIPopupClanInfo final : public UIPopupBase<UISetupPopupClanInfo> {
public:
    enum class ClanPlayersSortType : int32_t { ByRoles = 0, ByRating = 1 };
    // Pairs a sort type with the icon and text key that present it, so the choices on offer are
    // data in sorts_ and not fixed in code.
    struct SortEntry {
        ClanPlayersSortType SortType = ClanPlayersSortType::ByRoles;
        std::shared_ptr<const Platform::Sprite> SortSprite;
        std::string LocalizationKey;
        static const Platform::SerializedMembers<SortEntry>& Serialized();
    };

    UIPopupClanInfo();
    // Must be defined where UniqueTaskProcessor is a complete type, because destroying the
    // unique_ptr member needs it. An inline default here would not compile for users of this
    // header.
    ~UIPopupClanInfo() override;

    bool IsUnique() const override { return true; }

    void ButtonSortClicked();
    void ButtonShowMenuClicked();
    void ButtonLeaveClicked();
    void ButtonJoinClicked();
    void ButtonSettingsClicked();

    // Members in the order the sort gives; a sort type that is not listed is refused.
    static std::vector<std::shared_ptr<ClanMembersEntry>> Sorted(std::vector<std::shared_ptr<ClanMembersEntry>> members,
                                                                 ClanPlayersSortType sortType);

    // Returns a reference into the popup, so copy the list if it has to survive a reload or the
    // popup itself.
    const std::vector<std::shared_ptr<ClanMembersEntry>>& ClanMembers() const { return clanMembers_; }
    // An absent role differs from an empty string; test the optional before reading it.
    const std::optional<std::string>& PlayerRoleId() const { return playerRoleId_; }
    const std::shared_ptr<const UISetupPopupClanInfo>& Content() const { return content_; }
    // The last member load, for those who wait for it.
    const std::optional<Tasks::Task<void>>& LastLoad() const { return lastLoad_; }
    // The last join or leave.
    const std::optional<Tasks::Task<void>>& LastAction() const { return lastAction_; }
    static const Platform::SerializedMembers<UIPopupClanInfo>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(UISetupPopupClanInfo& setup) override;

private:
    void DrawHeader();
    void StartMemberLoad();
    // Both arguments come by value, so the load holds its own share of the flag and its own token
    // and need not reach into the popup for either.
    Tasks::Task<void> LoadMembers(std::shared_ptr<bool> alive, Tasks::CancellationToken token);
    void FillList(std::vector<std::shared_ptr<ClanMembersEntry>> members);
    void ShowSort();
    void SetButtons();
    // Receives two separate indices, while OnRowDisabled gets the view index alone; whatever must
    // be undone for a row has to be found from that one.
    void OnRowEnabled(int32_t viewIndex, int32_t row);
    void OnRowDisabled(int32_t viewIndex);
    // The clan id is copied into the task, so replacing content_ while the request runs cannot
    // change which clan it concerns. Join follows the same pattern.
    Tasks::Task<void> Leave(std::shared_ptr<bool> alive, std::string clanId);
    Tasks::Task<void> Join(std::shared_ptr<bool> alive, std::string clanId);
    // Static, so an error can be shown without a living popup.
    static void ShowActionError(const std::exception_ptr& error);
    void OnMembersChanged(const EventClanMembersChanged& event);
    void OnInfoChanged(const EventClanInfoChanged& event);

    std::weak_ptr<Platform::Label> captionClanName_;
    std::weak_ptr<Platform::Label> captionClanHash_;
    std::weak_ptr<Platform::Label> captionClanDescription_;
    std::weak_ptr<UIClanFlag> uiClanFlag_;
    std::weak_ptr<Platform::Label> captionClanRatingPoints_;
    std::weak_ptr<Platform::Label> captionClanLocation_;
    std::weak_ptr<Platform::Label> captionPlayers_;
    std::weak_ptr<InfinityScrollRect> infinityScrollRect_;
    std::vector<std::weak_ptr<UIPopupClanInfoElement>> infinityElements_;
    std::weak_ptr<UIButton> buttonSort_;
    std::weak_ptr<Platform::Image> buttonSortImage_;
    std::weak_ptr<Platform::Label> buttonSortCaption_;
    std::vector<SortEntry> sorts_;
    std::weak_ptr<UISimplePopup> popupMenu_;
    std::weak_ptr<UIButton> buttonShowMenu_;
    std::weak_ptr<UIButton> buttonLeave_;
    std::weak_ptr<UIButton> buttonSettings_;
    std::weak_ptr<UIButton> buttonJoin_;

    // Points to const: new data means a new object, and rows that hold the old one keep a
    // consistent view.
    std::shared_ptr<const UISetupPopupClanInfo> content_;
    std::string playerId_;
    std::optional<std::string> playerRoleId_;
    std::vector<std::shared_ptr<ClanMembersEntry>> clanMembers_;
    std::optional<Tasks::CancellationTokenSource> cancellationTokenSource_;
    std::unique_ptr<UniqueTaskProcessor> taskProcessor_;
    // A position, not a ClanPlayersSortType. Entry 0 need not be ByRoles, since each SortEntry
    // names its own type.
    int32_t currentSortIndex_ = 0;
    bool subscribed_ = false;
    std::optional<Tasks::Task<void>> lastLoad_;
    std::optional<Tasks::Task<void>> lastAction_;
    // Lives on the heap apart from the popup. A task that holds a copy can still read it after the
    // popup is destroyed, when reading a member would be invalid.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// "ByRoles", "ByRating".
std::span<const std::pair<std::string_view, UIPopupClanInfo::ClanPlayersSortType>> SerializedEnumNames(
    UIPopupClanInfo::ClanPlayersSortType);

}  // namespace Client

// Names use dots in place of C++ scopes, and the nested SortEntry is listed under its outer class.
EMBER_TYPE_NAME(Client::UISetupPopupClanInfo, "Client.UISetupPopupClanInfo")
EMBER_TYPE_NAME(Client::UIPopupClanInfoElement, "Client.UIPopupClanInfoElement")
EMBER_TYPE_NAME(Client::UIPopupClanInfo, "Client.UIPopupClanInfo")
EMBER_TYPE_NAME(Client::UIPopupClanInfo::SortEntry, "Client.UIPopupClanInfo.SortEntry")
