#include "client/config/settings/GachaInfo.h"

#include "config/battle/RarityConfig.h"

namespace Client {

IRarityInfo::~IRarityInfo() = default;
IGachaHeroInfoResolver::~IGachaHeroInfoResolver() = default;
IGachaTroopsInfoResolver::~IGachaTroopsInfoResolver() = default;
HeroShowcaseAudioPlayer::~HeroShowcaseAudioPlayer() = default;

const Platform::SerializedMembers<Rarity>& Rarity::Serialized() {
    using M = Platform::SerializedMembers<Rarity>;
    static const M members{
        M::Member<&Rarity::Name>("Name"),
        M::Member<&Rarity::LocalizationKey>("LocalizationKey"),
    };
    return members;
}

const Rarity* RarityInfo::GetRarity(const Model::Configs::RarityConfig* rarity) const {
    if (rarity == nullptr) return nullptr;
    for (const auto& entry : rarities_) {
        if (entry.Name == rarity->Key()) return &entry;
    }
    return nullptr;
}

const Platform::SerializedMembers<RarityInfo>& RarityInfo::Serialized() {
    using M = Platform::SerializedMembers<RarityInfo>;
    static const M members{M::Member<&RarityInfo::rarities_>("_rarities")};
    return members;
}

const Platform::SerializedMembers<AudioHeroesShowcase>& AudioHeroesShowcase::Serialized() {
    using M = Platform::SerializedMembers<AudioHeroesShowcase>;
    static const M members{
        M::Member<&AudioHeroesShowcase::StartSounds>("StartSounds"),
        M::Member<&AudioHeroesShowcase::LoopSounds>("LoopSounds"),
        M::Member<&AudioHeroesShowcase::StartDelay>("StartDelay"),
        M::Member<&AudioHeroesShowcase::SoundLength>("SoundLength"),
        M::Member<&AudioHeroesShowcase::LoopDelay>("LoopDelay"),
        M::Member<&AudioHeroesShowcase::IntervalBetweenLoops>("IntervalBetweenLoops"),
    };
    return members;
}

void HeroShowcaseAudioPlayer::SetAudioEnabled(bool enabled) {
    enabled_ = enabled;
    calls_.push_back(enabled);
}

const Platform::SerializedMembers<HeroShowcaseAudioPlayer>& HeroShowcaseAudioPlayer::Serialized() {
    static const Platform::SerializedMembers<HeroShowcaseAudioPlayer> members{};
    return members;
}

}  // namespace Client
