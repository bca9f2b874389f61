/*
 * Drives visuals and sounds from three sources: per-frame updates, animation state callbacks and
 * bus events. The state behaviours share one scheme: entering resets a flag, updates compare the
 * state's normalised time with a start point, and the flag stops a second trigger until it is
 * reset. Normalised time grows past 1 in looping states, its whole part counting the finished
 * cycles. The node components keep little state of their own and mostly act on the node they sit
 * on or on those below it.
 */
#include "client/battle/scene/SceneEffectComponents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/battle/camera/MainCameraController.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/ViewPivotSource.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/ScenePools.h"
#include "meta/army/HeroEvents.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/anim/AnimationRunner.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderSettings.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

// Degrees per radian, 180 / pi: std::atan2 gives radians and the Euler rotation below is built
// from degrees.
constexpr float Rad2Deg = 57.29578f;
// A transition counts once it has faded this far.
constexpr float TransitionStartedAt = 0.01f;

// The first T on the node or on one of its parents.
template <typename T>
std::shared_ptr<T> InParents(Platform::SceneNode* node) {
    // The search begins at the node itself and goes upwards, so the nearest match wins. A null
    // node gives null.
    for (; node != nullptr; node = node->Parent()) {
        if (auto found = Detail::FirstComponent<T>(*node)) return found;
    }
    return nullptr;
}

void SetActive(Platform::SceneNode& node, bool active) { Platform::Engine::Current()->SetActive(node, active); }

}  // namespace

AutoDeactivator::AutoDeactivator() : Platform::Component(Platform::ComponentUpdates::Update) {}

AutoDeactivator::~AutoDeactivator() = default;

// Taken at every enable, so a node that is reused gets its full delay again. Enabled at 10 with a
// delay of 2, it is still on at exactly 12 and goes off at the first update after that.
void AutoDeactivator::OnEnable() { startAt_ = Platform::Time::GameTime(); }

void AutoDeactivator::Update() {
    if (Node() != nullptr && Platform::Time::GameTime() > startAt_ + delay_) {
        SetActive(*Node(), false);
    }
}

const Platform::SerializedMembers<AutoDeactivator>& AutoDeactivator::Serialized() {
    using M = Platform::SerializedMembers<AutoDeactivator>;
    static const M members{M::Member<&AutoDeactivator::delay_>("_delay")};
    return members;
}

AnimatorEventsHandler::AnimatorEventsHandler() : Platform::Component(Platform::ComponentUpdates::None) {}

AnimatorEventsHandler::~AnimatorEventsHandler() = default;

void AnimatorEventsHandler::OnCreate() {
    hitHandler_ = Platform::AnimationEvents::Add(*this, "Hit", std::function<void()>([this] { Hit(); }));
}

// Listeners are called in the order they were added. Because a copy is walked, one removed during
// the round is still called in it, and one added waits for the next hit.
void AnimatorEventsHandler::Hit() {
    // A listener may leave while it is told.
    const auto listeners = hitEvent_;
    for (const auto& [token, listener] : listeners) listener();
}

AnimatorEventsHandler::Token AnimatorEventsHandler::AddHitListener(std::function<void()> listener) {
    // Tokens count up from 1 and a removed one isn't given out again, so an old token can't remove
    // a newer listener.
    hitEvent_.emplace_back(++lastToken_, std::move(listener));
    return lastToken_;
}

void AnimatorEventsHandler::RemoveHitListener(Token token) {
    std::erase_if(hitEvent_, [token](const auto& entry) { return entry.first == token; });
}

const Platform::SerializedMembers<AnimatorEventsHandler>& AnimatorEventsHandler::Serialized() {
    using M = Platform::SerializedMembers<AnimatorEventsHandler>;
    static const M members{};
    return members;
}

AttackSoundActivator::~AttackSoundActivator() = default;

void AttackSoundActivator::OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&) { isActivated_ = false; }

void AttackSoundActivator::OnStateUpdate(Platform::Animator&, const Platform::AnimatorStateInfo& info) {
    // The time isn't folded into a cycle, so a looping state sounds once per entry, not once per
    // loop. With a start of 0.3, nothing happens at 0.25, the sound plays at 0.31, and 1.31 is
    // stopped by the flag.
    if (isActivated_ || info.NormalizedTime < normalizedTimeStart_) {
        return;
    }
    // Set before the audio manager is looked up: if there is none, this entry's sound is passed
    // over instead of being tried again each update.
    isActivated_ = true;
    if (auto audio = ServiceLocator::Instance().GetInstance<AudioManager>()) {
        audio->PlaySFX(audioClip_, 0.0f);
    }
}

void AttackSoundActivator::OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&) { isActivated_ = false; }

AttackVFXActivator::~AttackVFXActivator() = default;

void AttackVFXActivator::Show(bool shown) {
    if (Platform::SceneNode* effect = vfxEffect_.Get()) SetActive(*effect, shown);
}

// Resets the cycle count along with the flag; a count left from an earlier run would hold back the
// cycle changes of the next one.
void AttackVFXActivator::Deactivate() {
    isActivated_ = false;
    currentLoopIndex_ = 0;
    Show(false);
}

void AttackVFXActivator::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&) {
    if (isDeactivateOnEnter_) {
        Deactivate();
    }
    // The effect is instantiated on the first entry that has a template and a pivot source, then
    // reused by later entries.
    if (vfxEffect_ || !vfxTemplate_) {
        return;
    }
    unitAnimator_ = InParents<UnitAnimator>(animator.Node());
    const auto pivots = InParents<ViewPivotSource>(animator.Node());
    if (!pivots) {
        return;
    }
    Platform::Transform* pivot = nullptr;
    // If the key finds no pivot, the effect hangs on the pivot source's own node.
    Platform::SceneNode* parent = pivots->TryGetPivot(pivotKey_, pivot) && pivot != nullptr ? &pivot->Node() : nullptr;
    if (parent == nullptr) parent = pivots->Node();
    vfxEffect_ = Platform::Engine::Current()->Instantiate(*vfxTemplate_, parent).Handle();
    // Hides the new instance until OnStateUpdate reaches its start time.
    Deactivate();
}

// True only when the unit's current animation is of another type than this effect's and the blend
// on layer 0 is under way. A blend within the same type doesn't count, and without an animator or
// a current animation the answer is false.
bool AttackVFXActivator::TransitionStarted(const Platform::Animator& animator) const {
    const auto unitAnimator = unitAnimator_.lock();
    if (!unitAnimator) return false;
    const auto& current = unitAnimator->CurrentCharacterAnimationData();
    const bool otherType = current && current->animation && current->animation->type != animationType_;
    return otherType && animator.TransitionNormalizedTime(0) > TransitionStartedAt;
}

void AttackVFXActivator::OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& info) {
    if (!vfxEffect_ || (isActivated_ && isPlayOnce_)) {
        return;
    }
    float t = info.NormalizedTime;
    if (info.Loop) {
        // While a looping state fades out, its time still runs on; returning here keeps the effect
        // from being shown again during the blend.
        if (TransitionStarted(animator)) {
            Deactivate();
            return;
        }
        // Moves on by one cycle per update, so a jump over several cycles is caught up over the
        // following updates.
        if (static_cast<float>(currentLoopIndex_) < std::floor(t)) {
            isActivated_ = false;
            ++currentLoopIndex_;
            if (!isDontDeactivate_) Show(false);
        }
        t -= std::floor(t);
    }
    if (!isActivated_ && t >= normalizedTimeStart_) {
        isActivated_ = true;
        // Switching off first gives an effect that is still active, as with isDontDeactivate_, a
        // fresh start.
        Show(false);
        Show(true);
    }
}

void AttackVFXActivator::OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&) { Deactivate(); }

void AttackVFXActivator::OnDisable() { Deactivate(); }

FogColorChanger::FogColorChanger() : Platform::Component(Platform::ComponentUpdates::Update) {}

FogColorChanger::~FogColorChanger() = default;

void FogColorChanger::Update() {
    Platform::RenderSettings& settings = Platform::RenderState::Current()->Settings();
    const Platform::Color now = settings.FogColor();
    const float dr = now.r - FogColor.r;
    const float dg = now.g - FogColor.g;
    const float db = now.b - FogColor.b;
    const float da = now.a - FogColor.a;
    // Compares the squared colour distance, so the limit is a difference of about 0.00001. One
    // channel off by 0.001 gives 0.000001 and is written; equal colours cause no write.
    if (dr * dr + dg * dg + db * db + da * da >= 1e-10f) {
        settings.SetFogColor(FogColor);
    }
}

const Platform::SerializedMembers<FogColorChanger>& FogColorChanger::Serialized() {
    using M = Platform::SerializedMembers<FogColorChanger>;
    static const M members{M::Member<&FogColorChanger::FogColor>("FogColor")};
    return members;
}

CharacterVFXRestorer::CharacterVFXRestorer() : Platform::Component(Platform::ComponentUpdates::None) {}

// The bus was given a pointer to this object, so the subscription has to end with it at the
// latest.
CharacterVFXRestorer::~CharacterVFXRestorer() {
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventHeroPositionChanged>(
        this, &CharacterVFXRestorer::OnHeroPositionChanged);
}

void CharacterVFXRestorer::OnEnable() {
    // The restart in OnHeroPositionChanged runs this hook and OnDisable too; the flag makes both
    // leave the subscription as it is.
    if (restarting_) return;
    ServiceBus::Instance().Subscribe<Meta::Managers::EventHeroPositionChanged>(
        this, &CharacterVFXRestorer::OnHeroPositionChanged);
}

void CharacterVFXRestorer::OnDisable() {
    if (restarting_) return;
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventHeroPositionChanged>(
        this, &CharacterVFXRestorer::OnHeroPositionChanged);
}

void CharacterVFXRestorer::OnHeroPositionChanged(const Meta::Managers::EventHeroPositionChanged&) {
    Platform::SceneNode* node = Node();
    if (node == nullptr) return;
    // The restart keeps the subscription: the bus is telling this very handler.
    restarting_ = true;
    SetActive(*node, false);
    SetActive(*node, true);
    restarting_ = false;
    // Clearing comes after the restart, so that anything the restart itself added to trails or
    // particles goes as well.
    std::vector<std::shared_ptr<Platform::TrailRenderer>> trails;
    Detail::ComponentsInChildren(*node, trails);
    for (const auto& trail : trails) trail->Clear();
    std::vector<std::shared_ptr<Platform::ParticleSystem>> systems;
    Detail::ComponentsInChildren(*node, systems);
    // The list already holds the systems of the whole subtree, so each needs to clear only itself.
    for (const auto& system : systems) system->Clear(false);
}

const Platform::SerializedMembers<CharacterVFXRestorer>& CharacterVFXRestorer::Serialized() {
    using M = Platform::SerializedMembers<CharacterVFXRestorer>;
    static const M members{};
    return members;
}

LookAtCameraZ::LookAtCameraZ() : Platform::Component(Platform::ComponentUpdates::Update) {}

LookAtCameraZ::~LookAtCameraZ() = default;

// The controller is picked up only here, so it must exist before this component is created;
// otherwise Update does nothing.
void LookAtCameraZ::OnCreate() {
    if (MainCameraController::HasInstance()) mainCameraController_ = MainCameraController::Instance();
}

void LookAtCameraZ::Update() {
    // HasInstance is asked every time because the kept pointer is a raw one and must not be
    // followed once the controller is gone.
    if (mainCameraController_ == nullptr || !MainCameraController::HasInstance() || Node() == nullptr) return;
    Platform::SceneNode* target = mainCameraController_->AlignTransform();
    if (target == nullptr) return;
    const Platform::Vector3 d = target->GetTransform().Position() - Node()->GetTransform().Position();
    // The angle is measured from the x axis, while the axis to be turned is up, hence the 90
    // degrees taken off. A target straight above gives 90 - 90 = 0, no turn; one to the right
    // gives 0 - 90 = -90, which lays up along +x.
    Node()->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, std::atan2(d.y, d.x) * Rad2Deg - 90.0f));
}

const Platform::SerializedMembers<LookAtCameraZ>& LookAtCameraZ::Serialized() {
    using M = Platform::SerializedMembers<LookAtCameraZ>;
    static const M members{};
    return members;
}

}  // namespace Client
