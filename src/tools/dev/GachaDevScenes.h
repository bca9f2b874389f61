#pragma once
// The card-draw test scenes: one plays chest openings with fixed, made-up drops and resolves
// the cards' icons, names and rarities itself; the other builds an empty chest-drop setup on
// the first press of the space key. They play visuals only and change no player state.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/config/settings/GachaInfo.h"
#include "client/features/gacha/GachaSceneGameController.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Client {
class GachaSceneDefinition;
class UISetupChestDrop;
}  // namespace Client

namespace DevTools {

class GachaDevInGameController final : public Platform::Component {
public:
    static constexpr const char* Key = "space";

    GachaDevInGameController();
    ~GachaDevInGameController() override;

    int32_t State() const { return state_; }
    // The finished setup of the first press; null before it.
    const Client::UISetupChestDrop* Setup() const { return setup_.get(); }

    static const Platform::SerializedMembers<GachaDevInGameController>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    int32_t state_ = 0;
    std::shared_ptr<Client::UISetupChestDrop> setup_;
};

class GachaDevScene2 final : public Platform::Component,
                             public Client::IGachaTroopsInfoResolver,
                             public Client::IGachaHeroInfoResolver,
                             public Client::IGachaSceneNodeResolver {
public:
    GachaDevScene2();
    ~GachaDevScene2() override;

    void OpenChestTroops();
    void OpenChestTroopsOne();
    void OpenChestHero();
    void OpenChestHeroOne();
    void OpenChestCombined();
    void OpenHeroX15();
    void OpenTroopsX15();
    void Hide();

    // The running cut-scene; null once it has finished.
    Client::GachaSceneGameController* Controller() const { return gachaSceneGameController_.get(); }

    // 1 below 2, 3 above 5, else 2.
    static int32_t LevelForExperience(int32_t experience);

    Client::Tasks::Task<std::shared_ptr<const Platform::Sprite>> GetIconAsync(const Model::Configs::TroopsConfig* troop) override;
    std::string GetLocalizedName(const Model::Configs::TroopsConfig& troop) override;
    const Client::Rarity* GetRarity(const Model::Configs::TroopsConfig& troop) override;
    Client::Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> GetHeroTemplateAsync(
        const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin) override;
    Client::Tasks::Task<std::shared_ptr<const Platform::Sprite>> GetIconAsync(const Model::Configs::HeroConfig* hero) override;
    std::string GetLocalizedName(const Model::Configs::HeroConfig& hero) override;
    const Client::Rarity* GetRarity(const Model::Configs::HeroConfig& hero) override;
    // Shards needed for a level: 2 at level 1, 6 at level 2, 100 otherwise.
    int32_t BoundsForLevel(const Model::Configs::HeroConfig& hero, int32_t level) override;
    // Through the bundle template service; fails without one.
    Client::Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> LoadObjectAsync(
        const Model::Configs::ResourceBundleTemplateConfig* templateConfig) override;

    std::weak_ptr<Client::GachaSceneDefinition> gachaSceneInstance_;
    std::shared_ptr<const Platform::Sprite> troopsSpriteDummy_;
    std::shared_ptr<const Platform::NodeTemplate> heroTemplateDummy_;
    std::shared_ptr<const Platform::NodeTemplate> summaryTroopCard_;
    std::shared_ptr<const Platform::NodeTemplate> summaryHeroCard_;

    static const Platform::SerializedMembers<GachaDevScene2>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    using Troop = Client::GachaSceneGameController::Troop;
    using Hero = Client::GachaSceneGameController::Hero;

    // Disposes a running cut-scene and starts a new one over the scene.
    Client::GachaSceneGameController& Begin();
    void Dispose();
    Troop TroopLevel(const std::string& troopKey, int32_t level) const;
    Hero HeroEntry(const std::string& heroKey, int32_t level, int32_t initialShards, int32_t addShards,
                   bool isNew) const;
    std::shared_ptr<Client::IGachaSummaryContent> Summary(const std::vector<Troop>& troops,
                                                          const std::vector<Hero>& heroes);
    // One chest's cut-scene over the drop, with the drop's summary at its end when asked.
    void PlayChest(const std::string& chest, const std::vector<Troop>& troops, const std::vector<Hero>& heroes,
                   bool withSummary);
    // The cut-scene borrows this component as its resolvers; it never outlives it.
    template <class T>
    std::shared_ptr<T> Self() {
        return std::shared_ptr<T>(std::shared_ptr<void>(), static_cast<T*>(this));
    }

    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::unique_ptr<Client::GachaSceneGameController> gachaSceneGameController_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::GachaDevInGameController, "DevTools.GachaDevInGameController")
EMBER_TYPE_NAME(DevTools::GachaDevScene2, "DevTools.GachaDevScene2")
