/*
 * Resolves which skin a hero wears and records choices and unlocks in the save section. Reading
 * goes from GetSelectedHeroSkin to GetHeroSkin, which checks the key against the config and falls
 * back to the primary skin, so an outdated saved key does not break the lookup. Writing stores
 * keys only, never row pointers. Initialize must come before any other call.
 */
#include "meta/army/HeroSkinManager.h"

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"
#include "services/ILogger.h"

namespace Meta::Managers {

using Model::Configs::HeroConfig;
using Model::Configs::HeroSkinConfig;

void HeroSkinManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // A borrowed pointer into the save section; it is not owned here and must stay valid as long
    // as this manager is used.
    data_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                 ->GetRequired<SaveData::HeroSkin::HeroSkinData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    logger_.emplace(serviceLocator);
}

HeroSkinConfig* HeroSkinManager::GetSelectedHeroSkin(const HeroConfig& hero) const {
    std::optional<std::string> skinKey = data_->GetSelectedHeroSkin(hero.Key());
    // A missing key and an empty one both mean that nothing was chosen. Replacing them here avoids
    // the warning that GetHeroSkin would log for them.
    if (!skinKey || skinKey->empty()) {
        skinKey = hero.PrimarySkinId();
    }
    return GetHeroSkin(hero, skinKey);
}

HeroSkinConfig* HeroSkinManager::GetHeroSkin(const HeroConfig& hero,
                                             const std::optional<std::string>& skinKey) const {
    HeroSkinConfig* skin = nullptr;
    // Rows live at stable addresses, so the owner is compared by identity.
    if (skinKey && !skinKey->empty() && configManager_->HeroSkinTable()->TryGetValue(*skinKey, skin) &&
        skin != nullptr && skin->HeroIdRef() == &hero) {
        return skin;
    }
    // Reached for a null or empty key, an unknown key, or a skin that belongs to another hero.
    logger_->Instance()->LogWarning("Skin '" + skinKey.value_or(std::string()) + "' is not found for hero '" +
                                    hero.Key() + "'. Picking primary skin '" +
                                    hero.PrimarySkinId().value_or(std::string()) + "'");
    return hero.PrimarySkinIdRef();
}

void HeroSkinManager::SetSelectedHeroSkin(const std::string& heroKey,
                                          const std::optional<std::string>& skinKey) {
    HeroConfig* hero = nullptr;
    if (!configManager_->HeroTable()->TryGetValue(heroKey, hero) || hero == nullptr) {
        throw Ember::GameLogicMetaException("Unknown hero: " + heroKey);
    }
    const std::string key = skinKey.value_or(std::string());
    // The has_value test matters because two empty optionals compare equal: without it, a null key
    // would match a hero that has no primary skin.
    if (data_->IsSkinUnlocked(key) || (skinKey.has_value() && skinKey == hero->PrimarySkinId())) {
        data_->SetSelectedHeroSkin(heroKey, key);
    }
}

bool HeroSkinManager::IsSkinUnlocked(const HeroSkinConfig& skin) {
    // Only the stored unlocks are asked; the exception for primary skins is made in
    // SetSelectedHeroSkin, not here.
    return data_->IsSkinUnlocked(skin.Key());
}

void HeroSkinManager::MarkSkinUnlocked(const HeroSkinConfig& skin) {
    data_->MarkSkinUnlocked(skin.Key());
}

bool HeroSkinManager::IsNewSkin(const HeroSkinConfig& skin) const {
    return data_->IsNewSkin(skin.Key());
}

}  // namespace Meta::Managers
