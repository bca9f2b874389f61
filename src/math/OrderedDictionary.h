#pragma once
// Hash map whose every walk (enumerators, range-for, CopyTo, ToDictionary) goes in key
// insertion order, never in hash order, so a battle step visits entries identically on every
// machine. A key vector carries the order; values are looked up at the moment they are read.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <new>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "math/VersionedList.h"

namespace Battle::Utils::OrderedCollections {

template <class TKey, class TValue>
class OrderedDictionary;

namespace Detail {

template <class K, class V>
struct ClearedInPlace<OrderedDictionary<K, V>> : std::true_type {};

// String keys hash through their view, so a map keyed by strings can be read by a view and a
// constant name builds no string for a look-up.
struct StringKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

template <class TKey>
struct KeyHashing {
    using Hash = std::hash<TKey>;
    using Equal = std::equal_to<TKey>;
};
template <>
struct KeyHashing<std::string> {
    using Hash = StringKeyHash;
    using Equal = std::equal_to<>;
};

}  // namespace Detail

template <class TKey, class TValue>
class OrderedDictionary final {
    // Exactly a view, so that a literal or a string still takes the overloads by key.
    template <class K>
    static constexpr bool ViewOfStringKey = std::same_as<TKey, std::string> && std::same_as<K, std::string_view>;

public:
    using KeyValuePair = std::pair<TKey, TValue>;
    using KeyCollection = VersionedList<TKey>;

private:
    template <bool IsConst>
    class BasicEnumerator;

    template <bool IsConst>
    class BasicValueEnumerator;

public:
    // Pairs in key order, each read as (key, value) references into the map at the time of reading.
    using Enumerator = BasicEnumerator<false>;
    using ConstEnumerator = BasicEnumerator<true>;

    // Read-only live view of the values in key order; it stores nothing of its own.
    class ValueCollection final {
    public:
        using Enumerator = BasicValueEnumerator<false>;
        using ConstEnumerator = BasicValueEnumerator<true>;

        int32_t Count() const { return dictionary_->Count(); }
        bool IsReadOnly() const { return true; }

        [[noreturn]] void Add(const TValue&) { throw Ember::NotSupportedException(Detail::NotSupportedMessage); }
        [[noreturn]] bool Remove(const TValue&) { throw Ember::NotSupportedException(Detail::NotSupportedMessage); }
        [[noreturn]] void Clear() { throw Ember::NotSupportedException(Detail::NotSupportedMessage); }

        bool Contains(const TValue& value) const {
            for (const auto& entry : dictionary_->dictionary_) {
                if (entry.second == value) {
                    return true;
                }
            }
            return false;
        }

        void CopyTo(std::vector<TValue>* array, int32_t index) const {
            int64_t target = index;
            for (const TKey& key : dictionary_->keys_.items_) {
                WriteAt(array, target++, dictionary_->dictionary_.find(key)->second);
            }
        }

        Enumerator GetEnumerator() { return Enumerator(*dictionary_); }
        ConstEnumerator GetEnumerator() const { return ConstEnumerator(*dictionary_); }
        CheckedIterator<Enumerator> begin() { return CheckedIterator<Enumerator>(GetEnumerator()); }
        CheckedIterator<ConstEnumerator> begin() const { return CheckedIterator<ConstEnumerator>(GetEnumerator()); }
        EnumeratorEnd end() const { return {}; }

    private:
        friend class OrderedDictionary;
        explicit ValueCollection(OrderedDictionary* dictionary) : dictionary_(dictionary) {}

        OrderedDictionary* dictionary_;
    };

    OrderedDictionary() : values_(this) {}

    explicit OrderedDictionary(int32_t capacity) : values_(this) {
        if (capacity < 0) {
            throw Ember::ArgumentOutOfRangeException("capacity", "Non-negative number required.");
        }
        dictionary_.reserve(static_cast<size_t>(capacity));
        keys_.Reserve(static_cast<size_t>(capacity));
    }

    // Adds each pair in the sequence's order; a repeated key fails the construction.
    template <std::ranges::input_range R>
        requires(!std::same_as<std::remove_cvref_t<R>, OrderedDictionary>)
    explicit OrderedDictionary(const R& pairs) : values_(this) {
        AddAll(pairs);
    }

    // An absent sequence gives an empty map.
    template <std::ranges::input_range R>
    explicit OrderedDictionary(const R* pairs) : values_(this) {
        if (pairs != nullptr) {
            AddAll(*pairs);
        }
    }

    OrderedDictionary(std::initializer_list<KeyValuePair> pairs) : values_(this) { AddAll(pairs); }

    OrderedDictionary(const OrderedDictionary& other)
        : dictionary_(other.dictionary_), keys_(other.keys_), values_(this) {}

    OrderedDictionary(OrderedDictionary&& other) noexcept
        : dictionary_(std::move(other.dictionary_)), keys_(std::move(other.keys_)), values_(this) {
        other.ResetAfterMove();
    }

    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            OrderedDictionary copy(other);
            *this = std::move(copy);
        }
        return *this;
    }

    OrderedDictionary& operator=(OrderedDictionary&& other) noexcept {
        if (this != &other) {
            uint32_t version = keys_.version_;
            dictionary_ = std::move(other.dictionary_);
            keys_ = std::move(other.keys_);
            // Cursors on this map made before the assignment must fail.
            keys_.version_ = version + 1;
            other.ResetAfterMove();
        }
        return *this;
    }

    ~OrderedDictionary() = default;

    // Inserts into the hash map first; the key is appended only when that succeeded.
    void Add(const TKey& key, const TValue& value) {
        CheckKey(key);
        if (HasSpare()) {
            if (dictionary_.find(key) != dictionary_.end()) {
                throw Ember::ArgumentException(Detail::DuplicateKeyMessage, "key");
            }
            AppendKeyOrUndo(InsertSpare(key, value));
            return;
        }
        auto [it, inserted] = dictionary_.try_emplace(key, value);
        if (!inserted) {
            throw Ember::ArgumentException(Detail::DuplicateKeyMessage, "key");
        }
        GrowSpareRoomIfShort();
        AppendKeyOrUndo(it);
    }

    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }

    // Indexer read: the stored value; a missing key fails.
    const TValue& operator[](const TKey& key) const { return Item(key); }

    const TValue& Item(const TKey& key) const { return Find(key)->second; }
    TValue& Item(const TKey& key) { return Find(key)->second; }

    // Indexer write: a new key is appended, a present key keeps its place.
    void SetItem(const TKey& key, const TValue& value) {
        CheckKey(key);
        auto it = dictionary_.find(key);
        if (it != dictionary_.end()) {
            it->second = value;
            return;
        }
        it = !HasSpare() ? EmplaceNew(key, value) : InsertSpare(key, value);
        AppendKeyOrUndo(it);
    }

    // The value at key; an absent key is appended with an empty value, a kept node's cleared
    // one when there is one, so a nested table keeps the room it had.
    TValue& GetOrAddEmpty(const TKey& key)
        requires(Detail::KeepsRoomWhenCleared<TValue>::value || Detail::ClearedInPlace<TValue>::value)
    {
        CheckKey(key);
        auto it = dictionary_.find(key);
        if (it != dictionary_.end()) {
            return it->second;
        }
        if (HasSpare()) {
            auto& node = moreSpares_.empty() ? spare_ : moreSpares_.back();
            node.key() = key;
            it = dictionary_.insert(std::move(node)).position;
            if (!moreSpares_.empty()) {
                moreSpares_.pop_back();
            }
        } else {
            it = EmplaceNew(key, TValue{});
        }
        AppendKeyOrUndo(it);
        return it->second;
    }

    // False and the value type's default value when absent.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = ValueOrNull(key);
        if (found == nullptr) {
            value = TValue{};
            return false;
        }
        value = *found;
        return true;
    }

    // The stored value in place, or null when absent: a look-up that copies nothing.
    const TValue* ValueOrNull(const TKey& key) const {
        CheckKey(key);
        auto it = dictionary_.find(key);
        return it == dictionary_.end() ? nullptr : &it->second;
    }

    bool ContainsKey(const TKey& key) const { return ValueOrNull(key) != nullptr; }

    bool Contains(const KeyValuePair& pair) const {
        CheckKey(pair.first);
        auto it = dictionary_.find(pair.first);
        return it != dictionary_.end() && it->second == pair.second;
    }

    bool Remove(const TKey& key) {
        CheckKey(key);
        auto it = dictionary_.find(key);
        if (it == dictionary_.end()) {
            return false;
        }
        // The node is kept for a later insertion, so a map whose keys come and go (a
        // state's running timers) stops allocating once it has held its most keys.
        auto node = dictionary_.extract(it);
        keys_.RemoveFirst(key);
        KeepSpare(std::move(node));
        return true;
    }

    bool Remove(const KeyValuePair& pair) {
        if (!Contains(pair)) {
            return false;
        }
        return Remove(pair.first);
    }

    // The nodes stay as spares, so a map emptied and refilled every step allocates nothing.
    void Clear() {
        while (!dictionary_.empty()) {
            KeepSpare(dictionary_.extract(dictionary_.begin()));
        }
        keys_.Clear();
    }

    // Takes room for count pairs now (buckets, key list, kept nodes), so the map allocates
    // nothing until it holds more.
    void Reserve(int32_t count) {
        if (count <= 0) {
            return;
        }
        const auto room = static_cast<size_t>(count);
        dictionary_.reserve(room);
        keys_.Reserve(room);
        if constexpr (std::is_default_constructible_v<TKey> && std::is_default_constructible_v<TValue>) {
            const size_t want = room > dictionary_.size() ? room - dictionary_.size() : 0;
            const size_t spares = (spare_.empty() ? 0 : 1) + moreSpares_.size();
            if (spares < want) {
                MakeSpareNodes(static_cast<int32_t>(want - spares));
            }
        }
    }

    // The same reads and changes of a string-keyed map by a view of the key; only an insertion
    // makes a string (and none when a kept node's string has room).
    template <class K>
        requires ViewOfStringKey<K>
    const TValue* ValueOrNull(K key) const {
        auto it = dictionary_.find(key);
        return it == dictionary_.end() ? nullptr : &it->second;
    }
    template <class K>
        requires ViewOfStringKey<K>
    bool ContainsKey(K key) const {
        return dictionary_.find(key) != dictionary_.end();
    }
    template <class K>
        requires ViewOfStringKey<K>
    void SetItem(K key, const TValue& value) {
        auto it = dictionary_.find(key);
        if (it != dictionary_.end()) {
            it->second = value;
            return;
        }
        it = !HasSpare() ? EmplaceNew(TKey(key), value) : InsertSpare(key, value);
        AppendKeyOrUndo(it);
    }
    template <class K>
        requires ViewOfStringKey<K>
    void Add(K key, const TValue& value) {
        if (dictionary_.find(key) != dictionary_.end()) {
            throw Ember::ArgumentException(Detail::DuplicateKeyMessage, "key");
        }
        AppendKeyOrUndo(!HasSpare() ? EmplaceNew(TKey(key), value) : InsertSpare(key, value));
    }
    template <class K>
        requires ViewOfStringKey<K>
    bool Remove(K key) {
        auto it = dictionary_.find(key);
        if (it == dictionary_.end()) {
            return false;
        }
        auto node = dictionary_.extract(it);
        keys_.RemoveFirst(key);
        KeepSpare(std::move(node));
        return true;
    }

    // Removals keep up to count nodes (and a string key list as many long keys' texts) for
    // later insertions, so a table whose pairs come and go allocates only for its first ones.
    void KeepRoom(int32_t count) {
        if (count > 1) {
            moreSpares_.reserve(static_cast<size_t>(count - 1));
        }
        keys_.KeepTextRoom(static_cast<size_t>(std::max(count, 0)));
    }

    // Makes count more kept nodes now, while a battle is set up, so that many more pairs held
    // at once later make no node of their own.
    void MakeSpareNodes(int32_t count)
        requires std::is_default_constructible_v<TKey> && std::is_default_constructible_v<TValue>
    {
        Map maker;
        moreSpares_.reserve(moreSpares_.size() + static_cast<size_t>(std::max(count, 0)));
        for (int32_t i = 0; i < count; ++i) {
            auto node = maker.extract(maker.try_emplace(TKey{}, TValue{}).first);
            if (spare_.empty()) {
                spare_ = std::move(node);
            } else {
                moreSpares_.push_back(std::move(node));
            }
        }
    }

    int32_t Count() const { return static_cast<int32_t>(dictionary_.size()); }
    bool IsReadOnly() const { return false; }

    // The key list itself: a live read-only view, the same object on every call.
    const KeyCollection& Keys() const { return keys_; }

    ValueCollection& Values() { return values_; }
    const ValueCollection& Values() const { return values_; }

    // Writes element by element; the first target index outside the destination fails and the
    // elements written before it stay written.
    void CopyTo(std::vector<KeyValuePair>* array, int32_t index) const {
        int64_t target = index;
        for (const TKey& key : keys_.items_) {
            const auto& entry = *dictionary_.find(key);
            WriteAt(array, target++, KeyValuePair(entry.first, entry.second));
        }
    }

    // An independent plain hash map with the same pairs, filled in key order.
    std::unordered_map<TKey, TValue> ToDictionary() const {
        std::unordered_map<TKey, TValue> result;
        result.reserve(dictionary_.size());
        for (const TKey& key : keys_.items_) {
            result.emplace(key, dictionary_.find(key)->second);
        }
        return result;
    }

    Enumerator GetEnumerator() { return Enumerator(*this); }
    ConstEnumerator GetEnumerator() const { return ConstEnumerator(*this); }
    CheckedIterator<Enumerator> begin() { return CheckedIterator<Enumerator>(GetEnumerator()); }
    CheckedIterator<ConstEnumerator> begin() const { return CheckedIterator<ConstEnumerator>(GetEnumerator()); }
    EnumeratorEnd end() const { return {}; }

    // Value equality of records that hold a dictionary: the same pairs in the same order.
    bool operator==(const OrderedDictionary& other) const
        requires std::equality_comparable<TValue>
    {
        if (keys_.items_ != other.keys_.items_) {
            return false;
        }
        for (const TKey& key : keys_.items_) {
            if (!(dictionary_.find(key)->second == other.dictionary_.find(key)->second)) {
                return false;
            }
        }
        return true;
    }

private:
    using Map = std::unordered_map<TKey, TValue, typename Detail::KeyHashing<TKey>::Hash,
                                   typename Detail::KeyHashing<TKey>::Equal>;

    template <bool IsConst>
    class BasicEnumerator {
    public:
        using Owner = std::conditional_t<IsConst, const OrderedDictionary, OrderedDictionary>;
        using ValueRef = std::conditional_t<IsConst, const TValue&, TValue&>;

        explicit BasicEnumerator(Owner& dictionary) : cursor_(dictionary.keys_), dictionary_(&dictionary) {}

        bool MoveNext() { return cursor_.MoveNext(); }

        // Looked up at each read, so a value replaced during the walk shows its new value.
        std::pair<const TKey&, ValueRef> Current() const {
            auto& entry = dictionary_->CurrentEntry(cursor_);
            return {entry.first, entry.second};
        }

        // Takes a fresh cursor; never fails.
        void Reset() { cursor_ = typename KeyCollection::Enumerator(dictionary_->keys_); }
        void Dispose() {}

    private:
        typename KeyCollection::Enumerator cursor_;
        Owner* dictionary_;
    };

    template <bool IsConst>
    class BasicValueEnumerator {
    public:
        using Owner = std::conditional_t<IsConst, const OrderedDictionary, OrderedDictionary>;
        using ValueRef = std::conditional_t<IsConst, const TValue&, TValue&>;

        explicit BasicValueEnumerator(Owner& dictionary) : cursor_(dictionary.keys_), dictionary_(&dictionary) {}

        bool MoveNext() { return cursor_.MoveNext(); }
        ValueRef Current() const { return dictionary_->CurrentEntry(cursor_).second; }
        void Reset() { cursor_ = typename KeyCollection::Enumerator(dictionary_->keys_); }
        void Dispose() {}

    private:
        typename KeyCollection::Enumerator cursor_;
        Owner* dictionary_;
    };

    static void CheckKey(const TKey& key) {
        if (Detail::IsAbsent(key)) {
            throw Ember::ArgumentNullException("key");
        }
    }

    typename Map::const_iterator Find(const TKey& key) const {
        CheckKey(key);
        auto it = dictionary_.find(key);
        if (it == dictionary_.end()) {
            throw Ember::KeyNotFoundException(Detail::KeyNotFoundMessage);
        }
        return it;
    }

    typename Map::iterator Find(const TKey& key) {
        CheckKey(key);
        auto it = dictionary_.find(key);
        if (it == dictionary_.end()) {
            throw Ember::KeyNotFoundException(Detail::KeyNotFoundMessage);
        }
        return it;
    }

    // The entry of an enumerator's current key. With no current key (before the first step or
    // after the end) the key type's default stands in: null for references and strings, else
    // the default value, which is found only when it is itself a key.
    template <class Self>
    static auto& CurrentEntryOf(Self& self, const typename KeyCollection::Enumerator& cursor) {
        if (!cursor.HasCurrent()) {
            if constexpr (Detail::DefaultIsNull<TKey> || !std::is_default_constructible_v<TKey>) {
                throw Ember::ArgumentNullException("key");
            } else {
                return *self.Find(TKey{});
            }
        }
        return *self.Find(cursor.Current());
    }

    const typename Map::value_type& CurrentEntry(const typename KeyCollection::Enumerator& cursor) const {
        return CurrentEntryOf(*this, cursor);
    }
    typename Map::value_type& CurrentEntry(const typename KeyCollection::Enumerator& cursor) {
        return CurrentEntryOf(*this, cursor);
    }

    // Inserts the pair into the kept node; the key must be absent.
    template <class K>
    typename Map::iterator InsertSpare(const K& key, const TValue& value) {
        auto& node = moreSpares_.empty() ? spare_ : moreSpares_.back();
        node.key() = key;
        node.mapped() = value;
        auto it = dictionary_.insert(std::move(node)).position;
        if (!moreSpares_.empty()) {
            moreSpares_.pop_back();
        }
        return it;
    }

    bool HasSpare() const { return !spare_.empty() || !moreSpares_.empty(); }

    // A fresh node for a key known to be absent.
    template <class K>
    typename Map::iterator EmplaceNew(K&& key, const TValue& value) {
        auto it = dictionary_.try_emplace(std::forward<K>(key), value).first;
        GrowSpareRoomIfShort();
        return it;
    }

    // The spare list grows only here, beside an insertion that allocates anyway, and only
    // after a removal found it full: a map whose pairs only go (units dying) never grows it.
    void GrowSpareRoomIfShort() {
        if (spareRoomShort_) {
            spareRoomShort_ = false;
            try {
                moreSpares_.reserve(std::max(moreSpares_.capacity() * 2, dictionary_.size() + moreSpares_.size()));
            } catch (const std::bad_alloc&) {
            }
        }
    }

    // A node with no room among the spares is freed.
    void KeepSpare(typename Map::node_type&& node) {
        Detail::ReleaseHeld(node.key());
        Detail::ReleaseHeld(node.mapped());
        if (spare_.empty()) {
            spare_ = std::move(node);
        } else if (moreSpares_.size() < moreSpares_.capacity()) {
            moreSpares_.push_back(std::move(node));
        } else {
            spareRoomShort_ = true;
        }
    }

    void AppendKeyOrUndo(typename Map::iterator it) {
        try {
            keys_.Append(it->first);
        } catch (...) {
            dictionary_.erase(it);
            throw;
        }
    }

    template <class R>
    void AddAll(const R& pairs) {
        for (auto&& pair : pairs) {
            Add(pair.first, pair.second);
        }
    }

    void ResetAfterMove() {
        dictionary_.clear();
        keys_.Clear();
    }

    template <class T>
    static void WriteAt(std::vector<T>* array, int64_t index, T value) {
        if (array == nullptr) {
            throw Ember::NullReferenceException(Detail::NullReferenceMessage);
        }
        if (index < 0 || index >= static_cast<int64_t>(array->size())) {
            throw Ember::IndexOutOfRangeException(Detail::IndexOutOfRangeMessage);
        }
        (*array)[static_cast<size_t>(index)] = std::move(value);
    }

    Map dictionary_;
    // Nodes of removed pairs, reused by later insertions and freed with the map: the first
    // in place, so a map that holds one spare needs no list.
    typename Map::node_type spare_;
    std::vector<typename Map::node_type> moreSpares_;
    bool spareRoomShort_ = false;
    KeyCollection keys_;
    ValueCollection values_;
};

}  // namespace Battle::Utils::OrderedCollections
