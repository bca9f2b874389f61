/*
 * Holds the lookups for rarity display data and the playback rules for hero showcase sounds. Name
 * lookups go through a map of pointers into the rarity list, so Init must run after the list is
 * filled; lookups by index and type read the list itself. Showcase players reach the audio through
 * one process-wide slot and so share whichever implementation is installed there.
 */
#include "client/config/settings/GachaInfo.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/RarityConfig.h"
#include "platform/ProcessSlot.h"

namespace Model::Configs {

// The argument only picks the overload for this enum; its value is not read.
std::span<const std::pair<std::string_view, RarityType>> SerializedEnumNames(RarityType) {
    using E = RarityType;
    // Static storage keeps the array alive after the return, as the span merely points at it.
    static constexpr std::pair<std::string_view, E> names[] = {
        {"common", E::common}, {"rare", E::rare}, {"epic", E::epic}, {"legendary", E::legendary}};
    return names;
}

}  // namespace Model::Configs

namespace Client {

IRarityInfo::~IRarityInfo() = default;
IGachaHeroInfoResolver::~IGachaHeroInfoResolver() = default;
IGachaTroopsInfoResolver::~IGachaTroopsInfoResolver() = default;
HeroShowcaseAudioPlayer::~HeroShowcaseAudioPlayer() = default;

const Platform::SerializedMembers<LuxaryStyle>& LuxaryStyle::Serialized() {
    using M = Platform::SerializedMembers<LuxaryStyle>;
    static const M members{M::Member<&LuxaryStyle::Color1>("Color1"),
                           M::Member<&LuxaryStyle::Color2>("Color2"),
                           M::Member<&LuxaryStyle::Material>("Material")};
    return members;
}

const Platform::SerializedMembers<Rarity>& Rarity::Serialized() {
    using M = Platform::SerializedMembers<Rarity>;
    static const M members{
        M::Member<&Rarity::RarityType>("RarityType"),
        M::Member<&Rarity::Name>("Name"),
        M::Member<&Rarity::Color>("Color"),
        M::Member<&Rarity::Star>("Star"),
        M::Member<&Rarity::GradientBackgroundColor>("GradientBackgroundColor"),
        M::Member<&Rarity::GradientColorHeaderFront>("GradientColorHeaderFront"),
        M::Member<&Rarity::GradientColorHeaderBack>("GradientColorHeaderBack"),
        M::Member<&Rarity::ShadowColor>("ShadowColor"),
        M::Member<&Rarity::TextColor>("TextColor"),
        M::Member<&Rarity::NameQuadColor>("NameQuadColor"),
        M::Member<&Rarity::TextColor2>("TextColor2"),
        M::Member<&Rarity::GachaCardBackMaterial>("GachaCardBackMaterial"),
        M::Member<&Rarity::CardSound>("CardSound"),
        M::Member<&Rarity::CardImage>("CardImage"),
        M::Member<&Rarity::CardBorder>("CardBorder"),
        M::Member<&Rarity::LocalizationKey>("LocalizationKey"),
        M::Member<&Rarity::LocalizationKeyHero>("LocalizationKeyHero"),
        M::Member<&Rarity::LuxaryStyle>("LuxaryStyle"),
    };
    return members;
}

RarityInfo::~RarityInfo() = default;

// Rebuilding starts from an empty map, so the method may run again on a changed list. The map
// keeps addresses of elements of rarities_; anything that reallocates or reorders the vector
// afterwards leaves them stale until the next call.
void RarityInfo::Init() {
    raritiesDictionary_.clear();
    for (const auto& rarity : rarities_) {
        // emplace leaves an existing key alone and reports false, which is how a second "epic" is
        // caught. Clearing before the throw leaves no half-built map behind, so name lookups then
        // return null.
        if (!raritiesDictionary_.emplace(rarity.Name, &rarity).second) {
            raritiesDictionary_.clear();
            throw Ember::ArgumentException(
                Ember::Format("RarityInfo lists the rarity name '{0}' more than once", rarity.Name));
        }
    }
}

const Rarity* RarityInfo::GetRarity(const Model::Configs::RarityConfig* rarity) const {
    return rarity == nullptr ? nullptr : GetRarity(rarity->Key());
}

const Rarity* RarityInfo::GetRarity(const std::string& name) const {
    const auto found = raritiesDictionary_.find(name);
    return found == raritiesDictionary_.end() ? nullptr : found->second;
}

const Rarity& RarityInfo::GetRarity(int32_t index) const {
    // With four entries, 0 to 3 pass, while -1 and 4 throw. The other lookups report a miss as
    // null, which a reference cannot express.
    if (index < 0 || static_cast<size_t>(index) >= rarities_.size()) {
        throw Ember::ArgumentOutOfRangeException("index");
    }
    return rarities_[static_cast<size_t>(index)];
}

const Rarity* RarityInfo::GetRarity(Model::Configs::RarityType type) const {
    // Scans the list in order, which works without Init and lets two entries share a type: the
    // earlier one wins.
    for (const auto& rarity : rarities_) {
        if (rarity.RarityType == type)
            return &rarity;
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

namespace {

class SilentHeroShowcaseAudio final : public IHeroShowcaseAudio {
public:
    void Play(const std::shared_ptr<const AudioHeroesShowcase>&, bool) override {}
    void Stop() override {}
};

}  // namespace

IHeroShowcaseAudio::~IHeroShowcaseAudio() = default;

std::shared_ptr<IHeroShowcaseAudio> IHeroShowcaseAudio::Current() {
    // The callers below use the result without a null check, relying on the silent player made
    // here when nothing is installed.
    return Platform::ProcessSlot<IHeroShowcaseAudio>::Current([] { return std::make_shared<SilentHeroShowcaseAudio>(); });
}

std::shared_ptr<IHeroShowcaseAudio> IHeroShowcaseAudio::Install(std::shared_ptr<IHeroShowcaseAudio> next) {
    return Platform::ProcessSlot<IHeroShowcaseAudio>::Install(std::move(next));
}

// Switching on does not start a sound by itself; the set plays at the next OnEnable. Each call is
// recorded, even one that leaves the state unchanged.
void HeroShowcaseAudioPlayer::SetAudioEnabled(bool enabled) {
    enabled_ = enabled;
    calls_.push_back(enabled);
    if (!enabled) IHeroShowcaseAudio::Current()->Stop();
}

void HeroShowcaseAudioPlayer::OnEnable() {
    if (enabled_) IHeroShowcaseAudio::Current()->Play(showcase_, duckMusic_);
}

// Stops without looking at enabled_ or at who started the sound: the slot is shared, so hiding one
// model also silences a set started by another.
void HeroShowcaseAudioPlayer::OnDisable() { IHeroShowcaseAudio::Current()->Stop(); }

const Platform::SerializedMembers<HeroShowcaseAudioPlayer>& HeroShowcaseAudioPlayer::Serialized() {
    using T = HeroShowcaseAudioPlayer;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::showcase_>("_showcase"), M::Member<&T::duckMusic_>("_duckMusic")};
    return members;
}

}  // namespace Client
