#pragma once
// The one squad drag of battle set-up: a press on an occupied cell or a tile lifts the squad,
// a badge follows the finger over the UI and the troop models float over the ground elsewhere,
// and the drop issues at most one placement command. Every drag is framed by a begin and an
// end army-drag event; the end comes after the drop's command, so its listeners see the new
// placement.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"
#include "records/army/SquadData.h"

namespace Battle {
class EventBattleSetup;
class EventWarManagerWarStarted;
class Unit;
}  // namespace Battle
namespace Model::Configs {
class IUnit;
class IUnitStats;
class ResourceBundleTemplateConfig;
class TroopsLevelConfig;
}  // namespace Model::Configs
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class UIInventoryPanel;
class UIRaycastBlocker;
class UnitView;

// The badge of a dragged squad.
class UIDraggedSquad : public Platform::Component {
public:
    UIDraggedSquad();
    ~UIDraggedSquad() override;

    void SetContent(const Model::Configs::IUnit& config, const Model::Configs::IUnitStats& stats, bool canMerge);

    static const Platform::SerializedMembers<UIDraggedSquad>& Serialized();

private:
    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<Platform::Image> rarityImage_;
    Platform::NodeHandle upgradeFlag_;
    std::weak_ptr<Platform::Label> captionLevelDrag_;
    std::weak_ptr<Platform::Image> rarityStarDrag_;
    std::weak_ptr<Platform::Label> captionSquadName_;
};

class UISquadDrag : public UIBase,
                    public Platform::IBeginDragHandler,
                    public Platform::IDragHandler,
                    public Platform::IEndDragHandler,
                    public Platform::IPointerUpHandler {
public:
    // The cell of a camera ray that hits nothing.
    static constexpr int32_t NoHitCell = INT32_MIN;

    UISquadDrag();
    ~UISquadDrag() override;

    // The one drag; setting a second fails, setting none is always allowed.
    static UISquadDrag* Instance() { return instance_; }
    static void SetInstance(UISquadDrag* drag);

    // Starts a drag of an inventory squad; ignored while a drag runs.
    void BeginUIDrag(const Meta::Army::SquadData& inventorySquad);
    void Drag();
    // Drops the dragged squad; nothing while idle.
    void EndDrag();
    bool IsDragging() const { return draggedSquad_.has_value(); }
    bool IsPotentialDrag() const { return potentialDrag_; }
    DragSource CurrentDragSource() const { return dragSource_; }
    // The grid cell of the player's side under the pointer: -1 off the grid, NoHitCell when
    // the camera ray hits nothing.
    int32_t CellUnderPointer() const;
    Platform::SceneNode* DragRoot() const { return dragRoot_.Get(); }
    // Model units shown floating, with their views.
    size_t FloatingViewCount() const { return draggedViews_.size(); }
    UIDraggedSquad* InventoryBadge() const { return inventoryDraggedSquadUi_.lock().get(); }
    UIDraggedSquad* BattlefieldBadge() const { return battlefieldDraggedSquadUi_.lock().get(); }
    float DraggedSquadHeight() const { return draggedSquadHeight_; }

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

    static const Platform::SerializedMembers<UISquadDrag>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A battlefield unit's copy, or a display unit's view made from its troop's template.
    struct FloatingView {
        Battle::Unit* Unit = nullptr;
        const Model::Configs::ResourceBundleTemplateConfig* Template = nullptr;
        std::shared_ptr<UnitView> View;
    };

    void BeginBattlefieldDrag();
    // Views of the squad's units laid out around the drag root; nothing reaches the battle.
    void MakeDisplayUnits(const Model::Configs::TroopsLevelConfig& level);
    void BeginCommon(const Meta::Army::SquadData& squad, const Model::Configs::IUnit* config,
                     const Model::Configs::IUnitStats* stats);
    void UpdatePositions();
    bool IsPointerOverInventory() const;
    void ReturnFloatingViews();
    void DropIntoInventory(const Meta::Army::SquadData& squad, DragSource source);
    void DropOnBattlefield(const Meta::Army::SquadData& squad, DragSource source, int32_t cell);
    void DeleteSquad(const Meta::Army::SquadData& squad, DragSource source);
    void SetHitAreaActive(bool active);
    void OnBattleSetup(const Battle::EventBattleSetup& e);
    void OnWarStarted(const Battle::EventWarManagerWarStarted& e);

    static UISquadDrag* instance_;

    // Layout.
    float draggedSquadHeight_ = 2.0f;
    std::weak_ptr<UIDraggedSquad> inventoryDraggedSquadUi_;
    std::weak_ptr<UIDraggedSquad> battlefieldDraggedSquadUi_;
    std::weak_ptr<UIInventoryPanel> inventoryPanel_;
    std::weak_ptr<UIRaycastBlocker> raycastBlocker_;

    // Runtime.
    Platform::NodeHandle dragRoot_;
    std::optional<Meta::Army::SquadData> draggedSquad_;
    DragSource dragSource_ = DragSource::Battlefield;
    int32_t draggedSourceCell_ = -1;
    bool potentialDrag_ = false;
    bool acceptsDrags_ = true;
    bool subscribed_ = false;
    std::vector<FloatingView> draggedViews_;
    std::vector<UnitView*> viewsInDraggedCell_;
    std::vector<Battle::Unit*> viewUnitsInDraggedCell_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIDraggedSquad, "Client.UIDraggedSquad")
EMBER_TYPE_NAME(Client::UISquadDrag, "Client.UISquadDrag")
