/*
 * Runs the test battle panel: it places or erases units where the battlefield is clicked,
 * decorates units with health bars and a damage modifier, and keeps named formations. CreationStep
 * wires the buttons and lists, ShowStep subscribes to the service bus and restores the toggles,
 * and HideStep undoes the subscriptions and stores the state. Unit events from the bus keep the
 * decorations in step with the units that come and go. A second, smaller panel ties a slider to
 * one modifier of the game time controller, and the last function registers the panel types as
 * resources.
 */
#include "tools/dev/UICheatsTestBattle.h"

#include <limits>
#include <mutex>
#include <vector>

#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/runtime/RuntimeTypes.h"
#include "client/battle/runtime/UIUnitHpBar.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/service/UIButtonReturnFromBattleSettings.h"
#include "client/core/DeveloperSwitches.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventTimeScaleModified.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/screens/UIScreenGame.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/util/ScenePools.h"
#include "config/IConfigManager.h"
#include "platform/DevicePreferences.h"
#include "platform/ui/InputField.h"
#include "tools/dev/DevPanelKit.h"
#include "tools/dev/BattlefieldAbilitiesPanel.h"
#include "tools/dev/TestBattleFormations.h"
#include "tools/dev/TestBattleAbilityBench.h"
#include "tools/dev/TestBattleParade.h"

namespace DevTools {

using Battle::CharacterGroup;
using Client::ServiceBus;
using Client::ServiceLocator;

namespace {

// These names are the storage keys of the switches under PlayerPrefsKey. HideStep writes them and
// ShowStep reads them, so a renamed key loses the stored state.
constexpr const char* HpSwitch = "HP";
constexpr const char* IddqdSwitch = "IDDQD";
constexpr const char* GroupSwitch = "Group";
constexpr const char* SquadUnitSwitch = "SquadUnit";
constexpr const char* DrawModeSwitch = "DrawMode";

// Does nothing when the component has expired or has no node, so callers can pass parts that a
// panel layout leaves out.
template <class C>
void SetNodeActive(const std::weak_ptr<C>& component, bool active) {
    if (auto locked = component.lock(); locked && locked->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*locked->Node(), active);
    }
}

// Returns null both when the service is absent and when it has no battlefield; callers need a
// single check for the two cases.
Battle::Battlefield* CurrentBattlefield(const std::shared_ptr<Battle::BattlefieldService>& service) {
    return service ? service->CurrentBattlefield() : nullptr;
}

}  // namespace

UICheatsTestBattle::UICheatsTestBattle() = default;

// The static pointer may already belong to a newer panel. If panel B was created before panel A is
// destroyed, A leaves both the pointer and the gallery switch to B.
UICheatsTestBattle::~UICheatsTestBattle() {
    if (instance_ == this) {
        instance_ = nullptr;
        Client::TestBattleGallerySwitch::SetGalleryModeOn(false);
    }
}

// Must run before CreationStep, which attaches its click handlers, list and pool to the parts held
// at that moment; parts set later get no handlers from it.
void UICheatsTestBattle::SetParts(const Parts& parts) {
    exitBattleModeButton_ = parts.exitBattleModeButton;
    enemyArmyButton_ = parts.enemyArmyButton;
    battlefieldClickButton_ = parts.battlefieldClickButton;
    hpToggle_ = parts.hpToggle;
    iddqdToggle_ = parts.iddqdToggle;
    groupToggle_ = parts.groupToggle;
    squadUnitToggle_ = parts.squadUnitToggle;
    drawModeToggle_ = parts.drawModeToggle;
    unitHpBarTemplatePlayer_ = parts.unitHpBarTemplatePlayer;
    unitHpBarTemplateEnemy_ = parts.unitHpBarTemplateEnemy;
    hpBarParent_ = parts.hpBarParent;
    enemyArmyGallery_ = parts.enemyArmyGallery;
    targetLayer_ = parts.targetLayer;
    isLoadPlayerFormation_ = parts.isLoadPlayerFormation;
    isShowTroopsInPanel_ = parts.isShowTroopsInPanel;
    infinityScrollRect_ = parts.infinityScrollRect;
    infinityElements_ = parts.infinityElements;
    buttonFormations_ = parts.buttonFormations;
    buttonFormationsClose_ = parts.buttonFormationsClose;
    buttonAdd_ = parts.buttonAdd;
    buttonRemove_ = parts.buttonRemove;
    buttonClear_ = parts.buttonClear;
    sceneNodeFormationWindow_ = parts.sceneNodeFormationWindow;
    rootFormations_ = parts.rootFormations;
    inputFieldFormationName_ = parts.inputFieldFormationName;
    templateFormation_ = parts.templateFormation;
}

// Reads the gallery node of the current panel, so the answer is false until CreationStep has set
// instance_, and also when the gallery node is gone.
bool UICheatsTestBattle::IsGalleryModeOn() {
    if (instance_ == nullptr) return false;
    const Platform::SceneNode* gallery = instance_->enemyArmyGallery_.Get();
    return gallery != nullptr && gallery->ActiveSelf();
}

void UICheatsTestBattle::OnCreate() { CreationStep(); }
void UICheatsTestBattle::OnEnable() { ShowStep(); }
void UICheatsTestBattle::OnDisable() { HideStep(); }

void UICheatsTestBattle::CreationStep() {
    // The menu may build its panels before the game's services are registered.
    testBattleService_ = DevPanelKit::FindService<Client::TestBattleService>();
    battlefieldService_ = DevPanelKit::FindService<Battle::BattlefieldService>();
    DevPanelKit::OnClick(exitBattleModeButton_, [this] { OnExitBattleModeClicked(); });
    DevPanelKit::OnClick(enemyArmyButton_, [this] { OnEnemyArmyButtonClicked(); });
    DevPanelKit::OnClick(battlefieldClickButton_, [this] { OnBattlefieldClickButtonClicked(); });
    BuildGallery();
    SetupFormationWindow();
    ShowPlacingControls(IsGalleryModeOn());
    // instance_ has to be set before the next line, because IsGalleryModeOn looks at the gallery
    // through it.
    instance_ = this;
    Client::TestBattleGallerySwitch::SetGalleryModeOn(IsGalleryModeOn());
}

// The shown_ flag makes a repeated call harmless: without it each handler would be subscribed
// twice while HideStep unsubscribes once.
void UICheatsTestBattle::ShowStep() {
    if (shown_) return;
    shown_ = true;
    if (!testBattleService_) testBattleService_ = DevPanelKit::Service<Client::TestBattleService>();
    if (!battlefieldService_) battlefieldService_ = DevPanelKit::Service<Battle::BattlefieldService>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventUnitCreated>(this, &UICheatsTestBattle::OnUnitCreated);
    bus.Subscribe<Battle::EventUnitDisposed>(this, &UICheatsTestBattle::OnUnitDisposed);
    bus.Subscribe<Client::EventReturnedFromBattleSettings>(this, &UICheatsTestBattle::ReturnFromFromBattleSettings);
    // The bus subscriptions come first, so units created from this call on reach OnUnitCreated.
    testBattleService_->SetupArmies(isLoadPlayerFormation_);
    if (Client::UIScreenController::HasInstance()) {
        Client::UIScreenController::Instance()->SwitchScreenToGame(Client::ScreenGameIdentifier::BattleSettings);
    }
    if (auto toggle = hpToggle_.lock()) {
        // The token is kept because HideStep needs it to remove exactly this handler. Slot 0
        // belongs to the HP toggle and slot 1 to the IDDQD toggle.
        toggleTokens_[0] = toggle->Changed.Subscribe([this] { OnHpToggled(); });
        // Restoring without notification keeps OnHpToggled from running; the restored state then
        // takes effect through OnUnitCreated, which reads the toggle for each new unit.
        toggle->SetStateWithoutNotify(DevPanelKit::ReadSwitch(PlayerPrefsKey, HpSwitch));
    }
    if (auto toggle = iddqdToggle_.lock()) {
        toggleTokens_[1] = toggle->Changed.Subscribe([this] { OnIddqdToggled(); });
        toggle->SetStateWithoutNotify(DevPanelKit::ReadSwitch(PlayerPrefsKey, IddqdSwitch));
    }
    // The group, squad and draw mode toggles get no change handler, since the battlefield click
    // reads their state at the moment it needs it.
    if (auto toggle = groupToggle_.lock()) toggle->SetStateWithoutNotify(DevPanelKit::ReadSwitch(PlayerPrefsKey, GroupSwitch));
    if (auto toggle = squadUnitToggle_.lock()) {
        toggle->SetStateWithoutNotify(DevPanelKit::ReadSwitch(PlayerPrefsKey, SquadUnitSwitch));
    }
    if (auto toggle = drawModeToggle_.lock()) {
        toggle->SetStateWithoutNotify(DevPanelKit::ReadSwitch(PlayerPrefsKey, DrawModeSwitch));
    }
}

// Mirrors ShowStep and returns at once when the panel was not shown, so the tokens are used only
// after ShowStep has run.
void UICheatsTestBattle::HideStep() {
    if (!shown_) return;
    shown_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventUnitCreated>(this, &UICheatsTestBattle::OnUnitCreated);
    bus.Unsubscribe<Battle::EventUnitDisposed>(this, &UICheatsTestBattle::OnUnitDisposed);
    bus.Unsubscribe<Client::EventReturnedFromBattleSettings>(this, &UICheatsTestBattle::ReturnFromFromBattleSettings);
    if (auto toggle = hpToggle_.lock()) toggle->Changed.Unsubscribe(toggleTokens_[0]);
    // IsOn reports false for a toggle that has expired, so such a switch is stored as off.
    DevPanelKit::WriteSwitch(PlayerPrefsKey, HpSwitch, IsOn(hpToggle_));
    if (auto toggle = iddqdToggle_.lock()) toggle->Changed.Unsubscribe(toggleTokens_[1]);
    DevPanelKit::WriteSwitch(PlayerPrefsKey, IddqdSwitch, IsOn(iddqdToggle_));
    DevPanelKit::WriteSwitch(PlayerPrefsKey, GroupSwitch, IsOn(groupToggle_));
    DevPanelKit::WriteSwitch(PlayerPrefsKey, SquadUnitSwitch, IsOn(squadUnitToggle_));
    DevPanelKit::WriteSwitch(PlayerPrefsKey, DrawModeSwitch, IsOn(drawModeToggle_));
    // Adding and removing formations change the list in memory; this call writes the list to the
    // preferences.
    SaveFormations();
    // Takes the panel's factor out of the game time, which would otherwise keep running at the
    // test speed after the panel is hidden.
    if (Client::GameTimeController::HasInstance()) {
        Client::GameTimeController::Instance()->RemoveModifier(Client::TestBattleService::TimeControlModifier());
    }
}

bool UICheatsTestBattle::IsOn(const std::weak_ptr<Client::UIToggle>& toggle) const {
    auto locked = toggle.lock();
    return locked && locked->IsOn();
}

// These four controls matter only while units can be placed, so they follow the gallery: shown
// with it and hidden with it.
void UICheatsTestBattle::ShowPlacingControls(bool shown) {
    SetNodeActive(battlefieldClickButton_, shown);
    SetNodeActive(drawModeToggle_, shown);
    SetNodeActive(groupToggle_, shown);
    SetNodeActive(squadUnitToggle_, shown);
}

void UICheatsTestBattle::BuildGallery() {
    // Clearing first means that a missing config manager yields an empty list, and FillList is
    // then given a size of zero instead of old entries.
    content_.clear();
    if (auto configs = DevPanelKit::FindService<Model::Configs::IConfigManager>()) {
        content_ = BuildTestBattleGallery(*configs, isShowTroopsInPanel_);
    }
    DevPanelKit::FillList(
        infinityScrollRect_, DevPanelKit::Rows(infinityElements_), content_.size(),
        [this](int32_t index, int32_t dataIndex) { OnElementEnabled(index, dataIndex); },
        [this](int32_t index) { OnElementDisabled(index); });
}

void UICheatsTestBattle::OnElementEnabled(int32_t elementIndex, int32_t dataIndex) {
    auto line = DevPanelKit::RowAt(infinityElements_, elementIndex);
    // The sign is tested before the cast, because -1 cast to size_t becomes a huge number. With 10
    // entries, indexes 0 to 9 pass and 10 is refused.
    if (!line || dataIndex < 0 || static_cast<size_t>(dataIndex) >= content_.size()) return;
    line->SetVisibility(true);
    line->SetContent(content_[static_cast<size_t>(dataIndex)]);
}

// Rows are reused for other entries, so a row that leaves the view is hidden and gets new content
// in OnElementEnabled.
void UICheatsTestBattle::OnElementDisabled(int32_t elementIndex) {
    if (auto line = DevPanelKit::RowAt(infinityElements_, elementIndex)) line->SetVisibility(false);
}

void UICheatsTestBattle::SetupFormationWindow() {
    DevPanelKit::OnClick(buttonFormations_, [this] { SetFormationWindowShown(true); });
    DevPanelKit::OnClick(buttonFormationsClose_, [this] { SetFormationWindowShown(false); });
    DevPanelKit::OnClick(buttonAdd_, [this] { OnAddFormationClicked(); });
    DevPanelKit::OnClick(buttonRemove_, [this] { OnRemoveFormationClicked(); });
    DevPanelKit::OnClick(buttonClear_, [this] { OnClearFormationClicked(); });
    // Without a row template there is no pool. The formations are still loaded, edited and saved,
    // but RefreshFormations shows none of them.
    if (templateFormation_) {
        formationsPool_ = std::make_unique<Client::ComponentObjectPoolSceneNode<UICheatsTestBattleFormationsElement>>(
            templateFormation_, rootFormations_.Get());
    }
    // Loading comes after the pool is made, so that the refresh below can show the stored
    // formations at once.
    formations_ = LoadTestBattleFormations(FormationsPrefsKey);
    RefreshFormations();
}

void UICheatsTestBattle::SetFormationWindowShown(bool shown) {
    if (Platform::SceneNode* window = sceneNodeFormationWindow_.Get()) Platform::Engine::Current()->SetActive(*window, shown);
}

void UICheatsTestBattle::RefreshFormations() {
    if (!formationsPool_) return;
    // All rows go back to the pool before the list is shown again; otherwise rows of removed
    // formations would stay and the others would appear twice.
    formationsPool_->ReleaseAll();
    for (const UICheatsTestBattleFormation& formation : formations_) formationsPool_->Get()->SetContent(formation);
}

// Writes the whole list as one string, replacing what was stored; without preferences the call
// does nothing.
void UICheatsTestBattle::SaveFormations() const {
    if (auto preferences = Platform::Preferences::Current()) {
        preferences->SetString(FormationsPrefsKey, WriteTestBattleFormations(formations_));
    }
}

// An input field that has expired reads as an empty name, which the add and remove handlers refuse
// with a hint.
std::string UICheatsTestBattle::FormationNameTyped() const {
    auto input = inputFieldFormationName_.lock();
    return input ? input->Text() : std::string();
}

void UICheatsTestBattle::OnAddFormationClicked() {
    std::string name = FormationNameTyped();
    if (name.empty()) {
        DevPanelKit::ShowHint("Нельзя создать формацию без названия!");
        return;
    }
    // Keeps names unique among the formations added here. This matters because removal finds a
    // formation by its name alone.
    for (const UICheatsTestBattleFormation& formation : formations_) {
        if (formation.FormationName == name) {
            DevPanelKit::ShowHint("Формация с таким названием уже есть!");
            return;
        }
    }
    // The name is moved only after the checks above have finished with it; the snapshot takes the
    // test battle as it stands now.
    formations_.push_back(SnapshotFormation(TestBattle(), std::move(name)));
    RefreshFormations();
}

void UICheatsTestBattle::OnRemoveFormationClicked() {
    const std::string name = FormationNameTyped();
    if (name.empty()) {
        DevPanelKit::ShowHint("Не указано название!");
        return;
    }
    // A negative result means not found. Any other result is an index into formations_ and is used
    // directly as the erase offset, so 2 removes the third entry.
    const int32_t found = FindFormationToRemove(formations_, name);
    if (found < 0) {
        DevPanelKit::ShowHint("Формация не найдена!");
        return;
    }
    formations_.erase(formations_.begin() + found);
    RefreshFormations();
}

void UICheatsTestBattle::OnClearFormationClicked() {
    // The clear button is wired at creation, when the service may not have been found, so it is
    // looked up here on demand.
    if (!testBattleService_) testBattleService_ = DevPanelKit::Service<Client::TestBattleService>();
    testBattleService_->ClearSpawn();
}

// A missing template gives a null pool, which AddButton ignores and ShownButtons reports as an
// empty list, so callers need no check of their own.
std::unique_ptr<UICheatsTestBattle::ButtonPool> UICheatsTestBattle::MakeButtonPool(
    const std::shared_ptr<const Platform::NodeTemplate>& original, const Platform::NodeHandle& parent) {
    if (!original) return nullptr;
    return std::make_unique<ButtonPool>(original, parent.Get());
}

void UICheatsTestBattle::AddButton(ButtonPool* pool, const std::string& caption, std::function<void()> action) {
    if (pool == nullptr) return;
    auto button = pool->Get();
    button->SetContent(caption);
    // A pooled button may still carry the action of its previous use. Without this call one click
    // would run the old action as well as the new one.
    button->ClearOnClick();
    button->OnClick.Subscribe(std::move(action));
}

std::vector<std::shared_ptr<Client::UIButtonText>> UICheatsTestBattle::ShownButtons(const ButtonPool* pool) {
    return pool != nullptr ? pool->GetAllActive() : std::vector<std::shared_ptr<Client::UIButtonText>>();
}

void UICheatsTestBattle::OnEnemyArmyButtonClicked() {
    Platform::SceneNode* gallery = enemyArmyGallery_.Get();
    if (gallery != nullptr) Platform::Engine::Current()->SetActive(*gallery, !gallery->ActiveSelf());
    // The state is read back from the node instead of being assumed. With no gallery node it is
    // false, so the placing controls are hidden and the shared switch is off.
    const bool on = IsGalleryModeOn();
    ShowPlacingControls(on);
    Client::TestBattleGallerySwitch::SetGalleryModeOn(on);
}

// Follows the pointer from screen position to camera ray to the first hit on targetLayer_, and
// acts at that point. No ray or no hit means the click is ignored.
void UICheatsTestBattle::OnBattlefieldClickButtonClicked() {
    const Platform::Vector2 pointer = Platform::Input::Current()->PointerPosition();
    const auto ray = Client::BattleCameraRay::Current()->GetRay({pointer.x, pointer.y, 0.0f});
    if (!ray) return;
    const auto hit = Platform::Physics::Raycast(*ray, std::numeric_limits<float>::infinity(), targetLayer_);
    if (!hit) return;
    // With draw mode off a click erases at the point and returns, so the group and squad toggles
    // have no effect.
    if (!IsOn(drawModeToggle_)) {
        testBattleService_->Erase(hit->Point);
        return;
    }
    const CharacterGroup side = IsOn(groupToggle_) ? CharacterGroup::Player : CharacterGroup::Enemy;
    const Model::Configs::IUnit* selected = testBattleService_->CurrentUnit();
    // A dynamic_cast of a null pointer gives null, so with nothing selected troop is false and the
    // click takes the Spawn branch.
    const bool troop = dynamic_cast<const Model::Configs::TroopsConfig*>(selected) != nullptr;
    // A squad needs both the toggle and a selected troop. With a troop selected, the squad toggle
    // on and the group toggle off, an enemy squad is spawned; any other kind of unit is spawned
    // singly.
    if (IsOn(squadUnitToggle_) && troop) {
        testBattleService_->SpawnSquad(hit->Point, side);
    } else {
        testBattleService_->Spawn(hit->Point, side);
    }
    // Reached only after a spawn call. It passes the unit that was selected before the spawn, even
    // if the selection has changed since.
    OnUnitSpawnedAfterBattlefieldClick(selected, hit->Point, side);
}

// The body is empty: a battlefield click on this panel needs no further work after the spawn.
void UICheatsTestBattle::OnUnitSpawnedAfterBattlefieldClick(const Model::Configs::IUnit*, Platform::Vector3,
                                                            CharacterGroup) {}

void UICheatsTestBattle::OnHpToggled() {
    if (IsOn(hpToggle_)) {
        AddHpBars();
    } else {
        RemoveHpBars();
    }
}

// Covers the units already on the battlefield when the toggle is switched on; later ones get their
// bar in OnUnitCreated.
void UICheatsTestBattle::AddHpBars() {
    Battle::Battlefield* battlefield = CurrentBattlefield(battlefieldService_);
    if (battlefield == nullptr) return;
    for (Battle::Unit* unit : battlefield->Units) {
        if (unit != nullptr) AddHpBar(*unit);
    }
}

void UICheatsTestBattle::AddHpBar(Battle::Unit& unit) {
    // Every group other than Player takes the enemy template. Without a template for its side the
    // unit gets no bar.
    const auto& original = unit.Group == CharacterGroup::Player ? unitHpBarTemplatePlayer_ : unitHpBarTemplateEnemy_;
    if (!original) return;
    auto engine = Platform::Engine::Current();
    Platform::SceneNode& node = engine->Instantiate(*original, hpBarParent_.Get());
    auto bar = node.GetComponent<Client::UIUnitHpBar>();
    if (!bar) return;
    bar->SetModel(&unit);
    // Destroys an earlier bar of the same unit before the new one is stored, so the map holds one
    // bar per unit and no replaced node stays in the scene.
    RemoveHpBar(unit);
    hpBars_[&unit] = bar;
}

// Destroys the nodes first and empties the map afterwards, since erasing entries inside the loop
// would invalidate its iterator.
void UICheatsTestBattle::RemoveHpBars() {
    auto engine = Platform::Engine::Current();
    for (auto& [unit, bar] : hpBars_) {
        if (bar && bar->Node() != nullptr) engine->Destroy(*bar->Node());
    }
    hpBars_.clear();
}

// The map is keyed by the unit's address. The entry must go when the unit is disposed, or a later
// unit at the same address would be taken for the old one.
void UICheatsTestBattle::RemoveHpBar(const Battle::Unit& unit) {
    auto found = hpBars_.find(&unit);
    if (found == hpBars_.end()) return;
    if (found->second && found->second->Node() != nullptr) Platform::Engine::Current()->Destroy(*found->second->Node());
    hpBars_.erase(found);
}

// Applies the new state to the units present now, in both directions; units created later are
// handled in OnUnitCreated.
void UICheatsTestBattle::OnIddqdToggled() {
    Battle::Battlefield* battlefield = CurrentBattlefield(battlefieldService_);
    if (battlefield == nullptr) return;
    const bool on = IsOn(iddqdToggle_);
    for (Battle::Unit* unit : battlefield->Units) {
        if (unit == nullptr) continue;
        if (on) {
            AddIddqd(*unit);
        } else {
            RemoveIddqd(*unit);
        }
    }
}

void UICheatsTestBattle::AddIddqd(Battle::Unit& unit) {
    // The modifier is stored under a fixed id, so this check keeps a second call for the same unit
    // from adding it again.
    if (unit.DamageModifiers.ContainsKey(IddqdDamageModifierId)) return;
    unit.DamageModifiers.Add(IddqdDamageModifierId, std::make_shared<Battle::DamageResistModifier>(FixMath::F64::One));
}

// Also called for units that never received the modifier, from the toggle and from OnUnitDisposed.
void UICheatsTestBattle::RemoveIddqd(Battle::Unit& unit) { unit.DamageModifiers.Remove(IddqdDamageModifierId); }

void UICheatsTestBattle::OnUnitCreated(const Battle::EventUnitCreated& event) {
    if (event.Unit == nullptr) return;
    auto battle = Client::FindService<Battle::IBattleService>(ServiceLocator::Instance());
    // The bus event is not tied to one battle mode, so units of other battles are filtered out
    // here and get neither bar nor modifier.
    if (!battle || battle->CurrentBattleMode() != Meta::Modes::BattleMode::TestBattle) return;
    if (IsOn(hpToggle_)) AddHpBar(*event.Unit);
    if (IsOn(iddqdToggle_)) AddIddqd(*event.Unit);
}

// Has no battle mode check: a unit without a bar is simply not found in hpBars_, so cleaning up
// costs nothing when nothing was added.
void UICheatsTestBattle::OnUnitDisposed(const Battle::EventUnitDisposed& event) {
    if (event.Unit == nullptr) return;
    RemoveHpBar(*event.Unit);
    RemoveIddqd(*event.Unit);
}

void UICheatsTestBattle::OnExitBattleModeClicked() {
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), false);
    auto battle = ServiceLocator::Instance().GetInstance<Client::BattleServiceClient>();
    // A running war is cancelled, while a battle still in its settings is left by the same route
    // as the return button. Cancel follows in both cases.
    if (battle->IsWarRunning()) {
        battle->CancelWar();
    } else {
        Client::UIButtonReturnFromBattleSettings::Return();
    }
    battle->Cancel();
}

// Hides the panel when the player leaves the battle settings by another way than this panel's exit
// button.
void UICheatsTestBattle::ReturnFromFromBattleSettings(const Client::EventReturnedFromBattleSettings&) {
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), false);
}

const Platform::SerializedMembers<UICheatsTestBattle>& UICheatsTestBattle::Serialized() {
    static const auto members = MembersOf<UICheatsTestBattle>();
    return members;
}

UICheatsTestBattleTimeScale::UICheatsTestBattleTimeScale() = default;

UICheatsTestBattleTimeScale::~UICheatsTestBattleTimeScale() {
    // The bus was given a pointer to this object, so it must be unsubscribed before the object
    // dies. The flag skips this for a panel destroyed before Initialize ran.
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Client::EventTimeScaleModified>(
            this, &UICheatsTestBattleTimeScale::OnTimeScaleModified);
    }
}

void UICheatsTestBattleTimeScale::Initialize() {
    ServiceBus::Instance().Subscribe<Client::EventTimeScaleModified>(this,
                                                                     &UICheatsTestBattleTimeScale::OnTimeScaleModified);
    subscribed_ = true;
    DevPanelKit::OnClick(timeScaleButton_, [this] { OnTimeScaleButtonClicked(); });
    if (auto slider = timeScaleSlider_.lock()) {
        slider->AddOnValueChanged([this](float value) { OnTimeScaleValueChanged(value); });
    }
}

// Refreshes on activation so that the slider and text start from the current values and not from
// those of the last change event.
void UICheatsTestBattleTimeScale::Activate() { Refresh(); }

void UICheatsTestBattleTimeScale::OnTimeScaleModified(const Client::EventTimeScaleModified&) { Refresh(); }

void UICheatsTestBattleTimeScale::Refresh() {
    if (auto slider = timeScaleSlider_.lock()) {
        // The slider shows only this panel's own modifier, with 1 standing in as the neutral
        // factor while there is no time controller.
        const float factor = Client::GameTimeController::HasInstance()
                                 ? Client::GameTimeController::Instance()->GetModifier(
                                       Client::TestBattleService::TimeControlModifier())
                                 : 1.0f;
        // Setting the value silently keeps OnTimeScaleValueChanged from writing the displayed
        // factor back as a new modifier.
        slider->SetValueWithoutNotify(factor);
    }
    // The text shows the engine's resulting time scale, which can differ from the slider when
    // other modifiers are active.
    if (auto text = timeScaleText_.lock()) text->SetText(DevPanelKit::FormatFixed(Platform::Time::TimeScale(), 2));
}

// Uses the same modifier key that Refresh reads and that the battle panel's HideStep removes, so
// the three must stay in agreement.
void UICheatsTestBattleTimeScale::OnTimeScaleValueChanged(float value) {
    Client::GameTimeController::Instance()->SetModifier(Client::TestBattleService::TimeControlModifier(),
                                                        Client::TestBattleService::TimeScaleOwnerName, value);
}

void UICheatsTestBattleTimeScale::OnTimeScaleButtonClicked() {
    auto slider = timeScaleSlider_.lock();
    if (!slider || slider->Node() == nullptr) return;
    // Holds the state after the click. A hidden slider gives true: it is shown and camera movement
    // is disabled, so dragging the slider does not move the view. The next click reverses both.
    const bool visible = !slider->Node()->ActiveSelf();
    Platform::Engine::Current()->SetActive(*slider->Node(), visible);
    if (Client::MainCameraController::HasInstance()) Client::MainCameraController::Instance()->SetCameraMoveEnabled(!visible);
}

const Platform::SerializedMembers<UICheatsTestBattleTimeScale>& UICheatsTestBattleTimeScale::Serialized() {
    using M = Platform::SerializedMembers<UICheatsTestBattleTimeScale>;
    using T = UICheatsTestBattleTimeScale;
    // The strings are the serialized names of the fields and must match the stored panel data, or
    // the parts stay unset.
    static const M members{M::Member<&T::timeScaleButton_>("_timeScaleButton"),
                           M::Member<&T::timeScaleText_>("_timeScaleText"),
                           M::Member<&T::timeScaleSlider_>("_timeScaleSlider")};
    return members;
}

void RegisterTestBattlePanelTypes() {
    static std::once_flag once;
    // Later calls return without registering anything again. If a registration throws, call_once
    // does not count the run as done, and the next call starts from the first line.
    std::call_once(once, [] {
        Client::RegisterBattleRuntimeTypes();
        Platform::ResourceTypes::Register<UICheatsTestBattle>();
        Platform::ResourceTypes::Register<UICheatsTestBattleTimeScale>();
        Platform::ResourceTypes::Register<UICheatsTestBattleLine>();
        Platform::ResourceTypes::Register<UICheatsTestBattleLineElement>();
        Platform::ResourceTypes::Register<UICheatsTestBattleFormationsElement>();
        Platform::ResourceTypes::Register<UICheatsBattlefieldAbilities>();
        Platform::ResourceTypes::Register<UICheatsTestAllUnitsBattle>();
        Platform::ResourceTypes::Register<UICheatsTestAbilitiesBattle>();
    });
}

}  // namespace DevTools
