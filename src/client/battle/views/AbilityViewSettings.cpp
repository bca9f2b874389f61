#include "client/battle/views/AbilityViewSettings.h"

#include <mutex>

#include "platform/resources/ResourceTypes.h"

namespace Client {

PowerJumpSettings::~PowerJumpSettings() = default;
SpiritSettings::~SpiritSettings() = default;
ResurrectionSettings::~ResurrectionSettings() = default;
WaterPuddlesSettings::~WaterPuddlesSettings() = default;
StormCloudSettings::~StormCloudSettings() = default;
RootsSettings::~RootsSettings() = default;

const Platform::SerializedMembers<PowerJumpSettings>& PowerJumpSettings::Serialized() {
    using M = Platform::SerializedMembers<PowerJumpSettings>;
    static const M members{M::Member<&PowerJumpSettings::ultimateHitVfx_>("_ultimateHitVfx")};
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

void RegisterAbilityViewSettingsTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<PowerJumpSettings>();
        ResourceTypes::Register<SpiritSettings>();
        ResourceTypes::Register<ResurrectionSettings>();
        ResourceTypes::Register<WaterPuddlesSettings>();
        ResourceTypes::Register<StormCloudSettings>();
        ResourceTypes::Register<RootsSettings>();
    });
}

}  // namespace Client
