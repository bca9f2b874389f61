#pragma once
// The root canvas of the UI: the parents the UI manager puts windows, popups, the keyboard
// and the army grid cells under, the dimming background that lies right under the top
// popup, and the switch between overlay and camera rendering.

#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Platform

namespace Client {

class CoreCanvas : public Platform::Component {
public:
    CoreCanvas();
    ~CoreCanvas() override;

    // The canvas component, looked up once.
    std::shared_ptr<Platform::Canvas> Canvas();
    Platform::SceneNode* WindowsRoot() const { return windowsRoot_.Get(); }
    // The alternative popup root when one is set.
    Platform::SceneNode* PopupRoot() const;
    Platform::SceneNode* HintRoot() const { return hintRoot_.Get(); }
    Platform::SceneNode* ArmyCellsRoot() const { return armyCellsRoot_.Get(); }
    Platform::SceneNode* PopupBlackBackground() const { return popupBlackBackground_.Get(); }
    float ScaleFactor();

    // The target becomes the last sibling and the background lies right under it; nothing
    // without a target.
    void ReorderPopups(Platform::SceneNode* topTarget);
    void SetBackgroundVisibility(bool isVisible);
    // The canvas, and with it its raycasts.
    void SetEnabled(bool isEnabled);
    void SetAlternativePopupRoot(Platform::SceneNode* root);
    // 0: screen-space overlay; 1: screen-space camera; 2 (world space) is refused.
    void SwitchCanvasMode(int32_t renderMode);
    // The camera made at the first switch to camera mode, or null.
    std::shared_ptr<Platform::Camera> TemporaryOverlayCamera() const { return temporaryOverlayCamera_.lock(); }

    // The layout's references, for a canvas put together in code.
    struct Roots {
        Platform::SceneNode* Windows = nullptr;
        Platform::SceneNode* Popups = nullptr;
        Platform::SceneNode* Hints = nullptr;
        Platform::SceneNode* ArmyCells = nullptr;
        Platform::SceneNode* Background = nullptr;
    };
    void SetRoots(const Roots& roots);

    static const Platform::SerializedMembers<CoreCanvas>& Serialized();

protected:
    void OnCreate() override;

private:
    Platform::NodeHandle windowsRoot_;
    Platform::NodeHandle popupRoot_;
    Platform::NodeHandle hintRoot_;
    Platform::NodeHandle armyCellsRoot_;
    Platform::NodeHandle popupBlackBackground_;
    Platform::NodeHandle alternativePopupRoot_;
    std::weak_ptr<Platform::Canvas> canvas_;
    std::weak_ptr<Platform::Camera> temporaryOverlayCamera_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CoreCanvas, "Client.CoreCanvas")
