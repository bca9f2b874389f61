/*
 * Drives a unit's health overlay and its floating numbers, and holds the two placement helpers
 * that the hero cooldown bar uses too. SetModel subscribes to the unit's damage and heal events;
 * each one refreshes the bar and takes a number from the pool. A number animates by tween and
 * hands itself back when the tween completes. Position is refreshed in every Update, whereas
 * health is re-read on binding and on events. Unbind drops the subscriptions and brings back
 * numbers still in flight before the component goes away.
 */
#include "client/battle/runtime/UIUnitHpBar.h"

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/F64Convert.h"
#include "client/util/ScenePools.h"
#include "client/util/format/NumFormatExtensions.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

Platform::NodeHandle UnitViewNode(const Battle::Unit& unit) {
    UnitView* view = nullptr;
    auto views = FindService<ViewService>(ServiceLocator::Instance());
    // An empty handle covers every failure alike: no view service, no view for the unit, or a view
    // without a node. Callers test the handle's Get for null.
    if (!views || !views->TryGetView(unit, view) || view == nullptr || view->Node() == nullptr) return {};
    return view->Node()->Handle();
}

void PlaceOverlayAt(Platform::SceneNode& node, Platform::Vector3 world, Platform::Vector3 screenOffset) {
    auto camera = IMainCameraSource::Current();
    // Without a main camera there is no screen point, so the node keeps its position.
    if (!camera) return;
    const Platform::Vector2 screen = camera->WorldToScreenPoint(world);
    const Platform::Vector3 at{screen.x + screenOffset.x, screen.y + screenOffset.y, screenOffset.z};
    // A rect node takes x and y only; a plain node also takes the offset's z. Screen point (400,
    // 300) with offset (0, 40, 5) gives (400, 340) on a rect and (400, 340, 5) on a plain
    // transform.
    if (auto rect = node.GetComponent<Platform::RectTransform>()) {
        rect->SetAnchoredPosition({at.x, at.y});
    } else {
        node.GetTransform().SetLocalPosition(at);
    }
}

UIUnitHpBarDamage::UIUnitHpBarDamage() = default;
UIUnitHpBarDamage::~UIUnitHpBarDamage() = default;

// Called for a label just taken from the pool. The owner is kept as a raw pointer, so the pool
// must outlive the label's time in flight.
void UIUnitHpBarDamage::SetContent(int32_t amount, SpriteType spriteType, Pool* owner) {
    poolOwner_ = owner;
    if (auto label = damage_.lock()) label->SetText(std::to_string(amount));
    std::shared_ptr<const Platform::Sprite> sprite;
    switch (spriteType) {
        case SpriteType::DamageMelee:
            sprite = damageMeleeSprite_;
            break;
        case SpriteType::DamageRange:
            sprite = damageRangeSprite_;
            break;
        case SpriteType::Heal:
            sprite = healSprite_;
            break;
        default:
            // A value outside the three kinds is a caller's mistake. It throws before the sprite
            // is changed or a tween is started.
            throw Ember::ArgumentOutOfRangeException("spriteType", "The floating number's kind is unknown.");
    }
    if (auto image = damageImage_.lock()) image->SetSprite(sprite);
    Platform::SceneNode* target = animationTarget_.Get();
    if (target == nullptr) return;
    // A reused label still stands where its last rise ended. The tween reads its start value from
    // the node, so the reset has to come first.
    target->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The tween callbacks capture this handle rather than the component, and look the node up on
    // each step. If the node is gone, the getter answers 0 and the setter does nothing.
    const Platform::NodeHandle handle = animationTarget_;
    tween_ = Platform::Tween::To(
        [handle] {
            Platform::SceneNode* node = handle.Get();
            return node != nullptr ? node->GetTransform().LocalPosition().y : 0.0f;
        },
        [handle](float y) {
            if (Platform::SceneNode* node = handle.Get()) {
                // Only y is animated; x and z are read back and written unchanged.
                Platform::Vector3 position = node->GetTransform().LocalPosition();
                position.y = y;
                node->GetTransform().SetLocalPosition(position);
            }
        },
        endValueY_, duration_);
    // A weak reference keeps the tween from prolonging the label's life. If the label is gone by
    // the end, the completion does nothing.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    tween_.OnComplete([self] {
        if (auto locked = std::static_pointer_cast<UIUnitHpBarDamage>(self.lock())) locked->Release();
    });
}

// Reached from the tween's completion or from the bar's Unbind, whichever comes first.
void UIUnitHpBarDamage::Release() {
    tween_.Kill();
    tween_ = Platform::TweenHandle();
    Pool* owner = poolOwner_;
    // Cleared before the label is handed over, so a second Release finds no owner and cannot
    // return the same label twice.
    poolOwner_ = nullptr;
    if (owner != nullptr) owner->Release(std::static_pointer_cast<UIUnitHpBarDamage>(shared_from_this()));
}

const Platform::SerializedMembers<UIUnitHpBarDamage>& UIUnitHpBarDamage::Serialized() {
    using M = Platform::SerializedMembers<UIUnitHpBarDamage>;
    using T = UIUnitHpBarDamage;
    static const M members{M::Member<&T::damage_>("_damage"),
                           M::Member<&T::damageImage_>("_damageImage"),
                           M::Member<&T::damageMeleeSprite_>("_damageMeleeSprite"),
                           M::Member<&T::damageRangeSprite_>("_damageRangeSprite"),
                           M::Member<&T::healSprite_>("_healSprite"),
                           M::Member<&T::animationTarget_>("_animationTarget"),
                           M::Member<&T::endValueY_>("_endValueY"),
                           M::Member<&T::duration_>("_duration")};
    return members;
}

UIUnitHpBar::UIUnitHpBar() : UIBase(Platform::ComponentUpdates::Update) {}
UIUnitHpBar::~UIUnitHpBar() {
    // Covers a bar destroyed while still listening: the bus was given a raw this, which must not
    // remain registered.
    if (listening_) ServiceBus::Instance().Unsubscribe<BusEvents::Units::Modifiers::EventUnitHealthModifier>(
        this, &UIUnitHpBar::OnHealthModifier);
}

void UIUnitHpBar::SetModel(Battle::Unit* unit) {
    // The pool is made on the first call that finds a template and is kept across model changes,
    // so numbers already rising for the previous unit finish normally.
    if (!pool_ && templateDamage_) pool_ = std::make_unique<UIUnitHpBarDamage::Pool>(templateDamage_, rootDamage_.Get());
    // The old subscriptions go before the model changes; otherwise the previous unit's hits would
    // still raise numbers on this bar.
    damaged_.Reset();
    healed_.Reset();
    model_ = unit;
    viewTransform_ = Platform::NodeHandle();
    if (unit == nullptr) return;
    // The callbacks capture this, so the subscriptions must not outlive the bar; they are members
    // and are also reset in Unbind.
    damaged_ = unit->Damaged.Subscribe([this](Battle::Unit&, const Battle::Damage& damage) { OnDamaged(damage); });
    healed_ = unit->Healed.Subscribe([this](Battle::Unit&, const Battle::Heal& heal) { OnHealed(heal); });
    viewTransform_ = UnitViewNode(*unit);
    UpdateHp();
    UpdatePosition();
}

void UIUnitHpBar::Subscribe() {
    // The flag makes repeated calls harmless: the handler is registered once and removed once.
    if (listening_) return;
    listening_ = true;
    ServiceBus::Instance().Subscribe<BusEvents::Units::Modifiers::EventUnitHealthModifier>(
        this, &UIUnitHpBar::OnHealthModifier);
}

void UIUnitHpBar::Unsubscribe() {
    if (!listening_) return;
    listening_ = false;
    ServiceBus::Instance().Unsubscribe<BusEvents::Units::Modifiers::EventUnitHealthModifier>(
        this, &UIUnitHpBar::OnHealthModifier);
}

void UIUnitHpBar::Update() {
    if (model_ != nullptr) UpdatePosition();
}

void UIUnitHpBar::OnDestroy() {
    // Runs before the base teardown, while the pool and its labels can still be used.
    Unbind();
    UIBase::OnDestroy();
}

void UIUnitHpBar::Unbind() {
    damaged_.Reset();
    healed_.Reset();
    viewTransform_ = Platform::NodeHandle();
    if (!pool_) return;
    // Each label gives itself back, so walk a copy.
    const std::vector<std::shared_ptr<UIUnitHpBarDamage>> flying = pool_->GetAllActive();
    // Release also kills each tween, so no completion comes later for a label already back in the
    // pool.
    for (const auto& label : flying) label->Release();
}

void UIUnitHpBar::UpdatePosition() {
    Platform::SceneNode* view = viewTransform_.Get();
    if (view == nullptr || Node() == nullptr) return;
    PlaceOverlayAt(*Node(), view->GetTransform().Position());
}

void UIUnitHpBar::UpdateHp() {
    if (model_ == nullptr) return;
    if (auto slider = slider_.lock()) {
        // The slider takes the normalized health from the service, while the number below is the
        // unit's raw health without decimals. Without the service the slider keeps its last value
        // and the number is still updated.
        if (auto health = FindService<Battle::HealthService>(ServiceLocator::Instance())) {
            slider->SetValue(F64Convert::ToEngine(health->GetNormalizedHealth(*model_)));
        }
    }
    if (auto label = hp_.lock()) label->SetText(NumFormatExtensions::ToStringFixed(F64Convert::ToEngine(model_->Health), 0));
}

void UIUnitHpBar::ShowText(int32_t amount, UIUnitHpBarDamage::SpriteType kind) {
    // No template means no pool; the bar then works without floating numbers.
    if (!pool_) return;
    auto label = pool_->Get();
    label->SetContent(amount, kind, pool_.get());
}

void UIUnitHpBar::OnDamaged(const Battle::Damage& damage) {
    UpdateHp();
    // Only the exact type "Melee" gets the melee icon. Any other type, or none, is shown as
    // ranged.
    const bool melee = damage.DamageType.has_value() && *damage.DamageType == "Melee";
    // The fraction is dropped for display: a hit of 12.9 shows 12, and one of 0.4 shows 0.
    ShowText(FixMath::F64::FloorToInt(damage.DamageAmount),
             melee ? UIUnitHpBarDamage::SpriteType::DamageMelee : UIUnitHpBarDamage::SpriteType::DamageRange);
}

void UIUnitHpBar::OnHealed(const Battle::Heal& heal) {
    UpdateHp();
    ShowText(FixMath::F64::FloorToInt(heal.HealAmount), UIUnitHpBarDamage::SpriteType::Heal);
}

// The event's unit is not looked at. Any health modifier makes the bar re-read its own model,
// which is harmless when another unit was meant.
void UIUnitHpBar::OnHealthModifier(const BusEvents::Units::Modifiers::EventUnitHealthModifier&) { UpdateHp(); }

const Platform::SerializedMembers<UIUnitHpBar>& UIUnitHpBar::Serialized() {
    using M = Platform::SerializedMembers<UIUnitHpBar>;
    using T = UIUnitHpBar;
    static const M members{M::Member<&T::slider_>("_slider"), M::Member<&T::hp_>("_hp"),
                           M::Member<&T::rootDamage_>("_rootDamage"),
                           M::Member<&T::templateDamage_>("_templateDamage")};
    return members;
}

}  // namespace Client
