/*
 * Fills and drives the player profile popup, the confirmation shown before a kick, and a read-only
 * member card. Setting the profile's content starts an asynchronous request that gathers player
 * and clan data, fills the card, derives the permitted role actions and switches the visible
 * panel. A cancellation source per opening and a shared alive flag tell that request, after each
 * await, whether it may still touch the popup. Role actions copy what they need, close the popup
 * and then run their clan service calls apart from it. The demote and promote handlers read roles
 * stored by SetupRoleActions, so that step has to come first.
 */
#include "client/ui/clans/profile/UIPopupProfile.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanManageService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/AuthInfoManager.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/clans/profile/UIPopupChangeAvatar.h"
#include "client/ui/clans/profile/UIPopupEditNickname.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanRoleConfig.h"
#include "meta/army/ProfileManager.h"
#include "platform/Application.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

// Role key that turns a promotion into a transfer of ownership. SetupRoleActions compares the
// computed promotion role with it.
constexpr const char* OwnerRole = "owner";

std::shared_ptr<ILog> Logger() {
    // The static local is created on the first call and shared by later ones, so no logger is
    // looked up while the program is still initialising its globals.
    static const auto logger = LogManager::GetLogger("Client.UIPopupProfile");
    return logger;
}

template <class T>
std::shared_ptr<T> Resolve() {
    // The result can be null. Callers that can do without the service test for that; the others go
    // through Need.
    return ServiceLocator::Instance().GetInstance<T>();
}

// A service the popup cannot work without: its absence fails the step with a clear error.
template <class T>
std::shared_ptr<T> Need() {
    auto service = Resolve<T>();
    // Inside RequestPvpPlayer this throw lands in the catch block there; inside a role action it
    // reaches the clan exception handler set up by RunAction.
    if (service == nullptr) throw Ember::InvalidOperationException(std::string(Ember::ShortTypeName<T>()) + " is not registered");
    return service;
}

// Returns the role rows from lowest to highest rank, leaving out null rows. The pointers refer to
// the config table's own rows, which ComputeRoleActions relies on when it looks a role up by
// address.
std::vector<const Model::Configs::ClanRoleConfig*> Ladder() {
    std::vector<const Model::Configs::ClanRoleConfig*> ladder;
    const auto configs = Resolve<Model::Configs::IConfigManager>();
    for (const auto& [key, row] : *configs->ClanRoleTable()) {
        if (row != nullptr) ladder.push_back(row);
    }
    // RoleComparison gives -1 for equal ranks, so on its own it would claim that two roles of rank
    // 3 each come before the other, which breaks the strict ordering std::stable_sort requires.
    // The extra rank test makes them equivalent, and the stable sort then keeps their table order.
    std::stable_sort(ladder.begin(), ladder.end(),
                     [](const auto* a, const auto* b) { return RoleComparison(*a, *b) < 0 && a->Rank() != b->Rank(); });
    return ladder;
}

}  // namespace

// Never returns 0: ranks 2 and 1 give 1, while both 1 and 2, and 2 and 2, give -1. Code that needs
// to recognise a tie has to compare the ranks itself, as Ladder does.
int32_t RoleComparison(const Model::Configs::ClanRoleConfig& a, const Model::Configs::ClanRoleConfig& b) {
    return a.Rank() > b.Rank() ? 1 : -1;
}

// Turns the ranks of two roles into the allowed moves by comparing their positions on the ladder.
// A move is always one step, to the row just below or just above the shown role.
ProfileRoleActions ComputeRoleActions(const std::string& viewerRoleId, const std::string& shownRoleId,
                                      const std::string& shownPlayerClanId) {
    ProfileRoleActions actions;
    if (viewerRoleId.empty()) return actions;
    const auto ladder = Ladder();
    // Has to come before front() and back() below, which are undefined on an empty vector.
    if (ladder.empty()) return actions;
    const auto configs = Resolve<Model::Configs::IConfigManager>();
    const auto* shown = shownRoleId.empty() ? ladder.front() : configs->ClanRoleTable()->Item(shownRoleId);
    const auto* viewer = configs->ClanRoleTable()->Item(viewerRoleId);
    // A viewer has no actions on someone of equal or higher rank. Past this line the shown role
    // sits strictly below the viewer's on the sorted ladder.
    if (shown->Rank() >= viewer->Rank()) return actions;
    // Finds the position by pointer, not by key or rank. A role that is not on the ladder yields
    // the ladder's size instead of a valid index.
    const auto place = [&ladder](const Model::Configs::ClanRoleConfig* role) {
        return static_cast<int32_t>(std::find(ladder.begin(), ladder.end(), role) - ladder.begin());
    };
    const int32_t t = place(shown);
    const int32_t m = place(viewer);
    // Compares ranks rather than positions, so every role that ties for the highest rank counts as
    // the top.
    const bool onTop = viewer->Rank() == ladder.back()->Rank();
    if (!shownRoleId.empty() && !shownPlayerClanId.empty()) {
        // With four roles of ranks 1 to 4, a viewer at index 2 and a player at index 1 are one
        // step apart: demotion to index 0 is offered, but no promotion. The test for t > 0 keeps
        // the lowest role from being demoted past the start of the ladder.
        if (t > 0 && (m - t >= 1 || onTop)) actions.DemotionRole = ladder[static_cast<size_t>(t - 1)]->Key();
        // Below the top, two steps are needed so that nobody lifts a player to the viewer's own
        // role. The top rank is exempt: with the viewer at index 3 and the player at index 2, the
        // promotion offered is index 3, the top role itself.
        if ((m - t >= 2 || onTop) && static_cast<size_t>(t + 1) < ladder.size()) {
            actions.PromotionRole = ladder[static_cast<size_t>(t + 1)]->Key();
        }
    }
    actions.Kick = m - t >= 1 || onTop;
    return actions;
}

UISetupPopupProfile::UISetupPopupProfile() = default;
UISetupPopupProfile::UISetupPopupProfile(std::string playerRoleId, std::shared_ptr<PopupPlayerProfileData> profileData,
                                         bool enableEditing)
    : PlayerRoleId(std::move(playerRoleId)), ProfileData(std::move(profileData)), EnableEditing(enableEditing) {}
UISetupPopupProfile::~UISetupPopupProfile() = default;

// ---- the profile

UIPopupProfile::UIPopupProfile() = default;
// A running request holds its own reference to this flag, so it can still read it after the popup
// is gone and stop before using any member.
UIPopupProfile::~UIPopupProfile() { *alive_ = false; }

void UIPopupProfile::Initialize() {
    UIPopupBase::Initialize();
    if (auto menu = editPopup_.lock()) {
        menu->SetOpenButton(buttonEdit_.lock());
        menu->SetVisibility(false);
    }
    if (auto menu = actionsPopup_.lock()) {
        menu->SetOpenButton(buttonActions_.lock());
        menu->SetVisibility(false);
    }
    ViewHelpers::SetText(versionCaption_, Platform::Application::Version());
    NodeActivation::SetActive(overrideUserCaption_, false);
    // Role buttons stay hidden until a request has worked out what the viewer may do;
    // RequestPvpPlayer hides them again at the start of each opening.
    HideRoleButtons();
}

void UIPopupProfile::HideRoleButtons() {
    for (const auto& button : {buttonDemote_, buttonKick_, buttonPromote_, buttonClearMessages_}) {
        if (auto b = button.lock()) b->SetVisibility(false);
    }
}

void UIPopupProfile::Subscribe() {
    // The flag makes repeated calls harmless; without it a second call would add a second set of
    // handlers and lose the tokens of the first.
    if (subscribed_) return;
    subscribed_ = true;
    // The order of the buttons here must match the array in Unsubscribe, since tokens are paired
    // with buttons by index alone.
    const std::pair<std::weak_ptr<UIButton>, void (UIPopupProfile::*)()> wiring[]{
        {buttonEdit_, &UIPopupProfile::ButtonEditClicked},       {buttonEditNickname_, &UIPopupProfile::ButtonEditNicknameClicked},
        {buttonEditIcon_, &UIPopupProfile::ButtonEditIconClicked}, {buttonActions_, &UIPopupProfile::ButtonActionsClicked},
        {buttonKick_, &UIPopupProfile::ButtonKickClicked},       {buttonClearMessages_, &UIPopupProfile::ButtonClearMessagesClicked},
        {buttonPromote_, &UIPopupProfile::ButtonPromoteClicked}, {buttonDemote_, &UIPopupProfile::ButtonDemoteClicked}};
    // The handlers hold the popup weakly, so a button that outlives it neither keeps it in memory
    // nor calls into it.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    buttonTokens_.clear();
    for (const auto& entry : wiring) {
        auto b = entry.first.lock();
        const auto handler = entry.second;
        // A missing button still gets an entry, a 0, so that the tokens after it stay lined up
        // with their buttons.
        buttonTokens_.push_back(b == nullptr ? 0 : b->OnClick.Subscribe([self, handler] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) (static_cast<UIPopupProfile&>(*alive).*handler)();
        }));
    }
}

void UIPopupProfile::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    const std::weak_ptr<UIButton> buttons[]{buttonEdit_, buttonEditNickname_, buttonEditIcon_, buttonActions_,
                                            buttonKick_, buttonClearMessages_, buttonPromote_, buttonDemote_};
    // Bounded by both lengths, so a shorter token list is never read past its end. Buttons that no
    // longer exist are skipped.
    for (size_t i = 0; i < buttonTokens_.size() && i < std::size(buttons); ++i) {
        if (auto b = buttons[i].lock()) b->OnClick.Unsubscribe(buttonTokens_[i]);
    }
    buttonTokens_.clear();
}

void UIPopupProfile::Final() {
    UIPopupBase::Final();
    // What is still under way for this opening may not paint a closed or reused card.
    if (opening_) opening_->Cancel();
    // Leaves no source until the next SetContent creates one; the cancelled request keeps its own
    // token and needs nothing from here.
    opening_.reset();
}

bool UIPopupProfile::SetContent(UISetupPopupProfile& setup) {
    // The earlier opening is cancelled before its source is replaced. In the other order its token
    // would never be cancelled, and a slow old request could overwrite the new player's card.
    if (opening_) opening_->Cancel();
    opening_.emplace();
    // The caller's setup object itself, so that what the popup writes reaches it.
    setup_ = std::static_pointer_cast<UISetupPopupProfile>(Setup());
    // If the stored setup is a different object, a copy is used. The copy still shares ProfileData
    // with the original, but a role id written to it stays in the copy.
    if (setup_.get() != &setup) setup_ = std::make_shared<UISetupPopupProfile>(setup);
    // The flag, the setup and the token are passed by value, so the coroutine owns them and does
    // not depend on these members after it suspends.
    lastRequest_.emplace(RequestPvpPlayer(alive_, setup_, opening_->Token()));
    Tasks::Forget(*lastRequest_, Logger(), "The profile request");
    return true;
}

// Keeps the three panels exclusive: the one that matches the mode is active and the other two are
// not.
void UIPopupProfile::SetMode(Mode mode) {
    mode_ = mode;
    NodeActivation::SetActive(loading_, mode == Mode::Loading);
    NodeActivation::SetActive(contentPanel_, mode == Mode::Content);
    NodeActivation::SetActive(errorPanel_, mode == Mode::Error);
}

Tasks::Task<void> UIPopupProfile::RequestPvpPlayer(std::shared_ptr<bool> alive, std::shared_ptr<UISetupPopupProfile> setup,
                                                   Tasks::CancellationToken token) {
    // Reads only the coroutine's own parameters, so it is valid even after the popup is destroyed.
    // Every co_await below has to be followed by this check before any member is used; a new await
    // needs one too.
    const auto stale = [&] { return !*alive || token.IsCancellationRequested(); };
    try {
        SetMode(Mode::Loading);
        HideRoleButtons();
        const auto auth = Resolve<Net::AuthInfoManager>();
        const std::string viewerId = auth != nullptr ? auth->UserId() : std::string();
        auto& data = setup->ProfileData;
        // Null data means the viewer, and so does data that carries the viewer's own id. Without
        // an authentication manager viewerId is empty, so another player's non-empty id never
        // matches it.
        if (data == nullptr || data->UserId == viewerId) {
            if (auto b = buttonEdit_.lock()) b->SetVisibility(setup->EnableEditing);
            if (auto b = buttonActions_.lock()) b->SetVisibility(false);
            auto arena = co_await Need<Arena::PvpPlayerManager>()->GetPlayerAsync();
            if (stale()) co_return;
            // The viewer's card is built in a fresh record; the caller's ProfileData is not
            // written in this branch.
            auto own = std::make_shared<PopupPlayerProfileData>();
            const auto profile = Need<Meta::Managers::ProfileManager>();
            own->Name = profile->Nickname().value_or("");
            own->AvatarId = profile->AvatarId().value_or("");
            // The power cache is optional: without it Power keeps its default and the card is
            // still shown.
            if (auto power = Resolve<IArmyPowerCache>()) own->Power = power->GetCachedPower();
            own->Points = arena != nullptr ? arena->Data().Points : 0;
            const std::string clanId = co_await Need<ClanMyClanService>()->GetMyClan();
            if (stale()) co_return;
            // A viewer without a clan skips both clan requests, and the clan fields of the record
            // stay at their defaults.
            if (!clanId.empty()) {
                auto info = co_await Need<ClanInfoService>()->GetOrLoadInfo(clanId);
                if (stale()) co_return;
                auto members = co_await Need<ClanMembersService>()->GetClanMembers(clanId);
                if (stale()) co_return;
                own->ClanInfo = std::move(info);
                own->PlayerClanId = clanId;
                std::shared_ptr<ClanMembersEntry> me;
                if (members != nullptr && members->ClanMembers().TryGetValue(viewerId, me) && me != nullptr) {
                    own->ClanRoleId = me->RoleId;
                }
            }
            if (auto card = card_.lock()) card->SetContent(own, true);
            SetMode(Mode::Content);
            co_return;
        }
        if (auto b = buttonEdit_.lock()) b->SetVisibility(false);
        // An empty clan id means the caller supplied no clan, so the viewer's clan is searched for
        // both players. When the id is set, the role and clan given by the caller are used as they
        // are.
        if (data->PlayerClanId.empty()) {
            const std::string clanId = co_await Need<ClanMyClanService>()->GetMyClan();
            if (stale()) co_return;
            if (!clanId.empty()) {
                auto info = co_await Need<ClanInfoService>()->GetOrLoadInfo(clanId);
                if (stale()) co_return;
                auto members = co_await Need<ClanMembersService>()->GetClanMembers(clanId);
                if (stale()) co_return;
                std::shared_ptr<ClanMembersEntry> entry;
                if (members != nullptr && members->ClanMembers().TryGetValue(viewerId, entry) && entry != nullptr) {
                    setup->SetRoleId(entry->RoleId);
                }
                entry.reset();
                // The shown player gets a role and clan only when listed among the viewer's clan
                // members. Otherwise PlayerClanId stays empty, and ComputeRoleActions offers no
                // promotion or demotion.
                if (members != nullptr && members->ClanMembers().TryGetValue(data->UserId, entry) && entry != nullptr) {
                    data->ClanRoleId = entry->RoleId;
                    data->ClanInfo = info;
                    data->PlayerClanId = clanId;
                }
            }
        }
        ViewHelpers::SetText(versionCaption_, "");
        NodeActivation::SetActive(playerIdLabel_, false);
        if (auto card = card_.lock()) card->SetContent(data, false);
        // Must follow the member lookup above, because it reads both the viewer's role and the
        // shown player's role and clan from the setup.
        SetupRoleActions(*setup);
        SetMode(Mode::Content);
    } catch (...) {
        // A failure of a closed or replaced opening is dropped, so it cannot put the error panel
        // over a newer card. The check also guards the use of this in the handler below.
        if (stale()) co_return;
        StandardExceptionHandler handler(
            [this](const std::exception_ptr& e, const std::string& description, const std::vector<std::string>& codes) {
                PrintException(e, description, codes);
            },
            true);
        handler.Handle(std::current_exception());
    }
}

void UIPopupProfile::PrintException(const std::exception_ptr& error, const std::string& description,
                                    const std::vector<std::string>& codes) {
    std::string what = "unknown";
    // Rethrowing is the way to reach the message behind an exception_ptr. A null pointer, or
    // something not derived from std::exception, leaves the text as "unknown".
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Logger()->Error(Ember::Format("UIPopupProfile exception {0}", what));
    SetMode(Mode::Error);
    ViewHelpers::SetText(errorCaption_, description);
    std::string joined;
    // The separator goes before every code but the first, so the codes 12 and 40 become "12, 40".
    for (const auto& code : codes) joined += (joined.empty() ? "" : ", ") + code;
    ViewHelpers::SetText(errorCodesCaption_, joined);
    NodeActivation::SetActive(errorCodesCaption_, !codes.empty());
}

void UIPopupProfile::SetupRoleActions(const UISetupPopupProfile& setup) {
    const auto& data = *setup.ProfileData;
    const auto actions = ComputeRoleActions(setup.PlayerRoleId, data.ClanRoleId, data.PlayerClanId);
    // An absent action clears the stored role, so nothing remains from the player shown before.
    demotionRole_ = actions.DemotionRole.value_or("");
    promotionRole_ = actions.PromotionRole.value_or("");
    isOwnerPromotion_ = promotionRole_ == OwnerRole;
    if (auto b = buttonDemote_.lock()) b->SetVisibility(actions.DemotionRole.has_value());
    if (actions.DemotionRole) ViewHelpers::SetText(buttonDemoteCaption_, Localization::Get("button_demote_to_" + demotionRole_));
    if (auto b = buttonPromote_.lock()) b->SetVisibility(actions.PromotionRole.has_value());
    if (actions.PromotionRole) {
        // The role key is part of the localization key: promotion to owner looks up
        // "button_promote_to_owner". Each role that can be reached this way needs its own text.
        ViewHelpers::SetText(buttonPromoteCaption_, Localization::Get("button_promote_to_" + promotionRole_));
    }
    if (auto b = buttonKick_.lock()) b->SetVisibility(actions.Kick);
    // Clearing messages has no rule of its own; it is offered exactly when a kick is.
    if (auto b = buttonClearMessages_.lock()) b->SetVisibility(actions.Kick);
    if (auto b = buttonActions_.lock()) b->SetVisibility(actions.Any());
}

void UIPopupProfile::ButtonEditClicked() {
    if (auto menu = editPopup_.lock()) menu->SetVisibility(true);
}

void UIPopupProfile::ButtonEditNicknameClicked() {
    UIManager::Instance()->ActivatePopup<UIPopupEditNickname>(std::make_shared<UISetupPopupEditNickname>());
    if (auto menu = editPopup_.lock()) menu->SetVisibility(false);
}

void UIPopupProfile::ButtonEditIconClicked() {
    UIManager::Instance()->ActivatePopup<UIPopupChangeAvatar>(std::make_shared<UISetupPopupChangeAvatar>());
    if (auto menu = editPopup_.lock()) menu->SetVisibility(false);
}

void UIPopupProfile::ButtonActionsClicked() {
    if (auto menu = actionsPopup_.lock()) menu->SetVisibility(true);
}

void UIPopupProfile::RunAction(std::function<Tasks::Task<void>()> action) {
    if (auto menu = actionsPopup_.lock()) menu->SetVisibility(false);
    Close();
    // The lambda captures nothing and takes the work as a parameter, which is copied into the
    // coroutine's frame. A capture would live in the lambda object, and that is gone once
    // RunAction returns.
    auto run = [](std::function<Tasks::Task<void>()> work) -> Tasks::Task<void> {
        try {
            // The actions are themselves coroutine lambdas with captures, so the function object
            // in work has to stay alive until this await finishes.
            co_await work();
        } catch (...) {
            ClanExceptionHandler handler(
                [](const std::exception_ptr& e, const std::string& description, const std::vector<std::string>& codes) {
                    ClanErrorHandlerService::ShowErrorPopup(e, description, codes);
                },
                true);
            handler.Handle(std::current_exception());
        }
    };
    // Keeps the task reachable through LastAction after the popup has closed; a later action
    // replaces it.
    lastAction_.emplace(run(std::move(action)));
    Tasks::Forget(*lastAction_, Logger(), "The clan role action");
}

void UIPopupProfile::ButtonKickClicked() {
    if (setup_ == nullptr || setup_->ProfileData == nullptr) return;
    // The id is copied at the click, so the confirmation acts on the player it names even if
    // setup_ has changed by the time it is answered.
    const std::string userId = setup_->ProfileData->UserId;
    std::weak_ptr<Platform::Component> self = shared_from_this();
    UIManager::Instance()->ActivatePopup<UIPopupBanConfirmation>(std::make_shared<UISetupPopupBanConfirmation>(
        Localization::Get("kick_member_warning_title"),
        Ember::Format(Localization::Get("kick_member_warning_desc"), setup_->ProfileData->Name),
        [self, userId](bool clearMessages) {
            auto popup = self.lock();
            if (!Platform::IsAlive(popup.get())) return;
            static_cast<UIPopupProfile&>(*popup).RunAction([userId, clearMessages]() -> Tasks::Task<void> {
                const std::string clanId = co_await Need<ClanMyClanService>()->GetMyClan();
                // Messages are removed before the kick, and an exception here leaves the
                // coroutine, so the player is then not kicked.
                if (clearMessages) co_await Need<ClanManageService>()->RemoveMessages(clanId, userId);
                co_await Need<ClanManageService>()->KickFromClan(clanId, userId);
            });
        },
        nullptr));
}

void UIPopupProfile::ButtonClearMessagesClicked() {
    if (setup_ == nullptr || setup_->ProfileData == nullptr) return;
    const std::string userId = setup_->ProfileData->UserId;
    RunAction([userId]() -> Tasks::Task<void> {
        const std::string clanId = co_await Need<ClanMyClanService>()->GetMyClan();
        co_await Need<ClanManageService>()->RemoveMessages(clanId, userId);
    });
}

void UIPopupProfile::ButtonDemoteClicked() {
    if (setup_ == nullptr || setup_->ProfileData == nullptr) return;
    const std::string clanId = setup_->ProfileData->PlayerClanId;
    const std::string userId = setup_->ProfileData->UserId;
    // Copied because demotionRole_ is rewritten by the next SetupRoleActions, while the call may
    // still be waiting.
    const std::string role = demotionRole_;
    RunAction([clanId, userId, role]() -> Tasks::Task<void> {
        co_await Need<ClanManageService>()->ChangeRole(clanId, userId, role);
    });
}

void UIPopupProfile::ButtonPromoteClicked() {
    if (setup_ == nullptr || setup_->ProfileData == nullptr) return;
    // Ordinary promotions run at once; only handing over ownership asks for confirmation first.
    if (!isOwnerPromotion_) {
        PromotePlayer();
        return;
    }
    std::weak_ptr<Platform::Component> self = shared_from_this();
    UIManager::Instance()->ActivatePopup<UIPopupConfirmation>(std::make_shared<UISetupPopupConfirmation>(
        Localization::Get("promote_to_owner_warning_title"),
        Ember::Format(Localization::Get("promote_to_owner_warning_desc"), setup_->ProfileData->Name),
        [self] {
            if (auto popup = self.lock(); Platform::IsAlive(popup.get())) static_cast<UIPopupProfile&>(*popup).PromotePlayer();
        },
        nullptr));
}

void UIPopupProfile::PromotePlayer() {
    // Checked again because the confirmation can call this well after the click that passed the
    // same test.
    if (setup_ == nullptr || setup_->ProfileData == nullptr) return;
    const std::string clanId = setup_->ProfileData->PlayerClanId;
    const std::string userId = setup_->ProfileData->UserId;
    const std::string role = promotionRole_;
    const bool ownership = isOwnerPromotion_;
    RunAction([clanId, userId, role, ownership]() -> Tasks::Task<void> {
        // The transfer has its own service call and takes no role, unlike an ordinary change of
        // role.
        if (ownership) {
            co_await Need<ClanManageService>()->TransferOwnership(clanId, userId);
        } else {
            co_await Need<ClanManageService>()->ChangeRole(clanId, userId, role);
        }
    });
}

const Platform::SerializedMembers<UIPopupProfile>& UIPopupProfile::Serialized() {
    using T = UIPopupProfile;
    using M = Platform::SerializedMembers<T>;
    // Ties each field to its serialized name. The close button and target transform are inherited
    // from the popup base, so each popup has to list them in its own table.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::card_>("_card"),
                           M::Member<&T::errorCaption_>("_errorCaption"),
                           M::Member<&T::errorCodesCaption_>("_errorCodesCaption"),
                           M::Member<&T::buttonEdit_>("_buttonEdit"),
                           M::Member<&T::buttonActions_>("_buttonActions"),
                           M::Member<&T::editPopup_>("_editPopup"),
                           M::Member<&T::actionsPopup_>("_actionsPopup"),
                           M::Member<&T::buttonEditNickname_>("_buttonEditNickname"),
                           M::Member<&T::buttonEditIcon_>("_buttonEditIcon"),
                           M::Member<&T::buttonKick_>("_buttonKick"),
                           M::Member<&T::buttonPromote_>("_buttonPromote"),
                           M::Member<&T::buttonPromoteCaption_>("_buttonPromoteCaption"),
                           M::Member<&T::buttonDemote_>("_buttonDemote"),
                           M::Member<&T::buttonDemoteCaption_>("_buttonDemoteCaption"),
                           M::Member<&T::buttonClearMessages_>("_buttonClearMessages"),
                           M::Member<&T::loading_>("_loading"),
                           M::Member<&T::contentPanel_>("_contentPanel"),
                           M::Member<&T::errorPanel_>("_errorPanel"),
                           M::Member<&T::versionCaption_>("_versionCaption"),
                           M::Member<&T::overrideUserCaption_>("_overrideUserCaption"),
                           M::Member<&T::playerIdLabel_>("_playerIdLabel")};
    return members;
}

// ---- the kick confirmation

UISetupPopupBanConfirmation::UISetupPopupBanConfirmation() = default;
UISetupPopupBanConfirmation::UISetupPopupBanConfirmation(std::string caption, std::string message,
                                                         std::function<void(bool)> confirmationCallback,
                                                         std::function<void()> declineCallback)
    : Caption(std::move(caption)),
      Message(std::move(message)),
      ConfirmationCallback(std::move(confirmationCallback)),
      DeclineCallback(std::move(declineCallback)) {}
UISetupPopupBanConfirmation::~UISetupPopupBanConfirmation() = default;

UIPopupBanConfirmation::UIPopupBanConfirmation() = default;
UIPopupBanConfirmation::~UIPopupBanConfirmation() = default;

void UIPopupBanConfirmation::Initialize() {
    UIPopupBase::Initialize();
    if (auto b = buttonConfirm_.lock()) ViewHelpers::CallWhileAlive(b->OnClick, *this, &UIPopupBanConfirmation::ButtonConfirmClicked);
    if (auto b = buttonDecline_.lock()) ViewHelpers::CallWhileAlive(b->OnClick, *this, &UIPopupBanConfirmation::ButtonDeclineClicked);
}

bool UIPopupBanConfirmation::SetContent(UISetupPopupBanConfirmation& setup) {
    ViewHelpers::SetText(caption_, setup.Caption);
    ViewHelpers::SetText(message_, setup.Message);
    confirmationCallback_ = setup.ConfirmationCallback;
    declineCallback_ = setup.DeclineCallback;
    return true;
}

void UIPopupBanConfirmation::ButtonConfirmClicked() {
    // A missing toggle counts as switched off, so messages are cleared only on an explicit choice.
    auto toggle = toggle_.lock();
    const bool clear = toggle != nullptr && toggle->IsOn();
    // The callback is copied and the popup closed before it runs, so the callback may open or
    // close other popups without meeting this one. The local copy also stays valid if the member
    // is changed meanwhile.
    auto callback = confirmationCallback_;
    Close();
    if (callback) callback(clear);
}

void UIPopupBanConfirmation::ButtonDeclineClicked() {
    auto callback = declineCallback_;
    Close();
    // An empty callback is allowed; the kick confirmation passes none for declining.
    if (callback) callback();
}

const Platform::SerializedMembers<UIPopupBanConfirmation>& UIPopupBanConfirmation::Serialized() {
    using T = UIPopupBanConfirmation;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::caption_>("_caption"),         M::Member<&T::message_>("_message"),
                           M::Member<&T::buttonConfirm_>("_buttonConfirm"), M::Member<&T::buttonDecline_>("_buttonDecline"),
                           M::Member<&T::toggle_>("_toggle")};
    return members;
}

// ---- the read-only member card

UISetupPopupClanMemberInfo::UISetupPopupClanMemberInfo() = default;
UISetupPopupClanMemberInfo::UISetupPopupClanMemberInfo(std::shared_ptr<PopupPlayerProfileData> data)
    : ProfileData(std::move(data)) {}
UISetupPopupClanMemberInfo::~UISetupPopupClanMemberInfo() = default;

UIPopupClanMemberInfo::UIPopupClanMemberInfo() = default;
UIPopupClanMemberInfo::~UIPopupClanMemberInfo() = default;

bool UIPopupClanMemberInfo::SetContent(UISetupPopupClanMemberInfo& setup) {
    // Unlike the profile popup, where null data stands for the viewer, this card has no fallback
    // and needs a record.
    if (setup.ProfileData == nullptr) throw Ember::ArgumentNullException("ProfileData");
    if (auto card = card_.lock()) card->SetContent(setup.ProfileData, false);
    return true;
}

const Platform::SerializedMembers<UIPopupClanMemberInfo>& UIPopupClanMemberInfo::Serialized() {
    using T = UIPopupClanMemberInfo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::card_>("_card")};
    return members;
}

}  // namespace Client
