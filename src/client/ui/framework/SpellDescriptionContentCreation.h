#pragma once
// Builds the level-by-level description of an ability for the tooltips: from the ability a
// unit carries on each of its levels, or from the level rows of a hero talent.

#include <cstdint>
#include <string>
#include <vector>

#include "config/battle/SpellDescriptionContent.h"
#include "platform/Color.h"

namespace Model::Configs {
class IAbility;
class IUnit;
class HeroTalentConfig;
class HeroTalentLevelConfig;
}  // namespace Model::Configs

namespace Client {

// Characteristics hidden for one ability of one unit.
struct SpellDescriptionBlacklistEntry {
    std::string UnitKey;
    std::string AbilityInfoKey;
    std::vector<std::string> BlackList;
};

class SpellDescriptionContentCreationSettings {
public:
    SpellDescriptionContentCreationSettings();
    explicit SpellDescriptionContentCreationSettings(std::vector<SpellDescriptionBlacklistEntry> entries);
    ~SpellDescriptionContentCreationSettings();

    bool IsBlacklisted(const Model::Configs::SpellDescriptionValue& value, const std::string& abilityInfoKey,
                       const std::string& unitKey) const;

private:
    std::vector<SpellDescriptionBlacklistEntry> blacklistedEntries_;
};

class SpellDescriptionContentCreation {
public:
    // The ability as the unit has it on each of its levels, grouped by characteristic.
    static Model::Configs::SpellDescriptionContent GetSpellDescriptionContent(
        const Model::Configs::IAbility& ability, const Model::Configs::IUnit& unit, int32_t level,
        const SpellDescriptionContentCreationSettings& settings);
    // The talent's level rows (any order; only the talent's own are read). Throws
    // GameDesignException when the talent has none.
    static Model::Configs::SpellDescriptionContent GetSpellDescriptionContent(
        const Model::Configs::HeroTalentConfig& heroTalent, int32_t level,
        const std::vector<const Model::Configs::HeroTalentLevelConfig*>& talentLevels);

    // Values grouped by name in the order each name first occurs.
    static std::vector<Model::Configs::SpellDescription> Group(
        const std::vector<Model::Configs::SpellDescriptionValue>& values);
};

// The texts of the tooltips.
class SpellDescriptionText {
public:
    // Eight hexadecimal digits, RRGGBBAA.
    static std::string ColorHex(const Platform::Color& color);
    // The shortest text that reads back, invariant culture.
    static std::string Number(float value);
    // "10/ <color=#..>20</color>/ 30" with the value of currentLevel (1-based) highlighted.
    static std::string CharacteristicValues(int32_t currentLevel, const std::vector<float>& values,
                                            const std::string& colorCurrentHex);
    // One stat per level; levels 0 and 1 highlight level 1.
    static std::string StatsLine(const std::vector<std::pair<int32_t, int32_t>>& levelValues, int32_t level,
                                 const std::string& colorDefaultHex, const std::string& colorCurrentHex);
    // A constant characteristic's value, no decimals.
    static std::string ConstantValue(float value);
};

}  // namespace Client
