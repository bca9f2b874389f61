/*
 * Turns the active hero into the key of its level row, and turns such a key back into a level and
 * an avatar key. The text is only a key, so both directions depend on the config tables: writing
 * looks up the row by the hero's current level, while reading finds the row by its key and then
 * searches the avatars for the row's hero. Initialize must run before either call.
 */
#include "meta/army/HeroDataSerializer.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/economy/AvatarConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/ServiceRequire.h"

namespace Meta::Managers {

void HeroDataSerializer::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    heroesManager_ = Detail::Require<HeroesManager>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
}

std::optional<std::string> HeroDataSerializer::GetSerializedActiveHeroData() const {
    const Model::Configs::HeroConfig* hero = heroesManager_->GetActiveHeroConfig();
    if (hero == nullptr) {
        return std::nullopt;
    }
    const int32_t level = heroesManager_->GetLevel(*hero);
    Model::Configs::HeroLevelConfig* row = nullptr;
    // A level without a row throws instead of giving null, because null already means that no hero
    // is active.
    if (!hero->Levels().TryGetValue(level, row) || row == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Could not find level config for hero '{0}' of level {1}", hero->Key(), level));
    }
    return row->Key();
}

SerializedHeroData HeroDataSerializer::ParseHeroData(const std::optional<std::string>& text) const {
    Model::Configs::HeroLevelConfig* row = nullptr;
    if (!text || text->empty() || !configManager_->HeroLevelTable()->TryGetValue(*text, row) ||
        row == nullptr) {
        return {};
    }
    SerializedHeroData result;
    result.HeroLevel = row->Level();
    for (const auto& [key, avatar] : *configManager_->AvatarTable()) {
        // Avatars that require no unit are skipped. The first match in table order wins; with no
        // match the avatar stays null and the level is still returned.
        if (avatar->RequiredUnitId().has_value() && avatar->RequiredUnitId() == row->HeroId()) {
            result.HeroAvatar = avatar->Key();
            break;
        }
    }
    return result;
}

}  // namespace Meta::Managers
