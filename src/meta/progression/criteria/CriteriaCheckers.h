/*
 * Holds the state every checker shares: a current and a target amount, the subscribers to progress
 * changes and a weak link to the processor of the checker's own class. Initialize adds the checker
 * to that processor, the concrete class turns reports or events into IncreaseProgress calls, and
 * TearDown removes it and drops its subscribers. Two further bases add an event entry point, one
 * for a single event type and one for a list of types.
 */
#pragma once
// The checker bases: progress towards a target, registered with the processor of its own
// class while its owner lets it progress.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/ClassEvent.h"
#include "base/Format.h"
#include "meta/core/MetaEvent.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "services/IServiceLocator.h"
#include "services/progression/ICriteriaChecker.h"

namespace Meta::Managers {

// Checkers a basic processor drives without an event.
class IProcessableCriteriaChecker {
public:
    virtual ~IProcessableCriteriaChecker() = default;
    virtual void Process() = 0;

protected:
    IProcessableCriteriaChecker() = default;
    IProcessableCriteriaChecker(const IProcessableCriteriaChecker&) = default;
    IProcessableCriteriaChecker& operator=(const IProcessableCriteriaChecker&) = default;
};

// Created through std::make_shared only: registering hands the processor a shared owner.
template <class TCriteriaChecker>
class AbstractCriteriaChecker : public ICriteriaChecker,
                                public std::enable_shared_from_this<AbstractCriteriaChecker<TCriteriaChecker>> {
public:
    static constexpr int32_t One = 1;

    // progress is stored as given, without clamping to the target. Self() cannot be used here,
    // because shared ownership does not exist yet during construction; registering therefore waits
    // for Initialize.
    AbstractCriteriaChecker(std::string group, std::string key, int32_t progress, int32_t targetProgress,
                            std::string descriptionLocalized, Core::ServiceLocation::IServiceLocator& serviceLocator)
        : Group(std::move(group)),
          Key(std::move(key)),
          DescriptionLocalized(std::move(descriptionLocalized)),
          CriteriaUIHelper(serviceLocator.GetInstance<ICriteriaUIHelper>()),
          processor_(serviceLocator.GetInstance<ICriteriaProcessor<TCriteriaChecker>>()),
          progress_(progress),
          targetProgress_(targetProgress) {}

    const std::string Group;
    const std::string Key;
    std::string DescriptionLocalized;
    std::shared_ptr<ICriteriaUIHelper> CriteriaUIHelper;

    // The token is also kept here, so TearDown can drop subscribers that never unsubscribed.
    SubscriptionToken SubscribeProgressChanged(ProgressHandler handler) override {
        const SubscriptionToken token = progressChanged_.Subscribe(std::move(handler));
        tokens_.push_back(token);
        return token;
    }
    void UnsubscribeProgressChanged(SubscriptionToken token) override {
        progressChanged_.Unsubscribe(token);
        std::erase(tokens_, token);
    }

    int32_t Progress() const override { return progress_; }
    int32_t TargetProgress() const override { return targetProgress_; }

    void Initialize() override {
        if (auto processor = processor_.lock()) {
            processor->AddChecker(Self());
        }
    }

    // Progress is kept; after a new Initialize, listeners have to subscribe again.
    void TearDown() override {
        if (auto processor = processor_.lock()) {
            processor->RemoveChecker(Self());
        }
        for (SubscriptionToken token : tokens_) {
            progressChanged_.Unsubscribe(token);
        }
        tokens_.clear();
    }

    std::string GetDescriptionLocalized() override {
        return Ember::Format(CriteriaUIHelper->GetTranslation(DescriptionLocalized), TargetProgress());
    }

    bool IsCompleted() const override { return progress_ >= targetProgress_; }

    Meta::Managers::NotificationViewFlags NotificationViewFlags() const override {
        return Meta::Managers::NotificationViewFlags::BattleIsNotRunning;
    }

    // Adds the amount and caps the result at the target. With progress 8, target 10 and amount 5
    // the sum 13 becomes 10, and subscribers get 8 and 10. A further positive amount leaves 10 and
    // raises nothing; a negative amount lowers progress silently.
    void IncreaseProgress(int32_t progressAmount) override {
        const int32_t previous = progress_;
        // Summed in 64 bits: a large amount must clamp, not wrap.
        const int64_t sum = static_cast<int64_t>(previous) + progressAmount;
        const int32_t next = static_cast<int32_t>(std::min<int64_t>(sum, targetProgress_));
        // Stored before raising, so a handler that reads Progress() sees the new value.
        progress_ = next;
        if (previous < next && !progressChanged_.Empty()) {
            progressChanged_.Raise(Group, Key, previous, next);
        }
    }

protected:
    // The cast is valid only if TCriteriaChecker is the class deriving from this base.
    // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the checker, so TearDown
    // cannot be left to a destructor.
    std::shared_ptr<TCriteriaChecker> Self() {
        return std::static_pointer_cast<TCriteriaChecker>(this->shared_from_this());
    }

private:
    // Weak: the processor holds its registered checkers, and lives as long as the locator.
    std::weak_ptr<ICriteriaProcessor<TCriteriaChecker>> processor_;
    Utils::Collections::MetaEvent<const std::string&, const std::string&, int32_t, int32_t> progressChanged_;
    // What TearDown drops.
    std::vector<SubscriptionToken> tokens_;
    int32_t progress_;
    const int32_t targetProgress_;
};

template <class TEvent, class TCriteriaChecker>
class EventCriteriaChecker : public AbstractCriteriaChecker<TCriteriaChecker> {
public:
    using AbstractCriteriaChecker<TCriteriaChecker>::AbstractCriteriaChecker;
    virtual void OnEventReceived(const TEvent& event) = 0;
};

template <class TCriteriaChecker>
class EventManyCriteriaChecker : public AbstractCriteriaChecker<TCriteriaChecker> {
public:
    using AbstractCriteriaChecker<TCriteriaChecker>::AbstractCriteriaChecker;

    virtual std::vector<std::type_index> EventTypes() const = 0;

    // Counts one step for an event whose exact type is listed; derived types do not count.
    virtual void OnEventReceived(const Ember::ClassEvent& event) {
        const std::type_index type(typeid(event));
        // Kept in a local because EventTypes returns by value: begin and end have to come from the
        // same vector.
        const std::vector<std::type_index> types = EventTypes();
        if (std::find(types.begin(), types.end(), type) != types.end()) {
            this->IncreaseProgress(this->One);
        }
    }
};

}  // namespace Meta::Managers
