/*
 * Connects battle events to pooled cards drawn over the units. While shown, the panel listens to
 * the service bus for damage, healing and disposal, and keeps a map from unit to card. It also
 * owns a subscriber that copies a unit's modifier table on modifier events and then runs that
 * unit's callback, on which the card rebuilds its rows. Health and screen position are polled in
 * the card's Update instead. Cards hold raw pointers to the unit and to the subscriber, so a card
 * must be cleared before either goes away; OnDisable and OnUnitDisposed keep to that order.
 */
#include "tools/dev/BattleInspector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "base/Format.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/util/F64Convert.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/UnitSetConfig.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

using Battle::CharacterGroup;
using Client::ServiceBus;
using Meta::Army::ModifierType;
namespace ModifierEvents = BusEvents::Battle::Modifiers;
namespace HealthEvents = BusEvents::Units::HealthAbilities;

namespace {

// The rows' order on a card; not the types' numeric order.
constexpr ModifierType RowOrder[] = {
    ModifierType::AttackMultiplier, ModifierType::DamageMultiplier, ModifierType::HpMultiplier,
    ModifierType::SpeedMultiplier,  ModifierType::AspdMultiplier,   ModifierType::AoeAttackMultiplier,
    ModifierType::HealMultiplier,   ModifierType::ReflectSum,       ModifierType::EvasionSum,
    ModifierType::MissSum};

// May be null: callers either test the result or ask HasInstance first.
Client::LifetimePool2* Pools() { return Client::LifetimePool2::Instance(); }

// Makes a pool for the template unless one exists, so it can be called again before an instance is
// taken. A null template or a missing pool service is passed over without error.
template <class T>
void EnsurePool(const std::shared_ptr<const Platform::NodeTemplate>& original) {
    auto* pools = Pools();
    if (original && pools != nullptr && !pools->ContainsPool(*original)) pools->AddPool<T>(original, 0);
}

// The unit's table copied level by level, in insertion order.
UICheatsModifierSubscriber::ModifierTable CopyTable(const Battle::Unit& unit) {
    // A real copy rather than a view: cards read it through GetModifiers without depending on
    // later changes to the unit's own table.
    UICheatsModifierSubscriber::ModifierTable copy;
    for (const auto& [type, byName] : unit.Modifiers) {
        UICheatsModifierSubscriber::ModifiersByName names;
        for (const auto& [name, modifier] : byName) names.Add(name, modifier);
        copy.Add(type, names);
    }
    return copy;
}

// A float amount truncated toward zero into 32 bits, saturating.
int32_t Truncate(float value) {
    // NaN has no integer value and fails both range tests below, so it would reach the cast, which
    // is undefined for it.
    if (std::isnan(value)) return 0;
    // Both int32 limits are exact in a double but the upper one is not in a float, so the
    // comparison is done in double. 12.9 gives 12, -3.7 gives -3 and 3e9 gives 2147483647.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(truncated);
}

// Does nothing when the component has expired or has no node.
template <class C>
void SetNodeActive(const std::weak_ptr<C>& component, bool active) {
    if (auto locked = component.lock(); locked && locked->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*locked->Node(), active);
    }
}

}  // namespace

// ---- UICheatsModifierSubscriber

UICheatsModifierSubscriber::UICheatsModifierSubscriber() {
    // The bus is given this object's address, which is why the class cannot be copied and must
    // unsubscribe before it dies.
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<ModifierEvents::EventModifierAdded>(this, &UICheatsModifierSubscriber::OnModifierAdded);
    bus.Subscribe<ModifierEvents::EventModifierRemoved>(this, &UICheatsModifierSubscriber::OnModifierRemoved);
    subscribed_ = true;
}

UICheatsModifierSubscriber::~UICheatsModifierSubscriber() { Dispose(); }

// Can be called more than once: the flag makes the destructor's call a no-op after an explicit
// one. The unsubscribe calls must name the same handlers as the constructor.
void UICheatsModifierSubscriber::Dispose() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<ModifierEvents::EventModifierAdded>(this, &UICheatsModifierSubscriber::OnModifierAdded);
    bus.Unsubscribe<ModifierEvents::EventModifierRemoved>(this, &UICheatsModifierSubscriber::OnModifierRemoved);
}

// The table is copied before the callback runs, because the callback reads it back through
// GetModifiers. The callback runs inside this call, so the caller's own state must be ready
// beforehand.
void UICheatsModifierSubscriber::AddUnitModifiersChangedCallback(const Battle::Unit& unit,
                                                                 std::function<void()> callback) {
    ModifierState& state = state_[&unit];
    state.Changed = std::move(callback);
    state.Modifiers = CopyTable(unit);
    if (state.Changed) state.Changed();
}

// Only the callback is dropped. Later events still refresh the copy, and a unit that was never
// added is ignored.
void UICheatsModifierSubscriber::RemoveUnitModifiersChangedCallback(const Battle::Unit& unit) {
    if (auto found = state_.find(&unit); found != state_.end()) found->second.Changed = nullptr;
}

// Null means either an unknown unit or no modifiers entry of that type. The pointer leads into the
// stored copy, which the next Refresh of that unit replaces, so use it at once and do not keep it.
const UICheatsModifierSubscriber::ModifiersByName* UICheatsModifierSubscriber::GetModifiers(const Battle::Unit& unit,
                                                                                            ModifierType type) const {
    auto found = state_.find(&unit);
    if (found == state_.end()) return nullptr;
    return found->second.Modifiers.ValueOrNull(type);
}

void UICheatsModifierSubscriber::OnModifierAdded(const ModifierEvents::EventModifierAdded& event) { Refresh(event.Unit); }

void UICheatsModifierSubscriber::OnModifierRemoved(const ModifierEvents::EventModifierRemoved& event) {
    Refresh(event.Unit);
}

// Runs for whichever unit the event names, with or without a card. A unit seen for the first time
// gets an entry with an empty callback, so its table is copied and nothing is called.
void UICheatsModifierSubscriber::Refresh(const Battle::Unit* unit) {
    if (unit == nullptr) return;
    ModifierState& state = state_[unit];
    state.Modifiers = CopyTable(*unit);
    // A copy: the callback may replace or drop itself.
    if (auto changed = state.Changed) changed();
}

// ---- UICheatsBattleInfoUnitStatsModifier

UICheatsBattleInfoUnitStatsModifier::UICheatsBattleInfoUnitStatsModifier() = default;
UICheatsBattleInfoUnitStatsModifier::~UICheatsBattleInfoUnitStatsModifier() = default;

void UICheatsBattleInfoUnitStatsModifier::SetContent(const Meta::Army::Modifier& modifier) {
    SetContent(modifier.Type, modifier.Value);
}

// Linear search by the type's name; the first match wins and a type without an entry gets the
// default settings. The result refers to a member of this row and lives as long as the row does.
const UICheatsBattleInfoUnitStatsModifier::ModifierSettings& UICheatsBattleInfoUnitStatsModifier::SettingsOf(
    ModifierType type) const {
    const std::string_view name = Meta::Army::ToString(type);
    for (const auto& [key, settings] : modifierSettings_) {
        if (key == name) return settings;
    }
    return defaultModifierSettings_;
}

// Icon and label are set independently, so a row lacking one still shows the other. The format
// comes from the settings: the default "{0}" prints the bare value, and text around the
// placeholder is kept.
void UICheatsBattleInfoUnitStatsModifier::SetContent(ModifierType type, float value) {
    const ModifierSettings& settings = SettingsOf(type);
    if (auto icon = icon_.lock()) icon->SetSprite(settings.Icon);
    if (auto label = value_.lock()) label->SetText(Ember::Format(settings.Format, value));
}

std::string UICheatsBattleInfoUnitStatsModifier::Text() const {
    auto label = value_.lock();
    return label ? label->Text() : std::string();
}

const Platform::SerializedMembers<UICheatsBattleInfoUnitStatsModifier::ModifierSettings>&
UICheatsBattleInfoUnitStatsModifier::ModifierSettings::Serialized() {
    using M = Platform::SerializedMembers<ModifierSettings>;
    // Built once, on the first call. The quoted names identify the members, so renaming a C++
    // field does not require changing its string.
    static const M members{M::Member<&ModifierSettings::Format>("Format"), M::Member<&ModifierSettings::Icon>("Icon")};
    return members;
}

const Platform::SerializedMembers<UICheatsBattleInfoUnitStatsModifier>& UICheatsBattleInfoUnitStatsModifier::Serialized() {
    using M = Platform::SerializedMembers<UICheatsBattleInfoUnitStatsModifier>;
    using T = UICheatsBattleInfoUnitStatsModifier;
    static const M members{M::Member<&T::icon_>("_icon"), M::Member<&T::value_>("_value"),
                           M::Member<&T::modifierSettings_>("_modifierSettings"),
                           M::Member<&T::defaultModifierSettings_>("_defaultModifierSettings")};
    return members;
}

// ---- UICheatsBattleInfoUnitStats

UICheatsBattleInfoUnitStats::UICheatsBattleInfoUnitStats() : Platform::Component(Platform::ComponentUpdates::Update) {}

// The registered callback captures this card, so it has to be withdrawn before the card dies.
// After Clear both pointers are null and nothing is left to do.
UICheatsBattleInfoUnitStats::~UICheatsBattleInfoUnitStats() {
    if (modifierSubscriber_ != nullptr && unit_ != nullptr) modifierSubscriber_->RemoveUnitModifiersChangedCallback(*unit_);
}

void UICheatsBattleInfoUnitStats::OnCreate() {
    // May find nothing yet; Update looks again until the service is there.
    healthService_ = DevPanelKit::FindService<Battle::HealthService>();
    EnsurePool<UICheatsBattleInfoUnitStatsModifier>(modifierTemplate_);
}

// The token is kept so that OnDisable can remove exactly this handler; the two must stay paired,
// or a reused card would react twice to one tap.
void UICheatsBattleInfoUnitStats::OnEnable() {
    if (auto button = closeButton_.lock()) closeToken_ = button->OnClick.Subscribe([this] { OnCloseButtonClick(); });
}

void UICheatsBattleInfoUnitStats::OnDisable() {
    if (auto button = closeButton_.lock()) button->OnClick.Unsubscribe(closeToken_);
    closeToken_ = 0;
    // The rows belong to the modifier pool, so a disabled card hands them back. After Clear the
    // list is already empty and this does nothing.
    ClearModifiers();
}

// Sets up a card that may have served another unit before, so each shown part is overwritten or
// emptied here. The unit and the subscriber are borrowed and must outlive the card's use, until
// Clear.
void UICheatsBattleInfoUnitStats::SetContent(Battle::Unit& unit, UICheatsModifierSubscriber& subscriber,
                                             std::function<void(Battle::Unit&)> closeCallback) {
    unit_ = &unit;
    modifierSubscriber_ = &subscriber;
    closeCallback_ = std::move(closeCallback);
    // Calls back at once and so builds the first rows. unit_ and modifierSubscriber_ must be set
    // by now, since AddModifiers returns without rows when either is null.
    subscriber.AddUnitModifiersChangedCallback(unit, [this] { OnUnitModifiersChanged(); });
    if (auto background = background_.lock()) {
        // Two colours only: a group other than Player gets the enemy colour.
        background->SetColor(unit.Group == CharacterGroup::Player ? PlayerColor : EnemyColor);
    }
    // A unit with key "archer" and level 3 reads "archer|3lvl". With no stats or level 0 the key
    // stands alone, and without a config the key part is empty.
    std::string caption = unit.Config ? unit.Config->Key() : std::string();
    if (unit.Stats && unit.Stats->Level() > 0) caption += Ember::Format("|{0}lvl", unit.Stats->Level());
    if (auto label = caption_.lock()) label->SetText(std::move(caption));
    // The amounts of the card's previous unit would otherwise run on into this one's list.
    attackValues_.clear();
    damageValues_.clear();
    if (auto label = attack_.lock()) label->SetText("");
    if (auto label = damage_.lock()) label->SetText("");
}

// The callback is withdrawn first, while both pointers are still set. Setting unit_ to null
// afterwards stops Update and the close button from touching the unit. The amount lists are left
// for the next SetContent to empty.
void UICheatsBattleInfoUnitStats::Clear() {
    if (modifierSubscriber_ != nullptr && unit_ != nullptr) modifierSubscriber_->RemoveUnitModifiersChangedCallback(*unit_);
    ClearModifiers();
    unit_ = nullptr;
    modifierSubscriber_ = nullptr;
    closeCallback_ = nullptr;
}

void UICheatsBattleInfoUnitStats::Attacked(const Battle::Damage& damage) {
    // The locked label is a temporary that lives to the end of this statement, so the raw pointer
    // stays valid during the call.
    FormatValues(damage.DamageAmount.Float(), attackValues_, attack_.lock().get());
}

void UICheatsBattleInfoUnitStats::Damaged(const Battle::Damage& damage) {
    FormatValues(damage.DamageAmount.Float(), damageValues_, damage_.lock().get());
}

// Healing given shares the list with damage dealt and is told apart by its sign: a hit of 100
// followed by a heal of 25.7 reads "100|-25".
void UICheatsBattleInfoUnitStats::Healed(const Battle::Heal& heal) {
    FormatValues(-heal.HealAmount.Float(), attackValues_, attack_.lock().get());
}

// Healing received goes, negated, into the list of damage taken.
void UICheatsBattleInfoUnitStats::GotHealed(const Battle::Heal& heal) {
    FormatValues(-heal.HealAmount.Float(), damageValues_, damage_.lock().get());
}

// The list is updated even without a label. With 10, 20, 30, 40 stored, adding 50.9 stores 50,
// makes five values, erases the oldest and shows "20|30|40|50".
void UICheatsBattleInfoUnitStats::FormatValues(float value, std::vector<int32_t>& values, Platform::Label* label) {
    values.push_back(Truncate(value));
    if (values.size() > ValueListLength) {
        values.erase(values.begin(), values.end() - static_cast<std::ptrdiff_t>(ValueListLength));
    }
    if (label == nullptr) return;
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += '|';
        text += std::to_string(values[i]);
    }
    label->SetText(std::move(text));
}

void UICheatsBattleInfoUnitStats::OnUnitModifiersChanged() { RefreshModifiers(); }

// Rebuilds all rows instead of patching them, which keeps RowOrder whichever modifier changed. A
// type missing from RowOrder gets no row, so a new type has to be added there to be seen.
void UICheatsBattleInfoUnitStats::RefreshModifiers() {
    ClearModifiers();
    for (ModifierType type : RowOrder) AddModifiers(type);
}

void UICheatsBattleInfoUnitStats::ClearModifiers() {
    // HasInstance is asked first because cards can be torn down after the pool service has gone.
    // The rows are then simply released by the clear below.
    auto* pools = Client::LifetimePool2::HasInstance() ? Pools() : nullptr;
    for (const auto& row : modifiers_) {
        if (pools != nullptr && modifierTemplate_) pools->RestoreInstance(*modifierTemplate_, row);
    }
    modifiers_.clear();
}

// Adds one row per named modifier, not a total per type: two named AttackMultiplier entries give
// two rows. A type the unit lacks adds nothing.
void UICheatsBattleInfoUnitStats::AddModifiers(ModifierType type) {
    if (unit_ == nullptr || modifierSubscriber_ == nullptr || !modifierTemplate_) return;
    const auto* byName = modifierSubscriber_->GetModifiers(*unit_, type);
    if (byName == nullptr) return;
    auto* pools = Pools();
    if (pools == nullptr) return;
    auto engine = Platform::Engine::Current();
    for (const auto& [name, modifier] : *byName) {
        auto row = pools->GetInstance<UICheatsBattleInfoUnitStatsModifier>(*modifierTemplate_);
        row->SetContent(modifier);
        if (Platform::SceneNode* parent = modifierParent_.Get(); parent != nullptr && row->Node() != nullptr) {
            engine->SetParent(*row->Node(), parent, false);
            // The largest index asks for the last place. A reused row may still carry an old
            // position, and the rows should follow the order in which they are added.
            engine->SetSiblingIndex(*row->Node(), std::numeric_limits<int32_t>::max());
        }
        modifiers_.push_back(std::move(row));
    }
}

void UICheatsBattleInfoUnitStats::OnCloseButtonClick() {
    if (closeCallback_ && unit_ != nullptr) {
        // The callback gives this card back, which clears it.
        auto callback = closeCallback_;
        // Clear sets closeCallback_ to null while this call is still running; the local copy keeps
        // the function object alive until it returns.
        callback(*unit_);
    }
}

// Follows the unit frame by frame. unit_ is read directly, so the panel has to take the card away
// when the unit is disposed; a card without a unit does nothing.
void UICheatsBattleInfoUnitStats::Update() {
    if (unit_ == nullptr) return;
    if (Client::MainCameraController::HasInstance() && Node() != nullptr) {
        // The unit's fixed-point world position is converted for the engine and projected, and the
        // node is then placed in screen coordinates. Without a camera the card stays where it was.
        const Platform::Vector3 screen = Client::MainCameraController::Instance()->GetWorldToScreenPoint(
            Client::F64Convert::ToEngine(unit_->Position));
        Node()->GetTransform().SetPosition(screen);
    }
    // Looked up again on each update until found; meanwhile the slider keeps its value while the
    // text below, read from the unit itself, still updates.
    if (!healthService_) healthService_ = DevPanelKit::FindService<Battle::HealthService>();
    if (auto slider = hpSlider_.lock(); slider && healthService_) {
        slider->SetValue(healthService_->GetNormalizedHealth(*unit_).Float());
    }
    if (auto label = hpText_.lock()) {
        label->SetText(Ember::Format("{0}/{1}", unit_->Health.ToString(), unit_->MaxHealth.ToString()));
    }
}

// This and the getters below read back what the widgets show, not the unit. A widget that is gone
// gives an empty string, 0 or a default colour.
std::string UICheatsBattleInfoUnitStats::Caption() const {
    auto label = caption_.lock();
    return label ? label->Text() : std::string();
}
std::string UICheatsBattleInfoUnitStats::AttackText() const {
    auto label = attack_.lock();
    return label ? label->Text() : std::string();
}
std::string UICheatsBattleInfoUnitStats::DamageText() const {
    auto label = damage_.lock();
    return label ? label->Text() : std::string();
}
std::string UICheatsBattleInfoUnitStats::HpText() const {
    auto label = hpText_.lock();
    return label ? label->Text() : std::string();
}
float UICheatsBattleInfoUnitStats::HpValue() const {
    auto slider = hpSlider_.lock();
    return slider ? slider->Value() : 0.0f;
}
Platform::Color UICheatsBattleInfoUnitStats::Background() const {
    auto image = background_.lock();
    return image ? image->GetColor() : Platform::Color{};
}

const Platform::SerializedMembers<UICheatsBattleInfoUnitStats>& UICheatsBattleInfoUnitStats::Serialized() {
    using M = Platform::SerializedMembers<UICheatsBattleInfoUnitStats>;
    using T = UICheatsBattleInfoUnitStats;
    static const M members{M::Member<&T::background_>("_background"),
                           M::Member<&T::caption_>("_caption"),
                           M::Member<&T::hpSlider_>("_hpSlider"),
                           M::Member<&T::hpText_>("_hpText"),
                           M::Member<&T::modifierTemplate_>("_modifierTemplate"),
                           M::Member<&T::modifierParent_>("_modifierParent"),
                           M::Member<&T::attack_>("_attack"),
                           M::Member<&T::damage_>("_damage"),
                           M::Member<&T::closeButton_>("_closeButton")};
    return members;
}

// ---- UICheatsBattleInfo

UICheatsBattleInfo::UICheatsBattleInfo() = default;

// The bus and the buttons hold this panel's address, so a panel destroyed while shown must still
// unhook itself and give back its cards.
UICheatsBattleInfo::~UICheatsBattleInfo() {
    if (shown_) OnDisable();
}

void UICheatsBattleInfo::OnCreate() {
    battlefieldService_ = DevPanelKit::FindService<Battle::BattlefieldService>();
    EnsurePool<UICheatsBattleInfoUnitStats>(statsTemplate_);
    // The lists take listeners for good; they act only while the panel is shown.
    if (auto list = groups_.lock()) {
        list->AddOnValueChanged([this](int32_t) {
            // Filter changes while hidden are dropped, so the selection keeps the value it had.
            if (shown_) OnGroupsValueChanged();
        });
    }
    if (auto list = unitSets_.lock()) {
        list->AddOnValueChanged([this](int32_t) {
            if (shown_) OnUnitSetsValueChanged();
        });
    }
}

// Pairs with OnDisable through shown_: a second call while shown returns early, so handlers are
// not subscribed twice and tokens are not overwritten.
void UICheatsBattleInfo::OnEnable() {
    if (shown_) return;
    // Set before the lists are filled, since their listeners ignore changes while it is false.
    shown_ = true;
    if (!battlefieldService_) battlefieldService_ = DevPanelKit::FindService<Battle::BattlefieldService>();
    // Has to exist before the first card: CreateStats does nothing without it.
    modifierSubscriber_ = std::make_unique<UICheatsModifierSubscriber>();
    FillDropdowns();
    if (auto button = closeButton_.lock()) tokens_[0] = button->OnClick.Subscribe([this] { Close(); });
    if (auto button = battlefieldClickButton_.lock()) {
        tokens_[1] = button->OnClick.Subscribe([this] { OnBattlefieldClick(); });
    }
    if (auto button = filterButton_.lock()) tokens_[2] = button->OnClick.Subscribe([this] { OnFilterButtonClick(); });
    if (auto toggle = battlefieldClickToggle_.lock()) {
        tokens_[3] = toggle->Changed.Subscribe([this] { OnBattlefieldClickToggleChanged(); });
    }
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventUnitDisposed>(this, &UICheatsBattleInfo::OnUnitDisposed);
    bus.Subscribe<HealthEvents::EventUnitDamaged>(this, &UICheatsBattleInfo::OnUnitDamaged);
    bus.Subscribe<HealthEvents::EventUnitHealed>(this, &UICheatsBattleInfo::OnUnitHealed);
}

void UICheatsBattleInfo::OnDisable() {
    if (!shown_) return;
    // Cards go back before the subscriber they listen to; also those of units no longer listed.
    RemoveAllStats();
    while (!stats_.empty()) RemoveCard(stats_.begin()->first);
    shown_ = false;
    // The cards were cleared above, so none still holds a raw pointer to the subscriber destroyed
    // here.
    modifierSubscriber_.reset();
    if (auto button = closeButton_.lock()) button->OnClick.Unsubscribe(tokens_[0]);
    if (auto button = battlefieldClickButton_.lock()) button->OnClick.Unsubscribe(tokens_[1]);
    if (auto button = filterButton_.lock()) button->OnClick.Unsubscribe(tokens_[2]);
    if (auto toggle = battlefieldClickToggle_.lock()) toggle->Changed.Unsubscribe(tokens_[3]);
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventUnitDisposed>(this, &UICheatsBattleInfo::OnUnitDisposed);
    bus.Unsubscribe<HealthEvents::EventUnitDamaged>(this, &UICheatsBattleInfo::OnUnitDamaged);
    bus.Unsubscribe<HealthEvents::EventUnitHealed>(this, &UICheatsBattleInfo::OnUnitHealed);
}

// Accepts null, so an event without a source or target can be passed straight in.
UICheatsBattleInfoUnitStats* UICheatsBattleInfo::CardOf(const Battle::Unit* unit) const {
    if (unit == nullptr) return nullptr;
    auto found = stats_.find(unit);
    return found == stats_.end() ? nullptr : found->second.get();
}

// The shared way in for the filter button and for taps, so a tap too obeys the chosen group and
// unit set: with one side selected, tapping a unit of the other opens no card.
void UICheatsBattleInfo::CreateStats(Battle::Unit& unit) {
    if (!IsDisplayed(unit) || !statsTemplate_ || !modifierSubscriber_) return;
    // A unit tapped again keeps its one card.
    if (stats_.contains(&unit)) return;
    auto* pools = Pools();
    if (pools == nullptr) return;
    // Repeated here because the pool service may not have been there when OnCreate ran.
    EnsurePool<UICheatsBattleInfoUnitStats>(statsTemplate_);
    auto card = pools->GetInstance<UICheatsBattleInfoUnitStats>(*statsTemplate_);
    if (Platform::SceneNode* parent = statsParent_.Get(); parent != nullptr && card->Node() != nullptr) {
        Platform::Engine::Current()->SetParent(*card->Node(), parent, false);
    }
    stats_[&unit] = card;
    // The close button comes back through RemoveStats, so closing by hand and removal by the panel
    // share one path.
    card->SetContent(unit, *modifierSubscriber_, [this](Battle::Unit& closed) { RemoveStats(closed); });
}

void UICheatsBattleInfo::RemoveStats(Battle::Unit& unit) { RemoveCard(&unit); }

void UICheatsBattleInfo::RemoveCard(const Battle::Unit* unit) {
    auto found = stats_.find(unit);
    if (found == stats_.end()) return;
    // A second owner: erasing the map entry must not destroy the card before it is cleared and
    // returned. This also matters when the card's own close button led here.
    auto card = found->second;
    stats_.erase(found);
    // Cleared before it is returned, so a pooled card holds no unit and no subscriber callback. If
    // the pool is gone the card is released on return.
    card->Clear();
    if (Client::LifetimePool2::HasInstance() && statsTemplate_) Pools()->RestoreInstance(*statsTemplate_, card);
}

// Both filters must pass. No group means all sides and no unit set means all keys. A unit without
// a config passes while no set is chosen and fails once one is.
bool UICheatsBattleInfo::IsDisplayed(const Battle::Unit& unit) const {
    if (selectedGroup_ && *selectedGroup_ != unit.Group) return false;
    if (selectedUnitSet_ == nullptr) return true;
    return unit.Config && selectedUnitSet_->UnitIds().Contains(unit.Config->Key());
}

void UICheatsBattleInfo::CreateAllStats() {
    Battle::Battlefield* battlefield = battlefieldService_ ? battlefieldService_->CurrentBattlefield() : nullptr;
    if (battlefield == nullptr) return;
    // A copy, so creating cards does not depend on the battlefield's list staying unchanged during
    // the loop.
    const std::vector<Battle::Unit*> units = battlefield->Units;
    for (Battle::Unit* unit : units) {
        if (unit != nullptr) CreateStats(*unit);
    }
}

// Walks the battlefield's current units, so cards of units that have left the list remain, and
// without a battlefield nothing is removed. OnDisable therefore empties the map as a second step.
void UICheatsBattleInfo::RemoveAllStats() {
    Battle::Battlefield* battlefield = battlefieldService_ ? battlefieldService_->CurrentBattlefield() : nullptr;
    if (battlefield == nullptr) return;
    const std::vector<Battle::Unit*> units = battlefield->Units;
    for (Battle::Unit* unit : units) {
        if (unit != nullptr) RemoveStats(*unit);
    }
}

// Removing comes first: it drops cards the new filter excludes, and CreateStats would skip units
// that still have one. Cards opened by tapping go as well unless their unit passes the filter.
void UICheatsBattleInfo::RefreshAllStats() {
    RemoveAllStats();
    CreateAllStats();
}

// Choosing a list value stores the filter, which taps obey at once; cards already open change when
// this button is pressed.
void UICheatsBattleInfo::OnFilterButtonClick() { RefreshAllStats(); }

void UICheatsBattleInfo::FillDropdowns() {
    if (auto list = groups_.lock()) {
        // NoValue comes first and is the text the change handlers read as no filter.
        std::vector<std::string> options{NoValue};
        for (std::string_view name : Battle::EnumNameTable<CharacterGroup>::Names) options.emplace_back(name);
        list->SetOptions(std::move(options));
    }
    if (auto list = unitSets_.lock()) {
        std::vector<std::string> keys;
        // Without configs or a unit set table the list holds just NoValue.
        if (auto configs = DevPanelKit::FindService<Model::Configs::IConfigManager>(); configs && configs->UnitSetTable()) {
            for (const auto& [key, row] : *configs->UnitSetTable()) keys.push_back(key);
        }
        // Ordinal order: the keys are ASCII.
        std::sort(keys.begin(), keys.end());
        // Inserted after sorting, so it stays on top whatever the keys are.
        keys.insert(keys.begin(), NoValue);
        list->SetOptions(std::move(keys));
    }
}

void UICheatsBattleInfo::OnGroupsValueChanged() {
    auto list = groups_.lock();
    if (!list) return;
    const std::string text = list->CaptionText();
    if (text == NoValue) {
        selectedGroup_.reset();
        return;
    }
    const auto& names = Battle::EnumNameTable<CharacterGroup>::Names;
    for (size_t i = 0; i < names.size(); ++i) {
        // The position in the name table is used as the enum value, so the table must list the
        // names in numeric order from 0: a match at index 1 selects the group with value 1. Text
        // that matches no name leaves the selection as it was.
        if (names[i] == text) selectedGroup_ = static_cast<CharacterGroup>(i);
    }
}

void UICheatsBattleInfo::OnUnitSetsValueChanged() {
    auto list = unitSets_.lock();
    if (!list) return;
    const std::string text = list->CaptionText();
    if (text == NoValue) {
        selectedUnitSet_ = nullptr;
        return;
    }
    auto configs = DevPanelKit::Service<Model::Configs::IConfigManager>();
    // The row is borrowed from the config table, not copied, so the table must outlive the
    // selection. The text is one of the keys FillDropdowns took from that table.
    selectedUnitSet_ = configs->UnitSetTable()->Item(text);
}

// Turns the pointer position into a camera ray and the ray into a world point for PickAt. With no
// camera, no ray or no hit, the tap is ignored.
void UICheatsBattleInfo::OnBattlefieldClick() {
    const Platform::Vector2 pointer = Platform::Input::Current()->PointerPosition();
    auto camera = Client::BattleCameraRay::Current();
    const auto ray = camera ? camera->GetRay({pointer.x, pointer.y, 0.0f}) : std::nullopt;
    if (!ray) return;
    const auto hit = Platform::Physics::Raycast(*ray, std::numeric_limits<float>::infinity(), targetLayer_);
    if (!hit) return;
    PickAt(hit->Point);
}

// The first unit in list order within range is taken, not the nearest.
void UICheatsBattleInfo::PickAt(const Platform::Vector3& hitPoint) {
    Battle::Battlefield* battlefield = battlefieldService_ ? battlefieldService_->CurrentBattlefield() : nullptr;
    if (battlefield == nullptr) return;
    for (Battle::Unit* unit : battlefield->Units) {
        if (unit == nullptr) continue;
        // Compares squared lengths, which saves a root; height counts too. An offset of (0.6, 0,
        // 0.6) gives 0.72 and is picked, (0.8, 0, 0.8) gives 1.28 and is not.
        if ((Client::F64Convert::ToEngine(unit->Position) - hitPoint).SqrMagnitude() <= PickUnitSqRadius) {
            CreateStats(*unit);
            // Leaving right after the pick also means the live unit list is not walked any further
            // once a card has been created.
            return;
        }
    }
}

void UICheatsBattleInfo::OnBattlefieldClickToggleChanged() {
    auto toggle = battlefieldClickToggle_.lock();
    // The click button receives the battlefield taps, so it is active just while the toggle is on;
    // a toggle that is gone counts as off.
    SetNodeActive(battlefieldClickButton_, toggle && toggle->IsOn());
}

// Drops the card while the unit can still be named, before the next Update would read it.
void UICheatsBattleInfo::OnUnitDisposed(const Battle::EventUnitDisposed& event) {
    if (event.Unit != nullptr) RemoveStats(*event.Unit);
}

// The source's card is asked first and the target's only if the source has none, so one event is
// written to one card.
void UICheatsBattleInfo::OnUnitDamaged(const HealthEvents::EventUnitDamaged& event) {
    if (event.Damage == nullptr) return;
    if (auto* card = CardOf(event.Damage->Source)) {
        card->Attacked(*event.Damage);
    } else if (auto* target = CardOf(event.Damage->Target)) {
        target->Damaged(*event.Damage);
    }
}

// Same routing as for damage; the cards store these amounts with a minus sign.
void UICheatsBattleInfo::OnUnitHealed(const HealthEvents::EventUnitHealed& event) {
    if (event.Heal == nullptr) return;
    if (auto* card = CardOf(event.Heal->Source)) {
        card->Healed(*event.Heal);
    } else if (auto* target = CardOf(event.Heal->Target)) {
        target->GotHealed(*event.Heal);
    }
}

// Just deactivates the node; returning cards and unhooking handlers is left to OnDisable.
void UICheatsBattleInfo::Close() {
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), false);
}

const Platform::SerializedMembers<UICheatsBattleInfo>& UICheatsBattleInfo::Serialized() {
    using M = Platform::SerializedMembers<UICheatsBattleInfo>;
    using T = UICheatsBattleInfo;
    static const M members{M::Member<&T::closeButton_>("_closeButton"),
                           M::Member<&T::statsTemplate_>("_statsTemplate"),
                           M::Member<&T::statsParent_>("_statsParent"),
                           M::Member<&T::groups_>("_groups"),
                           M::Member<&T::unitSets_>("_unitSets"),
                           M::Member<&T::filterButton_>("_filterButton"),
                           M::Member<&T::battlefieldClickButton_>("_battlefieldClickButton"),
                           M::Member<&T::battlefieldClickToggle_>("_battlefieldClickToggle"),
                           M::Member<&T::targetLayer_>("_targetLayer")};
    return members;
}

// May be called repeatedly and from several threads: the once flag lets the registrations run a
// single time.
void RegisterBattleInspectorTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsBattleInfo>();
        Platform::ResourceTypes::Register<UICheatsBattleInfoUnitStats>();
        Platform::ResourceTypes::Register<UICheatsBattleInfoUnitStatsModifier>();
    });
}

}  // namespace DevTools
