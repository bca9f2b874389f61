/*
 * Shows the player beside a past opponent and offers two ways to answer the battle: fight it
 * oneself or ask the clan for help. The contents are filled at once, while the clan button waits
 * for a separate coroutine to learn whether the player has a clan. Both answers close the open
 * popups before their work starts, so the clan request runs as a free task that holds only its
 * match token and reports through hints. A clan request that seems to have been made already is
 * confirmed first.
 */
#include "client/ui/modes/arena/UIPopupVengeanceConfirmation.h"

#include <exception>
#include <utility>
#include <vector>

#include "client/config/settings/SettingsEnums.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/arena/IArenaFlowManager.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/requests/ClanRequests.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/modes/arena/ArenaBattlePopupHelpers.h"
#include "client/ui/modes/arena/UIAvatarCommon.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "meta/army/ProfileManager.h"

namespace Client::Arena {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.Arena.UIPopupVengeanceConfirmation");
    return logger;
}

// Matches the callback of the exception handlers. The description alone is shown; the exception
// and the codes are ignored.
void ShowDescription(const std::exception_ptr&, const std::string& description, const std::vector<std::string>&) {
    UIManager::Instance()->ShowHint(description);
}

// Without an auth manager the id is empty and not an error, so callers go on with an empty string.
std::string UserId() {
    auto auth = ServiceLocator::Instance().GetInstance<Net::AuthInfoManager>();
    return auth != nullptr ? auth->UserId() : std::string();
}

// The token is taken by value, so the coroutine owns it for the whole wait and needs nothing from
// the popup that asked.
Tasks::Task<void> SendRevengeRequest(std::string matchToken) {
    try {
        auto clan = ServiceLocator::Instance().GetInstance<Net::ClanServerRequestManager>();
        std::vector<Net::NetRequest> requests;
        // The request manager takes a list, so the single request is wrapped in one.
        requests.emplace_back(Net::NetClanRevengeRequest{std::move(matchToken)});
        // A named local lives in the coroutine frame, so it still exists while the request is
        // pending.
        const std::optional<std::string> noSeed;
        co_await clan->RequestAsync(noSeed, std::move(requests));
    } catch (...) {
        // The popups are closed already: the hint is all the player sees of it.
        ClanExceptionHandler handler(&ShowDescription, true);
        handler.Handle(std::current_exception());
        // Leaving here keeps a failed request from publishing the event and showing the success
        // hint.
        co_return;
    }
    const std::string userId = UserId();
    // Published only after the request has come back without an exception, so listeners do not
    // react to a request that failed.
    ServiceBus::Instance().Publish(EventClanRevengeRequested(userId));
    Popups::ShowHintOf("caption_help_requested");
}

// Every popup closes before the request goes.
void AskClan(std::string matchToken) {
    UIManager::Instance()->CloseAllPopups();
    Tasks::Forget(SendRevengeRequest(std::move(matchToken)), Logger(), "The clan revenge request");
}

}  // namespace

// ---- a player's view

UIPopupVengeanceConfirmationElement::UIPopupVengeanceConfirmationElement() = default;
UIPopupVengeanceConfirmationElement::~UIPopupVengeanceConfirmationElement() = default;

// Used for both sides of the popup, so it takes plain values and does not care whether they come
// from the profile or from a battle record.
void UIPopupVengeanceConfirmationElement::SetContent(const std::string& avatarId, const std::string& playerName,
                                                     int32_t playerPower) {
    if (auto avatar = avatar_.lock()) avatar->SetContent(avatarId);
    Popups::SetText(captionName_, playerName);
    Popups::SetText(captionPower_, NumFormatExtensions::ToStringLeadingSpaces(playerPower));
}

const Platform::SerializedMembers<UIPopupVengeanceConfirmationElement>&
UIPopupVengeanceConfirmationElement::Serialized() {
    using T = UIPopupVengeanceConfirmationElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::avatar_>("_avatar"), M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::captionPower_>("_captionPower")};
    return members;
}

// ---- the popup

UISetupPopupVengeanceConfirmation::UISetupPopupVengeanceConfirmation() = default;
UISetupPopupVengeanceConfirmation::UISetupPopupVengeanceConfirmation(PvpLeaderBoardItemDto player,
                                                                     Net::PvpArenaHistoryBattle arenaHistoryBattle)
    : Player(std::move(player)), ArenaHistoryBattle(std::move(arenaHistoryBattle)) {}
UISetupPopupVengeanceConfirmation::~UISetupPopupVengeanceConfirmation() = default;

UIPopupVengeanceConfirmation::UIPopupVengeanceConfirmation() = default;
UIPopupVengeanceConfirmation::~UIPopupVengeanceConfirmation() = default;

void UIPopupVengeanceConfirmation::Initialize() {
    UIPopupBase::Initialize();
    // One handler is made for the popup's lifetime. SetButtons relies on it, so it has to exist
    // before SetContent starts that coroutine.
    exceptionHandler_ = std::make_shared<StandardExceptionHandler>(&ShowDescription, true);
    if (auto button = buttonAskClan_.lock()) {
        Popups::CallWhileAlive(button->OnClick, *this, &UIPopupVengeanceConfirmation::ButtonAskClanClicked);
        // The locked click has its own handler, so a player without a clan gets an explanation
        // instead of a dead button.
        Popups::CallWhileAlive(button->OnLockedClick, *this, &UIPopupVengeanceConfirmation::ButtonAskClanLockedClicked);
    }
    if (auto button = buttonRevenge_.lock()) {
        // The callback is tied to the popup's lifetime, because the button's event may still hold
        // it when the popup is gone.
        Popups::CallWhileAlive(button->OnClick, *this, &UIPopupVengeanceConfirmation::ButtonRevengeClicked);
    }
}

bool UIPopupVengeanceConfirmation::SetContent(UISetupPopupVengeanceConfirmation& setup) {
    // Both are copied because the click handlers need them long after the setup has been used.
    player_ = setup.Player;
    battle_ = setup.ArenaHistoryBattle;
    // Started without waiting, so names, avatars and powers appear even if the clan answer is
    // slow.
    Tasks::Forget(SetButtons(), Logger(), "The revenge buttons");
    auto& locator = ServiceLocator::Instance();
    if (auto element = playerElement_.lock()) {
        auto profile = locator.GetInstance<Meta::Managers::ProfileManager>();
        auto power = locator.GetInstance<IArmyPowerCache>();
        // A missing profile manager and an unset avatar or nickname both end as an empty string,
        // and a missing power cache as 0. The element is therefore filled in either case.
        element->SetContent(profile != nullptr ? profile->AvatarId().value_or("") : std::string(),
                            profile != nullptr ? profile->Nickname().value_or("") : std::string(),
                            power != nullptr ? power->GetCachedPower() : 0);
    }
    if (auto element = targetElement_.lock()) {
        // The opponent's values come from the stored battle record, not from a fresh request.
        element->SetContent(battle_.Avatar.value_or(""), battle_.Nickname.value_or(""), battle_.Power);
    }
    return true;
}

Tasks::Task<void> UIPopupVengeanceConfirmation::SetButtons() {
    const Popups::Alive<UIPopupVengeanceConfirmation> alive(*this);
    std::string clanId;
    std::exception_ptr failure;
    try {
        auto clans = ServiceLocator::Instance().GetInstance<ClanMyClanService>();
        clanId = co_await clans->GetMyClan();
    } catch (...) {
        // The failure is only stored here, so that the check for a closed popup comes first and a
        // late error is not shown for it.
        failure = std::current_exception();
    }
    // The answer may come after the popup closed.
    auto* self = alive();
    // Two separate cases: the object may be gone, or it may still exist although the popup has
    // closed. The null test has to come first because IsOpen needs the object.
    if (self == nullptr || !Popups::IsOpen(*self)) co_return;
    if (failure) {
        // The error is reported before Close, while the popup and its handler are certainly still
        // there.
        self->exceptionHandler_->Handle(failure);
        self->Close();
        co_return;
    }
    // An empty clan id is the sign for no clan. An id such as "c1" sets the flag to true and the
    // style to green; an empty one gives false and gray, so look and behaviour change together.
    const bool inClan = !clanId.empty();
    if (auto button = self->buttonAskClan_.lock()) button->SetClickFlag(inClan);
    if (auto style = self->buttonAskClanStyle_.lock()) style->SetStyle(inClan ? UIButtonStyle::Green : UIButtonStyle::Gray);
}

void UIPopupVengeanceConfirmation::ButtonRevengeClicked() {
    UIManager::Instance()->CloseAllPopups();
    auto flow = ServiceLocator::Instance().GetInstance<IArenaFlowManager>();
    // By now the popups are closed, so a missing flow leaves the player with no battle and just a
    // log entry.
    if (flow == nullptr) {
        Logger()->Error("No arena flow to start the revenge");
        return;
    }
    // The opponent is rebuilt from the history record. The values are matched by position, so
    // their order has to follow the members: token, power, points, nickname, avatar.
    Net::NetGetOpponentsResult::Opponent opponent{battle_.MatchToken, battle_.Power, battle_.Points, battle_.Nickname,
                                                  battle_.Avatar};
    Tasks::Forget(flow->SetupArmies(player_, std::move(opponent), Meta::Modes::ArenaBattleType::Revenge, -1), Logger(),
                  "The revenge battle set-up");
}

void UIPopupVengeanceConfirmation::ButtonAskClanClicked() {
    auto history = ServiceLocator::Instance().GetInstance<ClanChatHistoryService>();
    // The question is asked only when the chat history exists and holds a help request from this
    // user. Without that service the request goes out directly.
    if (history != nullptr && history->AnyUserHelpRequests(UserId())) {
        // The lambda captures this local copy and not the popup, so confirming later works even if
        // this popup no longer exists.
        const auto matchToken = battle_.MatchToken.value_or("");
        UIManager::Instance()->ActivatePopup<UIPopupConfirmation>(std::make_shared<UISetupPopupConfirmation>(
            Localization::Get("caption_confirmation"), Localization::Get("clan_revenge_already_requested"),
            [matchToken] { AskClan(matchToken); },
            std::function<void()>()));
        return;
    }
    // A battle without a match token is sent with an empty string, as in the confirmed case above.
    AskClan(battle_.MatchToken.value_or(""));
}

void UIPopupVengeanceConfirmation::ButtonAskClanLockedClicked() { Popups::ShowHintOf("caption_revenge_join_clans"); }

const Platform::SerializedMembers<UIPopupVengeanceConfirmation>& UIPopupVengeanceConfirmation::Serialized() {
    using T = UIPopupVengeanceConfirmation;
    using M = Platform::SerializedMembers<T>;
    // The table is built on the first call and shared from then on. It includes the close button
    // and the target transform, which come from the popup base.
    static const M members{M::Member<&T::playerElement_>("_playerElement"),
                           M::Member<&T::targetElement_>("_targetElement"),
                           M::Member<&T::buttonAskClan_>("_buttonAskClan"),
                           M::Member<&T::buttonAskClanStyle_>("_buttonAskClanStyle"),
                           M::Member<&T::buttonRevenge_>("_buttonRevenge"),
                           M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform")};
    return members;
}

}  // namespace Client::Arena
