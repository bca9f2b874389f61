#pragma once
// The active hero as a short text for boss leaderboards, and back.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Managers {

class HeroesManager;

struct SerializedHeroData {
    // An avatar row key, or null.
    std::optional<std::string> HeroAvatar;
    // 0 when unknown.
    int32_t HeroLevel = 0;
};

class HeroDataSerializer : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The key of the active hero's level row; null without an active hero. Throws
    // GameDesignException when the hero has no row for its level.
    std::optional<std::string> GetSerializedActiveHeroData() const;
    // {null, 0} unless the text is a level row key.
    SerializedHeroData ParseHeroData(const std::optional<std::string>& text) const;

private:
    std::shared_ptr<HeroesManager> heroesManager_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::SerializedHeroData, "Meta.Managers.SerializedHeroData")
EMBER_TYPE_NAME(Meta::Managers::HeroDataSerializer, "Meta.Managers.HeroDataSerializer")
