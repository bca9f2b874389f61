/*
 * Shows the result of a battle and offers the ways out of it. SetContent takes the setup,
 * remembers the level and fills the popup in three passes: the win or loss look, the star
 * conditions and the reward. The buttons, wired in Initialize, then lead to Claim, Exit or Replay;
 * the first two leave the battle through the battle manager and close the popup, while Replay only
 * publishes a start call for the remembered level. Widgets are held weakly and locked at each use,
 * so one that is absent is skipped.
 */
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeBattleEnd.h"

#include <vector>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/util/Localization.h"
#include "config/battle/BsLocationConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/modes/BrambleSiegeService.h"
#include "meta/progression/MatchRewardsManager.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/ui/Label.h"

namespace BrambleSiege::Screens {

UIPopupBrambleSiegeBattleEnd::UIPopupBrambleSiegeBattleEnd() = default;
UIPopupBrambleSiegeBattleEnd::~UIPopupBrambleSiegeBattleEnd() = default;

void UIPopupBrambleSiegeBattleEnd::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonClaim_.lock()) button->OnClick.Subscribe([this] { Claim(); });
    if (auto button = buttonExit_.lock()) button->OnClick.Subscribe([this] { Exit(); });
    if (auto button = buttonReplay_.lock()) button->OnClick.Subscribe([this] { Replay(); });
}

bool UIPopupBrambleSiegeBattleEnd::SetContent(UISetupPopupBrambleSiegeBattleEnd& setup) {
    // Checked before any widget is touched, because the later steps dereference the level without
    // a check of their own.
    if (setup.Location == nullptr) throw Ember::ArgumentNullException("BsLocationConfig");
    // Kept for Replay, which runs after SetContent has returned. The popup does not own the level,
    // so it must stay alive as long as a replay can be asked for.
    location_ = setup.Location;
    SetMode(setup.IsWin);
    SetConditions(*location_);
    SetRewards(setup);
    return true;
}

// Sets both sides of each choice, so nothing of an earlier result remains if the popup is filled
// again: the other timeline is stopped and the other buttons are hidden. A win leaves only claim
// of the three buttons, a loss leaves replay and exit.
void UIPopupBrambleSiegeBattleEnd::SetMode(bool isWin) {
    const auto played = (isWin ? timelineWin_ : timelineLose_).lock();
    const auto stopped = (isWin ? timelineLose_ : timelineWin_).lock();
    if (played) played->Play();
    if (stopped) stopped->Stop();
    if (auto banner = bannerStyle_.lock()) banner->SetStyle(isWin ? Client::UIBannerStyle::Red : Client::UIBannerStyle::Violet);
    if (auto caption = caption_.lock()) {
        caption->SetText(Client::Localization::Get(isWin ? "ResultWindow_Title_Victory_Name" : "ResultWindow_Title_Defeat_Name"));
    }
    Client::NodeActivation::SetActive(buttonClaim_, isWin);
    Client::NodeActivation::SetActive(buttonReplay_, !isWin);
    Client::NodeActivation::SetActive(buttonExit_, !isWin);
}

void UIPopupBrambleSiegeBattleEnd::SetConditions(const Model::Configs::BsLocationConfig& location) {
    UIPopupBrambleSiegeMissionsElement::FillMissions(location, elements_, true);
}

// Only a display: the completion command already added the coins as a delayed reward.
void UIPopupBrambleSiegeBattleEnd::SetRewards(const UISetupPopupBrambleSiegeBattleEnd& setup) {
    // A repeated win and a loss hide the caption and the container. They are switched off
    // explicitly, since an earlier content may have left them on.
    const bool shown = setup.IsWin && setup.IsNotPreviouslyCompleted;
    Client::NodeActivation::SetActive(rewardsCaption_, shown);
    Client::NodeActivation::SetActive(rewardsContainer_, shown);
    if (!shown) return;
    auto& locator = Client::ServiceLocator::Instance();
    auto matchRewards = locator.GetInstance<Meta::Managers::MatchRewardsManager>();
    auto alias = locator.GetInstance<Meta::Managers::CurrencyAlias>();
    auto container = rewardsContainer_.lock();
    if (!matchRewards || !alias || !container || alias->Soft() == nullptr) return;
    // The list has a single entry, the level's first-clear amount in the soft currency.
    const std::vector<Meta::Modes::MatchReward> rewards{
        matchRewards->CreateReward(*alias->Soft(), setup.Location->FirstClearSoftAmount(), true)};
    container->SetContent(&rewards, true);
}

// Leaves the battle first, then starts the currency fly-in, then closes. The fly-in comes before
// Close because it is given emitSource_, one of the popup's own widgets. It is decoration only: if
// the source, the service or the fly-in is missing it is skipped, and the popup closes all the
// same.
void UIPopupBrambleSiegeBattleEnd::Claim() {
    if (auto* manager = Gameplay::BrambleSiegeBattleManager::Instance()) manager->Exit();
    auto service = Client::ServiceLocator::Instance().GetInstance<Meta::Managers::BrambleSiegeService>();
    auto flyIn = Client::ICurrencyFlyIn::Current();
    if (auto source = emitSource_.lock(); source && service && flyIn) {
        flyIn->TryPlayAnimationEvent(service->Placement(), *source);
    }
    Close();
}

// Does not leave the battle or close the popup itself; both are up to whoever handles the
// published call.
void UIPopupBrambleSiegeBattleEnd::Replay() {
    Client::EventBrambleSiegeStartBattleCall call(location_);
    Client::ServiceBus::Instance().Publish(call);
}

// The same way out as Claim but without the currency fly-in.
void UIPopupBrambleSiegeBattleEnd::Exit() {
    if (auto* manager = Gameplay::BrambleSiegeBattleManager::Instance()) manager->Exit();
    Close();
}

void UIPopupBrambleSiegeBattleEnd::HandleBack() { Claim(); }

const Platform::SerializedMembers<UIPopupBrambleSiegeBattleEnd>& UIPopupBrambleSiegeBattleEnd::Serialized() {
    using T = UIPopupBrambleSiegeBattleEnd;
    using M = Platform::SerializedMembers<T>;
    // Pairs members, some of them inherited, with their serialized names, so a name here has to
    // match the one in the stored layout. location_ is left out because SetContent supplies it at
    // run time. The table is built at the first call and shared by later ones.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick"),
                           M::Member<&T::caption_>("_caption"),
                           M::Member<&T::bannerStyle_>("_bannerStyle"),
                           M::Member<&T::rewardsCaption_>("_rewardsCaption"),
                           M::Member<&T::rewardsContainer_>("_rewardsContainer"),
                           M::Member<&T::emitSource_>("_emitSource"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::timelineWin_>("_timelineWin"),
                           M::Member<&T::timelineLose_>("_timelineLose"),
                           M::Member<&T::buttonClaim_>("_buttonClaim"),
                           M::Member<&T::buttonExit_>("_buttonExit"),
                           M::Member<&T::buttonReplay_>("_buttonReplay")};
    return members;
}

}  // namespace BrambleSiege::Screens
