/*
 * Supplies the code behind the ability settings: which fields are read from the assets, how a few
 * values are derived from them, and how the types are registered. RegisterAbilityViewSettingsTypes
 * makes the classes known to the resource system, and each Serialized() ties asset names to C++
 * members. After loading, Init gives two of the projectile templates to the range attack service
 * for pooling. The row lookups go through the config manager on every call, while the jump curve
 * is converted once and then kept.
 */
#include "client/battle/views/AbilityViewSettings.h"

#include <mutex>

#include "client/battle/views/RangeAttackServiceClient.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

// Defaulted here and not in the header, so each destructor is generated in this file alone. A new
// settings class that declares its destructor the same way needs its own line, or linking fails.
PowerJumpSettings::~PowerJumpSettings() = default;
SpiritSettings::~SpiritSettings() = default;
ResurrectionSettings::~ResurrectionSettings() = default;
WaterPuddlesSettings::~WaterPuddlesSettings() = default;
StormCloudSettings::~StormCloudSettings() = default;
RootsSettings::~RootsSettings() = default;
UndeadAoeAttackSettings::~UndeadAoeAttackSettings() = default;
FireGolemSettings::~FireGolemSettings() = default;
DarknessRangeSettings::~DarknessRangeSettings() = default;
PiercingSummonProjectile::TeleportProjectileSettings::~TeleportProjectileSettings() = default;

// Needs projectileTemplate_ to be filled already, since the pool is made from it. The muzzle
// template is not pooled here.
void RootsSettings::Init() { RangeAttackServiceClient::InitializeProjectilePool(projectileTemplate_); }
void UndeadAoeAttackSettings::Init() { RangeAttackServiceClient::InitializeProjectilePool(projectileVfxTemplate_); }

// Walks the authored pairs in order and stops at the first whose name equals the side, so a later
// duplicate is never reached. With pairs (Enemy, a) and (Player, b), the Player group skips the
// first and looks up b. Null also comes back when there is no config manager.
const Model::Configs::ResourceBundleTemplateConfig* FireGolemSettings::GetView2ForCharacterGroup(
    Battle::CharacterGroup group) const {
    // Any group other than Player is treated as Enemy. The text must match the authored names
    // exactly, including case.
    const std::string_view side = group == Battle::CharacterGroup::Player ? "Player" : "Enemy";
    for (const auto& [name, key] : view2Keys_) {
        if (name != side) continue;
        auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
        return configs ? configs->ResourceBundleTemplateTable()->Item(key) : nullptr;
    }
    return nullptr;
}

const Platform::SerializedMembers<UndeadAoeAttackSettings>& UndeadAoeAttackSettings::Serialized() {
    using M = Platform::SerializedMembers<UndeadAoeAttackSettings>;
    // Built on the first call and shared by all later ones; C++ makes that first construction
    // thread-safe. The quoted name is the asset's side of the pair, so renaming the C++ member is
    // harmless, but changing the string breaks the match with existing assets. The other
    // Serialized() functions follow the same pattern.
    static const M members{M::Member<&UndeadAoeAttackSettings::projectileVfxTemplate_>("_projectileVfxTemplate")};
    return members;
}

const Platform::SerializedMembers<FireGolemSettings>& FireGolemSettings::Serialized() {
    using M = Platform::SerializedMembers<FireGolemSettings>;
    static const M members{M::Member<&FireGolemSettings::view2Keys_>("_view2Keys"),
                           M::Member<&FireGolemSettings::effectMaterialKey_>("_effectMaterialKey"),
                           M::Member<&FireGolemSettings::explosionVfxTemplate_>("_explosionVfxTemplate")};
    return members;
}

HexSettings::~HexSettings() = default;

// Looks the row up afresh on each call, so it works as soon as the config manager can be found and
// keeps no pointer from earlier tables.
const Model::Configs::ResourceBundleTemplateConfig* HexSettings::SummonResource() const {
    auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    return configs ? configs->ResourceBundleTemplateTable()->Item(SummonResourceKey) : nullptr;
}

const Platform::SerializedMembers<HexSettings>& HexSettings::Serialized() {
    using M = Platform::SerializedMembers<HexSettings>;
    static const M members{M::Member<&HexSettings::effectTemplate_>("_effectTemplate")};
    return members;
}

const Platform::SerializedMembers<DarknessRangeSettings>& DarknessRangeSettings::Serialized() {
    using M = Platform::SerializedMembers<DarknessRangeSettings>;
    static const M members{M::Member<&DarknessRangeSettings::scullTemplate_>("_scullTemplate"),
                           M::Member<&DarknessRangeSettings::scullHitTemplate_>("_scullHitTemplate")};
    return members;
}

// The return type needs the full path because it comes before the function's name. Inside the body
// the class scope applies, so the short name is enough.
const Platform::SerializedMembers<PiercingSummonProjectile::TeleportProjectileSettings>&
PiercingSummonProjectile::TeleportProjectileSettings::Serialized() {
    using M = Platform::SerializedMembers<TeleportProjectileSettings>;
    static const M members{M::Member<&TeleportProjectileSettings::portalInTemplate_>("_portalInTemplate"),
                           M::Member<&TeleportProjectileSettings::portalOutTemplate_>("_portalOutTemplate")};
    return members;
}

const Platform::SerializedMembers<PowerJumpSettings>& PowerJumpSettings::Serialized() {
    using M = Platform::SerializedMembers<PowerJumpSettings>;
    // curve_ is left out on purpose: it is derived from yCurve_ and must not be stored as a second
    // source.
    static const M members{
        M::Member<&PowerJumpSettings::ultimateHitVfx_>("_ultimateHitVfx"),
        M::Member<&PowerJumpSettings::yCurve_>("_yCurve"),
    };
    return members;
}

// Converts the keys on the first call and returns the stored curve from then on. The keys must
// therefore be loaded before anyone asks, as later changes to yCurve_ are not picked up. The
// reference points into this object and lives no longer than it does.
const Platform::AnimationCurve& PowerJumpSettings::YCurve() const {
    if (!curve_) curve_ = ToCurve(yCurve_);
    return *curve_;
}

// Copies the keys one for one in authored order, without sorting or dropping duplicates; an empty
// list gives a curve built from no keys. The braces fill Keyframe by position, so time, value,
// in-tangent and out-tangent must stay in that order.
Platform::AnimationCurve ToCurve(const std::vector<CurveKey>& keys) {
    std::vector<Platform::Keyframe> frames;
    frames.reserve(keys.size());
    for (const CurveKey& key : keys) frames.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return Platform::AnimationCurve(std::move(frames));
}

const Platform::SerializedMembers<CurveKey>& CurveKey::Serialized() {
    using M = Platform::SerializedMembers<CurveKey>;
    // These names have no leading underscore, unlike those of the settings classes, and must stay
    // as the asset spells them.
    static const M members{
        M::Member<&CurveKey::time>("time"),
        M::Member<&CurveKey::value>("value"),
        M::Member<&CurveKey::inTangent>("inTangent"),
        M::Member<&CurveKey::outTangent>("outTangent"),
    };
    return members;
}

const Platform::SerializedMembers<SpiritSettings>& SpiritSettings::Serialized() {
    using M = Platform::SerializedMembers<SpiritSettings>;
    static const M members{M::Member<&SpiritSettings::hitVfx_>("_hitVfx")};
    return members;
}

const Platform::SerializedMembers<ResurrectionSettings>& ResurrectionSettings::Serialized() {
    using M = Platform::SerializedMembers<ResurrectionSettings>;
    static const M members{M::Member<&ResurrectionSettings::resurrectionVfx_>("_resurrectionVfx"),
                           M::Member<&ResurrectionSettings::ghostDeathVfx_>("_ghostDeathVfx")};
    return members;
}

const Platform::SerializedMembers<WaterPuddlesSettings>& WaterPuddlesSettings::Serialized() {
    using M = Platform::SerializedMembers<WaterPuddlesSettings>;
    static const M members{M::Member<&WaterPuddlesSettings::puddleVfx_>("_puddleVfx")};
    return members;
}

const Platform::SerializedMembers<StormCloudSettings>& StormCloudSettings::Serialized() {
    using M = Platform::SerializedMembers<StormCloudSettings>;
    static const M members{M::Member<&StormCloudSettings::cloudView_>("_cloudView")};
    return members;
}

const Platform::SerializedMembers<RootsSettings>& RootsSettings::Serialized() {
    using M = Platform::SerializedMembers<RootsSettings>;
    static const M members{M::Member<&RootsSettings::projectileTemplate_>("_projectileTemplate"),
                           M::Member<&RootsSettings::muzzleTemplate_>("_muzzleTemplate")};
    return members;
}

// Can be called repeatedly and from several threads: the first call registers, and the others wait
// for it and then do nothing. If a registration throws, the flag stays unset and the next call
// starts again from the top.
void RegisterAbilityViewSettingsTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        // A new settings class needs a line here besides its Serialized() and type name. CurveKey
        // has both but is not registered, being a value inside PowerJumpSettings and not an asset
        // of its own.
        ResourceTypes::Register<PowerJumpSettings>();
        ResourceTypes::Register<SpiritSettings>();
        ResourceTypes::Register<ResurrectionSettings>();
        ResourceTypes::Register<WaterPuddlesSettings>();
        ResourceTypes::Register<StormCloudSettings>();
        ResourceTypes::Register<RootsSettings>();
        ResourceTypes::Register<UndeadAoeAttackSettings>();
        ResourceTypes::Register<HexSettings>();
        ResourceTypes::Register<FireGolemSettings>();
        ResourceTypes::Register<DarknessRangeSettings>();
        ResourceTypes::Register<PiercingSummonProjectile::TeleportProjectileSettings>();
    });
}

}  // namespace Client
