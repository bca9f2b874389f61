#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/IRewardBattlePass.h"
#include "config/economy/IRewardGloryRoad.h"
#include "config/economy/IRewardRoulette.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/IRewardLibrary.h"

namespace Model::Configs {

// A row of the table "rewardCurrency".
class RewardCurrencyConfig : public IConfig, public IRewardBattlePass, public IRewardGloryRoad, public IRewardRoulette, public IRewardLine, public IRewardLibrary {
public:
    std::string_view ConfigName() const override { return "rewardCurrency"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<RewardCurrencyConfig>& Declaration() {
        using D = ConfigDeclaration<RewardCurrencyConfig>;
        static const D declaration{
            D::Field<&RewardCurrencyConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
