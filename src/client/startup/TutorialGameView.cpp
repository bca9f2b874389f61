/*
 * Answers the tutorial's questions about the game by looking up live objects on each call rather
 * than caching them. When a manager, service or scene object is absent, the queries fall back to a
 * neutral answer such as false, null or a default screen. The one piece of state is a weak
 * reference to the chest list that is being kept open. TryTakeChestListTarget sets it and
 * ReleaseChestListTarget clears it, so a successful take needs a later release.
 */
#include "client/startup/TutorialGameView.h"

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackMachineState.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/startup/managers/GachaManager.h"
#include "client/startup/managers/GachaManagerBuyCard.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIPlayerAbility.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/screens/UIWidgetChests.h"
#include "client/ui/shop/UIPopupBoxList.h"
#include "config/battle/IUnitStats.h"
#include "platform/Engine.h"

namespace Client {

namespace {

// Active up to the root (the root itself may still be on its way in).
bool IsShownWithin(const Platform::SceneNode& node, const Platform::SceneNode* root) {
    // Stops before testing root itself. With a null root, or one that is not an ancestor, the walk
    // goes on to the top of the tree.
    for (const Platform::SceneNode* at = &node; at != nullptr && at != root; at = at->Parent()) {
        if (!at->ActiveSelf() || at->IsDestroyed()) return false;
    }
    return true;
}

}  // namespace

TutorialGameView::TutorialGameView() = default;
TutorialGameView::~TutorialGameView() = default;

// Without a screen controller the screen is Empty, while CurrentPage falls back to Territory.
ScreenIdentifier TutorialGameView::CurrentScreen() {
    return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentScreen() : ScreenIdentifier::Empty;
}

PageIdentifier TutorialGameView::CurrentPage() {
    return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentPage() : PageIdentifier::Territory;
}

bool TutorialGameView::IsChestOpeningShowing() { return GachaManager::HasInstance() && GachaManager::Instance()->IsVisible(); }

bool TutorialGameView::IsBoughtCardShowing() {
    return GachaManagerBuyCard::HasInstance() && GachaManagerBuyCard::Instance()->IsVisible();
}

bool TutorialGameView::IsWarRunning() {
    const auto& battle = BattleServiceClient::Instance();
    return battle != nullptr && battle->IsWarRunning();
}

bool TutorialGameView::IsPausePopupVisible() {
    auto windows = UIManager::Instance();
    return windows != nullptr && windows->IsAnyPopupVisibleOf<UIPopupPause>();
}

Platform::SceneNode* TutorialGameView::ChestsWidget() {
    auto engine = Platform::Engine::Current();
    if (engine == nullptr) return nullptr;
    auto widget = Platform::FindComponentOfType<UIWidgetChests>(*engine);
    return widget ? widget->Node() : nullptr;
}

// Returns false when the popup is not a chest list or lacks the wanted box; an earlier hold then
// stays as it was. True means the box was found, but OpenButton may still be null, so callers must
// check it before using it.
bool TutorialGameView::TryTakeChestListTarget(UIOverlayBase& popup, bool rare, ChestListTarget& target) {
    auto* list = dynamic_cast<UIPopupBoxList*>(&popup);
    if (list == nullptr) return false;
    const auto element = rare ? list->BoxRare() : list->BoxCommon();
    if (element == nullptr) return false;
    target.AnimationTarget = element->AnimationTarget();
    const auto button = element->ButtonOpen();
    target.OpenButton = button ? button->Node() : nullptr;
    // Gives back any earlier hold before taking a new one, so this object keeps at most one list
    // open. It also runs when the new box turns out to have no usable button.
    ReleaseChestListTarget();
    // No chest, or one still waiting, shows no open button: nothing to hold the list open for.
    if (target.OpenButton == nullptr || !IsShownWithin(*target.OpenButton, list->Node())) {
        target.OpenButton = nullptr;
        return true;
    }
    list->SetDisableCloseMissclick(true);
    // Held weakly, so the tutorial does not keep a closed list alive.
    heldChestList_ = list->weak_from_this();
    return true;
}

// May be called at any time: the reference is cleared whether or not the list still exists, so a
// second call does nothing.
void TutorialGameView::ReleaseChestListTarget() {
    const auto held = heldChestList_.lock();
    heldChestList_.reset();
    if (auto* list = dynamic_cast<UIPopupBoxList*>(held.get())) list->SetDisableCloseMissclick(false);
}

Platform::SceneNode* TutorialGameView::UseHeroButtonInner() {
    auto engine = Platform::Engine::Current();
    if (engine == nullptr) return nullptr;
    auto button = Platform::FindComponentOfType<UIPlayerAbilityUseHero>(*engine);
    return button ? button->InnerObject() : nullptr;
}

// Each missing link, from the services to the hero, its stats, its active ability and an
// initialized state, means not ready.
bool TutorialGameView::IsHeroAbilityReady() {
    auto& locator = ServiceLocator::Instance();
    const auto heroes = FindService<IHeroInstanceSource>(locator);
    const auto abilities = FindService<Battle::AbilityManager>(locator);
    if (heroes == nullptr || abilities == nullptr) return false;
    const ::Battle::Unit* hero = heroes->HeroInstance();
    if (hero == nullptr || hero->Stats == nullptr) return false;
    const auto* ability = hero->Stats->ActiveAbility();
    if (ability == nullptr) return false;
    Battle::AttackMachineState* state = nullptr;
    if (!abilities->TryGetAbilityState(*hero, ability, state) || state == nullptr || !state->IsInitialized) return false;
    bool timerSet = false;
    const FixMath::F64 left = abilities->GetAbilityNormalizedCooldown(*hero, ability, timerSet);
    // Both conditions are needed: if timerSet comes back true, the ability is not ready even when
    // the cooldown left is zero.
    return !timerSet && left <= FixMath::F64::Zero;
}

// Acts on the buttons found during this call, so a button created later needs another call.
// Passing false lifts the block again.
void TutorialGameView::SetOtherAbilityButtonsBlocked(bool blocked) {
    auto engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    for (const auto& button : Platform::FindComponentsOfType<UIPlayerAbility>(*engine)) {
        // The search by base type also finds the hero button, which must stay usable.
        if (dynamic_cast<const UIPlayerAbilityUseHero*>(button.get()) != nullptr) continue;
        button->SetAbilityBlocked(blocked);
    }
}

}  // namespace Client
