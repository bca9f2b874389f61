/*
 * Fills a player card from a shared profile record and keeps the record and portrait in step when
 * the avatar or nickname changes. SetContent stores the record and the isPlayer flag; the click
 * handler later reads the record, and the bus handlers read both. Before the first SetContent a
 * click therefore does nothing and bus events are ignored. Subscribe and Unsubscribe attach and
 * detach the bus handlers as a pair. The portrait, league, flag and button are locked before use,
 * and an absent one is skipped.
 */
#include "client/ui/clans/profile/UIProfilePlayer.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/clans/UIClanFlag.h"
#include "client/ui/clans/UIPopupClanInfo.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanRoleConfig.h"
#include "platform/ui/Label.h"

namespace Client {

UIProfilePlayer::UIProfilePlayer() = default;
UIProfilePlayer::~UIProfilePlayer() = default;

void UIProfilePlayer::Initialize() {
    if (auto button = buttonClanInfo_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIProfilePlayer::ButtonClanInfoClicked);
    }
}

void UIProfilePlayer::SetContent(std::shared_ptr<PopupPlayerProfileData> profileData, bool isPlayer) {
    // The check comes before any member is changed, so a failed call leaves the previous record
    // and flag in place.
    if (profileData == nullptr) throw Ember::ArgumentNullException("profileData");
    // The record is shared, not copied: what OnAvatarChanged and OnNicknameChanged write into it
    // is seen by every other holder.
    data_ = std::move(profileData);
    isPlayer_ = isPlayer;
    // Another player's card hides both panels, though their captions are still filled below.
    NodeActivation::SetActive(powerPanel_, isPlayer);
    NodeActivation::SetActive(ratingPanel_, isPlayer);
    if (auto portrait = portrait_.lock()) {
        portrait->SetPortrait(data_->AvatarId);
        portrait->SetPlayerName(data_->Name);
    }
    // The league and the rating caption both come from Points, so they cannot disagree.
    if (auto league = league_.lock()) league->SetContentAsync(data_->Points);
    ViewHelpers::SetText(powerCaption_, NumFormatExtensions::ToStringLeadingSpaces(data_->Power));
    ViewHelpers::SetText(ratingCaption_, NumFormatExtensions::ToStringLeadingSpaces(data_->Points));
    // An absent clan name and an empty one both count as no clan, and one of the two panels is
    // shown accordingly.
    const bool inClan = !data_->ClanInfo.Name.value_or("").empty();
    NodeActivation::SetActive(noClanPanel_, !inClan);
    NodeActivation::SetActive(clanPanel_, inClan);
    // Without a clan the flag, clan name and member title keep whatever the last clan record gave
    // them.
    if (!inClan) return;
    if (auto flag = clanFlag_.lock()) flag->SetContent(data_->ClanInfo.AvatarColor, data_->ClanInfo.Avatar);
    ViewHelpers::SetText(clanNameCaption_, data_->ClanInfo.Name.value_or(""));
    // Starts empty so that a member without a role id clears the title left by an earlier record.
    std::string title;
    if (!data_->ClanRoleId.empty()) {
        const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
        const auto* role = configs->ClanRoleTable()->Item(data_->ClanRoleId);
        title = Localization::Get(role->Title_Localized().value_or(""));
    }
    ViewHelpers::SetText(memberTitleCaption_, title);
}

void UIProfilePlayer::ButtonClanInfoClicked() {
    if (data_ == nullptr) return;
    UIManager::Instance()->ActivatePopup<UIPopupClanInfo>(
        std::make_shared<UISetupPopupClanInfo>(data_->ClanInfo, data_->PlayerClanId));
}

void UIProfilePlayer::Subscribe() {
    // The flag keeps a repeated call from registering the handlers twice; Unsubscribe clears it,
    // so the pair can run again.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventAvatarChanged>(this, &UIProfilePlayer::OnAvatarChanged);
    bus.Subscribe<EventNicknameChanged>(this, &UIProfilePlayer::OnNicknameChanged);
}

void UIProfilePlayer::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    // These must mirror the registrations in Subscribe: an event added there needs its counterpart
    // here.
    bus.Unsubscribe<EventAvatarChanged>(this, &UIProfilePlayer::OnAvatarChanged);
    bus.Unsubscribe<EventNicknameChanged>(this, &UIProfilePlayer::OnNicknameChanged);
}

void UIProfilePlayer::OnAvatarChanged(const EventAvatarChanged& event) {
    // The event is about the player himself, so a card showing somebody else must not take it
    // over.
    if (!isPlayer_) return;
    // The record is updated along with the portrait, so a later reader of Data() gets the new id
    // too.
    if (data_ != nullptr) data_->AvatarId = event.AvatarId();
    if (auto portrait = portrait_.lock()) portrait->SetPortrait(event.AvatarId());
}

void UIProfilePlayer::OnNicknameChanged(const EventNicknameChanged& event) {
    if (!isPlayer_) return;
    if (data_ != nullptr) data_->Name = event.Nickname();
    if (auto portrait = portrait_.lock()) portrait->SetPlayerName(event.Nickname());
}

const Platform::SerializedMembers<UIProfilePlayer>& UIProfilePlayer::Serialized() {
    using T = UIProfilePlayer;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call, and shared by later callers. The record and the two flags are
    // left out because they are set in code.
    static const M members{M::Member<&T::portrait_>("_portrait"),
                           M::Member<&T::powerPanel_>("_powerPanel"),
                           M::Member<&T::ratingPanel_>("_ratingPanel"),
                           M::Member<&T::league_>("_league"),
                           M::Member<&T::powerCaption_>("_powerCaption"),
                           M::Member<&T::ratingCaption_>("_ratingCaption"),
                           M::Member<&T::noClanPanel_>("_noClanPanel"),
                           M::Member<&T::clanPanel_>("_clanPanel"),
                           M::Member<&T::clanFlag_>("_clanFlag"),
                           M::Member<&T::clanNameCaption_>("_clanNameCaption"),
                           M::Member<&T::memberTitleCaption_>("_memberTitleCaption"),
                           M::Member<&T::buttonClanInfo_>("_buttonClanInfo")};
    return members;
}

}  // namespace Client
