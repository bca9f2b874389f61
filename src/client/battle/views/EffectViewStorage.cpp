/*
 * Fills the pool from the template table and answers lookups by effect key, where null means
 * nothing is set for the key.
 */
#include "client/battle/views/EffectViewStorage.h"

#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/views/ViewElement.h"

namespace Client {

EffectViewStorage::~EffectViewStorage() = default;

void EffectViewStorage::Init() {
    LifetimePool2* pool = LifetimePool2::Instance();
    if (pool == nullptr) return;
    for (const auto& pair : effectViewTemplates_.KeyValuePairs) {
        const auto& effect = pair.Value();
        // Empty template slots are skipped, and a template that already has a pool isn't added
        // again, so two keys sharing one template prewarm ten instances, not twenty.
        if (effect && !pool->ContainsPool(*effect)) {
            pool->AddPool<EffectView>(effect, PrewarmCount);
        }
    }
}

std::shared_ptr<const Platform::NodeTemplate> EffectViewStorage::FindTemplate(const std::string& key) const {
    const auto* effect = effectViewTemplates_.Dictionary()->ValueOrNull(key);
    // A key without an entry and an entry without a template look the same to the caller: null.
    return effect != nullptr ? *effect : nullptr;
}

const std::string* EffectViewStorage::FindPivotOverride(const std::string& key) const {
    return effectPivotsOverride_.Dictionary()->ValueOrNull(key);
}

const Platform::SerializedMembers<EffectViewStorage>& EffectViewStorage::Serialized() {
    using M = Platform::SerializedMembers<EffectViewStorage>;
    static const M members{
        M::Member<&EffectViewStorage::effectViewTemplates_>("_effectViewTemplates"),
        M::Member<&EffectViewStorage::effectPivotsOverride_>("_effectPivotsOverride"),
    };
    return members;
}

}  // namespace Client
