#pragma once
// A developer overlay over one battle unit: its health as a bar and a number, and a rising
// number for every hit or heal it takes, from a pool of its own. It reads the model only.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
class Unit;
struct Damage;
struct Heal;
}  // namespace Battle
namespace BusEvents::Units::Modifiers {
class EventUnitHealthModifier;
}
namespace Platform {
class Image;
class Label;
class NodeTemplate;
class Slider;
class Sprite;
}  // namespace Platform

namespace Client {

template <typename T>
class ComponentObjectPoolSceneNode;

// The node of the unit's view, empty while it has none.
Platform::NodeHandle UnitViewNode(const Battle::Unit& unit);
// An overlay's node at the screen point of a world position (in screen space, plus the offset).
void PlaceOverlayAt(Platform::SceneNode& node, Platform::Vector3 world, Platform::Vector3 screenOffset = {});

class UIUnitHpBarDamage final : public UIBase {
public:
    enum class SpriteType : int32_t { DamageMelee = 0, DamageRange = 1, Heal = 2 };
    using Pool = ComponentObjectPoolSceneNode<UIUnitHpBarDamage>;

    UIUnitHpBarDamage();
    ~UIUnitHpBarDamage() override;

    // Shows the amount with the kind's icon and starts its rise; back to the owner pool at the end.
    void SetContent(int32_t amount, SpriteType spriteType, Pool* owner);
    // Stops the rise and gives the label back to its pool.
    void Release();

    static const Platform::SerializedMembers<UIUnitHpBarDamage>& Serialized();

private:
    std::weak_ptr<Platform::Label> damage_;
    std::weak_ptr<Platform::Image> damageImage_;
    std::shared_ptr<const Platform::Sprite> damageMeleeSprite_;
    std::shared_ptr<const Platform::Sprite> damageRangeSprite_;
    std::shared_ptr<const Platform::Sprite> healSprite_;
    Platform::NodeHandle animationTarget_;
    float endValueY_ = 50.0f;
    float duration_ = 2.0f;
    Pool* poolOwner_ = nullptr;
    Platform::TweenHandle tween_;
};

class UIUnitHpBar final : public UIBase {
public:
    UIUnitHpBar();
    ~UIUnitHpBar() override;

    // Follows that unit from now on (none: follows nothing).
    void SetModel(Battle::Unit* unit);
    Battle::Unit* Model() const { return model_; }

    static const Platform::SerializedMembers<UIUnitHpBar>& Serialized();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdatePosition();
    void UpdateHp();
    void ShowText(int32_t amount, UIUnitHpBarDamage::SpriteType kind);
    void Unbind();
    void OnDamaged(const Battle::Damage& damage);
    void OnHealed(const Battle::Heal& heal);
    void OnHealthModifier(const BusEvents::Units::Modifiers::EventUnitHealthModifier& event);

    std::weak_ptr<Platform::Slider> slider_;
    std::weak_ptr<Platform::Label> hp_;
    Platform::NodeHandle rootDamage_;
    std::shared_ptr<const Platform::NodeTemplate> templateDamage_;
    std::unique_ptr<UIUnitHpBarDamage::Pool> pool_;
    Battle::Unit* model_ = nullptr;
    Platform::NodeHandle viewTransform_;
    Battle::Subscription damaged_;
    Battle::Subscription healed_;
    bool listening_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIUnitHpBarDamage, "Client.UIUnitHpBarDamage")
EMBER_TYPE_NAME(Client::UIUnitHpBar, "Client.UIUnitHpBar")
