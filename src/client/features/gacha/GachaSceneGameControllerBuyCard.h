#pragma once
// The bought-card presentation: one troop card in its own scene, filled with the card's face,
// name, rarity back and colour, then its opening timeline, a pause and the star timeline of its
// star count, with the rarity's card sound. As a cut-scene step it is over once the card has
// started and the card's UI panel says it is completed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/gacha/GachaEntryControllers.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class TroopsConfig;
}

namespace Platform {
class Image;
class Label;
class MaterialAsset;
class PlayableDirector;
class Sprite;
}  // namespace Platform

namespace Client {

struct GradientSettings;
struct Rarity;

// What the presentation polls on the card's UI panel.
class IGachaManagerUICard {
public:
    virtual ~IGachaManagerUICard();
    virtual bool IsCompleted() const = 0;
};

// A no-argument event whose handlers are added and removed by the id Add gives.
class GachaCardEvent {
public:
    int32_t Add(std::function<void()> handler);
    void Remove(int32_t id);
    void Raise() const;
    size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<int32_t, std::function<void()>>> handlers_;
    int32_t next_ = 1;
};

// The card's scene, long-lived and reused for every presentation.
class GachaSceneDefinitionBuyCard : public Platform::Component {
public:
    static constexpr float DefaultStarsDelay = 0.7f;

    GachaSceneDefinitionBuyCard();
    ~GachaSceneDefinitionBuyCard() override;

    // Sets the face, title, back material and background gradient; the level label, when there
    // is one, shows the star count.
    void SetCardContent(std::shared_ptr<const Platform::Sprite> icon, const std::string& title,
                        const std::shared_ptr<const Platform::MaterialAsset>& cardBack,
                        const GradientSettings& gradient, const Rarity* rarity, int32_t stars);
    // Stops every timeline and hides the objects to hide.
    void Clear();
    // Replays the open-card timeline, waits the stars delay, replays the star timeline of that
    // count (the last one for a count past the list), waits its length and raises
    // OnTimelineCompleted; the rarity's card sound plays at once.
    void PlayCardTimeline(int32_t stars);
    void SetCardVisible();

    // The timelines Clear stops: the open-card timeline, then the star timelines.
    const std::vector<std::weak_ptr<Platform::PlayableDirector>>& Timelines() const { return timelines_; }
    const Rarity* ShownRarity() const { return rarity_; }

    std::weak_ptr<Platform::PlayableDirector> OpenCardTimeline;
    std::vector<std::weak_ptr<Platform::PlayableDirector>> StarsTimelines;
    float StarsDelay = DefaultStarsDelay;
    Platform::NodeHandle CardGeometry;
    std::weak_ptr<Platform::Image> CardFaceImage;
    std::weak_ptr<Platform::Label> CardTitle;
    Platform::NodeHandle CardMesh;
    std::weak_ptr<Platform::Image> CardRarityBackground;
    std::weak_ptr<Platform::Label> CardLevelLabel;
    std::vector<Platform::NodeHandle> ObjectsToHide;
    GachaCardEvent OnTimelineCompleted;

    static const Platform::SerializedMembers<GachaSceneDefinitionBuyCard>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    const Rarity* rarity_ = nullptr;
    std::vector<std::weak_ptr<Platform::PlayableDirector>> timelines_;
    Platform::SequenceHandle sequence_;
};

class GachaSceneGameControllerBuyCard final : public IGachaEntryController {
public:
    GachaSceneGameControllerBuyCard(GachaSceneDefinitionBuyCard* gachaSceneInstance,
                                    std::shared_ptr<IGachaManagerUICard> uiCard,
                                    std::shared_ptr<IGachaTroopsInfoResolver> resolver,
                                    const Model::Configs::TroopsConfig* troopsConfig, int32_t starsCount);
    ~GachaSceneGameControllerBuyCard() override;

    // Starts loading the troop's icon.
    void Play() override;
    bool IsFinished() const override;
    // Once the icon is in (or failed, then without a face): fills the card and starts it, once.
    void Update() override;
    void Dispose() override;

    const Model::Configs::TroopsConfig* TroopsConfig() const { return troopsConfig_; }
    int32_t StarsCount() const { return starsCount_; }
    // Raised when the card scene's timelines have run.
    GachaCardEvent& OnTimelineCompleted() { return *events_; }

private:
    void Start(std::shared_ptr<const Platform::Sprite> icon);

    GachaSceneDefinitionBuyCard* scene_;
    std::shared_ptr<IGachaManagerUICard> uiCard_;
    std::shared_ptr<IGachaTroopsInfoResolver> resolver_;
    const Model::Configs::TroopsConfig* troopsConfig_;
    int32_t starsCount_;
    std::optional<Tasks::Task<std::shared_ptr<const Platform::Sprite>>> iconTask_;
    bool completed_ = false;
    int32_t handler_ = 0;
    std::shared_ptr<GachaCardEvent> events_ = std::make_shared<GachaCardEvent>();
};

// Registers the scene components of the card-draw scenes with the template reader.
void RegisterGachaTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::GachaSceneDefinitionBuyCard, "Client.GachaSceneDefinitionBuyCard")
