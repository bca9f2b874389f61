#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

// A row of the table "placementOfferLobbyCurrency".
class PlacementOfferLobbyCurrencyConfig : public IConfig, public IPlacementOffer {
public:
    std::string_view ConfigName() const override { return "placementOfferLobbyCurrency"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    const IConfig* Config() const override { return this; }

    static const ConfigDeclaration<PlacementOfferLobbyCurrencyConfig>& Declaration() {
        using D = ConfigDeclaration<PlacementOfferLobbyCurrencyConfig>;
        static const D declaration{
            D::Field<&PlacementOfferLobbyCurrencyConfig::key_>("key", "Key"),
            D::Children<&PlacementOfferLobbyCurrencyConfig::Config>("Config"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
