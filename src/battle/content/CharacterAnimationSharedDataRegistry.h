/*
 * Finds and edits the timing of one animation of one unit, held as a dictionary by animation kind
 * inside each unit's entry. The base registry looks after the units' entries; the two-key Get and
 * Set go through its one-key lookups first and then reach into the inner dictionary.
 */
#pragma once
// Animation lengths and hit moments per unit config key and animation kind, from the
// document "characterAnimations".

#include <memory>
#include <string>

#include "battle/content/EnumKeyDictionaryConverter.h"
#include "battle/content/SimpleSharedDataRegistryBase.h"
#include "battle/world/CharacterAnimationType.h"
#include "math/F64.h"

namespace Battle {

struct CharacterAnimationSharedData {
    // Seconds: the whole animation, and from its start to the hit moment.
    FixMath::F64 Duration;
    // Counted from the same start as Duration, not added to it: with Duration 2 and SwingDuration
    // 0.5 the hit comes at 0.5 s and 1.5 s of animation follow.
    FixMath::F64 SwingDuration;

    static constexpr auto JsonMembers() {
        return std::make_tuple(
            ::JsonConverters::Member("Duration", &CharacterAnimationSharedData::Duration),
            ::JsonConverters::Member("SwingDuration", &CharacterAnimationSharedData::SwingDuration));
    }
};

using CharacterAnimations =
    Utils::OrderedCollections::OrderedDictionary<CharacterAnimationType, CharacterAnimationSharedData>;

class CharacterAnimationSharedDataRegistry final : public SimpleSharedDataRegistryBase<CharacterAnimations> {
public:
    using SimpleSharedDataRegistryBase::Get;
    using SimpleSharedDataRegistryBase::Set;
    using SimpleSharedDataRegistryBase::SimpleSharedDataRegistryBase;

    std::string Key() const override { return "characterAnimations"; }

    ::JsonConverters::JsonSerializerSettings GetJsonSettings() const override {
        auto settings = SimpleSharedDataRegistryBase::GetJsonSettings();
        // Added to this call's own settings object, after the converters the base put there.
        settings.Converters.push_back(
            std::make_shared<
                EnumKeyDictionaryConverter<CharacterAnimationType, CharacterAnimationSharedData>>());
        return settings;
    }

    // Null when the unit or its animation of that kind is absent.
    const CharacterAnimationSharedData* Get(const std::string& unitKey, CharacterAnimationType type) const {
        const CharacterAnimations* animations = Get(unitKey);
        // Item fails on a missing key, so the kind is tested first and its absence becomes a null
        // result.
        if (animations == nullptr || !animations->ContainsKey(type)) {
            return nullptr;
        }
        // Points into the stored dictionary, not to a copy, so don't hold it across a Set.
        return &animations->Item(type);
    }

    void Set(const std::string& unitKey, CharacterAnimationType type,
             const CharacterAnimationSharedData& data) {
        CharacterAnimations* animations = FindMutable(unitKey);
        if (animations == nullptr) {
            // A unit seen for the first time gets an empty dictionary, which must then be looked
            // up again, since the first lookup gave null. A known unit skips this and keeps its
            // other animation kinds.
            Set(unitKey, CharacterAnimations());
            animations = FindMutable(unitKey);
        }
        animations->SetItem(type, data);
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::CharacterAnimationSharedDataRegistry, "Battle.CharacterAnimationSharedDataRegistry")
