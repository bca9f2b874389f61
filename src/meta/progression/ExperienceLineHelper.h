/*
 * Works out levels, thresholds and claims of a progression line from the owner's data, keeping no
 * progress of its own. Levels count from 1 while thresholds are indexed from 0, and level 0 means
 * the first threshold isn't reached yet. One template answers queries and builds claim commands of
 * type T; the other asks it whether a level is already claimed, then has the receiver mark and
 * grant it. The interface objects are held by raw pointer, so they must outlive both.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/economy/IRewardLine.h"
#include "records/progression/IExperienceLineReceiveRewardCommand.h"

namespace Meta::Support::ExperienceLine {

class IExperienceLineDataProvider {
public:
    virtual ~IExperienceLineDataProvider() = default;
    virtual int32_t GetExperience() const = 0;
    // Threshold at a 0-based list index; the owner keeps them ascending.
    virtual int32_t GetLevelData(int32_t arrayIndex) const = 0;
    virtual int32_t GetAvailableRewardsCount() const = 0;
    virtual int32_t Length() const = 0;
    // Returned as the level once the last threshold is reached, so it has to agree with Length for
    // levels to run without a jump.
    virtual int32_t MaxLevel() const = 0;
};

class IExperienceLineDataRewardProvider {
public:
    virtual ~IExperienceLineDataRewardProvider() = default;
    // The reward row of a 1-based level, or null.
    virtual const Model::Configs::IRewardLine* GetLevelReward(int32_t contentLevel) const = 0;
    virtual bool IsRewardGathered(int32_t level) const = 0;
};

class IExperienceLineDataRewardReceiver {
public:
    virtual ~IExperienceLineDataRewardReceiver() = default;
    virtual void MarkRewardGathered(int32_t level) = 0;
    virtual void GatherReward(int32_t level) = 0;
};

class IExperienceLineReceiveCommandGenerator {
public:
    virtual ~IExperienceLineReceiveCommandGenerator() = default;
    virtual std::unique_ptr<IExperienceLineReceiveRewardCommand> GetReceiveRewardCommand(int32_t level) const = 0;
};

// Stateless answers about one line; the owner supplies the data.
template <typename T>
class ExperienceLineHelper {
    static_assert(std::is_base_of_v<IExperienceLineReceiveRewardCommand, T>);

public:
    ExperienceLineHelper(const IExperienceLineDataProvider& dataProvider,
                         const IExperienceLineDataRewardProvider& rewardProvider,
                         const IExperienceLineReceiveCommandGenerator& commandGenerator, std::string rewardsKey)
        : ExperienceLineRewardsKey(std::move(rewardsKey)),
          dataProvider_(&dataProvider),
          rewardProvider_(&rewardProvider),
          commandGenerator_(&commandGenerator) {}

    const std::string ExperienceLineRewardsKey;

    int32_t MaxLevel() const { return dataProvider_->MaxLevel(); }
    int32_t GetCurrentExperience() const { return dataProvider_->GetExperience(); }

    // Counts the thresholds reached by stopping at the first one above the experience, which
    // relies on their ascending order. With 100, 200 and 300, an experience of 99 gives 0, 100
    // gives 1 because an exact hit is enough, and 250 gives 2.
    int32_t GetLevelByExperience(int32_t experience) const {
        const int32_t length = dataProvider_->Length();
        for (int32_t i = 0; i < length; ++i) {
            if (experience < dataProvider_->GetLevelData(i)) return i;
        }
        return dataProvider_->MaxLevel();
    }

    int32_t GetCurrentLevel() const { return GetLevelByExperience(dataProvider_->GetExperience()); }

    int32_t GetExperienceForLevel(int32_t contentLevel) const {
        // Widened to 64 bits so that subtracting 1 from the smallest int32_t can't overflow. Level
        // 0 becomes index -1 and is answered with -1.
        const int64_t index = int64_t{contentLevel} - 1;
        if (index < 0 || index >= dataProvider_->Length()) return -1;
        return dataProvider_->GetLevelData(static_cast<int32_t>(index));
    }

    int32_t GetExperienceForNextLevel(int32_t contentLevel) const {
        const int32_t length = dataProvider_->Length();
        // A 1-based level is also the 0-based index of the level after it: with 100, 200 and 300,
        // level 1 reads 200. From the last level on the index is clamped, so level 3 reads 300.
        return dataProvider_->GetLevelData(contentLevel >= length ? length - 1 : contentLevel);
    }

    // Below the first threshold the level-0 threshold reads as -1, so this is the experience plus 1.
    int32_t GetCurrentLevelExperience() const {
        const int32_t experience = dataProvider_->GetExperience();
        return static_cast<int32_t>(int64_t{experience} - GetExperienceForLevel(GetLevelByExperience(experience)));
    }

    const Model::Configs::IRewardLine* GetLevelReward(int32_t contentLevel) const {
        return rewardProvider_->GetLevelReward(contentLevel);
    }
    bool IsRewardGathered(int32_t level) const { return rewardProvider_->IsRewardGathered(level); }

    bool IsRewardAvailable(int32_t level) const {
        if (GetCurrentLevel() < level) return false;
        return !IsRewardGathered(level);
    }

    // The claim command of a level, or null when the generator made a command of another type.
    std::unique_ptr<T> GetCommand(int32_t contentLevel) const {
        std::unique_ptr<IExperienceLineReceiveRewardCommand> command =
            commandGenerator_->GetReceiveRewardCommand(contentLevel);
        // Tested while the unique_ptr still owns the command, so one of another type is destroyed
        // on return; ownership is released only once the cast is known to succeed. A null command
        // ends here too.
        if (dynamic_cast<T*>(command.get()) == nullptr) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(command.release()));
    }

private:
    const IExperienceLineDataProvider* dataProvider_;
    const IExperienceLineDataRewardProvider* rewardProvider_;
    const IExperienceLineReceiveCommandGenerator* commandGenerator_;
};

template <typename T>
class ExperienceLineReceiveRewardHelper {
public:
    ExperienceLineReceiveRewardHelper(const ExperienceLineHelper<T>& helper,
                                      IExperienceLineDataRewardReceiver& receiver)
        : helper_(&helper), receiver_(&receiver) {}

    // The owner checks that the level is reached; the mark is written before the grant.
    void TryReceiveReward(int32_t level) const {
        // The claim is read through the helper's reward provider but marked through the receiver,
        // so both must work on the same record for a repeated claim to be caught.
        if (helper_->IsRewardGathered(level)) {
            throw Ember::GameLogicMetaException(Ember::Format("Reward is already gathered: {0}", level));
        }
        receiver_->MarkRewardGathered(level);
        receiver_->GatherReward(level);
    }

private:
    const ExperienceLineHelper<T>* helper_;
    IExperienceLineDataRewardReceiver* receiver_;
};

}  // namespace Meta::Support::ExperienceLine
