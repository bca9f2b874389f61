/*
 * Holds the untemplated half of the pool registry: finding and storing pools by template, placing
 * instances, and the per-frame work. Registered pools stay for the registry's lifetime, so raw
 * pointers to them in the lookup map and in the delayed entries stay valid. LateUpdate first lets
 * the pools drop expired instances, then hands back those whose delay has run out.
 */
#include "client/battle/effects/LifetimePool2.h"

#include "base/Format.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace Client {

LifetimePool2NotFoundException::LifetimePool2NotFoundException(const std::string& templateName)
    : Ember::Exception("Pool is not found for template " + templateName) {}
LifetimePool2NotFoundException::~LifetimePool2NotFoundException() = default;

IInternalObjectPoolLifetime::~IInternalObjectPoolLifetime() = default;

LifetimePool2::LifetimePool2() : SceneSingleton<LifetimePool2>(Platform::ComponentUpdates::LateUpdate) {}
LifetimePool2::~LifetimePool2() = default;

void LifetimePool2::Initialize() { lifetimePoolRoot_ = Node() ? Node()->Handle() : Platform::NodeHandle(); }

bool LifetimePool2::ContainsPool(const Platform::NodeTemplate& original) const { return Find(original) != nullptr; }

float LifetimePool2::GetCurrentTs() { return Platform::Time::RealtimeSinceStartup(); }
float LifetimePool2::GetDelayedTs(float delay) { return GetCurrentTs() + delay; }

IInternalObjectPoolLifetime* LifetimePool2::Find(const Platform::NodeTemplate& original) const {
    const auto it = poolByTemplate_.find(&original);
    return it == poolByTemplate_.end() ? nullptr : it->second;
}

void LifetimePool2::Register(const Platform::NodeTemplate& original, std::unique_ptr<IInternalObjectPoolLifetime> pool) {
    // The raw pointer is stored before the move, because pool is empty afterwards.
    poolByTemplate_.emplace(&original, pool.get());
    pools_.push_back(std::move(pool));
}

// Initialize has to run before this, since the new holder is parented to the root node recorded
// there.
Platform::SceneNode& LifetimePool2::CreateHolder(const std::string& templateName) {
    auto engine = Platform::Engine::Current();
    Platform::SceneNode& holder = engine->CreateNode("Pool of " + templateName);
    engine->SetParent(holder, lifetimePoolRoot_.Get(), false);
    return holder;
}

void LifetimePool2::LogRefused(const std::string& templateName) {
    Platform::Engine::Current()->LogError(
        Ember::Format("Pool is already registered for template {0}. Refused.", templateName));
}

// Hidden first, so that showing it runs its enable-time behaviour at the new place.
void LifetimePool2::Place(Platform::Component& instance, Platform::Vector3 position, Platform::Quaternion rotation) {
    Platform::SceneNode* node = instance.Node();
    if (node == nullptr) return;
    auto engine = Platform::Engine::Current();
    if (node->ActiveSelf()) engine->SetActive(*node, false);
    node->GetTransform().SetPosition(position);
    node->GetTransform().SetRotation(rotation);
    engine->SetActive(*node, true);
}

void LifetimePool2::LateUpdate() {
    const float now = GetCurrentTs();
    // Spreads destruction over time: a pool with 10 expired instances needs 10 such passes, or 300
    // frames, to drop them.
    if (Platform::Time::FrameCount() % 30 == 0) {
        for (const auto& pool : pools_) pool->RemoveUnused(now, true);
    }
    removeList_.clear();
    // RestoreTs is compared with the same now here and in the erase below, so both pick exactly
    // the same entries. With now at 12.0, an entry due at 12.0 goes back and one due at 12.1
    // stays.
    for (const auto& entry : delayedRestoreInstanceEntries_) {
        if (entry.RestoreTs <= now) removeList_.push_back(entry);
    }
    if (removeList_.empty()) return;
    // Out of the list before returning, so an entry added by a return waits for its own time.
    std::erase_if(delayedRestoreInstanceEntries_,
                  [now](const DelayedRestoreInstanceEntry& entry) { return entry.RestoreTs <= now; });
    for (const auto& entry : removeList_) entry.Pool->Release(entry.Target);
    removeList_.clear();
}

}  // namespace Client
