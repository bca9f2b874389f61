#pragma once
// The effect templates two special-attack views play: the assassin's teleport muzzle and the
// flash at each unit a summoner raises. Each template carries its effect component.

#include <memory>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/Resource.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class AssassinTeleportSettings final : public FixedPathSettingsAssetSingleton<AssassinTeleportSettings> {
public:
    ~AssassinTeleportSettings() override;

    const std::shared_ptr<const Platform::NodeTemplate>& MuzzleTemplate() const { return muzzleTemplate_; }

    std::shared_ptr<const Platform::NodeTemplate> muzzleTemplate_;
    static const Platform::SerializedMembers<AssassinTeleportSettings>& Serialized();
};

class SummonSettings final : public FixedPathSettingsAssetSingleton<SummonSettings> {
public:
    ~SummonSettings() override;

    const std::shared_ptr<const Platform::NodeTemplate>& SummonVfxTemplate() const { return summonVfxTemplate_; }

    std::shared_ptr<const Platform::NodeTemplate> summonVfxTemplate_;
    static const Platform::SerializedMembers<SummonSettings>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AssassinTeleportSettings, "Client.AssassinTeleportSettings")
EMBER_TYPE_NAME(Client::SummonSettings, "Client.SummonSettings")
