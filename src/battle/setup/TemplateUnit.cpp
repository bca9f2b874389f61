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
    : _serviceLocator(&serviceLocator), _key(std::move(key)) {
    for (int32_t level = 0; level < 10; ++level) {
        auto stats = std::make_unique<ForcedStatValues>(level, 0, 0, 0, F64::Zero, F64::Zero, 0, F64::Zero, 0,
                                                        F64::Zero, F64::Zero, 0, std::vector<Model::Configs::IAbility*>{},
                                                        nullptr, nullptr, 0, 0);
        _levelStats.Add(level, stats.get());
        _ownedStats.push_back(std::move(stats));
    }
}

std::unique_ptr<Unit> TemplateUnit::Create(std::string squadGuid, std::string key, CharacterGroup group,
                                           IServiceLocator& serviceLocator) {
    auto config = std::make_shared<const TemplateUnit>(std::move(key), serviceLocator);
    // The stats share the template's lifetime.
    std::shared_ptr<const Model::Configs::IUnitStats> stats(config, config->_levelStats.Item(0));
    return std::make_unique<Unit>(std::move(squadGuid), -1, config, std::move(stats), FixMath::F64Vec3::Zero(),
                                  FixMath::F64Quat::Identity(), group, serviceLocator);
}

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
    if (!_rarity.IsResolved) {
        _rarity.IsResolved = true;
        _rarity.Value = Find<Model::Configs::RarityConfig>(
            _serviceLocator->GetInstance<Model::Configs::IConfigManager>()->RarityTable(), *RarityId());
    }
    return _rarity.Value;
}

Model::Configs::LocalizationConfig* TemplateUnit::NameRef() const {
    if (!_name.IsResolved) {
        _name.IsResolved = true;
        _name.Value = Find<Model::Configs::LocalizationConfig>(
            _serviceLocator->GetInstance<Model::Configs::IConfigManager>()->LocalizationTable(), NameKey);
    }
    return _name.Value;
}

Model::Configs::LocalizationConfig* TemplateUnit::DescriptionRef() const {
    if (!_description.IsResolved) {
        _description.IsResolved = true;
        _description.Value = Find<Model::Configs::LocalizationConfig>(
            _serviceLocator->GetInstance<Model::Configs::IConfigManager>()->LocalizationTable(), DescriptionKey);
    }
    return _description.Value;
}

Model::Configs::ResourceBundleSpriteConfig* TemplateUnit::IconRef() const {
    if (!_icon.IsResolved) {
        _icon.IsResolved = true;
        _icon.Value = Find<Model::Configs::ResourceBundleSpriteConfig>(
            _serviceLocator->GetInstance<Model::Configs::IConfigManager>()->ResourceBundleSpriteTable(), IconKey);
    }
    return _icon.Value;
}

}  // namespace Battle
