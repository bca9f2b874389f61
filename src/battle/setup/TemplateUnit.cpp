/*
 * Builds a unit config in code instead of reading it from a table row, and wraps a ready unit
 * around it. The constructor fills the level stats with zeroed entries that the template owns.
 * Rarity, name, description and icon still come from the config tables: they are looked up through
 * the stored service locator on first request and cached, so the locator must outlive the
 * template.
 */
#include "battle/setup/TemplateUnit.h"

#include "battle/world/Unit.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

using FixMath::F64;
using Model::Configs::ForcedStatValues;

namespace {

template <class Row, class Table>
Row* Find(Table* table, const std::string& key) {
    Row* row = nullptr;
    if (table != nullptr) {
        table->TryGetValue(key, row);
    }
    return row;
}

}  // namespace

TemplateUnit::TemplateUnit(std::string key, IServiceLocator& serviceLocator)
    : serviceLocator_(&serviceLocator), key_(std::move(key)) {
    for (int32_t level = 0; level < 10; ++level) {
        auto stats = std::make_unique<ForcedStatValues>(level, 0, 0, 0, F64::Zero, F64::Zero, 0, F64::Zero, 0,
                                                        F64::Zero, F64::Zero, 0, std::vector<Model::Configs::IAbility*>{},
                                                        nullptr, nullptr, 0, 0);
        // The map gets the plain pointer and ownedStats_ the ownership, in that order, because
        // stats is empty after the move. Growth of the vector moves only the owning pointers, so
        // the addresses in the map stay valid.
        levelStats_.Add(level, stats.get());
        ownedStats_.push_back(std::move(stats));
    }
}

std::unique_ptr<Unit> TemplateUnit::Create(std::string squadGuid, std::string key, CharacterGroup group,
                                           IServiceLocator& serviceLocator) {
    // Each call builds its own template, so two units with the same key share no stats or cached
    // lookups. The config pointer and the stats pointer below count on one control block, so
    // holding either keeps the whole template alive.
    auto config = std::make_shared<const TemplateUnit>(std::move(key), serviceLocator);
    // The stats share the template's lifetime.
    std::shared_ptr<const Model::Configs::IUnitStats> stats(config, config->levelStats_.Item(0));
    return std::make_unique<Unit>(std::move(squadGuid), -1, config, std::move(stats), FixMath::F64Vec3::Zero(),
                                  FixMath::F64Quat::Identity(), group, serviceLocator);
}

// The accessor returns a reference, so the value lives in a function-local static that all
// templates share; a temporary would dangle.
const std::optional<std::string>& TemplateUnit::SquadInfoName() const {
    static const std::optional<std::string> value = "template_unit";
    return value;
}

const std::optional<std::string>& TemplateUnit::RarityId() const {
    static const std::optional<std::string> value = "common";
    return value;
}

const std::optional<std::string>& TemplateUnit::AttackType() const {
    static const std::optional<std::string> value = "Melee";
    return value;
}

const std::optional<std::string>& TemplateUnit::FactionId() const {
    static const std::optional<std::string> value = std::string();
    return value;
}

Model::Configs::RarityConfig* TemplateUnit::RarityIdRef() const {
    // A separate flag marks the lookup as done, since a null Value is also a valid result. A row
    // added to the table after the first call is therefore not picked up.
    if (!rarity_.IsResolved) {
        rarity_.IsResolved = true;
        rarity_.Value = Find<Model::Configs::RarityConfig>(
            serviceLocator_->GetInstance<Model::Configs::IConfigManager>()->RarityTable(), *RarityId());
    }
    return rarity_.Value;
}

Model::Configs::LocalizationConfig* TemplateUnit::NameRef() const {
    if (!name_.IsResolved) {
        name_.IsResolved = true;
        // The key is the class constant and not the template's own key_, so templates created
        // under different keys resolve to the same name row.
        name_.Value = Find<Model::Configs::LocalizationConfig>(
            serviceLocator_->GetInstance<Model::Configs::IConfigManager>()->LocalizationTable(), NameKey);
    }
    return name_.Value;
}

Model::Configs::LocalizationConfig* TemplateUnit::DescriptionRef() const {
    if (!description_.IsResolved) {
        description_.IsResolved = true;
        description_.Value = Find<Model::Configs::LocalizationConfig>(
            serviceLocator_->GetInstance<Model::Configs::IConfigManager>()->LocalizationTable(), DescriptionKey);
    }
    return description_.Value;
}

Model::Configs::ResourceBundleSpriteConfig* TemplateUnit::IconRef() const {
    if (!icon_.IsResolved) {
        icon_.IsResolved = true;
        icon_.Value = Find<Model::Configs::ResourceBundleSpriteConfig>(
            serviceLocator_->GetInstance<Model::Configs::IConfigManager>()->ResourceBundleSpriteTable(), IconKey);
    }
    return icon_.Value;
}

}  // namespace Battle
