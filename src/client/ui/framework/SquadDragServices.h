#pragma once
// What the squad card needs of the army-setup screen and the battle camera, declared here so
// the card stays below them: the inventory panel's class-wide drag state, the squad drag
// controller, the battle camera's screen ray and the bundle sprite loader. The army-setup views
// install themselves in these slots; until they do, the recording stand-ins answer and keep
// what they were asked.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Ray.h"
#include "platform/resources/Assets.h"
#include "records/army/SquadData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ResourceBundleSpriteConfig;
}

namespace Client {

class UISquadInfo;

// The inventory panel's state the card reads and writes.
class IInventoryPanelState {
public:
    virtual ~IInventoryPanelState();
    // The card being dragged, or null.
    virtual UISquadInfo* DragSquadUI() const = 0;
    virtual bool IsVisible() const = 0;
    // The inventory area in screen pixels.
    virtual Platform::Rect SquadsInventoryFrame() const = 0;
    virtual void SetIsReturnToPanel(bool value) = 0;
};

class InventoryPanelSlot {
public:
    static std::shared_ptr<IInventoryPanelState> Current();
    static std::shared_ptr<IInventoryPanelState> Install(std::shared_ptr<IInventoryPanelState> next);
};

// The drag controller of squads between the inventory and the battlefield.
class IUISquadDrag {
public:
    virtual ~IUISquadDrag();
    // Ignored while another drag runs.
    virtual void BeginUIDrag(const Meta::Army::SquadData& squad) = 0;
    virtual void Drag() = 0;
    virtual void EndDrag() = 0;
};

class SquadDragSlot {
public:
    static std::shared_ptr<IUISquadDrag> Current();
    static std::shared_ptr<IUISquadDrag> Install(std::shared_ptr<IUISquadDrag> next);
};

// The battle camera's ray through a screen point; none without a camera.
class IBattleCameraRay {
public:
    virtual ~IBattleCameraRay();
    virtual std::optional<Platform::Ray> GetRay(Platform::Vector3 screenPoint) const = 0;
};

class BattleCameraRay {
public:
    static std::shared_ptr<IBattleCameraRay> Current();
    static std::shared_ptr<IBattleCameraRay> Install(std::shared_ptr<IBattleCameraRay> next);
};

class RecordingInventoryPanel final : public IInventoryPanelState {
public:
    ~RecordingInventoryPanel() override;
    UISquadInfo* DragSquadUI() const override { return dragSquadUI_; }
    bool IsVisible() const override { return visible_; }
    Platform::Rect SquadsInventoryFrame() const override { return frame_; }
    void SetIsReturnToPanel(bool value) override { isReturnToPanel_ = value; }

    void SetDragSquadUI(UISquadInfo* card) { dragSquadUI_ = card; }
    void SetVisible(bool visible) { visible_ = visible; }
    void SetFrame(Platform::Rect frame) { frame_ = frame; }
    bool IsReturnToPanel() const { return isReturnToPanel_; }

private:
    UISquadInfo* dragSquadUI_ = nullptr;
    bool visible_ = false;
    Platform::Rect frame_;
    bool isReturnToPanel_ = false;
};

// Keeps "BeginUIDrag <id>", "Drag" and "EndDrag" in call order.
class RecordingSquadDrag final : public IUISquadDrag {
public:
    ~RecordingSquadDrag() override;
    void BeginUIDrag(const Meta::Army::SquadData& squad) override;
    void Drag() override { calls_.push_back("Drag"); }
    void EndDrag() override;
    bool IsDragging() const { return dragging_; }
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    bool dragging_ = false;
    std::vector<std::string> calls_;
};

}  // namespace Client

