/*
 * Shows one clan with its header, its member list and the buttons the viewer may use, and runs
 * joining, leaving and sorting from there. SetContent stores a snapshot in content_, draws the
 * header at once and starts a coroutine that loads the members. That load ends in FillList and
 * then SetButtons, because the buttons depend on the member count and on the viewer's role.
 * Activate has to run before SetContent, since the load does nothing without the cancellation
 * source and task processor created there. Coroutines test alive_ and content_ after waiting, as
 * the popup may have been closed or destroyed meanwhile. Bus events either reload the members or
 * redraw the header.
 */
#include "client/ui/clans/UIPopupClanInfo.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanJoinService.h"
#include "client/features/clans/ClanLeaveService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/net/AuthInfoManager.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/ui/clans/UIClanFlag.h"
#include "client/ui/clans/UIPopupClanSettings.h"
#include "client/ui/clans/profile/UIPopupProfile.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/util/Localization.h"
#include "client/util/SecurityHelper.h"
#include "client/util/UniqueTaskProcessor.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ClanConstantsConfig.h"
#include "config/economy/ClanRegionConfig.h"
#include "config/economy/ClanRoleConfig.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

// Compared with role ids exactly, including case, so it must equal the id the member data uses for
// an owner.
constexpr const char* OwnerRole = "owner";

std::shared_ptr<ILog> Logger() {
    // A function-local static, so the logger is looked up on the first call and reused afterwards.
    static const auto logger = LogManager::GetLogger("Client.UIPopupClanInfo");
    return logger;
}

template <class T>
std::shared_ptr<T> Resolve() {
    // The result can be null when the service is not registered. Use this where the popup can go
    // on without it, and Need where it cannot.
    return ServiceLocator::Instance().GetInstance<T>();
}

// A service the popup cannot work without: its absence fails the step with a clear error.
template <class T>
std::shared_ptr<T> Need() {
    auto service = Resolve<T>();
    if (service == nullptr) throw Ember::InvalidOperationException(std::string(Ember::ShortTypeName<T>()) + " is not registered");
    return service;
}

// Dereferences the service directly, so the config manager must be registered before a popup or a
// row is filled.
Model::Configs::IConfigManager& Configs() { return *Resolve<Model::Configs::IConfigManager>(); }

// An empty string counts as blank too, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which the bytes of UTF-8 names can
// have where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

const std::string& ViewerId() {
    // Gives the returned reference something that outlives the call when there is no auth manager.
    static const std::string none;
    const auto auth = Resolve<Net::AuthInfoManager>();
    return auth != nullptr ? auth->UserId() : none;
}

int32_t MaxMembers() { return Configs().ClanConstants()->MaxMembersCount(); }

}  // namespace

// The unnamed parameter only selects the overload for this enum. The returned span points into a
// static array, so it stays valid after the call.
std::span<const std::pair<std::string_view, UIPopupClanInfo::ClanPlayersSortType>> SerializedEnumNames(
    UIPopupClanInfo::ClanPlayersSortType) {
    using T = UIPopupClanInfo::ClanPlayersSortType;
    static constexpr std::pair<std::string_view, T> names[]{{"ByRoles", T::ByRoles}, {"ByRating", T::ByRating}};
    return names;
}

UISetupPopupClanInfo::UISetupPopupClanInfo() = default;
UISetupPopupClanInfo::UISetupPopupClanInfo(Net::NetGetClanInfoResponse clanInfo, std::string playerClanId)
    : ClanInfo(std::move(clanInfo)), PlayerClanId(std::move(playerClanId)) {}
UISetupPopupClanInfo::~UISetupPopupClanInfo() = default;

// ---- one member row

UIPopupClanInfoElement::UIPopupClanInfoElement() = default;
UIPopupClanInfoElement::~UIPopupClanInfoElement() = default;

void UIPopupClanInfoElement::Initialize() {
    // A row without an assigned button still shows its data, it just cannot be clicked.
    if (auto button = userInfoButton_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIPopupClanInfoElement::UserInfoClicked);
    }
}

// Rows are reused for other members while the list scrolls, so each call must overwrite whatever
// the previous member left behind. The role passed in is the viewer's, while the member's own role
// comes from the entry. The position is the number shown, counted from 1.
void UIPopupClanInfoElement::SetContent(const ClanMembersEntry& member, std::shared_ptr<const UISetupPopupClanInfo> clanInfo,
                                        std::string playerRoleId, int32_t position) {
    userId_ = member.UserId;
    roleId_ = member.RoleId;
    clanInfo_ = std::move(clanInfo);
    playerRoleId_ = std::move(playerRoleId);
    ViewHelpers::SetText(captionPlayerIndex_, std::to_string(position));
    // The role id must be one the table can resolve, because the title is read from the result
    // right away.
    const auto* role = Configs().ClanRoleTable()->Item(member.RoleId);
    ViewHelpers::SetText(captionPlayerTitle_, Localization::Get(role->Title_Localized().value_or("")));
    // A member without a loaded info shows his own id's default name, never a recycled row's.
    Net::NetGetUserInfoResult info;
    const auto users = Resolve<Boss::UserInfoManager>();
    // Asks only for what is already loaded and starts no request. LoadMembers fetches the missing
    // infos before it fills the list.
    const bool found = users != nullptr && users->GetLoadedInfo(member.UserId, info);
    if (found) {
        userInfo_ = info;
    } else {
        // Without the reset, a click on a reused row would open the profile with the previous
        // member's name and avatar.
        userInfo_.reset();
    }
    if (auto portrait = portrait_.lock()) portrait->SetPortrait(found ? info.Avatar.value_or("") : std::string());
    const std::string nickname = found ? info.Nickname.value_or("") : std::string();
    // A nickname made only of spaces falls back as well, so the row does not look nameless.
    ViewHelpers::SetText(captionPlayerName_,
                         IsBlank(nickname) ? SecurityHelper::GetObfuscatedPlayerName(member.UserId) : nickname);
    ViewHelpers::SetText(captionPlayerRankPoints_, std::to_string(member.ArenaPoints));
}

// Even and Odd differ only in the background and share the default colours for the rest. Player
// changes all three groups.
void UIPopupClanInfoElement::SetStyle(Style style) {
    const bool player = style == Style::Player;
    Platform::Color background;
    switch (style) {
        case Style::Even: background = imageColorEven_; break;
        case Style::Odd: background = imageColorOdd_; break;
        case Style::Player: background = imageColorPlayer_; break;
        // Thrown before anything is stored or painted, so an unknown value leaves the row as it
        // was.
        default: throw std::out_of_range("style");
    }
    style_ = style;
    if (auto image = imageBackground_.lock()) image->SetColor(background);
    for (const auto& back : imageBacks_) {
        if (auto image = back.lock()) image->SetColor(player ? stylePlayerBackValues_ : styleDefaultBackValues_);
    }
    for (const auto& value : captionsValues_) {
        if (auto graphic = value.lock()) graphic->SetColor(player ? stylePlayerValues_ : styleDefaultValues_);
    }
}

void UIPopupClanInfoElement::UserInfoClicked() {
    // A row that has not been filled yet has no clan to hand on, so its click is ignored.
    if (clanInfo_ == nullptr) return;
    auto data = std::make_shared<PopupPlayerProfileData>();
    data->UserId = userId_;
    // Without a loaded info the profile asks for the member himself.
    data->Name = userInfo_.has_value() ? userInfo_->Nickname.value_or("") : std::string();
    data->AvatarId = userInfo_.has_value() ? userInfo_->Avatar.value_or("") : std::string();
    data->ClanInfo = clanInfo_->ClanInfo;
    data->PlayerClanId = clanInfo_->PlayerClanId;
    data->ClanRoleId = roleId_;
    // Two roles travel here: the viewer's as the first argument, and that of the clicked member
    // inside the data as ClanRoleId. Swapping them would show the profile from the wrong person's
    // standing.
    UIManager::Instance()->ActivatePopup<UIPopupProfile>(std::make_shared<UISetupPopupProfile>(playerRoleId_, data, false));
}

const Platform::SerializedMembers<UIPopupClanInfoElement>& UIPopupClanInfoElement::Serialized() {
    using T = UIPopupClanInfoElement;
    using M = Platform::SerializedMembers<T>;
    // The strings are the keys of the serialized values and are independent of the C++ names.
    // Renaming a field is harmless as long as its string stays the same.
    static const M members{M::Member<&T::imageBackground_>("_imageBackground"),
                           M::Member<&T::imageColorEven_>("_imageColorEven"),
                           M::Member<&T::imageColorOdd_>("_imageColorOdd"),
                           M::Member<&T::imageColorPlayer_>("_imageColorPlayer"),
                           M::Member<&T::imageBacks_>("_imageBacks"),
                           M::Member<&T::captionsValues_>("_captionsValues"),
                           M::Member<&T::styleDefaultBackValues_>("_styleDefaultBackValues"),
                           M::Member<&T::styleDefaultValues_>("_styleDefaultValues"),
                           M::Member<&T::stylePlayerBackValues_>("_stylePlayerBackValues"),
                           M::Member<&T::stylePlayerValues_>("_stylePlayerValues"),
                           M::Member<&T::captionPlayerIndex_>("_captionPlayerIndex"),
                           M::Member<&T::portrait_>("_portrait"),
                           M::Member<&T::captionPlayerName_>("_captionPlayerName"),
                           M::Member<&T::captionPlayerTitle_>("_captionPlayerTitle"),
                           M::Member<&T::captionPlayerRankPoints_>("_captionPlayerRankPoints"),
                           M::Member<&T::userInfoButton_>("_userInfoButton")};
    return members;
}

// ---- the popup

UIPopupClanInfo::UIPopupClanInfo() = default;
// Coroutines and the leave confirmation hold their own share of this flag. Clearing it tells them
// that the popup's members can no longer be read.
UIPopupClanInfo::~UIPopupClanInfo() { *alive_ = false; }

const Platform::SerializedMembers<UIPopupClanInfo::SortEntry>& UIPopupClanInfo::SortEntry::Serialized() {
    using M = Platform::SerializedMembers<SortEntry>;
    // The popup's list of sorts is itself serialized, so each entry needs a member table of its
    // own.
    static const M members{M::Member<&SortEntry::SortType>("SortType"), M::Member<&SortEntry::SortSprite>("SortSprite"),
                           M::Member<&SortEntry::LocalizationKey>("LocalizationKey")};
    return members;
}

// The rows start hidden and appear only when the list enables them, so no empty template rows show
// during the first load. The sort index is set before ShowSort, which uses it to pick the entry to
// display.
void UIPopupClanInfo::Initialize() {
    UIPopupBase::Initialize();
    if (auto menu = popupMenu_.lock()) {
        menu->SetVisibility(false);
        menu->SetOpenButton(buttonShowMenu_.lock());
    }
    if (auto b = buttonShowMenu_.lock()) ViewHelpers::CallWhileAlive(b->OnClick, *this, &UIPopupClanInfo::ButtonShowMenuClicked);
    if (auto b = buttonLeave_.lock()) ViewHelpers::CallWhileAlive(b->OnClick, *this, &UIPopupClanInfo::ButtonLeaveClicked);
    if (auto b = buttonSettings_.lock()) ViewHelpers::CallWhileAlive(b->OnClick, *this, &UIPopupClanInfo::ButtonSettingsClicked);
    if (auto b = buttonJoin_.lock()) ViewHelpers::CallWhileAlive(b->OnClick, *this, &UIPopupClanInfo::ButtonJoinClicked);
    if (auto b = buttonSort_.lock()) ViewHelpers::CallWhileAlive(b->OnClick, *this, &UIPopupClanInfo::ButtonSortClicked);
    currentSortIndex_ = 0;
    for (const auto& element : infinityElements_) {
        if (auto row = element.lock()) row->SetVisibility(false);
    }
    ShowSort();
}

void UIPopupClanInfo::Activate() {
    UIManager::Instance()->CloseAllPopups();
    // Each opening gets a new source and processor, because TearDown cancels and drops the old
    // ones and a cancelled source cannot be used again.
    cancellationTokenSource_.emplace();
    taskProcessor_ = std::make_unique<UniqueTaskProcessor>();
}

void UIPopupClanInfo::TearDown() {
    // Cleared before the cancellation, so that a load which resumes because of it finds no content
    // and leaves the widgets alone.
    content_.reset();
    if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
    cancellationTokenSource_.reset();
    if (taskProcessor_) taskProcessor_->Dispose();
    taskProcessor_.reset();
}

void UIPopupClanInfo::Subscribe() {
    // The flag makes repeated calls harmless. A second subscription would otherwise handle each
    // event twice and start two loads for one change.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventClanMembersChanged>(this, &UIPopupClanInfo::OnMembersChanged);
    bus.Subscribe<EventClanInfoChanged>(this, &UIPopupClanInfo::OnInfoChanged);
}

void UIPopupClanInfo::Unsubscribe() {
    // Does nothing without an earlier Subscribe. The events and handlers listed below must mirror
    // those in Subscribe, or a closed popup would go on receiving events.
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventClanMembersChanged>(this, &UIPopupClanInfo::OnMembersChanged);
    bus.Unsubscribe<EventClanInfoChanged>(this, &UIPopupClanInfo::OnInfoChanged);
}

bool UIPopupClanInfo::SetContent(UISetupPopupClanInfo& setup) {
    // Copies the setup into an object that is never changed afterwards. Rows share it, and an
    // update replaces the pointer instead of editing the data under them.
    content_ = std::make_shared<const UISetupPopupClanInfo>(setup);
    playerId_ = ViewerId();
    DrawHeader();
    StartMemberLoad();
    return true;
}

// Needs nothing from the member load, so it can run at once and again whenever the clan info
// changes.
void UIPopupClanInfo::DrawHeader() {
    if (content_ == nullptr) return;
    const auto& info = content_->ClanInfo;
    ViewHelpers::SetText(captionClanName_, info.Name.value_or(""));
    // The sign is added here and is not part of the code: "AB12" is shown as "#AB12".
    ViewHelpers::SetText(captionClanHash_, "#" + info.HashCode.value_or(""));
    ViewHelpers::SetText(captionClanDescription_, info.Description.value_or(""));
    if (auto flag = uiClanFlag_.lock()) flag->SetContent(info.AvatarColor, info.Avatar);
    const auto* region = Configs().ClanRegionTable()->Item(info.RegionId.value_or(""));
    const auto* title = region->Title_LocalizedRef();
    // A region without a localized title leaves the location empty.
    ViewHelpers::SetText(captionClanLocation_, title != nullptr ? title->Value() : std::string());
}

void UIPopupClanInfo::StartMemberLoad() {
    // True before Activate and after TearDown, so a late event cannot start a load for a closed
    // popup.
    if (taskProcessor_ == nullptr || !cancellationTokenSource_) return;
    auto alive = alive_;
    std::weak_ptr<Platform::Component> self = shared_from_this();
    // The task is kept in lastLoad_ so that it can be followed from outside, and a later load
    // replaces it there. The lambda hands over a copy of the life flag because the load may resume
    // after the popup is destroyed.
    lastLoad_.emplace(taskProcessor_->Process(
        [this, alive](Tasks::CancellationToken token) { return LoadMembers(alive, std::move(token)); },
        {cancellationTokenSource_->Token()}));
    Tasks::Forget(*lastLoad_, Logger(), "The clan member load");
}

// Works in two requests: first the members, then the user infos that are not loaded yet. The rows
// are filled only after both, so names and portraits are there when they first appear.
Tasks::Task<void> UIPopupClanInfo::LoadMembers(std::shared_ptr<bool> alive, Tasks::CancellationToken token) {
    std::vector<std::shared_ptr<ClanMembersEntry>> members;
    bool failed = false;
    try {
        const auto content = content_;
        if (content == nullptr) co_return;
        std::string clanId = content->ClanInfo.ClanId.value_or("");
        auto dto = co_await Need<ClanMembersService>()->GetClanMembers(std::move(clanId));
        token.ThrowIfCancellationRequested();
        // The flag must be tested first, since content_ is itself a member and can be read only
        // while the popup exists.
        if (!*alive || content_ == nullptr) co_return;
        // Without a result the rating reads 0 and the list below stays empty.
        ViewHelpers::SetText(captionClanRatingPoints_, std::to_string(dto != nullptr ? dto->GetTotalArenaPoints() : 0));
        std::vector<std::string> missing;
        const auto users = Resolve<Boss::UserInfoManager>();
        if (dto != nullptr) {
            for (const auto& [id, member] : dto->ClanMembers()) {
                members.push_back(member);
                Net::NetGetUserInfoResult info;
                // Collects only the ids whose info is not loaded. With 30 members of whom 28 are
                // known, the next request asks for 2, and with all known it is skipped.
                if (!IsBlank(member->UserId) && users != nullptr && !users->GetLoadedInfo(member->UserId, info)) {
                    missing.push_back(member->UserId);
                }
            }
        }
        if (!missing.empty() && users != nullptr) co_await users->GetUsers(std::move(missing));
        // The second wait is another chance for the popup to close, so the earlier test no longer
        // counts.
        if (!*alive || content_ == nullptr) co_return;
        // The role is worked out anew on each load and is set only when the clan on show is the
        // viewer's own. For another clan it stays empty, which keeps the owner's controls hidden.
        playerRoleId_.reset();
        const auto& playerClanId = content_->PlayerClanId;
        if (!IsBlank(playerClanId) && playerClanId == content_->ClanInfo.ClanId.value_or("") && !members.empty()) {
            for (const auto& member : members) {
                if (member->UserId == ViewerId()) playerRoleId_ = member->RoleId;
            }
        }
        // Comes after the role search, because every row passes the viewer's role on to the
        // profile popup.
        FillList(members);
    } catch (...) {
        // Only noted here. The list is emptied after the handler, once it is certain that the
        // popup still exists and has content.
        failed = true;
        ClanExceptionHandler(&ClanErrorHandlerService::PrintException, true).Handle(std::current_exception());
    }
    if (!*alive || content_ == nullptr) co_return;
    if (failed) FillList({});
    // Runs after a failure too. The list then counts 0 members, so the buttons match what is on
    // screen.
    SetButtons();
}

// Takes the list by value and returns it sorted, so the caller's own list keeps its order unless
// it is moved in.
std::vector<std::shared_ptr<ClanMembersEntry>> UIPopupClanInfo::Sorted(std::vector<std::shared_ptr<ClanMembersEntry>> members,
                                                                       ClanPlayersSortType sortType) {
    switch (sortType) {
        case ClanPlayersSortType::ByRoles: {
            auto* roles = Configs().ClanRoleTable();
            const auto rank = [roles](const ClanMembersEntry& member) { return roles->Item(member.RoleId)->Rank(); };
            // Higher rank comes first, then more points, then the smaller user id. A member of
            // rank 3 with 100 points stands above one of rank 2 with 900. The ids are compared as
            // text, so "10" comes before "9"; this last step keeps equal members in the same order
            // on every load.
            std::stable_sort(members.begin(), members.end(), [&rank](const auto& a, const auto& b) {
                const int32_t ra = rank(*a);
                const int32_t rb = rank(*b);
                if (ra != rb) return ra > rb;
                if (a->ArenaPoints != b->ArenaPoints) return a->ArenaPoints > b->ArenaPoints;
                return a->UserId < b->UserId;
            });
            break;
        }
        case ClanPlayersSortType::ByRating:
            // Roles play no part here: 900 points stand above 100 whatever the rank, and ties
            // again go by user id.
            std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
                if (a->ArenaPoints != b->ArenaPoints) return a->ArenaPoints > b->ArenaPoints;
                return a->UserId < b->UserId;
            });
            break;
        default: throw std::out_of_range("sortType");
    }
    return members;
}

void UIPopupClanInfo::FillList(std::vector<std::shared_ptr<ClanMembersEntry>> members) {
    // With no sorts configured the list is ordered by roles. Otherwise the index must lie within
    // sorts_, which Initialize ensures by starting at 0 and ButtonSortClicked by wrapping around.
    const auto sortType = sorts_.empty() ? ClanPlayersSortType::ByRoles : sorts_[static_cast<size_t>(currentSortIndex_)].SortType;
    // Stored before the list gets its content, because the row callbacks look members up in
    // clanMembers_ by index.
    clanMembers_ = Sorted(std::move(members), sortType);
    if (auto list = infinityScrollRect_.lock()) {
        std::vector<std::shared_ptr<Platform::Component>> views;
        for (const auto& element : infinityElements_) {
            if (auto row = element.lock()) views.push_back(row);
        }
        // The list gets only a count and two callbacks, never the members themselves. A few row
        // widgets can thus serve a long list, each filled when it is enabled.
        list->SetContent(
            views, static_cast<int32_t>(clanMembers_.size()), 0,
            [this](int32_t viewIndex, int32_t row) { OnRowEnabled(viewIndex, row); },
            [this](int32_t viewIndex) { OnRowDisabled(viewIndex); });
    }
    // With 12 members and a limit of 50 this reads "12/50".
    ViewHelpers::SetText(captionPlayers_, Ember::Format("{0}/{1}", static_cast<int64_t>(clanMembers_.size()),
                                                         static_cast<int64_t>(MaxMembers())));
}

// The first index names a row widget, the second a place in the sorted member list. Either one out
// of range is ignored, for example a row number left over from a longer list.
void UIPopupClanInfo::OnRowEnabled(int32_t viewIndex, int32_t row) {
    if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= infinityElements_.size()) return;
    if (row < 0 || static_cast<size_t>(row) >= clanMembers_.size()) return;
    auto element = infinityElements_[static_cast<size_t>(viewIndex)].lock();
    if (element == nullptr) return;
    const auto& member = *clanMembers_[static_cast<size_t>(row)];
    // Rows count from 0 and the shown positions from 1, so the first member is number 1.
    element->SetContent(member, content_, playerRoleId_.value_or(""), row + 1);
    using Style = UIPopupClanInfoElement::Style;
    // The viewer's own row wins over the striping. For the others, row 0 is Even, row 1 is Odd,
    // and so on.
    element->SetStyle(member.UserId == playerId_ ? Style::Player : (row % 2 == 1 ? Style::Odd : Style::Even));
    element->SetVisibility(true);
}

void UIPopupClanInfo::OnRowDisabled(int32_t viewIndex) {
    if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= infinityElements_.size()) return;
    // The old content stays in the hidden row, and the next OnRowEnabled overwrites it before
    // showing the row again.
    if (auto element = infinityElements_[static_cast<size_t>(viewIndex)].lock()) element->SetVisibility(false);
}

void UIPopupClanInfo::ShowSort() {
    if (sorts_.empty()) return;
    const auto& entry = sorts_[static_cast<size_t>(currentSortIndex_)];
    // An entry without a sprite leaves the current picture in place and changes only the caption.
    if (auto image = buttonSortImage_.lock(); image != nullptr && entry.SortSprite != nullptr) image->SetSprite(entry.SortSprite);
    ViewHelpers::SetText(buttonSortCaption_, Localization::Get(entry.LocalizationKey));
}

// Relies on the role and member list of the latest load, so call it after FillList. Settings are
// for the owner, and the menu button is for any viewer who has a clan.
void UIPopupClanInfo::SetButtons() {
    if (content_ == nullptr) return;
    const auto& playerClanId = content_->PlayerClanId;
    const bool isOwner = playerRoleId_.has_value() && *playerRoleId_ == OwnerRole;
    if (auto b = buttonSettings_.lock()) b->SetVisibility(isOwner);
    if (auto b = buttonLeave_.lock()) b->SetVisibility(content_->ClanInfo.ClanId.value_or("") == playerClanId);
    if (auto b = buttonJoin_.lock()) {
        // Joining needs a viewer without a clan and a free place. With a limit of 50, the button
        // shows at 49 members and is hidden at 50.
        b->SetVisibility(IsBlank(playerClanId) && static_cast<int32_t>(clanMembers_.size()) < MaxMembers());
    }
    if (auto b = buttonShowMenu_.lock()) b->SetVisibility(!IsBlank(playerClanId));
}

void UIPopupClanInfo::ButtonSortClicked() {
    if (sorts_.empty()) return;
    // Steps through the sorts and wraps at the end: with two entries the index goes 0, 1, 0.
    currentSortIndex_ = (currentSortIndex_ + 1) % static_cast<int32_t>(sorts_.size());
    ShowSort();
    // Sorts the members already loaded, without a new request. The list is passed by copy, so
    // FillList can replace clanMembers_ while it works on its argument.
    FillList(clanMembers_);
}

void UIPopupClanInfo::ButtonShowMenuClicked() {
    if (auto menu = popupMenu_.lock()) menu->SetVisibility(true);
}

void UIPopupClanInfo::ButtonLeaveClicked() {
    if (content_ == nullptr) return;
    const bool isOwner = playerRoleId_.has_value() && *playerRoleId_ == OwnerRole;
    // An owner cannot leave while others are in the clan and gets a hint instead. An owner who is
    // the last member may go on, with a warning of his own in the dialog.
    if (isOwner && clanMembers_.size() > 1) {
        UIManager::Instance()->ShowHint(Localization::Get("caption_you_clan_owner_error"));
        return;
    }
    // Copied now, so the confirmed action concerns the clan for which the dialog was opened, even
    // if content_ is replaced in the meantime.
    const std::string clanId = content_->PlayerClanId;
    auto alive = alive_;
    std::weak_ptr<Platform::Component> self = shared_from_this();
    // The dialog can outlast this popup, so the callback holds it weakly and checks it again on
    // the click. A strong pointer would keep a closed popup alive until the dialog is gone.
    auto confirm = [self, alive, clanId] {
        auto popup = self.lock();
        if (!*alive || !Platform::IsAlive(popup.get())) return;
        // The weak pointer was made from this very popup, so the cast to its own type holds.
        auto& clanInfo = static_cast<UIPopupClanInfo&>(*popup);
        clanInfo.lastAction_.emplace(clanInfo.Leave(alive, clanId));
        Tasks::Forget(*clanInfo.lastAction_, Logger(), "The clan leave");
    };
    UIManager::Instance()->ActivatePopup<UIPopupConfirmation>(std::make_shared<UISetupPopupConfirmation>(
        Localization::Get(isOwner ? "owner_leave_clan_warning_title" : "caption_clans_leave"),
        Localization::Get(isOwner ? "owner_leave_clan_warning_desc" : "caption_clans_leave_description"), confirm,
        nullptr));
}

Tasks::Task<void> UIPopupClanInfo::Leave(std::shared_ptr<bool> alive, std::string clanId) {
    try {
        co_await Need<ClanLeaveService>()->LeaveClan(std::move(clanId));
    } catch (...) {
        // After an error the popup stays open, so the player can read the hint and try again.
        ShowActionError(std::current_exception());
        co_return;
    }
    // The popup may have been closed while the request ran, so the flag is read before anything
    // that needs this.
    if (*alive && Platform::IsAlive(this)) Close();
}

void UIPopupClanInfo::ButtonJoinClicked() {
    if (content_ == nullptr) return;
    // Unlike leaving, joining asks for no confirmation and starts on the click. The clan id is
    // passed by value, so the request does not depend on content_ staying in place.
    lastAction_.emplace(Join(alive_, content_->ClanInfo.ClanId.value_or("")));
    Tasks::Forget(*lastAction_, Logger(), "The clan join");
}

Tasks::Task<void> UIPopupClanInfo::Join(std::shared_ptr<bool> alive, std::string clanId) {
    try {
        co_await Need<ClanJoinService>()->JoinClan(std::move(clanId));
    } catch (...) {
        ShowActionError(std::current_exception());
        co_return;
    }
    // Closes only after a successful join, under the same check as in Leave.
    if (*alive && Platform::IsAlive(this)) Close();
}

void UIPopupClanInfo::ShowActionError(const std::exception_ptr& error) {
    ClanExceptionHandler handler(
        [](const std::exception_ptr&, const std::string& description, const std::vector<std::string>& codes) {
            std::string joined;
            // The separator goes in front of every code but the first: "A" and "B" become "A, B",
            // shown on a second line below the description. Without codes the description stands
            // alone.
            for (const auto& code : codes) joined += (joined.empty() ? "" : ", ") + code;
            UIManager::Instance()->ShowHint(codes.empty() ? description : description + "\n" + joined);
        },
        true);
    handler.Handle(error);
}

void UIPopupClanInfo::ButtonSettingsClicked() {
    // Passes only the mode and none of the clan data shown here.
    UIManager::Instance()->ActivatePopup<UIPopupClanSettings>(
        std::make_shared<UISetupPopupClanSettings>(UISetupPopupClanSettings::Mode::Settings));
}

void UIPopupClanInfo::OnMembersChanged(const EventClanMembersChanged& event) {
    // Starts a full load instead of changing single rows, so the rating, the viewer's role, the
    // count and the buttons all follow from the same data.
    if (content_ != nullptr && event.ClanId == content_->PlayerClanId) StartMemberLoad();
}

void UIPopupClanInfo::OnInfoChanged(const EventClanInfoChanged& event) {
    if (content_ == nullptr) return;
    // Builds a new snapshot and carries over the viewer's clan id, which the new clan info does
    // not replace. Rows already filled keep the old snapshot until they are filled again, as the
    // members are not reloaded here.
    content_ = std::make_shared<const UISetupPopupClanInfo>(event.NewClanInfo(), content_->PlayerClanId);
    DrawHeader();
}

const Platform::SerializedMembers<UIPopupClanInfo>& UIPopupClanInfo::Serialized() {
    using T = UIPopupClanInfo;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call, and then shared by all popups of this type, so it must hold
    // nothing that belongs to a single popup.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::captionClanName_>("_captionClanName"),
                           M::Member<&T::captionClanHash_>("_captionClanHash"),
                           M::Member<&T::captionClanDescription_>("_captionClanDescription"),
                           M::Member<&T::uiClanFlag_>("_uiClanFlag"),
                           M::Member<&T::captionClanRatingPoints_>("_captionClanRatingPoints"),
                           M::Member<&T::captionClanLocation_>("_captionClanLocation"),
                           M::Member<&T::captionPlayers_>("_captionPlayers"),
                           M::Member<&T::infinityScrollRect_>("_infinityScrollRect"),
                           M::Member<&T::infinityElements_>("_infinityElements"),
                           M::Member<&T::buttonSort_>("_buttonSort"),
                           M::Member<&T::buttonSortImage_>("_buttonSortImage"),
                           M::Member<&T::buttonSortCaption_>("_buttonSortCaption"),
                           M::Member<&T::sorts_>("_sorts"),
                           M::Member<&T::popupMenu_>("_popupMenu"),
                           M::Member<&T::buttonShowMenu_>("_buttonShowMenu"),
                           M::Member<&T::buttonLeave_>("_buttonLeave"),
                           M::Member<&T::buttonSettings_>("_buttonSettings"),
                           M::Member<&T::buttonJoin_>("_buttonJoin")};
    return members;
}

}  // namespace Client
