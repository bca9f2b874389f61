#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IUnit.h"

namespace Model::Configs {

// A row of the table "troops".
class TroopsConfig : public IConfig, public IUnit {
public:
    std::string_view ConfigName() const override { return "troops"; }

    const std::string& Key() const override { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Not read from the data yet.
    const std::optional<std::string>& SquadInfoName() const override { return none_; }
    const std::optional<std::string>& RarityId() const override { return none_; }
    const LevelStatsMap& LevelStats() const override { return levelStats_; }
    int32_t Order() const override { return 0; }
    const std::optional<std::string>& AttackType() const override { return none_; }
    int32_t KillReward() const override { return 0; }
    RarityConfig* RarityIdRef() const override { return nullptr; }
    LocalizationConfig* NameRef() const override { return nullptr; }
    ResourceBundleSpriteConfig* IconRef() const override { return nullptr; }
    ::Meta::Army::SquadType SquadType() const override { return ::Meta::Army::SquadType::TROOP; }
    int32_t MaxLevel() const override { return 0; }
    int32_t StoppingDistance() const override { return 0; }
    int32_t NavigationPriority() const override { return 0; }
    int32_t NavigationMask() const override { return 0; }
    float CollisionRadius() const override { return 0; }
    bool IsEngagementMovement() const override { return false; }
    bool IsNavigationStatic() const override { return false; }
    const std::optional<std::string>& FactionId() const override { return none_; }

    static const ConfigDeclaration<TroopsConfig>& Declaration() {
        using D = ConfigDeclaration<TroopsConfig>;
        static const D declaration{
            D::Field<&TroopsConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::optional<std::string> none_;
    LevelStatsMap levelStats_;
};

}  // namespace Model::Configs
