/*
 * Forwards to the shared LifetimePool2, with the arrow template selecting the pool. The pools are
 * fetched anew on each call and may be absent: then nothing is added or given back, and Take
 * returns null.
 */
#include "client/startup/LobbyArrowPool.h"

#include "client/battle/effects/LifetimePool2.h"

namespace Client {

LobbyArrowPool::~LobbyArrowPool() = default;

void LobbyArrowPool::EnsurePool(const std::shared_ptr<const Platform::NodeTemplate>& arrowTemplate) {
    auto* pools = LifetimePool2::Instance();
    if (pools != nullptr && !pools->ContainsPool(*arrowTemplate)) pools->AddPool<LobbyArrow>(arrowTemplate, 0);
}

std::shared_ptr<LobbyArrow> LobbyArrowPool::Take(const Platform::NodeTemplate& arrowTemplate,
                                                 Platform::Vector3 position, Platform::Quaternion rotation) {
    auto* pools = LifetimePool2::Instance();
    return pools != nullptr ? pools->GetInstance<LobbyArrow>(arrowTemplate, position, rotation) : nullptr;
}

void LobbyArrowPool::Return(const Platform::NodeTemplate& arrowTemplate, LobbyArrow& arrow, float delay) {
    auto* pools = LifetimePool2::Instance();
    auto* node = arrow.Node();
    if (pools == nullptr || node == nullptr) return;
    // The pools take a handle while the caller passes a plain reference, so the handle is fetched
    // from the arrow's node.
    if (auto instance = node->GetComponent<LobbyArrow>()) pools->RestoreInstance(arrowTemplate, instance, delay);
}

}  // namespace Client
