#pragma once
// A clickable view: a press scales it (or its scale targets) by the click scale, a click
// flag decides whether taps count, and the transparent look fades its graphics. A tap while
// clicks are off is still reported, as a locked click, so callers can explain the lock.

#include <memory>
#include <vector>

#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/ui/EventData.h"

namespace Platform {
class Graphic;
}

namespace Client {

class UIComponentBase : public UIBase, public Platform::IPointerUpHandler, public Platform::IPointerClickHandler {
public:
    static constexpr float TransparentAlpha = 0.6f;
    static constexpr float FullAlpha = 1.0f;

    UIComponentBase();
    ~UIComponentBase() override;

    bool ReceiveClicks() const { return receiveClicks_; }
    virtual void SetClickFlag(bool receiveClicks);
    // The click flag and the look together. Hides the engine's enabled flag of the
    // component, which the UI never changes through a view.
    virtual void SetEnabled(bool isEnabled);
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    // Run on every accepted click, before OnClick.
    virtual void PointerClicked() {}
    // Every graphic under the view, inactive ones included, but those on nodes named
    // "click_target": full alpha when opaque, else the transparent one. The graphics are
    // searched once; forceSearchGraphics searches again.
    virtual void SetTransparent(bool opaque);
    void SetTransparent(bool opaque, bool forceSearchGraphics);

    // Clicks as if the user did.
    void PerformNormalClick();
    void PerformLockedClick();
    void ClearOnClick() { OnClick.Clear(); }
    // Unless scaling is off: the own transform's local scale, or each target's.
    void Scale(float x, float y, float z);

    UIEvent<> OnClick;
    UIEvent<> OnLockedClick;
    UIEvent<> OnDown;
    UIEvent<> OnUp;

protected:
    explicit UIComponentBase(Platform::ComponentUpdates updates);

    void Initialize() override;
    void Activate() override;

    // Layout data.
    bool receiveClicks_ = true;
    bool disableScale_ = false;
    bool scaleSelf_ = true;
    Platform::Vector3 clickScale_{0.9f, 0.9f, 0.9f};
    std::vector<Platform::NodeHandle> scaleTargets_;

private:
    void ScaleTo(Platform::Vector3 scale) { Scale(scale.x, scale.y, scale.z); }

    Platform::Vector3 prevScale_ = Platform::Vector3::One();
    std::vector<std::weak_ptr<Platform::Graphic>> graphicComponents_;
    bool graphicsSearched_ = false;
};

}  // namespace Client
