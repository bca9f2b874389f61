/*
 * Carries one squad at a time under the pointer between the battlefield and the inventory, and
 * turns the release into a command. A press on the hit area starts a battlefield drag and a tile
 * starts an inventory drag; both meet in BeginCommon, which stores the squad and announces the
 * drag. Each move then chooses between the inventory badge and the battlefield badge with its
 * floating models. EndDrag puts the views back first, then sends the command for the place of
 * release, and closes with the second event. Drags start only between battle setup and war start.
 */
#include "client/ui/army/UISquadDrag.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/Formation.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewFactory.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/audio/AudioManager.h"
#include "client/ui/army/UIInventoryPanel.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIRaycastBlocker.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UISquadInfo.h"
#include "client/util/F64Convert.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/army/ArmyCommands.h"

namespace Client {

namespace {

namespace Squads = Meta::CommandProcessor::Commands::Squads;
using SquadPtr = std::shared_ptr<Meta::Army::SquadData>;

// Accepts null so that callers can pass the result of a handle's Get() directly, even when the
// node is gone.
void SetNodeActive(Platform::SceneNode* node, bool active) {
    if (node != nullptr)
        Platform::Engine::Current()->SetActive(*node, active);
}

template <typename T>
void SetPartActive(const std::weak_ptr<T>& part, bool active) {
    // The locked pointer keeps the part alive for the length of the call; an expired one is
    // skipped.
    if (auto locked = part.lock())
        SetNodeActive(locked->Node(), active);
}

// Scans the whole table for the row that matches both troop and level. There is no fallback to a
// nearby level: a level 3 squad whose troop has rows only for 1 and 2 gives null, as does a
// missing config manager.
const Model::Configs::TroopsLevelConfig* FindTroopLevel(const Meta::Army::SquadData& squad) {
    auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    if (!configs)
        return nullptr;
    for (auto&& [key, level] : *configs->TroopsLevelTable()) {
        if (level != nullptr && level->TroopId() == squad.Name && level->Level() == squad.Level)
            return level;
    }
    return nullptr;
}

// Wraps a copy, for receivers that take a shared pointer; whatever they do to it does not reach
// the caller's squad.
SquadPtr Shared(const Meta::Army::SquadData& squad) { return std::make_shared<Meta::Army::SquadData>(squad); }

// The tiles ask the one drag through the framework's slot.
class SquadDragForward final : public IUISquadDrag {
public:
    ~SquadDragForward() override = default;
    // The instance is looked up on each call instead of being stored, so this forwarder can stay
    // in the slot after the drag is destroyed and then simply does nothing.
    void BeginUIDrag(const Meta::Army::SquadData& squad) override {
        if (auto* drag = UISquadDrag::Instance())
            drag->BeginUIDrag(squad);
    }
    void Drag() override {
        if (auto* drag = UISquadDrag::Instance())
            drag->Drag();
    }
    void EndDrag() override {
        if (auto* drag = UISquadDrag::Instance())
            drag->EndDrag();
    }
};

}  // namespace

// ---- badge

UIDraggedSquad::UIDraggedSquad() = default;
UIDraggedSquad::~UIDraggedSquad() = default;

// Fills one badge from the troop's config and level row. BeginCommon calls it for both badges with
// the same values, and each badge fills only the captions and images it has.
void UIDraggedSquad::SetContent(const Model::Configs::IUnit& config, const Model::Configs::IUnitStats& stats,
                                bool canMerge) {
    if (auto image = imageIcon_.lock(); image && config.IconRef() != nullptr)
        image->SetSprite(IBundleSprites::Current()->LoadSprite(config.IconRef()));
    const std::string level = std::to_string(stats.Level());
    if (auto caption = captionLevel_.lock())
        caption->SetText(level);
    if (auto caption = captionLevelDrag_.lock())
        caption->SetText(level);
    if (auto caption = captionSquadName_.lock(); caption && config.NameRef() != nullptr)
        caption->SetText(config.NameRef()->Value());
    // A rarity without an entry is tolerated: the star then gets a null sprite and the gradient is
    // left as it was.
    const Rarity* rarity = RarityInfo::Instance()->GetRarity(config.RarityIdRef());
    if (auto star = rarityStarDrag_.lock())
        star->SetSprite(rarity != nullptr ? rarity->Star : nullptr);
    // The temporary from lock() lives until the end of this statement, which keeps the raw pointer
    // valid during the call.
    if (rarity != nullptr)
        SimpleGradient::SetGradientToImage(rarityImage_.lock().get(), rarity->GradientBackgroundColor);
    NodeActivation::SetActive(upgradeFlag_, canMerge);
}

// The table is built once, on the first call. The strings are the keys, so they are kept apart
// from the C++ names and must not follow a rename of a member.
const Platform::SerializedMembers<UIDraggedSquad>& UIDraggedSquad::Serialized() {
    using T = UIDraggedSquad;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::imageIcon_>("_imageIcon"),
                           M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::rarityImage_>("_rarityImage"),
                           M::Member<&T::upgradeFlag_>("_upgradeFlag"),
                           M::Member<&T::captionLevelDrag_>("_captionLevelDrag"),
                           M::Member<&T::rarityStarDrag_>("_rarityStarDrag"),
                           M::Member<&T::captionSquadName_>("_captionSquadName")};
    return members;
}

// ---- drag

UISquadDrag* UISquadDrag::instance_ = nullptr;

// Asks for per-frame updates, which Update needs in order to notice a release that came without a
// notification.
UISquadDrag::UISquadDrag() : UIBase(Platform::ComponentUpdates::Update) {}

// Clears the pointer only when it is this object's, so destroying another drag does not unhook the
// current one.
UISquadDrag::~UISquadDrag() {
    if (instance_ == this)
        instance_ = nullptr;
}

// Null and the current instance are always accepted; a different drag is refused while one is set.
// To change over, the old one must first be cleared.
void UISquadDrag::SetInstance(UISquadDrag* drag) {
    if (drag != nullptr && instance_ != nullptr && instance_ != drag)
        throw Ember::InvalidOperationException("UISquadDrag instance could not be set changed");
    instance_ = drag;
}

const Platform::SerializedMembers<UISquadDrag>& UISquadDrag::Serialized() {
    using T = UISquadDrag;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::draggedSquadHeight_>("_draggedSquadHeight"),
                           M::Member<&T::inventoryDraggedSquadUi_>("_inventoryDraggedSquadUi"),
                           M::Member<&T::battlefieldDraggedSquadUi_>("_battlefieldDraggedSquadUi"),
                           M::Member<&T::inventoryPanel_>("_inventoryPanel"),
                           M::Member<&T::raycastBlocker_>("_raycastBlocker")};
    return members;
}

void UISquadDrag::Initialize() {
    SetPartActive(inventoryDraggedSquadUi_, false);
    SetPartActive(battlefieldDraggedSquadUi_, false);
    // Parent of the floating models. It starts inactive, and one switch on it shows or hides the
    // whole squad.
    Platform::SceneNode& root = Platform::Engine::Current()->CreateNode("DragRoot");
    dragRoot_ = root.Handle();
    SetNodeActive(&root, false);
    // Comes before the slot and the subscriptions: if another drag is already set, this throws and
    // neither of them has been touched.
    SetInstance(this);
    SquadDragSlot::Install(std::make_shared<SquadDragForward>());
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventBattleSetup>(this, &UISquadDrag::OnBattleSetup);
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &UISquadDrag::OnWarStarted);
    // Set after both subscriptions, so that OnDestroy takes back only what was really made.
    subscribed_ = true;
}

void UISquadDrag::OnDestroy() {
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<Battle::EventBattleSetup>(this, &UISquadDrag::OnBattleSetup);
        bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &UISquadDrag::OnWarStarted);
        subscribed_ = false;
    }
    // The check matters when this object never became the instance: passing null unconditionally
    // would clear somebody else's.
    if (instance_ == this)
        SetInstance(nullptr);
    if (auto* root = dragRoot_.Get())
        Platform::Engine::Current()->Destroy(*root);
}

void UISquadDrag::TearDown() {
    ReturnFloatingViews();
    SetPartActive(inventoryDraggedSquadUi_, false);
    SetPartActive(battlefieldDraggedSquadUi_, false);
    SetNodeActive(dragRoot_.Get(), false);
}

void UISquadDrag::OnBattleSetup(const Battle::EventBattleSetup&) { SetHitAreaActive(true); }

void UISquadDrag::OnWarStarted(const Battle::EventWarManagerWarStarted&) { SetHitAreaActive(false); }

// Both switches are needed. The blocker covers presses on the battlefield, while tiles reach
// BeginUIDrag through the slot and are stopped only by the flag. The flag is read when a drag
// begins, so one already under way carries on to its EndDrag.
void UISquadDrag::SetHitAreaActive(bool active) {
    acceptsDrags_ = active;
    if (auto blocker = raycastBlocker_.lock())
        blocker->SetRaycastTarget(active);
}

// Has two kinds of failure: NoHitCell when the pointer's ray is missing or strikes nothing, and -1
// when there is no cell manager.
int32_t UISquadDrag::CellUnderPointer() const {
    const Platform::Vector2 pointer = Platform::Input::Current()->PointerPosition();
    const auto ray = BattleCameraRay::Current()->GetRay({pointer.x, pointer.y, 0.0f});
    const auto hit = ray ? Platform::Physics::Raycast(*ray) : std::nullopt;
    if (!hit)
        return NoHitCell;
    auto cells = FindService<Gameplay::Army::CellManager>(ServiceLocator::Instance());
    if (!cells)
        return -1;
    // The hit is in engine coordinates and the cells work in fixed point, hence the conversion.
    return cells->GetCellByPosition(Battle::CharacterGroup::Player, F64Convert::ToFixed(hit->Point));
}

// A missing or inactive panel counts as "not over", so a release then is handled as a drop on the
// battlefield.
bool UISquadDrag::IsPointerOverInventory() const {
    auto panel = inventoryPanel_.lock();
    return panel && panel->IsActive() && panel->IsPointerInInventoryFrame();
}

// ---- pointer notifications over the hit area

void UISquadDrag::OnPointerDown(Platform::PointerEventData& data) {
    UIBase::OnPointerDown(data);
    // A second press, such as another finger, must not replace the squad already being carried.
    if (IsDragging() || !acceptsDrags_)
        return;
    BeginBattlefieldDrag();
    // Marks a press that has lifted a squad but not yet moved. OnBeginDrag clears it as soon as
    // the engine reports a real drag.
    if (IsDragging())
        potentialDrag_ = true;
}

void UISquadDrag::OnBeginDrag(Platform::PointerEventData&) { potentialDrag_ = false; }

void UISquadDrag::OnDrag(Platform::PointerEventData&) { Drag(); }

// Ends a press that never became a drag. Press and release in place: the flag is still true, so
// the drag ends here. Press, move, release: OnBeginDrag has cleared the flag, this returns, and
// OnEndDrag does the work.
void UISquadDrag::OnPointerUp(Platform::PointerEventData&) {
    if (!potentialDrag_)
        return;
    potentialDrag_ = false;
    EndDrag();
}

// May come after Update has already ended the same drag; EndDrag then returns at its first check.
void UISquadDrag::OnEndDrag(Platform::PointerEventData&) { EndDrag(); }

// Catches a release that brought no pointer notification. Both mouse and touch must be up,
// otherwise a held finger would be dropped.
void UISquadDrag::Update() {
    if (!IsDragging())
        return;
    const auto input = Platform::Input::Current();
    if (!input->PointerHeld() && input->TouchCount() == 0)
        EndDrag();
}

// ---- beginning

void UISquadDrag::BeginBattlefieldDrag() {
    // No member is written until a squad is found, so a press beside the field or on an empty cell
    // leaves no drag behind.
    const int32_t cell = CellUnderPointer();
    if (cell == NoHitCell)
        return;
    auto& locator = ServiceLocator::Instance();
    auto squads = locator.GetInstance<Meta::Managers::PlayerSquadsManager>();
    const SquadPtr squad = squads->GetSquadInCell(cell);
    if (!squad)
        return;
    dragSource_ = DragSource::Battlefield;
    draggedSourceCell_ = cell;

    // These stay null when there is no battlefield or no unit in the cell. The drag still starts,
    // only without new badge content.
    const Model::Configs::IUnit* config = nullptr;
    const Model::Configs::IUnitStats* stats = nullptr;
    auto battlefields = FindService<Battle::BattlefieldService>(locator);
    auto cells = FindService<Gameplay::Army::CellManager>(locator);
    auto views = FindService<ViewService>(locator);
    const Battle::Battlefield* battlefield = battlefields ? battlefields->CurrentBattlefield() : nullptr;
    if (battlefield != nullptr && cells) {
        const Platform::Vector3 centre =
            F64Convert::ToEngine(cells->GetCellCenterPosition(Battle::CharacterGroup::Player, cell));
        // Membership goes by position: every player unit standing in the pressed cell is taken as
        // part of the squad.
        for (Battle::Unit* unit : battlefield->Units) {
            if (unit == nullptr || unit->Group != Battle::CharacterGroup::Player ||
                cells->GetCellByPosition(Battle::CharacterGroup::Player, unit->Position) != cell)
                continue;
            // The first unit found stands for the whole squad on the badges.
            if (config == nullptr) {
                config = unit->Config.get();
                stats = unit->Stats.get();
            }
            if (!views)
                continue;
            // Two views are involved: CreateView supplies the one that floats with the pointer,
            // and TryGetView finds the unit's own one on the field, which is hidden meanwhile.
            auto view = views->CreateView(*unit);
            if (view && view->Node() != nullptr) {
                Platform::Engine::Current()->SetParent(*view->Node(), dragRoot_.Get(), false);
                // Keeps the formation's shape around the pointer. A unit at x = 3 in a cell
                // centred on x = 2 gets local x = 1. The parent must be set first, as the position
                // is relative to it.
                view->Node()->GetTransform().SetLocalPosition(F64Convert::ToEngine(unit->Position) - centre);
                draggedViews_.push_back({unit, nullptr, view});
            }
            UnitView* own = nullptr;
            if (views->TryGetView(*unit, own) && own != nullptr) {
                own->SetVisible(false);
                // Remembered so that ReturnFloatingViews can show exactly these units again.
                viewUnitsInDraggedCell_.push_back(unit);
            }
        }
    }
    BeginCommon(*squad, config, stats);
    // A battlefield drag shows where it is at once; an inventory one from its first move on.
    Drag();
}

void UISquadDrag::BeginUIDrag(const Meta::Army::SquadData& inventorySquad) {
    if (IsDragging() || !acceptsDrags_)
        return;
    dragSource_ = DragSource::Inventory;
    // An inventory squad has no source cell; DropOnBattlefield compares this value only for
    // battlefield drags.
    draggedSourceCell_ = -1;
    const Model::Configs::TroopsLevelConfig* level = FindTroopLevel(inventorySquad);
    const Model::Configs::IUnit* config = level != nullptr ? level->TroopIdRef() : nullptr;
    if (level != nullptr)
        MakeDisplayUnits(*level);
    // Stats are passed only along with a config, so BeginCommon receives both or neither.
    BeginCommon(inventorySquad, config, config != nullptr ? level : nullptr);
}

// Builds the floating models for a squad that has no units on the field. If one of the three
// services is missing, the drag goes on with the badges alone.
void UISquadDrag::MakeDisplayUnits(const Model::Configs::TroopsLevelConfig& level) {
    auto& locator = ServiceLocator::Instance();
    auto squads = FindService<Battle::UnitSquadFactory>(locator);
    auto views = FindService<TroopViewFactory>(locator);
    auto configs = FindService<Model::Configs::IConfigManager>(locator);
    if (!squads || !views || !configs)
        return;
    // Field units are plain records: no battle unit, no registry entry, no bus event.
    for (const Battle::FieldUnit& unit : squads->CreateFieldUnitSquad({}, level, Battle::CharacterGroup::Player)) {
        // Each unit finds its own troop row by key. One without a row, a player template or a view
        // is left out, and the others still appear.
        Model::Configs::TroopsConfig* troop = nullptr;
        if (!configs->TroopsTable()->TryGetValue(unit.Key, troop) || troop == nullptr ||
            troop->PlayerTemplateRef() == nullptr)
            continue;
        auto view = views->CreateView(*troop->PlayerTemplateRef());
        if (!view || view->Node() == nullptr)
            continue;
        Platform::Engine::Current()->SetParent(*view->Node(), dragRoot_.Get(), false);
        // The squad is created around the default origin, so its offsets need no centre
        // subtracted, unlike the battlefield positions.
        view->Node()->GetTransform().SetLocalPosition(F64Convert::ToEngine(unit.Offset));
        // A template and no unit: ReturnFloatingViews tells by this which service takes the view
        // back. Battlefield entries are filled the other way round.
        draggedViews_.push_back({nullptr, troop->PlayerTemplateRef(), view});
    }
}

void UISquadDrag::BeginCommon(const Meta::Army::SquadData& squad, const Model::Configs::IUnit* config,
                              const Model::Configs::IUnitStats* stats) {
    // A copy, so the drag does not depend on the caller's squad staying alive. EndDrag later reads
    // the squad from here.
    draggedSquad_ = squad;
    auto& locator = ServiceLocator::Instance();
    const bool canMerge = locator.GetInstance<Meta::Managers::MergeService>()->CanMerge(Shared(squad));
    if (config != nullptr && stats != nullptr) {
        if (auto badge = inventoryDraggedSquadUi_.lock())
            badge->SetContent(*config, *stats, canMerge);
        if (auto badge = battlefieldDraggedSquadUi_.lock())
            badge->SetContent(*config, *stats, canMerge);
    }
    // Positions are set before the root is switched on, otherwise the models could show up where
    // the last drag left them.
    UpdatePositions();
    SetNodeActive(dragRoot_.Get(), !IsPointerOverInventory());
    if (auto audio = FindService<AudioManager>(locator)) {
        if (const auto sounds = UIInventoryContentsSounds::Instance())
            audio->PlaySFX(sounds->takeSquad_);
    }
    // Published last, when the squad, the badges and the views are ready for whoever listens.
    // EndDrag sends the matching event with false.
    ServiceBus::Instance().Publish(EventArmyDrag(true, squad, dragSource_));
}

// ---- moving

void UISquadDrag::Drag() {
    if (!IsDragging())
        return;
    // Decides the look afresh on each move: over the inventory only its badge shows, elsewhere the
    // battlefield badge together with the models.
    const bool overInventory = IsPointerOverInventory();
    SetPartActive(inventoryDraggedSquadUi_, overInventory);
    SetPartActive(battlefieldDraggedSquadUi_, !overInventory);
    SetNodeActive(dragRoot_.Get(), !overInventory);
    UpdatePositions();
}

void UISquadDrag::UpdatePositions() {
    const Platform::Vector2 pointer = Platform::Input::Current()->PointerPosition();
    // Both badges are moved, the hidden one too, so that it is already in place when the pointer
    // crosses the panel's edge.
    for (const auto& weak : {inventoryDraggedSquadUi_, battlefieldDraggedSquadUi_}) {
        auto badge = weak.lock();
        if (!badge || badge->Node() == nullptr)
            continue;
        badge->Node()->GetTransform().SetPosition({pointer.x, pointer.y, 0.0f});
    }
    const auto ray = BattleCameraRay::Current()->GetRay({pointer.x, pointer.y, 0.0f});
    const auto hit = ray ? Platform::Physics::Raycast(*ray) : std::nullopt;
    // Height comes from the field, not from the ground: a hit at (4, 0.2, 7) with a height of 1.5
    // places the squad at (4, 1.5, 7). Without a hit the models stay at their last place.
    if (hit && dragRoot_.Get() != nullptr)
        dragRoot_.Get()->GetTransform().SetPosition({hit->Point.x, draggedSquadHeight_, hit->Point.z});
}

// ---- ending

void UISquadDrag::ReturnFloatingViews() {
    auto& locator = ServiceLocator::Instance();
    auto views = FindService<ViewService>(locator);
    auto battlefields = FindService<Battle::BattlefieldService>(locator);
    const Battle::Battlefield* battlefield = battlefields ? battlefields->CurrentBattlefield() : nullptr;
    // Compares addresses only and never follows the pointer, because a unit removed during the
    // drag may no longer exist.
    auto stillOnField = [battlefield](const Battle::Unit* unit) {
        return battlefield != nullptr &&
               std::find(battlefield->Units.begin(), battlefield->Units.end(), unit) != battlefield->Units.end();
    };
    // A unit removed mid-drag has no view to show again.
    for (Battle::Unit* unit : viewUnitsInDraggedCell_) {
        UnitView* own = nullptr;
        // The order of the tests matters: stillOnField has to pass before the unit is dereferenced
        // for TryGetView.
        if (views && stillOnField(unit) && views->TryGetView(*unit, own) && own != nullptr && own->IsValid())
            own->SetVisible(true);
    }
    // Emptying both lists makes a repeated call harmless, which counts because EndDrag and
    // TearDown both come here.
    viewUnitsInDraggedCell_.clear();
    auto troopViews = FindService<TroopViewFactory>(locator);
    for (auto& floating : draggedViews_) {
        if (!floating.View || floating.View->Node() == nullptr)
            continue;
        // Detached first, so that a view handed back does not stay under the drag root, which is
        // switched off below.
        Platform::Engine::Current()->SetParent(*floating.View->Node(), nullptr, false);
        // Each view goes back to where it came from: one with a template to the troop view
        // factory, one with a unit to the view service. If the unit has left the field or the
        // service is missing, just the node is destroyed.
        if (floating.Template != nullptr && troopViews)
            troopViews->DisposeView(floating.View, *floating.Template);
        else if (floating.Unit != nullptr && views && stillOnField(floating.Unit))
            views->DisposeView(*floating.Unit, floating.View);
        else
            Platform::Engine::Current()->Destroy(*floating.View->Node());
    }
    draggedViews_.clear();
    SetNodeActive(dragRoot_.Get(), false);
    SetPartActive(inventoryDraggedSquadUi_, false);
    SetPartActive(battlefieldDraggedSquadUi_, false);
}

void UISquadDrag::EndDrag() {
    if (!IsDragging())
        return;
    // Local copies, because finish resets draggedSquad_ while the squad is still being referred
    // to.
    const Meta::Army::SquadData squad = *draggedSquad_;
    const DragSource source = dragSource_;
    // Runs before any command, since a command may move or remove the units whose views have to be
    // shown again.
    ReturnFloatingViews();
    // The event goes out before the state is reset, so listeners are told of the end while the
    // drag still counts as running and cannot start a new one from there.
    auto finish = [this, &squad, source] {
        ServiceBus::Instance().Publish(EventArmyDrag(false, squad, source));
        draggedSquad_.reset();
        potentialDrag_ = false;
    };
    try {
        // The target is read from the pointer at the moment of release, not from the last move.
        if (IsPointerOverInventory())
            DropIntoInventory(squad, source);
        else
            DropOnBattlefield(squad, source, CellUnderPointer());
    } catch (...) {
        // A refused command still ends the drag with its pair of events.
        finish();
        // The caller still gets the exception; only the clean-up has been done by then.
        throw;
    }
    finish();
}

void UISquadDrag::DropIntoInventory(const Meta::Army::SquadData& squad, DragSource source) {
    auto panel = inventoryPanel_.lock();
    if (panel && panel->IsDeletingSquad()) {
        auto squads = ServiceLocator::Instance().GetInstance<Meta::Managers::PlayerSquadsManager>();
        // The dragged squad is included, as no command has run yet. One on the field and none in
        // the inventory gives 1, and deletion is refused; one in each gives 2, and the question is
        // asked.
        const size_t total = squads->BattlefieldSquads().size() + squads->InventorySquads().size();
        if (total < 2) {
            UIManager::Instance()->ActivatePopup<UIPopupMessage>(std::make_shared<UISetupPopupMessage>(
                Localization::Get("caption_warning_description"), Localization::Get("description_delete_last_squad"),
                Localization::Get("OK_Button_Name"), UIButtonStyle::Green, nullptr, false));
            return;
        }
        // The answer comes after EndDrag has finished, so the callback holds its own copies of
        // squad and source. Until it runs, no command has been sent and the squad stays where it
        // was.
        UIManager::Instance()->ActivatePopup<UIPopupConfirmation>(std::make_shared<UISetupPopupConfirmation>(
            Localization::Get("DeleteSquadWarningTitle"), Localization::Get("DeleteSquadWarningDesc"),
            [this, squad, source] { DeleteSquad(squad, source); }, nullptr));
        return;
    }
    UISquadInfo* tile = panel ? panel->GetSquadInfoUIUnderMouse() : nullptr;
    // -1 stands for "no squad under the pointer", whether there is no tile at all or the tile is
    // empty.
    const int32_t underMouse = tile != nullptr && tile->ContentSquad() ? tile->ContentSquad()->Id : -1;
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(),
        Squads::SquadDragToInventoryCommand(underMouse, squad.Id, source == DragSource::Battlefield));
}

void UISquadDrag::DeleteSquad(const Meta::Army::SquadData& squad, DragSource source) {
    auto& locator = ServiceLocator::Instance();
    // The squad sits in one of two lists, and the place where the drag began tells which command
    // can remove it.
    if (source == DragSource::Inventory)
        ServiceLocatorExtensions::ProcessCommand(locator, Squads::SquadDeleteFromInventoryCommand(squad.Id));
    else
        ServiceLocatorExtensions::ProcessCommand(locator, Squads::SquadDeleteFromBattlefieldCommand(squad.Id));
    // Sent after the command, so listeners find the squad already gone; if the command throws, the
    // event is not published.
    ServiceBus::Instance().Publish(Meta::Managers::EventSquadRemoved(Shared(squad)));
}

// Passes the cell on as CellUnderPointer gave it, so the commands can also receive its failure
// values.
void UISquadDrag::DropOnBattlefield(const Meta::Army::SquadData& squad, DragSource source, int32_t cell) {
    auto& locator = ServiceLocator::Instance();
    if (source == DragSource::Inventory) {
        ServiceLocatorExtensions::ProcessCommand(locator,
                                                 Squads::SquadMoveFromInventoryWithLogicCommand(squad.Id, cell, true));
        return;
    }
    // Putting a squad back where it was needs no command, since its views have been restored
    // already. Lifted from cell 4 and released on 4, it ends here; released on 6, the command
    // below is sent with 6.
    if (cell == draggedSourceCell_)
        return;
    ServiceLocatorExtensions::ProcessCommand(locator, Squads::SquadTryMoveBattlefieldSquadCommand(squad.Id, cell));
}

}  // namespace Client
