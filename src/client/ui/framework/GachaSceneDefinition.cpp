/*
 * Binds the card-draw scene's fields to their serialised names, gathers its timelines into one
 * list and looks up chests by key. The member tables describe which fields are read from data, and
 * OnCreate then builds the combined list from the timeline fields. The two lookups scan the
 * serialised vectors on each call and keep no index, so edits to those vectors show at once.
 */
#include "client/ui/framework/GachaSceneDefinition.h"

#include "platform/anim/PlayableDirector.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

// Lets the scene definition's Chests and TemplateChest members be serialised as nested records.
const Platform::SerializedMembers<GachaChestDefinition>& GachaChestDefinition::Serialized() {
    using M = Platform::SerializedMembers<GachaChestDefinition>;
    static const M members{M::Member<&GachaChestDefinition::Key>("Key"),
                           M::Member<&GachaChestDefinition::Chest>("Chest"),
                           M::Member<&GachaChestDefinition::AudioSource>("AudioSource")};
    return members;
}

GachaSceneDefinition::GachaSceneDefinition() = default;
GachaSceneDefinition::~GachaSceneDefinition() = default;

// Copies the weak references, so the timeline fields must be filled in by now, and a field changed
// later does not reach the list. Assigning the seven fixed timelines first drops earlier contents,
// so a repeated call does not pile up duplicates; the star timelines follow in their own order.
void GachaSceneDefinition::OnCreate() {
    stopTimelines_ = {SpawnChestTimeline,   OpenTroopsChestTimeline, OpenHeroChestTimeline,
                      HeroPrespawnTimeline, HeroSpawnTimeline,       OpenCardTimeline,
                      FaderTimeLine};
    stopTimelines_.insert(stopTimelines_.end(), StarsTimelines.begin(), StarsTimelines.end());
}

// The result points into Chests, so it holds only while that vector is not resized or reassigned.
// With duplicate keys the first entry wins.
bool GachaSceneDefinition::GetChest(const std::string& key, const GachaChestDefinition*& definition) const {
    for (const auto& chest : Chests) {
        if (chest.Key == key) {
            definition = &chest;
            return true;
        }
    }
    definition = nullptr;
    return false;
}

// With pairs (a, b) and (b, c), the key a gives b: the mapping is applied once and not followed on
// to c. An empty key skips the search, so a pair whose key is empty can never match.
bool GachaSceneDefinition::GetChestReplacement(const std::string& chestKey, std::string& replacement) const {
    if (!chestKey.empty()) {
        for (const auto& [key, value] : ChestTroopsReplacements) {
            if (key == chestKey) {
                replacement = value;
                return true;
            }
        }
    }
    replacement.clear();
    return false;
}

// The quoted strings are the keys in the data, so renaming one, even to alter its spelling, cuts
// existing data off from its field. The combined timeline list is left out because OnCreate
// derives it.
const Platform::SerializedMembers<GachaSceneDefinition>& GachaSceneDefinition::Serialized() {
    using T = GachaSceneDefinition;
    using M = Platform::SerializedMembers<T>;
    static const M members{
        M::Member<&T::SpawnChestTimeline>("SpawnChestTimeline"),
        M::Member<&T::OpenTroopsChestTimeline>("OpenTroopsChestTimeline"),
        M::Member<&T::OpenHeroChestTimeline>("OpenHeroChestTimeline"),
        M::Member<&T::HeroPrespawnTimeline>("HeroPrespawnTimeline"),
        M::Member<&T::HeroSpawnTimeline>("HeroSpawnTimeline"),
        M::Member<&T::OpenCardTimeline>("OpenCardTimeline"),
        M::Member<&T::FaderTimeLine>("FaderTimeLine"),
        M::Member<&T::StarsTimelines>("StarsTimelines"),
        M::Member<&T::CardTransform>("CardTransform"),
        M::Member<&T::CardFaceImage>("CardFaceImage"),
        M::Member<&T::CardTitle>("CardTitle"),
        M::Member<&T::CardMesh>("CardMesh"),
        M::Member<&T::CardRarityBackground>("CardRarityBackground"),
        M::Member<&T::HideObjects>("HideObjects"),
        M::Member<&T::StarsObjects>("StarsObjects"),
        M::Member<&T::UIHeroDefinition>("UIHeroDefinition"),
        M::Member<&T::UITroopsDefinition>("UITroopsDefinition"),
        M::Member<&T::UISummaryDefenition>("UISummaryDefenition"),
        M::Member<&T::ClaimButton>("ClaimButton"),
        M::Member<&T::Remaining>("Remaining"),
        M::Member<&T::TapTap>("TapTap"),
        M::Member<&T::HeroContainer>("HeroContainer"),
        M::Member<&T::Chests>("Chests"),
        M::Member<&T::ChestTroopsContainer>("ChestTroopsContainer"),
        M::Member<&T::ChestTroopsReplacements>("ChestTroopsReplacements"),
        M::Member<&T::TemplateChest>("TemplateChest"),
        M::Member<&T::OpenTroopsChestCd>("OpenTroopsChestCd"),
        M::Member<&T::OpenHeroChestCd>("OpenHeroChestCd"),
        M::Member<&T::SpawnHeroCd>("SpawnHeroCd"),
        M::Member<&T::TroopsStarsDelay>("TroopsStarsDelay"),
        M::Member<&T::DefaultAmbientLight>("DefaultAmbientLight"),
        M::Member<&T::HeroAmbientLight>("HeroAmbientLight"),
        M::Member<&T::AudioDefinition>("AudioDefinition"),
    };
    return members;
}

}  // namespace Client
