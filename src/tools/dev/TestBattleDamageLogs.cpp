/*
 * Shows battle damage as a scrolling list of rows, one for each hit, miss or evasion. While the
 * panel is enabled, bus events pass through the handlers to GetPoolElement, which supplies a row,
 * reusing the oldest when the list is full, and the row then fills its own labels, icon and
 * colours. Times are measured from the last war start, or from the moment the panel was enabled.
 * The logs toggle and the unmodified-damage switch are read from stored switches and written back
 * when the panel is disabled.
 */
#include "tools/dev/TestBattleDamageLogs.h"

#include <limits>
#include <mutex>

#include "base/Format.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/util/ScenePools.h"
#include "config/battle/IUnit.h"
#include "math/F64.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

using Client::ServiceBus;
namespace HealthEvents = BusEvents::Units::HealthAbilities;

// ---- UICheatsTestBattleDamageLogsSettings

void UICheatsTestBattleDamageLogsSettings::LoadSettings() { ShowUnmodified = DevPanelKit::ReadSwitch(PanelName, SwitchName); }

// ShowUnmodified is shared by all rows and is only held in memory until this call; the panel makes
// it from OnDisable.
void UICheatsTestBattleDamageLogsSettings::SaveSettings() { DevPanelKit::WriteSwitch(PanelName, SwitchName, ShowUnmodified); }

// ---- UICheatsTestBattleDamageLogsElement

UICheatsTestBattleDamageLogsElement::UICheatsTestBattleDamageLogsElement() = default;
UICheatsTestBattleDamageLogsElement::~UICheatsTestBattleDamageLogsElement() = default;

// With the switch on, a hit of 80 reduced from 100 reads "80 (100)"; with it off, or with equal
// amounts, it reads "80". The comparison uses the exact values before rounding, so 80.2 against
// 80.4 still gives "80 (80)".
std::string UICheatsTestBattleDamageLogsElement::DamageText(const Battle::Damage& damage) {
    const int32_t amount = FixMath::F64::RoundToInt(damage.DamageAmount);
    if (UICheatsTestBattleDamageLogsSettings::ShowUnmodified && damage.UnmodifiedDamage != damage.DamageAmount) {
        return Ember::Format("{0} ({1})", amount, FixMath::F64::RoundToInt(damage.UnmodifiedDamage));
    }
    return std::to_string(amount);
}

// Hits, misses and evasions share SetContent and differ only in the amount text and its colour.
void UICheatsTestBattleDamageLogsElement::SetDamage(int32_t index, const Battle::Damage& damage, float timeFromStart) {
    SetContent(index, damage, DamageText(damage), DamageColor, timeFromStart);
}

void UICheatsTestBattleDamageLogsElement::SetMiss(int32_t index, const Battle::Damage& damage, float timeFromStart) {
    SetContent(index, damage, "MISS", MissColor, timeFromStart);
}

void UICheatsTestBattleDamageLogsElement::SetEvasion(int32_t index, const Battle::Damage& damage, float timeFromStart) {
    SetContent(index, damage, "EVASION", EvasionColor, timeFromStart);
}

// Fills a row that may have been used before, so everything the previous event set has to be
// overwritten. Each widget is held weakly and is skipped if it is gone.
void UICheatsTestBattleDamageLogsElement::SetContent(int32_t index, const Battle::Damage& damage,
                                                     const std::string& damageText, Platform::Color damageTextColor,
                                                     float timeFromStart) {
    index_ = index;
    SetBackground(index);
    if (auto label = damager_.lock()) SetUnit(*label, damage.Source);
    if (auto label = target_.lock()) SetUnit(*label, damage.Target);
    if (auto icon = damageType_.lock()) {
        // Only the type "Melee" gets the melee sprite; a missing type and every other type fall to
        // the ranged one.
        icon->SetSprite(damage.DamageType && *damage.DamageType == "Melee" ? meleeDamageSprite_ : rangeDamageSprite_);
    }
    if (auto label = damageAmount_.lock()) {
        label->SetText(damageText);
        label->SetColor(damageTextColor);
    }
    if (auto label = timeFromStart_.lock()) label->SetText(DevPanelKit::FormatFixed(timeFromStart, 1));
}

void UICheatsTestBattleDamageLogsElement::SetBackground(int32_t index) {
    // The panel numbers its rows consecutively, so neighbours alternate: row 7 is odd and row 8
    // even. Comparing with zero also treats negative odd numbers as odd.
    if (auto image = background_.lock()) image->SetColor(index % 2 != 0 ? backgroundColorOdd_ : backgroundColorEven_);
}

// A damage record may lack a source or target, which shows as "none" in the player colour. A unit
// with id 17 and no config shows as "/17". Every group other than Player gets the enemy colour.
void UICheatsTestBattleDamageLogsElement::SetUnit(Platform::Label& label, const Battle::Unit* unit) const {
    if (unit == nullptr) {
        label.SetText("none");
        label.SetColor(playerColor_);
        return;
    }
    label.SetText(Ember::Format("{0}/{1}", unit->Config ? unit->Config->Key() : std::string(), unit->Id()));
    label.SetColor(unit->Group != Battle::CharacterGroup::Player ? enemyColor_ : playerColor_);
}

const Platform::SerializedMembers<UICheatsTestBattleDamageLogsElement>& UICheatsTestBattleDamageLogsElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsTestBattleDamageLogsElement>;
    using T = UICheatsTestBattleDamageLogsElement;
    // Binds the layout's keys to the members; the table is built once, on the first call.
    static const M members{M::Member<&T::background_>("_background"),
                           M::Member<&T::damager_>("_damager"),
                           M::Member<&T::damageType_>("_damageType"),
                           M::Member<&T::target_>("_target"),
                           M::Member<&T::damageAmount_>("_damageAmount"),
                           M::Member<&T::timeFromStart_>("_timeFromStart"),
                           M::Member<&T::meleeDamageSprite_>("_meleeDamageSprite"),
                           M::Member<&T::rangeDamageSprite_>("_rangeDamageSprite"),
                           M::Member<&T::playerColor_>("_playerColor"),
                           M::Member<&T::enemyColor_>("_enemyColor"),
                           M::Member<&T::backgroundColorEven_>("_backgroundColorEven"),
                           M::Member<&T::backgroundColorOdd_>("_backgroundColorOdd")};
    return members;
}

// ---- UICheatsTestBattleDamageLogs

UICheatsTestBattleDamageLogs::UICheatsTestBattleDamageLogs() = default;

UICheatsTestBattleDamageLogs::~UICheatsTestBattleDamageLogs() {
    // OnDisable clears the flag, so this applies only to a panel destroyed while shown, whose
    // handlers must not stay on the bus.
    if (shown_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<HealthEvents::EventUnitDamaged>(this, &UICheatsTestBattleDamageLogs::OnUnitDamaged);
        bus.Unsubscribe<HealthEvents::EventUnitMissed>(this, &UICheatsTestBattleDamageLogs::OnUnitMissed);
        bus.Unsubscribe<HealthEvents::EventUnitEvadedDamage>(this, &UICheatsTestBattleDamageLogs::OnUnitEvadedDamage);
        bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &UICheatsTestBattleDamageLogs::OnWarStarted);
    }
}

void UICheatsTestBattleDamageLogs::OnCreate() {
    // Without a row template there is no pool, and the event handlers then return without logging.
    if (elementTemplate_) {
        pool_ = std::make_unique<Client::ComponentObjectPoolSceneNode<UICheatsTestBattleDamageLogsElement>>(
            elementTemplate_, root_.Get());
    }
    // The settings block starts hidden; ButtonSettingsClicked flips it.
    if (Platform::SceneNode* settings = sceneNodeSettings_.Get()) Platform::Engine::Current()->SetActive(*settings, false);
    DevPanelKit::OnClick(buttonSettings_, [this] { ButtonSettingsClicked(); });
    // The stored value must be loaded before the slider is set from it below.
    UICheatsTestBattleDamageLogsSettings::LoadSettings();
    if (auto slider = toggleShowUnmodified_.lock()) {
        // The lambda captures nothing, because the switch is static; it stays valid whatever
        // happens to this panel.
        slider->OnSliderButtonClicked.Subscribe([](bool isOn) { UICheatsTestBattleDamageLogsSettings::ShowUnmodified = isOn; });
        slider->SetState(UICheatsTestBattleDamageLogsSettings::ShowUnmodified, false);
    }
}

void UICheatsTestBattleDamageLogs::OnEnable() {
    // A second enable would double the subscriptions and so log each event twice.
    if (shown_) return;
    shown_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<HealthEvents::EventUnitDamaged>(this, &UICheatsTestBattleDamageLogs::OnUnitDamaged);
    bus.Subscribe<HealthEvents::EventUnitMissed>(this, &UICheatsTestBattleDamageLogs::OnUnitMissed);
    bus.Subscribe<HealthEvents::EventUnitEvadedDamage>(this, &UICheatsTestBattleDamageLogs::OnUnitEvadedDamage);
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &UICheatsTestBattleDamageLogs::OnWarStarted);
    if (auto toggle = logsToggle_.lock()) {
        toggleToken_ = toggle->Changed.Subscribe([this] { OnLogsToggled(); });
        // The stored state is put into the toggle without a notification, so OnLogsToggled is
        // called directly below to show or hide the list accordingly.
        toggle->SetStateWithoutNotify(DevPanelKit::ReadSwitch(LogsSwitchPanel, LogsSwitchName));
    }
    OnLogsToggled();
    // Gives rows a sensible time even if the panel is enabled in the middle of a war, when no
    // start event will come.
    ResetTime();
}

void UICheatsTestBattleDamageLogs::OnDisable() {
    // Mirrors OnEnable, and the flag makes a disable without a matching enable do nothing, so
    // switches that were never shown are not written.
    if (!shown_) return;
    shown_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<HealthEvents::EventUnitDamaged>(this, &UICheatsTestBattleDamageLogs::OnUnitDamaged);
    bus.Unsubscribe<HealthEvents::EventUnitMissed>(this, &UICheatsTestBattleDamageLogs::OnUnitMissed);
    bus.Unsubscribe<HealthEvents::EventUnitEvadedDamage>(this, &UICheatsTestBattleDamageLogs::OnUnitEvadedDamage);
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &UICheatsTestBattleDamageLogs::OnWarStarted);
    if (auto toggle = logsToggle_.lock()) toggle->Changed.Unsubscribe(toggleToken_);
    toggleToken_ = 0;
    // This is where both switches are stored; clicks before this point change only the live state.
    DevPanelKit::WriteSwitch(LogsSwitchPanel, LogsSwitchName, LogsOn());
    UICheatsTestBattleDamageLogsSettings::SaveSettings();
}

// A missing toggle counts as off.
bool UICheatsTestBattleDamageLogs::LogsOn() const {
    auto toggle = logsToggle_.lock();
    return toggle && toggle->IsOn();
}

// Uses game time, so with a start at 120 an event at 130.5 is stamped 10.5.
float UICheatsTestBattleDamageLogs::TimeFromStart() const { return Platform::Time::GameTime() - startTime_; }

void UICheatsTestBattleDamageLogs::ResetTime() { startTime_ = Platform::Time::GameTime(); }

void UICheatsTestBattleDamageLogs::OnUnitDamaged(const HealthEvents::EventUnitDamaged& event) {
    // The checks come before the counter is raised, so a dropped event leaves no gap in the row
    // numbers. The miss and evasion handlers follow the same rule.
    if (event.Damage == nullptr || !pool_) return;
    GetPoolElement().SetDamage(++innerCounter_, *event.Damage, TimeFromStart());
}

void UICheatsTestBattleDamageLogs::OnUnitMissed(const HealthEvents::EventUnitMissed& event) {
    if (event.Damage == nullptr || !pool_) return;
    GetPoolElement().SetMiss(++innerCounter_, *event.Damage, TimeFromStart());
}

void UICheatsTestBattleDamageLogs::OnUnitEvadedDamage(const HealthEvents::EventUnitEvadedDamage& event) {
    if (event.Damage == nullptr || !pool_) return;
    GetPoolElement().SetEvasion(++innerCounter_, *event.Damage, TimeFromStart());
}

void UICheatsTestBattleDamageLogs::OnWarStarted(const Battle::EventWarManagerWarStarted&) {
    // The clock restarts and the old rows go back to the pool, but innerCounter_ is kept, so
    // numbering and background alternation run on from one war to the next.
    ResetTime();
    if (pool_) {
        for (const auto& row : queue_) pool_->Release(row);
    }
    queue_.clear();
}

// Returns a row ready to be filled, already placed last in the list. The queue runs from oldest to
// newest, which is why the front is the one to give up.
UICheatsTestBattleDamageLogsElement& UICheatsTestBattleDamageLogs::GetPoolElement() {
    // With a limit of 3 and three rows shown, the fourth event releases the first row before
    // taking one, so three remain. The empty check protects front() when the limit is zero or
    // negative; one row is then still shown. The cast keeps the comparison signed, as a negative
    // limit would otherwise turn into a huge unsigned number.
    if (!queue_.empty() && static_cast<int64_t>(queue_.size()) >= damageLogLength_) {
        pool_->Release(queue_.front());
        queue_.pop_front();
    }
    auto row = pool_->Get();
    if (row->Node() != nullptr) {
        // A reused row may still sit at its old place among its siblings, so it is moved behind
        // all of them to match the queue.
        Platform::Engine::Current()->SetSiblingIndex(*row->Node(), std::numeric_limits<int32_t>::max());
    }
    queue_.push_back(row);
    return *row;
}

// Changes visibility only: the handlers do not look at the toggle, so rows keep being collected
// while the list is hidden and are there when it is switched on again.
void UICheatsTestBattleDamageLogs::OnLogsToggled() {
    const bool on = LogsOn();
    auto engine = Platform::Engine::Current();
    if (Platform::SceneNode* root = root_.Get()) engine->SetActive(*root, on);
    if (auto button = buttonSettings_.lock(); button && button->Node() != nullptr) engine->SetActive(*button->Node(), on);
}

void UICheatsTestBattleDamageLogs::ButtonSettingsClicked() {
    if (Platform::SceneNode* settings = sceneNodeSettings_.Get()) {
        // Flips the block's own active flag, not whether it is visible through its parents.
        Platform::Engine::Current()->SetActive(*settings, !settings->ActiveSelf());
    }
}

const Platform::SerializedMembers<UICheatsTestBattleDamageLogs>& UICheatsTestBattleDamageLogs::Serialized() {
    using M = Platform::SerializedMembers<UICheatsTestBattleDamageLogs>;
    using T = UICheatsTestBattleDamageLogs;
    // The row limit damageLogLength_ is also a layout value, so it can be tuned without touching
    // the code.
    static const M members{M::Member<&T::logsToggle_>("_logsToggle"),
                           M::Member<&T::root_>("_root"),
                           M::Member<&T::elementTemplate_>("_elementTemplate"),
                           M::Member<&T::damageLogLength_>("_damageLogLength"),
                           M::Member<&T::sceneNodeSettings_>("_sceneNodeSettings"),
                           M::Member<&T::buttonSettings_>("_buttonSettings"),
                           M::Member<&T::toggleShowUnmodified_>("_toggleShowUnmodified")};
    return members;
}

void RegisterDamageLogTypes() {
    // The flag makes repeated or concurrent calls register the two types once.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsTestBattleDamageLogs>();
        Platform::ResourceTypes::Register<UICheatsTestBattleDamageLogsElement>();
    });
}

}  // namespace DevTools
