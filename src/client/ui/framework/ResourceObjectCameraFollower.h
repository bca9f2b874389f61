#pragma once
// Shows a 3D object inside a 2D layout: a camera of its own renders the object into a render
// texture that an image of the layout shows, and points of the model map back into the UI.
// The shown object tunes its placement, its pivots and its camera with the three markers.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/render/ObjectHandle.h"
#include "platform/render/RenderTexture.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Camera;
class RectTransform;
class Transform;
}  // namespace Platform

namespace Client {

// Placement of a shown object under the follower's target.
class ResourceObjectFollowerParams final : public Platform::Component {
public:
    ResourceObjectFollowerParams();
    ~ResourceObjectFollowerParams() override;
    void SetParams(Platform::Vector3 position, Platform::Vector3 localEulerAngles, Platform::Vector3 localScale,
                   float startAngle);
    void GetParams(Platform::Vector3& position, Platform::Vector3& localEulerAngles, Platform::Vector3& localScale,
                   float& startAngle) const;
    bool DontChangeTransform() const { return dontChangeTransform_; }
    void SetDontChangeTransform(bool value) { dontChangeTransform_ = value; }
    static const Platform::SerializedMembers<ResourceObjectFollowerParams>& Serialized();

private:
    bool dontChangeTransform_ = false;
    Platform::Vector3 position_;
    Platform::Vector3 localEulerAngles_;
    Platform::Vector3 localScale_ = Platform::Vector3::One();
    float startAngle_ = 0.0f;
};

// A named point of the shown object.
class ResourceObjectFollowerPivotKey final : public Platform::Component {
public:
    ResourceObjectFollowerPivotKey();
    ~ResourceObjectFollowerPivotKey() override;
    const std::string& PivotKey() const { return pivotKey_; }
    // The pivot point; the marker's own node when none is set.
    Platform::Transform* Transform() const;
    void SetPivot(std::string key, Platform::NodeHandle transform) {
        pivotKey_ = std::move(key);
        pivotKeyTransform_ = std::move(transform);
    }
    static const Platform::SerializedMembers<ResourceObjectFollowerPivotKey>& Serialized();

private:
    std::string pivotKey_;
    Platform::NodeHandle pivotKeyTransform_;
};

// A camera the shown object brings with it, used in place of the follower's.
class ResourceObjectFollowerOverrideCamera final : public Platform::Component {
public:
    ResourceObjectFollowerOverrideCamera();
    ~ResourceObjectFollowerOverrideCamera() override;
    std::shared_ptr<Platform::Camera> GetCamera() const { return overrideCamera_.lock(); }
    void SetCamera(std::weak_ptr<Platform::Camera> camera) { overrideCamera_ = std::move(camera); }
    static const Platform::SerializedMembers<ResourceObjectFollowerOverrideCamera>& Serialized();

private:
    std::weak_ptr<Platform::Camera> overrideCamera_;
};

class ResourceObjectCameraFollower : public Platform::Component {
public:
    enum class SizeMode : int32_t { Fixed = 0, MatchTarget = 1, NoTexture = 2 };
    enum class RenderFormat : int32_t { Default = 0, DefaultHDR = 1 };
    static constexpr int32_t Depth = 32;

    ResourceObjectCameraFollower();
    ~ResourceObjectCameraFollower() override;

    // Shows an object the caller made; onInstantiated, if given, gets it at the end.
    void SetContent(Platform::SceneNode& resourceObject,
                    const std::function<void(Platform::SceneNode&)>& onInstantiated = {});
    // Destroys the object only when asked; always frees the texture.
    void Release(bool destroyInstance);
    Platform::ObjectHandle<Platform::RenderTexture> GetRenderTexture() const { return renderTexture_; }
    Platform::SceneNode* GetSceneNode() const { return instance_.Get(); }
    std::shared_ptr<Platform::Camera> GetCamera() const { return camera_.lock(); }
    void SetEnabled(bool isEnabled);
    // Puts the node and its descendants on the follower's layer, when it overrides layers.
    void ApplyOwnLayer(Platform::SceneNode& target) const;
    // The point of the first active pivot marker under the shown object with exactly that key.
    Platform::Transform* GetPivot(std::string_view pivotKey) const;
    // The UI world position of a point of the model, inside the viewport rectangle.
    Platform::Vector3 GetViewportWorldPosition(const Platform::Transform& target,
                                               const Platform::RectTransform& viewport) const;
    float LookAngle() const { return lookAngle_; }

    // Layout values, set in code by tests and views that build one.
    void Configure(std::weak_ptr<Platform::Camera> camera, Platform::NodeHandle target, SizeMode sizeMode,
                   int32_t width, int32_t height);
    void SetRenderFormat(RenderFormat format) { renderFormat_ = format; }
    void SetMatchLayoutRect(std::weak_ptr<Platform::RectTransform> rect) { matchLayoutRect_ = std::move(rect); }
    void SetLayer(bool isOverrideLayer, int32_t layer) {
        isOverrideLayer_ = isOverrideLayer;
        layer_ = layer;
    }
    static const Platform::SerializedMembers<ResourceObjectCameraFollower>& Serialized();

protected:
    virtual void ApplyParameters(const ResourceObjectFollowerParams& settings);

private:
    void CreateTexture();
    void ApplyDefault(Platform::SceneNode& instance);

    std::weak_ptr<Platform::Camera> camera_;
    Platform::NodeHandle target_;
    SizeMode sizeMode_ = SizeMode::Fixed;
    std::weak_ptr<Platform::RectTransform> matchLayoutRect_;
    int32_t width_ = 500;
    int32_t height_ = 350;
    RenderFormat renderFormat_ = RenderFormat::Default;
    bool isOverrideLayer_ = true;
    int32_t layer_ = 0;

    Platform::ObjectHandle<Platform::RenderTexture> renderTexture_;
    Platform::NodeHandle instance_;
    float lookAngle_ = 0.0f;
};

std::span<const std::pair<std::string_view, ResourceObjectCameraFollower::SizeMode>> SerializedEnumNames(
    ResourceObjectCameraFollower::SizeMode);
std::span<const std::pair<std::string_view, ResourceObjectCameraFollower::RenderFormat>> SerializedEnumNames(
    ResourceObjectCameraFollower::RenderFormat);

}  // namespace Client

EMBER_TYPE_NAME(Client::ResourceObjectFollowerParams, "Client.ResourceObjectFollowerParams")
EMBER_TYPE_NAME(Client::ResourceObjectFollowerPivotKey, "Client.ResourceObjectFollowerPivotKey")
EMBER_TYPE_NAME(Client::ResourceObjectFollowerOverrideCamera, "Client.ResourceObjectFollowerOverrideCamera")
EMBER_TYPE_NAME(Client::ResourceObjectCameraFollower, "Client.ResourceObjectCameraFollower")
