/*
 * Drives the test panel from scene set-up to teardown. Initialize builds the bar pools from their
 * templates, wires the buttons, restores the two switches and gives bars to units already on the
 * battlefield; after that, bus events add and release bars one unit at a time. Two maps keyed by
 * unit address record who has a bar, and CreateBars, ReleaseBars and ClearBars keep them in step
 * with the pools. Popup events put a time modifier under this object's address while the battle
 * report is open, and TearDown writes the switches back to the preferences.
 */
#include "client/ui/screens/UIArmyInfoControllerAutoTest.h"

#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/BattleHudSources.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "client/util/ScenePools.h"
#include "platform/DevicePreferences.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "records/modes/BattleMode.h"

namespace Client {

namespace {

// A key that was never written reads as "0", so both switches start off. Only the exact text "1"
// counts as on; "true" would read as off.
bool ReadSwitch(const char* key) { return Platform::Preferences::Current()->GetString(key, "0") == "1"; }

// Turns a failed service lookup into null, so the panel can be initialized with no battle set up.
// Only Ember::Exception is caught; other exceptions pass through.
Battle::Battlefield* CurrentBattlefield() {
    try {
        return ServiceLocator::Instance().GetInstance<Battle::BattlefieldService>()->CurrentBattlefield();
    } catch (const Ember::Exception&) {
        return nullptr;
    }
}

}  // namespace

UIArmyInfoControllerAutoTest::UIArmyInfoControllerAutoTest() = default;
UIArmyInfoControllerAutoTest::~UIArmyInfoControllerAutoTest() {
    // The bus holds a raw pointer to this object, so it must be taken off before the memory goes.
    // The call is qualified because virtual dispatch no longer reaches further subclasses in a
    // destructor, and panelSubscribed_ makes it harmless if Unsubscribe has already run.
    UIArmyInfoControllerAutoTest::Unsubscribe();
    // Covers destruction while the report is still open: without this, the modifier would stay
    // registered under a dead address and keep acting on game time. HasInstance is asked first so
    // that Instance() is not called when there is no controller.
    if (auto* time = GameTimeController::HasInstance() ? GameTimeController::Instance() : nullptr)
        time->RemoveModifier(this);
}

// Has to come before Initialize, which reads these parts once to build pools and wire buttons.
// Parts set later do not rebuild either.
void UIArmyInfoControllerAutoTest::SetParts(const Parts& parts) {
    nextTest_ = parts.nextTest;
    restartTest_ = parts.restartTest;
    statisticsButton_ = parts.statisticsButton;
    currentTestName_ = parts.currentTestName;
    buttonToggleHpBars_ = parts.buttonToggleHpBars;
    buttonToggleCooldownBars_ = parts.buttonToggleCooldownBars;
    playerAbilityBoss_ = parts.playerAbilityBoss;
    hpBarTemplates_ = parts.hpBarTemplates;
    hpBarParent_ = parts.hpBarParent;
    cooldownBarTemplate_ = parts.cooldownBarTemplate;
    cooldownBarParent_ = parts.cooldownBarParent;
}

void UIArmyInfoControllerAutoTest::Initialize() {
    // A second pass would subscribe the button handlers again. One click would then flip a switch
    // twice, say off to on to off, and seem to do nothing.
    if (initialized_) return;
    initialized_ = true;
    for (const auto& [group, tmpl] : hpBarTemplates_) {
        if (!tmpl) continue;
        // "Player" maps to 0 and any other group name to 1. CreateBars and ReleaseBars repeat this
        // mapping for units, so all three must change together. If two templates land on the same
        // key, the later pool replaces the earlier one.
        const int32_t key = group == "Player" ? 0 : 1;
        poolHpBar_[key] = std::make_unique<ComponentObjectPoolSceneNode<UIUnitHpBar>>(tmpl, hpBarParent_.Get());
    }
    // Without a template the pool stays null, and CreateBars then makes no cooldown bars.
    if (cooldownBarTemplate_) {
        poolCooldownBar_ =
            std::make_unique<ComponentObjectPoolSceneNode<UIHeroCooldownBar>>(cooldownBarTemplate_, cooldownBarParent_.Get());
    }
    // The runner is looked up at each click instead of being captured, so the button reaches
    // whichever runner is current at that moment.
    if (auto button = nextTest_.lock()) button->OnClick.Subscribe([] { IAutoTestRunnerControl::Current()->NextTest(); });
    if (auto button = restartTest_.lock())
        button->OnClick.Subscribe([] { IAutoTestRunnerControl::Current()->RestartTest(); });
    if (auto button = statisticsButton_.lock()) button->OnClick.Subscribe([this] { OpenBattleReport(); });
    if (auto toggle = buttonToggleHpBars_.lock()) toggle->Changed.Subscribe([this] { ToggleHpBars(); });
    if (auto toggle = buttonToggleCooldownBars_.lock()) toggle->Changed.Subscribe([this] { ToggleCooldownBars(); });
    isHpBarsEnabled_ = ReadSwitch(HpBarsKey);
    isCooldownBarsEnabled_ = ReadSwitch(CooldownBarsKey);
    // Set silently on purpose. The handlers above are already subscribed, and a notification would
    // flip the value just read: a stored "1" gives true, and ToggleHpBars would turn it back to
    // false.
    if (auto toggle = buttonToggleHpBars_.lock()) toggle->SetStateWithoutNotify(isHpBarsEnabled_);
    if (auto toggle = buttonToggleCooldownBars_.lock()) toggle->SetStateWithoutNotify(isCooldownBarsEnabled_);
    ClearBars();
    // Units created before this panel subscribed have already sent their event, so they are picked
    // up by a scan. This runs after the pools and switches are ready, because CreateBars uses
    // both.
    if (auto* battlefield = CurrentBattlefield()) {
        for (auto* unit : battlefield->Units) {
            if (unit != nullptr) CreateBars(*unit);
        }
    }
}

void UIArmyInfoControllerAutoTest::OpenBattleReport() {
    // The report popup comes from the battle report's own folder: reached by its name.
    const auto* overlay = UIManager::FindOverlayClass(BattleReportPopup);
    const auto factory = UIManager::FindSetupClass(BattleReportSetup);
    // Either lookup may find nothing, and the click is then ignored. The factory is called only
    // past this check.
    if (overlay == nullptr || factory == nullptr) return;
    UIManager::Instance()->ActivatePopup(*overlay, factory(), ActivationSettings::Default());
}

void UIArmyInfoControllerAutoTest::Subscribe() {
    // The base goes first and keeps its own flag, so its subscriptions do not depend on the one
    // tested below.
    AbstractUIArmyInfoController::Subscribe();
    // Subscribing twice would overwrite the popup tokens, and the first pair of popup handlers
    // could then no longer be removed.
    if (panelSubscribed_) return;
    panelSubscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventUnitCreated>(this, &UIArmyInfoControllerAutoTest::OnUnitCreated);
    bus.Subscribe<Battle::EventUnitDisposed>(this, &UIArmyInfoControllerAutoTest::OnUnitDisposed);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &UIArmyInfoControllerAutoTest::OnWarEndedBars);
    bus.Subscribe<EventAutoTestStart>(this, &UIArmyInfoControllerAutoTest::OnAutoTestStart);
    auto manager = UIManager::Instance();
    // A lambda cannot be named again later, so the returned token is what Unsubscribe uses to
    // remove it. The bus entries above need no token: they are found by object and method.
    popupOpenedToken_ = manager->OnPopupActivated.Subscribe(
        [this](UIOverlayBase& overlay, const AnalyticsOverlayMetadata*) { OnPopupActivated(overlay); });
    popupClosedToken_ = manager->OnPopupDeactivated.Subscribe([this](UIOverlayBase& overlay) { OnPopupDeactivated(overlay); });
}

void UIArmyInfoControllerAutoTest::Unsubscribe() {
    AbstractUIArmyInfoController::Unsubscribe();
    // Reached more than once in normal use, since the destructor calls this too; the flag lets
    // only the first call after a Subscribe do the work.
    if (!panelSubscribed_) return;
    panelSubscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventUnitCreated>(this, &UIArmyInfoControllerAutoTest::OnUnitCreated);
    bus.Unsubscribe<Battle::EventUnitDisposed>(this, &UIArmyInfoControllerAutoTest::OnUnitDisposed);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &UIArmyInfoControllerAutoTest::OnWarEndedBars);
    bus.Unsubscribe<EventAutoTestStart>(this, &UIArmyInfoControllerAutoTest::OnAutoTestStart);
    // Tested because this also runs from the destructor, when there may be no manager left.
    if (auto manager = UIManager::Instance()) {
        manager->OnPopupActivated.Unsubscribe(popupOpenedToken_);
        manager->OnPopupDeactivated.Unsubscribe(popupClosedToken_);
    }
}

// The switches are saved here and not at each click. On is written as "1" and off as "0", the form
// ReadSwitch expects.
void UIArmyInfoControllerAutoTest::TearDown() {
    ClearBars();
    auto preferences = Platform::Preferences::Current();
    preferences->SetString(HpBarsKey, isHpBarsEnabled_ ? "1" : "0");
    preferences->SetString(CooldownBarsKey, isCooldownBarsEnabled_ ? "1" : "0");
}

// The maps share ownership of the bars, so the bars are still alive after ReleaseAll and can be
// detached from their units. Clearing the maps matters as well: a stale address left as a key
// could match a new unit allocated at the same place, which would then get no health bar.
void UIArmyInfoControllerAutoTest::ClearBars() {
    for (auto& [group, pool] : poolHpBar_) pool->ReleaseAll();
    if (poolCooldownBar_) poolCooldownBar_->ReleaseAll();
    for (auto& [unit, bar] : dictionaryHpBars_) bar->SetModel(nullptr);
    for (auto& [unit, bar] : dictionaryCooldownBars_) bar->SetModel(nullptr);
    dictionaryHpBars_.clear();
    dictionaryCooldownBars_.clear();
}

void UIArmyInfoControllerAutoTest::CreateBars(Battle::Unit& unit) {
    // A unit can be met both by the scan in Initialize and by its creation event; the second call
    // stops here, so it does not get a second health bar.
    if (dictionaryHpBars_.count(&unit) != 0) return;
    // find() is used rather than operator[], which would insert a null pool for a group without a
    // template.
    if (auto pool = poolHpBar_.find(unit.Group == Battle::CharacterGroup::Player ? 0 : 1); pool != poolHpBar_.end()) {
        auto bar = pool->second->Get();
        bar->SetModel(&unit);
        // Bars are made even while switched off and merely hidden, so a toggle only has to change
        // the visibility of the existing ones.
        bar->SetVisibility(isHpBarsEnabled_);
        dictionaryHpBars_[&unit] = bar;
    }
    if (unit.IsHero() && poolCooldownBar_) {
        auto bar = poolCooldownBar_->Get();
        bar->SetModel(&unit);
        bar->SetVisibility(isCooldownBarsEnabled_);
        dictionaryCooldownBars_[&unit] = bar;
    }
}

// The unit must still be readable here, because its group selects the pool, and that group must be
// the one it had in CreateBars, or the bar goes back to the wrong pool. A unit without bars is
// simply skipped.
void UIArmyInfoControllerAutoTest::ReleaseBars(const Battle::Unit* unit) {
    if (auto found = dictionaryHpBars_.find(unit); found != dictionaryHpBars_.end()) {
        // Detached before it returns to the pool, so that an idle bar does not point at a disposed
        // unit.
        found->second->SetModel(nullptr);
        if (auto pool = poolHpBar_.find(unit->Group == Battle::CharacterGroup::Player ? 0 : 1); pool != poolHpBar_.end())
            pool->second->Release(found->second);
        // Comes last, since erasing invalidates the iterator that the lines above still read.
        dictionaryHpBars_.erase(found);
    }
    if (auto found = dictionaryCooldownBars_.find(unit); found != dictionaryCooldownBars_.end()) {
        found->second->SetModel(nullptr);
        if (poolCooldownBar_) poolCooldownBar_->Release(found->second);
        dictionaryCooldownBars_.erase(found);
    }
}

void UIArmyInfoControllerAutoTest::ToggleHpBars() {
    // The flag is flipped rather than read from the toggle, so the two agree only because
    // Initialize sets the toggle to the same starting value.
    isHpBarsEnabled_ = !isHpBarsEnabled_;
    for (auto& [unit, bar] : dictionaryHpBars_) bar->SetVisibility(isHpBarsEnabled_);
}

void UIArmyInfoControllerAutoTest::ToggleCooldownBars() {
    isCooldownBarsEnabled_ = !isCooldownBarsEnabled_;
    for (auto& [unit, bar] : dictionaryCooldownBars_) bar->SetVisibility(isCooldownBarsEnabled_);
}

void UIArmyInfoControllerAutoTest::ShowTestName() {
    if (auto label = currentTestName_.lock()) label->SetText(IAutoTestRunnerControl::Current()->GetCurrentTestName());
}

// The arguments are ignored in both refresh calls: each is just an occasion to fetch the name
// again, so the caption follows the runner from test to test.
void UIArmyInfoControllerAutoTest::RefreshWar(bool) { ShowTestName(); }
void UIArmyInfoControllerAutoTest::RefreshUnits(int32_t, int32_t) { ShowTestName(); }

void UIArmyInfoControllerAutoTest::OnUnitCreated(const Battle::EventUnitCreated& event) {
    if (event.Unit != nullptr) CreateBars(*event.Unit);
}

void UIArmyInfoControllerAutoTest::OnUnitDisposed(const Battle::EventUnitDisposed& event) {
    if (event.Unit != nullptr) ReleaseBars(event.Unit);
}

void UIArmyInfoControllerAutoTest::OnWarEndedBars(const Battle::EventWarManagerWarEnded&) {
    // No bar may outlive the battle's units.
    ClearBars();
}

void UIArmyInfoControllerAutoTest::OnAutoTestStart(const EventAutoTestStart&) {
    // Evaluated anew at each test start, since the mode may differ between tests. A missing
    // provider counts as no boss and hides the node.
    const bool boss = Provider() != nullptr && Provider()->CurrentBattleMode() == Meta::Modes::BattleMode::AutoTestBoss;
    NodeActivation::SetActive(playerAbilityBoss_, boss);
}

void UIArmyInfoControllerAutoTest::OnPopupActivated(UIOverlayBase& overlay) {
    const auto* report = UIManager::FindOverlayClass(BattleReportPopup);
    // The manager reports every popup, so others are filtered out by class. If the report class is
    // not registered, nothing ever matches and time is left alone.
    if (report == nullptr || !report->IsA(overlay)) return;
    // The factor 0 holds game time. The modifier is keyed by this object, so the matching
    // RemoveModifier(this) lifts this hold and not one set by another owner.
    if (auto* time = GameTimeController::Instance()) time->SetModifier(this, "UIArmyInfoControllerAutoTest", 0.0f);
}

void UIArmyInfoControllerAutoTest::OnPopupDeactivated(UIOverlayBase& overlay) {
    const auto* report = UIManager::FindOverlayClass(BattleReportPopup);
    if (report == nullptr || !report->IsA(overlay)) return;
    // The same class test as on opening, so closing some other popup while the report is up does
    // not restart time.
    if (auto* time = GameTimeController::Instance()) time->RemoveModifier(this);
}

const Platform::SerializedMembers<UIArmyInfoControllerAutoTest>& UIArmyInfoControllerAutoTest::Serialized() {
    using M = Platform::SerializedMembers<UIArmyInfoControllerAutoTest>;
    using T = UIArmyInfoControllerAutoTest;
    // Built once, on the first call, and shared by later ones. The inherited content_ and
    // timerView_ are listed along with the panel's own parts; switches, maps, pools and tokens are
    // run-time state and stay out. A field can be renamed freely, but its string is the name the
    // data is bound by.
    static const M members{M::Member<&T::content_>("_content"),
                           M::Member<&T::timerView_>("_timerView"),
                           M::Member<&T::nextTest_>("_nextTest"),
                           M::Member<&T::restartTest_>("_restartTest"),
                           M::Member<&T::statisticsButton_>("_statisticsButton"),
                           M::Member<&T::currentTestName_>("_currentTestName"),
                           M::Member<&T::buttonToggleHpBars_>("_buttonToggleHpBars"),
                           M::Member<&T::buttonToggleCooldownBars_>("_buttonToggleCooldownBars"),
                           M::Member<&T::playerAbilityBoss_>("_playerAbilityBoss"),
                           M::Member<&T::hpBarTemplates_>("_hpBarTemplates"),
                           M::Member<&T::hpBarParent_>("_hpBarParent"),
                           M::Member<&T::cooldownBarTemplate_>("_cooldownBarTemplate"),
                           M::Member<&T::cooldownBarParent_>("_cooldownBarParent")};
    return members;
}

}  // namespace Client
