/*
 * Defines the settings classes and what the JSON serializer needs to read and write them through a
 * base pointer. A class lists its fields in JsonMembers, with the list of its base class in front.
 * JsonKnownTypes names the classes such a pointer may hold, and the binder translates between
 * class and short "$type" name. A new settings class therefore needs its own JsonMembers, an entry
 * in JsonKnownTypes and a row in Names(); Types() follows from Names() by itself.
 */
#pragma once
// What a pivot of the "ballistic" document tells its projectile, one class per projectile
// family. Nothing here has a default: a member missing from the document reads as 0, false
// or null, and that value replaces the projectile's own when the settings are applied.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>

#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"
#include "math/OrderedDictionaryExtensions.h"

namespace Battle {

// Usable as it is, not just as a base: it has its own "$type" name, "Range", for projectiles that
// need no extra members.
struct RangeProjectileSettings {
    // Lets a derived object be deleted through a base pointer. It also makes the class
    // polymorphic, so typeid on a base reference gives the actual class, which is the kind of key
    // the binder's table uses.
    virtual ~RangeProjectileSettings() = default;

    // The views' destroy delay and explosion placement; the model reads the other three.
    FixMath::F64 DestroyDelay;
    bool IsExplosionInProjectilePos = false;
    FixMath::F64 DefaultSphereRadius;
    bool IsExplosionOnGround = false;
    bool ApplyEffectsOnHit = false;
    bool IsAddOneHeight = false;

    // Static, so a derived class hides this function rather than overriding it. It has to be
    // called on the concrete class; through the base it yields only these six members.
    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using S = RangeProjectileSettings;
        // The strings are the JSON member names and are independent of the C++ identifiers:
        // renaming a field leaves the document format alone, while changing a string breaks
        // existing documents.
        return std::make_tuple(Member("DestroyDelay", &S::DestroyDelay),
                               Member("IsExplosionInProjectilePos", &S::IsExplosionInProjectilePos),
                               Member("DefaultSphereRadius", &S::DefaultSphereRadius),
                               Member("IsExplosionOnGround", &S::IsExplosionOnGround),
                               Member("ApplyEffectsOnHit", &S::ApplyEffectsOnHit),
                               Member("IsAddOneHeight", &S::IsAddOneHeight));
    }
};

struct ClericMultiProjectileSettings : RangeProjectileSettings {
    int32_t NumSmallSpheres = 0;
    FixMath::F64 DelayBetweenSmallSpheres;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using S = ClericMultiProjectileSettings;
        // The six inherited members come first, then the two of this class, eight in all. Leaving
        // out the base call would drop the inherited fields from both reading and writing.
        return std::tuple_cat(RangeProjectileSettings::JsonMembers(),
                              std::make_tuple(Member("NumSmallSpheres", &S::NumSmallSpheres),
                                              Member("DelayBetweenSmallSpheres", &S::DelayBetweenSmallSpheres)));
    }
};

struct MultiRangeProjectileSettings : RangeProjectileSettings {
    int32_t NumVisualArrows = 0;
    // Optional, so a missing or null key stays distinct from an empty string; test it before use.
    std::optional<std::string> ProjectilePivotKey;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using S = MultiRangeProjectileSettings;
        return std::tuple_cat(RangeProjectileSettings::JsonMembers(),
                              std::make_tuple(Member("NumVisualArrows", &S::NumVisualArrows),
                                              Member("ProjectilePivotKey", &S::ProjectilePivotKey)));
    }
};

// Views only.
struct RangeProjectileWithTrailsSettings : RangeProjectileSettings {
    FixMath::F64 DestroyDelayForObjectsOnHit;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using S = RangeProjectileWithTrailsSettings;
        // TeleportProjectileSettings builds on this list, so a member added here appears there as
        // well.
        return std::tuple_cat(RangeProjectileSettings::JsonMembers(),
                              std::make_tuple(Member("DestroyDelayForObjectsOnHit", &S::DestroyDelayForObjectsOnHit)));
    }
};

// Adds a single vector to the common settings.
struct RayPoisonProjectileSettings : RangeProjectileSettings {
    FixMath::F64Vec3 TargetOffset;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::tuple_cat(RangeProjectileSettings::JsonMembers(),
                              std::make_tuple(Member("TargetOffset", &RayPoisonProjectileSettings::TargetOffset)));
    }
};

// Views only; the battle never computes with these floats.
struct SnowballProjectileSettings : RangeProjectileSettings {
    float UniformScaleValue = 0;
    float AngleSpeed = 0;
    float AttractionMoveSpeed = 0;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using S = SnowballProjectileSettings;
        // Nine members: the common six followed by these three floats.
        return std::tuple_cat(RangeProjectileSettings::JsonMembers(),
                              std::make_tuple(Member("UniformScaleValue", &S::UniformScaleValue),
                                              Member("AngleSpeed", &S::AngleSpeed),
                                              Member("AttractionMoveSpeed", &S::AttractionMoveSpeed)));
    }
};

struct StoneProjectileSettings : RangeProjectileSettings {
    // TeleportProjectileSettings has a field of the same name, but the two classes share only
    // RangeProjectileSettings, so code handling both must read each through its own class.
    FixMath::F64 DelayStopFollowPivot;
    FixMath::F64 DelayBeforeDealingDamage;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using S = StoneProjectileSettings;
        return std::tuple_cat(RangeProjectileSettings::JsonMembers(),
                              std::make_tuple(Member("DelayStopFollowPivot", &S::DelayStopFollowPivot),
                                              Member("DelayBeforeDealingDamage", &S::DelayBeforeDealingDamage)));
    }
};

struct TwiceShotRangeProjectileSettings : RangeProjectileSettings {
    // Null when the document gives no pivot for the second arrow, in which case there is no string
    // to look up.
    std::optional<std::string> SecondArrowPivot;
    FixMath::F64 SecondArrowDelay;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using S = TwiceShotRangeProjectileSettings;
        return std::tuple_cat(RangeProjectileSettings::JsonMembers(),
                              std::make_tuple(Member("SecondArrowPivot", &S::SecondArrowPivot),
                                              Member("SecondArrowDelay", &S::SecondArrowDelay)));
    }
};

// Views only. Kept in Battle itself: a nested Battle::Model namespace would hide
// ::Model::Configs from every unqualified use inside Battle.
struct TeleportProjectileSettings : RangeProjectileWithTrailsSettings {
    // Declared here and not in the trails class, so a plain RangeProjectileWithTrailsSettings
    // lacks it.
    FixMath::F64 DelayStopFollowPivot;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        // Extends the list of the direct base, which already contains the common six: 6 + 1 + 1 =
        // 8 members. Starting from RangeProjectileSettings instead would lose
        // DestroyDelayForObjectsOnHit.
        return std::tuple_cat(RangeProjectileWithTrailsSettings::JsonMembers(),
                              std::make_tuple(Member("DelayStopFollowPivot", &TeleportProjectileSettings::DelayStopFollowPivot)));
    }
};

}  // namespace Battle

// The classes a settings pointer may hold in the document.
template <>
struct JsonConverters::JsonKnownTypes<Battle::RangeProjectileSettings>
    : JsonConverters::JsonTypes<Battle::RangeProjectileSettings, Battle::ClericMultiProjectileSettings,
                                Battle::MultiRangeProjectileSettings, Battle::RangeProjectileWithTrailsSettings,
                                Battle::RayPoisonProjectileSettings, Battle::SnowballProjectileSettings,
                                Battle::StoneProjectileSettings, Battle::TwiceShotRangeProjectileSettings,
                                Battle::TeleportProjectileSettings> {};

namespace Battle {

// Short "$type" names of the settings classes, with no assembly part, so the document reads
// the same on every platform. A name or class outside the table fails with KeyNotFoundException.
class RangeProjectileSettingsSerializationBinder final : public ::JsonConverters::ISerializationBinder {
public:
    void BindToName(std::type_index serializedType, std::optional<std::string>& assemblyName,
                    std::optional<std::string>& typeName) const override {
        // Clears whatever the caller passed in, so that no assembly name is left to be written.
        assemblyName.reset();
        // The lookup is by exact class. A class derived from a listed one does not fall back to
        // its base's name and needs its own row.
        typeName = Names().Item(serializedType);
    }

    std::type_index BindToType(const std::optional<std::string>& /*assemblyName*/,
                               const std::string& typeName) const override {
        // The assembly name is ignored, so a document that carries one still resolves by the type
        // name alone. "Stone" gives StoneProjectileSettings, and the match is exact.
        return Types().Item(typeName);
    }

private:
    using TypeNames = Utils::OrderedCollections::OrderedDictionary<std::type_index, std::string>;
    using NameTypes = Utils::OrderedCollections::OrderedDictionary<std::string, std::type_index>;

    // Built once, then only read: any thread may use them.
    static const TypeNames& Names() {
        // A function-local static is initialised once even when several threads arrive together,
        // and only on first use, so it does not depend on the order of static initialisation
        // between source files.
        static const TypeNames table = [] {
            TypeNames t;
            // The names must differ from one another, because Inverse turns them into keys. They
            // are also part of the document format: changing one makes documents that use the old
            // name fail to load.
            t.Add(typeid(RangeProjectileSettings), "Range");
            t.Add(typeid(ClericMultiProjectileSettings), "ClericMulti");
            t.Add(typeid(MultiRangeProjectileSettings), "MultiRange");
            t.Add(typeid(RangeProjectileWithTrailsSettings), "RangeProjectileWithTrails");
            t.Add(typeid(RayPoisonProjectileSettings), "RayPoison");
            t.Add(typeid(SnowballProjectileSettings), "Snowball");
            t.Add(typeid(StoneProjectileSettings), "Stone");
            t.Add(typeid(TwiceShotRangeProjectileSettings), "TwiceShotRange");
            // Has its own row although it derives from the trails class, since a type_index
            // identifies one exact class.
            t.Add(typeid(TeleportProjectileSettings), "Teleport");
            return t;
        }();
        return table;
    }

    static const NameTypes& Types() {
        // Derived from Names(), so the two directions cannot disagree. The call builds the first
        // table if it does not exist yet, which makes it irrelevant whether reading or writing
        // happens first.
        static const NameTypes table = Utils::OrderedCollections::OrderedDictionaryExtensions::Inverse(Names());
        return table;
    }
};

}  // namespace Battle
