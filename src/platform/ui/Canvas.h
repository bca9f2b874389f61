#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/IEngine.h"
#include "platform/camera/Camera.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

class SceneNode;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A surface the UI under it draws on. A root canvas in a screen space mode covers the screen:
// its rect is the screen divided by the scale factor. A world-space canvas is placed by its
// node like any other.
class Canvas : public Component {
public:
    RenderMode GetRenderMode() const { return mode_; }
    void SetRenderMode(RenderMode mode) { mode_ = mode; }
    // The camera of a ScreenSpaceCamera canvas (without one it draws as an overlay), and the
    // camera that world-space canvases are raycast through.
    std::shared_ptr<Camera> WorldCamera() const { return camera_.lock(); }
    void SetWorldCamera(const std::shared_ptr<Camera>& camera) { camera_ = camera; }
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    // A nested canvas normally draws in its parent's hierarchy order; with this set it draws
    // as a layer of its own, sorted by its sorting order among the other layers.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // From the node's CanvasScaler if it has one, else 1.
    float ScaleFactor() const;
    // No canvas above it.
    bool IsRootCanvas() const;
    // The render mode in effect: a camera canvas without its camera is an overlay.
    RenderMode EffectiveMode() const;

    // The camera raycasts go through: none for an overlay, the main camera for a world-space
    // canvas without its own.
    std::shared_ptr<Camera> EventCamera() const;

    // Root canvases active and enabled, lowest sorting order first, then in creation order.
    static std::vector<std::shared_ptr<Canvas>> RootCanvasesInDrawOrder();
    // Root canvases and nested ones that override sorting, active in the hierarchy and
    // enabled, in the same order: each draws its subtree but for the layers nested in it.
    static std::vector<std::shared_ptr<Canvas>> LayersInDrawOrder();
    // The same into a list the caller keeps (cleared first): the event system asks every frame.
    static void LayersInDrawOrder(std::vector<std::shared_ptr<Canvas>>& layers);
    // Draws as a layer of its own (a root, or nested with override sorting).
    bool IsDrawLayer() const;
    // Is hit by the event system as a layer of its own: a root, or a draw layer that carries
    // an enabled GraphicRaycaster; any other nested canvas is hit in its parent's order.
    bool IsRaycastLayer() const;
    // The root canvas above it (itself for a root).
    std::shared_ptr<const Canvas> RootCanvas() const;
    // Runs at the end of each frame once layout and meshes are settled, before the engine's
    // BeforeRender hooks.
    static HookHandle AddBeforeRenderHook(std::function<void()> hook);
    // The nearest canvas on the node or above it; null if none.
    static std::shared_ptr<Canvas> Of(const SceneNode& node);

    static const SerializedMembers<Canvas>& Serialized();

private:
    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    std::weak_ptr<Camera> camera_;  // read as "worldCamera"
    float planeDistance_ = 100.0f;
    int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;

};

// The root canvas the client runs under: a screen overlay with a scaler of the default
// reference resolution.
SceneNode& CreateRootCanvas(std::string name);

// The scale factor of a root canvas from a reference resolution: the screen's width and
// height ratios to it, blended in log space by the match (0 follows the width, 1 the height).
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 value) { reference_ = value; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    float ScaleFactor() const;
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);

    static const SerializedMembers<CanvasScaler>& Serialized();

private:
    Vector2 reference_{1080.0f, 1920.0f};
    float match_ = 0.0f;

};

// Fades and gates the UI under it.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the groups on the node and above it allow together, up to one that ignores its
    // parents.
    static bool AllowsRaycasts(const SceneNode& node);
    static bool AllowsInteraction(const SceneNode& node);
    static float CombinedAlpha(const SceneNode& node);

    static const SerializedMembers<CanvasGroup>& Serialized();

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;

};

// Lets the event system hit the graphics of a nested canvas that overrides sorting at that
// canvas's own sorting order.
class GraphicRaycaster : public Component {
public:
    GraphicRaycaster();
    ~GraphicRaycaster() override;
    static const SerializedMembers<GraphicRaycaster>& Serialized();
};

// Clips the raycasts of everything under it to its node's rect.
class RectMask2D : public Component {
public:
    // False when the point falls outside an active mask on the node or above it.
    static bool PassesMasks(const SceneNode& node, Vector2 screenPoint);

    static const SerializedMembers<RectMask2D>& Serialized();
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Canvas, "Platform.Canvas")
EMBER_TYPE_NAME(Platform::CanvasScaler, "Platform.CanvasScaler")
EMBER_TYPE_NAME(Platform::CanvasGroup, "Platform.CanvasGroup")
EMBER_TYPE_NAME(Platform::RectMask2D, "Platform.RectMask2D")
EMBER_TYPE_NAME(Platform::GraphicRaycaster, "Platform.GraphicRaycaster")
