#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

// A row of the table "offerSubscription".
class OfferSubscriptionConfig : public IConfig, public IOffer {
public:
    std::string_view ConfigName() const override { return "offerSubscription"; }

    const std::string& Key() const override { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<OfferSubscriptionConfig>& Declaration() {
        using D = ConfigDeclaration<OfferSubscriptionConfig>;
        static const D declaration{
            D::Field<&OfferSubscriptionConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
