/*
 * Keeps the shared target list in step with each component's life: enabling adds it, while
 * disabling, destroying or destructing removes it.
 */
#include "client/features/lobby/AimTarget.h"

#include <algorithm>

namespace Client {

AimTarget::AimTarget() = default;
AimTarget::~AimTarget() { Leave(); }

// Holds plain pointers, which is why the destructor leaves too.
std::vector<AimTarget*>& AimTarget::AimTargets() {
    static std::vector<AimTarget*> targets;
    return targets;
}

void AimTarget::OnEnable() {
    auto& targets = AimTargets();
    if (std::find(targets.begin(), targets.end(), this) == targets.end()) targets.push_back(this);
}

void AimTarget::OnDisable() { Leave(); }
void AimTarget::OnDestroy() { Leave(); }

// Harmless when repeated; removal shifts later indexes, so none should be kept.
void AimTarget::Leave() {
    auto& targets = AimTargets();
    targets.erase(std::remove(targets.begin(), targets.end(), this), targets.end());
}

const Platform::SerializedMembers<AimTarget>& AimTarget::Serialized() {
    using M = Platform::SerializedMembers<AimTarget>;
    static const M members{};
    return members;
}

}  // namespace Client
