#pragma once
// A collection wrapper that announces its changes: Changed after every mutation, Added for
// each element added. Reads pass straight through. The wrapped collection is shared, not
// copied; a change made on it directly is not announced.
//
// Every mutation changes the wrapped collection first and raises its events afterwards; an
// error of the collection raises nothing, and a failing subscriber ends the remaining events
// of that call while the change stays.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "meta/core/MetaEvent.h"

namespace Meta::Utils::Collections {

template <class T, class Container = std::vector<T>>
class NotifyingCollection {
public:
    using value_type = T;
    using const_iterator = typename Container::const_iterator;

    explicit NotifyingCollection(std::shared_ptr<Container> collection) : collection_(std::move(collection)) {
        if (collection_ == nullptr) {
            throw Ember::ArgumentNullException("collection");
        }
    }
    NotifyingCollection(const NotifyingCollection&) = delete;
    NotifyingCollection& operator=(const NotifyingCollection&) = delete;
    virtual ~NotifyingCollection() = default;

    // When false nothing is raised; the mutations still happen and are never announced later.
    bool IsNotificationsEnabled = true;
    MetaEvent<> Changed;
    MetaEvent<const T&> Added;

    int32_t Count() const { return static_cast<int32_t>(collection_->size()); }
    // Always false, also over a collection that refuses changes: its own error then surfaces.
    bool IsReadOnly() const { return false; }

    // By value: the item may be an element of the wrapped list, which the addition can move.
    void Add(T item) {
        if constexpr (requires { collection_->push_back(item); }) {
            collection_->push_back(item);
        } else {
            collection_->insert(item);
        }
        NotifyChanged();
        NotifyAdd(item);
    }

    void Clear() {
        collection_->clear();
        NotifyChanged();
    }

    bool Contains(const T& item) const {
        return std::find(collection_->begin(), collection_->end(), item) != collection_->end();
    }

    void CopyTo(std::span<T> array, int32_t arrayIndex) const {
        if (arrayIndex < 0) {
            throw Ember::ArgumentOutOfRangeException("arrayIndex", "Non-negative number required.");
        }
        if (array.size() - std::min(array.size(), static_cast<size_t>(arrayIndex)) < collection_->size()) {
            throw Ember::ArgumentException(
                "Destination array was not long enough. Check the destination index, length, and the array's lower "
                "bounds.",
                "destinationArray");
        }
        std::copy(collection_->begin(), collection_->end(), array.begin() + arrayIndex);
    }

    // Raises Changed also when nothing was removed.
    bool Remove(const T& item) {
        bool removed = RemoveOne(item);
        NotifyChanged();
        return removed;
    }

    // Attempts every item, also after an absent one; one Changed after the last.
    template <class Range>
    bool RemoveRange(const Range& items) {
        bool all = true;
        if (IsWrapped(items)) {
            // Removing from the sequence being walked: fails once the first element is handled.
            if (!collection_->empty()) {
                T first = *collection_->begin();
                RemoveOne(first);
                throw CollectionModified();
            }
        } else {
            for (const auto& item : items) {
                all = RemoveOne(item) && all;
            }
        }
        NotifyChanged();
        return all;
    }

    const_iterator begin() const { return collection_->cbegin(); }
    const_iterator end() const { return collection_->cend(); }

protected:
    void NotifyChanged() { Notify(Changed); }
    void NotifyAdd(const T& item) { Notify(Added, item); }

    void Notify(const MetaEvent<>& event) {
        if (IsNotificationsEnabled && !event.Empty()) {
            event.Raise();
        }
    }

    template <class A>
    void Notify(const MetaEvent<const A&>& event, const A& argument) {
        if (IsNotificationsEnabled && !event.Empty()) {
            event.Raise(argument);
        }
    }

    template <class Range>
    bool IsWrapped(const Range& items) const {
        return static_cast<const void*>(&items) == static_cast<const void*>(collection_.get());
    }

    static Ember::InvalidOperationException CollectionModified() {
        return Ember::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
    }

    Container& Wrapped() { return *collection_; }
    const Container& Wrapped() const { return *collection_; }

private:
    bool RemoveOne(const T& item) {
        auto it = std::find(collection_->begin(), collection_->end(), item);
        if (it == collection_->end()) {
            return false;
        }
        collection_->erase(it);
        return true;
    }

    std::shared_ptr<Container> collection_;
};

template <class T>
class NotifyingList : public NotifyingCollection<T, std::vector<T>> {
    using Base = NotifyingCollection<T, std::vector<T>>;

public:
    NotifyingList() : Base(std::make_shared<std::vector<T>>()) {}
    explicit NotifyingList(std::shared_ptr<std::vector<T>> list) : Base(std::move(list)) {}

    // Raised once per AddRange with the very list passed in.
    MetaEvent<const std::vector<T>&> AddedRange;

    const T& Item(int32_t index) const {
        CheckIndex(index, this->Wrapped().size());
        return this->Wrapped()[static_cast<size_t>(index)];
    }
    const T& operator[](int32_t index) const { return Item(index); }

    // Replaces an element: Changed only, no Added.
    void SetItem(int32_t index, const T& item) {
        CheckIndex(index, this->Wrapped().size());
        this->Wrapped()[static_cast<size_t>(index)] = item;
        this->NotifyChanged();
    }

    int32_t IndexOf(const T& item) const {
        const auto& list = this->Wrapped();
        auto it = std::find(list.begin(), list.end(), item);
        return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
    }

    // Added before Changed, unlike Add.
    void Insert(int32_t index, T item) {
        CheckIndex(index, this->Wrapped().size() + 1);
        auto& list = this->Wrapped();
        list.insert(list.begin() + index, item);
        this->NotifyAdd(item);
        this->NotifyChanged();
    }

    void RemoveAt(int32_t index) {
        CheckIndex(index, this->Wrapped().size());
        auto& list = this->Wrapped();
        list.erase(list.begin() + index);
        this->NotifyChanged();
    }

    // Added after each element, then one Changed, then AddedRange.
    void AddRange(const std::vector<T>& items) {
        auto& list = this->Wrapped();
        if (this->IsWrapped(items)) {
            // Appending to the list being walked: fails once the first element is handled.
            if (!items.empty()) {
                T first = items.front();
                list.push_back(first);
                this->NotifyAdd(first);
                throw Base::CollectionModified();
            }
        } else {
            for (const T& item : items) {
                list.push_back(item);
                this->NotifyAdd(item);
            }
        }
        this->NotifyChanged();
        this->Notify(AddedRange, items);
    }

private:
    static void CheckIndex(int32_t index, size_t limit) {
        if (index < 0 || static_cast<size_t>(index) >= limit) {
            throw Ember::ArgumentOutOfRangeException(
                "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
    }
};

}  // namespace Meta::Utils::Collections
