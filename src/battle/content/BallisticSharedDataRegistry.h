#pragma once
// Launch pivots of each unit's projectiles, per unit config key, from the document
// "ballistic": where a shot leaves the unit, how it arcs, which projectile kind it makes and
// that kind's settings, typed by "$type".

#include <memory>
#include <string>

#include "battle/content/EnumNumberConverter.h"
#include "battle/content/ProjectileBehaviourType.h"
#include "battle/content/RangeProjectileSettings.h"
#include "battle/content/SimpleSharedDataRegistryBase.h"
#include "battle/content/SingleConverter.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

// The only shared data with defaults: a document may leave the arc out.
struct BallisticSharedDataSettings {
    FixMath::F64 BallisticUpPerMeter = FixMath::F64(6);
    FixMath::F64 MinBallisticUp = FixMath::F64::Zero;
    FixMath::F64 DurationPerMeter = FixMath::F64::One / 30;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using S = BallisticSharedDataSettings;
        return std::make_tuple(Member("BallisticUpPerMeter", &S::BallisticUpPerMeter),
                               Member("MinBallisticUp", &S::MinBallisticUp),
                               Member("DurationPerMeter", &S::DurationPerMeter));
    }
};

struct BallisticSharedDataPivot {
    // Launch point and rotation in the unit's own frame.
    FixMath::F64Vec3 Pivot;
    FixMath::F64Quat Rotation;
    // When not 0, the height the shot aims at.
    FixMath::F64 TargetHeight;
    BallisticSharedDataSettings BallisticSettings;
    ::Battle::ProjectileBehaviourType ProjectileBehaviourType = ::Battle::ProjectileBehaviourType::None;
    // Null when the pivot has none; such a pivot cannot make its projectile.
    std::shared_ptr<RangeProjectileSettings> ProjectileSettings;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using S = BallisticSharedDataPivot;
        return std::make_tuple(Member("Pivot", &S::Pivot), Member("Rotation", &S::Rotation),
                               Member("TargetHeight", &S::TargetHeight),
                               Member("BallisticSettings", &S::BallisticSettings),
                               Member("ProjectileBehaviourType", &S::ProjectileBehaviourType),
                               Member("ProjectileSettings", &S::ProjectileSettings));
    }
};

struct BallisticSharedData {
    // "range" for the default shot; abilities use names of their own.
    Utils::OrderedCollections::OrderedDictionary<std::string, BallisticSharedDataPivot> Pivots;

    static constexpr auto JsonMembers() {
        return std::make_tuple(::JsonConverters::Member("Pivots", &BallisticSharedData::Pivots));
    }
};

class BallisticSharedDataRegistry final : public SimpleSharedDataRegistryBase<BallisticSharedData> {
public:
    using SimpleSharedDataRegistryBase::SimpleSharedDataRegistryBase;

    std::string Key() const override { return "ballistic"; }

    // The frame's settings plus the settings' type names and the kind as its number.
    ::JsonConverters::JsonSerializerSettings GetJsonSettings() const override {
        auto settings = SimpleSharedDataRegistryBase::GetJsonSettings();
        settings.Converters.push_back(std::make_shared<EnumNumberConverter<ProjectileBehaviourType>>());
        settings.Converters.push_back(std::make_shared<SingleConverter>());
        settings.SerializationBinder = std::make_shared<RangeProjectileSettingsSerializationBinder>();
        settings.TypeNameHandling = ::JsonConverters::TypeNameHandling::Auto;
        return settings;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BallisticSharedDataRegistry, "Battle.BallisticSharedDataRegistry")
