/*
 * Gathers static helpers that search, compare, convert, reorder and draw from collections. Most of
 * them do their work during the call; DistinctBy and SelectWithPrevious instead return a view that
 * holds the source and the callback, and each GetEnumerator on it starts a separate walk with its
 * own state. Absent input is expressed by a null pointer, and each helper settles for itself
 * whether that gives a neutral answer or ends in Detail::NullReference. Template branches chosen
 * at compile time let one helper accept plain values, pointers and optionals.
 */
#pragma once
// Extension operations over sequences, collections, lists and arrays. The random ones draw from
// the engine's random source (presentation only; the battle never uses them).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/util/Enumerables.h"
#include "client/util/SerializableDictionary.h"
#include "platform/Component.h"
#include "platform/EngineRandom.h"
#include "platform/SceneNode.h"

namespace Client {

namespace Detail {

// Marked noreturn, so callers may dereference right after the null test without an else branch.
[[noreturn]] inline void NullReference() {
    throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
}

// Accepts raw pointers and smart pointers such as std::shared_ptr. Both requirements matter:
// std::function compares with nullptr but has no element_type, and std::weak_ptr has element_type
// but no such comparison, so neither qualifies.
template <class T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& t) {
    typename T::element_type;
    t == nullptr;
};

}  // namespace Detail

class EnumerableExtensions {
public:
    template <std::ranges::input_range R, class Action>
    static void ActionForEach(const R& enumerable, const Action& action) {
        for (const auto& element : enumerable) {
            // The test exists only for actions that can be compared with nullptr, such as
            // std::function; for other callables it compiles to nothing. Because it sits inside
            // the loop, a null action with an empty sequence passes without an exception.
            if constexpr (requires { action == nullptr; }) {
                if (action == nullptr) {
                    Detail::NullReference();
                }
            }
            action(element);
        }
    }

    // Every element of checkEnumerable is found in enumerable (copied once first).
    template <std::ranges::input_range R, std::ranges::input_range C>
    static bool ContainsAll(const R& enumerable, const C& checkEnumerable) {
        // The source may be readable only once, and it is searched again for each checked element,
        // so it needs a copy. Each search is linear, which makes the cost the product of the two
        // lengths.
        const std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(enumerable),
                                                              std::ranges::end(enumerable));
        for (const auto& element : checkEnumerable) {
            if (std::find(copy.begin(), copy.end(), element) == copy.end()) {
                return false;
            }
        }
        // Also the answer when checkEnumerable is empty. Repeats are not counted: {1, 2} contains
        // all of {1, 1}.
        return true;
    }

    // Lazy: the first element of each key, in source order; every walk starts with no key seen.
    template <class T, class Key>
    static Sequence<T> DistinctBy(Sequence<T> enumerable, std::function<Key(const T&)> keySelector) {
        // Nothing is read here. A null source is therefore reported only when a walk begins, not
        // by this call.
        return std::make_shared<DistinctView<T, Key>>(std::move(enumerable), std::move(keySelector));
    }

    // The element with the greatest value; ties keep the earliest. The selector runs once per
    // element.
    template <std::ranges::input_range R, class Selector>
    static std::ranges::range_value_t<R> GetMaxElement(const R& collection, const Selector& valueSelector) {
        auto it = std::ranges::begin(collection);
        const auto end = std::ranges::end(collection);
        if (it == end) {
            throw Ember::InvalidOperationException("Sequence contains no elements");
        }
        // A copy, so the candidate stays valid while the iterator moves on.
        auto candidate = *it;
        // Values are compared as int32_t, whatever the selector returns: 2.7 and 2.3 both become 2
        // and count as a tie.
        int32_t best = valueSelector(candidate);
        for (++it; it != end; ++it) {
            const int32_t value = valueSelector(*it);
            // Strictly greater, which is what keeps the earliest of equals: for values 3, 7, 7 the
            // second element is returned.
            if (value > best) {
                best = value;
                candidate = *it;
            }
        }
        return candidate;
    }

    // Lazy: projection(previous, current) for every pair of neighbours.
    template <class T, class TResult>
    static Sequence<TResult> SelectWithPrevious(Sequence<T> source,
                                                std::function<TResult(const T&, const T&)> projection) {
        // A source of n elements gives n - 1 results, and none for an empty or single-element
        // source. With current minus previous, {1, 4, 9} gives 3, 5.
        return std::make_shared<WithPreviousView<T, TResult>>(std::move(source), std::move(projection));
    }

    // "1,2,3", or "1, 2, 3" with isSpace; a missing sequence gives the empty text.
    template <std::ranges::input_range R>
    static std::string ToCommaSeparatedString(const R* enumerable, bool isSpace = false) {
        std::string text;
        if (enumerable == nullptr) {
            return text;
        }
        // The separator goes before every element except the first, so the text never ends in one.
        bool first = true;
        for (const auto& element : *enumerable) {
            if (!first) {
                text += isSpace ? ", " : ",";
            }
            first = false;
            // A pointer is printed as the value it points to, not as an address. A null element
            // throws, and the text built so far is lost.
            if constexpr (Detail::PointerLike<std::remove_cvref_t<decltype(element)>>) {
                if (element == nullptr) {
                    Detail::NullReference();
                }
                text += Ember::Format("{0}", *element);
            } else {
                text += Ember::Format("{0}", element);
            }
        }
        return text;
    }
    // Convenience form for a sequence that is certainly there; only the pointer form can express a
    // missing one.
    template <std::ranges::input_range R>
    static std::string ToCommaSeparatedString(const R& enumerable, bool isSpace = false) {
        return ToCommaSeparatedString(&enumerable, isSpace);
    }

private:
    // Holds no walk state itself, so several walks over one view can run side by side without
    // sharing their seen keys.
    template <class T, class Key>
    class DistinctView final : public IEnumerable<T> {
    public:
        DistinctView(Sequence<T> source, std::function<Key(const T&)> keySelector)
            : source_(std::move(source)), keySelector_(std::move(keySelector)) {}

        std::unique_ptr<IEnumerator<T>> GetEnumerator() const override {
            if (source_ == nullptr) {
                Detail::NullReference();
            }
            return std::make_unique<Walk>(source_->GetEnumerator(), keySelector_);
        }

    private:
        class Walk final : public IEnumerator<T> {
        public:
            // The walk copies the selector, so its calls do not go through the view's member.
            Walk(std::unique_ptr<IEnumerator<T>> source, const std::function<Key(const T&)>& keySelector)
                : source_(std::move(source)), keySelector_(keySelector) {}
            // The source enumerator rests on the element that MoveNext last accepted, so no
            // separate copy is stored.
            T Current() const override { return source_->Current(); }
            bool MoveNext() override {
                while (source_->MoveNext()) {
                    // insert reports true in second only for a key not met before; other elements
                    // are skipped. Keys 1, 2, 1, 3 let the first, second and fourth elements
                    // through.
                    if (seen_.insert(keySelector_(source_->Current())).second) {
                        return true;
                    }
                }
                return false;
            }
            // The seen keys must go together with the position, or the second pass would reject
            // every key of the first.
            void Reset() override {
                source_->Reset();
                seen_.clear();
            }

        private:
            std::unique_ptr<IEnumerator<T>> source_;
            std::function<Key(const T&)> keySelector_;
            // Key must be hashable with std::hash and comparable for equality.
            std::unordered_set<Key> seen_;
        };

        Sequence<T> source_;
        std::function<Key(const T&)> keySelector_;
    };

    // As with DistinctView, the view keeps only source and projection, and the neighbour state
    // lives in each walk.
    template <class T, class TResult>
    class WithPreviousView final : public IEnumerable<TResult> {
    public:
        WithPreviousView(Sequence<T> source, std::function<TResult(const T&, const T&)> projection)
            : source_(std::move(source)), projection_(std::move(projection)) {}

        std::unique_ptr<IEnumerator<TResult>> GetEnumerator() const override {
            if (source_ == nullptr) {
                Detail::NullReference();
            }
            return std::make_unique<Walk>(source_->GetEnumerator(), projection_);
        }

    private:
        class Walk final : public IEnumerator<TResult> {
        public:
            Walk(std::unique_ptr<IEnumerator<T>> source, const std::function<TResult(const T&, const T&)>& projection)
                : source_(std::move(source)), projection_(projection) {}
            // Throws std::bad_optional_access until MoveNext has succeeded once. After the end it
            // still returns the last result.
            TResult Current() const override { return current_.value(); }
            bool MoveNext() override {
                // The first step has to read two elements, because a lone first element has no
                // neighbour. On {1, 4, 9} the first call reads 1 and 4, and the second only 9.
                if (!previous_) {
                    if (!source_->MoveNext()) {
                        return false;
                    }
                    previous_ = source_->Current();
                }
                if (!source_->MoveNext()) {
                    return false;
                }
                // The projection must run before the move below, since it reads both the old
                // previous element and this one.
                T current = source_->Current();
                current_ = projection_(*previous_, current);
                previous_ = std::move(current);
                return true;
            }
            // Clearing previous_ keeps the last element of one pass from being paired with the
            // first element of the next.
            void Reset() override {
                source_->Reset();
                previous_.reset();
                current_.reset();
            }

        private:
            std::unique_ptr<IEnumerator<T>> source_;
            std::function<TResult(const T&, const T&)> projection_;
            std::optional<T> previous_;
            std::optional<TResult> current_;
        };

        Sequence<T> source_;
        std::function<TResult(const T&, const T&)> projection_;
    };
};

class ArrayExtension {
public:
    // The first index whose element equals item, else -1 (also for a missing array).
    template <class T, class U>
    static int32_t IndexOf(const std::vector<T>* array, const U& item) {
        if (array == nullptr) {
            return -1;
        }
        // Searches from the front and stops at the first match: looking for 8 in {5, 8, 8} gives
        // 1.
        for (size_t i = 0; i < array->size(); ++i) {
            if ((*array)[i] == item) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
};

class SerializableDictionaryExtensions {
public:
    // One pair per distinct key, in the order keys first appear; a later equal key replaces the
    // value (each element is stored with Set).
    template <std::ranges::input_range R, class KeySelector, class ValueSelector>
    static auto ToSerializableDictionary(const R& enumerable, const KeySelector& keySelector,
                                         const ValueSelector& valueSelector) {
        using Element = std::ranges::range_value_t<R>;
        using TKey = std::remove_cvref_t<std::invoke_result_t<const KeySelector&, const Element&>>;
        using TValue = std::remove_cvref_t<std::invoke_result_t<const ValueSelector&, const Element&>>;
        SerializableDictionary<TKey, TValue> dictionary;
        for (const auto& element : enumerable) {
            // Computed in its own statement, so for each element the key selector always runs
            // before the value selector.
            TKey key = keySelector(element);
            // The pairs (a, 1), (b, 2), (a, 3) end as a with 3, then b with 2.
            dictionary.Set(key, valueSelector(element));
        }
        return dictionary;
    }
};

class NullComparisonExtensions {
public:
    // The reference itself is null; whether an engine object was destroyed plays no part.
    template <class T>
    static bool IsSystemNull(const T& source) {
        // Pointers are tested first, then types with has_value such as std::optional. Everything
        // else counts as not null, a std::weak_ptr included, so lock one before asking.
        if constexpr (Detail::PointerLike<T>) {
            return source == nullptr;
        } else if constexpr (requires { source.has_value(); }) {
            return !source.has_value();
        } else {
            return false;
        }
    }

    // Null, or an engine object (component or scene node) that was destroyed.
    template <class T>
    static bool IsSystemNullOrDestroyed(const T& source) {
        // Must come first: the calls below dereference the source.
        if (IsSystemNull(source)) {
            return true;
        }
        if constexpr (std::is_same_v<T, Platform::NodeHandle>) {
            return !source.IsAlive();
        } else if constexpr (Detail::PointerLike<T>) {
            using Pointee = std::remove_cvref_t<decltype(*source)>;
            // Only engine objects can report destruction, so a non-null pointer to another type is
            // simply present. The pointee must be a complete type here, as a forward declaration
            // is not enough for the base test.
            if constexpr (std::is_base_of_v<Platform::Component, Pointee> ||
                          std::is_base_of_v<Platform::SceneNode, Pointee>) {
                return source->IsDestroyed();
            }
        }
        return false;
    }
};

}  // namespace Client

namespace Core::Extensions::Collections {

class CollectionExtensions {
public:
    // Same count and every element of col1 in col2 (by col2's own membership test); how often
    // an element occurs is not compared. Two missing collections are equal.
    template <class C1, class C2>
    static bool IsEqualTo(const C1* col1, const C2* col2) {
        // When just one side is missing the answer is false, even if the other is empty.
        if (col1 == nullptr || col2 == nullptr) {
            return col1 == nullptr && col2 == nullptr;
        }
        if (std::ranges::distance(*col1) != std::ranges::distance(*col2)) {
            return false;
        }
        // Membership is tested in one direction only, so with repeats the order of arguments
        // matters: {1, 1, 2} against {1, 2, 3} gives true, while the reverse gives false because 3
        // is not found.
        for (const auto& element : *col1) {
            if (!Contains(*col2, element)) {
                return false;
            }
        }
        return true;
    }
    template <class C1, class C2>
    static bool IsEqualTo(const C1& col1, const C2& col2) {
        return IsEqualTo(&col1, &col2);
    }

    // A missing action walks the collection and calls nothing.
    template <std::ranges::input_range C, class T>
    static void OnEach(const C& collection, const std::function<void(const T&)>& action) {
        for (const auto& element : collection) {
            // Tested for each element and skipped quietly, whereas
            // EnumerableExtensions::ActionForEach throws on a null action.
            if (action) {
                action(element);
            }
        }
    }

    // Both elements are read before either is written; the source slot is written first.
    template <class List>
    static void Swap(List& array, int32_t sourceIndex, int32_t targetIndex) {
        // Signed and wider than the indices, so the comparisons below involve no unsigned
        // conversion of a negative index.
        const auto size = static_cast<int64_t>(std::ranges::size(array));
        // Both indices are checked before anything is touched, so a rejected call leaves the list
        // as it was.
        if (sourceIndex < 0 || sourceIndex >= size || targetIndex < 0 || targetIndex >= size) {
            throw Ember::ArgumentOutOfRangeException(
                "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        auto source = array[static_cast<size_t>(sourceIndex)];
        auto target = array[static_cast<size_t>(targetIndex)];
        array[static_cast<size_t>(sourceIndex)] = std::move(target);
        array[static_cast<size_t>(targetIndex)] = std::move(source);
    }

private:
    // Prefers the collection's own lookup, which for a std::set follows its comparer and avoids a
    // full scan; otherwise it searches linearly with ==.
    template <class C, class T>
    static bool Contains(const C& collection, const T& element) {
        if constexpr (requires { collection.contains(element); }) {
            return collection.contains(element);
        } else {
            return std::find(std::ranges::begin(collection), std::ranges::end(collection), element) !=
                   std::ranges::end(collection);
        }
    }
};

class ListExtensions {
public:
    // One draw per call, also when empty (then the element type's default).
    template <std::ranges::sized_range C>
    static std::ranges::range_value_t<C> GetRandomElement(const C& readOnlyCollection) {
        const int32_t index = Platform::EngineRandom::Range(0, static_cast<int32_t>(std::ranges::size(readOnlyCollection)));
        // Counts along the iteration instead of indexing, because a sized range need not offer
        // random access.
        int32_t position = 0;
        for (const auto& element : readOnlyCollection) {
            if (position++ == index) {
                return element;
            }
        }
        // Reached for an empty collection, where no position matches the index. The element type
        // must therefore be default-constructible.
        return {};
    }

    // A new list in random order: each element draws a key in [0, count) in list order, then a
    // stable sort by key (equal keys keep list order, so this is not a uniform shuffle).
    template <class T>
    static std::vector<T> Randomize(const std::vector<T>& list) {
        // Each random key is paired with the element's original index, so the sort moves small
        // pairs rather than the elements.
        std::vector<std::pair<int32_t, size_t>> keys;
        keys.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            keys.emplace_back(Platform::EngineRandom::Range(0, static_cast<int32_t>(list.size())), i);
        }
        // Compares the keys alone and leaves ties to stability: A, B, C with keys 2, 0, 2 come out
        // as B, A, C.
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> result;
        result.reserve(list.size());
        for (const auto& key : keys) {
            result.push_back(list[key.second]);
        }
        return result;
    }

    // Each listed element, in order, removes its first equal element from list, if present.
    template <class T, std::ranges::input_range R>
    static void RemoveRangeOfElements(std::vector<T>& list, const R& removeList) {
        // One removal per listed element: {1, 2, 2, 3} with {2, 5} becomes {1, 2, 3}. Do not pass
        // the list itself as removeList, since erase invalidates the iterators of this walk.
        for (const auto& element : removeList) {
            // Searched afresh from the front every time, because an earlier erase shifts the
            // elements behind it.
            auto found = std::find(list.begin(), list.end(), element);
            if (found != list.end()) {
                list.erase(found);
            }
        }
    }
};

}  // namespace Core::Extensions::Collections
