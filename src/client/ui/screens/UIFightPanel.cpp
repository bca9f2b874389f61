/*
 * Keeps the battle screen's widgets in step with the fight. UIBattleSettings reacts to popups,
 * UIFightPanel to war, unit and level-up events on the service bus, and UIAbilityInfoTentacle to
 * the kraken's eaten and freed events. For a boss, UIFightPanel builds one UIBossAbility per
 * displayable ability and hands it the ability's machine state, which the icon then polls every
 * frame. Services are looked up at the moment of use instead of being kept, and a missing one
 * turns into a hidden or empty widget.
 */
#include "client/ui/screens/UIFightPanel.h"

#include <string>
#include <typeindex>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "client/core/FindService.h"
#include "client/core/IBossBattleStarter.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/UIPlayerAbility.h"
#include "client/util/ValueExtensions.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "config/battle/BossAbilityConfig.h"
#include "config/battle/BossAbilityInfoConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/IAbility.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

using Meta::Modes::BattleMode;
namespace Kraken = BusEvents::Abilities::Kraken;

namespace {

Meta::Core::ServiceLocation::IServiceLocator& Locator() { return ServiceLocator::Instance(); }

// Without a battle service the mode reads as None, so comparisons with HonorHunt or the auto-test
// modes simply fail and callers need no null check.
BattleMode CurrentBattleMode() {
    auto battle = FindService<Battle::IBattleService>(Locator());
    return battle ? battle->CurrentBattleMode() : BattleMode::None;
}

// Gives null when there is no info or no icon reference. Callers set a sprite only on a non-null
// result, so an image then keeps the sprite it already shows.
std::shared_ptr<const Platform::Sprite> IconOf(const Model::Configs::AbilityInfoConfig* info) {
    if (info == nullptr || info->IconIdRef() == nullptr) return nullptr;
    return ResourcesController::ResourcesManager::Instance().GetSprite(info->IconIdRef());
}

}  // namespace

// The battle settings bar.

UIBattleSettings::UIBattleSettings() = default;
UIBattleSettings::~UIBattleSettings() = default;

void UIBattleSettings::Activate() { Refresh(); }

// Keeps the returned ids because these events are unsubscribed by id. Without a UIManager
// subscribed_ stays false, which makes the matching Unsubscribe do nothing.
void UIBattleSettings::Subscribe() {
    auto ui = UIManager::Instance();
    if (!ui) return;
    popupActivated_ = ui->OnPopupActivated.Subscribe([this](UIOverlayBase&, const AnalyticsOverlayMetadata*) { Refresh(); });
    popupDeactivated_ = ui->OnPopupDeactivated.Subscribe([this](UIOverlayBase&) { Refresh(); });
    subscribed_ = true;
}

// Clearing the flag at the end means a second call never hands the same ids to the manager twice.
void UIBattleSettings::Unsubscribe() {
    auto ui = UIManager::Instance();
    if (!ui || !subscribed_) return;
    ui->OnPopupActivated.Unsubscribe(popupActivated_);
    ui->OnPopupDeactivated.Unsubscribe(popupDeactivated_);
    subscribed_ = false;
}

// Recomputes both buttons from the current popup state instead of tracking which popup opened or
// closed, so the handlers can ignore their arguments. A popup name with no registered class is
// skipped. Without a UIManager cardPopup is false and both buttons are shown.
void UIBattleSettings::Refresh() {
    auto ui = UIManager::Instance();
    std::vector<std::type_index> classes;
    for (const char* name : CardPopupNames) {
        if (const OverlayClass* found = UIManager::FindOverlayClass(name)) classes.push_back(found->Type);
    }
    // With no class the manager would answer for any popup.
    const bool cardPopup = ui && !classes.empty() && ui->IsAnyPopupVisible(classes);
    NodeActivation::SetActive(buttonBack_, !cardPopup);
    NodeActivation::SetActive(buttonStartBattle_, !cardPopup);
}

const Platform::SerializedMembers<UIBattleSettings>& UIBattleSettings::Serialized() {
    using T = UIBattleSettings;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared from then on. The strings are independent of the C++
    // names, so renaming a field leaves its serialized name unchanged.
    static const M members{M::Member<&T::buttonBack_>("_buttonBack"),
                           M::Member<&T::buttonStartBattle_>("_buttonStartBattle")};
    return members;
}

// The fight panel.

UIFightPanel::UIFightPanel() = default;
UIFightPanel::~UIFightPanel() = default;

// Covers both automated modes. In them the panel hides itself on activation and ignores boss
// events, so no ability icons are built.
bool UIFightPanel::IsAutoTest() {
    const BattleMode mode = CurrentBattleMode();
    return mode == BattleMode::AutoTest || mode == BattleMode::AutoTestBoss;
}

// The boss node is switched off before the mode is checked, because InitializeBossMode switches it
// on again; the other order would hide a boss fight's icons. In HonorHunt the call is made even
// when no boss unit is known yet, which shows the node with an empty icon list.
void UIFightPanel::Activate() {
    RefreshAll();
    NodeActivation::SetActive(bossMode_, false);
    if (CurrentBattleMode() == BattleMode::HonorHunt) {
        auto boss = FindService<IBossBattleStarter>(Locator());
        InitializeBossMode(boss ? boss->CurrentBattleBossUnit() : nullptr);
    } else if (IsAutoTest()) {
        SetVisibility(false);
    }
}

// Recomputes each widget's visibility from scratch, so it can run on activation and on both war
// events without any remembered state.
void UIFightPanel::RefreshAll() {
    auto battle = FindService<Battle::IBattleService>(Locator());
    // A running war is not enough: both sides must have a unit. With 5 player units and 0 enemies
    // the pause button, the settings and the abilities root are all hidden.
    const bool fighting = battle && battle->PlayerUnitsCount() >= 1 && battle->EnemyUnitsCount() >= 1 && battle->IsWarRunning();
    if (auto pause = buttonPause_.lock()) pause->SetVisibility(fighting);
    NodeActivation::SetActive(objectInGameSetting_, fighting);
    NodeActivation::SetActive(abilitiesRoot_, fighting);
    // The flag button follows its own IsEnabled, not the fighting flag used above.
    if (auto flag = flagAbility_.lock()) flag->SetVisibility(flag->IsEnabled());
    if (auto hero = heroAbility_.lock()) {
        auto heroes = FindService<Meta::Managers::HeroesManager>(Locator());
        // The key is optional, so a missing service, no active hero and an empty key all end in
        // the same hidden button.
        const Meta::Managers::HeroesManager::HeroKey key = heroes ? heroes->ActiveHeroKey() : std::nullopt;
        hero->SetVisibility(key.has_value() && !key->empty());
    }
    if (auto bossButton = bossPlayerAbility_.lock()) {
        const bool boss = CurrentBattleMode() == BattleMode::HonorHunt;
        bossButton->SetVisibility(boss);
        // Content is set only in HonorHunt. If the boss manager is missing, the button is given a
        // null ability.
        if (boss) {
            auto bossManager = FindService<Battle::BattleBossManager>(Locator());
            bossButton->SetContent(bossManager ? bossManager->CurrentAbility() : nullptr);
        }
    }
}

// Rebuilds the boss icons from nothing: shows the boss node, destroys the icons under the parent,
// then creates one for each ability row that passes the filters below. Because it clears first, it
// can be called again for the same boss, as happens on activation, creation and level-up. A null
// bossUnit is allowed and leaves the list empty.
void UIFightPanel::InitializeBossMode(Battle::Unit* bossUnit) {
    NodeActivation::SetActive(bossMode_, true);
    if (Platform::SceneNode* parent = abilityCooldownsParent_.Get()) {
        TransformExtensions::DestroyChildren(parent->GetTransform());
    }
    auto boss = FindService<IBossBattleStarter>(Locator());
    const Model::Configs::BossConfig* bossConfig = boss ? boss->CurrentBattleBossConfig() : nullptr;
    Platform::SceneNode* parent = abilityCooldownsParent_.Get();
    // These checks come after the clearing above, so a missing unit, config or template leaves an
    // empty list and not the previous boss's icons.
    if (bossUnit == nullptr || bossConfig == nullptr || parent == nullptr || !bossAbilityTemplate_) return;
    // The rows come from the unit's own stats, so they belong to the level the boss has now. Stats
    // that are not a BossLevelConfig give null here and no icons are built.
    const auto* level = dynamic_cast<const Model::Configs::BossLevelConfig*>(bossUnit->Stats.get());
    auto abilities = FindService<Battle::AbilityManager>(Locator());
    if (level == nullptr || !abilities) return;
    auto& engine = *Platform::Engine::Current();
    // A row gets an icon when it has an ability, the boss config marks that ability's info for the
    // battle UI, and the ability manager has a state for it on this unit. With three rows, one
    // unmarked and one without a state, a single icon appears.
    for (const Model::Configs::BossAbilityConfig* row : level->BossAbilities()) {
        const Model::Configs::IAbility* ability = row != nullptr ? row->AbilityIdRef() : nullptr;
        if (ability == nullptr) continue;
        const auto* info = bossConfig->GetBossAbilityInfo(ability->AbilityInfoIdRef());
        if (info == nullptr || !info->ShowInBattleUi()) continue;
        Battle::AttackMachineState* state = nullptr;
        if (!abilities->TryGetAbilityState(*bossUnit, ability, state)) continue;
        // The node goes under abilityCooldownsParent_, which is what lets the next rebuild find
        // and destroy it.
        Platform::SceneNode& node = engine.Instantiate(*bossAbilityTemplate_, parent);
        if (auto icon = node.GetComponent<UIBossAbility>()) icon->SetContent(state);
    }
}

// Each subscription here needs its twin in Unsubscribe with the same event type and handler, as
// the bus is given this object's pointer.
void UIFightPanel::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &UIFightPanel::OnWarStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &UIFightPanel::OnWarEnded);
    bus.Subscribe<Battle::EventUnitCreated>(this, &UIFightPanel::OnUnitCreated);
    bus.Subscribe<BusEvents::Abilities::EventUnitBattleLevelUp>(this, &UIFightPanel::OnUnitBattleLevelUp);
}

void UIFightPanel::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &UIFightPanel::OnWarStarted);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &UIFightPanel::OnWarEnded);
    bus.Unsubscribe<Battle::EventUnitCreated>(this, &UIFightPanel::OnUnitCreated);
    bus.Unsubscribe<BusEvents::Abilities::EventUnitBattleLevelUp>(this, &UIFightPanel::OnUnitBattleLevelUp);
}

void UIFightPanel::OnWarStarted(const Battle::EventWarManagerWarStarted&) { RefreshAll(); }
void UIFightPanel::OnWarEnded(const Battle::EventWarManagerWarEnded&) { RefreshAll(); }

// Uses the unit carried by the event and does not ask the boss starter, so the icons are built for
// exactly the boss that was just created.
void UIFightPanel::OnUnitCreated(const Battle::EventUnitCreated& e) {
    if (e.Unit != nullptr && e.Unit->IsBoss() && !IsAutoTest()) InitializeBossMode(e.Unit);
}

// A level-up can change the config behind the unit's stats, and with it the ability rows, so the
// icons are built again. The unit is taken from the boss starter here, while the event's unit
// serves only to tell whether a boss levelled up.
void UIFightPanel::OnUnitBattleLevelUp(const BusEvents::Abilities::EventUnitBattleLevelUp& e) {
    if (e.Unit == nullptr || !e.Unit->IsBoss() || IsAutoTest()) return;
    auto boss = FindService<IBossBattleStarter>(Locator());
    InitializeBossMode(boss ? boss->CurrentBattleBossUnit() : nullptr);
}

const Platform::SerializedMembers<UIFightPanel>& UIFightPanel::Serialized() {
    using T = UIFightPanel;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonPause_>("_buttonPause"),
                           M::Member<&T::objectInGameSetting_>("_objectInGameSetting"),
                           M::Member<&T::abilitiesRoot_>("_abilitiesRoot"),
                           M::Member<&T::flagAbility_>("_flagAbility"),
                           M::Member<&T::heroAbility_>("_heroAbility"),
                           M::Member<&T::bossPlayerAbility_>("_bossPlayerAbility"),
                           M::Member<&T::bossMode_>("_bossMode"),
                           M::Member<&T::abilityCooldownsParent_>("_abilityCooldownsParent"),
                           M::Member<&T::bossAbilityTemplate_>("_bossAbilityTemplate")};
    return members;
}

// A boss ability icon.

int32_t UIBossAbility::CooldownID() {
    // The function-local static looks the property up once, on first use, so the per-frame updates
    // pay only for returning an int. The three getters below work the same way.
    static const int32_t id = Platform::Shader::PropertyToID("_Cooldown");
    return id;
}
int32_t UIBossAbility::CooldownBorderDarknessID() {
    static const int32_t id = Platform::Shader::PropertyToID("_CooldownBorderDarkness");
    return id;
}
int32_t UIBossAbility::DesaturateID() {
    static const int32_t id = Platform::Shader::PropertyToID("_Desaturate");
    return id;
}
int32_t UIBossAbility::FlashEmissiveID() {
    static const int32_t id = Platform::Shader::PropertyToID("_FlashEmissive");
    return id;
}

// Asks for per-frame updates because the cooldown and the attack state are polled; no event
// announces them to the icon.
UIBossAbility::UIBossAbility() : UIBase(Platform::ComponentUpdates::Update) {}
UIBossAbility::~UIBossAbility() = default;

// Binds the icon to a state and redraws it at once. The material copy has to exist before
// SetCooldown and SetSwing run, since both return early without one. The old tween is killed
// because it was animating the previous copy.
void UIBossAbility::SetContent(Battle::AttackMachineState* state) {
    machineState_ = state;
    auto image = abilityImage_.lock();
    if (image && state != nullptr) {
        if (auto sprite = IconOf(state->Ability().AbilityInfoIdRef())) image->SetSprite(std::move(sprite));
    }
    // Each icon animates its own copy.
    const std::string base = image ? image->Material() : std::string();
    material_ = Platform::Material::InstanceOf(Platform::Material(base.empty() ? "UIBossAbility" : base));
    if (image) image->SetMaterial(material_->Name());
    flashTween_.Kill();
    SetCooldown();
    SetSwing();
}

// Nothing is redrawn until the state is initialized; until then the icon keeps the look SetContent
// gave it.
void UIBossAbility::Update() {
    if (machineState_ == nullptr || !machineState_->IsInitialized) return;
    SetCooldown();
    SetSwing();
}

void UIBossAbility::OnDestroy() {
    flashTween_.Kill();
    UIBase::OnDestroy();
}

// Works out a fill from 0 to 1 and derives the border and desaturation from it. An absent or
// uninitialized state gives 0. Otherwise the fill starts at 1 - 0 = 1 and stays there unless the
// manager reports a timer: a normalized cooldown of 0.25 then gives 0.75.
void UIBossAbility::SetCooldown() {
    if (!material_) return;
    float fill = 0.0f;
    if (machineState_ != nullptr && machineState_->IsInitialized) {
        fill = 1.0f - NoCooldownFillAmount;
        if (auto abilities = FindService<Battle::AbilityManager>(Locator())) {
            bool timer = false;
            const FixMath::F64 remaining =
                abilities->GetAbilityNormalizedCooldown(machineState_->Owner(), &machineState_->Ability(), timer);
            if (timer) fill = 1.0f - remaining.Float();
        }
    }
    material_->SetFloat(CooldownID(), fill);
    // Border and desaturation switch in one step at a full fill. With the default values, 0.75
    // gives a border of 0.05 and full desaturation, while 1.0 gives a border of 1.0 and full
    // colour.
    material_->SetFloat(CooldownBorderDarknessID(), fill >= 1.0f ? borderDarknessNormal_ : borderDarknessCooldown_);
    material_->SetFloat(DesaturateID(), fill >= 1.0f ? desaturateNormal_ : desaturateCooldown_);
}

// Turns the polled state into edges. Entering PreAttack or PostAttack starts the flash once, and
// passing from one to the other does not restart it. Leaving both fades it out.
void UIBossAbility::SetSwing() {
    if (machineState_ == nullptr || !material_) return;
    const Battle::AttackState state = machineState_->State();
    const bool swing = state == Battle::AttackState::PreAttack || state == Battle::AttackState::PostAttack;
    if (swing) {
        if (!isSwing_) {
            isSwing_ = true;
            Flash(flashEndValueIn_, flashDurationIn_);
        }
        return;
    }
    // Guarded by isSwing_, as otherwise each idle frame would kill the fade and start a new one.
    if (isSwing_) Flash(0.0f, flashDurationOut_);
    isSwing_ = false;
}

// Replaces any running flash. The getter reads the value the material holds now, so a flash cut
// off at 12 fades from 12 and does not jump to its peak first.
void UIBossAbility::Flash(float to, float duration) {
    flashTween_.Kill();
    // A weak pointer keeps the tween from holding the material alive. Once the material is gone
    // the getter yields 0 and the setter does nothing.
    std::weak_ptr<Platform::Material> weak = material_;
    flashTween_ = Platform::Tween::To(
        [weak] {
            auto material = weak.lock();
            return material ? material->GetFloat(FlashEmissiveID()) : 0.0f;
        },
        [weak](float value) {
            if (auto material = weak.lock()) material->SetFloat(FlashEmissiveID(), value);
        },
        to, duration);
}

const Platform::SerializedMembers<UIBossAbility>& UIBossAbility::Serialized() {
    using T = UIBossAbility;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::abilityImage_>("_abilityImage"),
                           M::Member<&T::borderDarknessCooldown_>("_borderDarknessCooldown"),
                           M::Member<&T::borderDarknessNormal_>("_borderDarknessNormal"),
                           M::Member<&T::desaturateCooldown_>("_desaturateCooldown"),
                           M::Member<&T::desaturateNormal_>("_desaturateNormal"),
                           M::Member<&T::flashEndValueIn_>("_flashEndValueIn"),
                           M::Member<&T::flashDurationIn_>("_flashDurationIn"),
                           M::Member<&T::flashDurationOut_>("_flashDurationOut")};
    return members;
}

// The tentacle counter.

UIAbilityInfoTentacle::UIAbilityInfoTentacle() = default;
UIAbilityInfoTentacle::~UIAbilityInfoTentacle() = default;

// The click handler only opens the tooltip; within this class, Initialize is the one place that
// hides it.
void UIAbilityInfoTentacle::Initialize() {
    if (auto button = button_.lock()) {
        button->OnClick.Subscribe([this] { NodeActivation::SetActive(tooltip_, true); });
    }
    NodeActivation::SetActive(tooltip_, false);
}

// Looked up on each call and not stored, so the counter never holds a state from an earlier boss.
// Callers read null as having no tentacle ability to show.
Battle::TentacleMachineState* UIAbilityInfoTentacle::TentacleState() const {
    auto bossManager = FindService<Battle::BattleBossManager>(Locator());
    const Battle::Unit* boss = bossManager ? bossManager->UnitBoss() : nullptr;
    if (boss == nullptr) return nullptr;
    return Battle::AbilityManager::GetAbilityState<Model::Configs::AbilityTentacleConfig, Battle::TentacleMachineState>(*boss);
}

// Draws the count straight away because the bus events only report later changes.
void UIAbilityInfoTentacle::Activate() {
    Battle::TentacleMachineState* state = TentacleState();
    NodeActivation::SetActive(objectView_, state != nullptr);
    if (state == nullptr) return;
    if (auto icon = icon_.lock()) {
        if (auto sprite = IconOf(state->Ability().AbilityInfoIdRef())) icon->SetSprite(std::move(sprite));
    }
    UpdateCount();
}

// Reads the size of EatenUnits each time and does not add or subtract per event, so the text
// matches the state even if an event was missed or came twice.
void UIAbilityInfoTentacle::UpdateCount() {
    Battle::TentacleMachineState* state = TentacleState();
    auto caption = caption_.lock();
    if (state == nullptr || !caption) return;
    caption->SetText(std::to_string(state->EatenUnits.size()));
}

void UIAbilityInfoTentacle::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Kraken::EventKrakenGrabbedUnitsEaten>(this, &UIAbilityInfoTentacle::OnEaten);
    bus.Subscribe<Kraken::EventKrakenUnitsFreed>(this, &UIAbilityInfoTentacle::OnFreed);
}

void UIAbilityInfoTentacle::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Kraken::EventKrakenGrabbedUnitsEaten>(this, &UIAbilityInfoTentacle::OnEaten);
    bus.Unsubscribe<Kraken::EventKrakenUnitsFreed>(this, &UIAbilityInfoTentacle::OnFreed);
}

void UIAbilityInfoTentacle::OnEaten(const Kraken::EventKrakenGrabbedUnitsEaten&) { UpdateCount(); }
void UIAbilityInfoTentacle::OnFreed(const Kraken::EventKrakenUnitsFreed&) { UpdateCount(); }

const Platform::SerializedMembers<UIAbilityInfoTentacle>& UIAbilityInfoTentacle::Serialized() {
    using T = UIAbilityInfoTentacle;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::objectView_>("_objectView"), M::Member<&T::icon_>("_icon"),
                           M::Member<&T::caption_>("_caption"), M::Member<&T::button_>("_button"),
                           M::Member<&T::tooltip_>("_tooltip")};
    return members;
}

}  // namespace Client
