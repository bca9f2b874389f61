#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {

// A chapter of Bramble Siege: its map and two reward tracks.
class BsChapterConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "bsChapter"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Place in the mode from 1; a chapter opens once every level of the one before is won.
    int32_t Order() const { return order_; }
    void SetOrder(int32_t value) { order_ = value; }

    // The chapter's map scene.
    const std::string& LocationTemplate() const { return locationTemplate_; }
    void SetLocationTemplate(std::string value) { locationTemplate_ = std::move(value); }
    ResourceBundleTemplateConfig* LocationTemplateRef() const {
        return locationTemplateRef_.Get(*this, locationTemplate_,
                                        &IConfigManager::ResourceBundleTemplateTable);
    }

    // Its preview in the chapter selection.
    const std::string& PreviewTemplate() const { return previewTemplate_; }
    void SetPreviewTemplate(std::string value) { previewTemplate_ = std::move(value); }
    ResourceBundleTemplateConfig* PreviewTemplateRef() const {
        return previewTemplateRef_.Get(*this, previewTemplate_, &IConfigManager::ResourceBundleTemplateTable);
    }

    // Player level from which the chapter can open.
    int32_t RequiredCampaignLevel() const { return requiredCampaignLevel_; }
    void SetRequiredCampaignLevel(int32_t value) { requiredCampaignLevel_ = value; }

    // Hard currency price of the premium reward track.
    int32_t PremiumUnlockCost() const { return premiumUnlockCost_; }
    void SetPremiumUnlockCost(int32_t value) { premiumUnlockCost_ = value; }

    // The reward tracks: roulette levels of these lines, by the stars they need.
    const std::string& CommonRewardLineId() const { return commonRewardLineId_; }
    void SetCommonRewardLineId(std::string value) { commonRewardLineId_ = std::move(value); }
    RouletteLinkConfig* CommonRewardLineIdRef() const {
        return commonRewardLineIdRef_.Get(*this, commonRewardLineId_, &IConfigManager::RouletteLinkTable);
    }

    const std::string& PremiumRewardLineId() const { return premiumRewardLineId_; }
    void SetPremiumRewardLineId(std::string value) { premiumRewardLineId_ = std::move(value); }
    RouletteLinkConfig* PremiumRewardLineIdRef() const {
        return premiumRewardLineIdRef_.Get(*this, premiumRewardLineId_, &IConfigManager::RouletteLinkTable);
    }

    static const ConfigDeclaration<BsChapterConfig>& Declaration() {
        using D = ConfigDeclaration<BsChapterConfig>;
        using C = BsChapterConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::order_>("order", "Order"),
            D::Reference<&C::locationTemplate_, &C::LocationTemplateRef>("locationTemplate",
                                                                         "LocationTemplate"),
            D::Reference<&C::previewTemplate_, &C::PreviewTemplateRef>("previewTemplate", "PreviewTemplate"),
            D::Field<&C::requiredCampaignLevel_>("requiredCampaignLevel", "RequiredCampaignLevel"),
            D::Field<&C::premiumUnlockCost_>("premiumUnlockCost", "PremiumUnlockCost"),
            D::Reference<&C::commonRewardLineId_, &C::CommonRewardLineIdRef>("commonRewardLineId",
                                                                             "CommonRewardLineId"),
            D::Reference<&C::premiumRewardLineId_, &C::PremiumRewardLineIdRef>("premiumRewardLineId",
                                                                               "PremiumRewardLineId"),
        };
        return declaration;
    }

private:
    std::string key_;
    int32_t order_ = 0;
    std::string locationTemplate_;
    std::string previewTemplate_;
    int32_t requiredCampaignLevel_ = 0;
    int32_t premiumUnlockCost_ = 0;
    std::string commonRewardLineId_;
    std::string premiumRewardLineId_;
    LazyRef<ResourceBundleTemplateConfig> locationTemplateRef_;
    LazyRef<ResourceBundleTemplateConfig> previewTemplateRef_;
    LazyRef<RouletteLinkConfig> commonRewardLineIdRef_;
    LazyRef<RouletteLinkConfig> premiumRewardLineIdRef_;
};

}  // namespace Model::Configs
