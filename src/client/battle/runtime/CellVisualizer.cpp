/*
 * Shows the player's army cells and what happens on them: free and blocked cell markers, merge
 * hints during a drag, squad labels and short effects. Initialize fetches the services, subscribes
 * to the bus and builds one hidden marker per cell; from then on the event handlers drive
 * everything. Markers appear with the battle setup and go when the war starts or the game leaves
 * that state. Labels are rebuilt from the battlefield squads instead of being updated in place,
 * and effects and labels are borrowed and have to be given back.
 */
#include "client/battle/runtime/CellVisualizer.h"

#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/CellManager.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/locations/AbstractBattleTypeLocation.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/features/audio/AudioManager.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIArmyCell.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"

namespace Client {

namespace {

void SetShown(const Platform::NodeHandle& handle, bool shown) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, shown);
}

}  // namespace

ArmyCellView::~ArmyCellView() = default;
CellEffect::~CellEffect() = default;
CellVisualizerSettings::~CellVisualizerSettings() = default;

// One of the two child nodes is shown and the other hidden; a handle that leads to no node is
// skipped.
void ArmyCellView::SetBlocked(bool isBlocked) {
    SetShown(objectActive_, !isBlocked);
    SetShown(objectInactive_, isBlocked);
}

const Platform::SerializedMembers<ArmyCellView>& ArmyCellView::Serialized() {
    using M = Platform::SerializedMembers<ArmyCellView>;
    static const M members{M::Member<&ArmyCellView::objectActive_>("_objectActive"),
                           M::Member<&ArmyCellView::objectInactive_>("_objectInactive")};
    return members;
}

const Platform::SerializedMembers<CellEffect>& CellEffect::Serialized() {
    // The component has no saved fields, so the list is empty.
    static const Platform::SerializedMembers<CellEffect> members{};
    return members;
}

const Platform::SerializedMembers<CellVisualizerSettings>& CellVisualizerSettings::Serialized() {
    using M = Platform::SerializedMembers<CellVisualizerSettings>;
    static const M members{
        M::Member<&CellVisualizerSettings::upgradeVfxTemplate_>("_upgradeVfxTemplate"),
        M::Member<&CellVisualizerSettings::mergeVfxTemplate_>("_mergeVfxTemplate"),
        M::Member<&CellVisualizerSettings::cellViewTemplate_>("_cellViewTemplate"),
        M::Member<&CellVisualizerSettings::defaultVfxNewUnit_>("_defaultVfxNewUnit"),
    };
    return members;
}

CellVisualizer::CellVisualizer() = default;
CellVisualizer::CellVisualizer(std::shared_ptr<const CellVisualizerSettings> settings) : settings_(std::move(settings)) {}

// Each subscription made in Initialize needs its counterpart here, or the bus would go on calling
// a destroyed object. An object that was never initialized has nothing to undo.
CellVisualizer::~CellVisualizer() {
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventBattleSetup>(this, &CellVisualizer::OnBattleSetup);
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &CellVisualizer::OnWarStarted);
    bus.Unsubscribe<EventGameStateChanged>(this, &CellVisualizer::OnGameStateChanged);
    bus.Unsubscribe<EventArmyDrag>(this, &CellVisualizer::OnArmyDrag);
    bus.Unsubscribe<EventInventoryVisibility>(this, &CellVisualizer::OnInventoryVisibility);
    bus.Unsubscribe<EventButtonInventoryEyeClicked>(this, &CellVisualizer::OnEyeClicked);
    bus.Unsubscribe<Meta::Managers::EventSquadGained>(this, &CellVisualizer::OnSquadGained);
    bus.Unsubscribe<Meta::Managers::EventSquadMovedToBattlefield>(this, &CellVisualizer::OnSquadMoved);
    bus.Unsubscribe<Meta::Managers::EventSquadUpgraded>(this, &CellVisualizer::OnSquadUpgraded);
    bus.Unsubscribe<Meta::Managers::EventMergeSuccess>(this, &CellVisualizer::OnMergeSuccess);
    bus.Unsubscribe<Meta::Managers::EventSquadsChangedBattlefield>(this, &CellVisualizer::OnSquadsChangedBattlefield);
}

// Settings passed to the constructor are kept; the shared instance is used only when there are
// none. The locator is stored as a plain pointer and asked again by later handlers, so it must
// stay alive as long as events arrive.
void CellVisualizer::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    if (!settings_) settings_ = CellVisualizerSettings::Instance();
    cellManager_ = locator.GetInstance<Gameplay::Army::CellManager>();
    playerSquadsManager_.emplace(locator);
    mergeService_.emplace(locator);
    vfxService_ = locator.GetInstance<VfxService>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventBattleSetup>(this, &CellVisualizer::OnBattleSetup);
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &CellVisualizer::OnWarStarted);
    bus.Subscribe<EventGameStateChanged>(this, &CellVisualizer::OnGameStateChanged);
    bus.Subscribe<EventArmyDrag>(this, &CellVisualizer::OnArmyDrag);
    bus.Subscribe<EventInventoryVisibility>(this, &CellVisualizer::OnInventoryVisibility);
    bus.Subscribe<EventButtonInventoryEyeClicked>(this, &CellVisualizer::OnEyeClicked);
    bus.Subscribe<Meta::Managers::EventSquadGained>(this, &CellVisualizer::OnSquadGained);
    bus.Subscribe<Meta::Managers::EventSquadMovedToBattlefield>(this, &CellVisualizer::OnSquadMoved);
    bus.Subscribe<Meta::Managers::EventSquadUpgraded>(this, &CellVisualizer::OnSquadUpgraded);
    bus.Subscribe<Meta::Managers::EventMergeSuccess>(this, &CellVisualizer::OnMergeSuccess);
    bus.Subscribe<Meta::Managers::EventSquadsChangedBattlefield>(this, &CellVisualizer::OnSquadsChangedBattlefield);
    // Set before the markers are built, because that loop can throw, and the destructor must then
    // still remove the subscriptions.
    subscribed_ = true;
    auto* pool = LifetimePool2::Instance();
    if (settings_->UpgradeVfxTemplate()) pool->AddPool<CellEffect>(settings_->UpgradeVfxTemplate(), 10);
    if (settings_->MergeVfxTemplate()) pool->AddPool<CellEffect>(settings_->MergeVfxTemplate(), 1);
    auto& engine = *Platform::Engine::Current();
    // The markers are appended in cell order, so an index into cellViews_ is also the cell number
    // the other methods use. Without a template the list stays empty and the marker methods do
    // nothing.
    for (int32_t i = 0; i < CellsCount && settings_->CellViewTemplate(); ++i) {
        auto& node = engine.Instantiate(*settings_->CellViewTemplate());
        auto view = node.GetComponent<ArmyCellView>();
        if (!view) {
            throw Ember::NullReferenceException(
                Ember::Format("Template {0} has no ArmyCellView", settings_->CellViewTemplate()->Name));
        }
        // Markers start hidden, and OnBattleSetup shows them.
        engine.SetActive(node, false);
        cellViews_.push_back(std::move(view));
    }
}

// Converts the cell manager's fixed-point centre on the player's side into the float vector used
// for scene nodes.
Platform::Vector3 CellVisualizer::CellCentre(int32_t cell) const {
    const FixMath::F64Vec3 centre = cellManager_->GetCellCenterPosition(Battle::CharacterGroup::Player, cell);
    return {centre.X().Float(), centre.Y().Float(), centre.Z().Float()};
}

// Shows each cell as free, whether or not the cell manager has it available, and sets the
// visibility itself. SetupArmyCellViews does neither.
void CellVisualizer::SetupArmyCellViewsCosmetic(const void*, bool isVisible) {
    for (int32_t i = 0; i < static_cast<int32_t>(cellViews_.size()); ++i) {
        auto& view = *cellViews_[static_cast<size_t>(i)];
        view.SetBlocked(false);
        Platform::Engine::Current()->SetActive(*view.Node(), isVisible);
        view.Node()->GetTransform().SetPosition(CellCentre(i));
    }
}

// Marks the cells the cell manager does not offer as blocked and puts the markers in place.
// Visibility is left to SetArmyCellViewVisibility.
void CellVisualizer::SetupArmyCellViews() {
    for (int32_t i = 0; i < static_cast<int32_t>(cellViews_.size()); ++i) {
        auto& view = *cellViews_[static_cast<size_t>(i)];
        view.SetBlocked(!cellManager_->IsCellAvailable(i));
        view.Node()->GetTransform().SetPosition(CellCentre(i));
    }
}

void CellVisualizer::SetArmyCellViewVisibility(bool isVisible) {
    for (const auto& view : cellViews_) Platform::Engine::Current()->SetActive(*view->Node(), isVisible);
}

// Puts a hint on each battlefield squad the dragged one could merge with. With squads 3, 5 and 8
// on the field and 5 being dragged, 5 is skipped by its Id, and 3 and 8 get a hint if the merge
// service accepts them.
void CellVisualizer::ShowEffects(const Meta::Army::SquadData& draggedSquad) {
    upgradeEffects_.clear();
    auto merge = mergeService_->Instance();
    const auto& squads = playerSquadsManager_->Instance()->BattlefieldSquads();
    // CanMerge takes squads by shared pointer while the event gives a reference, so the dragged
    // squad is copied once for all the checks.
    auto dragged = std::make_shared<Meta::Army::SquadData>(draggedSquad);
    for (const auto& squad : squads) {
        if (!squad || squad->Id == draggedSquad.Id || !merge->CanMerge(squad, dragged)) continue;
        upgradeEffects_.push_back(LifetimePool2::Instance()->GetInstance<CellEffect>(
            *settings_->UpgradeVfxTemplate(), CellCentre(squad->FieldPosition), Platform::Quaternion::Identity()));
    }
}

// Instances go back under the same template they were taken with, since the template identifies
// the pool.
void CellVisualizer::HideEffects() {
    for (const auto& effect : upgradeEffects_) {
        LifetimePool2::Instance()->RestoreInstance(*settings_->UpgradeVfxTemplate(), effect);
    }
    upgradeEffects_.clear();
}

void CellVisualizer::PlayNewUnitEffect(int32_t cell) {
    auto locations = locator_ ? FindService<LocationManager>(*locator_) : nullptr;
    auto* location = locations ? locations->CurrentLocation() : nullptr;
    // The current location's own effect takes precedence over the default from the settings. If
    // neither exists, nothing is played.
    auto effect = location && location->GetVfxNewUnit() ? location->GetVfxNewUnit() : settings_->DefaultVfxNewUnit();
    if (!effect || !vfxService_) return;
    const FixMath::F64Vec3 centre = cellManager_->GetCellCenterPosition(Battle::CharacterGroup::Player, cell);
    vfxService_->CallForEffect(effect, centre, FixMath::F64Quat::Identity(), false);
}

void CellVisualizer::PlayDragFromInventoryToBattleFieldVFX(DragSource dragSource, const Meta::Army::SquadData& squad) {
    if (dragSource != DragSource::Inventory) return;
    // The cell is read from the battlefield entry with the same Id, not from the squad passed in.
    // A squad dropped anywhere else is not in that list and gets no effect.
    for (const auto& placed : playerSquadsManager_->Instance()->BattlefieldSquads()) {
        if (placed && placed->Id == squad.Id) {
            PlayNewUnitEffect(placed->FieldPosition);
            return;
        }
    }
}

void CellVisualizer::PlaySquadGainedVFX(int32_t resultCell) {
    // Cell 0 and the inventory (-1) get no effect.
    if (resultCell < 1) return;
    auto battle = locator_ ? FindService<BattleServiceClient>(*locator_) : nullptr;
    // A gained squad is marked only while the battle is ready to start or the war is running; at
    // other times the event passes without an effect.
    if (!battle || !(battle->IsReadyToStart() || battle->IsWarRunning())) return;
    PlayNewUnitEffect(resultCell);
}

void CellVisualizer::OnBattleSetup(const Battle::EventBattleSetup&) {
    SetArmyCellViewVisibility(true);
    SetupArmyCellViews();
}

void CellVisualizer::OnWarStarted(const Battle::EventWarManagerWarStarted&) { SetArmyCellViewVisibility(false); }

// Only hides. Entering the setup state shows nothing here, as the markers wait for OnBattleSetup.
void CellVisualizer::OnGameStateChanged(const EventGameStateChanged& e) {
    if (e.CurrentGameState() != GameState::BattleSetup) SetArmyCellViewVisibility(false);
}

// The labels are away for the length of the drag, while the merge hints are shown. When the drag
// ends the labels are rebuilt from the squads as they stand then, and the hints go back to the
// pool.
void CellVisualizer::OnArmyDrag(const EventArmyDrag& e) {
    HideCellUIs();
    if (e.IsBeginDrag()) {
        ShowEffects(e.Squad());
        return;
    }
    ShowCellUIs();
    HideEffects();
    PlayDragFromInventoryToBattleFieldVFX(e.DragSource(), e.Squad());
}

// Hides first in either case. ShowCellUIs asks the panel itself whether it is visible, so the
// panel must already report its new state when this event is published.
void CellVisualizer::OnInventoryVisibility(const EventInventoryVisibility& e) {
    HideCellUIs();
    if (e.IsVisible()) ShowCellUIs();
}

// ShowCellUIs reads the saved eye setting and not the event, so the setting has to be stored
// before the click is published.
void CellVisualizer::OnEyeClicked(const EventButtonInventoryEyeClicked& e) {
    HideCellUIs();
    if (e.IsVisible()) ShowCellUIs();
}

void CellVisualizer::OnSquadsChangedBattlefield(const Meta::Managers::EventSquadsChangedBattlefield&) {
    HideCellUIs();
    ShowCellUIs();
}

// Counts as closed when there is no save provider or no settings section.
bool CellVisualizer::IsEyeOpen() const {
    auto saves = locator_ ? FindService<Meta::Managers::SaveData::ISaveDataProvider>(*locator_) : nullptr;
    const SettingsData* settings = saves ? saves->Get<SettingsData>() : nullptr;
    return settings != nullptr && settings->IsInventoryEye;
}

// Labels need both an open inventory panel and an open eye. If either is missing, the call returns
// without touching labels that are already up, which is why the handlers hide them first.
void CellVisualizer::ShowCellUIs() {
    if (!playerSquadsManager_ || !InventoryPanelSlot::Current()->IsVisible() || !IsEyeOpen()) return;
    ShowCellUIs(playerSquadsManager_->Instance()->BattlefieldSquads());
}

void CellVisualizer::ShowCellUIs(const std::vector<std::shared_ptr<Meta::Army::SquadData>>& squads) {
    // Gives back the labels of an earlier call, so that a squad does not end up with two.
    HideCellUIs();
    auto cells = locator_ ? FindService<UIArmyCellManager>(*locator_) : nullptr;
    auto configs = locator_ ? FindService<Model::Configs::IConfigManager>(*locator_) : nullptr;
    if (!cells || !configs || !mergeService_) return;
    for (const auto& squad : squads) {
        if (!squad) continue;
        Model::Configs::TroopsConfig* troop = nullptr;
        // The squad's name is tried as the table key first; if that fails, the rows are searched
        // for one whose SquadInfoName matches, and the first match is taken.
        if (!configs->TroopsTable()->TryGetValue(squad->Name, troop) || troop == nullptr) {
            troop = nullptr;
            for (auto&& [key, row] : *configs->TroopsTable()) {
                if (row != nullptr && row->SquadInfoName() == squad->Name) {
                    troop = row;
                    break;
                }
            }
        }
        if (troop == nullptr) {
            Platform::Engine::Current()->LogError("Could not visualize UI of a squad '" + squad->Name + "'");
            // A squad without a config row is logged and left out, and the remaining squads still
            // get their labels.
            continue;
        }
        auto label = cells->Get();
        if (!label) continue;
        label->SetContent(squad->Level, troop->RarityIdRef(), mergeService_->Instance()->CanMerge(squad));
        label->SetWatchPosition(CellCentre(squad->FieldPosition));
        cellUIs_.push_back(std::move(label));
    }
}

// Returns the labels to their manager and forgets them. If the manager can no longer be found, the
// references are simply dropped.
void CellVisualizer::HideCellUIs() {
    if (cellUIs_.empty()) return;
    auto cells = locator_ ? FindService<UIArmyCellManager>(*locator_) : nullptr;
    for (const auto& label : cellUIs_) {
        if (cells) cells->Release(label);
    }
    cellUIs_.clear();
}

void CellVisualizer::OnSquadGained(const Meta::Managers::EventSquadGained& e) { PlaySquadGainedVFX(e.ResultCell); }

// The event carries no drag source, so the move is treated as coming from the inventory, the one
// source the effect is played for.
void CellVisualizer::OnSquadMoved(const Meta::Managers::EventSquadMovedToBattlefield& e) {
    if (e.SquadData) PlayDragFromInventoryToBattleFieldVFX(DragSource::Inventory, *e.SquadData);
}

void CellVisualizer::OnSquadUpgraded(const Meta::Managers::EventSquadUpgraded& e) {
    if (!e.TargetSquad) return;
    const auto standing = playerSquadsManager_->Instance()->GetSquadInCell(e.TargetSquad->FieldPosition);
    // A field position alone does not show that the squad stands there, so the squad found in that
    // cell must have the same Id before the burst is played.
    if (standing && standing->Id == e.TargetSquad->Id && settings_->MergeVfxTemplate()) {
        Platform::Vector3 at = CellCentre(e.TargetSquad->FieldPosition);
        // Replaces the height of the cell centre with a fixed one.
        at.y = 0.1f;
        auto* pool = LifetimePool2::Instance();
        auto burst = pool->GetInstance<CellEffect>(*settings_->MergeVfxTemplate(), at, Platform::Quaternion::Identity());
        // Returned on real time, whatever the player does meanwhile.
        pool->RestoreInstance(*settings_->MergeVfxTemplate(), burst, UpgradeBurstSeconds);
    }
    // The sound does not depend on the burst: it also plays for an upgraded squad that is not on
    // the battlefield.
    if (e.PlaySound) {
        auto audio = locator_ ? FindService<AudioManager>(*locator_) : nullptr;
        const auto sounds = UIInventoryContentsSounds::Instance();
        if (audio && sounds) audio->PlaySFX(sounds->GetSound("upgrade"), 0.0f);
    }
}

void CellVisualizer::OnMergeSuccess(const Meta::Managers::EventMergeSuccess&) { PlayMergeRewardsFromPointer(); }

void CellVisualizer::PlayMergeRewardsFromPointer() {
    auto flyIn = ICurrencyFlyIn::Current();
    if (!flyIn || !mergeService_) return;
    // Kept in a member so that the source outlives this call; the next merge replaces it with one
    // at the pointer's new position.
    mergeEmitSource_.emplace(Platform::Input::Current()->PointerPosition());
    flyIn->TryPlayAnimationEvent(mergeService_->Instance()->Placement(), *mergeEmitSource_);
}

}  // namespace Client
