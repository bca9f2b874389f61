#pragma once
// The small hero widgets every hero screen shows: the header with rarity, faction and level,
// the name label, the light switch of the model's stage, and the level bar's source over the
// player's saved hero.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "client/ui/framework/UIHeroProgressLevel.h"
#include "client/util/SerializableDictionary.h"
#include "config/economy/RarityConfigExtension.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class HeroConfig;
}
namespace Platform {
class Image;
class Label;
class Light;
class Sprite;
}  // namespace Platform

namespace Client {

// Levels and bounds of one hero as the player has it saved.
class DefaultHeroDataSource final : public IUIProgressLevelDataSource {
public:
    DefaultHeroDataSource();
    ~DefaultHeroDataSource() override;

    void SetHeroConfig(const Model::Configs::HeroConfig* hero) { heroConfig_ = hero; }
    const Model::Configs::HeroConfig* HeroConfig() const { return heroConfig_; }

    // The saved level; the argument is not read.
    int32_t Level(int32_t experience) override;
    std::pair<int32_t, int32_t> Bounds(int32_t level) override;
    bool IsUpgradeAvailable(int32_t experience) override;
    bool IsMaxLevel() override;

private:
    const Model::Configs::HeroConfig* heroConfig_ = nullptr;
};

class UIHeroHeader : public Platform::Component {
public:
    struct UIRaritySettings {
        Platform::Color PrimaryColor{1.0f, 1.0f, 1.0f, 1.0f};
        Platform::Color SecondaryColor{1.0f, 1.0f, 1.0f, 1.0f};
        std::shared_ptr<const Platform::Sprite> Icon;
        static const Platform::SerializedMembers<UIRaritySettings>& Serialized();
    };

    UIHeroHeader();
    ~UIHeroHeader() override;

    void SetHero(const Model::Configs::HeroConfig& hero);
    void SetLevel(int32_t level);

    SerializableDictionary<Model::Configs::RarityType, UIRaritySettings> raritySettings_;
    static const Platform::SerializedMembers<UIHeroHeader>& Serialized();

    // Layout references.
    std::weak_ptr<Platform::Label> heroName_;
    std::weak_ptr<Platform::Image> heroLevelBg_;
    std::weak_ptr<Platform::Label> heroLevel_;
    std::weak_ptr<Platform::Label> heroLevelCaption_;
    std::weak_ptr<Platform::Label> heroRarityCaption_;
    std::weak_ptr<Platform::Image> factionIcon_;
    std::weak_ptr<Platform::Label> factionCaption_;
};

class UIHeroName : public Platform::Component, public IGachaHeroName {
public:
    UIHeroName();
    ~UIHeroName() override;
    void SetName(const std::string& text) override;
    static const Platform::SerializedMembers<UIHeroName>& Serialized();

    std::weak_ptr<Platform::Label> nameText_;
};

// While enabled, every other light of the loaded scenes is off; disabling turns back on
// exactly the ones it turned off.
class UILightsSwitcher : public Platform::Component {
public:
    UILightsSwitcher();
    ~UILightsSwitcher() override;

    std::vector<std::weak_ptr<Platform::Light>> lights_;
    const std::vector<Platform::NodeHandle>& SwitchedOff() const { return prevLights_; }
    static const Platform::SerializedMembers<UILightsSwitcher>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Platform::NodeHandle> prevLights_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroHeader::UIRaritySettings, "Client.UIHeroHeader.UIRaritySettings")
EMBER_TYPE_NAME(Client::UIHeroHeader, "Client.UIHeroHeader")
EMBER_TYPE_NAME(Client::UIHeroName, "Client.UIHeroName")
EMBER_TYPE_NAME(Client::UILightsSwitcher, "Client.UILightsSwitcher")
