/*
 * Converts between world space and the pixels of a camera's target, picks the main camera, and
 * maps layer names to numbers and bits. Both projections pass through a square from -1 to 1,
 * scaled by the field of view or the orthographic size. They read the target's size at each call,
 * so a new target texture changes their results at once.
 */
#include "platform/camera/Camera.h"

#include <utility>
#include <vector>

#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/render/Screen.h"

namespace Platform {

void Camera::SetTargetTexture(ObjectHandle<RenderTexture> target) {
    // The size is read before the handle is moved away. Each call adds an entry, even when the
    // target stays the same.
    const RenderTexture* texture = target.Get();
    targetChanges_.push_back({texture ? texture->Width() : 0, texture ? texture->Height() : 0});
    target_ = std::move(target);
}

int32_t Camera::PixelWidth() const {
    const RenderTexture* texture = target_.Get();
    return texture ? texture->Width() : Screen::Width();
}

int32_t Camera::PixelHeight() const {
    const RenderTexture* texture = target_.Get();
    return texture ? texture->Height() : Screen::Height();
}

// The factor turns degrees into radians; a 60 degree view gives the tangent of 30 degrees, about
// 0.577.
float Camera::TanHalfFieldOfView() const { return std::tan(fieldOfView_ * 0.017453292f * 0.5f); }

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const auto& transform = Node()->GetTransform();
    // Pixels map to -1 at the left edge, 0 at the centre and 1 at the right: 480 of 1920 gives
    // -0.5.
    const float x = screenPoint.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
    const float y = screenPoint.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
    const Quaternion rotation = transform.Rotation();
    if (orthographic_) {
        const Vector3 local(x * orthographicSize_ * Aspect(), y * orthographicSize_, near_);
        return Ray(transform.Position() + rotation * local, rotation * Vector3::Forward());
    }
    const float tanHalf = TanHalfFieldOfView();
    const Vector3 local(x * tanHalf * Aspect(), y * tanHalf, 1.0f);
    // local lies at depth 1, so scaling it by the near distance puts the ray's origin on the near
    // plane.
    return Ray(transform.Position() + rotation * (local * near_), rotation * local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const auto& transform = Node()->GetTransform();
    const Vector3 local = Quaternion::Inverse(transform.Rotation()) * (worldPoint - transform.Position());
    float x = 0.0f;
    float y = 0.0f;
    if (orthographic_) {
        // Depth does not shrink what an orthographic camera sees.
        x = local.x / (orthographicSize_ * Aspect());
        y = local.y / orthographicSize_;
    } else {
        // Dividing by depth shrinks far things: at 90 degrees, a point 2 up and 4 ahead gives y
        // 0.5, three quarters of the way up the target.
        const float tanHalf = TanHalfFieldOfView();
        x = local.x / (local.z * tanHalf * Aspect());
        y = local.y / (local.z * tanHalf);
    }
    return {(x + 1.0f) * 0.5f * static_cast<float>(PixelWidth()), (y + 1.0f) * 0.5f * static_cast<float>(PixelHeight()),
            local.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Vector3 screen = WorldToScreenPoint(worldPoint);
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

std::shared_ptr<Camera> Camera::Main() {
    // Kept between calls: the UI asks every frame.
    thread_local std::vector<std::shared_ptr<Component>> found;
    Engine::Current()->FindComponents(
        ComponentClassOf<Camera>(),
        [](const Component& c) {
            const auto& camera = static_cast<const Camera&>(c);
            return camera.IsMain() && camera.IsActiveAndEnabled();
        },
        found);
    std::shared_ptr<Camera> first;
    for (auto& component : found) {
        if (!first || component->GetInstanceID() < first->GetInstanceID()) {
            first = std::static_pointer_cast<Camera>(std::move(component));
        }
    }
    // Dropping the pointers keeps this cache from holding cameras alive between calls; the vector
    // keeps its capacity.
    found.clear();
    return first;
}

namespace {

constexpr std::pair<std::string_view, int32_t> kLayers[]{{"Default", 0}, {"UI", 5}, {"BrambleSiegeTowerLayer", 8}};

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layerName, layer] : kLayers) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int32_t layer) {
    for (const auto& [layerName, number] : kLayers) {
        if (number == layer) return layerName;
    }
    return {};
}

int32_t LayerMask::GetMask(std::string_view name) {
    const int32_t layer = NameToLayer(name);
    // Shifting an unsigned 1 keeps bit 31 well defined. "UI" is layer 5, so its mask is 32.
    return layer < 0 ? 0 : static_cast<int32_t>(1u << static_cast<uint32_t>(layer));
}

}  // namespace Platform
