/*
 * Implements view elements that wait for an event and answer it with a sound, an effect or a node
 * switched on or off. SetModel hands an element its unit, and the two death elements then listen
 * to that unit's Damaged event until it finds the unit dead. ViewVfxInvalidator listens to its
 * view instead, and HeroGlow to the war events on the service bus. Subscriptions are let go in
 * OnDisable or Dispose, so a view that is used again must be bound again.
 */
#include "client/battle/views/UnitViewElements.h"

#include <array>
#include <mutex>
#include <utility>

#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/UnitView.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"

namespace Battle {

// The unnamed parameter only picks the overload; its value is not read. A new group needs its own
// row here, and the array size must grow with it.
Client::EnumNames<CharacterGroup> SerializedEnumNames(CharacterGroup) {
    static const std::array<std::pair<std::string_view, CharacterGroup>, 2> names{
        {{"Player", CharacterGroup::Player}, {"Enemy", CharacterGroup::Enemy}}};
    return names;
}

}  // namespace Battle

namespace Client {

namespace {

// A handle that resolves to no node is skipped, so callers can pass template fields that were left
// unset.
void SetActive(const Platform::NodeHandle& handle, bool active) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, active);
}

// Zero counts as dead: health 0 gives true, the smallest positive health gives false.
bool IsDead(const Battle::Unit& unit) { return unit.Health <= FixMath::F64::Zero; }

}  // namespace

// AppearSfxView

AppearSfxView::~AppearSfxView() = default;

// The sound belongs to binding, not to creation, so a view taken up again plays it again. Without
// a clip or an audio manager it stays silent.
void AppearSfxView::SetModel(const Battle::Unit& /*unit*/) {
    if (!clip_) return;
    if (auto audio = FindService<AudioManager>(ServiceLocator::Instance())) audio->PlaySFX(clip_);
}

const Platform::SerializedMembers<AppearSfxView>& AppearSfxView::Serialized() {
    using M = Platform::SerializedMembers<AppearSfxView>;
    // The string names the value in the stored template data, so it has to match that data rather
    // than the C++ field.
    static const M members{M::Member<&AppearSfxView::clip_>("_clip")};
    return members;
}

// DeathEffectView

DeathEffectView::~DeathEffectView() = default;

// The old subscription and the pending call go first; otherwise an effect scheduled for the
// previous unit could still appear after the view is bound to the next one.
void DeathEffectView::SetModel(const Battle::Unit& unit) {
    damaged_.reset();
    tween_.Kill();
    unit_ = &unit;
    damaged_ = ListenTo(unit.Damaged, [this](Battle::Unit&, const Battle::Damage&) { OnDamaged(); });
}

// Hits that leave the unit alive are ignored: at health 6 it returns, at 0 it goes on. Dropping
// the subscription then keeps later damage to the dead unit from scheduling a second effect.
void DeathEffectView::OnDamaged() {
    if (unit_ == nullptr || !IsDead(*unit_)) return;
    damaged_.reset();
    // The node's position and rotation are read when the delay ends, not when the unit dies, so
    // the effect appears where the body is by then.
    tween_ = Platform::Tween::DelayedCall(delay_, [this] {
        if (!deathVfxTemplate_ || Node() == nullptr) return;
        if (auto effects = FindService<VfxService>(ServiceLocator::Instance())) {
            const Platform::Transform& transform = Node()->GetTransform();
            effects->CallForEffect(deathVfxTemplate_, transform.Position(), transform.Rotation(), false);
        }
    });
}

// Also cancels an effect that is still waiting out its delay. Enabling the element again does not
// restore the subscription; only SetModel does.
void DeathEffectView::OnDisable() {
    damaged_.reset();
    tween_.Kill();
}

const Platform::SerializedMembers<DeathEffectView>& DeathEffectView::Serialized() {
    using M = Platform::SerializedMembers<DeathEffectView>;
    static const M members{
        M::Member<&DeathEffectView::deathVfxTemplate_>("_deathVfxTemplate"),
        M::Member<&DeathEffectView::delay_>("_delay"),
    };
    return members;
}

// HideOnDeathEffectView

HideOnDeathEffectView::~HideOnDeathEffectView() = default;

void HideOnDeathEffectView::SetModel(const Battle::Unit& unit) {
    damaged_.reset();
    unit_ = &unit;
    damaged_ = ListenTo(unit.Damaged, [this](Battle::Unit&, const Battle::Damage&) {
        if (unit_ == nullptr || !IsDead(*unit_)) return;
        damaged_.reset();
        SetActive(vfx_, false);
    });
    // Undoes the hiding left by an earlier death, so a re-bound view starts with the node shown.
    SetActive(vfx_, true);
}

void HideOnDeathEffectView::OnDisable() { damaged_.reset(); }

const Platform::SerializedMembers<HideOnDeathEffectView>& HideOnDeathEffectView::Serialized() {
    using M = Platform::SerializedMembers<HideOnDeathEffectView>;
    static const M members{M::Member<&HideOnDeathEffectView::vfx_>("_vfx")};
    return members;
}

// ViewVfxInvalidator

ViewVfxInvalidator::~ViewVfxInvalidator() = default;

// The unit is of no interest here, because the trigger comes from the view passed to SetView.
void ViewVfxInvalidator::SetModel(const Battle::Unit& /*unit*/) {}

void ViewVfxInvalidator::SetView(UnitView& view) {
    view_ = &view;
    teleported_ = view.Teleported.Subscribe([this] { Invalidate(); });
}

// Switching off and on again restarts what runs on activation. An object that was inactive before
// ends up active too.
void ViewVfxInvalidator::Invalidate() {
    for (const auto& object : invalidateObjects_) {
        SetActive(object, false);
        SetActive(object, true);
    }
}

void ViewVfxInvalidator::Dispose() {
    teleported_.reset();
    view_ = nullptr;
}

const Platform::SerializedMembers<ViewVfxInvalidator>& ViewVfxInvalidator::Serialized() {
    using M = Platform::SerializedMembers<ViewVfxInvalidator>;
    static const M members{M::Member<&ViewVfxInvalidator::invalidateObjects_>("_invalidateObjects")};
    return members;
}

// HeroGlow

HeroGlow::~HeroGlow() = default;

// Only remembers the unit. The glow is chosen when the war starts, so binding after that event
// lights nothing until the next start.
void HeroGlow::SetModel(const Battle::Unit& unit) { unit_ = &unit; }

void HeroGlow::HideAll() {
    for (const auto& pair : glows_.KeyValuePairs) SetActive(pair.Value(), false);
}

// Clears what the template may have left switched on, since no glow should show before the war.
void HeroGlow::OnEnable() {
    HideAll();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &HeroGlow::OnWarStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &HeroGlow::OnWarEnded);
}

void HeroGlow::OnDisable() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &HeroGlow::OnWarStarted);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &HeroGlow::OnWarEnded);
}

// Hiding all first leaves at most one glow lit, even if the group changed since the last start. A
// group without an entry in the dictionary gets none.
void HeroGlow::OnWarStarted(const Battle::EventWarManagerWarStarted& /*e*/) {
    HideAll();
    if (unit_ == nullptr) return;
    if (const Platform::NodeHandle* glow = glows_.Dictionary()->ValueOrNull(unit_->Group)) SetActive(*glow, true);
}

void HeroGlow::OnWarEnded(const Battle::EventWarManagerWarEnded& /*e*/) { HideAll(); }

const Platform::SerializedMembers<HeroGlow>& HeroGlow::Serialized() {
    using M = Platform::SerializedMembers<HeroGlow>;
    static const M members{M::Member<&HeroGlow::glows_>("_glows")};
    return members;
}

// May be called repeatedly; the registrations run once.
void RegisterViewElementTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        // The sound groups the elements play live in the unit bundles.
        ResourceTypes::Register<AudioClipsGroup>();
        ResourceTypes::Register<AttackVfxView>();
        ResourceTypes::Register<AttackTargetVfxView>();
        ResourceTypes::Register<AttackSfxView>();
        ResourceTypes::Register<AttackHitsView>();
        ResourceTypes::Register<MeleeAttackView>();
        ResourceTypes::Register<AppearSfxView>();
        ResourceTypes::Register<DeathEffectView>();
        ResourceTypes::Register<HideOnDeathEffectView>();
        ResourceTypes::Register<ViewVfxInvalidator>();
        ResourceTypes::Register<HeroGlow>();
    });
}

}  // namespace Client
