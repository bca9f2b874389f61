#pragma once
// The hero model's turntable: a drag spins the model, which coasts and settles when let go.
// Spinning it too fast stuns the hero for a few seconds, during which the turntable ignores
// input.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Camera;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class ResourceObjectCameraFollower;
class SetCanvasBoundsIOS;
class ShowcaseObject;
class UIDragHandlerDelta;

class UIHeroShowcase : public UIBase {
public:
    static constexpr const char* StunPivotKey = "StunEffect";

    UIHeroShowcase();
    ~UIHeroShowcase() override;

    void SetContent(std::shared_ptr<ShowcaseObject> model, std::shared_ptr<ResourceObjectCameraFollower> follower);
    // Stops the per-frame work.
    void Invalidate() { isValid_ = false; }

    bool IsValid() const { return isValid_; }
    float LookAngle() const { return lookAngle_; }
    void SetLookAngle(float angle) { lookAngle_ = angle; }
    // Real time until which the stun runs; -1 when off.
    float EasterEndTime() const { return tsEasterActive_; }
    Platform::SceneNode* StunInstance() const { return stunInstance_.Get(); }

    static const Platform::SerializedMembers<UIHeroShowcase>& Serialized();

    std::weak_ptr<UIDragHandlerDelta> dragHandlerDelta_;
    float rotateActivationAmount_ = 1000.0f;
    float timeEasterLenght_ = 3.0f;
    float timeInertia_ = 1.0f;
    float lookAmountCoeff_ = 1.0f;
    float maxInertiaSpeed_ = 1.0f;
    float dumpForStatic_ = 0.5f;
    std::shared_ptr<const Platform::NodeTemplate> stunEffectTemplate_;
    std::weak_ptr<SetCanvasBoundsIOS> safeZone_;
    std::weak_ptr<Platform::Camera> heroCamera_;

protected:
    void Start() override;
    void Update() override;

private:
    void StartEaster(float now);

    float lookAngle_ = 0.0f;
    float lookAngleRefVelocity_ = 0.0f;
    float tsEasterActive_ = -1.0f;
    std::weak_ptr<ShowcaseObject> heroModelInstance_;
    std::weak_ptr<ResourceObjectCameraFollower> follower_;
    Platform::NodeHandle stunInstance_;
    bool isValid_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroShowcase, "Client.UIHeroShowcase")
