/*
 * Fills the arena's opponent choice and starts the battle picked there. The popup takes the player
 * and the battle limit from its setup, works out the number of the next battle and requests a page
 * of opponents in a coroutine, which then hands one opponent to each row. A refresh moves the
 * offset on and runs the same request again. A row keeps its own copy of what the battle needs, so
 * a fight click goes from the row to the arena flow without asking the popup.
 */
#include "client/ui/modes/arena/UIPopupArenaVariants.h"

#include <exception>
#include <utility>

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/arena/IArenaFlowManager.h"
#include "client/features/arena/PvpMatchmakingManager.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/ArenaBattlePopupHelpers.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "platform/ui/Graphic.h"

namespace Client::Arena {
namespace {

using Popups::SetText;

// The function-local static fetches the logger on the first call instead of during static
// initialisation, and later calls share it.
std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.Arena.UIPopupArenaVariants");
    return logger;
}

}  // namespace

// ---- one opponent

UIPopupArenaVariantsElement::UIPopupArenaVariantsElement() = default;
UIPopupArenaVariantsElement::~UIPopupArenaVariantsElement() = default;

// The click is wired here and not in SetContent, which runs again for every page and would add one
// more handler each time. A row without a bound button is left unwired.
void UIPopupArenaVariantsElement::Initialize() {
    if (auto button = buttonFight_.lock()) {
        Popups::CallWhileAlive(button->OnClick, *this, &UIPopupArenaVariantsElement::ButtonFightClicked);
    }
}

void UIPopupArenaVariantsElement::SetContent(const PvpLeaderBoardItemDto& player,
                                             const Net::NetGetOpponentsResult::Opponent& opponent,
                                             int32_t battleNumber, bool isExtraBattle) {
    // These have to be copies: the opponent comes from a vector inside the CallForOpponents
    // coroutine, which is gone when that coroutine ends, while the fight click comes later.
    player_ = player;
    opponent_ = opponent;
    battleNumber_ = battleNumber;
    isExtraBattle_ = isExtraBattle;
    auto avatars = ServiceLocator::Instance().GetInstance<IAvatarCollection>();
    // One id drives both the portrait and the rarity look below, so the two match. An opponent
    // without an avatar passes an empty id on to both lookups.
    const std::string avatarId = opponent.Avatar.value_or("");
    if (auto image = imagePortrait_.lock()) image->SetSprite(avatars->FindAvatarSprite(avatarId));
    SetText(captionName_, opponent.Nickname.value_or(""));
    SetText(captionPower_, NumFormatExtensions::ToStringLeadingSpaces(opponent.Power));
    SetText(captionPoints_, NumFormatExtensions::ToStringLeadingSpaces(opponent.Points));
    // The shared pointers made by lock() live until the end of this statement, so the raw pointers
    // hold for the whole call. Either is null if its widget is not bound.
    UIPortrait::ShowAvatarRarity(avatars->FindAvatar(avatarId), imageBackground_.lock().get(),
                                 shadowGradient_.lock().get());
}

// Closes the popups before looking up the flow, so with no flow the choice is gone as well and the
// log entry is the only trace.
void UIPopupArenaVariantsElement::ButtonFightClicked() {
    UIManager::Instance()->CloseAllPopups();
    auto flow = ServiceLocator::Instance().GetInstance<IArenaFlowManager>();
    if (flow == nullptr) {
        Logger()->Error("No arena flow to start the battle");
        return;
    }
    // The type was settled when the row was filled: the popup counts any battle as extra once at
    // least one extra battle has been bought.
    const auto type = isExtraBattle_ ? Meta::Modes::ArenaBattleType::ExtraBattle : Meta::Modes::ArenaBattleType::RegularBattle;
    Tasks::Forget(flow->SetupArmies(player_, opponent_, type, battleNumber_), Logger(), "Arena battle set-up");
}

const Platform::SerializedMembers<UIPopupArenaVariantsElement>& UIPopupArenaVariantsElement::Serialized() {
    using T = UIPopupArenaVariantsElement;
    using M = Platform::SerializedMembers<T>;
    // Pairs each field with its stored name. The text is separate from the C++ name, so renaming a
    // field must leave its string alone.
    static const M members{M::Member<&T::imagePortrait_>("_imagePortrait"),
                           M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::captionPower_>("_captionPower"),
                           M::Member<&T::captionPoints_>("_captionPoints"),
                           M::Member<&T::imageBackground_>("_imageBackground"),
                           M::Member<&T::shadowGradient_>("_shadowGradient"),
                           M::Member<&T::buttonFight_>("_buttonFight")};
    return members;
}

// ---- the popup

UISetupPopupArenaVariants::UISetupPopupArenaVariants() = default;
UISetupPopupArenaVariants::UISetupPopupArenaVariants(PvpLeaderBoardItemDto player, NetGetBattleLimitResult battleLimit)
    : Player(std::move(player)), BattleLimit(battleLimit) {}
UISetupPopupArenaVariants::~UISetupPopupArenaVariants() = default;

UIPopupArenaVariants::UIPopupArenaVariants() = default;
UIPopupArenaVariants::~UIPopupArenaVariants() = default;

void UIPopupArenaVariants::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonRefresh_.lock()) {
        Popups::CallWhileAlive(button->OnClick, *this, &UIPopupArenaVariants::ButtonRefreshClicked);
    }
}

void UIPopupArenaVariants::Activate() {
    UIPopupBase::Activate();
    // SetContent builds the tries and timer texts from these two captions, so they have to be
    // loaded before it runs.
    captionRefreshIn_ = Localization::Get("caption_refresh_in");
    captionAttemptsCount_ = Localization::Get("caption_attempts_count");
}

// Starts again at the first page, whatever page an earlier showing had reached, and copies what it
// needs out of the setup.
bool UIPopupArenaVariants::SetContent(UISetupPopupArenaVariants& setup) {
    player_ = setup.Player;
    offset_ = 0;
    const auto& limit = setup.BattleLimit;
    // Counts from one and includes the battle about to be fought: with 5 battles at most and 3
    // remaining, 5 - 3 + 1 = 3, the third. With all 5 remaining it is 1.
    battleNumber_ = limit.MaxBattles - limit.RemainingBattles + 1;
    isExtraBattle_ = limit.BoughtExtraBattles > 0;
    Tasks::Forget(CallForOpponents(player_, offset_), Logger(), "Arena opponents");
    ShowLoading(false);
    // Gives the caption followed by remaining and maximum, such as "Tries 3/5" if the localized
    // caption were "Tries".
    SetText(captionTries_, Ember::Format("{0} {1}/{2}", captionAttemptsCount_, limit.RemainingBattles, limit.MaxBattles));
    if (auto timer = timerRefresh_.lock()) timer->SetContent(captionRefreshIn_, limit.RefreshAt);
    return true;
}

// Loading node and content are switched as opposites, so one call never leaves both on. The
// animation is started after its node has been activated.
void UIPopupArenaVariants::ShowLoading(bool loading) {
    NodeActivation::SetActive(loading_, loading);
    if (loading) {
        if (auto animation = loadingAnimation_.lock()) animation->PlayAnimation();
    }
    NodeActivation::SetActive(content_, !loading);
}

// Takes the player by value, because a coroutine keeps its parameters in its own frame: a
// reference could dangle once the popup is gone during the wait.
Tasks::Task<void> UIPopupArenaVariants::CallForOpponents(PvpLeaderBoardItemDto player, int32_t offset) {
    const Popups::Alive<UIPopupArenaVariants> alive(*this);
    ShowLoading(true);
    std::vector<Net::NetGetOpponentsResult::Opponent> opponents;
    // The exception is kept and handled after the catch block, so that success and failure both
    // pass the same check that the popup still exists.
    std::exception_ptr failure;
    try {
        auto matchmaking = ServiceLocator::Instance().GetInstance<PvpMatchmakingManager>();
        // The result is written through the pointer into the local vector, which stays valid
        // across the wait because it belongs to the coroutine frame.
        co_await matchmaking->RequestOpponents(offset, RequestOpponentsCount, &opponents, false);
    } catch (...) {
        failure = std::current_exception();
    }
    // From here on members are reached through self, not this: the popup may have been destroyed
    // during the wait, and then nothing is shown or reported.
    auto* self = alive();
    if (self == nullptr) co_return;
    if (failure) {
        // Without this the popup would wait in its loading look for ever.
        StandardExceptionHandler handler(
            [](const std::exception_ptr&, const std::string& description, const std::vector<std::string>&) {
                UIManager::Instance()->ShowHint(description);
            },
            true);
        handler.Handle(failure);
        self->Close();
        co_return;
    }
    // Walks the rows, not the opponents. With 5 rows and 3 opponents, rows 0 to 2 are filled and
    // rows 3 and 4 hidden; opponents beyond the last row are not shown.
    for (size_t i = 0; i < self->elements_.size(); ++i) {
        auto element = self->elements_[i].lock();
        if (!element) continue;
        if (i < opponents.size()) {
            element->SetContent(player, opponents[i], self->battleNumber_, self->isExtraBattle_);
            // Shown again explicitly, since an earlier short page may have hidden this row.
            element->SetVisibility(true);
        } else {
            element->SetVisibility(false);
        }
    }
    self->ShowLoading(false);
    // Reports how many opponents arrived, which can differ from the number of rows filled. Failed
    // requests have returned before this point.
    MetricsWrapper::Instance().ReportEvent("arenaMatchmakingScreen",
                                           AnalyticsPayload{{"opponentsCount", static_cast<int32_t>(opponents.size())}});
}

// Moves on by a whole page, so successive clicks ask for offsets 5, 10, 15. The battle number
// stays, as choosing other opponents uses up no try.
void UIPopupArenaVariants::ButtonRefreshClicked() {
    offset_ += RequestOpponentsCount;
    Tasks::Forget(CallForOpponents(player_, offset_), Logger(), "Arena opponents");
}

const Platform::SerializedMembers<UIPopupArenaVariants>& UIPopupArenaVariants::Serialized() {
    using T = UIPopupArenaVariants;
    using M = Platform::SerializedMembers<T>;
    // The close button and the target transform are not declared in this class; they are inherited
    // and have to be bound here with the rest.
    static const M members{M::Member<&T::elements_>("_elements"),
                           M::Member<&T::captionTries_>("_captionTries"),
                           M::Member<&T::timerRefresh_>("_timerRefresh"),
                           M::Member<&T::buttonRefresh_>("_buttonRefresh"),
                           M::Member<&T::loading_>("_loading"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation"),
                           M::Member<&T::content_>("_content"),
                           M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform")};
    return members;
}

}  // namespace Client::Arena
