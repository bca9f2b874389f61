#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

// A row of the table "placementOfferLobbySelectableHero".
class PlacementOfferLobbySelectableHeroConfig : public IConfig, public IPlacementOffer {
public:
    std::string_view ConfigName() const override { return "placementOfferLobbySelectableHero"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    const IConfig* Config() const override { return this; }

    static const ConfigDeclaration<PlacementOfferLobbySelectableHeroConfig>& Declaration() {
        using D = ConfigDeclaration<PlacementOfferLobbySelectableHeroConfig>;
        static const D declaration{
            D::Field<&PlacementOfferLobbySelectableHeroConfig::key_>("key", "Key"),
            D::Children<&PlacementOfferLobbySelectableHeroConfig::Config>("Config"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
