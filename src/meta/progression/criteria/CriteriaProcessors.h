/*
 * Registration changes a live set of checkers, while passes walk a separate snapshot of it. A pass
 * from a concrete processor goes through ForEachRegistered, which resolves the quest manager and
 * the offer service, counts the live set, then visits each checker in the snapshot. modified_
 * links the two halves: registration sets it, and the next snapshot request copies the live set
 * and clears it. Checkers may therefore join or leave in the middle of a pass, and the change
 * shows in the next one.
 */
#pragma once
// The processors: one locator service per criteria kind holding the checkers registered with
// it; feeding code reports what happened to them and they hand it to every checker.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "math/OrderedHashSet.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/DailyQuestManager.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Meta::Managers {

template <class T>
class ICriteriaProcessor : public virtual Core::ServiceLocation::IService {
public:
    virtual void AddChecker(std::shared_ptr<T> checker) = 0;
    virtual void RemoveChecker(const std::shared_ptr<T>& checker) = 0;
};

template <class T>
class AbstractCriteriaProcessor : public Core::ServiceLocation::IServiceLocation, public ICriteriaProcessor<T> {
public:
    using CheckerSet = Battle::Utils::OrderedCollections::OrderedHashSet<std::shared_ptr<T>>;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        // Only the lazy holders are built here; Instance() is first called from EnsureServices,
        // when the registered set is asked about.
        questManager_.emplace(serviceLocator);
        offerService_.emplace(serviceLocator);
    }

    // The set shares ownership of the checker. It must not be null, because a pass dereferences it
    // without a test.
    void AddChecker(std::shared_ptr<T> checker) override {
        if (registeredCheckers_ == nullptr) {
            registeredCheckers_ = std::make_unique<CheckerSet>();
        }
        modified_ = true;
        registeredCheckers_->Add(checker);
    }

    void RemoveChecker(const std::shared_ptr<T>& checker) override {
        // A removed checker can live on in tempCopy_ until the next snapshot replaces it, and a
        // running pass that has not reached it yet still visits it.
        modified_ = true;
        if (registeredCheckers_ != nullptr) {
            registeredCheckers_->Remove(checker);
        }
    }

    int32_t RegisteredCheckersCount() {
        // Must come before the count: if creating the quest manager registers three checkers here,
        // the first call returns 3 instead of 0.
        EnsureServices();
        return registeredCheckers_ == nullptr ? 0 : registeredCheckers_->Count();
    }

    // A pass keeps the snapshot it was handed: a change makes a new one rather than clearing
    // the set a running pass (perhaps an outer one) still walks.
    std::shared_ptr<const CheckerSet> RegisteredCheckers() {
        EnsureServices();
        // Example: an outer pass walks a snapshot of two checkers and one of them adds a third. A
        // nested pass then gets a new snapshot of three, while the outer pass still ends after its
        // two.
        if (tempCopy_ == nullptr || modified_) {
            tempCopy_ = registeredCheckers_ == nullptr ? std::make_shared<const CheckerSet>()
                                                       : std::make_shared<const CheckerSet>(*registeredCheckers_);
        }
        modified_ = false;
        return tempCopy_;
    }

    // Creating the owners of checkers may register checkers here: both are resolved before any
    // answer about the registered set.
    void EnsureServices() {
        // The holders are empty until Initialize has run; before that this step is skipped and
        // only direct registrations count.
        if (questManager_) {
            (void)questManager_->Instance();
        }
        if (offerService_) {
            (void)offerService_->Instance();
        }
    }

protected:
    template <class Visit>
    void ForEachRegistered(Visit visit) {
        if (RegisteredCheckersCount() < 1) {
            return;
        }
        // This local pointer keeps the walked set alive when a nested pass replaces tempCopy_.
        const std::shared_ptr<const CheckerSet> snapshot = RegisteredCheckers();
        for (const std::shared_ptr<T>& checker : *snapshot) {
            visit(*checker);
        }
    }

private:
    std::optional<Core::ServiceLocation::LazyService<DailyQuestManager>> questManager_;
    std::optional<Core::ServiceLocation::LazyService<OfferService>> offerService_;
    bool modified_ = false;
    std::unique_ptr<CheckerSet> registeredCheckers_;
    std::shared_ptr<const CheckerSet> tempCopy_;
};

template <class T>
class BasicCriteriaProcessor : public AbstractCriteriaProcessor<T> {
public:
    void Process() {
        this->ForEachRegistered([](T& checker) { checker.Process(); });
    }
};

template <class TCriteriaChecker, class TEvent>
class EventCriteriaProcessor : public AbstractCriteriaProcessor<TCriteriaChecker> {
public:
    void ProcessEvent(const TEvent& event) {
        // Capturing the event by reference is enough, since the whole pass ends before this call
        // returns.
        this->ForEachRegistered([&event](TCriteriaChecker& checker) { checker.OnEventReceived(event); });
    }
};

template <class TCriteriaChecker>
class EventManyCriteriaProcessor : public AbstractCriteriaProcessor<TCriteriaChecker> {
public:
    // Any event object; checkers decide by its dynamic type.
    void ProcessEvent(const Ember::ClassEvent& event) {
        this->ForEachRegistered([&event](TCriteriaChecker& checker) { checker.OnEventReceived(event); });
    }
};

}  // namespace Meta::Managers

template <class T>
struct Ember::TypeNameOf<Meta::Managers::ICriteriaProcessor<T>> {
    static std::string Get() { return "Meta.Managers.ICriteriaProcessor<" + Ember::TypeName<T>() + ">"; }
};
template <class T>
struct Ember::TypeNameOf<Meta::Managers::BasicCriteriaProcessor<T>> {
    static std::string Get() { return "Meta.Managers.BasicCriteriaProcessor<" + Ember::TypeName<T>() + ">"; }
};
template <class T, class E>
struct Ember::TypeNameOf<Meta::Managers::EventCriteriaProcessor<T, E>> {
    static std::string Get() {
        return "Meta.Managers.EventCriteriaProcessor<" + Ember::TypeName<T>() + "," + Ember::TypeName<E>() + ">";
    }
};
template <class T>
struct Ember::TypeNameOf<Meta::Managers::EventManyCriteriaProcessor<T>> {
    static std::string Get() { return "Meta.Managers.EventManyCriteriaProcessor<" + Ember::TypeName<T>() + ">"; }
};
