/*
 * Binds a revenge request to a chat row, looks up its enemy and starts the battle when the button
 * is tapped. SetContent stores the request and calls RefreshContentVengeance, whose coroutine ends
 * in FillEnemy; that stores the enemy info and sets the flag without which VengeanceClicked does
 * nothing. Both coroutines receive a weak reference to the view, because it can be destroyed while
 * they wait.
 */
#include "client/ui/clans/chat/ClanChatElementVengeance.h"

#include <cctype>
#include <utility>
#include <vector>

#include "client/config/settings/SettingsEnums.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/IArenaFlowManager.h"
#include "client/features/arena/PvpLeaderboard.h"
#include "client/features/arena/PvpOpponentsManager.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/net/AuthInfoManager.h"
#include "client/ui/clans/chat/ClanChatCompositeDto.h"
#include "client/ui/clans/chat/ClanChatUtilities.h"
#include "client/ui/framework/LayoutComponents.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/util/Localization.h"
#include "client/util/SecurityHelper.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ClanRoleConfig.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/modes/BattleMode.h"

namespace Client {
namespace {

// Gives an empty id when no auth manager is registered, so callers need no null check.
std::string PlayerId() {
    const auto auth = ServiceLocator::Instance().GetInstance<Net::AuthInfoManager>();
    return auth != nullptr ? auth->UserId() : std::string();
}

// A missing, an empty and a whitespace-only text all count as blank, so a false result also means
// the optional may be dereferenced. The unsigned char matters because isspace is undefined for
// negative values.
bool IsBlank(const std::optional<std::string>& text) {
    if (!text)
        return true;
    for (const unsigned char c : *text) {
        if (std::isspace(c) == 0)
            return false;
    }
    return true;
}

// The returned pointer does not keep the view alive: use it at once and fetch it again after each
// co_await. The static_cast relies on the reference having been made by this class.
ClanChatElementVengeance* Alive(const std::weak_ptr<Platform::Component>& self) {
    auto locked = self.lock();
    if (locked == nullptr || !Platform::IsAlive(locked.get()))
        return nullptr;
    return static_cast<ClanChatElementVengeance*>(locked.get());
}

}  // namespace

ClanChatElementVengeance::ClanChatElementVengeance() = default;
// Tells a lookup still under way that its answer is no longer wanted.
ClanChatElementVengeance::~ClanChatElementVengeance() {
    if (revengeCancellationTokenSource_)
        revengeCancellationTokenSource_->Cancel();
}

void ClanChatElementVengeance::Subscribe() {
    // A held token means the handler is already attached. Without this test a second call would
    // add another handler, and one tap would run the action twice.
    auto button = modeVengeanceButton_.lock();
    if (button == nullptr || buttonToken_)
        return;
    std::weak_ptr<Platform::Component> self = shared_from_this();
    buttonToken_ = button->OnClick.Subscribe([self] {
        if (auto* view = Alive(self))
            view->VengeanceClicked();
    });
}

void ClanChatElementVengeance::Unsubscribe() {
    if (!buttonToken_)
        return;
    // The button may already be gone; the token is dropped all the same, so that a later Subscribe
    // can attach again.
    if (auto button = modeVengeanceButton_.lock())
        button->OnClick.Unsubscribe(*buttonToken_);
    buttonToken_.reset();
}

size_t ClanChatElementVengeance::ButtonHandlerCount() const {
    const auto button = modeVengeanceButton_.lock();
    return button != nullptr ? button->OnClick.Count() : 0;
}

// The player's own request shows the self node and no button; a clanmate's request shows the other
// node together with the button.
void ClanChatElementVengeance::SetContentStyle(bool isPlayer) {
    NodeActivation::SetActive(modeVengeanceSelf_, isPlayer);
    NodeActivation::SetActive(modeVengeanceClanmate_, !isPlayer);
    NodeActivation::SetActive(modeVengeanceButton_, !isPlayer);
}

void ClanChatElementVengeance::SetContent(std::shared_ptr<const StatusWrapperClanChatRevenge> revengeStatus) {
    // The flag holds across a re-bind of the same request only when its enemy info is already
    // here; another request starts without it.
    const bool sameRequest =
        revengeStatus_ != nullptr && revengeStatus != nullptr && revengeStatus_->Id() == revengeStatus->Id();
    // A null status on either side counts as a different request too. Going from request A to B
    // clears the enemy, while binding A again after its lookup succeeded keeps it, and the refresh
    // below returns at once.
    if (!sameRequest) {
        isVengeanceOpponentInfoReceived_ = false;
        enemyInfo_ = {};
    }
    // Stored before the refresh, which reads the enemy id from it.
    revengeStatus_ = std::move(revengeStatus);
    RefreshContentVengeance();
}

void ClanChatElementVengeance::RefreshContentVengeance() {
    if (isVengeanceOpponentInfoReceived_ || revengeStatus_ == nullptr)
        return;
    // The old source is cancelled before emplace replaces it; afterwards its token could no longer
    // be reached, and the earlier lookup could still fill the row with the previous enemy.
    if (revengeCancellationTokenSource_)
        revengeCancellationTokenSource_->Cancel();
    revengeCancellationTokenSource_.emplace();
    // The enemy id goes in by value, so the coroutine does not depend on the status, which can be
    // replaced during the wait.
    lastLookup_ = RefreshContentVengeanceAsync(shared_from_this(), revengeCancellationTokenSource_->Token(),
                                               revengeStatus_->Message.EnemyId.value_or(""));
}

Tasks::Task<void> ClanChatElementVengeance::RefreshContentVengeanceAsync(
    std::weak_ptr<Platform::Component> self, Tasks::CancellationToken token, std::string enemyId) {
    // Hidden until FillEnemy shows it again, so a re-bound row does not display the previous enemy
    // while the request runs.
    if (auto* view = Alive(self))
        NodeActivation::SetActive(view->modeVengeanceEnemyContent_, false);
    const auto opponents = ServiceLocator::Instance().GetInstance<Arena::PvpOpponentsManager>();
    if (opponents == nullptr)
        co_return;
    try {
        std::vector<std::string> ids{enemyId};
        // The awaited call hands back nothing used here; the answer is read from the manager below
        // with TryGetOpponentInfo.
        co_await opponents->MakeRequestAsync(std::move(ids));
    } catch (...) {
        // A failed lookup leaves the enemy part hidden; the next showing asks again.
        co_return;
    }
    // Two separate cases end the lookup here: the view was destroyed during the wait, or it is
    // alive but has since started a newer lookup, which cancelled this token.
    auto* view = Alive(self);
    if (view == nullptr || token.IsCancellationRequested())
        co_return;
    Net::NetGetOpponentsInfoResult::OpponentInfo info;
    // Without an entry for this id the received flag stays false, so the next refresh sends the
    // request again.
    if (!opponents->TryGetOpponentInfo(enemyId, info))
        co_return;
    view->FillEnemy(info);
}

void ClanChatElementVengeance::FillEnemy(const Net::NetGetOpponentsInfoResult::OpponentInfo& info) {
    enemyInfo_ = info;
    // From here on refreshes return early and taps are accepted, so the flag is set together with
    // the info it vouches for.
    isVengeanceOpponentInfoReceived_ = true;
    const std::string userId = info.UserId.value_or("");
    if (auto portrait = uiArmyInfoPortrait_.lock())
        portrait->SetPortrait(info.Avatar.value_or(""));
    // A blank nickname is replaced by a name derived from the user id. IsBlank also guards the
    // dereference in the other branch.
    ViewHelpers::SetText(modeVengeanceEnemyName_, IsBlank(info.Nickname)
                                                      ? SecurityHelper::GetObfuscatedPlayerName(userId)
                                                      : *info.Nickname);
    ViewHelpers::SetText(modeVengeanceEnemyPower_, NumFormatExtensions::ToStringLeadingSpaces(info.Power));
    ViewHelpers::SetText(modeVengeanceEnemyRank_, NumFormatExtensions::ToStringLeadingSpaces(info.Points));
    NodeActivation::SetActive(modeVengeanceEnemyContent_, true);
    // Gray marks an enemy who is the player himself, the same case in which VengeanceClicked shows
    // only a hint.
    if (auto style = vengeanceButtonStyleSwitcher_.lock()) {
        style->SetStyle(userId == PlayerId() ? UIButtonStyle::Gray : UIButtonStyle::Gold);
    }
}

bool ClanChatElementVengeance::SetContentUser(const ClanChatCompositeDto& row) {
    const std::string name = ClanChatUtilities::GetUserNameOrYou(row, PlayerId());
    if (auto caption = captionVengeancePlayerNameEllipsisLogic_.lock())
        caption->SetContent(name);
    // This title stays only for a sender without a membership entry. A member whose role or title
    // text cannot be found gets an empty title instead, so he is not labelled a non-member.
    std::string title = Localization::Get("caption_clan_not_member");
    if (row.ClanMembersEntry != nullptr) {
        const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
        auto* roles = configs != nullptr ? configs->ClanRoleTable() : nullptr;
        Model::Configs::ClanRoleConfig* role = nullptr;
        const auto* text =
            roles != nullptr && roles->TryGetValue(row.ClanMembersEntry->RoleId, role) && role != nullptr
                ? role->Title_LocalizedRef()
                : nullptr;
        title = text != nullptr ? text->Value() : std::string();
    }
    ViewHelpers::SetText(captionPlayerTitleVengeance_, title);
    return row.UserInfo.UserId.value_or("").empty();
}

void ClanChatElementVengeance::SetContentTime(int64_t createdAt) {
    const std::string text = ClanChatUtilities::GetAgoString(createdAt);
    // An empty text hides the caption instead of leaving an old time on it.
    NodeActivation::SetActive(captionTimeAgoVengeance_, !text.empty());
    if (!text.empty())
        ViewHelpers::SetText(captionTimeAgoVengeance_, text);
}

void ClanChatElementVengeance::VengeanceClicked() {
    // Before the enemy info is here a tap does nothing, whoever the enemy turns out to be.
    if (!isVengeanceOpponentInfoReceived_ || revengeStatus_ == nullptr)
        return;
    // The player cannot fight himself: the tap ends with a hint, and neither the battle set-up nor
    // the event follows.
    if (enemyInfo_.UserId.value_or("") == PlayerId()) {
        UIManager::Instance()->ShowHint(Localization::Get(AttackYourselfKey));
        return;
    }
    lastAction_ = VengeanceAsync(shared_from_this());
}

// Builds both sides of the battle, waits for the arena flow to set it up and then announces the
// revenge. It takes no cancellation token, so binding the row to another request does not stop it;
// nothing after the first wait touches the view.
Tasks::Task<void> ClanChatElementVengeance::VengeanceAsync(std::weak_ptr<Platform::Component> self) {
    auto* view = Alive(self);
    if (view == nullptr)
        co_return;
    // Copied before the first wait: the row may be bound to another request meanwhile.
    const auto request = view->revengeStatus_;
    const auto enemy = view->enemyInfo_;
    auto& locator = ServiceLocator::Instance();
    const auto players = locator.GetInstance<Arena::PvpPlayerManager>();
    const auto flow = locator.GetInstance<Arena::IArenaFlowManager>();
    if (players == nullptr || flow == nullptr)
        co_return;
    try {
        auto holder = co_await players->GetPlayerAsync();
        Arena::PvpClientPlayer player(std::move(holder));
        // Refresh comes before the row is read, and the row is copied by value so that it remains
        // usable after Dispose.
        player.Refresh();
        PvpLeaderBoardItemDto playerRow = player.Dto();
        player.Dispose();
        Net::NetGetOpponentsResult::Opponent opponent;
        // The match token comes from the request itself, the other fields from the enemy info that
        // the lookup stored.
        opponent.MatchToken = request->Message.MatchToken;
        opponent.Power = enemy.Power;
        opponent.Points = enemy.Points;
        opponent.Nickname = enemy.Nickname;
        opponent.Avatar = enemy.Avatar;
        std::string enemyId = request->Message.EnemyId.value_or("");
        std::string userAskId = request->Message.UserId.value_or("");
        // Both ids are plain strings side by side, so the compiler would not notice a swap: the
        // enemy's goes first, then that of the member who asked.
        co_await flow->SetupArmies(std::move(playerRow), std::move(opponent), std::move(enemyId),
                                   std::move(userAskId), Meta::Modes::ArenaBattleType::ClanRevenge, -1);
    } catch (...) {
        // The battle set-up reports its own failures; the action just ends.
        co_return;
    }
    // Reached only when the set-up finished without throwing. The event carries the id of the
    // player who took the revenge, not the asker's.
    ServiceBus::Instance().Publish(EventClanRevengeTake(PlayerId()));
}

const Platform::SerializedMembers<ClanChatElementVengeance>& ClanChatElementVengeance::Serialized() {
    using T = ClanChatElementVengeance;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. Each string is independent of the C++ name beside it, so
    // renaming a field leaves its serialized name unchanged. target_ is inherited, yet it is
    // listed here with the class's own fields.
    static const M members{
        M::Member<&T::target_>("_target"),
        M::Member<&T::modeVengeanceTransform_>("_modeVengeanceTransform"),
        M::Member<&T::modeVengeanceSelf_>("_modeVengeanceSelf"),
        M::Member<&T::modeVengeanceClanmate_>("_modeVengeanceClanmate"),
        M::Member<&T::modeVengeanceEnemyContent_>("_modeVengeanceEnemyContent"),
        M::Member<&T::modeVengeanceButton_>("_modeVengeanceButton"),
        M::Member<&T::vengeanceButtonStyleSwitcher_>("_vengeanceButtonStyleSwitcher"),
        M::Member<&T::captionVengeancePlayerNameEllipsisLogic_>("_captionVengeancePlayerNameEllipsisLogic"),
        M::Member<&T::captionPlayerTitleVengeance_>("_captionPlayerTitleVengeance"),
        M::Member<&T::captionTimeAgoVengeance_>("_captionTimeAgoVengeance"),
        M::Member<&T::uiArmyInfoPortrait_>("_uiArmyInfoPortrait"),
        M::Member<&T::modeVengeanceEnemyName_>("_modeVengeanceEnemyName"),
        M::Member<&T::modeVengeanceEnemyRank_>("_modeVengeanceEnemyRank"),
        M::Member<&T::modeVengeanceEnemyPower_>("_modeVengeanceEnemyPower")};
    return members;
}

}  // namespace Client
