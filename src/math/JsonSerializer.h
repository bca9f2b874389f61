/*
 * Turns C++ values into JSON text and back, choosing the handling of each static type at compile
 * time. Serialize and Deserialize set up a writer or reader and enter Write or Read, which look
 * for a converter at run time and otherwise fall to WriteBuiltIn or ReadBuiltIn. Those recurse
 * through Write and Read for items and members, so converters get their turn at nested levels too.
 * A read starts with the reader on the value's first token and ends on its last, and callers rely
 * on this to step on. The settings are the only state, and the methods leave them unchanged.
 */
#pragma once
// Our JSON serializer: writes and reads values of declared C++ types over the token reader
// and writer, asking the settings' converters first. Records declare their members once:
//     static constexpr auto JsonMembers() { return std::make_tuple(JsonConverters::Member("Key", &T::key_)); }
// A std::shared_ptr to an abstract base carries "$type" (the binder's name, as the first
// member) when TypeNameHandling::Auto is set; JsonKnownTypes<Base> lists the types it may hold.

#include <any>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "math/JsonConverter.h"
#include "math/JsonReader.h"
#include "math/JsonWriter.h"
#include "math/OrderedDictionary.h"

namespace JsonConverters {

// The setting acts on writing alone: under None no "$type" is written, while ReadPolymorphic
// follows a leading "$type" under either value.
enum class TypeNameHandling { None, Auto };

// Maps types to the names "$type" carries and back.
class ISerializationBinder {
public:
    virtual ~ISerializationBinder() = default;
    // The serializer passes both names in empty, drops the assembly name and writes typeName; if
    // that stays empty, the object gets no "$type".
    virtual void BindToName(std::type_index serializedType, std::optional<std::string>& assemblyName,
                            std::optional<std::string>& typeName) const = 0;
    // The serializer passes nullopt as assemblyName. A KeyNotFoundException thrown for an unknown
    // name becomes a FormatException; other exceptions are not translated.
    virtual std::type_index BindToType(const std::optional<std::string>& assemblyName,
                                       const std::string& typeName) const = 0;
};

struct JsonSerializerSettings {
    // Order is precedence, since FindConverter stops at the first entry that accepts a type. Null
    // entries are skipped.
    std::vector<std::shared_ptr<const JsonConverter>> Converters;
    // Needed only once a type name is written or read; Binder() throws if it is null then.
    std::shared_ptr<const ISerializationBinder> SerializationBinder;
    // The types are spelled with their namespace because the members bear the same names and would
    // hide them.
    JsonConverters::TypeNameHandling TypeNameHandling = JsonConverters::TypeNameHandling::None;
    JsonConverters::Formatting Formatting = JsonConverters::Formatting::None;
};

// The name is a view and does not own its characters, so the text must outlive the member; a
// string literal does.
template <class T, class M>
struct JsonMember {
    std::string_view name;
    M T::*member;
};

// T and M are deduced from the pointer. For an inherited field T is the base that declares it, and
// the pointer still applies to the derived object.
template <class T, class M>
constexpr JsonMember<T, M> Member(std::string_view name, M T::*member) {
    return {name, member};
}

// The concrete types a std::shared_ptr<Base> may hold: specialise with JsonTypes<A, B, ...>.
template <class... Ts>
struct JsonTypes {};
// Declared without a body, so reading or writing a shared_ptr to a Base without a specialisation
// fails to compile, even where a converter would take it at run time.
template <class Base>
struct JsonKnownTypes;

namespace Detail {
// These traits select the "if constexpr" branches below. Each matches its exact template, so a
// class derived from std::vector, say, does not count as a vector.
template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class U> struct IsVector<std::vector<U>> : std::true_type {};
// Key and Value exist only in the specialisation, so they may be named only inside a branch that
// has already tested the trait.
template <class T> struct IsOrderedDictionary : std::false_type {};
template <class K, class V>
struct IsOrderedDictionary<Battle::Utils::OrderedCollections::OrderedDictionary<K, V>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class T> struct IsSharedPtr : std::false_type {};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

// Holds when T::JsonMembers() can be called. The branches test it last, after the scalars,
// containers and pointers.
template <class T>
concept Record = requires { T::JsonMembers(); };
}  // namespace Detail

class JsonSerializer {
public:
    explicit JsonSerializer(JsonSerializerSettings settings) : settings_(std::move(settings)) {}

    const JsonSerializerSettings& Settings() const { return settings_; }

    // The first converter of the settings that takes the type, or null.
    const JsonConverter* FindConverter(std::type_index type) const {
        // Only CanConvert decides here. A match that then cannot write (or read) sends the caller
        // to the built-in form, not to a later converter.
        for (const auto& c : settings_.Converters)
            if (c && c->CanConvert(type)) return c.get();
        return nullptr;
    }

    template <class T>
    std::string Serialize(const T& value) const {
        JsonWriter writer(settings_.Formatting);
        Write(writer, value);
        return writer.ToString();
    }

    // Builds a T from the whole text; anything after the value fails.
    template <class T>
    T Deserialize(std::string_view json) const {
        // T must be default constructible: reading fills a fresh T{} and passes hasExisting as
        // false, so converters see no earlier value.
        JsonReader reader(json);
        if (!reader.Read()) throw Ember::FormatException("The JSON text holds no value.");
        T value{};
        Read(reader, value, false);
        // Read leaves the reader on the value's last token, so one more successful step means that
        // something follows it.
        if (reader.Read()) throw Ember::FormatException("Unexpected JSON after the value.");
        return value;
    }

    // The same, for a document named source (a file): a repeated member is refused where no
    // converter has a rule for it, and every error puts the name and the place of the token
    // being read in front of its message.
    template <class T>
    T Deserialize(std::string_view json, std::string_view source) const {
        // The reader is optional so that it can be built inside the lambda and still live on for
        // the catch block. Tokenising stays outside the try because DescribeCurrent needs a reader
        // that exists.
        std::optional<JsonReader> reader;
        Ember::InContext(source, [&] { reader.emplace(json); });
        reader->SetRefuseRepeatedMembers(true);
        try {
            if (!reader->Read()) throw Ember::FormatException("The JSON text holds no value.");
            T value{};
            Read(*reader, value, false);
            if (reader->Read()) throw Ember::FormatException("Unexpected JSON after the value.");
            return value;
        } catch (Ember::Exception& e) {
            // The reader has not moved since the throw, so its current token is where reading
            // stopped. The bare throw passes on the same exception object, with its own type and
            // the added context.
            e.AddContext(Ember::Format("{0}: {1}", source, reader->DescribeCurrent(json)));
            throw;
        }
    }

    template <class T>
    void Write(JsonWriter& writer, const T& value) const {
        if constexpr (Detail::IsOptional<T>::value) {
            // A converter for the optional type itself is asked first, and it sees an empty
            // optional as a null pointer. Otherwise the held value goes through Write again, which
            // gives a converter for the inner type its turn.
            if (const JsonConverter* c = FindConverter(typeid(T)); c && c->CanWrite()) {
                if (!value) return c->WriteJson(writer, nullptr, *this);
                // The box holds a copy of the inner value, not the optional, so the converter must
                // cast to the inner type.
                const std::any boxed = *value;
                return c->WriteJson(writer, &boxed, *this);
            }
            if (!value) return writer.WriteNull();
            Write(writer, *value);
        } else {
            if (const JsonConverter* c = FindConverter(typeid(T)); c && c->CanWrite()) {
                // The box holds a copy of exactly T, which is the type a converter has to cast to.
                const std::any boxed = value;
                return c->WriteJson(writer, &boxed, *this);
            }
            WriteBuiltIn(writer, value);
        }
    }

    // The reader stands on the value's first token and is left on its last one. hasExisting
    // says whether target holds a value to start from (a member of an object being filled).
    template <class T>
    void Read(JsonReader& reader, T& target, bool hasExisting) const {
        if constexpr (Detail::IsOptional<T>::value) {
            using U = typename T::value_type;
            // The converter is told the optional's type but gets and returns the inner one. An
            // empty result means nullopt; a result of another type makes any_cast throw.
            if (const JsonConverter* c = FindConverter(typeid(T)); c && c->CanRead()) {
                std::any existing;
                if (hasExisting && target) existing = *target;
                std::any result = c->ReadJson(reader, typeid(T), existing.has_value() ? &existing : nullptr, *this);
                target = result.has_value() ? std::optional<U>(std::any_cast<U>(std::move(result))) : std::nullopt;
                return;
            }
            if (reader.TokenType() == JsonToken::Null) {
                target.reset();
                return;
            }
            // Starts from the current value so that members absent from the JSON keep theirs: for
            // a record holding A=1, B=2, the text {"A":5} gives A=5, B=2. The work is done on a
            // copy, so a failed read leaves target as it was.
            U value = hasExisting && target ? *target : U{};
            Read(reader, value, hasExisting && target.has_value());
            target = std::move(value);
        } else {
            if (const JsonConverter* c = FindConverter(typeid(T)); c && c->CanRead()) {
                std::any existing;
                if (hasExisting) existing = target;
                // An empty result resets target to T{}, even when it held a value before; a
                // non-empty one must hold exactly T.
                std::any result = c->ReadJson(reader, typeid(T), hasExisting ? &existing : nullptr, *this);
                target = result.has_value() ? std::any_cast<T>(std::move(result)) : T{};
                return;
            }
            ReadBuiltIn(reader, target);
        }
    }

private:
    // Reports the token the reader stands on, so call it before moving on.
    [[noreturn]] static void Unexpected(const JsonReader& reader, std::string_view expected) {
        throw Ember::FormatException(Ember::Format("Unexpected token '{0}' <{1}>, expected {2}.",
                                                   TokenName(reader.TokenType()), Ember::Excerpt(reader.Value()), expected));
    }

    // A type without members of its own whose converter is missing from the settings.
    [[noreturn]] static void NoJsonForm() {
        throw Ember::InvalidOperationException("No converter of the settings takes this type.");
    }

    static int64_t ReadInteger(const JsonReader& reader, int64_t min, int64_t max);
    static float ReadFloat(const JsonReader& reader);

    // ASCII letters only: member names are identifiers.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }

    template <class T>
    void WriteBuiltIn(JsonWriter& writer, const T& value) const {
        // The types must match exactly. A double or an unsigned integer, for example, has no
        // branch here and ends in NoJsonForm when run, not in a compile error.
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                      std::is_same_v<T, std::string> || std::is_same_v<T, float>) {
            writer.WriteValue(value);
        } else if constexpr (std::is_enum_v<T>) {
            writer.WriteValue(static_cast<int64_t>(value));
        } else if constexpr (Detail::IsVector<T>::value) {
            writer.WriteStartArray();
            for (const auto& item : value) Write(writer, item);
            writer.WriteEndArray();
        } else if constexpr (Detail::IsOrderedDictionary<T>::value) {
            writer.WriteStartObject();
            for (const auto& [key, item] : value) {
                // JSON names are strings, so number and enum keys are written as decimal text: key
                // 7 becomes "7". ReadBuiltIn parses them back with ReadInteger.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key)>, std::string>) writer.WritePropertyName(key);
                else if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(key)>>)
                    writer.WritePropertyName(std::to_string(static_cast<int64_t>(key)));
                else writer.WritePropertyName(std::to_string(key));
                Write(writer, item);
            }
            writer.WriteEndObject();
        } else if constexpr (Detail::IsSharedPtr<T>::value) {
            WritePolymorphic(writer, value);
        } else if constexpr (Detail::Record<T>) {
            writer.WriteStartObject();
            WriteMembers(writer, value);
            writer.WriteEndObject();
        } else {
            NoJsonForm();
        }
    }

    template <class T>
    void ReadBuiltIn(JsonReader& reader, T& target) const {
        if constexpr (std::is_same_v<T, bool>) {
            if (reader.TokenType() != JsonToken::Boolean) Unexpected(reader, "a boolean");
            target = reader.Value() == "true";
        } else if constexpr (std::is_same_v<T, int32_t>) {
            target = static_cast<int32_t>(ReadInteger(reader, INT32_MIN, INT32_MAX));
        } else if constexpr (std::is_same_v<T, int64_t>) {
            target = ReadInteger(reader, INT64_MIN, INT64_MAX);
        } else if constexpr (std::is_same_v<T, float>) {
            target = ReadFloat(reader);
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            // The limits are those of the underlying type: an enum over uint8_t takes 0 to 255,
            // and 256 overflows. A number in range that no enumerator names is kept as it is.
            target = static_cast<T>(ReadInteger(reader, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (reader.TokenType() != JsonToken::String) Unexpected(reader, "a string");
            target = reader.Value();
        } else if constexpr (Detail::IsVector<T>::value) {
            // Cleared before the null test, so null gives an empty vector and items already in
            // target are replaced, not extended.
            target.clear();
            if (reader.TokenType() == JsonToken::Null) return;
            if (reader.TokenType() != JsonToken::StartArray) Unexpected(reader, "an array");
            // Each item's Read stops on its last token, so the Read in the condition reaches
            // either the next item or the array's end.
            while (reader.Read() && reader.TokenType() != JsonToken::EndArray) {
                typename T::value_type item{};
                Read(reader, item, false);
                target.push_back(std::move(item));
            }
        } else if constexpr (Detail::IsOrderedDictionary<T>::value) {
            target.Clear();
            if (reader.TokenType() == JsonToken::Null) return;
            if (reader.TokenType() != JsonToken::StartObject) Unexpected(reader, "an object");
            using K = typename Detail::IsOrderedDictionary<T>::Key;
            while (reader.Read() && reader.TokenType() == JsonToken::PropertyName) {
                K key{};
                // ReadInteger accepts property names for the sake of these keys. The 32-bit range
                // applies: "7" becomes 7, while "3000000000" overflows.
                if constexpr (std::is_same_v<K, std::string>) key = reader.Value();
                else key = static_cast<K>(ReadInteger(reader, INT32_MIN, INT32_MAX));
                typename Detail::IsOrderedDictionary<T>::Value item{};
                if (!reader.Read()) Unexpected(reader, "a value");
                Read(reader, item, false);
                target.Add(key, item);
            }
        } else if constexpr (Detail::IsSharedPtr<T>::value) {
            ReadPolymorphic(reader, target);
        } else if constexpr (Detail::Record<T>) {
            // Unlike a vector, dictionary or pointer, a record does not accept null; a record that
            // may be null needs an optional around it or a converter.
            if (reader.TokenType() != JsonToken::StartObject) Unexpected(reader, "an object");
            // ReadMembers expects the first property name or, for {}, the object's end.
            reader.Read();
            ReadMembers(reader, target);
        } else {
            NoJsonForm();
        }
    }

    template <class T>
    void WriteMembers(JsonWriter& writer, const T& value) const {
        // The comma fold runs left to right, so members appear in the order in which JsonMembers
        // lists them.
        std::apply(
            [&](const auto&... m) {
                ((writer.WritePropertyName(m.name), Write(writer, value.*(m.member))), ...);
            },
            T::JsonMembers());
    }

    // From the first token after the object start to its end; unknown members are skipped.
    template <class T>
    void ReadMembers(JsonReader& reader, T& target) const {
        // Each pass starts on a name and ends on the last token of its value, so the step reaches
        // the next name or the object's end. Members the JSON omits are left untouched.
        for (; reader.TokenType() == JsonToken::PropertyName; reader.Read()) {
            reader.CheckMember();
            const std::string name = reader.Value();
            bool known = false;
            // An exact name first; otherwise a member whose name differs only in letter case.
            const auto readMatching = [&](auto matches) {
                // The fold tries the members in declared order, and known stops it at the first
                // match. Passing true lets the member's present value serve as the starting point.
                std::apply(
                    [&](const auto&... m) {
                        (((!known && matches(m.name)) ? (known = true, reader.Read(), Read(reader, target.*(m.member), true))
                                                      : void()),
                         ...);
                    },
                    T::JsonMembers());
            };
            readMatching([&](std::string_view member) { return member == name; });
            // Runs only after the exact pass found nothing, so with members "id" and "ID" each
            // name reaches its own member, while "Id" goes to the one declared first.
            if (!known) readMatching([&](std::string_view member) { return EqualsIgnoreCase(member, name); });
            // Skip moves from the name to the end of its value, nested or not, which is where the
            // loop's Read has to start.
            if (!known) reader.Skip();
        }
        if (reader.TokenType() != JsonToken::EndObject) Unexpected(reader, "a property name or the object end");
    }

    template <class Base>
    void WritePolymorphic(JsonWriter& writer, const std::shared_ptr<Base>& value) const {
        if (!value) return writer.WriteNull();
        // Gives the dynamic type, since Base is polymorphic. A value that is exactly a Base gets
        // no "$type", and ReadPolymorphic builds a Base when the name is absent.
        const std::type_index actual = typeid(*value);
        std::optional<std::string> typeName;
        if (settings_.TypeNameHandling == TypeNameHandling::Auto && actual != typeid(Base)) {
            std::optional<std::string> assemblyName;
            Binder().BindToName(actual, assemblyName, typeName);
        }
        // A concrete Base must be listed in its own JsonKnownTypes to be written, since the list
        // is searched for it as well.
        const bool written = WriteIfOneOf(writer, *value, typeName, JsonKnownTypes<Base>{});
        if (!written) throw Ember::InvalidOperationException("The value's type has no JSON form.");
    }

    template <class Base, class... Ds>
    bool WriteIfOneOf(JsonWriter& writer, const Base& value, const std::optional<std::string>& typeName,
                      JsonTypes<Ds...>) const {
        // The fold stops at the first listed type that equals the dynamic type; a class derived
        // from a listed one does not match. Members are written directly, so a converter for the
        // derived type itself is not asked.
        return ([&] {
            if (typeid(value) != typeid(Ds)) return false;
            writer.WriteStartObject();
            if (typeName) {
                writer.WritePropertyName("$type");
                writer.WriteValue(*typeName);
            }
            WriteMembers(writer, static_cast<const Ds&>(value));
            writer.WriteEndObject();
            return true;
        }() || ...);
    }

    template <class Base>
    void ReadPolymorphic(JsonReader& reader, std::shared_ptr<Base>& target) const {
        // Reset first, so target stays null both for a JSON null and when reading fails later.
        target.reset();
        if (reader.TokenType() == JsonToken::Null) return;
        if (reader.TokenType() != JsonToken::StartObject) Unexpected(reader, "an object");
        reader.Read();
        if (reader.TokenType() != JsonToken::PropertyName || reader.Value() != "$type") {
            // A concrete base without "$type" is the base itself, as written under Auto.
            if constexpr (!std::is_abstract_v<Base>) {
                // The reader already stands on the first name or the object's end, as ReadMembers
                // needs; {} therefore gives a default Base.
                auto made = std::make_shared<Base>();
                ReadMembers(reader, *made);
                target = std::move(made);
                return;
            } else {
                throw Ember::FormatException("A \"$type\" property must come first to read an abstract type.");
            }
        }
        reader.Read();
        if (reader.TokenType() != JsonToken::String) Unexpected(reader, "a type name");
        const std::string name = reader.Value();
        // Optional because std::type_index has no default constructor and the value is assigned
        // inside the try.
        std::optional<std::type_index> type;
        try {
            type = Binder().BindToType(std::nullopt, name);
        } catch (const Ember::KeyNotFoundException&) {
            throw Ember::FormatException(Ember::Format("Could not resolve type '{0}' named in the JSON.", Ember::Excerpt(name)),
                                         std::current_exception());
        }
        // Steps past the type name, so ReadMembers begins with the member after "$type" and does
        // not see that name.
        reader.Read();
        std::shared_ptr<Base> built = ReadIfOneOf<Base>(reader, *type, JsonKnownTypes<Base>{});
        if (!built) throw Ember::FormatException(Ember::Format("Type '{0}' has no JSON form.", Ember::Excerpt(name)));
        target = std::move(built);
    }

    template <class Base, class... Ds>
    std::shared_ptr<Base> ReadIfOneOf(JsonReader& reader, std::type_index type, JsonTypes<Ds...>) const {
        // Stays null when no listed type equals the requested one; no token is consumed then, and
        // the caller reports the fault.
        std::shared_ptr<Base> result;
        (void)(([&] {
             if (type != typeid(Ds)) return false;
             auto made = std::make_shared<Ds>();
             ReadMembers(reader, *made);
             result = std::move(made);
             return true;
         }() || ...));
        return result;
    }

    const ISerializationBinder& Binder() const {
        if (!settings_.SerializationBinder)
            throw Ember::InvalidOperationException("Type names need a serialization binder in the settings.");
        return *settings_.SerializationBinder;
    }

    JsonSerializerSettings settings_;
};

inline int64_t JsonSerializer::ReadInteger(const JsonReader& reader, int64_t min, int64_t max) {
    const JsonToken t = reader.TokenType();
    // Strings are accepted too, so "5" in quotes reads as 5, but a Float token such as 1.0 is
    // refused.
    if (t != JsonToken::Integer && t != JsonToken::PropertyName && t != JsonToken::String) Unexpected(reader, "an integer");
    const std::string& text = reader.Value();
    // Skips one sign; empty text or a lone sign leaves no digits and fails. The check must precede
    // strtoll, which would read "12x" as 12.
    size_t i = text.empty() ? 0 : (text[0] == '-' || text[0] == '+');
    if (i == text.size() || text.find_first_not_of("0123456789", i) != std::string::npos)
        throw Ember::FormatException(Ember::Format("'{0}' is not an integer.", Ember::Excerpt(text)));
    // strtoll sets errno only on failure, so an old ERANGE would otherwise be taken for an
    // overflow. ERANGE covers text beyond 64 bits; min and max cover the narrower types.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v < min || v > max)
        throw Ember::OverflowException(Ember::Format("'{0}' is outside the range of the integer type.", Ember::Excerpt(text)));
    return v;
}

inline float JsonSerializer::ReadFloat(const JsonReader& reader) {
    const JsonToken t = reader.TokenType();
    if (t != JsonToken::Integer && t != JsonToken::Float) Unexpected(reader, "a number");
    const std::string& text = reader.Value();
    float value = 0;
    // from_chars ignores the locale, so the decimal separator is the point everywhere. It may stop
    // early, hence the later check that end reached the end of the text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        throw Ember::OverflowException(Ember::Format("'{0}' is outside the range of a float.", Ember::Excerpt(text)));
    if (error != std::errc() || end != text.data() + text.size())
        throw Ember::FormatException(Ember::Format("'{0}' is not a number.", Ember::Excerpt(text)));
    return value;
}

}  // namespace JsonConverters
