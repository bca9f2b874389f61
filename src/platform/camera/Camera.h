#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Ray.h"
#include "platform/render/ObjectHandle.h"
#include "platform/render/RenderTexture.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

// A switch of a camera's target texture, kept by size (0 × 0 for the screen).
struct TargetTextureChange {
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TargetTextureChange&) const = default;
};

// A camera at its node, looking along the node's forward (+z). Screen points are pixels from
// the bottom-left of its target: the target texture, or the screen of the settings. A
// perspective camera sees through its vertical field of view, in degrees; an orthographic one
// sees a box whose half height is its orthographic size, half width that times the aspect,
// and casts parallel rays. Single precision.
class Camera : public Component {
public:
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Marked as a main camera.
    bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }
    // The layers it draws, one bit per layer (all by default).
    int32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
    // Cameras draw from the lowest depth up.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    ObjectHandle<RenderTexture> TargetTexture() const { return target_; }
    void SetTargetTexture(ObjectHandle<RenderTexture> target);
    const std::vector<TargetTextureChange>& TargetTextureChanges() const { return targetChanges_; }

    int32_t PixelWidth() const;
    int32_t PixelHeight() const;
    // The target's width over its height, unless an aspect was set.
    float Aspect() const {
        return aspect_ > 0.0f ? aspect_ : static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
    }
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }
    // Renders into the target (or the active target); headless, only counted.
    void Render() { ++renders_; }
    int32_t Renders() const { return renders_; }

    // The ray from the near plane through the screen point (its z is ignored); an orthographic
    // camera's runs along its forward.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    // The screen point of a world point; z is its depth along the view direction.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The same with x and y from 0 to 1 across the view.
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;

    // The first camera marked main that is active and enabled, in creation order; null if none.
    static std::shared_ptr<Camera> Main();

    static const SerializedMembers<Camera>& Serialized();

private:
    float TanHalfFieldOfView() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    bool main_ = false;
    int32_t cullingMask_ = -1;
    float depth_ = 0.0f;
    float aspect_ = 0.0f;
    int32_t renders_ = 0;
    ObjectHandle<RenderTexture> target_;
    std::vector<TargetTextureChange> targetChanges_;
};

// The named node layers: "Default" 0, "UI" 5, where the UI templates sit, and
// "BrambleSiegeTowerLayer" 8, the tower colliders of the siege mode.
class LayerMask {
public:
    // -1 for a name no layer has.
    static int32_t NameToLayer(std::string_view name);
    // Empty for a layer without a name.
    static std::string_view LayerToName(int32_t layer);
    // The bit of that layer; 0 for an unknown name.
    static int32_t GetMask(std::string_view name);
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Camera, "Platform.Camera")
