/*
 * Fills the header shown above a battle. UIArmy pairs one controller with each kind of battle
 * mode, gives it a condition and the shared battle provider, and each controller shows or hides
 * its own content by testing the current mode. AbstractUIArmyInfoController does the common work:
 * a full refresh on activation, then smaller refreshes from bus events and a timer polled in
 * Update. Subclasses decide how war state, unit counts and bonuses look. SetContent must come
 * first, since a controller without a condition and provider does not refresh its content. Two
 * small captions for level and floor follow at the end.
 */
#include "client/ui/screens/UIArmy.h"

#include "client/ui/screens/UIArmyInfoControllerAutoTest.h"
#include "client/ui/screens/UIMoneyFromBattlefield.h"

#include <algorithm>
#include <chrono>

#include "base/Format.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/WarModeControllers.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/BattleHudSources.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeSpanFormat.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/battle/StatAliasConfig.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/modes/LibraryService.h"
#include "meta/progression/LevelEvents.h"
#include "meta/progression/LevelService.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/army/HeroCollectionBonusStruct.h"
#include "records/army/ModifierType.h"

namespace Client {

using Meta::Modes::BattleMode;

// ---- timer

UIArmyTimerView::UIArmyTimerView() = default;
UIArmyTimerView::~UIArmyTimerView() = default;

// The pattern is minutes, an escaped colon and seconds, so 95 seconds reads 01:35.
void UIArmyTimerView::SetContent(TimeSpan time) {
    if (auto caption = captionTimer_.lock()) caption->SetText(TimeSpanFormat::Format(time, "mm\\:ss"));
}

const Platform::SerializedMembers<UIArmyTimerView>& UIArmyTimerView::Serialized() {
    using M = Platform::SerializedMembers<UIArmyTimerView>;
    // A function-local static, built on the first call and shared by all instances. The quoted
    // names are separate from the C++ names, so renaming a field must leave its string alone or
    // saved layouts lose the link.
    static const M members{M::Member<&UIArmyTimerView::captionTimer_>("_captionTimer")};
    return members;
}

// ---- the controllers' common part

AbstractUIArmyInfoController::AbstractUIArmyInfoController() : UIBase(Platform::ComponentUpdates::Update) {}
// The bus subscriptions were made with this, so they must end before the object does. Unsubscribe
// returns at once if they have already been removed.
AbstractUIArmyInfoController::~AbstractUIArmyInfoController() { Unsubscribe(); }

// Sets from code the same two fields that the Serialized tables name. A null content node gives an
// empty handle.
void AbstractUIArmyInfoController::SetBaseParts(Platform::SceneNode* content,
                                                const std::shared_ptr<UIArmyTimerView>& timerView) {
    content_ = content != nullptr ? content->Handle() : Platform::NodeHandle();
    timerView_ = timerView;
}

// Refreshes at once, so the controller is shown or hidden as soon as it gets its condition and
// provider.
void AbstractUIArmyInfoController::SetContent(UIArmyInfoControllerViewConditionDelegate condition,
                                              std::shared_ptr<IUIArmyInfoController> provider) {
    condition_ = std::move(condition);
    provider_ = std::move(provider);
    RefreshContent();
}

// The full refresh. It does nothing until SetContent has supplied both parts, which makes an early
// Activate harmless.
void AbstractUIArmyInfoController::RefreshContent() {
    if (!condition_ || !provider_) return;
    const bool shown = condition_(provider_->CurrentBattleMode());
    NodeActivation::SetActive(content_, shown);
    // A controller whose mode is not current stops after hiding its content. Its texts keep their
    // old values until a later full refresh finds the mode matching.
    if (!shown) return;
    RefreshWar(provider_->IsWarRunning());
    RefreshBonuses();
    RefreshUnits(provider_->PlayerUnitsCount(), provider_->EnemyUnitsCount());
    RefreshTimer();
}

void AbstractUIArmyInfoController::RefreshTimer() {
    if (provider_) RefreshTimer(provider_->CurrentController());
}

void AbstractUIArmyInfoController::RefreshTimer(const Battle::AbstractWarModeController* controller) {
    auto timer = timerView_.lock();
    if (!timer) return;
    // dynamic_cast of a null pointer gives null, so having no war controller and having one
    // without a time limit both end in hiding the timer.
    const auto* limited = dynamic_cast<const Battle::TimeRestrictedWarModeController*>(controller);
    if (limited == nullptr) {
        timer->SetVisibility(false);
        return;
    }
    // With a time limit but no running war the timer stays hidden, though its text is still set
    // below and so is already right when it appears.
    const bool running = provider_ && provider_->IsWarRunning();
    timer->SetVisibility(running);
    // The remaining time can fall slightly below zero at the end. A value of -0.2 becomes 0, so
    // the caption stops at 00:00.
    const float seconds = std::max(0.0f, limited->TimeRemaining().Float());
    timer->SetContent(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds)));
}

// Damage comes first and health second. Callers unpack the pair by position, so swapping the order
// would compile and show the wrong numbers.
std::pair<std::string, std::string> AbstractUIArmyInfoController::GetPlayerBonusesStrings() const {
    const auto bonus = ServiceLocator::Instance().GetInstance<Meta::Managers::HeroCollectionService>()->GetBonusAll();
    return {Meta::Army::HeroCollectionBonusStruct::Format(bonus.DamageBonus),
            Meta::Army::HeroCollectionBonusStruct::Format(bonus.HealthBonus)};
}

void AbstractUIArmyInfoController::Activate() { RefreshContent(); }

void AbstractUIArmyInfoController::Subscribe() {
    // A second call must not add the handlers again, or each event would be handled twice.
    if (subscribed_) return;
    subscribed_ = true;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    // Without a stat alias config the id is not set here, and while it is unset OnStatChanged
    // ignores every stat event.
    if (const auto* alias = configs->StatAlias()) ignoreArmyCountStat_ = alias->IgnoreArmyCount();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &AbstractUIArmyInfoController::OnWarStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &AbstractUIArmyInfoController::OnWarEnded);
    bus.Subscribe<Battle::EventUnitCreated>(this, &AbstractUIArmyInfoController::OnUnitCreated);
    bus.Subscribe<Battle::EventUnitDisposed>(this, &AbstractUIArmyInfoController::OnUnitDisposed);
    bus.Subscribe<Battle::EventStatChanged>(this, &AbstractUIArmyInfoController::OnStatChanged);
}

// Mirrors Subscribe line by line. An event added there must be added here as well, or the bus
// keeps a handler on a destroyed object.
void AbstractUIArmyInfoController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &AbstractUIArmyInfoController::OnWarStarted);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &AbstractUIArmyInfoController::OnWarEnded);
    bus.Unsubscribe<Battle::EventUnitCreated>(this, &AbstractUIArmyInfoController::OnUnitCreated);
    bus.Unsubscribe<Battle::EventUnitDisposed>(this, &AbstractUIArmyInfoController::OnUnitDisposed);
    bus.Unsubscribe<Battle::EventStatChanged>(this, &AbstractUIArmyInfoController::OnStatChanged);
}

// The timer is polled, not event driven, but only on the frames the helper picks, which saves
// formatting the text every frame. The boss controller overrides this.
void AbstractUIArmyInfoController::Update() {
    if (FrameCountHelper::IsFrame15()) RefreshTimer();
}

void AbstractUIArmyInfoController::RefreshUnitsFromProvider() {
    if (provider_) RefreshUnits(provider_->PlayerUnitsCount(), provider_->EnemyUnitsCount());
}

// The war state passed to RefreshWar comes from the kind of event, not from asking the provider
// again.
void AbstractUIArmyInfoController::OnWarStarted(const Battle::EventWarManagerWarStarted&) { RefreshWar(true); }
void AbstractUIArmyInfoController::OnWarEnded(const Battle::EventWarManagerWarEnded&) { RefreshWar(false); }
// Counts are read afresh from the provider instead of being stepped up or down, so a missed event
// cannot leave a lasting error.
void AbstractUIArmyInfoController::OnUnitCreated(const Battle::EventUnitCreated&) { RefreshUnitsFromProvider(); }
void AbstractUIArmyInfoController::OnUnitDisposed(const Battle::EventUnitDisposed&) { RefreshUnitsFromProvider(); }

// Besides creation and disposal, one configured stat also triggers a recount. Comparing the id
// first keeps the many other stat changes from costing one.
void AbstractUIArmyInfoController::OnStatChanged(const Battle::EventStatChanged& event) {
    if (ignoreArmyCountStat_ && event.StatId == *ignoreArmyCountStat_) RefreshUnitsFromProvider();
}

template <typename T>
const Platform::SerializedMembers<T>& AbstractUIArmyInfoController::Members() {
    using M = Platform::SerializedMembers<T>;
    static const M members{M::template Member<&T::content_>("_content"),
                           M::template Member<&T::timerView_>("_timerView")};
    return members;
}

// ---- default, missions and library

UIArmyInfoController::UIArmyInfoController() = default;
UIArmyInfoController::~UIArmyInfoController() = default;

// Lets code supply the parts that a layout would otherwise link through Serialized.
void UIArmyInfoController::SetParts(const std::shared_ptr<UIArmyInfoView>& player,
                                    const std::shared_ptr<UIArmyInfoView>& enemy, Platform::SceneNode* objectVs,
                                    Platform::SceneNode* objectShowInBattle) {
    playerArmyInfo_ = player;
    enemyArmyInfo_ = enemy;
    objectVs_ = objectVs != nullptr ? objectVs->Handle() : Platform::NodeHandle();
    objectShowInBattle_ = objectShowInBattle != nullptr ? objectShowInBattle->Handle() : Platform::NodeHandle();
}

// The two objects are opposites: exactly one is switched on, the first before and after the war
// and the second during it.
void UIArmyInfoController::RefreshWar(bool isWarRunning) {
    NodeActivation::SetActive(objectVs_, !isWarRunning);
    NodeActivation::SetActive(objectShowInBattle_, isWarRunning);
}

void UIArmyInfoController::RefreshUnits(int32_t playerUnitsCount, int32_t enemyUnitsCount) {
    // A view that is not linked or already gone is skipped, so a layout may have only one side.
    if (auto view = playerArmyInfo_.lock()) view->SetCount(playerUnitsCount, false);
    if (auto view = enemyArmyInfo_.lock()) view->SetCount(enemyUnitsCount, false);
}

// Only the player's side gets bonus strings. The enemy's view is passed false, while the arena
// controller passes true for both sides.
void UIArmyInfoController::RefreshBonuses() {
    const auto [damage, health] = GetPlayerBonusesStrings();
    if (auto view = playerArmyInfo_.lock()) view->SetCollectionBonus(true, damage, health);
    if (auto view = enemyArmyInfo_.lock()) view->SetCollectionBonus(false, std::string(), std::string());
}

const Platform::SerializedMembers<UIArmyInfoController>& UIArmyInfoController::Serialized() {
    using M = Platform::SerializedMembers<UIArmyInfoController>;
    // The base's content and timer are repeated in each controller's own table, so a new
    // serialized field in the base has to be added to every one of them.
    static const M members{M::Member<&UIArmyInfoController::content_>("_content"),
                           M::Member<&UIArmyInfoController::timerView_>("_timerView"),
                           M::Member<&UIArmyInfoController::playerArmyInfo_>("_playerArmyInfo"),
                           M::Member<&UIArmyInfoController::enemyArmyInfo_>("_enemyArmyInfo"),
                           M::Member<&UIArmyInfoController::objectVs_>("_objectVs"),
                           M::Member<&UIArmyInfoController::objectShowInBattle_>("_objectShowInBattle")};
    return members;
}

// ---- arena

namespace {

// (Value - 1) x 100 of the first modifier of the type, 0 without one.
float OpponentBonus(const std::vector<Meta::Army::Modifier>& modifiers, Meta::Army::ModifierType type) {
    // A multiplier of 1.25 gives 25 and one of 0.75 gives -25. The loop returns at the first
    // match, so further modifiers of the same type are not combined with it.
    for (const auto& modifier : modifiers) {
        if (modifier.Type == type) return (modifier.Value - 1.0f) * 100.0f;
    }
    return 0.0f;
}

}  // namespace

UIArmyInfoControllerArena::UIArmyInfoControllerArena() = default;
UIArmyInfoControllerArena::~UIArmyInfoControllerArena() = default;

void UIArmyInfoControllerArena::SetParts(const std::shared_ptr<UIArmyInfoViewPortrait>& player,
                                         const std::shared_ptr<UIArmyInfoViewPortrait>& enemy,
                                         Platform::SceneNode* objectVs) {
    playerArmyInfo_ = player;
    enemyArmyInfo_ = enemy;
    objectVs_ = objectVs != nullptr ? objectVs->Handle() : Platform::NodeHandle();
}

// War events reach a controller only through this method, so the bonuses, portraits and names are
// renewed here as well. Otherwise they would wait for the next full refresh.
void UIArmyInfoControllerArena::RefreshWar(bool isWarRunning) {
    NodeActivation::SetActive(objectVs_, !isWarRunning);
    RefreshBonuses();
    const auto arena = IArenaHudSource::Current();
    if (auto view = playerArmyInfo_.lock()) {
        view->SetPortrait(arena->PlayerAvatarId());
        view->SetPlayerName(arena->PlayerName());
    }
    if (auto view = enemyArmyInfo_.lock()) {
        view->SetPortrait(arena->OpponentAvatarId());
        view->SetPlayerName(arena->OpponentNickname());
    }
}

void UIArmyInfoControllerArena::RefreshUnits(int32_t playerUnitsCount, int32_t enemyUnitsCount) {
    if (auto view = playerArmyInfo_.lock()) view->SetCount(playerUnitsCount, false);
    if (auto view = enemyArmyInfo_.lock()) view->SetCount(enemyUnitsCount, false);
}

// The player's bonuses come from the hero collection, the opponent's from the modifiers in the
// arena source. Both pass through the same Format, so the two sides read alike.
void UIArmyInfoControllerArena::RefreshBonuses() {
    const auto [damage, health] = GetPlayerBonusesStrings();
    if (auto view = playerArmyInfo_.lock()) view->SetCollectionBonus(true, damage, health);
    // Fetched once, so both lookups below read the same list.
    const auto modifiers = IArenaHudSource::Current()->CurrentOpponentModifiers();
    using Meta::Army::HeroCollectionBonusStruct;
    using Meta::Army::ModifierType;
    if (auto view = enemyArmyInfo_.lock()) {
        // Attack goes first and health second, matching the player's pair. An opponent with an
        // attack multiplier of 1.5 and no health modifier gets 50 and 0.
        view->SetCollectionBonus(true,
                                 HeroCollectionBonusStruct::Format(OpponentBonus(modifiers, ModifierType::AttackMultiplier)),
                                 HeroCollectionBonusStruct::Format(OpponentBonus(modifiers, ModifierType::HpMultiplier)));
    }
}

const Platform::SerializedMembers<UIArmyInfoControllerArena>& UIArmyInfoControllerArena::Serialized() {
    using M = Platform::SerializedMembers<UIArmyInfoControllerArena>;
    static const M members{M::Member<&UIArmyInfoControllerArena::content_>("_content"),
                           M::Member<&UIArmyInfoControllerArena::timerView_>("_timerView"),
                           M::Member<&UIArmyInfoControllerArena::playerArmyInfo_>("_playerArmyInfo"),
                           M::Member<&UIArmyInfoControllerArena::enemyArmyInfo_>("_enemyArmyInfo"),
                           M::Member<&UIArmyInfoControllerArena::objectVs_>("_objectVs")};
    return members;
}

// ---- boss

UIArmyInfoControllerBoss::UIArmyInfoControllerBoss() = default;
UIArmyInfoControllerBoss::~UIArmyInfoControllerBoss() = default;

// The target list is taken by value and moved in. The two positions are vertical anchored
// positions, used by RefreshWar.
void UIArmyInfoControllerBoss::SetParts(const std::shared_ptr<UIArmyInfoView>& player,
                                        const std::shared_ptr<Platform::Label>& captionDamage,
                                        std::vector<std::weak_ptr<Platform::RectTransform>> targets,
                                        float positionPrepare, float positionBattle, float positionAnimationDuration) {
    playerArmyInfo_ = player;
    captionDamage_ = captionDamage;
    targets_ = std::move(targets);
    positionPrepare_ = positionPrepare;
    positionBattle_ = positionBattle;
    positionAnimationDuration_ = positionAnimationDuration;
}

// Adds the damage caption to the base's activation. UIArmy::Activate calls only RefreshContent, so
// the boss manager is fetched here and nowhere else, and RefreshDamage does nothing before this
// has run.
void UIArmyInfoControllerBoss::Activate() {
    RefreshContent();
    battleBossManager_ = ServiceLocator::Instance().GetInstance<Battle::BattleBossManager>();
    // Forced, because the caption must be written even if the damage equals the last remembered
    // value.
    RefreshDamage(true);
}

// Replaces the base version and its frame limit.
void UIArmyInfoControllerBoss::Update() {
    // The boss header follows the fight every frame.
    RefreshTimer();
    RefreshDamage(false);
}

void UIArmyInfoControllerBoss::RefreshDamage(bool force) {
    if (!battleBossManager_) return;
    const int32_t damage = battleBossManager_->ReceivedDamage();
    // Called every frame, so an unchanged value returns before any formatting. If damage stays at
    // 1200 nothing is written, and at 1350 the caption is set once.
    if (damage == prevReceivedDamage_ && !force) return;
    prevReceivedDamage_ = damage;
    if (auto caption = captionDamage_.lock()) caption->SetText(NumFormatExtensions::ToStringKilos(damage, 4));
}

// Moves the header parts between two heights. With a prepare position of 0 and a battle position
// of -120, the start of a war slides each target to -120 over positionAnimationDuration_, and the
// end puts it back at 0 at once.
void UIArmyInfoControllerBoss::RefreshWar(bool isWarRunning) {
    RefreshTimer();
    // tweens_ runs parallel to targets_, one slot per index. Resizing to the same length keeps the
    // earlier tweens, which must still be reachable to be stopped.
    tweens_.resize(targets_.size());
    const float y = isWarRunning ? positionBattle_ : positionPrepare_;
    for (size_t i = 0; i < targets_.size(); ++i) {
        auto target = targets_[i].lock();
        if (!target) continue;
        // Done in both cases. If a war ends during the slide, the old tween would otherwise go on
        // writing its height over the position set below.
        tweens_[i].Kill();
        if (isWarRunning) {
            // The callbacks hold a weak pointer, so a tween does not keep the transform alive.
            // Once the transform is gone, the getter returns 0 and the setter does nothing.
            std::weak_ptr<Platform::RectTransform> weak = target;
            tweens_[i] = Platform::Tween::To(
                [weak] {
                    auto locked = weak.lock();
                    return locked ? locked->AnchoredPosition().y : 0.0f;
                },
                [weak](float value) {
                    // Only y is animated. x is read again at each step, so a horizontal move made
                    // meanwhile is kept.
                    if (auto locked = weak.lock()) locked->SetAnchoredPosition({locked->AnchoredPosition().x, value});
                },
                y, positionAnimationDuration_);
        } else {
            target->SetAnchoredPosition({target->AnchoredPosition().x, y});
        }
    }
}

// The arguments are left unnamed because only the player's count is shown, and it is read from the
// provider. The provider test is needed since this can be called before SetContent.
void UIArmyInfoControllerBoss::RefreshUnits(int32_t, int32_t) {
    if (auto view = playerArmyInfo_.lock(); view && Provider() != nullptr)
        view->SetCount(Provider()->PlayerUnitsCount(), false);
}

// This layout has no enemy army view, so only the player's bonuses are set.
void UIArmyInfoControllerBoss::RefreshBonuses() {
    const auto [damage, health] = GetPlayerBonusesStrings();
    if (auto view = playerArmyInfo_.lock()) view->SetCollectionBonus(true, damage, health);
}

const Platform::SerializedMembers<UIArmyInfoControllerBoss>& UIArmyInfoControllerBoss::Serialized() {
    using M = Platform::SerializedMembers<UIArmyInfoControllerBoss>;
    static const M members{M::Member<&UIArmyInfoControllerBoss::content_>("_content"),
                           M::Member<&UIArmyInfoControllerBoss::timerView_>("_timerView"),
                           M::Member<&UIArmyInfoControllerBoss::playerArmyInfo_>("_playerArmyInfo"),
                           M::Member<&UIArmyInfoControllerBoss::captionDamage_>("_captionDamage"),
                           M::Member<&UIArmyInfoControllerBoss::targets_>("_targets"),
                           M::Member<&UIArmyInfoControllerBoss::positionPrepare_>("_positionPrepare"),
                           M::Member<&UIArmyInfoControllerBoss::positionBattle_>("_positionBattle"),
                           M::Member<&UIArmyInfoControllerBoss::positionAnimationDuration_>("_positionAnimationDuration")};
    return members;
}

// ---- the header

UIArmy::UIArmy() = default;
// Needed because the auto battle callback and the bus handler both refer to this object.
UIArmy::~UIArmy() { Unsubscribe(); }

// Call it before Initialize, which reads the slots once and builds the controller list from them.
void UIArmy::SetParts(Platform::SceneNode* content, const Controllers& controllers) {
    content_ = content != nullptr ? content->Handle() : Platform::NodeHandle();
    uiArmyDefault_ = controllers.Default;
    uiArmyMissions_ = controllers.Missions;
    uiArmyLibrary_ = controllers.Library;
    uiArmyArena_ = controllers.Arena;
    uiArmyBoss_ = controllers.Boss;
    uiArmyAutoTest_ = controllers.AutoTest;
}

void UIArmy::Initialize() {
    // A provider that is already set is kept, and the service locator is asked only when there is
    // none.
    if (!provider_) provider_ = ServiceLocator::Instance().GetInstance<BattleServiceClient>();
    using namespace Meta::Modes::BattleModeExtensions;
    // Each entry holds the address of a slot and the test for its mode. The lambdas capture
    // nothing, so the controllers can keep them after this function returns. In Arena mode the
    // arena test passes, while the Campaign, Library and HonorHunt tests fail and hide their
    // content.
    const std::pair<std::weak_ptr<AbstractUIArmyInfoController>*, AbstractUIArmyInfoController::UIArmyInfoControllerViewConditionDelegate>
        entries[] = {{&uiArmyDefault_, [](BattleMode mode) { return mode == BattleMode::Campaign; }},
                     {&uiArmyMissions_, [](BattleMode mode) { return IsMissions(mode); }},
                     {&uiArmyLibrary_, [](BattleMode mode) { return mode == BattleMode::Library; }},
                     {&uiArmyArena_, [](BattleMode mode) { return mode == BattleMode::Arena; }},
                     {&uiArmyBoss_, [](BattleMode mode) { return mode == BattleMode::HonorHunt; }},
                     {&uiArmyAutoTest_, [](BattleMode mode) { return IsAutoTest(mode); }}};
    // Cleared first, so that initializing again does not list a controller twice.
    controllers_.clear();
    for (const auto& [slot, condition] : entries) {
        auto controller = slot->lock();
        // An empty slot is left out, so a layout need not contain a controller for each mode.
        if (!controller) continue;
        controller->SetContent(condition, provider_);
        // The locked pointer is stored, not the weak slot, so Activate can use the list without
        // null checks.
        controllers_.push_back(controller);
    }
}

// Tests every condition again, since the battle mode may have changed since the last activation.
void UIArmy::Activate() {
    for (const auto& controller : controllers_) controller->RefreshContent();
}

void UIArmy::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    // The lambda captures this, so the returned handle has to be kept: Unsubscribe needs it to
    // remove the callback.
    autoBattleHandle_ = IAutoBattleSwitch::Current()->AddEnabledChanged([this] { OnAutoBattleChanged(); });
    ServiceBus::Instance().Subscribe<EventInventoryVisibility>(this, &UIArmy::OnInventoryVisibility);
}

void UIArmy::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (autoBattleHandle_) IAutoBattleSwitch::Current()->RemoveEnabledChanged(*autoBattleHandle_);
    // Cleared after removal, so an old handle is not used again after a later Subscribe.
    autoBattleHandle_.reset();
    ServiceBus::Instance().Unsubscribe<EventInventoryVisibility>(this, &UIArmy::OnInventoryVisibility);
}

// The header and the inventory take turns: content_ is hidden while the inventory is visible and
// comes back when the event reports it hidden.
void UIArmy::OnInventoryVisibility(const EventInventoryVisibility& event) {
    NodeActivation::SetActive(content_, !event.IsVisible());
}

// The callback carries no value, so the state is read from the switch and the hint names what it
// is now.
void UIArmy::OnAutoBattleChanged() {
    const bool enabled = IAutoBattleSwitch::Current()->IsEnabled();
    UIManager::Instance()->ShowHint(Localization::Get(enabled ? "AutoBattle_IsEnabled" : "AutoBattle_IsDisabled"));
}

const Platform::SerializedMembers<UIArmy>& UIArmy::Serialized() {
    using M = Platform::SerializedMembers<UIArmy>;
    static const M members{M::Member<&UIArmy::content_>("_content"),
                           M::Member<&UIArmy::uiArmyDefault_>("_uiArmyDefault"),
                           M::Member<&UIArmy::uiArmyMissions_>("_uiArmyMissions"),
                           M::Member<&UIArmy::uiArmyLibrary_>("_uiArmyLibrary"),
                           M::Member<&UIArmy::uiArmyArena_>("_uiArmyArena"),
                           M::Member<&UIArmy::uiArmyBoss_>("_uiArmyBoss"),
                           M::Member<&UIArmy::uiArmyAutoTest_>("_uiArmyAutoTest")};
    return members;
}

// ---- captions

UICurrentLevel::UICurrentLevel() = default;
UICurrentLevel::~UICurrentLevel() { Unsubscribe(); }

// The caption is written on activation and again after each completed level.
void UICurrentLevel::Activate() { Refresh(); }

void UICurrentLevel::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::Managers::EventLevelCompleted>(this, &UICurrentLevel::OnLevelCompleted);
}

// The handler is registered with this, so the destructor calls this too. The flag makes the second
// call do nothing.
void UICurrentLevel::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventLevelCompleted>(this, &UICurrentLevel::OnLevelCompleted);
}

void UICurrentLevel::Refresh() {
    auto caption = captionLevels_.lock();
    // Checked first, so without a caption neither the level service nor the localization is asked.
    if (!caption) return;
    const auto levels = ServiceLocator::Instance().GetInstance<Meta::Managers::LevelService>();
    caption->SetText(Ember::Format("{0} {1}", Localization::Get(LevelKey), levels->CurrentLevel()));
}

// Ignores the event's data and reads the level from the service, so the caption has one source in
// both cases.
void UICurrentLevel::OnLevelCompleted(const Meta::Managers::EventLevelCompleted&) { Refresh(); }

const Platform::SerializedMembers<UICurrentLevel>& UICurrentLevel::Serialized() {
    using M = Platform::SerializedMembers<UICurrentLevel>;
    static const M members{M::Member<&UICurrentLevel::captionLevels_>("_captionLevels")};
    return members;
}

UICurrentFloor::UICurrentFloor() = default;
UICurrentFloor::~UICurrentFloor() = default;

// There is no subscription here, so a change of floor shows up only at the next activation.
void UICurrentFloor::Activate() {
    auto caption = captionFloor_.lock();
    if (!caption) return;
    const auto library = ServiceLocator::Instance().GetInstance<Meta::Managers::LibraryService>();
    // The service counts floors from zero and the caption from one: floor 0 is shown as 1. The
    // level caption above adds nothing to its number.
    caption->SetText(Ember::Format("{0} {1}", Localization::Get(LocalizationKey), library->CurrentFloor() + 1));
}

const Platform::SerializedMembers<UICurrentFloor>& UICurrentFloor::Serialized() {
    using M = Platform::SerializedMembers<UICurrentFloor>;
    static const M members{M::Member<&UICurrentFloor::captionFloor_>("_captionFloor")};
    return members;
}

// Called from RegisterScreenComponentTypes. The abstract controller base is absent because only
// concrete components can be created, and some types from other headers are registered here as
// well. A new mode controller needs a line here besides its slot and its entry in
// UIArmy::Initialize.
void RegisterBattleHudHeaderTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIArmyTimerView>();
    ResourceTypes::Register<UIArmyInfoController>();
    ResourceTypes::Register<UIArmyInfoControllerArena>();
    ResourceTypes::Register<UIArmyInfoControllerBoss>();
    ResourceTypes::Register<UIArmy>();
    ResourceTypes::Register<UICurrentLevel>();
    ResourceTypes::Register<UICurrentFloor>();
    ResourceTypes::Register<UIUnitHpBarDamage>();
    ResourceTypes::Register<UIUnitHpBar>();
    ResourceTypes::Register<UIHeroCooldownBar>();
    ResourceTypes::Register<UIArmyInfoControllerAutoTest>();
    ResourceTypes::Register<UIBattleMoney>();
    ResourceTypes::Register<UICurrencyIconText3>();
    ResourceTypes::Register<UIMoneyFromBattlefield2>();
}

}  // namespace Client
