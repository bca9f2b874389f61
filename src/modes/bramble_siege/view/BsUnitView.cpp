/*
 * Shows one animator out of a per-side table and drives it through running and dying. SetFaction
 * picks the animator that Run and Die then use through a weak pointer, so it has to come before
 * them. Die starts the clip and sets a deadline in game time, and the per-frame Update destroys
 * the node once that deadline is reached.
 */
#include "modes/bramble_siege/view/BsUnitView.h"

#include <limits>

#include "client/battle/views/AnimationServiceClient.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace BrambleSiege {

using Model::Configs::CharacterAnimationType;

BsUnitView::BsUnitView() : Platform::Component(Platform::ComponentUpdates::Update) {}
BsUnitView::~BsUnitView() = default;

void BsUnitView::SetFaction(Gameplay::Data::Faction faction) {
    // Cleared first, so a side with no live animator in the table leaves none selected instead of
    // the previous side's.
    current_.reset();
    auto engine = Platform::Engine::Current();
    for (const auto& pair : factionAnimators_.KeyValuePairs) {
        const bool current = pair.Key() == faction;
        if (auto animator = pair.Value().lock()) {
            if (current) {
                current_ = animator;
            }
            if (animator->Node() != nullptr) {
                engine->SetActive(*animator->Node(), current);
            }
        }
    }
}

float BsUnitView::ClipLength(CharacterAnimationType type) {
    if (!animations_) {
        animations_ = Client::ServiceLocator::Instance().GetInstance<Client::AnimationServiceClient>();
    }
    return animations_->GetAnimationDuration(unitKey_, type).Float();
}

void BsUnitView::Run(float speed) {
    auto animator = current_.lock();
    if (!animator) {
        return;
    }
    const float length = ClipLength(CharacterAnimationType::Run);
    // With a clip of 0.8 s, a loop distance of 2 and a speed of 4, the loop gets 0.8 * ((2 / 0.8)
    // / 4) = 0.5 s; the clip length cancels out.
    const float distance = animator->GetDistancePerAnimationLoop();
    // The time the group needs to walk one loop's distance at its speed.
    animator->SetAnimation(*this, CharacterAnimationType::Run, std::numeric_limits<float>::max(),
                           length * ((distance / length) / speed));
}

void BsUnitView::Die() {
    auto animator = current_.lock();
    if (!animator) {
        if (Node() != nullptr) {
            Platform::Engine::Current()->Destroy(*Node());
        }
        return;
    }
    const float length = ClipLength(CharacterAnimationType::Death);
    animator->SetAnimation(*this, CharacterAnimationType::Death, std::numeric_limits<float>::max(), length);
    dying_ = true;
    destroyAt_ = Platform::Time::GameTime() + length;
}

void BsUnitView::Update() {
    if (dying_ && Node() != nullptr && Platform::Time::GameTime() >= destroyAt_) {
        // Cleared before the destroy call, so a further Update does not ask for it again.
        dying_ = false;
        Platform::Engine::Current()->Destroy(*Node());
    }
}

const Platform::SerializedMembers<BsUnitView>& BsUnitView::Serialized() {
    using M = Platform::SerializedMembers<BsUnitView>;
    static const M members{M::Member<&BsUnitView::factionAnimators_>("_factionAnimators"),
                           M::Member<&BsUnitView::unitKey_>("_unitKey")};
    return members;
}

}  // namespace BrambleSiege
