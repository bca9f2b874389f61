#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

// A row of the table "placementOfferBattlepassLevels".
class PlacementOfferBattlepassLevelsConfig : public IConfig, public IPlacementOffer {
public:
    std::string_view ConfigName() const override { return "placementOfferBattlepassLevels"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    const IConfig* Config() const override { return this; }

    static const ConfigDeclaration<PlacementOfferBattlepassLevelsConfig>& Declaration() {
        using D = ConfigDeclaration<PlacementOfferBattlepassLevelsConfig>;
        static const D declaration{
            D::Field<&PlacementOfferBattlepassLevelsConfig::key_>("key", "Key"),
            D::Children<&PlacementOfferBattlepassLevelsConfig::Config>("Config"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
