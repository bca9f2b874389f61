#pragma once
// Pools of reusable items: a pool hands items out (Get) and takes them back (Release), making
// new ones through its constructor only when no free one is left. Main thread only.

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "math/OrderedHashSet.h"
#include "meta/core/MetaEvent.h"

namespace Client {

// Pools of several item types released together.
class ICorePool {
public:
    virtual ~ICorePool() = default;
    virtual void ReleaseAll(bool deactivate = true) = 0;
};

// A first-in-first-out queue over a ring of slots that only grows, so a steady use allocates
// nothing; a walk fails once the queue has changed.
template <typename T>
class PoolFreeQueue {
public:
    int32_t Count() const { return count_; }

    void PushBack(const T& item) {
        if (count_ == static_cast<int32_t>(slots_.size())) Grow();
        slots_[Slot(count_)] = item;
        ++count_;
        ++version_;
    }
    T PopFront() {
        T item = std::move(slots_[Slot(0)]);
        slots_[Slot(0)] = T();
        head_ = Slot(1);
        --count_;
        ++version_;
        return item;
    }
    void Clear() {
        for (int32_t i = 0; i < count_; ++i) slots_[Slot(i)] = T();
        head_ = 0;
        count_ = 0;
        ++version_;
    }
    // The items front to back, into a list the caller keeps.
    void CopyTo(std::vector<T>& list) const {
        list.clear();
        for (int32_t i = 0; i < count_; ++i) list.push_back(slots_[Slot(i)]);
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        Iterator() = default;
        Iterator(const PoolFreeQueue* queue, int32_t index) : queue_(queue), index_(index), version_(queue->version_) {}
        const T& operator*() const {
            Check();
            return queue_->slots_[queue_->Slot(index_)];
        }
        Iterator& operator++() {
            Check();
            ++index_;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& other) const {
            Check();
            return index_ == other.index_;
        }

    private:
        void Check() const {
            if (queue_ && version_ != queue_->version_) {
                throw Ember::InvalidOperationException(
                    "Collection was modified; enumeration operation may not execute.");
            }
        }
        const PoolFreeQueue* queue_ = nullptr;
        int32_t index_ = 0;
        uint32_t version_ = 0;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, count_); }

private:
    size_t Slot(int32_t offset) const { return (static_cast<size_t>(head_) + offset) % slots_.size(); }
    void Grow() {
        std::vector<T> grown(std::max<size_t>(4, slots_.size() * 2));
        for (int32_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[Slot(i)]);
        slots_ = std::move(grown);
        head_ = 0;
    }

    std::vector<T> slots_;
    int32_t head_ = 0;
    int32_t count_ = 0;
    uint32_t version_ = 0;
};

// The free items and the used items of a pool.
template <typename T>
class IPoolContainer {
public:
    using UsedSet = Battle::Utils::OrderedCollections::OrderedHashSet<T>;

    virtual ~IPoolContainer() = default;
    virtual void AddToFree(const T& element) = 0;
    virtual void RemoveFree(const T& element) = 0;
    virtual T GetFree() = 0;
    virtual const PoolFreeQueue<T>& EnumerateFree() const = 0;
    virtual void ClearFree() = 0;
    virtual void AddToUsed(const T& element) = 0;
    virtual bool RemoveUsed(const T& element) = 0;
    virtual const UsedSet& EnumerateActive() const = 0;
    virtual void ClearUsed() = 0;
    virtual std::vector<T> CopyAllActive() const = 0;
    virtual int32_t FreeCount() const = 0;
    virtual int32_t UsedCount() const = 0;
};

// A first-in-first-out free queue and a used set walked in insertion order, so releases and
// destructions repeat from run to run.
template <typename T>
class PoolContainerDefault final : public IPoolContainer<T> {
public:
    using typename IPoolContainer<T>::UsedSet;

    void AddToFree(const T& element) override { free_.PushBack(element); }
    // The others keep their order.
    void RemoveFree(const T& element) override {
        free_.CopyTo(scratch_);
        for (auto it = scratch_.begin(); it != scratch_.end(); ++it) {
            if (*it == element) {
                scratch_.erase(it);
                free_.Clear();
                for (const T& item : scratch_) free_.PushBack(item);
                break;
            }
        }
        scratch_.clear();
    }
    T GetFree() override { return free_.PopFront(); }
    const PoolFreeQueue<T>& EnumerateFree() const override { return free_; }
    void ClearFree() override { free_.Clear(); }
    void AddToUsed(const T& element) override { used_.Add(element); }
    bool RemoveUsed(const T& element) override { return used_.Remove(element); }
    const UsedSet& EnumerateActive() const override { return used_; }
    void ClearUsed() override { used_.Clear(); }
    std::vector<T> CopyAllActive() const override {
        std::vector<T> copy;
        copy.reserve(static_cast<size_t>(used_.Count()));
        for (const T& item : used_) copy.push_back(item);
        return copy;
    }
    int32_t FreeCount() const override { return free_.Count(); }
    int32_t UsedCount() const override { return used_.Count(); }

private:
    PoolFreeQueue<T> free_;
    UsedSet used_;
    std::vector<T> scratch_;
};

// How a pool makes, shows, hides and destroys its items.
template <typename T>
class IObjectPoolController {
public:
    virtual ~IObjectPoolController() = default;
    virtual T Create() = 0;
    virtual void Activate(const T& element) = 0;
    virtual void Deactivate(const T& element) = 0;
    virtual void DestroyElement(const T& element) = 0;
};

namespace Detail {
// Whether an item is there at all (a null pointer or an empty handle is not).
template <typename T>
bool IsPresent(const T& item) {
    if constexpr (requires { static_cast<bool>(item); }) {
        return static_cast<bool>(item);
    } else {
        return true;
    }
}
}  // namespace Detail

template <typename T>
class ObjectPool : public ICorePool {
public:
    using Constructor = std::function<T()>;
    using Action = std::function<void(const T&)>;

    // The four actions are required; the pool calls them without checks.
    ObjectPool(Constructor constructor, Action activationMethod, Action deactivationMethod, Action destroyMethod)
        : container_(std::make_unique<PoolContainerDefault<T>>()),
          constructor_(std::move(constructor)),
          activationMethod_(std::move(activationMethod)),
          deactivationMethod_(std::move(deactivationMethod)),
          destroyMethod_(std::move(destroyMethod)) {}

    ObjectPool(std::shared_ptr<IObjectPoolController<T>> controller, std::unique_ptr<IPoolContainer<T>> container)
        : container_(std::move(container)),
          constructor_([controller] { return controller->Create(); }),
          activationMethod_([controller](const T& item) { controller->Activate(item); }),
          deactivationMethod_([controller](const T& item) { controller->Deactivate(item); }),
          destroyMethod_([controller](const T& item) { controller->DestroyElement(item); }) {}

    Meta::Utils::Collections::MetaEvent<T> ItemCreated;
    Meta::Utils::Collections::MetaEvent<T> AfterItemActivated;

// GCC 12 at -O3 reports a temporary of the container call below as uninitialized in one test
// program's inlining of a pool of shared pointers; nothing is read before it is set.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
    T Get() {
        T item;
        if (container_->FreeCount() < 1) {
            item = constructor_();
            if (!ItemCreated.Empty()) ItemCreated.Raise(item);
        } else {
            item = container_->GetFree();
        }
        if (!Detail::IsPresent(item)) {
            throw Ember::Exception("ObjectPool creation exception: constructor can't create valid instance");
        }
        container_->AddToUsed(item);
        activationMethod_(item);
        if (!AfterItemActivated.Empty()) AfterItemActivated.Raise(item);
        return item;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    // Also gives back every item that was in use before.
    void Warmup(int32_t creationCount) {
        for (int32_t i = 0; i < creationCount; ++i) Get();
        ReleaseAll(true);
    }

    // An item that is not in use here is ignored.
    void Release(const T& item) {
        if (container_->RemoveUsed(item)) {
            container_->AddToFree(item);
            deactivationMethod_(item);
        }
    }

    void ReleaseAll(bool deactivate = true) override {
        for (const T& item : container_->EnumerateActive()) {
            container_->AddToFree(item);
            if (deactivate) deactivationMethod_(item);
        }
        container_->ClearUsed();
    }

    // Runs the destroy action whatever the item is; one in use is not deactivated first.
    void Destroy(const T& item) {
        container_->RemoveUsed(item);
        container_->RemoveFree(item);
        destroyMethod_(item);
    }

    void DestroyAll() {
        for (const T& item : container_->EnumerateFree()) destroyMethod_(item);
        for (const T& item : container_->EnumerateActive()) destroyMethod_(item);
        container_->ClearFree();
        container_->ClearUsed();
    }

    // A snapshot: items may be released or destroyed while it is walked.
    std::vector<T> GetAllActive() const { return container_->CopyAllActive(); }
    // Live walks: changing the pool during one makes it fail.
    const typename IPoolContainer<T>::UsedSet& EnumerateActive() const { return container_->EnumerateActive(); }
    const PoolFreeQueue<T>& EnumerateFree() const { return container_->EnumerateFree(); }
    int32_t UsedCount() const { return container_->UsedCount(); }
    int32_t FreeCount() const { return container_->FreeCount(); }

private:
    std::unique_ptr<IPoolContainer<T>> container_;
    Constructor constructor_;
    Action activationMethod_;
    Action deactivationMethod_;
    Action destroyMethod_;
};

}  // namespace Client
