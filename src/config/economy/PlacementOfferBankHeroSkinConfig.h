#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

// A row of the table "placementOfferBankHeroSkin".
class PlacementOfferBankHeroSkinConfig : public IConfig, public IPlacementOffer {
public:
    std::string_view ConfigName() const override { return "placementOfferBankHeroSkin"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    const IConfig* Config() const override { return this; }

    static const ConfigDeclaration<PlacementOfferBankHeroSkinConfig>& Declaration() {
        using D = ConfigDeclaration<PlacementOfferBankHeroSkinConfig>;
        static const D declaration{
            D::Field<&PlacementOfferBankHeroSkinConfig::key_>("key", "Key"),
            D::Children<&PlacementOfferBankHeroSkinConfig::Config>("Config"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
