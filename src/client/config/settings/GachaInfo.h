#pragma once
// What the card-draw scene asks of hero and troop rows, the rarity display entries, and the
// showcase sound sets; the resolvers and storages here answer them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "client/config/settings/UIAssets.h"
#include "client/core/Task.h"
#include "config/economy/RarityConfigExtension.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/render/Material.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class HeroConfig;
class HeroSkinConfig;
class RarityConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Model::Configs {
std::span<const std::pair<std::string_view, RarityType>> SerializedEnumNames(RarityType);
}

namespace Client {

// The styled-text look of a rarity: two colours and a material.
struct LuxaryStyle {
    Platform::Color Color1{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color Color2{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<const Platform::MaterialAsset> Material;
    static const Platform::SerializedMembers<LuxaryStyle>& Serialized();
};

// Display data of one rarity, found by the rarity row's key.
struct Rarity {
    Model::Configs::RarityType RarityType = Model::Configs::RarityType::common;
    std::string Name;
    Platform::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<const Platform::Sprite> Star;
    GradientSettings GradientBackgroundColor;
    GradientSettings GradientColorHeaderFront;
    GradientSettings GradientColorHeaderBack;
    Platform::Color ShadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    Platform::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color NameQuadColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color TextColor2{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<const Platform::MaterialAsset> GachaCardBackMaterial;
    std::shared_ptr<const Platform::Clip> CardSound;
    std::shared_ptr<const Platform::Sprite> CardImage;
    std::shared_ptr<const Platform::Sprite> CardBorder;
    std::string LocalizationKey;
    std::string LocalizationKeyHero;
    Client::LuxaryStyle LuxaryStyle;
    static const Platform::SerializedMembers<Rarity>& Serialized();
};

class IRarityInfo {
public:
    virtual ~IRarityInfo();
    // The entry named by the row's key; null when the list lacks it or there is no row.
    virtual const Rarity* GetRarity(const Model::Configs::RarityConfig* rarity) const = 0;
};

// The look of each rarity: "SettingsAssetSingletons/RarityInfo". Names are unique.
class RarityInfo final : public FixedPathSettingsAssetSingleton<RarityInfo>, public IRarityInfo {
public:
    ~RarityInfo() override;
    // By the row's key, as by name.
    const Rarity* GetRarity(const Model::Configs::RarityConfig* rarity) const override;
    // Null when absent.
    const Rarity* GetRarity(const std::string& name) const;
    // The list entry; the index must lie inside the list.
    const Rarity& GetRarity(int32_t index) const;
    // The first entry of the type; null when none.
    const Rarity* GetRarity(Model::Configs::RarityType type) const;
    const std::vector<Rarity>& Rarities() const { return rarities_; }
    // Builds the name map; a name listed twice fails the load.
    void Init() override;

    std::vector<Rarity> rarities_;
    static const Platform::SerializedMembers<RarityInfo>& Serialized();

private:
    std::map<std::string, const Rarity*, std::less<>> raritiesDictionary_;
};

class IGachaHeroInfoResolver {
public:
    virtual ~IGachaHeroInfoResolver();
    virtual Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> GetHeroTemplateAsync(
        const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin) = 0;
    virtual Tasks::Task<std::shared_ptr<const Platform::Sprite>> GetIconAsync(
        const Model::Configs::HeroConfig* hero) = 0;
    virtual std::string GetLocalizedName(const Model::Configs::HeroConfig& hero) = 0;
    virtual const Rarity* GetRarity(const Model::Configs::HeroConfig& hero) = 0;
    virtual int32_t BoundsForLevel(const Model::Configs::HeroConfig& hero, int32_t level) = 0;
};

class IGachaTroopsInfoResolver {
public:
    virtual ~IGachaTroopsInfoResolver();
    virtual Tasks::Task<std::shared_ptr<const Platform::Sprite>> GetIconAsync(
        const Model::Configs::TroopsConfig* troop) = 0;
    virtual std::string GetLocalizedName(const Model::Configs::TroopsConfig& troop) = 0;
    virtual const Rarity* GetRarity(const Model::Configs::TroopsConfig& troop) = 0;
};

// One hero's showcase sounds.
class AudioHeroesShowcase final : public Platform::Resource {
public:
    std::vector<std::shared_ptr<const Platform::Clip>> StartSounds;
    std::vector<std::shared_ptr<const Platform::Clip>> LoopSounds;
    float StartDelay = 0.15f;
    float SoundLength = 0.0f;
    float LoopDelay = 1.15f;
    float IntervalBetweenLoops = 1.4f;
    static const Platform::SerializedMembers<AudioHeroesShowcase>& Serialized();
};

// Plays a hero's showcase sound set; the audio feature installs its manager here, and until
// then nothing plays.
class IHeroShowcaseAudio {
public:
    virtual ~IHeroShowcaseAudio();
    // Stops a set that plays, then plays this one.
    virtual void Play(const std::shared_ptr<const AudioHeroesShowcase>& set, bool duckMusic) = 0;
    virtual void Stop() = 0;

    static std::shared_ptr<IHeroShowcaseAudio> Current();
    static std::shared_ptr<IHeroShowcaseAudio> Install(std::shared_ptr<IHeroShowcaseAudio> next);
};

// The showcase sound player of a hero model: shown, it plays its set (unless its audio was
// switched off); hidden, it stops whichever set plays.
class HeroShowcaseAudioPlayer : public Platform::Component {
public:
    ~HeroShowcaseAudioPlayer() override;
    // Switching off also stops the showcase audio that is playing.
    virtual void SetAudioEnabled(bool enabled);
    bool AudioEnabled() const { return enabled_; }
    const std::vector<bool>& EnabledCalls() const { return calls_; }
    static const Platform::SerializedMembers<HeroShowcaseAudioPlayer>& Serialized();

    std::shared_ptr<const AudioHeroesShowcase> showcase_;
    bool duckMusic_ = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool enabled_ = true;
    std::vector<bool> calls_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::LuxaryStyle, "Client.LuxaryStyle")
EMBER_TYPE_NAME(Client::Rarity, "Client.Rarity")
EMBER_TYPE_NAME(Client::RarityInfo, "Client.RarityInfo")
EMBER_TYPE_NAME(Client::AudioHeroesShowcase, "Client.AudioHeroesShowcase")
EMBER_TYPE_NAME(Client::HeroShowcaseAudioPlayer, "Client.HeroShowcaseAudioPlayer")
EMBER_TYPE_NAME(Model::Configs::RarityType, "Model.Configs.RarityType")
