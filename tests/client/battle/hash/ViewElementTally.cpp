/*
 * Counts what the view elements and effect objects of a running client battle show, and writes the
 * counts into a tally the caller owns, which has to outlive the sampler. Attach listens for view
 * registrations, and each registered view is checked once for its full set of elements. Sample is
 * called separately and polls the current battlefield, going from units to their views and on to
 * the elements, then looks at projectiles and shared effects. The shown counts add up over
 * samples, so one effect visible in ten samples adds ten, while hit and death effects keep the
 * highest count of a single sample.
 */
#include "ViewElementTally.h"

#include <algorithm>
#include <string>

#include "battle/setup/BattlefieldService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/IBattleService.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AttackEffectView.h"
#include "client/battle/views/EffectViewService.h"
#include "client/battle/views/RangeProjectileClient.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewElements.h"
#include "client/battle/views/ViewEvents.h"
#include "client/battle/views/ViewService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"

namespace Client::Tests {

namespace {

// Accepts null, and tests for destruction before touching the node. Activity is taken from the
// whole hierarchy, so an object under a switched-off parent does not count as shown.
bool Shown(const Platform::Component* component) {
    return component != nullptr && !component->IsDestroyed() && component->Node() != nullptr &&
           component->Node()->ActiveInHierarchy();
}

// The view keeps weak references to its elements. An expired one locks to null and the cast of
// null stays null, so a dead element counts as absent.
template <class T>
bool Holds(const UnitView& view) {
    return std::any_of(view.effects_.begin(), view.effects_.end(),
                       [](const auto& weak) { return std::dynamic_pointer_cast<T>(weak.lock()) != nullptr; });
}

}  // namespace

// Leaves no handler on the bus pointing at a dead sampler. After an explicit Detach the flag makes
// this do nothing.
ElementSampler::~ElementSampler() { Detach(); }

// The flag keeps subscribing and unsubscribing paired: a second Attach does not add a second
// handler, which could count each view twice.
void ElementSampler::Attach() {
    if (attached_) return;
    attached_ = true;
    ServiceBus::Instance().Subscribe<EventViewRegistered>(this, &ElementSampler::OnViewRegistered);
}

void ElementSampler::Detach() {
    if (!attached_) return;
    attached_ = false;
    ServiceBus::Instance().Unsubscribe<EventViewRegistered>(this, &ElementSampler::OnViewRegistered);
}

// The check happens at the moment of the event, so elements have to be in the view's list before
// it is registered. One missing kind out of the ten leaves ViewsWithEveryElement behind
// ViewsRegistered.
void ElementSampler::OnViewRegistered(const EventViewRegistered& e) {
    ++tally_.ViewsRegistered;
    const UnitView& view = *e.View;
    if (Holds<AttackVfxView>(view) && Holds<AttackTargetVfxView>(view) && Holds<AttackSfxView>(view) &&
        Holds<AttackHitsView>(view) && Holds<MeleeAttackView>(view) && Holds<AppearSfxView>(view) &&
        Holds<DeathEffectView>(view) && Holds<HideOnDeathEffectView>(view) && Holds<ViewVfxInvalidator>(view) &&
        Holds<HeroGlow>(view)) {
        ++tally_.ViewsWithEveryElement;
    }
}

void ElementSampler::Sample() {
    auto& locator = ServiceLocator::Instance();
    auto views = FindService<ViewService>(locator);
    auto field = FindService<Battle::BattlefieldService>(locator);
    auto effects = FindService<EffectViewService>(locator);
    auto battle = FindService<Battle::IBattleService>(locator);
    // Without views or a battlefield there is nothing to sample. The other two services are
    // optional: no battle service counts as no war, and no effect service skips the effect views.
    if (!views || !field || field->CurrentBattlefield() == nullptr) return;
    const bool war = battle && battle->IsWarRunning();
    for (Battle::Unit* unit : field->CurrentBattlefield()->Units) {
        UnitView* view = nullptr;
        if (!views->TryGetView(*unit, view)) continue;
        for (const auto& weak : view->effects_) {
            auto element = weak.lock();
            if (auto* vfx = dynamic_cast<AttackVfxView*>(element.get())) {
                tally_.AttackVfxShown += Shown(vfx->Vfx()) ? 1 : 0;
            } else if (auto* target = dynamic_cast<AttackTargetVfxView*>(element.get())) {
                tally_.TargetVfxShown += Shown(target->Vfx()) ? 1 : 0;
            } else if (auto* melee = dynamic_cast<MeleeAttackView*>(element.get())) {
                // The locked temporary lives until the end of the full expression, so the raw
                // pointer stays valid while Shown reads it.
                tally_.MeleeStartShown += Shown(melee->startAttackVfx_.lock().get()) ? 1 : 0;
            } else if (auto* glow = dynamic_cast<HeroGlow*>(element.get())) {
                for (const auto& pair : glow->glows_.KeyValuePairs) {
                    const Platform::SceneNode* node = pair.Value().Get();
                    if (node == nullptr || !node->ActiveInHierarchy()) continue;
                    // The conditional yields a reference to one of the two counters, so each
                    // visible glow lands in exactly one of them.
                    ++(war ? tally_.GlowsInWar : tally_.GlowsOutsideWar);
                }
            }
        }
        if (effects) {
            if (const auto* shown = effects->ShownOn(*unit)) {
                for (const auto& [key, effect] : *shown) tally_.EffectViewsShown += Shown(effect.get()) ? 1 : 0;
            }
        }
    }
    // Projectile views are searched for across the whole engine, not through units. One without a
    // bound projectile is not in flight, even if its node is active.
    for (const auto& projectile : Platform::FindComponentsOfType<RangeProjectileClient>(*Platform::Engine::Current())) {
        if (projectile->Projectile() != nullptr && projectile->Node()->ActiveInHierarchy()) ++tally_.ProjectileViewsInFlight;
    }
    int32_t hits = 0;
    int32_t deaths = 0;
    for (const auto& child : VfxService::EnsureVfxTransform().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        // Matches part of the name, so a node whose name has something added before or after it
        // still counts.
        if (child->Name().find("VfxHitSpark") != std::string::npos) ++hits;
        if (child->Name().find("VfxDeathPuff") != std::string::npos) ++deaths;
    }
    tally_.MostHitEffects = std::max(tally_.MostHitEffects, hits);
    tally_.MostDeathEffects = std::max(tally_.MostDeathEffects, deaths);
}

}  // namespace Client::Tests
