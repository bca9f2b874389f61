/*
 * Maps typed calls to type-erased ones. The templates choose a slot at compile time from the
 * element or value type, wrap the container and a small projection in a view, and pass it to a
 * virtual method, which pulls the items when it walks the view. Views, key texts and callback
 * references point into the caller's frames, so an implementation has to use them up before it
 * returns. A class that overrides some of these overloads hides the others of the same name unless
 * it brings them back with using declarations.
 */
#pragma once
// The contract through which persistent meta state reports its fields. The 17 operations
// keep their slot meanings; the generic slots (callbacks, any sequence, any key type) are
// templates here that project the container into one type-erased virtual per slot.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Exceptions.h"
#include "records/serialization/EncoderSequence.h"
#include "records/serialization/FunctionRef.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IValueEncoder.h"

namespace ET::Shared::Logic::Utils::Serialization {

// Declared ahead because the callback alias below names it before the class body.
class IEncoder;

using EncodeCallbackRef = FunctionRef<void(IEncoder&)>;
using ValueCallbackRef = FunctionRef<void(IValueEncoder&)>;
using OptionalText = std::optional<std::string_view>;

namespace Detail {

// Matches a bare std::optional; a const or reference type falls to the false case, so the type
// must be stripped before it is tested.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Marks the class type that CheckCallback can test for emptiness.
template <class T>
struct IsStdFunction : std::false_type {};
template <class T>
struct IsStdFunction<std::function<T>> : std::true_type {};

// An exact list rather than a convertibility test. A type added here also needs an AsText
// overload, or the projections that use it will not compile.
template <class T>
concept TextLike = std::same_as<T, std::string> || std::same_as<T, std::string_view> ||
    std::same_as<T, std::optional<std::string>> || std::same_as<T, OptionalText> ||
    std::same_as<T, const char*>;

// The view points into s without copying, so the string must outlive its use.
inline OptionalText AsText(const std::string& s) {
    return std::string_view(s);
}
inline OptionalText AsText(std::string_view s) {
    return s;
}
// An absent string stays absent instead of becoming empty text; the state hash treats the two
// differently.
inline OptionalText AsText(const std::optional<std::string>& s) {
    return s ? OptionalText(*s) : std::nullopt;
}
inline OptionalText AsText(const OptionalText& s) {
    return s;
}
// Building a string_view from a null pointer is undefined, so null is turned into the absent text
// first.
inline OptionalText AsText(const char* s) {
    return s != nullptr ? OptionalText(s) : std::nullopt;
}

// An encodable value as a value, a (smart) pointer or an optional; null is the absent one.
template <class T>
concept EncodableLike =
    std::derived_from<T, IEncodable> ||
    (std::is_pointer_v<T>&& std::derived_from<std::remove_cv_t<std::remove_pointer_t<T>>, IEncodable>) ||
    (requires(const T& t) {
        { t.get() } -> std::convertible_to<const IEncodable*>;
    }) ||
    (IsOptional<T>::value && requires(const T& t) {
        { &*t } -> std::convertible_to<const IEncodable*>;
    });

// Returns a borrowed pointer into value or to what it points at. Value must therefore be the
// caller's own object, not a copy that ends before the pointer is used.
template <EncodableLike T>
const IEncodable* AsEncodable(const T& value) {
    if constexpr (std::derived_from<T, IEncodable>) {
        return &value;
    } else if constexpr (std::is_pointer_v<T>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        // The test comes first because dereferencing an empty optional is undefined.
        return value ? &*value : nullptr;
    } else {
        return value.get();
    }
}

template <class T>
using KeyOf = std::remove_cvref_t<decltype(std::declval<const T&>().first)>;
// Strips const and reference, so that the same_as tests in EncodeDictionaryOf compare plain value
// types.
template <class T>
using ValueOf = std::remove_cvref_t<decltype(std::declval<const T&>().second)>;

// Calls f with a dictionary key's text: a string as itself, an integer in decimal, an
// enumeration by its member name (an EncoderKeyName(E) found next to the enumeration).
template <class K, class F>
void WithKeyText(const K& key, F&& f) {
    // The text is handed to f instead of being returned, since it may sit in a temporary or in the
    // local buffer and be gone once this function ends.
    if constexpr (std::is_enum_v<K>) {
        f(std::string_view(EncoderKeyName(key)));
    } else if constexpr (std::integral<K> && !std::same_as<K, bool>) {
        // A 64-bit integer needs at most 20 characters, sign included, so 24 are enough and the
        // error code needs no check. No terminator is written; the length comes from result.ptr.
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, key);
        f(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
    } else {
        // A bool key was kept out of the integer branch and stops here at compile time.
        static_assert(TextLike<K>, "dictionary keys are strings, integers or enumerations");
        const OptionalText text = AsText(key);
        // EncoderPair holds its key as a plain string_view, which has no absent state, so a null
        // key has to fail here.
        if (!text) {
            throw Ember::ArgumentNullException("key", "A dictionary key cannot be null.");
        }
        f(*text);
    }
}

// A null pointer (plain or smart) or an empty optional; any other value is present.
template <class T>
bool IsAbsent(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (IsOptional<T>::value) {
        // The outer level decides: an optional that holds a null pointer counts as present.
        return !value.has_value();
    } else if constexpr (requires {
                             value.get();
                             { value == nullptr } -> std::convertible_to<bool>;
                         }) {
        return value == nullptr;
    } else {
        return false;
    }
}

template <class F>
void CheckCallback(const F& callback) {
    // A lambda cannot be empty and passes untested. Callers run this before they reach a slot, so
    // an empty callback throws before the key is reported, even when the dictionary has no
    // entries.
    if constexpr (std::is_pointer_v<F> || IsStdFunction<F>::value) {
        if (!callback) {
            throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
        }
    }
}

template <class R>
const R* Address(const R& r) {
    return &r;
}
template <class R>
const R* Address(const R* r) {
    return r;
}
// More specialised than the plain reference overload, so it wins for an optional; an empty one
// becomes a null address, which EncoderSequence::Of reads as the absent sequence.
template <class R>
const R* Address(const std::optional<R>& r) {
    return r ? &*r : nullptr;
}

// Depends on a template parameter, so the static_assert fires when the unsupported branch is
// instantiated and not while the template is merely parsed.
template <class>
inline constexpr bool AlwaysFalse = false;

}  // namespace Detail

class IEncoder {
public:
    virtual ~IEncoder() = default;

    // Slots 0 to 5.
    virtual void Encode(std::string_view key, bool value) = 0;
    virtual void Encode(std::string_view key, int32_t value) = 0;
    virtual void Encode(std::string_view key, int64_t value) = 0;
    // A double is ambiguous among the number slots and does not compile; it has to be cast to the
    // intended type.
    virtual void Encode(std::string_view key, float value) = 0;
    virtual void Encode(std::string_view key, OptionalText value) = 0;
    // The pointer is borrowed for the call, and null stands for an absent object.
    virtual void Encode(std::string_view key, const IEncodable* value) = 0;
    // Slot 6, erased: the callback already bound to its value.
    virtual void Encode(std::string_view key, EncodeCallbackRef body) = 0;
    // Slots 7 to 9.
    virtual void EncodeList(std::string_view key, EncoderSequence<int32_t> values) = 0;
    // Absence has two levels here: the whole sequence may be absent, or a single element within
    // it.
    virtual void EncodeList(std::string_view key, EncoderSequence<OptionalText> values) = 0;
    virtual void EncodeList(std::string_view key, EncoderSequence<const IEncodable*> values) = 0;
    // Slots 10 to 15.
    virtual void EncodeDictionary(std::string_view key, EncoderSequence<EncoderPair<int32_t>> pairs) = 0;
    virtual void EncodeDictionary(std::string_view key, EncoderSequence<EncoderPair<int64_t>> pairs) = 0;
    virtual void EncodeDictionary(std::string_view key, EncoderSequence<EncoderPair<OptionalText>> pairs) = 0;
    virtual void EncodeDictionary(std::string_view key, EncoderSequence<EncoderPair<bool>> pairs) = 0;
    virtual void EncodeDictionary(std::string_view key,
                                  EncoderSequence<EncoderPair<const IEncodable*>> pairs) = 0;
    virtual void EncodeDictionary(std::string_view key,
                                  EncoderSequence<EncoderPair<ValueCallbackRef>> pairs) = 0;
    // Slot 16.
    virtual void EncodeDictionaryList(std::string_view key,
                                      EncoderSequence<EncoderPair<EncoderSequence<int32_t>>> pairs) = 0;

    // Slot 6 for an absent value (a null pointer or an empty optional). The callback still
    // takes it, as the state hash has always done; an encoder that writes null overrides this.
    virtual void EncodeAbsentValue(std::string_view key, EncodeCallbackRef body) { Encode(key, body); }

    // Conveniences over slots 4 and 5; a literal must not decay to the bool slot.
    void Encode(std::string_view key, const char* value) { Encode(key, Detail::AsText(value)); }
    void Encode(std::string_view key, const std::string& value) { Encode(key, Detail::AsText(value)); }
    void Encode(std::string_view key, const std::optional<std::string>& value) {
        Encode(key, Detail::AsText(value));
    }
    void Encode(std::string_view key, const IEncodable& value) { Encode(key, &value); }

    // Slot 6: encodeCallback(value, encoder) reports the value's fields.
    template <class T, class F>
    void Encode(std::string_view key, const T& value, const F& encodeCallback) {
        Detail::CheckCallback(encodeCallback);
        // FunctionRef keeps just the address of its callable, so body is a named local that lives
        // until the slot returns.
        const auto body = [&](IEncoder& encoder) { encodeCallback(value, encoder); };
        if (Detail::IsAbsent(value)) {
            EncodeAbsentValue(key, EncodeCallbackRef(body));
            return;
        }
        Encode(key, EncodeCallbackRef(body));
    }

    // Slots 7 to 9 by element type. A null pointer or empty optional is the absent list.
    template <std::ranges::input_range R>
    void EncodeList(std::string_view key, const R& values) {
        // A list passed by reference is present even when empty; the pointer and optional forms
        // can report an absent one.
        EncodeListOf(key, &values);
    }
    template <std::ranges::input_range R>
    void EncodeList(std::string_view key, const R* values) {
        EncodeListOf(key, values);
    }
    template <std::ranges::input_range R>
    void EncodeList(std::string_view key, const std::optional<R>& values) {
        EncodeListOf(key, Detail::Address(values));
    }

    // Slots 10 to 14 by value type; keys by Detail::WithKeyText.
    template <std::ranges::input_range M>
    void EncodeDictionary(std::string_view key, const M& pairs) {
        EncodeDictionaryOf(key, &pairs);
    }
    template <std::ranges::input_range M>
    void EncodeDictionary(std::string_view key, const M* pairs) {
        EncodeDictionaryOf(key, pairs);
    }

    // Slot 15: encoderCallback(value, valueEncoder) reports each value.
    template <std::ranges::input_range M, class F>
    void EncodeDictionary(std::string_view key, const M& pairs, const F& encoderCallback) {
        EncodeDictionary(key, &pairs, encoderCallback);
    }
    template <std::ranges::input_range M, class F>
    void EncodeDictionary(std::string_view key, const M* pairs, const F& encoderCallback) {
        Detail::CheckCallback(encoderCallback);
        const auto project = [&](const auto& e, auto&& emit) {
            // Made anew for the current entry and referred to by the emitted pair, so the
            // reference holds just while emit runs.
            const auto report = [&](IValueEncoder& encoder) { encoderCallback(e.second, encoder); };
            Detail::WithKeyText(e.first, [&](std::string_view text) {
                emit(EncoderPair<ValueCallbackRef>{text, ValueCallbackRef(report)});
            });
        };
        // The view stores the address of project, which is why the lambda has a name and is not
        // written inside the call.
        EncodeDictionary(key, EncoderSequence<EncoderPair<ValueCallbackRef>>::Of(pairs, project));
    }

    // Slot 16: each value a list of 32-bit ints (a value, a pointer or an optional).
    template <std::ranges::input_range M>
    void EncodeDictionaryList(std::string_view key, const M& pairs) {
        EncodeDictionaryList(key, &pairs);
    }
    template <std::ranges::input_range M>
    void EncodeDictionaryList(std::string_view key, const M* pairs) {
        using Inner = EncoderSequence<int32_t>;
        const auto project = [](const auto& e, auto&& emit) {
            const auto copy = [](const int32_t& v, auto&& innerEmit) { innerEmit(v); };
            // An empty optional gives a null list here; the entry is still emitted, with its key
            // and an absent inner sequence.
            const auto* list = Detail::Address(e.second);
            Detail::WithKeyText(e.first, [&](std::string_view text) {
                // Emitted inside the key callback because the text, list view and copy are all
                // alive at this point.
                emit(EncoderPair<Inner>{text, Inner::Of(list, copy)});
            });
        };
        EncodeDictionaryList(key, EncoderSequence<EncoderPair<Inner>>::Of(pairs, project));
    }

private:
    template <class R>
    void EncodeListOf(std::string_view key, const R* values) {
        using E = std::remove_cvref_t<std::ranges::range_value_t<R>>;
        // Types must match exactly, with no widening: a vector of int64_t ends at the
        // static_assert, although dictionaries do accept int64_t values.
        if constexpr (std::same_as<E, int32_t>) {
            const auto project = [](const int32_t& v, auto&& emit) { emit(v); };
            // EncoderSequence has no begin or end and so is not an input_range; the call goes to
            // the virtual slot and not back into the template.
            EncodeList(key, EncoderSequence<int32_t>::Of(values, project));
        } else if constexpr (Detail::TextLike<E>) {
            const auto project = [](const auto& v, auto&& emit) { emit(Detail::AsText(v)); };
            EncodeList(key, EncoderSequence<OptionalText>::Of(values, project));
        } else if constexpr (Detail::EncodableLike<E>) {
            const auto project = [](const auto& v, auto&& emit) { emit(Detail::AsEncodable(v)); };
            EncodeList(key, EncoderSequence<const IEncodable*>::Of(values, project));
        } else {
            static_assert(Detail::AlwaysFalse<E>, "lists hold 32-bit ints, strings or encodables");
        }
    }

    template <class M>
    void EncodeDictionaryOf(std::string_view key, const M* pairs) {
        using Element = std::ranges::range_value_t<const M>;
        using V = Detail::ValueOf<Element>;
        // The type_identity argument carries the slot's value type P, and convert turns a stored
        // value into it. For an entry 7 to true, the pair is the key text "7" with the value true.
        const auto emitAs = [&]<class P>(std::type_identity<P>, auto convert) {
            const auto project = [&](const auto& e, auto&& emit) {
                Detail::WithKeyText(e.first, [&](std::string_view text) {
                    emit(EncoderPair<P>{text, convert(e.second)});
                });
            };
            // A null pairs pointer yields the absent sequence, so the slot is still called with
            // the key.
            EncodeDictionary(key, EncoderSequence<EncoderPair<P>>::Of(pairs, project));
        };
        if constexpr (std::same_as<V, bool>) {
            emitAs(std::type_identity<bool>{}, [](bool v) { return v; });
        } else if constexpr (std::same_as<V, int32_t>) {
            emitAs(std::type_identity<int32_t>{}, [](int32_t v) { return v; });
        } else if constexpr (std::same_as<V, int64_t>) {
            emitAs(std::type_identity<int64_t>{}, [](int64_t v) { return v; });
        } else if constexpr (Detail::TextLike<V>) {
            // Taken by reference, since AsText returns a view into v; a by-value parameter would
            // leave that view dangling.
            emitAs(std::type_identity<OptionalText>{}, [](const V& v) { return Detail::AsText(v); });
        } else if constexpr (Detail::EncodableLike<V>) {
            // The same holds for an object stored by value: AsEncodable returns its address, which
            // must be that of the element in the map.
            emitAs(std::type_identity<const IEncodable*>{},
                   [](const V& v) { return Detail::AsEncodable(v); });
        } else {
            static_assert(Detail::AlwaysFalse<V>, "map values are ints, longs, strings, bools or encodables");
        }
    }
};

}  // namespace ET::Shared::Logic::Utils::Serialization
