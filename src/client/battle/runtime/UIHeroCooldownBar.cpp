/*
 * Keeps a fill and a caption in step with a hero's active ability and moves them over the hero's
 * view. SetModel binds the hero, finds its view node and refreshes at once; after that Update
 * repeats both refreshes. The cooldown comes from AbilityManager and BattleTimerService on each
 * refresh, so no timing state is kept here.
 */
#include "client/battle/runtime/UIHeroCooldownBar.h"

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/Unit.h"
#include "client/battle/runtime/UIUnitHpBar.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/battle/IUnitStats.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

UIHeroCooldownBar::UIHeroCooldownBar() : UIBase(Platform::ComponentUpdates::Update) {}
UIHeroCooldownBar::~UIHeroCooldownBar() = default;

// The hero is held as a raw pointer and read on every update, so it must stay alive until another
// hero or null is set. The colour and the view node are picked here, not in Update.
void UIHeroCooldownBar::SetModel(Battle::Unit* hero) {
    unit_ = hero;
    // Cleared before the null check so that an unbound bar does not hold on to the previous hero's
    // node.
    viewTransform_ = Platform::NodeHandle();
    if (hero == nullptr) return;
    if (auto image = imageFillCooldown_.lock()) {
        image->SetColor(hero->Group == Battle::CharacterGroup::Enemy ? colorEnemy_ : colorPlayer_);
    }
    viewTransform_ = UnitViewNode(*hero);
    UpdateCooldown();
    UpdatePosition();
}

void UIHeroCooldownBar::Update() {
    if (unit_ == nullptr) return;
    UpdatePosition();
    UpdateCooldown();
}

void UIHeroCooldownBar::UpdatePosition() {
    Platform::SceneNode* view = viewTransform_.Get();
    // With no view node the overlay stays where it was last put.
    if (view == nullptr || Node() == nullptr) return;
    PlaceOverlayAt(*Node(), view->GetTransform().Position(), worldPositionOffset_);
}

void UIHeroCooldownBar::UpdateCooldown() {
    auto& locator = ServiceLocator::Instance();
    auto abilities = locator.GetInstance<Battle::AbilityManager>();
    const ::Model::Configs::IAbility* ability = unit_->Stats ? unit_->Stats->ActiveAbility() : nullptr;
    if (ability == nullptr) {
        // Nothing to cool down: shown as ready rather than failing every frame.
        if (auto image = imageFillCooldown_.lock()) image->SetFillAmount(0.0f);
        if (auto caption = captionCooldownTime_.lock()) caption->SetText(ReadyCaption);
        return;
    }
    // The call requires this flag, but the caption below is decided by the timer lookup instead.
    bool timerSet = false;
    const FixMath::F64 left = abilities->GetAbilityNormalizedCooldown(*unit_, ability, timerSet);
    if (auto image = imageFillCooldown_.lock()) image->SetFillAmount(F64Convert::ToEngine(left));
    const Battle::AttackMachineState& state = abilities->GetAbilityState(*unit_, ability);
    FixMath::F64 remaining;
    auto timers = FindService<Battle::BattleTimerService>(locator);
    // The tests run left to right, so the id is read only when there is one, and remaining counts
    // only if the lookup succeeds. A timer with 3.5 left shows as "3.50"; a missing id, service or
    // timer gives the ready caption.
    const bool running = state.CooldownTimerId.has_value() && timers && timers->TryGetRemaining(*state.CooldownTimerId, remaining);
    if (auto caption = captionCooldownTime_.lock()) {
        caption->SetText(running ? NumFormatExtensions::ToStringFixed(F64Convert::ToEngine(remaining), 2) : ReadyCaption);
    }
}

const Platform::SerializedMembers<UIHeroCooldownBar>& UIHeroCooldownBar::Serialized() {
    using M = Platform::SerializedMembers<UIHeroCooldownBar>;
    using T = UIHeroCooldownBar;
    // Built on the first call and shared afterwards. The bound hero and its node are left out
    // because SetModel supplies them at run time.
    static const M members{M::Member<&T::imageFillCooldown_>("_imageFillCooldown"),
                           M::Member<&T::captionCooldownTime_>("_captionCooldownTime"),
                           M::Member<&T::worldPositionOffset_>("_worldPositionOffset"),
                           M::Member<&T::colorPlayer_>("_colorPlayer"),
                           M::Member<&T::colorEnemy_>("_colorEnemy")};
    return members;
}

}  // namespace Client
