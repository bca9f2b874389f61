/*
 * Gives the UI process-wide access to the screen switch, the inventory panel, the squad drag and
 * the battle camera ray. Each service has a slot keyed by its interface type, reached through a
 * Current and Install pair. The recording drag at the end logs its calls as text and tracks
 * whether a drag is running.
 */
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/InventoryPanelView.h"

#include "platform/ProcessSlot.h"

namespace Client {

namespace {

// Answers no camera: no battle is on screen.
class NoBattleCameraRay final : public IBattleCameraRay {
public:
    // The screen position is ignored; callers must test the optional before using the ray.
    std::optional<Platform::Ray> GetRay(Platform::Vector3) const override { return std::nullopt; }
};

}  // namespace

IInventoryPanelState::~IInventoryPanelState() = default;
IInventoryPanelView::~IInventoryPanelView() = default;
IGameScreenSwitch::~IGameScreenSwitch() = default;
RecordingGameScreenSwitch::~RecordingGameScreenSwitch() = default;

// Current and Install must name the same interface, since that type selects the slot. The lambda
// tells the slot how to make a default.
std::shared_ptr<IGameScreenSwitch> GameScreenSwitch::Current() {
    return Platform::ProcessSlot<IGameScreenSwitch>::Current(
        [] { return std::make_shared<RecordingGameScreenSwitch>(); });
}
std::shared_ptr<IGameScreenSwitch> GameScreenSwitch::Install(std::shared_ptr<IGameScreenSwitch> next) {
    return Platform::ProcessSlot<IGameScreenSwitch>::Install(std::move(next));
}
IUISquadDrag::~IUISquadDrag() = default;
IBattleCameraRay::~IBattleCameraRay() = default;
RecordingInventoryPanel::~RecordingInventoryPanel() = default;
RecordingSquadDrag::~RecordingSquadDrag() = default;

std::shared_ptr<IInventoryPanelState> InventoryPanelSlot::Current() {
    return Platform::ProcessSlot<IInventoryPanelState>::Current(
        [] { return std::make_shared<RecordingInventoryPanel>(); });
}
std::shared_ptr<IInventoryPanelState> InventoryPanelSlot::Install(std::shared_ptr<IInventoryPanelState> next) {
    return Platform::ProcessSlot<IInventoryPanelState>::Install(std::move(next));
}

std::shared_ptr<IUISquadDrag> SquadDragSlot::Current() {
    return Platform::ProcessSlot<IUISquadDrag>::Current(
        [] { return std::make_shared<RecordingSquadDrag>(); });
}
std::shared_ptr<IUISquadDrag> SquadDragSlot::Install(std::shared_ptr<IUISquadDrag> next) {
    return Platform::ProcessSlot<IUISquadDrag>::Install(std::move(next));
}

// The default here yields no ray instead of recording calls.
std::shared_ptr<IBattleCameraRay> BattleCameraRay::Current() {
    return Platform::ProcessSlot<IBattleCameraRay>::Current(
        [] { return std::make_shared<NoBattleCameraRay>(); });
}
std::shared_ptr<IBattleCameraRay> BattleCameraRay::Install(std::shared_ptr<IBattleCameraRay> next) {
    return Platform::ProcessSlot<IBattleCameraRay>::Install(std::move(next));
}

// A second begin during a drag is neither started nor logged: squad 7 followed by squad 9 leaves
// only the entry for 7.
void RecordingSquadDrag::BeginUIDrag(const Meta::Army::SquadData& squad) {
    if (dragging_)
        return;
    dragging_ = true;
    calls_.push_back("BeginUIDrag " + std::to_string(squad.Id));
}

// Logs even when no drag is running, and lets the next BeginUIDrag through.
void RecordingSquadDrag::EndDrag() {
    dragging_ = false;
    calls_.push_back("EndDrag");
}

}  // namespace Client
