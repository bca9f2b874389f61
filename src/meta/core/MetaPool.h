#pragma once
// Lends scratch lists for short-lived use and takes them back emptied, so evaluations reuse a
// list instead of allocating one each time. A loan is a PoolListEntry: disposing it (or
// letting it go out of scope, errors included) clears the list, keeping its capacity, and
// queues it for the next borrower. Disposing one loan twice does nothing the second time, so
// a list never goes to two borrowers at once.

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "base/Exceptions.h"

namespace Meta::Pool {

class IPool;

template <class L>
class PoolListEntry {
public:
    PoolListEntry(IPool& pool, std::shared_ptr<L> list) : pool_(&pool), value_(std::move(list)) {}
    PoolListEntry(PoolListEntry&& other) noexcept
        : pool_(other.pool_), value_(std::exchange(other.value_, nullptr)) {}
    PoolListEntry& operator=(PoolListEntry&&) = delete;
    PoolListEntry(const PoolListEntry&) = delete;
    PoolListEntry& operator=(const PoolListEntry&) = delete;
    ~PoolListEntry() { Dispose(); }

    L& Value() const {
        if (value_ == nullptr) {
            throw Ember::InvalidOperationException("The pooled list was already given back.");
        }
        return *value_;
    }
    std::type_index Type() const { return typeid(L); }

    void Dispose();

private:
    IPool* pool_;
    std::shared_ptr<L> value_;
};

class IPool {
public:
    virtual ~IPool() = default;

    // An empty list of type L: a given-back one, oldest first, else a new one from the factory.
    template <class L>
    PoolListEntry<L> GetList(const std::function<std::shared_ptr<L>()>& factory) {
        if (std::shared_ptr<void> pooled = Take(typeid(L))) {
            return PoolListEntry<L>(*this, std::static_pointer_cast<L>(std::move(pooled)));
        }
        std::shared_ptr<L> list = factory();
        if (list == nullptr) {
            throw Ember::InvalidOperationException("The pool's list factory made no list.");
        }
        return PoolListEntry<L>(*this, std::move(list));
    }

    template <class L>
    void PutList(std::shared_ptr<L> list) {
        Put(typeid(L), std::move(list));
    }

protected:
    virtual std::shared_ptr<void> Take(std::type_index type) = 0;
    virtual void Put(std::type_index type, std::shared_ptr<void> list) = 0;
};

template <class L>
void PoolListEntry<L>::Dispose() {
    if (value_ == nullptr) {
        return;
    }
    std::shared_ptr<L> list = std::exchange(value_, nullptr);
    list->clear();
    pool_->PutList(std::move(list));
}

class MetaPool final : public IPool {
public:
    // Lists of one type waiting in the pool; 0 for a type never given back.
    size_t PooledCount(std::type_index type) const {
        auto it = typeHash_.find(type);
        return it == typeHash_.end() ? 0 : it->second.size();
    }

protected:
    std::shared_ptr<void> Take(std::type_index type) override {
        auto it = typeHash_.find(type);
        if (it == typeHash_.end() || it->second.empty()) {
            return nullptr;
        }
        std::shared_ptr<void> list = std::move(it->second.front());
        it->second.pop_front();
        return list;
    }

    void Put(std::type_index type, std::shared_ptr<void> list) override {
        typeHash_[type].push_back(std::move(list));
    }

private:
    // First in, first out per exact list type; never walked.
    std::unordered_map<std::type_index, std::deque<std::shared_ptr<void>>> typeHash_;
};

}  // namespace Meta::Pool
