/*
 * Moves a scene object along a model flight and passes the flight's hit on to client listeners.
 * Initialize ties the view to a flight and snaps to its pose, then each Update blends the shown
 * pose towards the model's. Detach cuts the tie by raising a generation number, which the hit
 * handler left on the old flight compares with its own copy. The getters read the followed flight
 * and give neutral values when there is none.
 */
#include "client/battle/views/BallisticClient.h"

#include <algorithm>
#include <exception>

#include "battle/combat/Ballistic.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Client {

BallisticClient::BallisticClient() : Platform::Component(Platform::ComponentUpdates::Update) {}
BallisticClient::~BallisticClient() = default;

const Platform::SerializedMembers<BallisticClient>& BallisticClient::Serialized() {
    using M = Platform::SerializedMembers<BallisticClient>;
    static const M members{
        M::Member<&BallisticClient::ballisticUpPerMeter_>("ballisticUpPerMeter"),
        M::Member<&BallisticClient::minBallisticUp_>("minBallisticUp"),
        M::Member<&BallisticClient::durationPerMeter_>("durationPerMeter"),
        M::Member<&BallisticClient::disableFollowRotation_>("_disableFollowRotation"),
    };
    return members;
}

void BallisticClient::OnCreate() {
    // May stay null; Follow then takes the model pose without smoothing.
    systemsManagerUpdater_ = FindService<SystemsManagerUpdater>(ServiceLocator::Instance());
}

void BallisticClient::Initialize(Battle::Ballistic& ballistic) {
    // Must come before the generation is copied: with generation 4, Detach makes it 5 and the new
    // handler keeps 5. The next Initialize or Detach makes it 6, so that handler then returns
    // early.
    Detach();
    ballistic_ = &ballistic;
    const uint32_t generation = generation_;
    // Weak, so that a handler held by the flight does not keep the view alive. shared_from_this
    // needs the view to be owned by a shared_ptr already.
    std::weak_ptr<BallisticClient> self = std::static_pointer_cast<BallisticClient>(shared_from_this());
    // Runs inside the model's step: nothing may reach the model from here.
    ballistic.AddOnHit([self, generation](Battle::Ballistic& hit) {
        const auto view = self.lock();
        if (!view || view->generation_ != generation || view->ballistic_ != &hit) return;
        // A listener's std::exception is logged here instead of unwinding through the model's
        // step.
        try {
            view->RaiseClientHit();
        } catch (const std::exception& error) {
            Platform::Engine::Current()->LogError(error.what());
        }
    });
    UpdateTransformImmediate();
    // Seeds the smoothing with the new pose; otherwise the first Follow would glide in from where
    // the previous flight ended.
    prevPosition_ = ballistic.Position();
    prevRotation_ = ballistic.Rotation();
}

void BallisticClient::Detach() {
    ++generation_;
    ballistic_ = nullptr;
}

void BallisticClient::UpdateTransformImmediate() {
    if (ballistic_ == nullptr || Node() == nullptr) return;
    auto& transform = Node()->GetTransform();
    transform.SetPosition(F64Convert::ToEngine(ballistic_->Position()));
    transform.SetRotation(F64Convert::ToEngine(ballistic_->Rotation()));
}

void BallisticClient::Update() { Follow(); }

// Blends from the last shown pose, not from the model's previous step. With the shown x at 0, the
// model at 10 and t at 0.5, one call shows 5 and the next 7.5 if the model has not moved.
void BallisticClient::Follow() {
    if (ballistic_ == nullptr || Node() == nullptr) return;
    const FixMath::F64Vec3 modelPosition = ballistic_->Position();
    const FixMath::F64Quat modelRotation = ballistic_->Rotation();
    debugModelPosition_ = F64Convert::ToEngine(modelPosition);
    debugModelRotation_ = F64Convert::ToEngine(modelRotation);
    const FixMath::F64 t = systemsManagerUpdater_ ? systemsManagerUpdater_->InterpolationValue() : FixMath::F64::One;
    auto& transform = Node()->GetTransform();
    prevPosition_ = FixMath::F64Vec3::Lerp(prevPosition_, modelPosition, t);
    transform.SetPosition(F64Convert::ToEngine(prevPosition_));
    // With following off, the rotation stays as UpdateTransformImmediate last set it.
    if (!disableFollowRotation_) {
        prevRotation_ = FixMath::F64Quat::Slerp(prevRotation_, modelRotation, t);
        transform.SetRotation(F64Convert::ToEngine(prevRotation_));
    }
}

// Also silences the hit handler while somebody else still holds a reference to the destroyed view.
void BallisticClient::OnDestroy() { Detach(); }

float BallisticClient::AnimationDuration() const {
    return ballistic_ != nullptr ? ballistic_->AnimationDuration.Float() : 0.0f;
}
Platform::Vector3 BallisticClient::StartPosition() const {
    return ballistic_ != nullptr ? F64Convert::ToEngine(ballistic_->StartPosition) : Platform::Vector3();
}
Platform::Vector3 BallisticClient::TargetPosition() const {
    return ballistic_ != nullptr ? F64Convert::ToEngine(ballistic_->TargetPosition()) : Platform::Vector3();
}
Battle::Unit* BallisticClient::TargetCharacter() const { return ballistic_ != nullptr ? ballistic_->TargetCharacter : nullptr; }
Battle::CharacterGroup BallisticClient::TargetGroup() const {
    return ballistic_ != nullptr ? ballistic_->TargetGroup : Battle::CharacterGroup::Player;
}
Battle::Unit* BallisticClient::SourceCharacter() const { return ballistic_ != nullptr ? ballistic_->SourceCharacter : nullptr; }
float BallisticClient::Progress() const { return ballistic_ != nullptr ? ballistic_->GetProgress().Float() : 0.0f; }

int32_t BallisticClient::AddClientHit(HitHandler handler) {
    const int32_t id = nextId_++;
    onClientHit_.emplace_back(id, std::move(handler));
    return id;
}

// While an event runs the entry is only emptied, since erasing would shift the indices the loop in
// RaiseClientHit is walking.
void BallisticClient::RemoveClientHit(int32_t id) {
    if (raising_ > 0) {
        // Dropped once the event is over.
        for (auto& entry : onClientHit_) {
            if (entry.first == id) entry.second = nullptr;
        }
        return;
    }
    std::erase_if(onClientHit_, [id](const auto& entry) { return entry.first == id; });
}

void BallisticClient::RaiseClientHit() {
    // By index, without a copy: a handler may add or remove handlers while the event runs.
    ++raising_;
    try {
        // The size is read anew each round, so a handler added during the event is called in the
        // same event.
        for (size_t i = 0; i < onClientHit_.size(); ++i) {
            if (onClientHit_[i].second) {
                // The copy keeps the callable alive while it runs: the handler may remove itself,
                // which empties the entry, or add another, which may move the vector's storage.
                const HitHandler handler = onClientHit_[i].second;
                handler();
            }
        }
    } catch (...) {
        // Entries emptied before the throw stay in the list; they are skipped until a later event
        // completes and drops them.
        --raising_;
        throw;
    }
    // Only the outermost event cleans up. In a nested raise the count goes from 2 to 1 and nothing
    // is erased, because the outer loop still uses its index.
    if (--raising_ == 0) std::erase_if(onClientHit_, [](const auto& entry) { return !entry.second; });
}

}  // namespace Client
