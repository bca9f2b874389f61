/*
 * Draws a chat row by switching one reusable view among its layouts. SetContent finds the message
 * type and the side it belongs to, calls SwitchMode to show and place the matching parts, and then
 * fills them. The mode left in currentMode_ steers SetTime, SetSize and SetVisibility, so content
 * has to be set before size. isRequireRequest_ records whether the row still lacks user data, and
 * content_ keeps the bound row for a later click on the portrait. The constructors and member
 * table of UIClanChat are here as well.
 */
#include "client/ui/clans/chat/UIPageClanChatElement.h"

#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/net/AuthInfoManager.h"
#include "client/ui/clans/chat/ClanChatElementVengeance.h"
#include "client/ui/clans/chat/ClanChatElements.h"
#include "client/ui/clans/chat/ClanChatUtilities.h"
#include "client/ui/clans/profile/UIPopupProfile.h"
#include "client/ui/clans/profile/UIProfilePlayer.h"
#include "client/ui/framework/LayoutComponents.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ClanRoleConfig.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

using Mode = UIPageClanChatElement::ElementMode;

std::shared_ptr<ILog> Logger() {
    // The static local looks the logger up once, on first use.
    static const auto logger = LogManager::GetLogger("Client.UIPageClanChatElement");
    return logger;
}

// Read afresh on each call, so a change of account is picked up. Empty when there is no auth
// manager, and callers must test for that before they compare ids.
std::string PlayerId() {
    const auto auth = ServiceLocator::Instance().GetInstance<Net::AuthInfoManager>();
    return auth != nullptr ? auth->UserId() : std::string();
}

// Pivot and both anchors at the anchor, then the offset.
void Place(const std::shared_ptr<Platform::RectTransform>& rect, Platform::Vector2 anchor,
           Platform::Vector2 position) {
    // Callers pass the result of lock() directly, so a part that is gone arrives here as null.
    if (rect == nullptr)
        return;
    // With pivot and anchors equal, the same point of the rect and of its parent are tied
    // together, and the rect grows away from that side. The position comes last because it is the
    // offset between the pivot and the anchors set before it.
    rect->SetPivot(anchor);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
}

std::shared_ptr<Platform::RectTransform> RectOf(const Platform::Component* component) {
    return component != nullptr && component->Node() != nullptr
               ? Platform::RectTransform::Of(*component->Node())
               : nullptr;
}

// Follow-up messages, emojis and notifications show no time through SetTime, and vengeance rows
// get theirs from their own view.
bool IsTimeMode(Mode mode) {
    switch (mode) {
        case Mode::HeaderPlayer:
        case Mode::HeaderOther:
        case Mode::FormationPlayer:
        case Mode::FormationOther:
        case Mode::MailPlayer:
        case Mode::MailOther:
            return true;
        default:
            return false;
    }
}

// An unknown role, a missing table or a missing title gives an empty string rather than an error.
std::string RoleTitle(const std::string& roleId) {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto* roles = configs != nullptr ? configs->ClanRoleTable() : nullptr;
    Model::Configs::ClanRoleConfig* role = nullptr;
    if (roles == nullptr || !roles->TryGetValue(roleId, role) || role == nullptr)
        return {};
    const auto* title = role->Title_LocalizedRef();
    return title != nullptr ? title->Value() : std::string();
}

}  // namespace

UIPageClanChatElement::UIPageClanChatElement() = default;
UIPageClanChatElement::~UIPageClanChatElement() = default;

void UIPageClanChatElement::Initialize() {
    if (auto button = portraitButton_.lock()) {
        // Bound once for the life of the view. ShowProfile reads content_ at the moment of the
        // click, so after the view is reused it opens the profile of the row now shown.
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIPageClanChatElement::ShowProfile);
    }
}

// Each branch calls SwitchMode before it fills anything, because SetTime, SetSideColors and the
// portrait depend on the mode it sets. The branches are tried from top to bottom and the first
// match returns, so a message that fits two types is drawn by the earlier one; keep this in mind
// when adding a type.
void UIPageClanChatElement::SetContent(const ClanChatCompositeDto& row, int32_t /*dataIndex*/) {
    // Cleared first, so that a message no branch knows does not leave the mode of the previous row
    // for SetSize to act on.
    currentMode_ = Mode::None;
    // A full copy, since the caller's row may be a temporary and ShowProfile needs the data long
    // after this call.
    content_ = row;
    const auto& message = *row.ClanChatMessage;
    const std::string playerId = PlayerId();
    // Without the empty check, a session that has no player id would claim messages whose sender
    // id is empty as its own.
    const bool isPlayer = !playerId.empty() && message.MessageSenderId() == playerId;
    if (const auto* text = dynamic_cast<const ClanChatTextMessage*>(&message)) {
        // Computes the mode from the enum's numbering: an own header gives 1 + 0 + 0 = 1, another
        // player's header 2, an own follow-up 1 + 0 + 2 = 3, and another player's follow-up 1 + 1
        // + 2 = 4. Reordering the first modes breaks this and the number tests in SwitchMode and
        // SetSize.
        const auto mode = static_cast<Mode>(1 + (isPlayer ? 0 : 1) + (row.IsHeaderMessage ? 0 : 2));
        SwitchMode(mode);
        const std::string body = text->Message.value_or("");
        ViewHelpers::SetText(row.IsHeaderMessage ? captionHeaderMessage_ : captionMessage_, body);
        SetUser(row);
        SetPortrait(row, portraitMode_);
        SetTime(text->CreatedAt);
        SetSideColors();
        return;
    }
    if (const auto* emoji = dynamic_cast<const ClanChatEmojiMessage*>(&message)) {
        SwitchMode(isPlayer ? Mode::EmojiPlayer : Mode::EmojiOther);
        SetPortrait(row, portraitMode_);
        const std::string name = SetUser(row);
        if (auto view = elementEmoji_.lock())
            view->SetContent(*emoji, name);
        return;
    }
    if (dynamic_cast<const IClanChatSystemMessage*>(&message) != nullptr) {
        SwitchMode(Mode::Notification);
        // A notification has no single sender, so the need for a request is taken from the row as
        // a whole and not from a user id.
        isRequireRequest_ = row.IsEmpty();
        if (auto view = elementNotifications_.lock())
            view->SetContent(row);
        return;
    }
    if (dynamic_cast<const StatusWrapperClanChatRevenge*>(&message) != nullptr) {
        // The dynamic_cast above has proved the type, so the static cast is enough. The view
        // receives a shared pointer rather than a reference, so it can hold on to the message.
        auto revenge = std::static_pointer_cast<const StatusWrapperClanChatRevenge>(row.ClanChatMessage);
        // Ownership is decided by the user id inside the request, not by the message's sender id
        // as for the other kinds.
        const bool own = !playerId.empty() && revenge->Message.UserId.value_or("") == playerId;
        SwitchMode(own ? Mode::UtilityVengeancePlayer : Mode::UtilityVengeanceOther);
        SetPortrait(row, portraitMode_);
        if (auto view = elementVengeance_.lock()) {
            view->SetContent(revenge);
            // Overrides the flag that SetPortrait has just set, as the vengeance view knows better
            // which users it still lacks. If the view is gone, the answer from SetPortrait stands.
            isRequireRequest_ = view->SetContentUser(row);
            view->SetContentTime(revenge->Message.CreatedAt);
        }
        return;
    }
    if (const auto* formation = dynamic_cast<const ClanChatFormationMessage*>(&message)) {
        SwitchMode(isPlayer ? Mode::FormationPlayer : Mode::FormationOther);
        const std::string name = SetUser(row);
        SetPortrait(row, portraitMode_);
        SetTime(formation->CreatedAt);
        if (auto view = elementFormation_.lock())
            view->SetContent(*formation, name, isPlayer);
        return;
    }
    if (const auto* mail = dynamic_cast<const IClanChatShareMailMessage*>(&message)) {
        SwitchMode(isPlayer ? Mode::MailPlayer : Mode::MailOther);
        SetUser(row);
        SetPortrait(row, portraitMode_);
        SetTime(mail->MessageCreatedAt());
        // The message fills the view itself through SetupView, so a new kind of shared mail needs
        // no branch of its own here.
        if (auto view = elementMail_.lock())
            mail->SetupView(*view, ClanChatUtilities::GetUserNameOrI(row, playerId), isPlayer);
        return;
    }
    // An unknown type is logged and not thrown, which keeps one odd message from stopping the
    // list.
    Logger()->Error("UIPageClanChatElement has not found view mode");
}

// Returns the name it has displayed, so that the emoji and formation views can show the same one.
std::string UIPageClanChatElement::SetUser(const ClanChatCompositeDto& row) {
    // An empty user id marks user info that has not been loaded for this row.
    isRequireRequest_ = row.UserInfo.UserId.value_or("").empty();
    const std::string name = ClanChatUtilities::GetUserNameOrYou(row, PlayerId());
    // All name captions are filled, whichever layout is active, so nothing here has to know the
    // mode.
    for (const auto& caption : captionPlayerNameEllipsisLogic_) {
        if (auto label = caption.lock())
            label->SetContent(name);
    }
    // No member entry means the sender is not in the current members list, for example after
    // leaving the clan.
    const std::string title = row.ClanMembersEntry != nullptr ? RoleTitle(row.ClanMembersEntry->RoleId)
                                                              : Localization::Get(NotMemberKey);
    for (const auto& caption : captionPlayerTitle_)
        ViewHelpers::SetText(caption, title);
    return name;
}

void UIPageClanChatElement::SetPortrait(const ClanChatCompositeDto& row, PortraitMode /*mode*/) {
    // Set here as well as in SetUser, because the vengeance branch calls only this one. Both use
    // the same test, so their order does not matter.
    isRequireRequest_ = row.UserInfo.UserId.value_or("").empty();
    if (auto portrait = portrait_.lock())
        portrait->SetPortrait(row.UserInfo.Avatar.value_or(""));
}

void UIPageClanChatElement::SetTime(int64_t createdAt) {
    // The text branch calls this for follow-up messages too; they stop here, and their captions
    // stay untouched.
    if (!IsTimeMode(currentMode_))
        return;
    const std::string text = ClanChatUtilities::GetAgoString(createdAt);
    for (const auto& caption : captionTimeAgo_) {
        // With no text to show, the caption is switched off instead of being left blank, and it is
        // switched on again when the view is reused for a row that has one.
        NodeActivation::SetActive(caption, !text.empty());
        if (!text.empty())
            ViewHelpers::SetText(caption, text);
    }
}

void UIPageClanChatElement::SetSideColors() {
    const Platform::Color color = currentMode_ == Mode::HeaderPlayer ? colorSidePlayer_ : colorSideOther_;
    for (const auto& graphic : graphicsSide_) {
        if (auto target = graphic.lock())
            target->SetColor(color);
    }
}

void UIPageClanChatElement::SetBackground(const std::weak_ptr<Platform::Graphic>& background, bool isPlayer) {
    auto graphic = background.lock();
    if (graphic == nullptr)
        return;
    graphic->SetColor(isPlayer ? colorPlayer_ : colorOther_);
    if (auto* node = graphic->Node()) {
        // A scale of -1 on x mirrors the bubble for the player's side, so one picture serves both.
        // The other branch must restore 1, because a reused view may still be mirrored. Children
        // of this node are mirrored as well, so text should not sit below it.
        node->GetTransform().SetLocalScale(isPlayer ? Platform::Vector3{-1.0f, 1.0f, 1.0f}
                                                    : Platform::Vector3{1.0f, 1.0f, 1.0f});
    }
}

void UIPageClanChatElement::SwitchMode(ElementMode mode) {
    const auto value = static_cast<int32_t>(mode);
    // Checked before anything is changed, so a bad value throws and leaves the view as it was.
    if (value < 0 || value > static_cast<int32_t>(Mode::MailOther)) {
        throw Ember::ArgumentOutOfRangeException("elementMode", std::to_string(value),
                                                 "Specified argument was out of the range of valid values.");
    }
    currentMode_ = mode;
    // Each part is switched on or off on every call, since the view may come from a row of a
    // different kind. The numbers are enum values in pairs, the player's side first; only
    // notifications, 5, have a single one.
    NodeActivation::SetActive(modeHeader_, value == 1 || value == 2);
    NodeActivation::SetActive(modeMessage_, value == 3 || value == 4);
    if (auto view = elementNotifications_.lock())
        view->SetVisibility(value == 5);
    if (auto view = elementEmoji_.lock())
        view->SetVisibility(value == 6 || value == 7);
    if (auto view = elementVengeance_.lock())
        view->SetVisibility(value == 8 || value == 9);
    if (auto view = elementFormation_.lock())
        view->SetVisibility(value == 10 || value == 11);
    if (auto view = elementMail_.lock())
        view->SetVisibility(value == 12 || value == 13);

    // Stays invisible for notifications and follow-up messages; a follow-up belongs to the header
    // above it, which already carries the portrait.
    PortraitMode portrait = PortraitMode::Invisible;
    switch (mode) {
        case Mode::None:
        case Mode::Notification:
        case Mode::MessagePlayer:
        case Mode::MessageOther:
            break;
        case Mode::HeaderPlayer:
        case Mode::EmojiPlayer:
        case Mode::UtilityVengeancePlayer:
        case Mode::FormationPlayer:
        case Mode::MailPlayer:
            portrait = PortraitMode::Right;
            break;
        // What is left are the modes of other players, whose portrait goes on the left. A new mode
        // without a case lands here too.
        default:
            portrait = PortraitMode::Left;
            break;
    }
    switch (mode) {
        case Mode::HeaderPlayer:
            SetBackground(modeHeaderBackground_, true);
            Place(modeHeaderLayoutRect_.lock(), AnchorRight, modeHeaderPositionRight_);
            break;
        case Mode::HeaderOther:
            SetBackground(modeHeaderBackground_, false);
            Place(modeHeaderLayoutRect_.lock(), AnchorLeft, modeHeaderPositionLeft_);
            break;
        case Mode::MessagePlayer:
            SetBackground(modeMessageBackground_, true);
            Place(modeMessageLayoutRect_.lock(), AnchorRight, modeMessagePositionRight_);
            break;
        case Mode::MessageOther:
            SetBackground(modeMessageBackground_, false);
            Place(modeMessageLayoutRect_.lock(), AnchorLeft, modeMessagePositionLeft_);
            break;
        case Mode::EmojiPlayer:
        case Mode::EmojiOther:
            if (auto emoji = elementEmoji_.lock()) {
                const bool right = mode == Mode::EmojiPlayer;
                Place(emoji->RootEmoji().lock(), right ? AnchorRight : AnchorLeft,
                      right ? emoji->ModeEmojiImagePositionLeft() : emoji->ModeEmojiImagePositionRight());
                if (auto name = emoji->CaptionEmojiPlayerName().lock()) {
                    Place(RectOf(name.get()), right ? AnchorRight : AnchorLeft,
                          right ? emoji->ModeEmojiImageNameLeft() : emoji->ModeEmojiImageNameRight());
                    // The text is aligned to the side its rect is anchored to, so a long name
                    // grows inwards from the edge.
                    name->SetAlignment(right ? Platform::Alignment::UpperRight
                                             : Platform::Alignment::UpperLeft);
                    name->SetColor(right ? emoji->ColorEmojiPlayerName() : emoji->ColorEmojiOtherName());
                }
            }
            break;
        case Mode::UtilityVengeancePlayer:
        case Mode::UtilityVengeanceOther:
            if (auto vengeance = elementVengeance_.lock()) {
                const bool right = mode == Mode::UtilityVengeancePlayer;
                vengeance->SetContentStyle(right);
                // Borrows the offsets of the plain message layout, so moving that layout moves the
                // vengeance block too.
                Place(vengeance->VengeanceTransform(), right ? AnchorRight : AnchorLeft,
                      right ? modeMessagePositionRight_ : modeMessagePositionLeft_);
            }
            break;
        // Formation, mail and notification parts are not placed here; for them only the visibility
        // set above changes.
        default:
            break;
    }
    // Stored for the SetPortrait calls that SetContent makes once this method has returned.
    portraitMode_ = portrait;
    const auto portraitView = portrait_.lock();
    NodeActivation::SetActive(portrait_, portrait != PortraitMode::Invisible);
    // A hidden portrait is not moved; it gets its place when a later mode shows it. Only the
    // position changes here, so both offsets are measured from the same anchors.
    if (portraitView != nullptr && portrait != PortraitMode::Invisible) {
        const auto rect = RectOf(portraitView.get());
        if (rect != nullptr) {
            rect->SetAnchoredPosition(portrait == PortraitMode::Left ? portraitPositionLeft_
                                                                     : portraitPositionRight_);
        }
    }
}

// Falls back to the view's own rect when the layout names no main one, and gives null when there
// is no node either.
std::shared_ptr<Platform::RectTransform> UIPageClanChatElement::LayoutRect() const {
    if (auto rect = mainLayoutRect_.lock())
        return rect;
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

// The row itself keeps the fixed targetWidth_ and takes only the height, while the bubble takes
// the measured width plus a margin. A size of 200 by 80 with a headerWidthAdd_ of 40 makes a
// header bubble of 240 by 80. Other modes resize the row alone. The mode must be that of the row
// being measured, so call SetContent first.
void UIPageClanChatElement::SetSize(Platform::Vector2 size) {
    if (auto rect = LayoutRect())
        rect->SetSizeDelta({targetWidth_, size.y});
    const auto value = static_cast<int32_t>(currentMode_);
    if (value == 1 || value == 2) {
        if (auto rect = modeHeaderLayoutRect_.lock())
            rect->SetSizeDelta({size.x + headerWidthAdd_, size.y});
    } else if (value == 3 || value == 4) {
        if (auto rect = modeMessageLayoutRect_.lock())
            rect->SetSizeDelta({size.x + messageWidthAdd_, size.y});
    }
}

void UIPageClanChatElement::SetVisibility(bool isVisible) {
    UIBase::SetVisibility(isVisible);
    // Vengeance content is refreshed each time the row is shown, as time may have passed since it
    // was bound. Hiding does no such work.
    if (isVisible &&
        (currentMode_ == Mode::UtilityVengeancePlayer || currentMode_ == Mode::UtilityVengeanceOther)) {
        if (auto vengeance = elementVengeance_.lock())
            vengeance->RefreshContentVengeance();
    }
}

void UIPageClanChatElement::ShowProfile() {
    // Only from this binding's resolved info: an unresolved sender has no profile to show yet.
    if (!content_)
        return;
    const auto& info = content_->UserInfo;
    // The id is tested before it is dereferenced below; value_or covers a missing one and an empty
    // one in a single check.
    if (info.UserId.value_or("").empty())
        return;
    auto data = std::make_shared<UIProfilePlayer::PopupPlayerProfileData>();
    data->UserId = *info.UserId;
    data->Name = info.Nickname.value_or("");
    data->AvatarId = info.Avatar.value_or("");
    data->ClanRoleId = "";
    UIManager::Instance()->ActivatePopup<UIPopupProfile>(
        std::make_shared<UISetupPopupProfile>("", data, false));
}

const Platform::SerializedMembers<UIPageClanChatElement>& UIPageClanChatElement::Serialized() {
    using T = UIPageClanChatElement;
    using M = Platform::SerializedMembers<T>;
    // Ties each field to the name it has in the layout data. The strings do not follow a rename of
    // the field, so changing one cuts the link to existing layouts. The table is built once, on
    // first use.
    static const M members{M::Member<&T::mainLayoutRect_>("_mainLayoutRect"),
                           M::Member<&T::targetWidth_>("_targetWidth"),
                           M::Member<&T::headerWidthAdd_>("_headerWidthAdd"),
                           M::Member<&T::messageWidthAdd_>("_messageWidthAdd"),
                           M::Member<&T::portrait_>("_portrait"),
                           M::Member<&T::portraitButton_>("_portraitButton"),
                           M::Member<&T::portraitPositionLeft_>("_portraitPositionLeft"),
                           M::Member<&T::portraitPositionRight_>("_portraitPositionRight"),
                           M::Member<&T::colorPlayer_>("_colorPlayer"),
                           M::Member<&T::colorOther_>("_colorOther"),
                           M::Member<&T::graphicsSide_>("_graphicsSide"),
                           M::Member<&T::colorSidePlayer_>("_colorSidePlayer"),
                           M::Member<&T::colorSideOther_>("_colorSideOther"),
                           M::Member<&T::modeHeader_>("_modeHeader"),
                           M::Member<&T::modeHeaderLayoutRect_>("_modeHeaderLayoutRect"),
                           M::Member<&T::modeHeaderPositionLeft_>("_modeHeaderPositionLeft"),
                           M::Member<&T::modeHeaderPositionRight_>("_modeHeaderPositionRight"),
                           M::Member<&T::modeHeaderBackground_>("_modeHeaderBackground"),
                           M::Member<&T::captionHeaderMessage_>("_captionHeaderMessage"),
                           M::Member<&T::modeMessage_>("_modeMessage"),
                           M::Member<&T::modeMessageLayoutRect_>("_modeMessageLayoutRect"),
                           M::Member<&T::modeMessagePositionLeft_>("_modeMessagePositionLeft"),
                           M::Member<&T::modeMessagePositionRight_>("_modeMessagePositionRight"),
                           M::Member<&T::modeMessageBackground_>("_modeMessageBackground"),
                           M::Member<&T::captionMessage_>("_captionMessage"),
                           M::Member<&T::captionPlayerNameEllipsisLogic_>("_captionPlayerNameEllipsisLogic"),
                           M::Member<&T::captionPlayerTitle_>("_captionPlayerTitle"),
                           M::Member<&T::captionTimeAgo_>("_captionTimeAgo"),
                           M::Member<&T::elementNotifications_>("_elementNotifications"),
                           M::Member<&T::elementVengeance_>("_elementVengeance"),
                           M::Member<&T::elementFormation_>("_elementFormation"),
                           M::Member<&T::elementMail_>("_elementMail"),
                           M::Member<&T::elementEmoji_>("_elementEmoji")};
    return members;
}

UIClanChat::UIClanChat() = default;
UIClanChat::~UIClanChat() = default;

const Platform::SerializedMembers<UIClanChat>& UIClanChat::Serialized() {
    using T = UIClanChat;
    using M = Platform::SerializedMembers<T>;
    // Works like the table above, so these names too have to match the layout data exactly.
    static const M members{M::Member<&T::objectRoot_>("_objectRoot"),
                           M::Member<&T::infinityScroll2_>("_infinityScroll2"),
                           M::Member<&T::dataSourceDefaultCount_>("_dataSourceDefaultCount"),
                           M::Member<&T::infinityElements_>("_infinityElements")};
    return members;
}

}  // namespace Client
