/*
 * Plays an effect on the units struck by the druid's bleed attack, timed by animation rather than
 * by the model. SetModel fetches the machine states and marks the current end of the hit list;
 * enabling hooks both forms' animators to one handler. Each animator hit then plays the effect on
 * the entries from the mark onwards, and the last hit of a swing moves the mark to the list's end.
 * The model's list is only read here.
 */
#include "client/battle/scene/DruidAttackView.h"

#include <algorithm>

#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/scene/SceneEffectComponents.h"
#include "client/battle/views/ViewBinding.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilitySpiritDruidConfig.h"

namespace Client {

DruidDefaultAttackView::~DruidDefaultAttackView() = default;

// Can be called again for another unit: the machine states are looked up anew and the swing's
// progress starts over, while the effect service is kept once found.
void DruidDefaultAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    if (!vfxService_) vfxService_ = FindService<VfxService>(ServiceLocator::Instance());
    spirit_ = ViewBinding::LookUp<Model::Configs::AbilitySpiritDruidConfig, Battle::SpiritDruidMachineState>(
        unit, "DruidDefaultAttackView", "Battle.SpiritDruidMachineState");
    bleedMachineState_ = ViewBinding::TrackedAs<Battle::BleedMachineState>(AttackMachineState(), "DruidDefaultAttackView",
                                                                           "Battle.BleedMachineState");
    // For example, a list that already holds 5 entries puts the mark at 5, so the first effect can
    // only come from index 5 on.
    currentHit_ = 0;
    // What the list holds already belongs to swings this view never saw.
    swingStart_ = bleedMachineState_ != nullptr ? bleedMachineState_->HitUnits.size() : 0;
}

// Both forms feed the same OnHit and so the same count. A handler that is missing leaves its token
// empty, which OnDisable checks.
void DruidDefaultAttackView::OnEnable() {
    if (auto druid = animatorEventsHandlerDruid_.lock()) druidToken_ = druid->AddHitListener([this] { OnHit(); });
    if (auto bear = animatorEventsHandlerBear_.lock()) bearToken_ = bear->AddHitListener([this] { OnHit(); });
}

// A handler may be gone before this view, so each is locked again before its token is used. Tokens
// are dropped either way, so that none is handed back twice.
void DruidDefaultAttackView::OnDisable() {
    if (auto druid = animatorEventsHandlerDruid_.lock(); druid && druidToken_) druid->RemoveHitListener(*druidToken_);
    if (auto bear = animatorEventsHandlerBear_.lock(); bear && bearToken_) bear->RemoveHitListener(*bearToken_);
    druidToken_.reset();
    bearToken_.reset();
}

// Hits counted in a swing that ended early must not count towards the next. The list mark is left
// alone here.
void DruidDefaultAttackView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to == Battle::AttackState::None) currentHit_ = 0;
}

// With numHits_ 2, the mark at 3 and 5 entries listed, the first event plays on entries 3 and 4.
// If a sixth entry has come by the second event, that one plays on 3, 4 and 5, then sets the mark
// to 6 and the count to 0. So each event covers all the units of the swing so far. With numHits_ 1
// every event closes its swing.
void DruidDefaultAttackView::OnHit() {
    ++currentHit_;
    if (bleedMachineState_ == nullptr) return;
    const auto& hitUnits = bleedMachineState_->HitUnits;
    // A list shorter than the mark must have started over: with the mark at 6 and 2 entries, both
    // are new and both get the effect.
    if (hitUnits.size() < swingStart_) swingStart_ = 0;  // the state was reset
    // The form is read at each event, so a change in mid-swing switches the template from the next
    // event on.
    const bool bear = spirit_ != nullptr && spirit_->IsInForm;
    const EffectTemplateRef& effect = bear ? hitBearTemplate_ : hitTemplate_;
    if (vfxService_ && effect) {
        // Starts no lower than the list's First(), so no index before it is read even if the mark
        // lies there.
        for (size_t i = std::max(swingStart_, hitUnits.First()); i < hitUnits.size(); ++i) {
            if (hitUnits[i] == nullptr) continue;
            // The model position is converted to engine coordinates and raised by one unit.
            vfxService_->CallForEffect(effect, F64Convert::ToEngine(hitUnits[i]->Position) + Platform::Vector3::Up(),
                                       Platform::Quaternion::Identity(), false);
        }
    }
    if (currentHit_ >= numHits_) {
        swingStart_ = hitUnits.size();
        currentHit_ = 0;
    }
}

const Platform::SerializedMembers<DruidDefaultAttackView>& DruidDefaultAttackView::Serialized() {
    using M = Platform::SerializedMembers<DruidDefaultAttackView>;
    // The first two members are inherited from the base view; they are listed here because this
    // list is the one for the derived class.
    static const M members{
        M::Member<&DruidDefaultAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DruidDefaultAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DruidDefaultAttackView::hitTemplate_>("_hitTemplate"),
        M::Member<&DruidDefaultAttackView::hitBearTemplate_>("_hitBearTemplate"),
        M::Member<&DruidDefaultAttackView::numHits_>("_numHits"),
        M::Member<&DruidDefaultAttackView::animatorEventsHandlerDruid_>("_animatorEventsHandlerDruid"),
        M::Member<&DruidDefaultAttackView::animatorEventsHandlerBear_>("_animatorEventsHandlerBear"),
    };
    return members;
}

}  // namespace Client
