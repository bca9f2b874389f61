/*
 * Holds the rules of a battle mode made of chapters and locations: which chapters are open, what a
 * first clear pays, and which track levels can be collected. Config tables supply the rows and a
 * save entry per chapter supplies the state; queries join the two on each call, so derived values
 * are not cached. Stars serve as experience: SetCompleted stores them, the free track turns them
 * into a level, and GatherReward pays up to that level. Initialize has to run before anything that
 * reads config or the save. SetCompleted, EnablePremium and GatherReward check their input first,
 * then pay or charge, then write the save.
 */
#include "meta/modes/BrambleSiegeService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/BrambleSiegeSaveData.h"
#include "records/progression/RewardLineSource.h"
#include "services/army/IPlayerManager.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

using Model::Configs::BsChapterConfig;
using Model::Configs::BsLocationConfig;
using Model::Configs::RouletteLevelConfig;
using SaveData::BrambleSiege::BrambleSiegeDataEntry;
using SaveData::BrambleSiege::BrambleSiegeSaveData;

// The dependencies are resolved together by Deps(), so the rest of the class can treat each
// pointer as set.
struct BrambleSiegeService::Services {
    // Borrowed: it points at the object the save provider hands out, which must outlive this
    // service.
    BrambleSiegeSaveData* saveData = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> config;
    std::shared_ptr<ContentManager> content;
    std::shared_ptr<IPlayerManager> player;
    std::shared_ptr<IPlayerWalletManager> wallet;
    std::shared_ptr<CurrencyAlias> currencyAlias;
    std::shared_ptr<IRewardManager> rewards;
};

namespace {

// A missing key reads as an empty string, so callers that match on the result must rule out empty
// themselves, as TrackOf does.
std::string KeyOf(const std::optional<std::string>& key) { return key.value_or(std::string()); }

// A location without star conditions counts as 0 stars, so SetCompleted then accepts just an empty
// star list for it.
int32_t StarCount(const BsLocationConfig& location) {
    const auto& stars = location.StarConditions();
    return stars.has_value() ? static_cast<int32_t>(stars->size()) : 0;
}

}  // namespace

void BrambleSiegeService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

// Resolves the services on the first call and reuses them afterwards. The struct is filled in a
// local and stored in services_ last, so if one lookup throws, services_ stays null and the next
// call starts over instead of using a half-filled set.
BrambleSiegeService::Services& BrambleSiegeService::Deps() {
    if (services_ == nullptr) {
        if (locator_ == nullptr)
            throw Ember::InvalidOperationException("BrambleSiegeService is not initialized");
        auto services = std::make_shared<Services>();
        services->saveData =
            &Detail::Require<SaveData::ISaveDataProvider>(*locator_)->GetRequired<BrambleSiegeSaveData>();
        services->config = Detail::Require<Model::Configs::IConfigManager>(*locator_);
        services->content = Detail::Require<ContentManager>(*locator_);
        services->player = Detail::Require<IPlayerManager>(*locator_);
        services->wallet = Detail::Require<IPlayerWalletManager>(*locator_);
        services->currencyAlias = Detail::Require<CurrencyAlias>(*locator_);
        services->rewards = Detail::Require<IRewardManager>(*locator_);
        services_ = std::move(services);
    }
    return *services_;
}

BrambleSiegeSaveData& BrambleSiegeService::Data() { return *Deps().saveData; }

// Turns a chapter key received by a command into its config row; an unknown key or a missing table
// throws before the caller has changed anything.
const BsChapterConfig& BrambleSiegeService::RequireChapter(const std::string& chapterKey) {
    const auto* table = Deps().config->BsChapterTable();
    if (table == nullptr || !table->ContainsKey(chapterKey))
        throw Ember::GameLogicMetaException("BrambleSiege chapter is not found: " + chapterKey);
    return *table->Item(chapterKey);
}

// The mode is unlocked through the content row named in the alias config. Without an alias row or
// a content reference it counts as unavailable.
bool BrambleSiegeService::IsAvailable() {
    const Model::Configs::AliasConfig* alias = Deps().config->Alias();
    const Model::Configs::ContentConfig* content = alias != nullptr ? alias->ContentBrambleSiegeIdRef() : nullptr;
    return content != nullptr && Deps().content->IsUnlocked(*content);
}

int32_t BrambleSiegeService::GetCurrentExperience(const Chapter& chapter) {
    // The override replaces the saved stars of every chapter. GetCurrentLevel builds on this
    // value, so the override also moves the level that GatherReward checks against.
    if (isOverrideStars_)
        return overrideStarsAmount_;
    const BrambleSiegeDataEntry* entry = Data().Find(chapter.Key());
    return entry != nullptr ? entry->TotalStars() : 0;
}

// Sums the star conditions of the chapter's locations, the maximum to set against the stars
// earned. Locations with 3, 3 and no conditions give 6.
int32_t BrambleSiegeService::GetChapterStarsCountAvailable(const Chapter& chapter) {
    int32_t total = 0;
    if (const auto* table = Deps().config->BsLocationTable()) {
        for (auto&& entry : *table) {
            if (KeyOf(entry.second->ChapterId()) == chapter.Key())
                total += StarCount(*entry.second);
        }
    }
    return total;
}

std::vector<int32_t> BrambleSiegeService::GetStarsAchieved(const Location& location) {
    const BrambleSiegeDataEntry* entry = Data().Find(KeyOf(location.ChapterId()));
    return entry != nullptr ? entry->Stars(location.Key()) : std::vector<int32_t>();
}

bool BrambleSiegeService::IsCompleted(const Location& location) {
    const BrambleSiegeDataEntry* entry = Data().Find(KeyOf(location.ChapterId()));
    return entry != nullptr && entry->IsCompleted(location.Key());
}

std::vector<const BsLocationConfig*> BrambleSiegeService::GetChapterLocations(const Chapter& chapter) {
    std::vector<const BsLocationConfig*> locations;
    if (const auto* table = Deps().config->BsLocationTable()) {
        for (auto&& entry : *table) {
            // Compares addresses, not keys: the chapter passed in must be the config table's own
            // row, since a copy would match no location.
            if (entry.second->ChapterIdRef() == &chapter)
                locations.push_back(entry.second);
        }
    }
    return locations;
}

// Builds the free or premium track of a chapter from the rows linked to its reward line, sorted by
// ascending RollAmount. The position in the result is the content level, so the level lookups and
// GatherReward all depend on this order.
BrambleSiegeService::Track BrambleSiegeService::TrackOf(const Chapter& chapter, bool isPremium) {
    const std::string line = KeyOf(isPremium ? chapter.PremiumRewardLineId() : chapter.CommonRewardLineId());
    Track track;
    if (const auto* table = Deps().config->RouletteLevelTable()) {
        for (auto&& entry : *table) {
            // A chapter without a reward line has an empty key here; without the check it would
            // collect every row that has no link either.
            if (!line.empty() && KeyOf(entry.second->RouletteLinkId()) == line)
                track.push_back(entry.second);
        }
    }
    // Ties keep table order.
    std::stable_sort(track.begin(), track.end(), [](const RouletteLevelConfig* a, const RouletteLevelConfig* b) {
        return a->RollAmount() < b->RollAmount();
    });
    return track;
}

std::unique_ptr<BrambleSiegeService::Track> BrambleSiegeService::GetChapterLevels(const Chapter& chapter,
                                                                                   bool isPremium) {
    const auto* table = Deps().config->BsChapterTable();
    if (table == nullptr || !table->ContainsKey(chapter.Key()))
        return nullptr;
    return std::make_unique<Track>(TrackOf(chapter, isPremium));
}

bool BrambleSiegeService::IsPremium(const Chapter& chapter) {
    const BrambleSiegeDataEntry* entry = Data().Find(chapter.Key());
    return entry != nullptr && entry->IsPremiumUnlocked;
}

bool BrambleSiegeService::IsRewardGathered(const Chapter& chapter, int32_t contentLevel, bool isPremium) {
    const BrambleSiegeDataEntry* entry = Data().Find(chapter.Key());
    return entry != nullptr && entry->IsGathered(contentLevel, isPremium);
}

bool BrambleSiegeService::IsChapterVisited(const Chapter& chapter) {
    const BrambleSiegeDataEntry* entry = Data().Find(chapter.Key());
    return entry != nullptr && entry->IsVisited;
}

bool BrambleSiegeService::IsChapterLocked(const Chapter& chapter) {
    const Model::Configs::ConstantsConfig* constants = Deps().config->Constants();
    return constants != nullptr && chapter.Order() > constants->BsMaxChapterAvailable();
}

// The first chapter is open before any other rule is looked at. Later ones must pass the campaign
// level check, must not be locked, and need every location of the chapter one order lower
// completed.
bool BrambleSiegeService::IsChapterAvailable(const Chapter& chapter) {
    if (chapter.Order() == 1)
        return true;
    if (Deps().player->CurrentLevel() < chapter.RequiredCampaignLevel()) {
        const auto locations = GetChapterLocations(chapter);
        // A player below the required campaign level still gets past this check after completing
        // at least one location of the chapter. With level 8 against a required 10, one completed
        // location is enough to go on to the remaining checks.
        if (std::none_of(locations.begin(), locations.end(), [this](const Location* l) { return IsCompleted(*l); }))
            return false;
    }
    if (IsChapterLocked(chapter))
        return false;
    const BsChapterConfig* previous = nullptr;
    if (const auto* table = Deps().config->BsChapterTable()) {
        for (auto&& entry : *table) {
            // The previous chapter is found by its order number, not by table position. A gap in
            // the orders leaves previous null, and the chapter stays closed.
            if (entry.second->Order() == chapter.Order() - 1) {
                previous = entry.second;
                break;
            }
        }
    }
    if (previous == nullptr)
        return false;
    const auto locations = GetChapterLocations(*previous);
    return std::all_of(locations.begin(), locations.end(), [this](const Location* l) { return IsCompleted(*l); });
}

const BsChapterConfig* BrambleSiegeService::GetLastChapter() {
    const auto* table = Deps().config->BsChapterTable();
    if (table == nullptr)
        return nullptr;
    const std::string last = KeyOf(Data().LastChapterKey);
    // The saved key is checked against the table on reading, because SaveLastChapter stores it as
    // given. A key that is empty or no longer listed falls through to the chapter with the lowest
    // order.
    if (!last.empty() && table->ContainsKey(last))
        return table->Item(last);
    const BsChapterConfig* lowest = nullptr;
    for (auto&& entry : *table) {
        if (lowest == nullptr || entry.second->Order() < lowest->Order())
            lowest = entry.second;
    }
    return lowest;
}

// Walks the sorted free track while its thresholds are met and returns the last index passed. With
// thresholds 0, 3 and 6, experience 5 passes indexes 0 and 1 and stops at 6, giving level 1. An
// empty track, or experience below the first threshold, gives 0.
int32_t BrambleSiegeService::GetLevelByExperience(const Chapter& chapter, int32_t experience) {
    const Track track = TrackOf(chapter, false);
    int32_t level = 0;
    for (size_t i = 0; i < track.size() && experience >= track[i]->RollAmount(); ++i) level = static_cast<int32_t>(i);
    return level;
}

int32_t BrambleSiegeService::GetExperienceForLevel(const Chapter& chapter, int32_t contentLevel) {
    const Track track = TrackOf(chapter, false);
    // A level outside the track is answered with -1 rather than an exception.
    if (contentLevel < 0 || static_cast<size_t>(contentLevel) >= track.size())
        return -1;
    return track[static_cast<size_t>(contentLevel)]->RollAmount();
}

// Experience gathered since the current level began: with thresholds 0, 3 and 6 and 5 stars, the
// level is 1 and the result is 5 - 3 = 2.
int32_t BrambleSiegeService::GetCurrentLevelExperience(const Chapter& chapter) {
    const int32_t experience = GetCurrentExperience(chapter);
    return experience - GetExperienceForLevel(chapter, GetLevelByExperience(chapter, experience));
}

int32_t BrambleSiegeService::GetExperienceForNextLevel(const Chapter& chapter, int32_t contentLevel) {
    const Track track = TrackOf(chapter, false);
    if (track.empty())
        return -1;
    // Negative levels are clamped to index 0. Past the end the last threshold is returned, so with
    // thresholds 0, 3 and 6 level 1 gives 6, and so does level 2.
    const size_t next = static_cast<size_t>(std::max(contentLevel + 1, 0));
    return (next < track.size() ? track[next] : track.back())->RollAmount();
}

int32_t BrambleSiegeService::GetFirstAvailableRewardId(const Chapter& chapter) {
    const int32_t reached = GetCurrentLevel(chapter);
    const bool premium = IsPremium(chapter);
    // Starts at 1 because level 0 is the starting point of the track, which GatherReward refuses.
    // The lowest level with something left wins, and the premium side is considered once premium
    // is unlocked; -1 means nothing is waiting.
    for (int32_t level = 1; level <= reached; ++level) {
        if (!IsRewardGathered(chapter, level, false) || (premium && !IsRewardGathered(chapter, level, true)))
            return level;
    }
    return -1;
}

int32_t BrambleSiegeService::GetAvailableRewardsCount() {
    int32_t count = 0;
    const auto* table = Deps().config->BsChapterTable();
    if (table == nullptr)
        return 0;
    for (auto&& entry : *table) {
        const BsChapterConfig& chapter = *entry.second;
        if (!IsChapterAvailable(chapter))
            continue;
        const int32_t length = static_cast<int32_t>(TrackOf(chapter, false).size());
        const int32_t reached = GetCurrentLevel(chapter);
        const bool premium = IsPremium(chapter);
        // Both tracks are counted up to the level reached on the free one. With level 2 reached,
        // premium unlocked and just the free reward of level 1 taken, level 1 adds 1 and level 2
        // adds 2, so the count is 3.
        for (int32_t level = 1; level < length && level <= reached; ++level) {
            count += IsRewardGathered(chapter, level, false) ? 0 : 1;
            if (premium)
                count += IsRewardGathered(chapter, level, true) ? 0 : 1;
        }
    }
    return count;
}

int32_t BrambleSiegeService::TotalGamesPlayed() { return Data().Analytics.TotalGamesPlayed; }

void BrambleSiegeService::SetChapterVisited(const std::string& chapterKey) { Data().Require(chapterKey).IsVisited = true; }

void BrambleSiegeService::SaveLastChapter(const std::string& chapterKey) { Data().LastChapterKey = chapterKey; }

// Records a won location. All checks, including those on the stars, come before the payment and
// the save, so a rejected call leaves the progress as it was.
void BrambleSiegeService::SetCompleted(const std::string& locationKey, const std::vector<int32_t>& stars) {
    const auto* table = Deps().config->BsLocationTable();
    if (table == nullptr || !table->ContainsKey(locationKey))
        throw Ember::GameLogicMetaException("BrambleSiege location is not found: " + locationKey);
    const BsLocationConfig& location = *table->Item(locationKey);
    // Only the location's own star conditions can be earned.
    const int32_t starCount = StarCount(location);
    for (int32_t star : stars) {
        // Stars are zero-based indexes into the location's conditions: with 3 conditions, 0, 1 and
        // 2 pass and 3 throws.
        if (star < 0 || star >= starCount) {
            throw Ember::GameLogicMetaException(
                Ember::Format("BrambleSiege location {0} has no star {1}", locationKey, star));
        }
    }
    const std::string chapterKey = KeyOf(location.ChapterId());
    // The soft currency is paid for the first clear alone, so this test has to come before
    // MarkCompleted below. Later wins can still add stars.
    if (!IsCompleted(location)) {
        Model::Configs::CurrencyConfig* soft = Deps().currencyAlias->Soft();
        if (soft == nullptr)
            throw Ember::GameDesignException("No soft currency for Bramble Siege");
        Deps().rewards->AddCurrencyDelayed(*soft, location.FirstClearSoftAmount(), placement_,
                                           Economy::CurrencyChangeInfo(std::string("bramble_siege"), locationKey));
    }
    BrambleSiegeDataEntry& entry = Data().Require(chapterKey);
    entry.AddStars(locationKey, stars);
    entry.MarkCompleted(locationKey);
}

void BrambleSiegeService::EnablePremium(const std::string& chapterKey) {
    const BsChapterConfig& chapter = RequireChapter(chapterKey);
    // A second unlock would charge again for nothing.
    if (IsPremium(chapter))
        throw Ember::GameLogicMetaException("BrambleSiege premium is already unlocked, chapter: " + chapterKey);
    Model::Configs::CurrencyConfig* hard = Deps().currencyAlias->Hard();
    if (hard == nullptr)
        throw Ember::GameDesignException("No hard currency for Bramble Siege");
    const int32_t cost = chapter.PremiumUnlockCost();
    const Economy::CurrencyChangeInfo info(std::string("bramble_siege_premium"), chapterKey);
    // Spend runs only if Has succeeded, and a failure of either throws. The premium flag is set
    // after this point, so it is never stored without a successful charge.
    if (!Deps().wallet->Has(*hard, cost) || !Deps().wallet->Spend(*hard, cost, &info)) {
        throw Ember::GameLogicMetaException(
            Ember::Format("BrambleSiege not enough currency, type {0}, amount: {1}", hard->Key(), cost));
    }
    Data().Require(chapterKey).IsPremiumUnlocked = true;
}

// Pays one level of one track. The free and premium rewards of a level are tracked apart, so each
// can be collected once; the level reached is measured on the free track for both.
void BrambleSiegeService::GatherReward(const std::string& chapterKey, int32_t contentLevel, bool isPremium) {
    const BsChapterConfig& chapter = RequireChapter(chapterKey);
    if (IsRewardGathered(chapter, contentLevel, isPremium)) {
        throw Ember::GameLogicMetaException(
            Ember::Format("BrambleSiege reward is already found, chapter: {0}, level: {1}", chapterKey, contentLevel));
    }
    if (isPremium && !IsPremium(chapter)) {
        throw Ember::GameLogicMetaException(
            Ember::Format("BrambleSiege can't gather premium reward: {0}, level: {1}", chapterKey, contentLevel));
    }
    const Track track = TrackOf(chapter, isPremium);
    // The level is used as an index into the track, hence the strict upper bound: a track of 3
    // rows has collectable levels 1 and 2.
    if (contentLevel < 1 || static_cast<size_t>(contentLevel) >= track.size()) {
        throw Ember::ArgumentOutOfRangeException("contentLevel", std::to_string(contentLevel),
                                                 "The chapter's reward line has no such level");
    }
    // A replayed journal must not take levels the stars have not reached.
    if (contentLevel > GetCurrentLevel(chapter)) {
        throw Ember::GameLogicMetaException(
            Ember::Format("BrambleSiege reward is not reached, chapter: {0}, level: {1}", chapterKey, contentLevel));
    }
    const Model::Configs::IRewardLine* reward = track[static_cast<size_t>(contentLevel)]->RewardIdRef();
    if (reward == nullptr)
        throw Ember::GameDesignException(Ember::Format("BrambleSiege level {0} of {1} has no reward", contentLevel, chapterKey));
    // The level is marked after the reward is given, so if Reward throws, the level remains
    // uncollected and can be claimed again.
    reward->Reward(*locator_, Progression::RewardLineSource::BrambleSiege, contentLevel);
    Data().Require(chapterKey).MarkGathered(contentLevel, isPremium);
}

void BrambleSiegeService::IncreaseGamesPlayed() { ++Data().Analytics.TotalGamesPlayed; }

// The amount is stored even when the override is switched off, but it is read only while the flag
// is on.
void BrambleSiegeService::SetOverrideStars(bool isEnabled, int32_t overrideStarsAmount) {
    isOverrideStars_ = isEnabled;
    overrideStarsAmount_ = overrideStarsAmount;
}

}  // namespace Meta::Managers
