/*
 * Forwards every skin query unchanged to one shared meta service. It adds no cache and no fallback
 * skin, so each answer reflects what that service returns at the moment of the call.
 */
#pragma once
// The battle's view of the location skins, answered by the meta location skin service of the
// player's state. The client registers it as Battle::ILocationSkinService.

#include <memory>
#include <string>
#include <utility>

#include "base/TypeName.h"
#include "battle/navigation/ILocationSkinService.h"
#include "meta/army/LocationSkinService.h"

namespace Client {

class MetaLocationSkinService final : public Battle::ILocationSkinService {
public:
    // The service must not be null, since each getter dereferences it without a test.
    explicit MetaLocationSkinService(std::shared_ptr<Meta::Managers::LocationSkinService> skins)
        : skins_(std::move(skins)) {}

    // The raw pointer is handed on exactly as received, null included, and this class takes no
    // ownership of the config behind it.
    const ::Model::Configs::CampaignLocationSkinConfig* GetSelectedCampaignSkin() override {
        return skins_->GetSelectedCampaignSkin();
    }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkin() override {
        return skins_->GetMissionsSkin();
    }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkinHard() override {
        return skins_->GetMissionsSkinHard();
    }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetArenaSkin() override { return skins_->GetArenaSkin(); }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetHonorHuntSkin(const std::string& bossId) override {
        return skins_->GetHonorHuntSkin(bossId);
    }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetLibrarySkin() override {
        return skins_->GetLibrarySkin();
    }

private:
    // Shared ownership keeps the meta service alive for as long as this adapter exists.
    std::shared_ptr<Meta::Managers::LocationSkinService> skins_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MetaLocationSkinService, "Client.MetaLocationSkinService")
