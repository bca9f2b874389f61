#pragma once
// The card-bought cut-scene: the card's reveal plays while the bought-card panel shows, and
// the scene is over once the panel says it is completed.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/features/gacha/GachaSceneGameController.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class TroopsConfig;
}

namespace Client {

// What the card-bought scene polls on the panel it shows.
class IGachaManagerUICard {
public:
    virtual ~IGachaManagerUICard();
    virtual bool IsCompleted() const = 0;
};

// The card-bought scene's objects.
class GachaSceneDefinitionBuyCard : public Platform::Component {
public:
    GachaSceneDefinitionBuyCard();
    ~GachaSceneDefinitionBuyCard() override;

    std::weak_ptr<Platform::PlayableDirector> OpenCardTimeline;
    std::vector<Platform::NodeHandle> StarsObjects;

    static const Platform::SerializedMembers<GachaSceneDefinitionBuyCard>& Serialized();
};

class GachaSceneGameControllerBuyCard final : public IGachaEntryController {
public:
    GachaSceneGameControllerBuyCard(GachaSceneDefinitionBuyCard* gachaSceneInstance,
                                    std::shared_ptr<IGachaManagerUICard> uiCard,
                                    std::shared_ptr<IGachaTroopsInfoResolver> resolver,
                                    const Model::Configs::TroopsConfig* troopsConfig, int32_t starsCount);
    ~GachaSceneGameControllerBuyCard() override;

    // Shows the scene with the card's stars and plays the reveal.
    void Play() override;
    bool IsFinished() const override;
    void Update() override;
    void Dispose() override;

    const Model::Configs::TroopsConfig* TroopsConfig() const { return troopsConfig_; }
    int32_t StarsCount() const { return starsCount_; }

private:
    GachaSceneDefinitionBuyCard* scene_;
    std::shared_ptr<IGachaManagerUICard> uiCard_;
    std::shared_ptr<IGachaTroopsInfoResolver> resolver_;
    const Model::Configs::TroopsConfig* troopsConfig_;
    int32_t starsCount_;
    bool isPlaying_ = false;
};

// Registers the scene components of the card-draw scenes with the template reader.
void RegisterGachaTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::GachaSceneDefinitionBuyCard, "Client.GachaSceneDefinitionBuyCard")
