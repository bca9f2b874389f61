#pragma once
// What the card-draw scene asks of hero and troop rows, the rarity display entries, and the
// showcase sound sets; the resolvers and storages here answer them.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "client/core/Task.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class HeroConfig;
class HeroSkinConfig;
class RarityConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Client {

// Display data of one rarity, found by the rarity row's key.
struct Rarity {
    std::string Name;
    std::string LocalizationKey;
    static const Platform::SerializedMembers<Rarity>& Serialized();
};

class IRarityInfo {
public:
    virtual ~IRarityInfo();
    // The entry named by the row's key; null when the list lacks it or there is no row.
    virtual const Rarity* GetRarity(const Model::Configs::RarityConfig* rarity) const = 0;
};

// The least form of the rarity list: names only, until the UI framework fills it out.
class RarityInfo final : public FixedPathSettingsAssetSingleton<RarityInfo>, public IRarityInfo {
public:
    const Rarity* GetRarity(const Model::Configs::RarityConfig* rarity) const override;

    std::vector<Rarity> rarities_;
    static const Platform::SerializedMembers<RarityInfo>& Serialized();
};

class IGachaHeroInfoResolver {
public:
    virtual ~IGachaHeroInfoResolver();
    virtual Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> GetHeroTemplateAsync(
        const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin) = 0;
    virtual Tasks::Task<std::shared_ptr<const Platform::Sprite>> GetIconAsync(const Model::Configs::HeroConfig* hero) = 0;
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
    float StartDelay = 0.0f;
    float SoundLength = 0.0f;
    float LoopDelay = 0.0f;
    float IntervalBetweenLoops = 0.0f;
    static const Platform::SerializedMembers<AudioHeroesShowcase>& Serialized();
};

// The showcase voice player of a hero model; until the audio client lands it records what it
// was told.
class HeroShowcaseAudioPlayer : public Platform::Component {
public:
    ~HeroShowcaseAudioPlayer() override;
    // Disabling also stops the showcase audio that is playing.
    virtual void SetAudioEnabled(bool enabled);
    bool AudioEnabled() const { return enabled_; }
    const std::vector<bool>& EnabledCalls() const { return calls_; }
    static const Platform::SerializedMembers<HeroShowcaseAudioPlayer>& Serialized();

private:
    bool enabled_ = true;
    std::vector<bool> calls_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::Rarity, "Client.Rarity")
EMBER_TYPE_NAME(Client::RarityInfo, "Client.RarityInfo")
EMBER_TYPE_NAME(Client::AudioHeroesShowcase, "Client.AudioHeroesShowcase")
EMBER_TYPE_NAME(Client::HeroShowcaseAudioPlayer, "Client.HeroShowcaseAudioPlayer")
