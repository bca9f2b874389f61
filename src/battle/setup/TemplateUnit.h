#pragma once
// A built-in unit kind with zeroed stats, for abilities that need a unit standing for
// themselves as a damage source. Its level stats cover levels 0 to 9; its units have 0 health.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/IUnit.h"

namespace Battle {

class Unit;

class TemplateUnit final : public ::Model::Configs::IUnit {
public:
    TemplateUnit(std::string key, IServiceLocator& serviceLocator);

    // A new unit of a new template: squad id -1, level-0 stats, at the origin, unturned.
    static std::unique_ptr<Unit> Create(std::string squadGuid, std::string key, CharacterGroup group,
                                        IServiceLocator& serviceLocator);

    const std::string& Key() const override { return key_; }
    const std::optional<std::string>& SquadInfoName() const override;
    const std::optional<std::string>& RarityId() const override;
    const LevelStatsMap& LevelStats() const override { return levelStats_; }
    int32_t Order() const override { return 0; }
    const std::optional<std::string>& AttackType() const override;
    int32_t KillReward() const override { return 0; }
    ::Model::Configs::RarityConfig* RarityIdRef() const override;
    ::Model::Configs::LocalizationConfig* NameRef() const override;
    ::Model::Configs::LocalizationConfig* DescriptionRef() const;
    ::Model::Configs::ResourceBundleSpriteConfig* IconRef() const override;
    ::Meta::Army::SquadType SquadType() const override { return ::Meta::Army::SquadType::NONE; }
    int32_t MaxLevel() const override { return 1; }
    int32_t StoppingDistance() const override { return 1; }
    int32_t NavigationPriority() const override { return 1; }
    int32_t NavigationMask() const override { return 0; }
    float CollisionRadius() const override { return 0; }
    bool IsEngagementMovement() const override { return false; }
    bool IsNavigationStatic() const override { return true; }
    const std::optional<std::string>& FactionId() const override;

    static constexpr const char* NameKey = "caption_internal_unit";
    static constexpr const char* DescriptionKey = "description_internal_unit";
    static constexpr const char* IconKey = "infantryIcon";

private:
    // Looked up once; a miss is remembered too.
    template <class Row>
    struct Resolved {
        Row* Value = nullptr;
        bool IsResolved = false;
    };

    IServiceLocator* serviceLocator_;
    std::string key_;
    LevelStatsMap levelStats_;
    std::vector<std::unique_ptr<::Model::Configs::ForcedStatValues>> ownedStats_;
    mutable Resolved<::Model::Configs::RarityConfig> rarity_;
    mutable Resolved<::Model::Configs::LocalizationConfig> name_;
    mutable Resolved<::Model::Configs::LocalizationConfig> description_;
    mutable Resolved<::Model::Configs::ResourceBundleSpriteConfig> icon_;
};

}  // namespace Battle
