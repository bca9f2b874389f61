/*
 * Keeps the shared logic of a battle pass: it turns saved experience into levels, decides which
 * rewards can be claimed, and grants them. Levels up to the maximum cost one step of experience
 * and endless levels beyond it cost another, both read from the current link row. LoadLevels must
 * run before levels are queried, since it sets the maximum and the reward rows. Claimed levels are
 * saved in separate free and premium lists, and changes are announced on the bus after the saved
 * data is updated.
 */
#include "meta/progression/AbstractBattlePassManager.h"

#include <algorithm>
#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/IRewardBattlePass.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/BattlePassEvents.h"
#include "records/progression/AbstractBattlePassManagerSaveData.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

using namespace BusEvents::BattlePass;

namespace {

// The game's int arithmetic wraps; signed overflow must not happen here.
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
// Goes through unsigned arithmetic like Add, so the smallest int minus 1 gives the largest int.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
// The product keeps its low 32 bits: 65536 times 65536 gives 0.
int32_t Mul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// Truncates toward zero; a zero step is a data error rather than a fault.
int32_t Div(int32_t a, int32_t b, const Model::Configs::BattlepassLinkConfig* link) {
    if (b == 0) {
        throw Ember::GameDesignException(Ember::Format("Battle pass link [ {0} ] has an experience step of 0",
                                                       link != nullptr ? link->Key() : std::string()));
    }
    // Dividing the smallest int by -1 does not fit in an int and is undefined in C++, so the
    // negation goes through the wrapping Sub.
    if (b == -1) return Sub(0, a);
    return a / b;
}

const char* TrackName(bool isPremium) { return isPremium ? "premium" : "free"; }

}  // namespace

void AbstractBattlePassManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Only the address is kept, so the locator must outlive this manager.
    serviceLocator_ = &serviceLocator;
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    // Comes last, so that the config manager and the bus are already set when the save data is
    // loaded.
    LoadSaveData(serviceLocator);
}

// The old experience is read before the sum, so the events can carry both sides of the change. A
// gain that crosses several levels publishes one level event: with a step of 100 and a maximum of
// 10, going from 50 to 320 reports level 1 to 4.
void AbstractBattlePassManager::AddExperience(int32_t experience) {
    const int32_t prev = IsActive() ? saveData_->Experience : 0;
    saveData_->Experience = Add(saveData_->Experience, experience);
    const Model::Configs::BattlepassTypeConfig* type = BattlePassType();
    Bus().Publish(EventBattlePassExperienceChanged(type, prev, GetCurrentExperience()));
    const int32_t prevLevel = GetLevelByExperience(prev);
    const int32_t level = GetCurrentLevel();
    if (prevLevel < level) {
        Bus().Publish(EventBattlePassLevelChanged(type, prevLevel, level));
    }
}

bool AbstractBattlePassManager::IsUpgraded() const { return saveData_->IsUpgraded; }

void AbstractBattlePassManager::SetIsUpgraded(bool value) { saveData_->IsUpgraded = value; }

int32_t AbstractBattlePassManager::Step() const {
    const Model::Configs::BattlepassLinkConfig* link = CurrentBattlepassLink();
    // Without a link the step is 0, which Div turns into a GameDesignException when an active pass
    // works out a level.
    return link != nullptr ? link->ExperienceStep() : 0;
}

int32_t AbstractBattlePassManager::EndlessStep() const {
    const Model::Configs::BattlepassLinkConfig* link = CurrentBattlepassLink();
    return link != nullptr ? link->ExperienceStepEndlessLevel() : 0;
}

int32_t AbstractBattlePassManager::GetCurrentExperience() const { return IsActive() ? saveData_->Experience : 0; }

// Levels start at 1. With a step of 100, an endless step of 50 and a maximum of 10, the normal
// span is 900: 250 experience gives 250 / 100 + 1 = 3, and 1000 gives 10 + 100 / 50 = 12. Exactly
// 900 takes the endless branch and gives 10, so the endless step must be non-zero as soon as the
// maximum is reached.
int32_t AbstractBattlePassManager::GetLevelByExperience(int32_t experience) const {
    if (!IsActive()) return 0;
    const int32_t step = Step();
    const int32_t normalSpan = Mul(step, currentMaxLevel_ - 1);
    if (experience < normalSpan) {
        return Add(Div(experience, step, CurrentBattlepassLink()), 1);
    }
    return Add(currentMaxLevel_, Div(Sub(experience, normalSpan), EndlessStep(), CurrentBattlepassLink()));
}

int32_t AbstractBattlePassManager::GetCurrentLevel() const { return GetLevelByExperience(GetCurrentExperience()); }

// Gives the experience at which a level starts, the reverse of GetLevelByExperience. With steps of
// 100 and 50 and a maximum of 10, level 12 has 2 endless levels: 100 * (11 - 2) + 50 * 2 = 1000.
int32_t AbstractBattlePassManager::GetExperienceForLevel(int32_t level) const {
    if (!IsActive()) return 0;
    const int32_t endless = std::max(0, Sub(level, currentMaxLevel_));
    return Add(Mul(Step(), Sub(Sub(level, 1), endless)), Mul(EndlessStep(), endless));
}

// Progress inside the level: at a step of 100, 250 experience is level 3, which starts at 200, so
// the result is 50.
int32_t AbstractBattlePassManager::GetLevelExperienceByExperience(int32_t experience) const {
    if (!IsActive()) return 0;
    return Sub(experience, GetExperienceForLevel(GetLevelByExperience(experience)));
}

// Prices whole levels from the current one, switching to the endless step past the maximum. With
// steps of 100 and 50 and a maximum of 10, 4 levels from level 8 cost 100 * 2 + 50 * 2 = 300.
// Experience already gained inside the current level is not deducted.
int32_t AbstractBattlePassManager::GetExperienceRequiredForNextLevels(int32_t wantLevels) const {
    const int32_t current = GetCurrentLevel();
    const int32_t max = currentMaxLevel_;
    if (current >= max) return Mul(wantLevels, EndlessStep());
    const int32_t target = Add(current, wantLevels);
    if (target <= max) return Mul(wantLevels, Step());
    return Add(Mul(Step(), Sub(max, current)), Mul(EndlessStep(), Sub(target, max)));
}

// The flag is set before experience is added, so handlers of those events already find the pass
// upgraded. Zero or negative extra levels add nothing, but the upgrade is still announced.
void AbstractBattlePassManager::Upgrade(int32_t additionalLevels) {
    SetIsUpgraded(true);
    if (additionalLevels > 0) {
        AddExperience(GetExperienceRequiredForNextLevels(additionalLevels));
    }
    Bus().Publish(EventBattlePassUpgraded(BattlePassType()));
}

// For callers that cannot go on without a type row. The experience and upgrade events take the
// pointer as it is, null included.
const Model::Configs::BattlepassTypeConfig& AbstractBattlePassManager::RequiredType() const {
    const Model::Configs::BattlepassTypeConfig* type = BattlePassType();
    if (type == nullptr) {
        throw Ember::GameDesignException("The alias row names no type row for this battle pass");
    }
    return *type;
}

// Claims one reward of one track. The checks run from the pass itself to the level, the upgrade
// and the config rows, and the first that fails throws with nothing marked.
void AbstractBattlePassManager::ReceiveReward(int32_t level, bool isPremium) {
    if (!IsActive()) {
        throw Ember::GameLogicMetaException("No battle pass active");
    }
    if (IsRewardGathered(level, isPremium)) {
        throw Ember::GameLogicMetaException("Reward is already received");
    }
    const int32_t currentLevel = GetCurrentLevel();
    if (currentLevel < level) {
        throw Ember::GameLogicMetaException(Ember::Format(
            "Can't receive reward, level is not enough: Level: {0}, CurrentLevel: {1}", level, currentLevel));
    }
    if (isPremium && !IsUpgraded()) {
        throw Ember::GameLogicMetaException("Can't receive gold reward, battlepass not upgraded");
    }
    // Everything the grant needs is found and checked before anything is granted.
    const LevelRow* row = GetLevelReward(level, isPremium);
    if (row == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Battle pass level {0} has no {1} reward row", level, TrackName(isPremium)));
    }
    const Model::Configs::IRewardBattlePass* reward = row->RewardIdRef();
    if (reward == nullptr) {
        throw Ember::GameLogicMetaException(Ember::Format("Battle pass level {0} has no {1} reward: {2}", level,
                                                          TrackName(isPremium), row->Key()));
    }
    const Model::Configs::BattlepassTypeConfig& type = RequiredType();
    // Runs ahead of the grant, so an exception here leaves the level unclaimed and publishes no
    // event.
    reward->CheckReward(ServiceLocator(), type, level, isPremium);

    // The reward is granted before the level is marked.
    reward->Reward(ServiceLocator(), type, level, isPremium);
    // If Reward throws, this line is not reached and the level can be claimed again.
    MarkRewardGathered(level, isPremium);
    Bus().Publish(EventBattlePassRewardGathered(&type, row, level, isPremium));
}

bool AbstractBattlePassManager::IsRewardGathered(int32_t level, bool isPremium) const {
    const std::vector<int32_t>& gathered =
        isPremium ? saveData_->GatheredRewardsPremium : saveData_->GatheredRewardsFree;
    return std::find(gathered.begin(), gathered.end(), level) != gathered.end();
}

void AbstractBattlePassManager::MarkRewardGathered(int32_t level, bool isPremium) {
    std::vector<int32_t>& gathered = isPremium ? saveData_->GatheredRewardsPremium : saveData_->GatheredRewardsFree;
    // Marking a level twice leaves one entry, so the saved list holds no duplicates from here.
    if (std::find(gathered.begin(), gathered.end(), level) == gathered.end()) gathered.push_back(level);
}

// Up to the maximum, the row is found by its own level number, not its position. Beyond it, both
// tracks and all endless levels share the loop row: with a maximum of 10, levels 11 and 25 return
// the same one. The result is null when the pass is inactive or no row fits.
const AbstractBattlePassManager::LevelRow* AbstractBattlePassManager::GetLevelReward(int32_t level,
                                                                                     bool isPremium) const {
    if (!IsActive()) return nullptr;
    if (level > currentMaxLevel_) return loopLevel_;
    for (const LevelRow* row : isPremium ? premiumLevels_ : freeLevels_) {
        if (row->Level() == level) return row;
    }
    return nullptr;
}

// Looks up by position in the loaded list, where level 1 is index 0, so the row found may carry
// another level number; callers read row->Level() for that reason. The 64-bit index keeps the
// subtraction from overflowing for the smallest int.
const AbstractBattlePassManager::LevelRow* AbstractBattlePassManager::FreeAt(int32_t level) const {
    const int64_t index = int64_t{level} - 1;
    return index >= 0 && index < static_cast<int64_t>(freeLevels_.size()) ? freeLevels_[index] : nullptr;
}

const AbstractBattlePassManager::LevelRow* AbstractBattlePassManager::PremiumAt(int32_t level) const {
    const int64_t index = int64_t{level} - 1;
    return index >= 0 && index < static_cast<int64_t>(premiumLevels_.size()) ? premiumLevels_[index] : nullptr;
}

// The premium track ends below the maximum here: with a maximum of 10, levels up to 9 can qualify.
bool AbstractBattlePassManager::IsPremiumEligible(int32_t level) const {
    return IsUpgraded() && level < currentMaxLevel_ && !IsRewardGathered(level, true);
}

// Walks from one level to the other, upwards or downwards, and stops at the first unclaimed
// reward. At the same level premium is preferred to free. When nothing is found, level is -1 and
// isGold is false.
bool AbstractBattlePassManager::FindEligible(int32_t from, int32_t to, int32_t& level, bool& isGold) const {
    level = -1;
    isGold = false;
    if (!IsActive()) return false;
    const int32_t step = from <= to ? 1 : -1;
    // The 64-bit counter can step past either end of the int range without overflowing.
    for (int64_t l = from; step > 0 ? l <= to : l >= to; l += step) {
        const auto at = static_cast<int32_t>(l);
        if (IsPremiumEligible(at)) {
            level = at;
            isGold = true;
            return true;
        }
        if (!IsRewardGathered(at, false)) {
            level = at;
            return true;
        }
    }
    return false;
}

bool AbstractBattlePassManager::GetFirstEligibleRewardLevel(int32_t& level, bool& isGold) const {
    return FindEligible(1, GetCurrentLevel(), level, isGold);
}

bool AbstractBattlePassManager::GetLastEligibleRewardLevel(int32_t& level, bool& isGold) const {
    const int32_t current = GetCurrentLevel();
    // With a current level of 0, the search below would run upwards from 0 to 1 and could report a
    // level not yet reached.
    if (current < 1) {
        level = -1;
        isGold = false;
        return false;
    }
    return FindEligible(current, 1, level, isGold);
}

// A level can count twice, once per track. At level 10 of 10, upgraded and with nothing claimed,
// the result is 10 free plus 9 premium, so 19.
int32_t AbstractBattlePassManager::CountEligibleRewards() const {
    if (!IsActive()) return 0;
    int32_t count = 0;
    const int32_t current = GetCurrentLevel();
    for (int32_t level = 1; level <= current; ++level) {
        if (!IsRewardGathered(level, false)) ++count;
        if (IsPremiumEligible(level)) ++count;
    }
    return count;
}

bool AbstractBattlePassManager::HasAnyEligibleRewards() const {
    if (!IsActive()) return false;
    for (int32_t level = GetCurrentLevel(); level >= 1; --level) {
        if (!IsRewardGathered(level, false)) return true;
        // Here the premium track counts at every level, the maximum and endless ones too.
        if (IsUpgraded() && !IsRewardGathered(level, true)) return true;
    }
    return false;
}

// Returns the highest reached endless level that is still unclaimed, or -1. Only the free list is
// consulted for these levels.
int32_t AbstractBattlePassManager::GetEligibleEndlessRewardLevel() const {
    if (!IsActive()) return -1;
    for (int32_t level = GetCurrentLevel(); level > currentMaxLevel_; --level) {
        if (!IsRewardGathered(level, false)) return level;
    }
    return -1;
}

// Walks both lists by position and tests premium before free. A premium shortcut at the maximum
// level is passed over here, while GetSpecialRewards includes it.
bool AbstractBattlePassManager::GetFirstEligibleSpecialRewardLevel(int32_t& level, bool& isGold) const {
    level = -1;
    isGold = false;
    if (!IsActive()) return false;
    for (int32_t l = 1; l <= currentMaxLevel_; ++l) {
        const LevelRow* premium = PremiumAt(l);
        if (premium != nullptr && premium->IsShortcut() && premium->Level() < currentMaxLevel_ &&
            !IsRewardGathered(premium->Level(), true)) {
            level = premium->Level();
            isGold = true;
            return true;
        }
        const LevelRow* free = FreeAt(l);
        if (free != nullptr && free->IsShortcut() && !IsRewardGathered(free->Level(), false)) {
            level = free->Level();
            return true;
        }
    }
    return false;
}

// Lists the unclaimed shortcut rewards of both tracks, free before premium at each position.
// Neither the reached level nor the upgrade matters, so rewards still ahead are included.
std::vector<AbstractBattlePassManager::RewardLevel> AbstractBattlePassManager::GetSpecialRewards() const {
    std::vector<RewardLevel> rewards;
    if (!IsActive()) return rewards;
    for (int32_t l = 1; l <= currentMaxLevel_; ++l) {
        const LevelRow* free = FreeAt(l);
        if (free != nullptr && free->IsShortcut() && !IsRewardGathered(free->Level(), false)) {
            rewards.push_back({free->Level(), false});
        }
        const LevelRow* premium = PremiumAt(l);
        if (premium != nullptr && premium->IsShortcut() && !IsRewardGathered(premium->Level(), true)) {
            rewards.push_back({premium->Level(), true});
        }
    }
    return rewards;
}

// An empty optional means that no pass is active, while an empty vector means that an active pass
// has no rows. Rows are matched by the address of their link, not by its key.
std::optional<std::vector<const AbstractBattlePassManager::LevelRow*>> AbstractBattlePassManager::GetLevels() const {
    if (!IsActive()) return std::nullopt;
    const Model::Configs::BattlepassLinkConfig* link = CurrentBattlepassLink();
    std::vector<const LevelRow*> levels;
    if (const auto* table = ConfigManager().BattlepassLevelsTable()) {
        for (auto&& entry : *table) {
            const LevelRow* row = entry.second;
            if (row != nullptr && row->BattlepassLinkIdRef() == link) levels.push_back(row);
        }
    }
    return levels;
}

// Sorts the rows of the current link by track. On an inactive pass it returns early and keeps what
// was loaded before.
void AbstractBattlePassManager::LoadLevels() {
    std::optional<std::vector<const LevelRow*>> levels = GetLevels();
    if (!levels) return;
    int32_t max = 0;
    std::vector<const LevelRow*> free;
    std::vector<const LevelRow*> premium;
    const LevelRow* loop = nullptr;
    for (const LevelRow* row : *levels) {
        // Taken before the type is looked at, so rows of every type, even those without one, can
        // raise the maximum.
        max = std::max(max, row->Level());
        const std::optional<std::string>& type = row->Type();
        if (!type) continue;
        if (*type == Free) {
            free.push_back(row);
        } else if (*type == Premium) {
            // Rows keep the order of the table, and PremiumAt later indexes by that order, as
            // FreeAt does for the free list.
            premium.push_back(row);
        } else if (*type == Loop && loop == nullptr) {
            // The first loop row wins; later ones are ignored.
            loop = row;
        }
    }
    // The members are replaced together once the scan is done, so an exception during it leaves
    // the previous levels in place.
    currentMaxLevel_ = max;
    freeLevels_ = std::move(free);
    premiumLevels_ = std::move(premium);
    loopLevel_ = loop;
}

}  // namespace Meta::Managers
