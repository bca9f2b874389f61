/*
 * Runs the storm cloud as a small timed state machine. Initialize enters Start, each phase with a
 * positive transition delay schedules the next one through the shared timer service, and Stop
 * cancels that chain and enters End. A second, independent timer chain plays the lightning sounds,
 * each shot scheduling the one after it. Timer callbacks hold the view weakly, so a pending timer
 * does not keep a cloud alive and does nothing once it is gone. The view must already be owned by
 * a shared_ptr when Initialize or Stop is called, because both paths use shared_from_this.
 */
#include "client/battle/views/StormCloudView.h"

#include <mutex>

#include "base/Exceptions.h"
#include "base/Guid.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

namespace {

// The order must follow the enum values, since NameOf uses the value as an index: Loop is 1 and so
// reads the second entry. The same strings are the keys of phases_.
constexpr std::array<std::pair<std::string_view, StormCloudView::Phase>, 3> PhaseNames{{
    {"Start", StormCloudView::Phase::Start},
    {"Loop", StormCloudView::Phase::Loop},
    {"End", StormCloudView::Phase::End},
}};

std::string_view NameOf(StormCloudView::Phase phase) { return PhaseNames[static_cast<size_t>(phase)].first; }

// Null when the timer service does not exist, for instance during shutdown. Callers then skip the
// timed part instead of creating the service.
CentralizedTimerService* Timers() {
    return CentralizedTimerService::HasInstance() ? CentralizedTimerService::Instance() : nullptr;
}

}  // namespace

// The argument's value is ignored; its type alone selects this overload among those for other
// enums.
std::span<const std::pair<std::string_view, StormCloudView::Phase>> SerializedEnumNames(StormCloudView::Phase) {
    return PhaseNames;
}

StormCloudView::StormCloudView() = default;
StormCloudView::~StormCloudView() = default;

// Searches in list order, so the first of two entries with the same name wins. The reference
// points into phases_ and is valid only while that vector is left unchanged.
const StormCloudView::PhaseInfo& StormCloudView::InfoOf(Phase phase) const {
    const std::string_view name = NameOf(phase);
    for (const auto& [key, info] : phases_) {
        if (key == name) return info;
    }
    throw Ember::KeyNotFoundException("The given key '" + std::string(name) + "' was not present in the dictionary.");
}

void StormCloudView::Initialize(float radius) {
    SetPhase(Phase::Start);
    // Only the ground plane follows the radius. With a uniform scale of 0.1 and a radius of 5 the
    // node gets (0.5, 1, 0.5), so the cloud grows wider but not taller.
    if (Node() != nullptr) Node()->GetTransform().SetLocalScale({uniformScale_ * radius, 1.0f, uniformScale_ * radius});
    currentSfxIndex_ = 0;
    ScheduleSfx();
}

void StormCloudView::Stop() {
    // A pending Start-to-Loop change would put the stopped cloud back into its loop.
    KillTransitions();
    SetPhase(Phase::End);
    if (auto* timers = Timers(); timers != nullptr && !sfxTimer_.empty()) timers->Kill(sfxTimer_, true);
}

void StormCloudView::StartSfx() {
    currentSfxIndex_ = 0;
    ScheduleSfx();
}

void StormCloudView::KillTransitions() {
    if (auto* timers = Timers()) {
        for (const auto& id : transitionTimers_) timers->Kill(id, false);
    }
    transitionTimers_.clear();
}

// Shows the phase first and then plans the next one. The timer calls SetPhase again, which reads
// the target's own transition, so the chain runs on until a phase has a delay of zero or less.
// Without timers the cloud stays in the phase it was given.
void StormCloudView::SetPhase(Phase phase) {
    SetPhaseImmediate(phase);
    const PhaseInfo& info = InfoOf(phase);
    auto* timers = Timers();
    if (timers == nullptr || info.Transition.Delay <= 0.0f) return;
    const Phase target = info.Transition.ToPhase;
    std::weak_ptr<StormCloudView> self = std::static_pointer_cast<StormCloudView>(shared_from_this());
    std::string id = timers->GetNextEntryId();
    // The id is stored before it is moved into the timer call, as KillTransitions needs it to
    // cancel the change.
    transitionTimers_.push_back(id);
    timers->RegisterDelayed(
        info.Transition.Delay,
        [self, target] {
            if (auto view = self.lock()) view->SetPhase(target);
        },
        std::move(id), false);
}

void StormCloudView::SetPhaseImmediate(Phase phase) {
    phase_ = phase;
    const PhaseInfo& info = InfoOf(phase);
    auto& engine = *Platform::Engine::Current();
    // The new node is switched on before the others go off, so with a fade-in delay both are
    // visible for that time and no gap appears between phases.
    if (Platform::SceneNode* node = info.Obj.Get()) engine.SetActive(*node, true);
    // Refers to a string literal in PhaseNames, so the delayed lambda may keep the view without a
    // copy.
    const std::string_view shown = NameOf(phase);
    std::weak_ptr<StormCloudView> self = std::static_pointer_cast<StormCloudView>(shared_from_this());
    auto hideOthers = [self, shown] {
        auto view = self.lock();
        if (!view) return;
        for (const auto& [key, other] : view->phases_) {
            if (key == shown) continue;
            if (Platform::SceneNode* node = other.Obj.Get()) Platform::Engine::Current()->SetActive(*node, false);
        }
    };
    auto* timers = Timers();
    if (info.FadeInDelay > 0.0f && timers != nullptr) {
        timers->RegisterDelayed(info.FadeInDelay, std::move(hideOthers), timers->GetNextEntryId(), true);
    } else {
        hideOthers();
    }
}

void StormCloudView::ScheduleSfx() {
    auto* timers = Timers();
    if (timers == nullptr) return;
    // The checked access throws on an empty delay list, which also means that the modulo in the
    // callback is not reached with a size of zero.
    const float delay = sfxDelays_.at(static_cast<size_t>(currentSfxIndex_));
    // A new id for every shot keeps several clouds apart in the shared timer service. sfxTimer_
    // holds the latest one, which is what Stop cancels.
    sfxTimer_ = "StormCloudHitSfx_" + Ember::NewGuidString();
    std::weak_ptr<StormCloudView> self = std::static_pointer_cast<StormCloudView>(shared_from_this());
    timers->RegisterDelayed(
        delay,
        [self] {
            auto view = self.lock();
            if (!view) return;
            if (view->lightningHitSfx_) {
                if (auto audio = FindService<AudioManager>(ServiceLocator::Instance())) audio->PlaySFX(view->lightningHitSfx_);
            }
            // Advances before rescheduling, because ScheduleSfx reads the delay at the new index.
            // With three delays the index runs 0, 1, 2, 0, so the rhythm repeats.
            view->currentSfxIndex_ = (view->currentSfxIndex_ + 1) % static_cast<int32_t>(view->sfxDelays_.size());
            view->ScheduleSfx();
        },
        sfxTimer_, true);
}

const Platform::SerializedMembers<StormCloudView::PhaseTransition>& StormCloudView::PhaseTransition::Serialized() {
    using M = Platform::SerializedMembers<PhaseTransition>;
    static const M members{M::Member<&PhaseTransition::ToPhase>("ToPhase"), M::Member<&PhaseTransition::Delay>("Delay")};
    return members;
}

const Platform::SerializedMembers<StormCloudView::PhaseInfo>& StormCloudView::PhaseInfo::Serialized() {
    using M = Platform::SerializedMembers<PhaseInfo>;
    // The serialized names are given apart from the C++ members, so a member can be renamed in
    // code while its string stays.
    static const M members{M::Member<&PhaseInfo::Obj>("Obj"), M::Member<&PhaseInfo::FadeInDelay>("FadeInDelay"),
                           M::Member<&PhaseInfo::Transition>("Transition")};
    return members;
}

const Platform::SerializedMembers<StormCloudView>& StormCloudView::Serialized() {
    using M = Platform::SerializedMembers<StormCloudView>;
    static const M members{
        M::Member<&StormCloudView::RestartTargets>("_restartTargets"),
        M::Member<&StormCloudView::phases_>("_phases"),
        M::Member<&StormCloudView::uniformScale_>("_uniformScale"),
        M::Member<&StormCloudView::sfxDelays_>("_sfxDelays"),
        M::Member<&StormCloudView::lightningHitSfx_>("_lightningHitSfx"),
    };
    return members;
}

void RegisterSpecialSystemViewTypes() {
    static std::once_flag once;
    // Registration happens once per process, even if several start-up paths or threads call this
    // function.
    std::call_once(once, [] { Platform::ResourceTypes::Register<StormCloudView>(); });
}

}  // namespace Client
