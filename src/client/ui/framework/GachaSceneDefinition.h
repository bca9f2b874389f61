#pragma once
// The card-draw scene's description: its timelines, card parts, overlays, chests, timings and
// lights, which the scene controller drives.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Mesh.h"

namespace Platform {
class Image;
class Label;
class PlayableDirector;
}  // namespace Platform

namespace Client {

struct GachaChestDefinition {
    std::string Key;
    Platform::NodeHandle Chest;
    Platform::NodeHandle AudioSource;
    static const Platform::SerializedMembers<GachaChestDefinition>& Serialized();
};

class GachaSceneDefinition : public Platform::Component {
public:
    using Timeline = std::weak_ptr<Platform::PlayableDirector>;

    GachaSceneDefinition();
    ~GachaSceneDefinition() override;

    // The first chest of that key; false and null when none.
    bool GetChest(const std::string& key, const GachaChestDefinition*& definition) const;
    // The mapped key for a listed, non-empty chest key; else false and the empty string.
    bool GetChestReplacement(const std::string& chestKey, std::string& replacement) const;

    // Timelines.
    Timeline SpawnChestTimeline;
    Timeline OpenTroopsChestTimeline;
    Timeline OpenHeroChestTimeline;
    Timeline HeroPrespawnTimeline;
    Timeline HeroSpawnTimeline;
    Timeline OpenCardTimeline;
    Timeline FaderTimeLine;
    std::vector<Timeline> StarsTimelines;
    // Card.
    Platform::NodeHandle CardTransform;
    std::weak_ptr<Platform::Image> CardFaceImage;
    std::weak_ptr<Platform::Label> CardTitle;
    Platform::NodeHandle CardMesh;
    Platform::NodeHandle CardRarityBackground;
    // Other.
    std::vector<Platform::NodeHandle> HideObjects;
    std::vector<Platform::NodeHandle> StarsObjects;
    Platform::NodeHandle UIHeroDefinition;
    Platform::NodeHandle UITroopsDefinition;
    Platform::NodeHandle UISummaryDefenition;
    Platform::NodeHandle ClaimButton;
    Platform::NodeHandle Remaining;
    Platform::NodeHandle TapTap;
    Platform::NodeHandle HeroContainer;
    // Chests.
    std::vector<GachaChestDefinition> Chests;
    Platform::NodeHandle ChestTroopsContainer;
    std::vector<std::pair<std::string, std::string>> ChestTroopsReplacements;
    // The chest shown for a key that names neither a chest nor a replacement.
    GachaChestDefinition TemplateChest;
    // Timings (seconds) and light.
    float OpenTroopsChestCd = 0.0f;
    float OpenHeroChestCd = 0.0f;
    float SpawnHeroCd = 0.0f;
    float TroopsStarsDelay = 0.0f;
    Platform::Color32 DefaultAmbientLight{255, 255, 255, 255};
    Platform::Color32 HeroAmbientLight{255, 255, 255, 255};
    Platform::NodeHandle AudioDefinition;

    // Every timeline, built when the component is created.
    const std::vector<Timeline>& StopTimelines() const { return stopTimelines_; }

    static const Platform::SerializedMembers<GachaSceneDefinition>& Serialized();

protected:
    void OnCreate() override;

private:
    std::vector<Timeline> stopTimelines_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GachaChestDefinition, "Client.GachaChestDefinition")
EMBER_TYPE_NAME(Client::GachaSceneDefinition, "Client.GachaSceneDefinition")
