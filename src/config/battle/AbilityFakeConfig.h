#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A placeholder ability with no table row: a fresh, empty description row and no
// characteristics. A boss level without a default attack gets one.
class AbilityFakeConfig final : public IAbility {
public:
    AbilityFakeConfig() : info_(std::make_unique<AbilityInfoConfig>()) {}

    const std::string& Key() const override { return key_; }
    AbilityInfoConfig* AbilityInfoIdRef() const override { return info_.get(); }
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t) const override { return {}; }
    SpellDescriptionValue GetConstantCharacteristic() const override { return {}; }

private:
    std::string key_;
    std::unique_ptr<AbilityInfoConfig> info_;
};

}  // namespace Model::Configs
