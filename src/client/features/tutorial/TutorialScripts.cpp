/*
 * Runs the tutorial steps, from the check that a step may show to the undoing of what it showed. A
 * step answers ActivationCondition from level, screen, battle or wallet state, then puts up a
 * hint, pointer or popup and listens for the event that completes it. An interruption leads to
 * Restart and leaves the step uncompleted. The overlay, the window manager, the time controller
 * and the event bus are shared singletons, so whatever a step leaves in them has to be taken back
 * in TearDown, Destroy or the destructor. The helpers at the top come in two kinds: those that
 * throw when something is missing, and those that quietly answer null or false.
 */
#include "client/features/tutorial/TutorialScripts.h"

#include <functional>
#include <string>

#include "base/Exceptions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/AbilityEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/features/tutorial/ITutorialGameView.h"
#include "client/features/tutorial/TutorialServiceClient.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CardChestSequenceConfig.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/CardChestService.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/LevelService.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

// Turns a missing service into an exception that names it, so callers may dereference the result
// without a check. Code that has to go on without the service, such as a tear-down, asks
// GetInstance directly.
template <class T>
std::shared_ptr<T> Require(Meta::Core::ServiceLocation::IServiceLocator& locator, const char* name) {
    auto service = locator.GetInstance<T>();
    if (service == nullptr) throw Ember::InvalidOperationException(Ember::Format("{0} is not registered", name));
    return service;
}

int32_t CurrentLevel(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    return Require<Meta::Managers::LevelService>(locator, "LevelService")->CurrentLevel();
}

// The shared pointer is released on return, so the reference is good only while the locator or
// another owner holds the view. Fetch it again in each call and don't keep it in a script.
ITutorialGameView& GameView(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    return *Require<ITutorialGameView>(locator, "ITutorialGameView");
}

// Throws when the config manager or the alias row is missing. ChestConfig in the chest steps reads
// the same row through config_ and answers null in that case.
const Model::Configs::AliasConfig& Alias(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    const auto* alias = Require<Model::Configs::IConfigManager>(locator, "IConfigManager")->Alias();
    if (alias == nullptr) throw Ember::InvalidOperationException("The alias row is missing");
    return *alias;
}

// Pointers and hints are the overlay's; a tear-down without one has nothing to undo.
TutorialUIManager* OverlayIfAny() { return TutorialUIManager::HasInstance() ? TutorialUIManager::Instance() : nullptr; }

// For the showing side, which can't go on without an overlay. Tear-downs use OverlayIfAny, which
// accepts that there is none.
TutorialUIManager& Overlay() {
    auto* overlay = TutorialUIManager::Instance();
    if (overlay == nullptr) throw Ember::InvalidOperationException("TutorialUIManager is missing");
    return *overlay;
}

// For opening popups and subscribing to popup events. Checks and tear-downs call
// UIManager::Instance themselves and accept null.
UIManager& Windows() {
    auto manager = UIManager::Instance();
    if (manager == nullptr) throw Ember::InvalidOperationException("UIManager is missing");
    return *manager;
}

// A window or popup is open above the screen: a lock shown now would lie over it.
bool IsOverlayOpen() {
    // Only the topmost overlay is examined, and one whose node is inactive in the hierarchy counts
    // as closed. With no window manager the answer is false, so this test alone doesn't hold a
    // step back.
    const auto windows = UIManager::Instance();
    const auto top = windows != nullptr ? windows->GetTopOverlay() : nullptr;
    const Platform::SceneNode* node = top != nullptr ? top->Node() : nullptr;
    return node != nullptr && node->ActiveInHierarchy();
}

// Opens a popup of a screen folder by its registered name, with an empty setup of its kind.
void OpenPopupByName(const char* popupName, const char* setupName) {
    // Both names are looked up before the popup is activated, so a missing registration throws
    // before anything has opened.
    const auto* popup = UIManager::FindOverlayClass(popupName);
    if (popup == nullptr) throw Ember::InvalidOperationException(Ember::Format("{0} is not registered", popupName));
    const auto setupFactory = UIManager::FindSetupClass(setupName);
    if (setupFactory == nullptr) throw Ember::InvalidOperationException(Ember::Format("{0} is not registered", setupName));
    Windows().ActivatePopup(*popup, setupFactory(), ActivationSettings::Default());
}

bool IsOverlayOf(const char* name, const UIOverlayBase& overlay) {
    // A name that isn't registered matches no overlay: the answer is false, not an exception.
    const auto* overlayClass = UIManager::FindOverlayClass(name);
    return overlayClass != nullptr && overlayClass->IsA(overlay);
}

// The node of the first button under the node: a toolkit button or one of our own.
Platform::SceneNode* FirstButtonUnder(const Platform::SceneNode& node) {
    // Depth first, and the starting node itself is not tested. With children A (no button, but
    // button B inside it) and C (a button), the result is B, because A's subtree is finished
    // before C is looked at. A destroyed child is skipped with everything below it.
    for (const auto& child : node.Children()) {
        if (child->IsDestroyed()) continue;
        if (child->GetComponent<Platform::Button>() != nullptr || child->GetComponent<UIButton>() != nullptr) {
            return child.get();
        }
        if (auto* found = FirstButtonUnder(*child)) return found;
    }
    return nullptr;
}

}  // namespace

// The buy-card step.

AbstractTutorialBuyCard::~AbstractTutorialBuyCard() = default;

// The upper bound is inclusive: level 20 still qualifies and level 21 doesn't. The lower bound is
// tested in CanShowOnGameScreen, so at level 1 the step is available but waits.
bool AbstractTutorialBuyCard::IsAvailable() { return CurrentLevel(Locator()) <= LevelForShowMax; }

void AbstractTutorialBuyCard::Initialize() {
    auto engine = Platform::Engine::Current();
    if (engine == nullptr) throw Ember::InvalidOperationException("No engine");
    // Both services are stored before the button search, which may return early, because
    // HoldsNextCardPrice uses them unchecked. A missing service throws; a missing button doesn't.
    cardChests_ = Require<Meta::Managers::CardChestService>(Locator(), "CardChestService");
    wallet_ = Require<Meta::Managers::IPlayerWalletManager>(Locator(), "IPlayerWalletManager");
    // A lobby without the marked button leaves the step waiting; it must not stop the
    // other tutorials from joining.
    auto marker = Platform::FindComponentOfType<MarkerBuyTroopCardButtonObject>(*engine);
    if (marker == nullptr || marker->Node() == nullptr) return;
    // Kept as a handle and not as a pointer, since the node may be gone by the time the step
    // shows. Get is therefore tested for null in the condition and again in Activate.
    if (Platform::SceneNode* button = FirstButtonUnder(*marker->Node())) button_ = button->Handle();
}

bool AbstractTutorialBuyCard::HoldsNextCardPrice() {
    // Only the first chest on offer counts, at the price of its current step: a wallet that could
    // pay for the second chest but not the first gives false. An empty list, no current step or no
    // soft currency reference gives false too, so the step goes on waiting.
    const auto chests = cardChests_->GetAvailableCardChestsToBuy();
    if (chests.empty() || chests.front() == nullptr) return false;
    const auto* step = cardChests_->GetCurrentChest(*chests.front());
    if (step == nullptr) return false;
    const auto* soft = Alias(Locator()).SoftCurrencyIdRef();
    if (soft == nullptr) return false;
    return wallet_->Has(*soft, step->PriceSoft());
}

bool AbstractTutorialBuyCard::CanShowOnGameScreen() {
    // The tests run left to right and stop at the first failure, so the chest and wallet lookups
    // happen only once button, level, screen and overlay have passed.
    return button_.Get() != nullptr && CurrentLevel(Locator()) >= LevelForShow && GameView(Locator()).CurrentScreen() == ScreenIdentifier::Game &&
           !IsOverlayOpen() && HoldsNextCardPrice();
}

void AbstractTutorialBuyCard::Activate() {
    Platform::SceneNode* button = button_.Get();
    if (button == nullptr) throw Ember::InvalidOperationException("The buy-troop-card button is gone");
    auto& overlay = Overlay();
    overlay.ShowHint(Localization::Get("Hint_Cards"), UIHintText::Anchor::Bottom, {0.0f, 80.0f});
    overlay.CreateCursor(button->Parent(), button, button, true, true);
    // Each activation makes its own flag and the handler holds it weakly. After show, tear-down
    // and show again, one click runs two handlers: the first finds its flag expired and does
    // nothing, the second completes the step.
    clickArmed_ = std::make_shared<bool>(true);
    std::weak_ptr<bool> armed = clickArmed_;
    const auto onClick = [this, armed] {
        // The flag is tested before the script is touched, because the button may outlive the
        // script. The script holds the lasting reference, so the flag expires with it.
        if (auto live = armed.lock(); live && *live) SetTutorialCompleted();
    };
    // The toolkit button is tried first, so a node that carries both kinds gets the handler once.
    if (auto clickable = button->GetComponent<Platform::Button>()) {
        clickable->AddOnClick(onClick);
    } else if (auto ours = button->GetComponent<UIButton>()) {
        ours->OnClick.Subscribe(onClick);
    }
}

void AbstractTutorialBuyCard::TearDown() {
    if (auto* overlay = OverlayIfAny()) {
        overlay->DestroyCursor();
        overlay->HideHint();
    }
    // There is no flag before the first Activate or after an earlier tear-down, hence the null
    // test. From here on a click on the button no longer completes the step.
    if (clickArmed_) *clickArmed_ = false;
    clickArmed_.reset();
}

TutorialBuyFirstPack::TutorialBuyFirstPack() : AbstractTutorialBuyCard(Name) {}
TutorialBuyFirstPack::~TutorialBuyFirstPack() = default;

TutorialBuyOnLoose::TutorialBuyOnLoose() : AbstractTutorialBuyCard(Name) {}
// The bus was given this object as the receiver, so the subscriptions have to end before the
// object does, even if Destroy was not called on its own.
TutorialBuyOnLoose::~TutorialBuyOnLoose() { Destroy(); }

void TutorialBuyOnLoose::Initialize() {
    // Finds the button and the services. Without this call button_ stays empty and
    // CanShowOnGameScreen can't pass.
    AbstractTutorialBuyCard::Initialize();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventBattleFinished>(this, &TutorialBuyOnLoose::OnBattleFinished);
    bus.Subscribe<EventScreenSwitched>(this, &TutorialBuyOnLoose::OnScreenSwitched);
}

void TutorialBuyOnLoose::Destroy() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventBattleFinished>(this, &TutorialBuyOnLoose::OnBattleFinished);
    bus.Unsubscribe<EventScreenSwitched>(this, &TutorialBuyOnLoose::OnScreenSwitched);
}

bool TutorialBuyOnLoose::ActivationCondition() {
    return isBattleLost_ && isGameScreenEntered_ && CanShowOnGameScreen();
}

void TutorialBuyOnLoose::OnBattleFinished(const Battle::EventBattleFinished& event) {
    // Only an enemy win sets the flag, and a later victory doesn't clear it: one loss is
    // remembered for as long as the script lives.
    if (event.Winner == Battle::CharacterGroup::Enemy) isBattleLost_ = true;
}

void TutorialBuyOnLoose::OnScreenSwitched(const EventScreenSwitched& event) {
    // Switches before a loss are ignored. Entering Game and then losing leaves the flag false; the
    // next switch to Game sets it, and a switch to Menu after that clears it again.
    if (isBattleLost_) isGameScreenEntered_ = event.ScreenIdentifier() == ScreenIdentifier::Game;
}

// The merge popup after the first purchase.

TutorialFirstMerge::TutorialFirstMerge() : AbstractTutorialScript(Name) {}
TutorialFirstMerge::~TutorialFirstMerge() = default;

bool TutorialFirstMerge::IsAvailable() { return CurrentLevel(Locator()) <= LevelForShowMax; }

bool TutorialFirstMerge::ActivationCondition() {
    // Asked every frame: the name is made once (it is too long to be made without the heap).
    static const std::string required = RequireCompletionTutorial;
    // The purchase step completes on the button click, when the bought card may still be on show.
    // The last test keeps the merge popup from opening over that scene.
    return TutorialServiceClient().IsTutorialCompleted(required) &&
           CurrentLevel(Locator()) >= LevelForShow && !GameView(Locator()).IsBoughtCardShowing();
}

void TutorialFirstMerge::Activate() {
    auto& windows = Windows();
    // Subscribed before the popup opens, so that its closing can't be missed. Other popups can
    // raise the same event, hence the type check. The step completes when the merge popup closes,
    // not when it opens.
    popupClosedToken_ = windows.OnPopupDeactivated.Subscribe([this](UIOverlayBase& popup) {
        if (IsOverlayOf("Client.UIPopupMergeTutorial", popup)) SetTutorialCompleted();
    });
    OpenPopupByName("Client.UIPopupMergeTutorial", "Client.UISetupPopupMergeTutorial");
}

void TutorialFirstMerge::TearDown() {
    // A token of 0 means there is no subscription, so a call before Activate or a second call in a
    // row does nothing.
    if (popupClosedToken_ == 0) return;
    if (auto windows = UIManager::Instance()) windows->OnPopupDeactivated.Unsubscribe(popupClosedToken_);
    popupClosedToken_ = 0;
}

// The ability flag in the level-3 battle.

TutorialUseFlag::TutorialUseFlag() : AbstractTutorialScript(Name) {}
TutorialUseFlag::~TutorialUseFlag() {
    // A subscription still open here would leave the bus with a pointer to a destroyed script.
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<BusEvents::Abilities::EventAbilityFlagPlaced>(this, &TutorialUseFlag::OnFlagPlaced);
    }
}

// Up to level 3 the step stays available, although it activates only at exactly 3. From level 4 on
// it no longer applies.
bool TutorialUseFlag::IsAvailable() { return CurrentLevel(Locator()) <= ExactLevel; }

bool TutorialUseFlag::ActivationCondition() {
    auto& view = GameView(Locator());
    return CurrentLevel(Locator()) == ExactLevel && view.IsWarRunning() && !view.IsPausePopupVisible();
}

void TutorialUseFlag::Activate() {
    auto& overlay = Overlay();
    overlay.ShowHint(Localization::Get("Hint_ExtraTroops"), UIHintText::Anchor::Middle, {0.0f, -350.0f});
    // The pointer hangs on the hint's own node, so the hint has to be shown first.
    if (auto hint = overlay.GetHintTransform()) overlay.CreateCursorDefault(hint->Node(), nullptr, false, false);
    ServiceBus::Instance().Subscribe<BusEvents::Abilities::EventAbilityFlagPlaced>(this, &TutorialUseFlag::OnFlagPlaced);
    subscribed_ = true;
    // A popup opened during the step, for example the pause popup, would lie under the hint with
    // time held. The step therefore withdraws and asks for a restart, without counting as
    // completed.
    popupOpenedToken_ = Windows().OnPopupActivated.Subscribe([this](UIOverlayBase&, const AnalyticsOverlayMetadata*) {
        Deactivate();
        Restart();
    });
    // The zero modifier holds game time while the hint is up. It is registered under this script's
    // address, and Deactivate has to pass the same key to release it.
    if (auto* time = GameTimeController::Instance()) time->SetModifier(this, Name, 0.0f);
}

void TutorialUseFlag::Deactivate() {
    // Reached when a popup opens, when the battle ends and from TearDown, so it may run twice for
    // one activation. The flag and the token are reset as each subscription ends, and a second run
    // skips them.
    if (auto* overlay = OverlayIfAny()) {
        overlay->HideHint();
        overlay->DestroyCursor();
    }
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<BusEvents::Abilities::EventAbilityFlagPlaced>(this, &TutorialUseFlag::OnFlagPlaced);
        subscribed_ = false;
    }
    if (popupOpenedToken_ != 0) {
        if (auto windows = UIManager::Instance()) windows->OnPopupActivated.Unsubscribe(popupOpenedToken_);
        popupOpenedToken_ = 0;
    }
    if (GameTimeController::HasInstance()) GameTimeController::Instance()->RemoveModifier(this);
}

void TutorialUseFlag::UpdateTutorialLogic() {
    // If the battle ends with no flag placed, the step gives back the hint and the time modifier
    // and asks to be shown again in a later battle.
    if (GameView(Locator()).IsWarRunning()) return;
    Deactivate();
    Restart();
}

// The chest steps.

AbstractTutorialChest::~AbstractTutorialChest() {
    // Ends only the currency subscription; the popup subscription and the pointer are TearDown's
    // to remove.
    if (currencySubscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(this,
                                                                                 &AbstractTutorialChest::OnCurrencyChanged);
    }
}

// The limit is one level past MaxLevel: with 6 the step still applies at level 7, with 20 at level
// 21.
bool AbstractTutorialChest::IsAvailable() { return CurrentLevel(Locator()) <= MaxLevel() + 1; }

void AbstractTutorialChest::Initialize() {
    // These have to be stored before ActivationCondition runs, which uses content_ and wallet_
    // unchecked.
    config_ = Require<Model::Configs::IConfigManager>(Locator(), "IConfigManager");
    content_ = Require<Meta::Managers::ContentManager>(Locator(), "ContentManager");
    wallet_ = Require<Meta::Managers::IPlayerWalletManager>(Locator(), "IPlayerWalletManager");
}

bool AbstractTutorialChest::ActivationCondition() {
    // Needs the lobby chest unlocked, at least one unit of this chest's currency in the wallet,
    // and the Main page of the Menu screen with nothing open over it. A missing chest or currency
    // reference gives false, while a missing alias row throws in Alias.
    const auto* lobbyChest = Alias(Locator()).ContentLobbyChestIdRef();
    if (lobbyChest == nullptr || !content_->IsUnlocked(*lobbyChest)) return false;
    const auto* chest = ChestConfig();
    const auto* currency = chest != nullptr ? chest->CurrencyInWalletIdRef() : nullptr;
    if (currency == nullptr || !wallet_->Has(*currency, 1)) return false;
    auto& view = GameView(Locator());
    return view.CurrentScreen() == ScreenIdentifier::Menu && view.CurrentPage() == PageIdentifier::Main &&
           !view.IsChestOpeningShowing() && !IsOverlayOpen();
}

void AbstractTutorialChest::Activate() {
    // The subscription doesn't depend on the pointer: in a lobby without a chests widget no
    // pointer appears, but the step still goes on once the player opens the list.
    popupOpenedToken_ = Windows().OnPopupActivated.Subscribe(
        [this](UIOverlayBase& popup, const AnalyticsOverlayMetadata*) { OnPopupActivated(popup); });
    if (auto* widget = GameView(Locator()).ChestsWidget()) Overlay().CreateCursorDefault(widget, widget, true, true);
}

void AbstractTutorialChest::OnPopupActivated(UIOverlayBase& popup) {
    ITutorialGameView::ChestListTarget target;
    // Any other popup is refused here and the pointer stays on the lobby widget. A successful call
    // also changes how the list closes, which is why TearDown has to release it.
    if (!GameView(Locator()).TryTakeChestListTarget(popup, PointsAtRareChest(), target)) return;
    auto& overlay = Overlay();
    // The pointer on the lobby widget goes first, as the next one belongs inside the list.
    overlay.DestroyCursor();
    // Spending is watched only once the list has opened. The flag keeps a second opening within
    // one activation from subscribing twice.
    if (!currencySubscribed_) {
        ServiceBus::Instance().Subscribe<Meta::BusEvents::EventCurrencyChanged>(this,
                                                                               &AbstractTutorialChest::OnCurrencyChanged);
        currencySubscribed_ = true;
    }
    // Nothing to open yet: the list stays the player's, and the step starts again once it has
    // closed (a chest opened from it for gems still completes the step).
    if (target.OpenButton == nullptr) {
        Restart();
        return;
    }
    overlay.CreateCursorDefault(target.AnimationTarget, target.OpenButton, true, true);
}

void AbstractTutorialChest::OnCurrencyChanged(const Meta::BusEvents::EventCurrencyChanged& event) {
    // Opening a chest spends its currency, so only a decrease is of interest: a change of -1 goes
    // on, while 0 and +1 stop here.
    if (event.ChangeCount >= 0 || event.CurrencyType == nullptr) return;
    auto chests = Locator().GetInstance<Meta::Managers::CampaignChestManager>();
    if (chests == nullptr) return;
    const auto* chest = ChestConfig();
    // The comparison is by address, so both sides have to be the same config row. Spending another
    // chest's currency leaves the step running.
    if (chest != nullptr && chests->CurrencyToBox(*event.CurrencyType) == chest) SetTutorialCompleted();
}

void AbstractTutorialChest::TearDown() {
    if (auto* overlay = OverlayIfAny()) overlay->DestroyCursor();
    // Asked without Require, so that a tear-down with no view registered doesn't throw.
    if (auto view = Locator().GetInstance<ITutorialGameView>()) view->ReleaseChestListTarget();
    if (popupOpenedToken_ != 0) {
        if (auto windows = UIManager::Instance()) windows->OnPopupActivated.Unsubscribe(popupOpenedToken_);
        popupOpenedToken_ = 0;
    }
    if (currencySubscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(this,
                                                                                 &AbstractTutorialChest::OnCurrencyChanged);
        currencySubscribed_ = false;
    }
}

TutorialChestTroops::TutorialChestTroops() : AbstractTutorialChest(Name) {}
TutorialChestTroops::~TutorialChestTroops() = default;
const Model::Configs::CampaignChestConfig* TutorialChestTroops::ChestConfig() const {
    // Null before Initialize has stored config_ and when the row or reference is missing.
    // ActivationCondition then answers false and OnCurrencyChanged ignores the event.
    const auto* alias = config_ != nullptr ? config_->Alias() : nullptr;
    return alias != nullptr ? alias->ChestTroopsIdRef() : nullptr;
}

TutorialChestHero::TutorialChestHero() : AbstractTutorialChest(Name) {}
TutorialChestHero::~TutorialChestHero() = default;
const Model::Configs::CampaignChestConfig* TutorialChestHero::ChestConfig() const {
    const auto* alias = config_ != nullptr ? config_->Alias() : nullptr;
    return alias != nullptr ? alias->ChestHeroIdRef() : nullptr;
}

// The hero ability in battle.

TutorialUseHeroAbility::TutorialUseHeroAbility() : AbstractTutorialScript(Name) {}
TutorialUseHeroAbility::~TutorialUseHeroAbility() {
    if (shown_) ServiceBus::Instance().Unsubscribe<EventTutorialAbilityUsed>(this, &TutorialUseHeroAbility::OnAbilityUsed);
}

// The ability button in the battle HUD stands for the hero: no button, no step.
bool TutorialUseHeroAbility::IsHeroPresent() { return GameView(Locator()).UseHeroButtonInner() != nullptr; }

bool TutorialUseHeroAbility::ActivationCondition() { return GameView(Locator()).IsWarRunning() && IsHeroPresent(); }

void TutorialUseHeroAbility::UpdateTutorialLogic() {
    auto& view = GameView(Locator());
    // Each return below means not yet: the next frame asks again, until the button is visible, the
    // ability is ready and no overlay is open.
    if (!view.IsWarRunning()) return;
    Platform::SceneNode* inner = view.UseHeroButtonInner();
    if (inner == nullptr || !inner->ActiveInHierarchy()) return;
    if (!view.IsHeroAbilityReady() || IsOverlayOpen()) return;
    auto& overlay = Overlay();
    // Once the pointer is up this ends the call, so the hint and the time modifier aren't set
    // again on every frame.
    if (overlay.IsCreated()) return;
    overlay.ShowHint(Localization::Get("Tutorial_UseHeroAbility"), UIHintText::Anchor::Bottom, {0.0f, 0.0f});
    overlay.CreateCursorDefault(inner, inner, true, false);
    // Cancels the late unblock of an earlier tear-down. Torn down at 0 s and shown again at 0.4 s,
    // the step leaves the callback due at 1 s a false flag, and the buttons stay blocked.
    if (unblockPending_) *unblockPending_ = false;
    unblockPending_.reset();
    // If the pointer was removed without a tear-down, this point is reached again with shown_
    // still true, and a second subscription must not be added.
    if (!shown_) ServiceBus::Instance().Subscribe<EventTutorialAbilityUsed>(this, &TutorialUseHeroAbility::OnAbilityUsed);
    shown_ = true;
    if (auto* time = GameTimeController::Instance()) time->SetModifier(this, Name, 0.0f);
    view.SetOtherAbilityButtonsBlocked(true);
}

void TutorialUseHeroAbility::TearDown() {
    // An activated step may never have shown anything. Then there is no hint, time modifier or
    // button block to take back.
    if (!shown_) return;
    if (auto* overlay = OverlayIfAny()) {
        overlay->DestroyCursor();
        overlay->HideHint();
    }
    ServiceBus::Instance().Unsubscribe<EventTutorialAbilityUsed>(this, &TutorialUseHeroAbility::OnAbilityUsed);
    shown_ = false;
    if (GameTimeController::HasInstance()) GameTimeController::Instance()->RemoveModifier(this);
    // The delayed call may run after the script is gone, so it captures the locator and the shared
    // flag instead of this.
    auto* locator = &Locator();
    // A step shown again before the delay (after a popup gave it up) keeps the buttons blocked.
    auto pending = std::make_shared<bool>(true);
    unblockPending_ = pending;
    auto unblock = [locator, pending] {
        if (!*pending) return;
        if (auto view = locator->GetInstance<ITutorialGameView>()) view->SetOtherAbilityButtonsBlocked(false);
    };
    // Without a timer service the buttons are freed at once, as nothing else here would free them
    // later.
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterDelayed(UnblockDelay, unblock, "", false);
    } else {
        unblock();
    }
}

// The library info popup on the first visit.

TutorialLibrary::TutorialLibrary() : AbstractTutorialScript(Name) {}
TutorialLibrary::~TutorialLibrary() = default;

bool TutorialLibrary::ActivationCondition() {
    auto windows = UIManager::Instance();
    if (windows == nullptr) return false;
    const auto window = windows->GetActiveWindow();
    // Only the active window is compared, so the step waits until the library itself is in front.
    return window != nullptr && IsOverlayOf(LibraryWindowTypeName, *window);
}

void TutorialLibrary::Activate() {
    OpenPopupByName(LibraryInfoPopupTypeName, LibraryInfoSetupTypeName);
    // Completed as soon as the popup has been opened, without waiting for it to close. If opening
    // throws, this line isn't reached and the step stays uncompleted.
    SetTutorialCompleted();
}

}  // namespace Client
