/*
 * Implements the behaviour of the draw scene's parts: playing a clip, remembering summary cards by
 * index, and listing which members of a part are serialized under which name. One step creates the
 * cards and registers them in the summary part, and a later step asks for them by the same index,
 * so registering has to come first. The summary part refers to the cards weakly and does not keep
 * them alive.
 */
#include "client/features/gacha/GachaSceneParts.h"

#include "base/Exceptions.h"
#include "client/ui/framework/UIHeroProgressLevel.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIRarityHeader.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/render/Audio.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Label.h"

namespace Client {

IGachaHeroName::~IGachaHeroName() = default;
IGachaSummaryTroopCard::~IGachaSummaryTroopCard() = default;
IGachaSummaryHeroCard::~IGachaSummaryHeroCard() = default;

GachaAudioDefinition::GachaAudioDefinition() = default;
GachaAudioDefinition::~GachaAudioDefinition() = default;

void GachaAudioDefinition::PlayOnce(const std::shared_ptr<const Platform::Clip>& clip) const {
    if (!clip) return;
    // The locked pointer keeps the source alive for the length of the call; if the source is gone
    // or was never set, the clip is silently dropped.
    if (auto source = MainAudioSource.lock()) source->PlayOneShot(clip);
}

const Platform::SerializedMembers<GachaAudioDefinition>& GachaAudioDefinition::Serialized() {
    using T = GachaAudioDefinition;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared by later ones. Each text name is written apart from its
    // C++ member, so renaming the member alone leaves the serialized name as it was.
    static const M members{M::Member<&T::MainAudioSource>("MainAudioSource"),
                           M::Member<&T::ChestAudioSources>("ChestAudioSources"),
                           M::Member<&T::SummaryAppearAudioClip>("SummaryAppearAudioClip"),
                           M::Member<&T::ClaimAppearAudioClip>("ClaimAppearAudioClip"),
                           M::Member<&T::HeroesRarityAudioClips>("HeroesRarityAudioClips"),
                           M::Member<&T::LightsAudioClip>("LightsAudioClip")};
    return members;
}

GachaUIHeroDefinition::GachaUIHeroDefinition() = default;
GachaUIHeroDefinition::~GachaUIHeroDefinition() = default;

const Platform::SerializedMembers<GachaUIHeroDefinition>& GachaUIHeroDefinition::Serialized() {
    using T = GachaUIHeroDefinition;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::RarityHeader>("RarityHeader"),
                           M::Member<&T::HeroName>("HeroName"),
                           M::Member<&T::NewHeroText>("NewHeroText"),
                           M::Member<&T::UpgradeAvailableText>("UpgradeAvailableText"),
                           M::Member<&T::HeroProgressLevel>("HeroProgressLevel"),
                           M::Member<&T::CountText>("CountText")};
    return members;
}

GachaUITroopsDefinition::GachaUITroopsDefinition() = default;
GachaUITroopsDefinition::~GachaUITroopsDefinition() = default;

const Platform::SerializedMembers<GachaUITroopsDefinition>& GachaUITroopsDefinition::Serialized() {
    using T = GachaUITroopsDefinition;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::CountText>("CountText")};
    return members;
}

GachaUISummaryDefenition::GachaUISummaryDefenition() = default;
GachaUISummaryDefenition::~GachaUISummaryDefenition() = default;

void GachaUISummaryDefenition::RegisterTroopSummaryInstance(int32_t index, std::weak_ptr<IGachaSummaryTroopCard> card) {
    // Building the summary again puts the new card 0 in place of the old one, but higher indexes
    // from a longer drop stay: after five cards and then three, entries 3 and 4 are still in the
    // map.
    troopInstances_[index] = std::move(card);
}

void GachaUISummaryDefenition::RegisterHeroSummaryInstance(int32_t index, std::weak_ptr<IGachaSummaryHeroCard> card) {
    heroInstances_[index] = std::move(card);
}

// Two outcomes have to be told apart: an index that was never registered throws, while a
// registered card that no longer exists comes back as null. A caller needs the null check even for
// an index it knows.
std::shared_ptr<IGachaSummaryTroopCard> GachaUISummaryDefenition::GetTroopSummaryInstance(int32_t index) const {
    const auto it = troopInstances_.find(index);
    if (it == troopInstances_.end()) {
        throw Ember::KeyNotFoundException("No troop summary card " + std::to_string(index));
    }
    return it->second.lock();
}

// Hero cards have a map of their own, so troop 0 and hero 0 do not collide; the throw and the null
// mean the same as for troops.
std::shared_ptr<IGachaSummaryHeroCard> GachaUISummaryDefenition::GetHeroSummaryInstance(int32_t index) const {
    const auto it = heroInstances_.find(index);
    if (it == heroInstances_.end()) {
        throw Ember::KeyNotFoundException("No hero summary card " + std::to_string(index));
    }
    return it->second.lock();
}

const Platform::SerializedMembers<GachaUISummaryDefenition>& GachaUISummaryDefenition::Serialized() {
    using T = GachaUISummaryDefenition;
    using M = Platform::SerializedMembers<T>;
    // The two card maps are left out, as they are filled at run time through the Register methods.
    static const M members{M::Member<&T::SummaryCanvas>("SummaryCanvas"), M::Member<&T::TroopsGroup>("TroopsGroup"),
                           M::Member<&T::TroopsContainer>("TroopsContainer"), M::Member<&T::HeroGroup>("HeroGroup"),
                           M::Member<&T::HeroContainer>("HeroContainer")};
    return members;
}

GachaChestTroopsSceneDefinition::GachaChestTroopsSceneDefinition() = default;
GachaChestTroopsSceneDefinition::~GachaChestTroopsSceneDefinition() = default;

const Platform::SerializedMembers<GachaChestTroopsSceneDefinition>& GachaChestTroopsSceneDefinition::Serialized() {
    using T = GachaChestTroopsSceneDefinition;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::TimelineAppear>("TimelineAppear"),
                           M::Member<&T::TimelineIdle>("TimelineIdle"),
                           M::Member<&T::TimelineOpen>("TimelineOpen"), M::Member<&T::Chest>("Chest"),
                           M::Member<&T::Cooldown>("Cooldown")};
    return members;
}

}  // namespace Client
