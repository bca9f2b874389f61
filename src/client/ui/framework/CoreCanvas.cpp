/*
 * Holds the UI's root nodes and keeps popups, their background and the canvas mode in step. Nodes
 * are kept as handles and components as weak pointers, so each use resolves them again and copes
 * with a missing one. The roots come from serialized members or from SetRoots, and must be there
 * before popups are ordered. ReorderPopups and SetAlternativePopupRoot both move the one shared
 * background between parents.
 */
#include "client/ui/framework/CoreCanvas.h"

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Canvas.h"

namespace Client {
namespace {

constexpr const char* kTemporaryCameraName = "CoreCanvas Screen Space Camera";
constexpr float kCameraPlaneDistance = 550.0f;

}  // namespace

CoreCanvas::CoreCanvas() = default;
CoreCanvas::~CoreCanvas() = default;

void CoreCanvas::OnCreate() {
    SetBackgroundVisibility(false);
    // Called only to fill the cache; the result is not needed here.
    static_cast<void>(Canvas());
}

// Looks the component up again when the weak pointer is empty or has expired, so the result may
// still be null and callers check it.
std::shared_ptr<Platform::Canvas> CoreCanvas::Canvas() {
    auto canvas = canvas_.lock();
    if (!canvas && Node() != nullptr) {
        canvas = Node()->GetComponent<Platform::Canvas>();
        canvas_ = canvas;
    }
    return canvas;
}

Platform::SceneNode* CoreCanvas::PopupRoot() const {
    // A handle that resolves to nothing falls through to the popups' own root.
    if (auto* alternative = alternativePopupRoot_.Get()) {
        return alternative;
    }
    return popupRoot_.Get();
}

float CoreCanvas::ScaleFactor() {
    const auto canvas = Canvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void CoreCanvas::ReorderPopups(Platform::SceneNode* topTarget) {
    if (topTarget == nullptr || topTarget->IsDestroyed()) {
        return;
    }
    auto engine = Platform::Engine::Current();
    // The largest index stands for the end of the list, whatever the number of siblings.
    engine->SetSiblingIndex(*topTarget, static_cast<int32_t>(INT32_MAX));
    if (auto* background = popupBlackBackground_.Get()) {
        // Under an alternative popup root the background follows the popup there, or it would
        // lie over it.
        if (background->Parent() != topTarget->Parent() && topTarget->Parent() != nullptr) {
            engine->SetParent(*background, topTarget->Parent(), false);
            // The background has just joined this parent and may have landed above the popup, so
            // the popup is moved to the end once more.
            engine->SetSiblingIndex(*topTarget, static_cast<int32_t>(INT32_MAX));
        }
        // With siblings background, A, B, target, the target has index 3 and the background goes
        // to 2, which gives A, B, background, target. This needs both under one parent, hence the
        // move above.
        engine->SetSiblingIndex(*background, topTarget->SiblingIndex() - 1);
    }
}

void CoreCanvas::SetBackgroundVisibility(bool isVisible) {
    if (auto* background = popupBlackBackground_.Get()) {
        Platform::Engine::Current()->SetActive(*background, isVisible);
    }
}

void CoreCanvas::SetEnabled(bool isEnabled) {
    if (auto canvas = Canvas()) {
        // The qualified name calls the base class's version directly, without virtual dispatch.
        canvas->Component::SetEnabled(isEnabled);
    }
}

void CoreCanvas::SetAlternativePopupRoot(Platform::SceneNode* root) {
    alternativePopupRoot_ = root != nullptr ? root->Handle() : Platform::NodeHandle();
    // The background goes back to the popups' own root with the alternative one gone.
    auto* background = popupBlackBackground_.Get();
    auto* popups = popupRoot_.Get();
    // Only the parent changes here; the place among the siblings is set by the next ReorderPopups.
    if (root == nullptr && background != nullptr && popups != nullptr && background->Parent() != popups) {
        Platform::Engine::Current()->SetParent(*background, popups, false);
    }
}

void CoreCanvas::SwitchCanvasMode(int32_t renderMode) {
    switch (renderMode) {
        case 0: {
            const auto canvas = Canvas();
            if (!canvas) {
                return;
            }
            canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
            // The camera is switched off but not destroyed, so a later change to mode 1 finds it
            // and turns it on again.
            if (auto camera = temporaryOverlayCamera_.lock(); Platform::IsAlive(camera.get())) {
                Platform::Engine::Current()->SetActive(*camera->Node(), false);
            }
            return;
        }
        case 1: {
            const auto canvas = Canvas();
            if (!canvas) {
                return;
            }
            canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
            auto engine = Platform::Engine::Current();
            auto camera = temporaryOverlayCamera_.lock();
            // Made on the first switch, and again if the earlier camera has been destroyed. The
            // weak pointer does not keep it alive; after AddComponent the node has it.
            if (!Platform::IsAlive(camera.get())) {
                auto& node = engine->CreateNode(kTemporaryCameraName);
                camera = std::make_shared<Platform::Camera>();
                // Limits the camera to the UI layer, so it does not draw the scene's other layers
                // a second time.
                camera->SetCullingMask(Platform::LayerMask::GetMask("UI"));
                camera->SetDepth(-1.0f);
                engine->AddComponent(node, camera);
                temporaryOverlayCamera_ = camera;
                canvas->SetWorldCamera(camera);
                canvas->SetPlaneDistance(kCameraPlaneDistance);
            }
            engine->SetActive(*camera->Node(), true);
            return;
        }
        case 2:
            throw Ember::ArgumentException("Just no!");
        default:
            throw Ember::ArgumentOutOfRangeException("renderMode", std::to_string(renderMode),
                                                     "Specified argument was out of the range of valid values.");
    }
}

void CoreCanvas::SetRoots(const Roots& roots) {
    // A null node becomes an empty handle, so a root left out of Roots clears the one set before.
    const auto handle = [](Platform::SceneNode* node) { return node != nullptr ? node->Handle() : Platform::NodeHandle(); };
    windowsRoot_ = handle(roots.Windows);
    popupRoot_ = handle(roots.Popups);
    hintRoot_ = handle(roots.Hints);
    armyCellsRoot_ = handle(roots.ArmyCells);
    popupBlackBackground_ = handle(roots.Background);
}

const Platform::SerializedMembers<CoreCanvas>& CoreCanvas::Serialized() {
    using M = Platform::SerializedMembers<CoreCanvas>;
    // The strings are the names the members go by in serialized data, so they must not change
    // along with a C++ rename. The alternative root and the temporary camera are runtime state and
    // are not listed.
    static const M members{M::Member<&CoreCanvas::windowsRoot_>("_windowsRoot"),
                           M::Member<&CoreCanvas::popupRoot_>("_popupRoot"),
                           M::Member<&CoreCanvas::hintRoot_>("_hintRoot"),
                           M::Member<&CoreCanvas::armyCellsRoot_>("_armyCellsRoot"),
                           M::Member<&CoreCanvas::popupBlackBackground_>("_popupBlackBackground"),
                           M::Member<&CoreCanvas::canvas_>("_canvas")};
    return members;
}

}  // namespace Client
