#pragma once
// Plays the lobby's card-draw cut-scenes: each grant the meta announces becomes a scene
// controller; while one plays, later grants wait in ten queues, an earlier queue first, and at
// most one starts per frame. The ambient light the cut-scene changes is put back after it.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "client/core/ServiceBusEventsBuffer.h"
#include "client/features/gacha/GachaSceneGameController.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "meta/economy/GachaEvents.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Mesh.h"

namespace Model::Configs {
class ResourceBundleTemplateConfig;
}

namespace Client {

class GachaSceneDefinition;

class GachaManager final : public SceneSingleton<GachaManager> {
public:
    using Troop = GachaDropBuilder::Troop;
    using Hero = GachaDropBuilder::Hero;

    // Made from the card-draw scene template on first use.
    static constexpr SceneSingletonResourcePath ResourcePathMarker{"Gacha/GachaCutscenes"};

    GachaManager();
    ~GachaManager() override;

    // The scene object's active state.
    bool IsVisible() const;
    void SetVisibility(bool visible);
    void Prepare();
    void NotifyGachaCutsceneVisibility(bool visible);
    void NotifyGachaCutscenePrepare();

    void AddTroops(const Meta::Managers::GachaAddTroopsEvent& event);
    void AddManyTroops(const Meta::Managers::GachaAddManyTroopsEvent& event);
    void AddHero(const Meta::Managers::GachaAddHeroEvent& event);
    void AddHeroes(const Meta::Managers::GachaAddHeroesEvent& event);
    void AddHeroSkin(const Meta::Managers::GachaAddHeroSkinEvent& event);
    void AddUnits(const Meta::Managers::GachaAddUnitsEvent& event);
    void AddManyUnits(const Meta::Managers::GachaAddManyUnitsEvent& event);
    void AddChest(const Meta::Managers::GachaAddChestEvent& event);
    void AddChestTroops(const Meta::Managers::GachaAddChestTroopsEvent& event);
    void AddManyChests(const Meta::Managers::GachaAddManyChestsEvent& event);

    void PlayChestUI(const std::string& chestKey, const std::vector<Troop>& troops, const std::vector<Hero>& heroes);
    void PlayerChestTroopsUI(const Model::Configs::ResourceBundleTemplateConfig* resourceConfig,
                             const std::vector<Troop>& troops);

    // The controller of the cut-scene that plays, or null.
    GachaSceneGameController* Controller() const { return gachaSceneGameController_.get(); }

    // Set in the scene.
    std::weak_ptr<GachaSceneDefinition> gachaSceneInstance_;
    std::shared_ptr<const Platform::NodeTemplate> summaryTroopCard_;
    std::shared_ptr<const Platform::NodeTemplate> summaryHeroCard_;
    static const Platform::SerializedMembers<GachaManager>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::unique_ptr<GachaSceneGameController> NewController() const;
    std::shared_ptr<GachaSummaryContent> Summary(std::vector<Troop> troops, std::vector<Hero> heroes) const;
    void StartCutscene();
    // Prepare and a fresh controller; the handler fills it, then plays it.
    GachaSceneGameController& BeginCutscene();
    // announce: publish the visibility (the chest paths leave it to their handler).
    void PlayCutscene(bool announce);
    static std::vector<Troop> AddTroopEntries(GachaSceneGameController& controller,
                                              const std::vector<Meta::Managers::TroopsLevelConfigCountPair>& pairs);
    void PlayNextQueued();
    template <class T>
    void AddBuffer(void (GachaManager::*handler)(const T&));

    std::unique_ptr<GachaSceneGameController> gachaSceneGameController_;
    Platform::Color32 sceneAmbientLight_{};
    Platform::AmbientMode sceneAmbientMode_ = Platform::AmbientMode::Skybox;
    std::shared_ptr<DefaultSceneNodeResolver> defaultSceneNodeResolver_;
    std::vector<std::unique_ptr<IServiceBusEventsBuffer>> eventsBuffers_;
    bool installed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GachaManager, "Client.GachaManager")
