#pragma once
// A pool whose free instances expire: each hand-out stamps its entry with the time plus the
// expected lifetime, and RemoveUnused destroys free entries whose stamp has passed. Stamps are
// single-precision seconds of a clock the owner chooses. Main thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "client/util/ObjectPool.h"

namespace Client {

template <typename T>
class ILifetimeEntry {
public:
    virtual ~ILifetimeEntry() = default;
    virtual bool IsExpired(float compareTs) const = 0;
    virtual void Touch(float newTs) = 0;
    virtual const T& Get() const = 0;
};

template <typename T>
class LifetimeEntryTimeout final : public ILifetimeEntry<T> {
public:
    explicit LifetimeEntryTimeout(T instance) : instance_(std::move(instance)) {}

    bool IsExpired(float compareTs) const override { return ts_ < compareTs; }
    void Touch(float newTs) override { ts_ = newTs; }
    const T& Get() const override { return instance_; }

private:
    T instance_;
    float ts_ = 0.0f;
};

// Adapts a controller of instances to entries around them.
template <typename T>
class LifetimeEntryTimeoutController final : public IObjectPoolController<std::shared_ptr<LifetimeEntryTimeout<T>>> {
public:
    using Entry = std::shared_ptr<LifetimeEntryTimeout<T>>;
    explicit LifetimeEntryTimeoutController(std::shared_ptr<IObjectPoolController<T>> controller)
        : controller_(std::move(controller)) {}

    Entry Create() override { return std::make_shared<LifetimeEntryTimeout<T>>(controller_->Create()); }
    void Activate(const Entry& element) override { controller_->Activate(element->Get()); }
    void Deactivate(const Entry& element) override { controller_->Deactivate(element->Get()); }
    void DestroyElement(const Entry& element) override { controller_->DestroyElement(element->Get()); }

private:
    std::shared_ptr<IObjectPoolController<T>> controller_;
};

// TEntry is an ILifetimeEntry of TInstance; the pool's items are shared entries.
template <typename TEntry, typename TInstance>
class ObjectPoolLifetime {
public:
    using Entry = std::shared_ptr<TEntry>;

    ObjectPoolLifetime(std::shared_ptr<IObjectPoolController<Entry>> controller, float expectedInstancesLifetime)
        : expectedInstancesLifetime_(expectedInstancesLifetime),
          internalPool_(std::move(controller), std::make_unique<PoolContainerDefault<Entry>>()) {}
    virtual ~ObjectPoolLifetime() = default;

    // Gives back only the instances taken here.
    void Warmup(int32_t initialCount, float touchTs) {
        if (initialCount < 0) {
            throw Ember::ArgumentOutOfRangeException("initialCount", "Non-negative number required.");
        }
        std::vector<TInstance> taken;
        taken.reserve(static_cast<size_t>(initialCount));
        for (int32_t i = 0; i < initialCount; ++i) {
            taken.push_back(Get(touchTs));
            if (!Detail::IsPresent(taken.back())) {
                throw Ember::Exception("ObjectPool creation exception: constructor can't create valid instance");
            }
        }
        for (const TInstance& instance : taken) Release(instance);
    }

    TInstance Get(float touchTs) {
        Entry entry = internalPool_.Get();
        entry->Touch(touchTs + expectedInstancesLifetime_);
        const TInstance& instance = entry->Get();
        if (const auto it = usedInstances_.find(instance); it != usedInstances_.end()) {
            it->second = entry;
        } else if (!spareNodes_.empty()) {
            // A node of an earlier release: a warm pool hands out without allocating.
            auto node = std::move(spareNodes_.back());
            spareNodes_.pop_back();
            node.key() = instance;
            node.mapped() = entry;
            usedInstances_.insert(std::move(node));
        } else {
            usedInstances_.emplace(instance, entry);
        }
        return instance;
    }

    // An instance this pool did not hand out is ignored; the stamp is left as it is.
    void Release(const TInstance& instance) {
        const auto it = usedInstances_.find(instance);
        if (it == usedInstances_.end()) return;
        auto node = usedInstances_.extract(it);
        const Entry entry = std::move(node.mapped());
        // The spare node holds nothing alive.
        node.key() = TInstance{};
        node.mapped() = Entry{};
        spareNodes_.push_back(std::move(node));
        internalPool_.Release(entry);
    }

    void ReleaseAll() {
        usedInstances_.clear();
        spareNodes_.clear();
        internalPool_.ReleaseAll(true);
    }

    // Destroys the expired free entries, the one given back longest ago first; with onePerCall
    // only that one, so the cost spreads over many calls.
    virtual void RemoveUnused(float compareTs, bool onePerCall = false) {
        removeList_.clear();
        for (const Entry& entry : internalPool_.EnumerateFree()) {
            if (entry->IsExpired(compareTs)) {
                removeList_.push_back(entry);
                if (onePerCall) break;
            }
        }
        for (const Entry& entry : removeList_) internalPool_.Destroy(entry);
        removeList_.clear();
    }

    int32_t FreeCount() const { return internalPool_.FreeCount(); }
    int32_t UsedCount() const { return internalPool_.UsedCount(); }

private:
    float expectedInstancesLifetime_;
    using UsedMap = std::unordered_map<TInstance, Entry>;
    UsedMap usedInstances_;
    std::vector<typename UsedMap::node_type> spareNodes_;
    ObjectPool<Entry> internalPool_;
    std::vector<Entry> removeList_;  // kept between calls so a call allocates nothing
};

}  // namespace Client
