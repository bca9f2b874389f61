/*
 * Places a given object under a target node, points a camera at a temporary render texture and
 * maps model points back into a UI rectangle. SetContent drives the whole path: texture,
 * placement, layer, camera, binding, then the caller's callback, so the layout values must be set
 * before it. The camera and texture it settles on are shared state that SetEnabled, Release and
 * GetViewportWorldPosition read later. The texture outlives a change of content and goes back only
 * through Release.
 */
#include "client/ui/framework/ResourceObjectCameraFollower.h"

#include <cmath>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/util/ScenePools.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

void ResetLocal(Platform::Transform& transform) {
    transform.SetLocalPosition(Platform::Vector3::Zero());
    transform.SetLocalRotation(Platform::Quaternion::Identity());
    transform.SetLocalScale(Platform::Vector3::One());
}

// Overwrites the layer of the node and of each descendant; the previous layers are not kept, so
// this can't be undone from here.
void SetLayerRecursively(Platform::SceneNode& node, int32_t layer) {
    node.SetLayer(layer);
    for (const auto& child : node.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace

// ---- markers

ResourceObjectFollowerParams::ResourceObjectFollowerParams() = default;
ResourceObjectFollowerParams::~ResourceObjectFollowerParams() = default;

// Leaves dontChangeTransform_ alone: while that flag is true, the values stored here have no
// effect on placement.
void ResourceObjectFollowerParams::SetParams(Platform::Vector3 position, Platform::Vector3 localEulerAngles,
                                             Platform::Vector3 localScale, float startAngle) {
    position_ = position;
    localEulerAngles_ = localEulerAngles;
    localScale_ = localScale;
    startAngle_ = startAngle;
}

void ResourceObjectFollowerParams::GetParams(Platform::Vector3& position, Platform::Vector3& localEulerAngles,
                                             Platform::Vector3& localScale, float& startAngle) const {
    position = position_;
    localEulerAngles = localEulerAngles_;
    localScale = localScale_;
    startAngle = startAngle_;
}

const Platform::SerializedMembers<ResourceObjectFollowerParams>& ResourceObjectFollowerParams::Serialized() {
    using T = ResourceObjectFollowerParams;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::dontChangeTransform_>("_dontChangeTransform"),
                           M::Member<&T::position_>("_position"),
                           M::Member<&T::localEulerAngles_>("_localEulerAngles"),
                           M::Member<&T::localScale_>("_localScale"), M::Member<&T::startAngle_>("_startAngle")};
    return members;
}

ResourceObjectFollowerPivotKey::ResourceObjectFollowerPivotKey() = default;
ResourceObjectFollowerPivotKey::~ResourceObjectFollowerPivotKey() = default;

// Resolved on each call, so a pivot node that has gone away falls back to the marker's own node.
// Null is left only for a marker that sits on no node.
Platform::Transform* ResourceObjectFollowerPivotKey::Transform() const {
    if (auto* pivot = pivotKeyTransform_.Get()) return &pivot->GetTransform();
    return Node() != nullptr ? &Node()->GetTransform() : nullptr;
}

const Platform::SerializedMembers<ResourceObjectFollowerPivotKey>& ResourceObjectFollowerPivotKey::Serialized() {
    using T = ResourceObjectFollowerPivotKey;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::pivotKey_>("_pivotKey"),
                           M::Member<&T::pivotKeyTransform_>("_pivotKeyTransform")};
    return members;
}

ResourceObjectFollowerOverrideCamera::ResourceObjectFollowerOverrideCamera() = default;
ResourceObjectFollowerOverrideCamera::~ResourceObjectFollowerOverrideCamera() = default;

const Platform::SerializedMembers<ResourceObjectFollowerOverrideCamera>&
ResourceObjectFollowerOverrideCamera::Serialized() {
    using T = ResourceObjectFollowerOverrideCamera;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::overrideCamera_>("_overrideCamera")};
    return members;
}

// ---- the follower

ResourceObjectCameraFollower::ResourceObjectCameraFollower() = default;
ResourceObjectCameraFollower::~ResourceObjectCameraFollower() = default;

// Only stores the values. Size and mode count when the next texture is created, and the camera
// given here replaces one that an earlier object brought along.
void ResourceObjectCameraFollower::Configure(std::weak_ptr<Platform::Camera> camera, Platform::NodeHandle target,
                                             SizeMode sizeMode, int32_t width, int32_t height) {
    camera_ = std::move(camera);
    target_ = std::move(target);
    sizeMode_ = sizeMode;
    width_ = width;
    height_ = height;
}

void ResourceObjectCameraFollower::CreateTexture() {
    // A living texture is kept, so showing a second object reuses it. A new size, mode or format
    // takes effect only after Release.
    if (renderTexture_.IsAlive()) return;
    int32_t width = 0;
    int32_t height = 0;
    switch (sizeMode_) {
        case SizeMode::NoTexture:
            // With no texture made, SetContent leaves the camera's target as it is, and
            // GetViewportWorldPosition measures against the screen.
            return;
        case SizeMode::Fixed:
            width = width_;
            height = height_;
            break;
        case SizeMode::MatchTarget: {
            auto rect = matchLayoutRect_.lock();
            if (rect == nullptr) throw Ember::ArgumentNullException("_matchLayoutRect");
            // The rectangle may still hold its size from before a pending layout pass, so the
            // layout is rebuilt before it is read.
            Platform::LayoutRebuilder::RebuildNow(*rect);
            const auto size = rect->GetRect();
            // The cast drops the fraction: a width of 500.9 gives a texture 500 wide.
            width = static_cast<int32_t>(size.width);
            height = static_cast<int32_t>(size.height);
            break;
        }
        default:
            throw Ember::ArgumentOutOfRangeException("_sizeMode", std::to_string(static_cast<int32_t>(sizeMode_)),
                                                     "Unknown size mode.");
    }
    Platform::RenderTextureFormat format = Platform::RenderTextureFormat::ARGB32;
    switch (renderFormat_) {
        case RenderFormat::Default:
            break;
        case RenderFormat::DefaultHDR:
            format = Platform::RenderTextureFormat::ARGBFloat;
            break;
        default:
            throw Ember::NotSupportedException("Unsupported format");
    }
    // Comes from the engine's pool of temporary textures, so it has to be paired with
    // ReleaseTemporary, which Release does.
    renderTexture_ = Platform::RenderTexture::GetTemporary(width, height, Depth, format);
}

void ResourceObjectCameraFollower::SetContent(Platform::SceneNode& resourceObject,
                                              const std::function<void(Platform::SceneNode&)>& onInstantiated) {
    CreateTexture();
    // Must be stored before ApplyParameters, which takes the object from instance_ and not as an
    // argument.
    instance_ = resourceObject.Handle();
    if (auto params = resourceObject.GetComponent<ResourceObjectFollowerParams>()) {
        ApplyParameters(*params);
    } else {
        ApplyDefault(resourceObject);
    }
    if (isOverrideLayer_) SetLayerRecursively(resourceObject, layer_);
    // Has to come before the binding below, so that the texture goes to the object's own camera.
    // That camera stays in camera_ after this object, until Configure or another override replaces
    // it.
    if (auto own = resourceObject.GetComponent<ResourceObjectFollowerOverrideCamera>()) {
        camera_ = own->GetCamera();
    }
    if (renderTexture_.IsAlive()) {
        if (auto camera = camera_.lock()) camera->SetTargetTexture(renderTexture_);
    }
    std::vector<std::shared_ptr<Platform::Renderer>> renderers;
    Detail::ComponentsInChildren(resourceObject, renderers);
    for (const auto& renderer : renderers) {
        // Touches only renderers that are active and enabled at this moment; one switched on later
        // keeps its own light probe setting.
        if (renderer->IsActiveAndEnabled()) renderer->SetUseLightProbes(false);
    }
    // Runs last, so the callback sees the object placed, on its layer and with the texture bound,
    // and may still change any of it.
    if (onInstantiated) onInstantiated(resourceObject);
}

// Used for an object without placement parameters. With no living target the object stays where
// the caller put it.
void ResourceObjectCameraFollower::ApplyDefault(Platform::SceneNode& instance) {
    auto* target = target_.Get();
    if (target == nullptr) return;
    Platform::Engine::Current()->SetParent(instance, target, true);
    ResetLocal(instance.GetTransform());
    // The target is reset as well, because ApplyParameters moves, turns and scales it for an
    // object with parameters, and the next object would inherit that.
    ResetLocal(target->GetTransform());
}

// Splits the placement over two nodes: position, angles and scale go to the target, while the
// object itself keeps a zero offset and gets only the start angle. A turn of the object therefore
// leaves the target's framing untouched.
void ResourceObjectCameraFollower::ApplyParameters(const ResourceObjectFollowerParams& settings) {
    // The flag skips everything here, including the reparenting and the update of lookAngle_,
    // which keeps its former value.
    if (settings.DontChangeTransform()) return;
    auto* instance = instance_.Get();
    auto* target = target_.Get();
    if (instance == nullptr || target == nullptr) return;
    Platform::Engine::Current()->SetParent(*instance, target, true);
    // Clears whatever local offset the object had or got from the reparenting, so that the target
    // alone decides its place.
    ResetLocal(instance->GetTransform());
    Platform::Vector3 position;
    Platform::Vector3 euler;
    Platform::Vector3 scale;
    float startAngle = 0.0f;
    settings.GetParams(position, euler, scale, startAngle);
    auto& targetTransform = target->GetTransform();
    targetTransform.SetLocalPosition(position);
    targetTransform.SetLocalEulerAngles(euler);
    targetTransform.SetLocalScale(scale);
    lookAngle_ = startAngle;
    // A turn about the vertical axis only: a start angle of 30 gives local angles (0, 30, 0), and
    // LookAngle answers 30.
    instance->GetTransform().SetLocalEulerAngles({0.0f, startAngle, 0.0f});
}

// When the object is not destroyed, instance_ still refers to it, so GetSceneNode and GetPivot go
// on answering for it.
void ResourceObjectCameraFollower::Release(bool destroyInstance) {
    if (destroyInstance) {
        if (auto* instance = instance_.Get()) Platform::Engine::Current()->Destroy(*instance);
    }
    if (renderTexture_.IsAlive()) {
        // Detached before the texture is returned; otherwise the camera would go on drawing into a
        // texture that the pool may hand to someone else.
        if (auto camera = camera_.lock()) camera->SetTargetTexture({});
        Platform::RenderTexture::ReleaseTemporary(renderTexture_);
    }
    // A returned texture can stay alive inside the pool, and a handle still on it would make
    // CreateTexture skip making a new one.
    renderTexture_ = {};
}

void ResourceObjectCameraFollower::SetEnabled(bool isEnabled) {
    if (auto camera = camera_.lock()) camera->SetEnabled(isEnabled);
}

void ResourceObjectCameraFollower::ApplyOwnLayer(Platform::SceneNode& target) const {
    if (isOverrideLayer_) SetLayerRecursively(target, layer_);
}

// Searches the object's tree on each call and keeps no index. Where two active markers share a
// key, the first one found wins; null means no shown object or no match.
Platform::Transform* ResourceObjectCameraFollower::GetPivot(std::string_view pivotKey) const {
    auto* instance = instance_.Get();
    if (instance == nullptr) return nullptr;
    std::vector<std::shared_ptr<ResourceObjectFollowerPivotKey>> pivots;
    Detail::ComponentsInChildren(*instance, pivots);
    for (const auto& pivot : pivots) {
        if (pivot->IsActiveAndEnabled() && pivot->PivotKey() == pivotKey) return pivot->Transform();
    }
    return nullptr;
}

Platform::Vector3 ResourceObjectCameraFollower::GetViewportWorldPosition(const Platform::Transform& target,
                                                                         const Platform::RectTransform& viewport) const {
    auto camera = camera_.lock();
    if (camera == nullptr) throw Ember::NullReferenceException("The follower has no camera.");
    // Pixels of the camera's target, which is why the size to divide by is the texture's when
    // there is one and the screen's otherwise.
    const Platform::Vector3 p = camera->WorldToScreenPoint(target.Position());
    float width = static_cast<float>(Platform::Screen::Width());
    float height = static_cast<float>(Platform::Screen::Height());
    if (auto* texture = renderTexture_.Get()) {
        width = static_cast<float>(texture->Width());
        height = static_cast<float>(texture->Height());
    }
    const auto rect = viewport.GetRect();
    const auto pivot = viewport.Pivot();
    // Scales pixels to the rectangle, then shifts by the pivot, since local coordinates start
    // there. With a 500x350 texture, a 250x175 rectangle and pivot (0.5, 0.5), the pixel (125,
    // 175) gives x = 62.5 - 125 = -62.5 and y = 87.5 - 87.5 = 0.
    const Platform::Vector3 local{p.x / width * rect.width - rect.width * pivot.x,
                                  p.y / height * rect.height - rect.height * pivot.y, 0.0f};
    const auto* node = viewport.Node();
    return node != nullptr ? node->GetTransform().TransformPoint(local) : local;
}

// Lists the layout values only; the texture, the shown object and the look angle are runtime state
// and stay out.
const Platform::SerializedMembers<ResourceObjectCameraFollower>& ResourceObjectCameraFollower::Serialized() {
    using T = ResourceObjectCameraFollower;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::camera_>("_camera"),
                           M::Member<&T::target_>("_target"),
                           M::Member<&T::sizeMode_>("_sizeMode"),
                           M::Member<&T::matchLayoutRect_>("_matchLayoutRect"),
                           M::Member<&T::width_>("_width"),
                           M::Member<&T::height_>("_height"),
                           M::Member<&T::renderFormat_>("_renderFormat"),
                           M::Member<&T::isOverrideLayer_>("_isOverrideLayer"),
                           M::Member<&T::layer_>("_layer")};
    return members;
}

// The unnamed argument only selects the overload by its type. The table is static, so the returned
// span stays valid after the call.
std::span<const std::pair<std::string_view, ResourceObjectCameraFollower::SizeMode>> SerializedEnumNames(
    ResourceObjectCameraFollower::SizeMode) {
    using T = ResourceObjectCameraFollower::SizeMode;
    static constexpr std::pair<std::string_view, T> names[]{
        {"Fixed", T::Fixed}, {"MatchTarget", T::MatchTarget}, {"NoTexture", T::NoTexture}};
    return names;
}

std::span<const std::pair<std::string_view, ResourceObjectCameraFollower::RenderFormat>> SerializedEnumNames(
    ResourceObjectCameraFollower::RenderFormat) {
    using T = ResourceObjectCameraFollower::RenderFormat;
    static constexpr std::pair<std::string_view, T> names[]{{"Default", T::Default}, {"DefaultHDR", T::DefaultHDR}};
    return names;
}

}  // namespace Client
