#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {

// The reward line the missions roulette uses over a range of counter values.
class HeadHunt2RoulleteConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "headHunt2Roullete"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The mode hands on the id text itself.
    const std::string& RouletteLinkId() const { return rouletteLinkId_; }
    void SetRouletteLinkId(std::string value) { rouletteLinkId_ = std::move(value); }
    RouletteLinkConfig* RouletteLinkIdRef() const {
        return rouletteLinkIdRef_.Get(*this, rouletteLinkId_, &IConfigManager::RouletteLinkTable);
    }

    // Read by the prewarm only.
    const std::string& CounterId() const { return counterId_; }
    void SetCounterId(std::string value) { counterId_ = std::move(value); }
    CounterConfig* CounterIdRef() const {
        return counterIdRef_.Get(*this, counterId_, &IConfigManager::CounterTable);
    }

    // Inclusive bounds of the counter values the row covers.
    int32_t MinCounter() const { return minCounter_; }
    void SetMinCounter(int32_t value) { minCounter_ = value; }

    int32_t MaxCounter() const { return maxCounter_; }
    void SetMaxCounter(int32_t value) { maxCounter_ = value; }

    static const ConfigDeclaration<HeadHunt2RoulleteConfig>& Declaration() {
        using D = ConfigDeclaration<HeadHunt2RoulleteConfig>;
        using C = HeadHunt2RoulleteConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::rouletteLinkId_, &C::RouletteLinkIdRef>("rouletteLinkId", "RouletteLinkId"),
            D::Reference<&C::counterId_, &C::CounterIdRef>("counterId", "CounterId"),
            D::Field<&C::minCounter_>("minCounter", "MinCounter"),
            D::Field<&C::maxCounter_>("maxCounter", "MaxCounter"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string rouletteLinkId_;
    std::string counterId_;
    int32_t minCounter_ = 0;
    int32_t maxCounter_ = 0;
    LazyRef<RouletteLinkConfig> rouletteLinkIdRef_;
    LazyRef<CounterConfig> counterIdRef_;
};

}  // namespace Model::Configs
