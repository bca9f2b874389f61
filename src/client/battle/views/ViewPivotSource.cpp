/*
 * Looks up attachment points and range-attack parameters by key in small ordered lists, where the
 * first entry with a matching name wins. Each lookup comes in two forms: the Try form reports a
 * miss, and the other builds on it, falling back to the object's own transform for pivots and
 * throwing for attack parameters. Creation sets up the projectile pools, and Dispose only hides
 * muzzle effects, leaving both lists intact.
 */
#include "client/battle/views/ViewPivotSource.h"

#include "base/Exceptions.h"
#include "client/battle/views/RangeAttackServiceClient.h"
#include "platform/Engine.h"

namespace Client {

ViewPivotSource::~ViewPivotSource() = default;

void ViewPivotSource::OnCreate() {
    for (const auto& entry : rangeAttackParameters_) {
        RangeAttackServiceClient::InitializeProjectilePool(entry.second.ProjectileTemplate());
    }
}

// The fallback reads Node() directly, so the component must be attached to a node when a key may
// be absent.
Platform::Transform& ViewPivotSource::GetPivot(const std::string& key) const {
    Platform::Transform* pivot = nullptr;
    if (TryGetPivot(key, pivot)) {
        return *pivot;
    }
    return Node()->GetTransform();
}

bool ViewPivotSource::TryGetPivot(const std::string& key, Platform::Transform*& pivot) const {
    for (const auto& [name, node] : pivots_) {
        if (name == key) {
            Platform::SceneNode* target = node.Get();
            // A matching key whose node is gone ends the search as a miss, even if a later entry
            // has the same name. On a miss pivot keeps the value the caller gave it.
            if (target == nullptr) return false;
            pivot = &target->GetTransform();
            return true;
        }
    }
    return false;
}

const ViewPivotSource::RangeAttackParameters& ViewPivotSource::GetRangeAttackParameters(const std::string& key) const {
    if (const RangeAttackParameters* found = TryGetRangeAttackParameters(key)) {
        return *found;
    }
    // The name only serves the message, so an absent node gives an empty name and not a second
    // failure.
    const std::string name = Node() != nullptr ? Node()->Name() : std::string();
    throw Ember::ArgumentException(name + " does not contain '" + key + "' range attack parameters");
}

// The pointer leads into rangeAttackParameters_ itself, so it holds only until that vector is
// changed.
const ViewPivotSource::RangeAttackParameters* ViewPivotSource::TryGetRangeAttackParameters(
    const std::string& key) const {
    for (const auto& [name, parameters] : rangeAttackParameters_) {
        if (name == key) return &parameters;
    }
    return nullptr;
}

void ViewPivotSource::Dispose() {
    for (const auto& entry : rangeAttackParameters_) {
        // Entries without a live muzzle node are skipped.
        if (Platform::SceneNode* muzzle = entry.second.MuzzleVfx()) {
            Platform::Engine::Current()->SetActive(*muzzle, false);
        }
    }
}

void ViewPivotSource::MigratePivots() {
    for (auto& entry : rangeAttackParameters_) {
        // Only TransformPivot is replaced; BakedPivot keeps its value. Running this twice gives
        // the same result, since pivot_ is not cleared.
        entry.second.pivotInfo_.TransformPivot = entry.second.pivot_;
    }
}

const Platform::SerializedMembers<ViewPivotSource::RangeAttackParameters>&
ViewPivotSource::RangeAttackParameters::Serialized() {
    using M = Platform::SerializedMembers<RangeAttackParameters>;
    // Both the pivot info and the single pivot are listed, which gives MigratePivots a loaded
    // value to copy from.
    static const M members{
        M::Member<&RangeAttackParameters::pivotInfo_>("_pivotInfo"),
        M::Member<&RangeAttackParameters::pivot_>("_pivot"),
        M::Member<&RangeAttackParameters::projectileTemplate_>("_projectileTemplate"),
        M::Member<&RangeAttackParameters::targetHeight_>("_targetHeight"),
        M::Member<&RangeAttackParameters::muzzleVfx_>("_muzzleVfx"),
    };
    return members;
}

const Platform::SerializedMembers<ViewPivotSource>& ViewPivotSource::Serialized() {
    using M = Platform::SerializedMembers<ViewPivotSource>;
    static const M members{
        M::Member<&ViewPivotSource::pivots_>("_pivots"),
        M::Member<&ViewPivotSource::rangeAttackParameters_>("_rangeAttackParameters"),
    };
    return members;
}

}  // namespace Client
