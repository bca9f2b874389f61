#pragma once
// Hash set whose walk goes in insertion order, never in hash order. A null member (an absent
// pointer) is a member like any other. The set algebra is deliberately not offered.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <new>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "base/Exceptions.h"
#include "math/VersionedList.h"

namespace Battle::Utils::OrderedCollections {

template <class T>
class OrderedHashSet final {
public:
    // The list's own cursor: its restart fails once the set has changed.
    using Enumerator = typename VersionedList<T>::Enumerator;

    OrderedHashSet() = default;

    // Each element of the source in the order it yields them.
    template <std::ranges::input_range R>
        requires(!std::same_as<std::remove_cvref_t<R>, OrderedHashSet>)
    explicit OrderedHashSet(const R& items) {
        AddAll(items);
    }

    // The source is required.
    template <std::ranges::input_range R>
    explicit OrderedHashSet(const R* items) {
        if (items == nullptr) {
            throw Ember::NullReferenceException(Detail::NullReferenceMessage);
        }
        AddAll(*items);
    }

    OrderedHashSet(std::initializer_list<T> items) { AddAll(items); }

    // Spare nodes stay behind: they are only this set's allocation cache.
    OrderedHashSet(const OrderedHashSet& other) : hashSet_(other.hashSet_), list_(other.list_) {}
    OrderedHashSet& operator=(const OrderedHashSet& other) {
        if (this != &other) {
            OrderedHashSet copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OrderedHashSet(OrderedHashSet&& other) noexcept
        : hashSet_(std::move(other.hashSet_)), list_(std::move(other.list_)) {
        other.Clear();
    }
    OrderedHashSet& operator=(OrderedHashSet&& other) noexcept {
        if (this != &other) {
            uint32_t version = list_.version_;
            hashSet_ = std::move(other.hashSet_);
            list_ = std::move(other.list_);
            // Cursors on this set made before the assignment must fail.
            list_.version_ = version + 1;
            other.Clear();
        }
        return *this;
    }
    ~OrderedHashSet() = default;

    // False, and nothing changes, when the item is a member already.
    bool Add(const T& item) { return AddIfNotPresent(item); }

    bool Remove(const T& item) {
        auto node = hashSet_.extract(item);
        if (node.empty()) {
            return false;
        }
        list_.RemoveFirst(item);
        // Kept for the next Add, so a set that shrinks and grows again allocates nothing.
        KeepSpare(std::move(node));
        return true;
    }

    bool Contains(const T& item) const { return hashSet_.find(item) != hashSet_.end(); }

    // The nodes stay as spares, so a set emptied and refilled every step allocates nothing.
    void Clear() {
        list_.Clear();
        while (!hashSet_.empty()) {
            KeepSpare(hashSet_.extract(hashSet_.begin()));
        }
    }

    // Takes room for count members now (buckets, list, kept nodes), so the set allocates
    // nothing until it holds more. Nodes are made only while the default value is no member.
    void Reserve(int32_t count) {
        if (count <= 0) {
            return;
        }
        const auto room = static_cast<size_t>(count);
        hashSet_.reserve(room);
        list_.Reserve(room);
        if constexpr (std::is_default_constructible_v<T>) {
            const size_t want = room > hashSet_.size() ? room - hashSet_.size() : 0;
            size_t spares = (spareNode_.empty() ? 0 : 1) + spareNodes_.size();
            if (spares >= want || hashSet_.find(T{}) != hashSet_.end()) {
                return;
            }
            spareNodes_.reserve(want - 1);
            for (; spares < want; ++spares) {
                KeepSpare(hashSet_.extract(hashSet_.insert(T{}).first));
            }
        }
    }

    int32_t Count() const { return static_cast<int32_t>(hashSet_.size()); }
    bool IsReadOnly() const { return false; }

    Enumerator GetEnumerator() const { return list_.GetEnumerator(); }
    CheckedIterator<Enumerator> begin() const { return list_.begin(); }
    EnumeratorEnd end() const { return {}; }

    [[noreturn]] void CopyTo(std::vector<T>*, int32_t) const { NotImplemented(); }

    template <class Other>
    [[noreturn]] void ExceptWith(const Other&) { NotImplemented(); }
    template <class Other>
    [[noreturn]] void IntersectWith(const Other&) { NotImplemented(); }
    template <class Other>
    [[noreturn]] void SymmetricExceptWith(const Other&) { NotImplemented(); }
    template <class Other>
    [[noreturn]] void UnionWith(const Other&) { NotImplemented(); }
    template <class Other>
    [[noreturn]] bool IsSubsetOf(const Other&) const { NotImplemented(); }
    template <class Other>
    [[noreturn]] bool IsProperSubsetOf(const Other&) const { NotImplemented(); }
    template <class Other>
    [[noreturn]] bool IsSupersetOf(const Other&) const { NotImplemented(); }
    template <class Other>
    [[noreturn]] bool IsProperSupersetOf(const Other&) const { NotImplemented(); }
    template <class Other>
    [[noreturn]] bool Overlaps(const Other&) const { NotImplemented(); }
    template <class Other>
    [[noreturn]] bool SetEquals(const Other&) const { NotImplemented(); }

private:
    bool AddIfNotPresent(const T& item) {
        typename std::unordered_set<T>::iterator it;
        if (spareNode_.empty() && spareNodes_.empty()) {
            bool inserted = false;
            std::tie(it, inserted) = hashSet_.insert(item);
            if (!inserted) {
                return false;
            }
            GrowSpareRoomIfShort();
        } else {
            if (hashSet_.find(item) != hashSet_.end()) {
                return false;
            }
            auto& node = spareNodes_.empty() ? spareNode_ : spareNodes_.back();
            node.value() = item;
            auto result = hashSet_.insert(std::move(node));
            if (!spareNodes_.empty()) {
                spareNodes_.pop_back();
            }
            it = result.position;
        }
        try {
            list_.Append(item);
        } catch (...) {
            hashSet_.erase(it);
            throw;
        }
        return true;
    }

    template <class R>
    void AddAll(const R& items) {
        for (auto&& item : items) {
            AddIfNotPresent(item);
        }
    }

    // The first spare in place, so a set that holds one needs no list; a node with no room
    // among the spares is freed.
    void KeepSpare(typename std::unordered_set<T>::node_type&& node) {
        Detail::ReleaseHeld(node.value());
        if (spareNode_.empty()) {
            spareNode_ = std::move(node);
        } else if (spareNodes_.size() < spareNodes_.capacity()) {
            spareNodes_.push_back(std::move(node));
        } else {
            spareRoomShort_ = true;
        }
    }

    // The spare list grows only beside an insertion that allocates anyway, after a removal
    // found it full: a set whose members only go never grows it.
    void GrowSpareRoomIfShort() {
        if (spareRoomShort_) {
            spareRoomShort_ = false;
            try {
                spareNodes_.reserve(std::max(spareNodes_.capacity() * 2, hashSet_.size() + spareNodes_.size()));
            } catch (const std::bad_alloc&) {
            }
        }
    }

    [[noreturn]] static void NotImplemented() {
        throw Ember::NotImplementedException(Detail::NotImplementedMessage);
    }

    std::unordered_set<T> hashSet_;
    VersionedList<T> list_;
    typename std::unordered_set<T>::node_type spareNode_;
    std::vector<typename std::unordered_set<T>::node_type> spareNodes_;
    bool spareRoomShort_ = false;
};

namespace Detail {
template <class T>
struct ClearedInPlace<OrderedHashSet<T>> : std::true_type {};
}  // namespace Detail

}  // namespace Battle::Utils::OrderedCollections
