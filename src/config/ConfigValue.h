#pragma once
// Reading and writing of one member value between Boost.JSON and its C++ type. Row
// records (types with a static Declaration()) are read through their declaration; every
// other type falls back to Boost.JSON's value_to/value_from, so a type with its own
// tag_invoke converters (fixed-point numbers, enums) works as a member unchanged.

#include <boost/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/ConfigCreationConverter.h"
#include "config/IgnorePropertiesContractResolver.h"
#include "config/IConfig.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {

// A type that lists its members in a ConfigDeclaration.
template <typename T>
concept DeclaredRecord = requires { T::Declaration(); };

template <typename T>
struct ConfigValue;

namespace Detail {

inline std::string_view JsonKindName(const boost::json::value& v) {
    switch (v.kind()) {
        case boost::json::kind::null: return "null";
        case boost::json::kind::bool_: return "boolean";
        case boost::json::kind::int64:
        case boost::json::kind::uint64: return "integer";
        case boost::json::kind::double_: return "number";
        case boost::json::kind::string: return "string";
        case boost::json::kind::array: return "array";
        case boost::json::kind::object: return "object";
    }
    return "value";
}

[[noreturn]] inline void Mismatch(std::string_view expected, const boost::json::value& v) {
    throw Ember::FormatException(
        Ember::Format("expected {0}, got {1}", expected, JsonKindName(v)));
}

}  // namespace Detail

template <typename T>
void ReadConfigValue(T& target, const boost::json::value& v, const ConfigCreationConverter& creation) {
    ConfigValue<T>::Read(target, v, creation);
}

template <typename T>
boost::json::value WriteConfigValue(const T& value, const IgnorePropertiesContractResolver& options = {}) {
    return ConfigValue<T>::Write(value, options);
}

template <>
struct ConfigValue<bool> {
    static void Read(bool& t, const boost::json::value& v, const ConfigCreationConverter&) {
        if (!v.is_bool()) Detail::Mismatch("a boolean", v);
        t = v.get_bool();
    }
    static boost::json::value Write(bool b, const IgnorePropertiesContractResolver&) { return b; }
};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct ConfigValue<T> {
    static void Read(T& t, const boost::json::value& v, const ConfigCreationConverter&) {
        using Lim = std::numeric_limits<T>;
        const auto outOfRange = [](const auto& number) {
            throw Ember::FormatException(Ember::Format("integer {0} out of range (allowed {1} to {2})", number,
                                                       Lim::min(), Lim::max()));
        };
        if (v.is_int64()) {
            int64_t i = v.get_int64();
            if (std::cmp_less(i, Lim::min()) || std::cmp_greater(i, Lim::max())) outOfRange(i);
            t = static_cast<T>(i);
        } else if (v.is_uint64()) {
            uint64_t u = v.get_uint64();
            if (std::cmp_greater(u, Lim::max())) outOfRange(u);
            t = static_cast<T>(u);
        } else if (v.is_double() && std::trunc(v.get_double()) == v.get_double()) {
            // A whole number beyond 64 bits arrives as a double.
            outOfRange(boost::json::serialize(v));
        } else {
            Detail::Mismatch("an integer", v);
        }
    }
    static boost::json::value Write(T i, const IgnorePropertiesContractResolver&) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<int64_t>(i);
        } else {
            return static_cast<uint64_t>(i);
        }
    }
};

template <std::floating_point T>
struct ConfigValue<T> {
    static void Read(T& t, const boost::json::value& v, const ConfigCreationConverter&) {
        if (!v.is_number()) Detail::Mismatch("a number", v);
        // Converting a double beyond the target's range is undefined, and no reader wants it.
        const double d = v.to_number<double>();
        if constexpr (std::same_as<T, float>) {
            // The battle reads a float member as the fixed-point number F64::FromFloat makes of
            // it, which holds -2^31 to below 2^31; beyond it the conversion only saturates, so
            // such a number is a fault of the data, not a value.
            constexpr double limit = 2147483648.0;
            if (!(std::fabs(d) <= limit) || static_cast<float>(d) >= static_cast<float>(limit)) {
                throw Ember::FormatException(
                    Ember::Format("number {0} out of range (allowed -2147483648 to below 2147483648, what a "
                                  "fixed-point number holds)",
                                  Ember::Excerpt(boost::json::serialize(v))));
            }
        } else if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) {
            throw Ember::FormatException(Ember::Format("number {0} out of range (allowed -{1} to {1})",
                                                       boost::json::serialize(v), std::numeric_limits<T>::max()));
        }
        t = static_cast<T>(d);
    }
    static boost::json::value Write(T d, const IgnorePropertiesContractResolver&) { return static_cast<double>(d); }
};

// A null string member reads as empty; members that must tell null from empty are
// std::optional<std::string>.
template <>
struct ConfigValue<std::string> {
    static void Read(std::string& t, const boost::json::value& v, const ConfigCreationConverter&) {
        if (v.is_null()) {
            t.clear();
        } else if (v.is_string()) {
            t.assign(v.get_string().data(), v.get_string().size());
        } else {
            Detail::Mismatch("a string", v);
        }
    }
    static boost::json::value Write(const std::string& s, const IgnorePropertiesContractResolver&) { return boost::json::string(s); }
};

// Kept unparsed: the rule language reads it later and caches by its address.
template <>
struct ConfigValue<boost::json::value> {
    static void Read(boost::json::value& t, const boost::json::value& v, const ConfigCreationConverter&) {
        t = v;
    }
    static boost::json::value Write(const boost::json::value& v, const IgnorePropertiesContractResolver&) { return v; }
};

template <typename T>
struct ConfigValue<std::optional<T>> {
    static void Read(std::optional<T>& t, const boost::json::value& v,
                     const ConfigCreationConverter& creation) {
        if (v.is_null()) {
            t.reset();
            return;
        }
        T value{};
        ConfigValue<T>::Read(value, v, creation);
        t = std::move(value);
    }
    static boost::json::value Write(const std::optional<T>& o, const IgnorePropertiesContractResolver& options) {
        return o ? ConfigValue<T>::Write(*o, options) : boost::json::value(nullptr);
    }
};

template <typename T>
struct ConfigValue<std::vector<T>> {
    static void Read(std::vector<T>& t, const boost::json::value& v,
                     const ConfigCreationConverter& creation) {
        t.clear();
        if (v.is_null()) return;
        if (!v.is_array()) Detail::Mismatch("an array", v);
        const auto& array = v.get_array();
        t.reserve(array.size());
        for (size_t i = 0; i < array.size(); ++i) {
            T item{};
            try {
                ConfigValue<T>::Read(item, array[i], creation);
            } catch (const Ember::FormatException& e) {
                throw Ember::FormatException(Ember::Format("[{0}]: {1}", i, e.what()));
            }
            t.push_back(std::move(item));
        }
    }
    static boost::json::value Write(const std::vector<T>& list, const IgnorePropertiesContractResolver& options) {
        boost::json::array array;
        for (const auto& item : list) array.push_back(ConfigValue<T>::Write(item, options));
        return array;
    }
};

// A map from text to values, in file order; null reads as empty.
template <typename T>
struct ConfigValue<Battle::Utils::OrderedCollections::OrderedDictionary<std::string, T>> {
    using Map = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, T>;
    static void Read(Map& t, const boost::json::value& v, const ConfigCreationConverter& creation) {
        t.Clear();
        if (v.is_null()) return;
        if (!v.is_object()) Detail::Mismatch("an object", v);
        for (const auto& entry : v.get_object()) {
            T item{};
            try {
                ConfigValue<T>::Read(item, entry.value(), creation);
            } catch (const Ember::FormatException& e) {
                throw Ember::FormatException(Ember::Format("'{0}': {1}", std::string_view(entry.key()), e.what()));
            }
            t.SetItem(std::string(entry.key()), item);
        }
    }
    static boost::json::value Write(const Map& map, const IgnorePropertiesContractResolver& options) {
        boost::json::object object;
        for (auto&& entry : map) object[entry.first] = ConfigValue<T>::Write(entry.second, options);
        return object;
    }
};

template <DeclaredRecord T>
struct ConfigValue<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& t, const boost::json::value& v,
                     const ConfigCreationConverter& creation) {
        if (v.is_null()) {
            t.reset();
            return;
        }
        auto record = std::make_unique<T>();
        ConfigValue<T>::Read(*record, v, creation);
        t = std::move(record);
    }
    static boost::json::value Write(const std::unique_ptr<T>& p, const IgnorePropertiesContractResolver& options) {
        return p ? ConfigValue<T>::Write(*p, options) : boost::json::value(nullptr);
    }
};

// Declared records, table rows and embedded ones alike: the creation hook gives an
// IConfig the loading manager before any member is read; a plain record gets none.
template <DeclaredRecord T>
struct ConfigValue<T> {
    static void Read(T& t, const boost::json::value& v, const ConfigCreationConverter& creation) {
        creation.Prepare(t);
        T::Declaration().Read(t, v, creation);
    }
    static boost::json::value Write(const T& t, const IgnorePropertiesContractResolver& options) { return T::Declaration().Write(t, options); }
};

// Anything else goes through Boost.JSON's own converters.
template <typename T>
struct ConfigValue {
    static void Read(T& t, const boost::json::value& v, const ConfigCreationConverter&) {
        try {
            t = boost::json::value_to<T>(v);
        } catch (const Ember::Exception&) {
            throw;
        } catch (const std::exception& e) {
            throw Ember::FormatException(e.what());
        }
    }
    static boost::json::value Write(const T& t, const IgnorePropertiesContractResolver&) { return boost::json::value_from(t); }
};

}  // namespace Model::Configs
