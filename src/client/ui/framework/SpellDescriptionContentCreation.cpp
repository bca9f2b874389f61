/*
 * Gathers an ability's characteristic values over the levels of a unit or a hero talent and turns
 * them into tooltip content and text. Both content builders sort their rows by level, collect the
 * values into one flat list and pass it to Group, which makes one series per characteristic name.
 * The unit path also drops blacklisted values on the way. The text helpers are independent of this
 * and format colours, numbers and level series as rich text.
 */
#include "client/ui/framework/SpellDescriptionContentCreation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/IUnit.h"
#include "config/battle/IUnitStats.h"

namespace Client {

using Model::Configs::SpellDescription;
using Model::Configs::SpellDescriptionContent;
using Model::Configs::SpellDescriptionValue;

SpellDescriptionContentCreationSettings::SpellDescriptionContentCreationSettings() = default;
SpellDescriptionContentCreationSettings::SpellDescriptionContentCreationSettings(
    std::vector<SpellDescriptionBlacklistEntry> entries)
    : blacklistedEntries_(std::move(entries)) {}
SpellDescriptionContentCreationSettings::~SpellDescriptionContentCreationSettings() = default;

// Unit key, ability key and characteristic name must all match within the same entry, exactly and
// with case. Several entries may exist for one ability, as any match is enough. A value without a
// name is compared as an empty name.
bool SpellDescriptionContentCreationSettings::IsBlacklisted(const SpellDescriptionValue& value,
                                                            const std::string& abilityInfoKey,
                                                            const std::string& unitKey) const {
    const std::string name = value.Name.value_or(std::string());
    return std::any_of(blacklistedEntries_.begin(), blacklistedEntries_.end(), [&](const auto& entry) {
        return entry.UnitKey == unitKey && entry.AbilityInfoKey == abilityInfoKey &&
               std::find(entry.BlackList.begin(), entry.BlackList.end(), name) != entry.BlackList.end();
    });
}

// Keeps the input order inside each group, so callers pass values already sorted by level: A 10, B
// 1, A 20 becomes A with 10 and 20, then B with 1.
std::vector<SpellDescription> SpellDescriptionContentCreation::Group(const std::vector<SpellDescriptionValue>& values) {
    std::vector<SpellDescription> groups;
    for (const SpellDescriptionValue& value : values) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const SpellDescription& g) { return g.Name == value.Name; });
        if (group == groups.end()) {
            // The descriptions start as an empty list rather than as no list, since the push below
            // dereferences them.
            groups.emplace_back(value.Name, std::vector<float>{}, std::vector<std::optional<std::string>>{});
            // Adding a group may reallocate the vector and invalidate the iterator, so it is taken
            // afresh.
            group = groups.end() - 1;
        }
        // Both lists grow together, which keeps a value and its description at the same index.
        group->Values.push_back(value.Value);
        group->UniqueDescriptions->push_back(value.UniqueDescription);
    }
    return groups;
}

namespace {

// Shared last step of both builders. An ability without an info row gets no title or description
// and counts as inactive, but its values are still grouped.
SpellDescriptionContent MakeContent(const Model::Configs::IAbility& ability, int32_t level,
                                    const std::vector<SpellDescriptionValue>& values) {
    const Model::Configs::AbilityInfoConfig* info = ability.AbilityInfoIdRef();
    std::optional<std::string> title;
    std::optional<std::string> description;
    bool isActive = false;
    if (info != nullptr) {
        title = info->Title_Localized();
        description = info->Desctiption_Localized();
        isActive = info->IsActive();
    }
    return SpellDescriptionContent(std::move(title), std::move(description), level, isActive,
                                   SpellDescriptionContentCreation::Group(values),
                                   ability.GetConstantCharacteristic());
}

}  // namespace

SpellDescriptionContent SpellDescriptionContentCreation::GetSpellDescriptionContent(
    const Model::Configs::IAbility& ability, const Model::Configs::IUnit& unit, int32_t level,
    const SpellDescriptionContentCreationSettings& settings) {
    std::vector<const Model::Configs::IUnitStats*> stats;
    for (const auto& entry : unit.LevelStats()) {
        if (entry.second != nullptr) stats.push_back(entry.second);
    }
    // Level order here becomes the order of the values in each group, which the highlighting by
    // position in CharacteristicValues builds on. The stable sort keeps rows of equal level in
    // their incoming order.
    std::stable_sort(stats.begin(), stats.end(), [](const auto* a, const auto* b) { return a->Level() < b->Level(); });

    const Model::Configs::AbilityInfoConfig* info = ability.AbilityInfoIdRef();
    const std::string infoKey = info != nullptr ? info->Key() : std::string();
    std::vector<SpellDescriptionValue> values;
    for (const Model::Configs::IUnitStats* levelStat : stats) {
        // Rows live at stable addresses: the same description row is the same object.
        const auto& abilities = levelStat->Abilities();
        const auto found = std::find_if(abilities.begin(), abilities.end(), [&](const Model::Configs::IAbility* a) {
            return a != nullptr && a->AbilityInfoIdRef() == info;
        });
        // A level on which the unit lacks the ability adds no values.
        if (found == abilities.end()) continue;
        for (SpellDescriptionValue& value : (*found)->GetCharacteristics(levelStat->Level())) {
            // The blacklist is asked before the move, which may leave the value without its name.
            if (!settings.IsBlacklisted(value, infoKey, unit.Key())) values.push_back(std::move(value));
        }
    }
    return MakeContent(ability, level, values);
}

SpellDescriptionContent SpellDescriptionContentCreation::GetSpellDescriptionContent(
    const Model::Configs::HeroTalentConfig& heroTalent, int32_t level,
    const std::vector<const Model::Configs::HeroTalentLevelConfig*>& talentLevels) {
    std::vector<const Model::Configs::HeroTalentLevelConfig*> rows;
    for (const auto* row : talentLevels) {
        // Null rows and rows of other talents are skipped, so the caller can pass a whole table.
        if (row != nullptr && row->HeroTalentId() == heroTalent.Key()) rows.push_back(row);
    }
    if (rows.empty()) {
        throw Ember::GameDesignException("Can't create spell description content, no talent levels available for " +
                                         heroTalent.Key());
    }
    // Taken before the sort, so title, description and constant characteristic come from the first
    // matching row as passed in. With rows of levels 3, 1, 2 they come from level 3, while the
    // values run 1, 2, 3.
    const Model::Configs::IAbility* first = rows.front()->AbilityIdRef();
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Level() < b->Level(); });
    std::vector<SpellDescriptionValue> values;
    for (const auto* row : rows) {
        const Model::Configs::IAbility* ability = row->AbilityIdRef();
        if (ability == nullptr) continue;
        for (SpellDescriptionValue& value : ability->GetCharacteristics(row->Level())) values.push_back(std::move(value));
    }
    // Without an ability on that first row there is no title or description, yet values found on
    // the other rows are still returned.
    if (first == nullptr) {
        return SpellDescriptionContent(std::nullopt, std::nullopt, level, false, Group(values), SpellDescriptionValue());
    }
    return MakeContent(*first, level, values);
}

std::string SpellDescriptionText::ColorHex(const Platform::Color& color) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (float channel : std::array<float, 4>{color.r, color.g, color.b, color.a}) {
        // NaN is replaced first because clamp would let it through and lround has no meaningful
        // result for it.
        const float clamped = std::clamp(std::isnan(channel) ? 0.0f : channel, 0.0f, 1.0f);
        // Rounds to the nearest byte: 0.5 * 255 = 127.5 becomes 128, written as 80.
        const int byte = static_cast<int>(std::lround(clamped * 255.0f));
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0xF]);
    }
    return text;
}

std::string SpellDescriptionText::Number(float value) {
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminator, so the end pointer sets the length. The buffer is larger than
    // any float's shortest form.
    return std::string(buffer.data(), result.ptr);
}

std::string SpellDescriptionText::CharacteristicValues(int32_t currentLevel, const std::vector<float>& values,
                                                       const std::string& colorCurrentHex) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += "/ ";
        const std::string number = Number(values[i]);
        // Compared in 64 bits so that subtracting 1 cannot overflow. Level 2 marks index 1; level
        // 0 or one past the end marks nothing.
        if (static_cast<int64_t>(i) == int64_t{currentLevel} - 1) {
            text += "<color=#" + colorCurrentHex + ">" + number + "</color>";
        } else {
            text += number;
        }
    }
    return text;
}

std::string SpellDescriptionText::StatsLine(const std::vector<std::pair<int32_t, int32_t>>& levelValues, int32_t level,
                                            const std::string& colorDefaultHex, const std::string& colorCurrentHex) {
    const int32_t highlighted = level < 2 ? 1 : level;
    std::string text = "<color=#" + colorDefaultHex + ">";
    for (const auto& [entryLevel, value] : levelValues) {
        if (entryLevel == highlighted) {
            // Closes the default colour before the highlighted value and reopens it after, so the
            // spans never nest and the closing tag at the end always has a partner. For values 10
            // and 20 at level 2, the text reads 10/ 20/ with only the 20 in the current colour.
            text += "</color><color=#" + colorCurrentHex + ">" + std::to_string(value) + "</color><color=#" +
                    colorDefaultHex + ">/ ";
        } else {
            text += std::to_string(value) + "/ ";
        }
    }
    return text + "</color>";
}

std::string SpellDescriptionText::ConstantValue(float value) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The integer cast then removes
    // the decimals.
    return Ember::Format("{0}", static_cast<int64_t>(std::round(static_cast<double>(value))));
}

}  // namespace Client
