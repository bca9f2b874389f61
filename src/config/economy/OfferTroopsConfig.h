#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

// A row of the table "offerTroops".
class OfferTroopsConfig : public IConfig, public IOffer {
public:
    std::string_view ConfigName() const override { return "offerTroops"; }

    const std::string& Key() const override { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<OfferTroopsConfig>& Declaration() {
        using D = ConfigDeclaration<OfferTroopsConfig>;
        static const D declaration{
            D::Field<&OfferTroopsConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
