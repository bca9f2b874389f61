/*
 * Tracks a player's progress through the chapters of the Bramble Siege mode and saves it as one
 * section. The section maps a chapter key to its entry: Find looks one up without changing
 * anything, and Require creates it when missing. Within an entry, stars and wins are kept per
 * location, and claimed reward levels are kept in two lists, free and premium. The entry's methods
 * keep stars and claimed levels free of duplicates, so changes should go through them rather than
 * through the public members.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::BrambleSiege {

using StarsMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::vector<int32_t>>;
using PlayMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, bool>;

// One chapter's progress: stars per location, won locations and claimed track levels.
class BrambleSiegeDataEntry : public IEncodable {
public:
    std::optional<std::string> ChapterKey;
    // Not consulted by the methods of this class: MarkGathered accepts a premium level even while
    // this is false, so the caller checks it first.
    bool IsPremiumUnlocked = false;
    bool IsVisited = false;
    // Star indexes per location, each once, in the order earned.
    StarsMap LocationProgress;
    // True once the location was won.
    PlayMap LocationPlay;
    std::vector<int32_t> CollectedRewards;
    std::vector<int32_t> CollectedRewardsPremium;

    BrambleSiegeDataEntry() = default;
    explicit BrambleSiegeDataEntry(std::string chapterKey) : ChapterKey(std::move(chapterKey)) {}

    int32_t TotalStars() const {
        int32_t total = 0;
        // Counts the stored indexes rather than adding them up: locations holding {0, 1, 2} and
        // {1} give 4. The count is right only while no list holds an index twice, which AddStars
        // ensures.
        for (auto&& entry : LocationProgress) total += static_cast<int32_t>(entry.second.size());
        return total;
    }
    void AddStars(const std::string& locationKey, const std::vector<int32_t>& stars) {
        // The list must exist before the reference below is taken. An empty stars argument
        // therefore still leaves the location in the map, with no stars.
        if (!LocationProgress.ContainsKey(locationKey)) LocationProgress.Add(locationKey, {});
        std::vector<int32_t>& list = LocationProgress.Item(locationKey);
        for (int32_t star : stars) {
            // Makes replays harmless: with {0, 2} stored, adding {2, 1} gives {0, 2, 1}, so star 2
            // is not counted again.
            if (std::find(list.begin(), list.end(), star) == list.end()) list.push_back(star);
        }
    }
    // Returns a copy, so changing the result does not alter the saved progress.
    std::vector<int32_t> Stars(const std::string& locationKey) const {
        std::vector<int32_t> list;
        LocationProgress.TryGetValue(locationKey, list);
        return list;
    }
    bool IsCompleted(const std::string& locationKey) const {
        bool played = false;
        // Both parts are needed: a location without an entry and one stored as false are equally
        // not completed.
        return LocationPlay.TryGetValue(locationKey, played) && played;
    }
    // Independent of AddStars: winning a location adds no stars, and earning stars does not mark
    // it won.
    void MarkCompleted(const std::string& locationKey) {
        LocationPlay.SetItem(locationKey, true);
    }
    const std::vector<int32_t>& Collected(bool isPremium) const {
        return isPremium ? CollectedRewardsPremium : CollectedRewards;
    }
    // The two tracks are separate, so level 3 claimed on the free track still reads as unclaimed
    // on the premium one.
    bool IsGathered(int32_t level, bool isPremium) const {
        const auto& list = Collected(isPremium);
        return std::find(list.begin(), list.end(), level) != list.end();
    }
    void MarkGathered(int32_t level, bool isPremium) {
        // Picks the list itself because Collected returns a const reference, which could not be
        // appended to.
        auto& list = isPremium ? CollectedRewardsPremium : CollectedRewards;
        // Marking a level a second time changes nothing, but gives no sign of it either; ask
        // IsGathered before handing out the reward.
        if (std::find(list.begin(), list.end(), level) == list.end()) list.push_back(level);
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("ChapterKey", ChapterKey);
        encoder.Encode("IsPremiumUnlocked", IsPremiumUnlocked);
        encoder.Encode("IsVisited", IsVisited);
        // The values in this map are lists, hence a different encoder call from the one for
        // LocationPlay, whose values are single flags.
        encoder.EncodeDictionaryList("LocationProgress", LocationProgress);
        encoder.EncodeDictionary("LocationPlay", LocationPlay);
        encoder.EncodeList("CollectedRewards", CollectedRewards);
        encoder.EncodeList("CollectedRewardsPremium", CollectedRewardsPremium);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = BrambleSiegeDataEntry;
        return std::make_tuple(Field("ChapterKey", &Self::ChapterKey), Field("IsPremiumUnlocked", &Self::IsPremiumUnlocked),
                               Field("IsVisited", &Self::IsVisited), Field("LocationProgress", &Self::LocationProgress),
                               Field("LocationPlay", &Self::LocationPlay),
                               Field("CollectedRewards", &Self::CollectedRewards),
                               Field("CollectedRewardsPremium", &Self::CollectedRewardsPremium));
    }
};

// Games started in the mode.
class BrambleSiegeDataAnalytics : public IEncodable {
public:
    // A single total for the whole mode, not split by chapter.
    int32_t TotalGamesPlayed = 0;

    void Serialize(IEncoder& encoder) const override { encoder.Encode("TotalGamesPlayed", TotalGamesPlayed); }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("TotalGamesPlayed", &BrambleSiegeDataAnalytics::TotalGamesPlayed));
    }
};

// Save section "brambleSiege": per-chapter progress, the chapter last shown and the game count.
class BrambleSiegeSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "brambleSiege";
    static constexpr std::string_view DefaultSavablePath = "SaveData/brambleSiege";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    using ProgressMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, BrambleSiegeDataEntry>;

    // An entry appears when a chapter is first visited, played or premium-unlocked.
    ProgressMap Progress;
    // Empty until a chapter key is stored. Neither Find nor Require updates it.
    std::optional<std::string> LastChapterKey;
    BrambleSiegeDataAnalytics Analytics;

    // The pointer refers to the entry inside Progress, not to a copy, and is null for a chapter
    // with no entry, so test it before use.
    const BrambleSiegeDataEntry* Find(const std::string& chapterKey) const {
        return Progress.ContainsKey(chapterKey) ? &Progress.Item(chapterKey) : nullptr;
    }
    // Use Find for plain queries: calling this for an unknown chapter adds an entry that will then
    // be saved.
    BrambleSiegeDataEntry& Require(const std::string& chapterKey) {
        // The key is given twice on purpose, once for the map and once for the entry's own
        // ChapterKey, so that the two agree.
        if (!Progress.ContainsKey(chapterKey)) Progress.Add(chapterKey, BrambleSiegeDataEntry(chapterKey));
        return Progress.Item(chapterKey);
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeDictionary("Progress", Progress);
        encoder.Encode("LastChapterKey", LastChapterKey);
        encoder.Encode("Analytics", Analytics);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Progress", &BrambleSiegeSaveData::Progress),
                               Field("LastChapterKey", &BrambleSiegeSaveData::LastChapterKey),
                               Field("Analytics", &BrambleSiegeSaveData::Analytics));
    }
};

}  // namespace Meta::Managers::SaveData::BrambleSiege

EMBER_TYPE_NAME(Meta::Managers::SaveData::BrambleSiege::BrambleSiegeSaveData,
                "Meta.Managers.SaveData.BrambleSiege.BrambleSiegeSaveData")
