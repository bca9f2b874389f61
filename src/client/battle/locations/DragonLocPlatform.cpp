/*
 * Swings the parent of the unit views around a turning platform frame by frame, and passes in and
 * out requests to the platform's animator.
 */
#include "client/battle/locations/DragonLocPlatform.h"

#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/math/Quaternion.h"

namespace Client {

DragonLocPlatform::DragonLocPlatform() : Platform::Component(Platform::ComponentUpdates::Update) {}
DragonLocPlatform::~DragonLocPlatform() = default;
EventPullAbility::~EventPullAbility() = default;

const Platform::SerializedMembers<DragonLocPlatform>& DragonLocPlatform::Serialized() {
    using T = DragonLocPlatform;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::animator_>("_animator"),
                           M::Member<&T::teamCharactersParent_>("_teamCharactersParent")};
    return members;
}

void DragonLocPlatform::Animate(bool isIn) {
    if (auto animator = animator_.lock()) {
        animator->SetTrigger(isIn ? "In" : "Out");
    }
}

// No earlier rotation is stored: the parent's own rotation serves as the record of the last frame.
// With the platform at 30 degrees and the parent at 20 about the same axis, delta is 10, so the
// parent orbits the pivot by 10 and ends at 30. A parent that starts out of line is therefore
// swung into line on the first update.
void DragonLocPlatform::Update() {
    auto* parent = teamCharactersParent_.Get();
    if (parent == nullptr || Node() == nullptr) {
        return;
    }
    const auto& platform = Node()->GetTransform();
    const Platform::Vector3 pivot = platform.Position();
    const Platform::Quaternion rotation = platform.Rotation();
    auto& carried = parent->GetTransform();
    // The turn since the last frame, applied about the platform's centre.
    const Platform::Quaternion delta = rotation * Platform::Quaternion::Inverse(carried.Rotation());
    carried.SetPosition(pivot + delta * (carried.Position() - pivot));
    carried.SetRotation(delta * carried.Rotation());
}

}  // namespace Client
