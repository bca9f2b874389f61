#pragma once
// The player's location skins as the battle asks for them: the client's location skin
// service implements this and registers it, so the battle links no meta service.

#include <string>

#include "battle/kernel/Services.h"

namespace Model::Configs {
class CampaignLocationSkinConfig;
class ResourceBundleTemplateConfig;
}  // namespace Model::Configs

namespace Battle {

class ILocationSkinService : public virtual IService {
public:
    // The selected campaign skin, or the default skin when none is selected.
    virtual const ::Model::Configs::CampaignLocationSkinConfig* GetSelectedCampaignSkin() = 0;
    // The location asset row of each mode.
    virtual const ::Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkin() = 0;
    virtual const ::Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkinHard() = 0;
    virtual const ::Model::Configs::ResourceBundleTemplateConfig* GetArenaSkin() = 0;
    virtual const ::Model::Configs::ResourceBundleTemplateConfig* GetHonorHuntSkin(const std::string& bossId) = 0;
    virtual const ::Model::Configs::ResourceBundleTemplateConfig* GetLibrarySkin() = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ILocationSkinService, "Battle.ILocationSkinService")
