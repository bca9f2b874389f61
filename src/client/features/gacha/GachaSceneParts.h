#pragma once
// The parts of the card-draw scene that its steps work on: the sounds, the hero and troop
// overlays, the summary with the cards it made, and the troop chest's own timelines. The cards
// and the hero name are widgets of the army screens; the steps see them through the small
// interfaces here.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class AudioSource;
class Clip;
class Label;
class PlayableDirector;
class Sprite;
}  // namespace Platform

namespace Client {

struct Rarity;
class UIHeroProgressLevel;
class UILuxaryText;
class UIRarityHeader;

class IGachaHeroName {
public:
    virtual ~IGachaHeroName();
    virtual void SetName(const std::string& text) = 0;
};

class IGachaSummaryTroopCard {
public:
    virtual ~IGachaSummaryTroopCard();
    virtual void SetContent(std::shared_ptr<const Platform::Sprite> icon, const Rarity* rarity,
                            const std::string& localizedName, int32_t stars) = 0;
    virtual void SetContentVisible(bool isVisible) = 0;
    // The card's appear clip, once, on that source.
    virtual void PlayApperSound(Platform::AudioSource& source) = 0;
};

class IGachaSummaryHeroCard {
public:
    virtual ~IGachaSummaryHeroCard();
    virtual void SetContent(int32_t level, int32_t experienceForNextLevel, std::shared_ptr<const Platform::Sprite> icon,
                            const std::string& heroName, const Rarity* rarity, bool isNew, int32_t heroShardTotal,
                            int32_t maxLevel) = 0;
    virtual void SetContentVisible(bool visible) = 0;
};

// The first live component of the node that is an I; null without a node or such a component.
template <class I>
std::shared_ptr<I> FindPart(const Platform::SceneNode* node) {
    if (node == nullptr) return nullptr;
    for (const auto& component : node->Components()) {
        if (component->IsDestroyed()) continue;
        if (auto part = std::dynamic_pointer_cast<I>(component)) return part;
    }
    return nullptr;
}

class GachaAudioDefinition : public Platform::Component {
public:
    GachaAudioDefinition();
    ~GachaAudioDefinition() override;

    std::weak_ptr<Platform::AudioSource> MainAudioSource;
    std::vector<std::weak_ptr<Platform::AudioSource>> ChestAudioSources;
    std::shared_ptr<const Platform::Clip> SummaryAppearAudioClip;
    std::shared_ptr<const Platform::Clip> ClaimAppearAudioClip;
    // One per rarity type: common, rare, epic, legendary.
    std::vector<std::shared_ptr<const Platform::Clip>> HeroesRarityAudioClips;
    std::shared_ptr<const Platform::Clip> LightsAudioClip;

    // Plays the clip once on the main source; nothing without either.
    void PlayOnce(const std::shared_ptr<const Platform::Clip>& clip) const;

    static const Platform::SerializedMembers<GachaAudioDefinition>& Serialized();
};

class GachaUIHeroDefinition : public Platform::Component {
public:
    GachaUIHeroDefinition();
    ~GachaUIHeroDefinition() override;

    std::weak_ptr<UIRarityHeader> RarityHeader;
    // The node whose hero-name widget shows the name.
    Platform::NodeHandle HeroName;
    std::weak_ptr<UILuxaryText> NewHeroText;
    std::weak_ptr<UILuxaryText> UpgradeAvailableText;
    std::weak_ptr<UIHeroProgressLevel> HeroProgressLevel;
    std::weak_ptr<Platform::Label> CountText;

    static const Platform::SerializedMembers<GachaUIHeroDefinition>& Serialized();
};

class GachaUITroopsDefinition : public Platform::Component {
public:
    GachaUITroopsDefinition();
    ~GachaUITroopsDefinition() override;

    std::weak_ptr<Platform::Label> CountText;

    static const Platform::SerializedMembers<GachaUITroopsDefinition>& Serialized();
};

class GachaUISummaryDefenition : public Platform::Component {
public:
    GachaUISummaryDefenition();
    ~GachaUISummaryDefenition() override;

    Platform::NodeHandle SummaryCanvas;
    Platform::NodeHandle TroopsGroup;
    Platform::NodeHandle TroopsContainer;
    Platform::NodeHandle HeroGroup;
    Platform::NodeHandle HeroContainer;

    // An entry replaces any earlier one of that index; a missing index fails the lookup.
    void RegisterTroopSummaryInstance(int32_t index, std::weak_ptr<IGachaSummaryTroopCard> card);
    void RegisterHeroSummaryInstance(int32_t index, std::weak_ptr<IGachaSummaryHeroCard> card);
    std::shared_ptr<IGachaSummaryTroopCard> GetTroopSummaryInstance(int32_t index) const;
    std::shared_ptr<IGachaSummaryHeroCard> GetHeroSummaryInstance(int32_t index) const;

    static const Platform::SerializedMembers<GachaUISummaryDefenition>& Serialized();

private:
    std::map<int32_t, std::weak_ptr<IGachaSummaryTroopCard>> troopInstances_;
    std::map<int32_t, std::weak_ptr<IGachaSummaryHeroCard>> heroInstances_;
};

// On each troop chest template.
class GachaChestTroopsSceneDefinition : public Platform::Component {
public:
    GachaChestTroopsSceneDefinition();
    ~GachaChestTroopsSceneDefinition() override;

    std::weak_ptr<Platform::PlayableDirector> TimelineAppear;
    std::weak_ptr<Platform::PlayableDirector> TimelineIdle;
    std::weak_ptr<Platform::PlayableDirector> TimelineOpen;
    Platform::NodeHandle Chest;
    // Seconds the open step lasts.
    float Cooldown = 0.0f;

    static const Platform::SerializedMembers<GachaChestTroopsSceneDefinition>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GachaAudioDefinition, "Client.GachaAudioDefinition")
EMBER_TYPE_NAME(Client::GachaUIHeroDefinition, "Client.GachaUIHeroDefinition")
EMBER_TYPE_NAME(Client::GachaUITroopsDefinition, "Client.GachaUITroopsDefinition")
EMBER_TYPE_NAME(Client::GachaUISummaryDefenition, "Client.GachaUISummaryDefenition")
EMBER_TYPE_NAME(Client::GachaChestTroopsSceneDefinition, "Client.GachaChestTroopsSceneDefinition")
