#pragma once
// A developer overlay over one hero: how much of its active ability's cooldown is left, as a
// fill and in seconds, "!!!" once the ability is ready. It reads the model only.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class Unit;
}
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class UIHeroCooldownBar final : public UIBase {
public:
    static constexpr const char* ReadyCaption = "!!!";

    UIHeroCooldownBar();
    ~UIHeroCooldownBar() override;

    // Follows that hero from now on (none: follows nothing).
    void SetModel(Battle::Unit* hero);
    Battle::Unit* Model() const { return unit_; }

    static const Platform::SerializedMembers<UIHeroCooldownBar>& Serialized();

protected:
    void Update() override;

private:
    void UpdatePosition();
    void UpdateCooldown();

    std::weak_ptr<Platform::Image> imageFillCooldown_;
    std::weak_ptr<Platform::Label> captionCooldownTime_;
    Platform::Vector3 worldPositionOffset_;
    Platform::Color colorPlayer_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorEnemy_{1.0f, 1.0f, 1.0f, 1.0f};
    Battle::Unit* unit_ = nullptr;
    Platform::NodeHandle viewTransform_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroCooldownBar, "Client.UIHeroCooldownBar")
