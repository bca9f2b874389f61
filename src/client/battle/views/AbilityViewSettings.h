#pragma once
// The client settings of the abilities whose effects the model asks for by key.

#include <memory>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/Resource.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

using EffectTemplate = std::shared_ptr<const Platform::NodeTemplate>;

class PowerJumpSettings final : public FixedPathSettingsAssetSingleton<PowerJumpSettings> {
public:
    ~PowerJumpSettings() override;
    EffectTemplate ultimateHitVfx_;
    static const Platform::SerializedMembers<PowerJumpSettings>& Serialized();
};

class SpiritSettings final : public FixedPathSettingsAssetSingleton<SpiritSettings> {
public:
    ~SpiritSettings() override;
    EffectTemplate hitVfx_;
    static const Platform::SerializedMembers<SpiritSettings>& Serialized();
};

class ResurrectionSettings final : public FixedPathSettingsAssetSingleton<ResurrectionSettings> {
public:
    ~ResurrectionSettings() override;
    EffectTemplate resurrectionVfx_;
    EffectTemplate ghostDeathVfx_;
    static const Platform::SerializedMembers<ResurrectionSettings>& Serialized();
};

class WaterPuddlesSettings final : public FixedPathSettingsAssetSingleton<WaterPuddlesSettings> {
public:
    ~WaterPuddlesSettings() override;
    EffectTemplate puddleVfx_;
    static const Platform::SerializedMembers<WaterPuddlesSettings>& Serialized();
};

class StormCloudSettings final : public FixedPathSettingsAssetSingleton<StormCloudSettings> {
public:
    ~StormCloudSettings() override;
    EffectTemplate cloudView_;
    static const Platform::SerializedMembers<StormCloudSettings>& Serialized();
};

// The roots' looks; the effect left where roots end is the muzzle template.
class RootsSettings final : public FixedPathSettingsAssetSingleton<RootsSettings> {
public:
    ~RootsSettings() override;
    const EffectTemplate& ProjectileTemplate() const { return projectileTemplate_; }
    const EffectTemplate& RootsEndVfxTemplate() const { return muzzleTemplate_; }
    EffectTemplate projectileTemplate_;
    EffectTemplate muzzleTemplate_;
    static const Platform::SerializedMembers<RootsSettings>& Serialized();
};

void RegisterAbilityViewSettingsTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::PowerJumpSettings, "Client.PowerJumpSettings")
EMBER_TYPE_NAME(Client::SpiritSettings, "Client.SpiritSettings")
EMBER_TYPE_NAME(Client::ResurrectionSettings, "Client.ResurrectionSettings")
EMBER_TYPE_NAME(Client::WaterPuddlesSettings, "Client.WaterPuddlesSettings")
EMBER_TYPE_NAME(Client::StormCloudSettings, "Client.StormCloudSettings")
EMBER_TYPE_NAME(Client::RootsSettings, "Client.RootsSettings")
