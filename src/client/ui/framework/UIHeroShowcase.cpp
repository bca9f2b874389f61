/*
 * Spins a hero model from drag input, lets the spin run down, and shows a stun effect when it gets
 * too fast. Update does nothing until SetContent has supplied a model. lookAngle_ is the spin
 * speed carried between frames: drags add to it, StartEaster doubles it, and Update damps it
 * toward 0 and turns the model by it. tsEasterActive_ holds the stun's end in real time, and input
 * is read only once that has passed.
 */
#include "client/ui/framework/UIHeroShowcase.h"

#include <cmath>

#include "client/config/settings/UnitPresentationSettings.h"
#include "client/ui/framework/CameraHeroInfoController.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/SafeAreaComponents.h"
#include "client/ui/framework/UIDragHandlers.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/math/FloatMath.h"
#include "platform/time/Time.h"

namespace Client {

UIHeroShowcase::UIHeroShowcase() : UIBase(Platform::ComponentUpdates::Update) {}
UIHeroShowcase::~UIHeroShowcase() = default;

void UIHeroShowcase::Start() {
    auto safeZone = safeZone_.lock();
    auto camera = heroCamera_.lock();
    if (!safeZone || !camera || camera->Node() == nullptr) return;
    const auto rect = safeZone->GetNewRect();
    auto& transform = camera->Node()->GetTransform();
    // The tilt grows as the safe area's y + height falls below 1: at 0.95 it adds 0.05 of
    // SafeZoneTilt, at 1 nothing.
    const float x = transform.EulerAngles().x + (1.0f - (rect.y + rect.height)) * CameraHeroInfoController::SafeZoneTilt;
    transform.SetEulerAngles({x, 0.0f, 0.0f});
}

// Clears the spin and any running stun so that neither carries over to the new model. The stun
// node is only hidden, for StartEaster to reuse. A null model leaves isValid_ false, which stops
// Update.
void UIHeroShowcase::SetContent(std::shared_ptr<ShowcaseObject> model,
                                std::shared_ptr<ResourceObjectCameraFollower> follower) {
    lookAngle_ = 0.0f;
    lookAngleRefVelocity_ = 0.0f;
    tsEasterActive_ = -1.0f;
    isValid_ = model != nullptr;
    heroModelInstance_ = model;
    follower_ = follower;
    if (auto* stun = stunInstance_.Get()) Platform::Engine::Current()->SetActive(*stun, false);
    if (model) model->SetRotation(0.0f, 0.0f, 0.0f);
}

void UIHeroShowcase::StartEaster(float now) {
    auto follower = follower_.lock();
    Platform::Transform* pivot = follower ? follower->GetPivot(StunPivotKey) : nullptr;
    Platform::SceneNode* pivotNode = pivot != nullptr ? &pivot->Node() : nullptr;
    auto& engine = *Platform::Engine::Current();
    // The effect is instantiated once and afterwards only moved to the current follower's pivot.
    // Without a template there is no effect, but the speed still doubles and the stun time still
    // runs.
    if (stunInstance_.Get() == nullptr) {
        if (stunEffectTemplate_) {
            auto& stun = engine.Instantiate(*stunEffectTemplate_, pivotNode);
            if (follower) follower->ApplyOwnLayer(stun);
            stun.GetTransform().SetLocalPosition({});
            stunInstance_ = stun.Handle();
        }
    } else {
        engine.SetParent(*stunInstance_.Get(), pivotNode);
    }
    lookAngle_ *= 2.0f;
    if (auto* stun = stunInstance_.Get()) engine.SetActive(*stun, true);
    tsEasterActive_ = now + timeEasterLenght_;
}

void UIHeroShowcase::Update() {
    if (!isValid_) return;
    auto model = heroModelInstance_.lock();
    const float now = Platform::Time::RealtimeSinceStartup();
    const bool easterRunning = tsEasterActive_ > now;
    if (!easterRunning) {
        auto drag = dragHandlerDelta_.lock();
        // Holds on the first valid update after a stun's end; writing -1 makes this cleanup run
        // once per stun.
        if (tsEasterActive_ > 0.0f) {
            if (auto* stun = stunInstance_.Get()) Platform::Engine::Current()->SetActive(*stun, false);
            tsEasterActive_ = -1.0f;
            if (drag) drag->Reset();
        }
        auto input = Platform::Input::Current();
        const bool held = input && (input->TouchCount() > 0 || input->PointerHeld());
        if (held) {
            // Tests the speed left by earlier frames, in either direction, before this frame's
            // drag is added. With the default threshold of 1000, a speed of 1100 becomes 2200 and
            // later frames ignore input until the stun ends.
            if (std::fabs(lookAngle_) > rotateActivationAmount_) StartEaster(now);
            if (drag) {
                const auto current = drag->InputValue();
                if (current.x == 0.0f && current.y == 0.0f) {
                    // Holding still without dragging brakes the spin: at 0.5, a speed of 400 drops
                    // to 200 in one frame, before the smoothing below.
                    if (!drag->IsDragging()) lookAngle_ *= dumpForStatic_;
                } else {
                    // The same delta turns the model at once and feeds the coasting: moving x from
                    // 10 to 14 with a factor of 1 turns it by 4 and adds 4 to the speed.
                    const float delta = (current.x - drag->InputValuePrev().x) * lookAmountCoeff_;
                    lookAngle_ += delta;
                    drag->Reset();
                    if (model) model->Rotate(0.0f, delta, 0.0f);
                }
            }
        }
    }
    const float dt = Platform::Time::DeltaTime();
    // Runs during a stun too, so the doubled spin dies away. lookAngleRefVelocity_ has to persist
    // because SmoothDamp carries its state there. A resulting speed of 90 with dt 0.1 turns the
    // model by 9.
    lookAngle_ = Platform::FloatMath::SmoothDamp(lookAngle_, 0.0f, lookAngleRefVelocity_, timeInertia_,
                                                 maxInertiaSpeed_, dt);
    if (model) model->Rotate(0.0f, lookAngle_ * dt, 0.0f);
}

const Platform::SerializedMembers<UIHeroShowcase>& UIHeroShowcase::Serialized() {
    using T = UIHeroShowcase;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::dragHandlerDelta_>("_dragHandlerDelta"),
                           M::Member<&T::rotateActivationAmount_>("_rotateActivationAmount"),
                           M::Member<&T::timeEasterLenght_>("_timeEasterLenght"),
                           M::Member<&T::timeInertia_>("_timeInertia"),
                           M::Member<&T::lookAmountCoeff_>("_lookAmountCoeff"),
                           M::Member<&T::maxInertiaSpeed_>("_maxInertiaSpeed"),
                           M::Member<&T::dumpForStatic_>("_dumpForStatic"),
                           M::Member<&T::stunEffectTemplate_>("_stunEffectTemplate"),
                           M::Member<&T::safeZone_>("_safeZone"),
                           M::Member<&T::heroCamera_>("_heroCamera")};
    return members;
}

}  // namespace Client
