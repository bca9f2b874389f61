#pragma once
// The insertion-ordered list under the ordered dictionary and hash set, with a version that
// every structural change bumps, and the checked cursor that walks it. Outside code sees the
// list read-only (a dictionary's Keys); only its owning collection changes it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Exceptions.h"

namespace Battle::Utils::OrderedCollections {

namespace Detail {

inline constexpr const char* CollectionModifiedMessage =
    "Collection was modified; enumeration operation may not execute.";
inline constexpr const char* DuplicateKeyMessage = "An item with the same key has already been added.";
inline constexpr const char* KeyNotFoundMessage = "The given key was not present in the dictionary.";
inline constexpr const char* NotSupportedMessage = "Specified method is not supported.";
inline constexpr const char* NotImplementedMessage = "The method or operation is not implemented.";
inline constexpr const char* IndexOutOfRangeMessage = "Index was outside the bounds of the array.";
inline constexpr const char* NullReferenceMessage = "Object reference not set to an instance of an object.";

// Key kinds that have an absent value: such keys are refused before any change.
template <class T>
struct CanBeAbsent : std::false_type {};
template <class T>
struct CanBeAbsent<T*> : std::true_type {};
template <class T>
struct CanBeAbsent<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct CanBeAbsent<std::optional<T>> : std::true_type {};

template <class T>
bool IsAbsent(const T& value) {
    if constexpr (CanBeAbsent<T>::value) {
        return !static_cast<bool>(value);
    } else {
        (void)value;
        return false;
    }
}

// Key kinds whose "no current key" state is the null case (strings stand for references).
template <class T>
inline constexpr bool DefaultIsNull = CanBeAbsent<T>::value || std::is_same_v<T, std::string> ||
                                      std::is_same_v<T, std::string_view>;

inline constexpr const char* NotStartedMessage = "Enumeration has either not started or has already finished.";

// The element type's default value; a type without one (std::type_index) has no such element.
template <class T>
const T& DefaultValue() {
    if constexpr (std::is_default_constructible_v<T>) {
        static const T value{};
        return value;
    } else {
        throw Ember::InvalidOperationException(NotStartedMessage);
    }
}

// Lets go of what a spare node's key or value holds (a shared object, a nested map's pairs)
// while keeping the room a later insertion can reuse (a string's, a nested map's nodes).
template <class T>
struct KeepsRoomWhenCleared : std::false_type {};
template <class T, class A>
struct KeepsRoomWhenCleared<std::vector<T, A>> : std::true_type {};
template <class C, class T, class A>
struct KeepsRoomWhenCleared<std::basic_string<C, T, A>> : std::true_type {};
// Collections of ours whose Clear keeps their room.
template <class T>
struct ClearedInPlace : std::false_type {};

template <class T>
void ReleaseHeld(T& value) {
    if constexpr (KeepsRoomWhenCleared<T>::value) {
        value.clear();
    } else if constexpr (ClearedInPlace<T>::value) {
        value.Clear();
    } else if constexpr (!std::is_trivially_destructible_v<T> && std::is_default_constructible_v<T> &&
                         std::is_move_assignable_v<T>) {
        value = T{};
    }
}

}  // namespace Detail

// End marker of a range-for over a checked cursor.
struct EnumeratorEnd {};

// Makes range-for step through a collection's own checked cursor, so a change of the
// collection inside the loop throws at the next step instead of reading freed memory.
template <class TEnumerator>
class CheckedIterator {
public:
    using reference = decltype(std::declval<const TEnumerator&>().Current());
    using value_type = std::remove_cvref_t<reference>;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::input_iterator_tag;

    explicit CheckedIterator(TEnumerator enumerator) : enumerator_(std::move(enumerator)) {
        done_ = !enumerator_.MoveNext();
    }

    decltype(auto) operator*() const { return enumerator_.Current(); }

    CheckedIterator& operator++() {
        done_ = !enumerator_.MoveNext();
        return *this;
    }
    void operator++(int) { ++*this; }

    friend bool operator==(const CheckedIterator& it, EnumeratorEnd) { return it.done_; }

private:
    TEnumerator enumerator_;
    bool done_ = true;
};

template <class T>
class VersionedList {
public:
    // Plain value cursor: the list, the next index, the version it was made at, the current slot.
    // Current() reads the list at its slot; once the list has changed it refuses, since the
    // slot may no longer hold the element it stepped to.
    class Enumerator {
    public:
        explicit Enumerator(const VersionedList& list) : list_(&list), version_(list.version_) {}

        bool MoveNext() {
            CheckVersion();
            if (next_ < list_->items_.size()) {
                current_ = next_++;
                return true;
            }
            next_ = list_->items_.size() + 1;
            current_ = NoCurrent;
            return false;
        }

        // The element, or the element type's default value before the first step and after the end.
        const T& Current() const {
            if (current_ == NoCurrent) {
                return Detail::DefaultValue<T>();
            }
            CheckVersion();
            return list_->items_[current_];
        }

        // Unlike a dictionary's, this restart fails once the list has changed.
        void Reset() {
            CheckVersion();
            next_ = 0;
            current_ = NoCurrent;
        }

        void Dispose() {}

        bool HasCurrent() const { return current_ != NoCurrent; }
        const VersionedList& List() const { return *list_; }

    private:
        static constexpr size_t NoCurrent = static_cast<size_t>(-1);

        void CheckVersion() const {
            if (version_ != list_->version_) {
                throw Ember::InvalidOperationException(Detail::CollectionModifiedMessage);
            }
        }

        const VersionedList* list_;
        size_t next_ = 0;
        uint32_t version_;
        size_t current_ = NoCurrent;
    };

    VersionedList() = default;

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }

    const T& operator[](int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= items_.size()) {
            throw Ember::ArgumentOutOfRangeException("index");
        }
        return items_[static_cast<size_t>(index)];
    }

    bool Contains(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }

    int32_t IndexOf(const T& item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<int32_t>(it - items_.begin());
    }

    uint32_t Version() const { return version_; }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    CheckedIterator<Enumerator> begin() const { return CheckedIterator<Enumerator>(GetEnumerator()); }
    EnumeratorEnd end() const { return {}; }

private:
    template <class, class>
    friend class OrderedDictionary;
    template <class>
    friend class OrderedHashSet;

    void Reserve(size_t capacity) { items_.reserve(capacity); }

    // Room for the texts of count removed long items, kept for later appends.
    void KeepTextRoom(size_t count) {
        if constexpr (KeepsTextRoom) {
            if (count > 1) {
                spareTexts_.items.reserve(count - 1);
            }
        }
    }

    void Append(const T& item) {
        if constexpr (KeepsTextRoom) {
            const bool isLong = item.size() > std::string().capacity();
            if (isLong && (spareTexts_.hasFirst || !spareTexts_.items.empty())) {
                // A removed item's text takes the new one in its own room.
                const bool fromList = !spareTexts_.items.empty();
                T& room = fromList ? spareTexts_.items.back() : spareTexts_.first;
                room.assign(item);
                items_.push_back(std::move(room));
                if (fromList) {
                    spareTexts_.items.pop_back();
                } else {
                    spareTexts_.hasFirst = false;
                }
                ++version_;
                return;
            }
            if (isLong) {
                GrowTextRoomIfShort();
            }
        }
        items_.push_back(item);
        ++version_;
    }

    // Linear search, then the later elements close the gap: the order must survive.
    // Any item comparable with the elements (a view of a string element).
    template <class U = T>
    void RemoveFirst(const U& item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) {
            if constexpr (KeepsTextRoom) {
                std::rotate(it, it + 1, items_.end());
                KeepText(items_.back());
                items_.pop_back();
            } else {
                items_.erase(it);
            }
            ++version_;
        }
    }

    // Bumps the version even when already empty, so every live cursor fails.
    void Clear() {
        if constexpr (KeepsTextRoom) {
            for (T& text : items_) {
                KeepText(text);
            }
        }
        items_.clear();
        ++version_;
    }

    // Texts too long to sit inside a string keep their room for later appends, so string keys
    // that come and go (a buff laid on and taken off) copy nothing onto the heap.
    static constexpr bool KeepsTextRoom = std::is_same_v<T, std::string>;
    struct SpareTexts {
        // The first spare in place, so a list that lends one text needs no spare list.
        std::string first;
        bool hasFirst = false;
        std::vector<std::string> items;
        // A text was let go for want of room.
        bool roomShort = false;
        SpareTexts() = default;
        // A copy of the list starts without spares of its own.
        SpareTexts(const SpareTexts& /*other*/) {}
        SpareTexts& operator=(const SpareTexts& /*other*/) { return *this; }
        SpareTexts(SpareTexts&&) noexcept = default;
        SpareTexts& operator=(SpareTexts&&) noexcept = default;
    };
    struct NoSpareTexts {};

    // A removal never allocates: a text with no room among the spares is freed, and the spare
    // list grows only beside an append that allocates anyway.
    void KeepText(T& text) {
        if (text.capacity() <= std::string().capacity()) {
            return;
        }
        if (!spareTexts_.hasFirst) {
            spareTexts_.first = std::move(text);
            spareTexts_.hasFirst = true;
        } else if (spareTexts_.items.size() < spareTexts_.items.capacity()) {
            spareTexts_.items.push_back(std::move(text));
        } else {
            spareTexts_.roomShort = true;
        }
    }

    void GrowTextRoomIfShort() {
        if (spareTexts_.roomShort) {
            spareTexts_.roomShort = false;
            try {
                spareTexts_.items.reserve(std::max<size_t>(spareTexts_.items.capacity() * 2, 2));
            } catch (const std::bad_alloc&) {
            }
        }
    }

    // Wrapping on purpose: only equality matters.
    std::vector<T> items_;
    uint32_t version_ = 0;
    [[no_unique_address]] std::conditional_t<KeepsTextRoom, SpareTexts, NoSpareTexts> spareTexts_;
};

}  // namespace Battle::Utils::OrderedCollections
