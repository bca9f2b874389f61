#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/IScheduleItem.h"

namespace Model::Configs {

// A row of the table "scheduleOffer".
class ScheduleOfferConfig : public IConfig, public IScheduleItem {
public:
    std::string_view ConfigName() const override { return "scheduleOffer"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<ScheduleOfferConfig>& Declaration() {
        using D = ConfigDeclaration<ScheduleOfferConfig>;
        static const D declaration{
            D::Field<&ScheduleOfferConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
