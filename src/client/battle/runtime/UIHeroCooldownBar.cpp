#include "client/battle/runtime/UIHeroCooldownBar.h"

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/Unit.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/F64Convert.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/battle/IUnitStats.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

UIHeroCooldownBar::UIHeroCooldownBar() : UIBase(Platform::ComponentUpdates::Update) {}
UIHeroCooldownBar::~UIHeroCooldownBar() = default;

void UIHeroCooldownBar::SetModel(Battle::Unit* hero) {
    unit_ = hero;
    viewTransform_ = Platform::NodeHandle();
    if (hero == nullptr) return;
    if (auto image = imageFillCooldown_.lock()) {
        image->SetColor(hero->Group == Battle::CharacterGroup::Enemy ? colorEnemy_ : colorPlayer_);
    }
    UnitView* view = nullptr;
    if (auto views = FindService<ViewService>(ServiceLocator::Instance());
        views && views->TryGetView(*hero, view) && view != nullptr && view->Node() != nullptr) {
        viewTransform_ = view->Node()->Handle();
    }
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
    auto camera = IMainCameraSource::Current();
    if (view == nullptr || Node() == nullptr || !camera) return;
    const Platform::Vector2 screen = camera->WorldToScreenPoint(view->GetTransform().Position());
    const Platform::Vector3 at{screen.x + worldPositionOffset_.x, screen.y + worldPositionOffset_.y,
                               worldPositionOffset_.z};
    if (auto rect = Node()->GetComponent<Platform::RectTransform>()) {
        rect->SetAnchoredPosition({at.x, at.y});
    } else {
        Node()->GetTransform().SetLocalPosition(at);
    }
}

void UIHeroCooldownBar::UpdateCooldown() {
    auto& locator = ServiceLocator::Instance();
    auto abilities = locator.GetInstance<Battle::AbilityManager>();
    const ::Model::Configs::IAbility* ability = unit_->Stats ? unit_->Stats->ActiveAbility() : nullptr;
    bool timerSet = false;
    const FixMath::F64 left = abilities->GetAbilityNormalizedCooldown(*unit_, ability, timerSet);
    if (auto image = imageFillCooldown_.lock()) image->SetFillAmount(F64Convert::ToEngine(left));
    const Battle::AttackMachineState& state = abilities->GetAbilityState(*unit_, ability);
    FixMath::F64 remaining;
    auto timers = FindService<Battle::BattleTimerService>(locator);
    const bool running = state.CooldownTimerId.has_value() && timers && timers->TryGetRemaining(*state.CooldownTimerId, remaining);
    if (auto caption = captionCooldownTime_.lock()) {
        caption->SetText(running ? NumFormatExtensions::ToStringFixed(F64Convert::ToEngine(remaining), 2) : ReadyCaption);
    }
}

const Platform::SerializedMembers<UIHeroCooldownBar>& UIHeroCooldownBar::Serialized() {
    using M = Platform::SerializedMembers<UIHeroCooldownBar>;
    using T = UIHeroCooldownBar;
    static const M members{M::Member<&T::imageFillCooldown_>("_imageFillCooldown"),
                           M::Member<&T::captionCooldownTime_>("_captionCooldownTime"),
                           M::Member<&T::worldPositionOffset_>("_worldPositionOffset"),
                           M::Member<&T::colorPlayer_>("_colorPlayer"),
                           M::Member<&T::colorEnemy_>("_colorEnemy")};
    return members;
}

}  // namespace Client
