#pragma once
// The battle content rows list their members once, as one X-macro list per class:
//
//   #define EMBER_EFFECT_STATS_MEMBERS(FIELD, REF, IDLIST)      (one entry a line, joined by \)
//       FIELD(std::string, Key)
//       REF(EffectConfig, EffectId, EffectTable)
//       FIELD(int32_t, StatValue)
//
//   class EffectStatsConfig final : public IConfig {
//       EMBER_CONFIG_ROW(EffectStatsConfig, "effectStats", EMBER_EFFECT_STATS_MEMBERS)
//   };
//
//   // EffectStatsConfig.cpp
//   EMBER_CONFIG_DECLARATION(EffectStatsConfig, EMBER_EFFECT_STATS_MEMBERS)
//
// From that list come the storage, a getter and a setter per member, the lazy …Ref and
// …List getters, the …F64 views of number members, ConfigName, and the declaration that the
// generic reader, writer and prewarm walk use. The JSON name of each member is its own name
// (see MemberJsonName for the one exception), or the text an entry gives as its last argument
// where the data spells it otherwise: FIELD(std::string, Key, "key").
//   FIELD(Type, Name)             a plain member; text members other than Key are
//                                 std::optional<std::string>, so null stays apart from "".
//   REF(Target, Name, Table)      a key (optional text) and NameRef(), resolved in Table().
//   IDLIST(Target, Name, Table)   a key list (null when absent) and NameList().
// Extra declaration entries (child collections, derived members) follow the list in
// EMBER_CONFIG_DECLARATION.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/IConfigManager.h"
#include "config/battle/ConfigExtensions.h"
#include "math/F64.h"

namespace Model::Configs::Detail {

// Scalars are returned by value (so the per-kind interfaces can declare them plainly),
// everything else by reference.
template <typename T>
using RowGet = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

inline const std::string& EmptyKey() {
    static const std::string empty;
    return empty;
}

template <typename Row>
std::string_view RowKeyOf(const Row& row) {
    if constexpr (requires { row.Key(); }) {
        return row.Key();
    } else {
        return {};
    }
}

// A row made in code has no manager: asking it to look something up is a usage error.
template <typename Row>
[[noreturn]] void ThrowNoManager(const Row& row, std::string_view member) {
    throw Ember::InvalidOperationException(Ember::Format(
        "Table '{0}', row '{1}': {2} has no config manager to resolve it.", row.ConfigName(), RowKeyOf(row),
        member));
}

template <typename Row>
IConfigManager& RowManager(const Row& row, std::string_view member) {
    IConfigManager* manager = row.ConfigManager();
    if (manager == nullptr) ThrowNoManager(row, member);
    return *manager;
}

template <typename Target, typename Row, typename Table>
Target* ResolveRef(const Row& row, std::string_view member, const LazyRef<Target>& ref,
                   const std::optional<std::string>& key, Table* (IConfigManager::*table)()) {
    const bool hasKey = key.has_value() && !key->empty();
    if (hasKey && row.ConfigManager() == nullptr) ThrowNoManager(row, member);
    return ref.Get(row, hasKey ? *key : EmptyKey(), table);
}

template <typename Target, typename Row, typename Table>
const std::vector<Target*>& ResolveIdList(const Row& row, std::string_view member, const LazyIdList<Target>& list,
                                          const std::optional<std::vector<std::string>>& keys,
                                          Table* (IConfigManager::*table)()) {
    if (!keys) {
        throw Ember::InvalidOperationException(Ember::Format(
            "Table '{0}', row '{1}': {2} has no key list.", row.ConfigName(), RowKeyOf(row), member));
    }
    if (row.ConfigManager() == nullptr &&
        std::any_of(keys->begin(), keys->end(), [](const std::string& k) { return !k.empty(); })) {
        ThrowNoManager(row, member);
    }
    return list.Get(row, keys, table);
}

// The rows of a child table, in file order, whose own reference resolves to this very
// parent object.
template <typename Child, typename Parent, typename RefGetter>
std::vector<Child*> GatherChildren(const Parent& parent, std::string_view member,
                                   ConfigTable<Child>* (IConfigManager::*table)(), RefGetter parentRef) {
    std::vector<Child*> children;
    ConfigTable<Child>* rows = (RowManager(parent, member).*table)();
    if (rows == nullptr) return children;
    for (auto&& entry : *rows) {
        Child* child = entry.second;
        if (child != nullptr && (child->*parentRef)() == &parent) children.push_back(child);
    }
    return children;
}

// The JSON name of a member: its own name, except that the unit rows' data spells
// "CollisionRadius" with a Cyrillic capital Es (U+0421) for its first letter.
constexpr std::string_view MemberJsonName(std::string_view name) {
    return name == "CollisionRadius" ? std::string_view("\xD0\xA1ollisionRadius") : name;
}

// The JSON name an entry of a member list spells out after its other arguments.
constexpr std::string_view MemberJsonName(std::string_view /*name*/, std::string_view jsonName) {
    return jsonName;
}
constexpr std::string_view ListedJsonName(std::string_view name) { return name; }
constexpr std::string_view ListedJsonName(std::string_view /*name*/, std::string_view jsonName) {
    return jsonName;
}

// A unit row whose key is set again forgets the key's hash.
template <typename Row>
void MemberSet(Row& row, std::string_view name) {
    if constexpr (requires { row.ForgetKeyHash(); }) {
        if (name == "Key") row.ForgetKeyHash();
    }
}

}  // namespace Model::Configs::Detail

#define EMBER_ROW_ACCESS_FIELD(Type, Name, ...)                                                         \
public:                                                                                                 \
    ::Model::Configs::Detail::RowGet<Type> Name() const { return Name##_; }                             \
    void Set##Name(Type value) {                                                                        \
        Name##_ = std::move(value);                                                                     \
        ::Model::Configs::Detail::MemberSet(*this, #Name);                                              \
    }                                                                                                   \
    template <typename U = Type>                                                                        \
        requires(std::is_arithmetic_v<U> && !std::is_same_v<U, bool>)                                   \
    ::FixMath::F64 Name##F64() const {                                                                  \
        return ::Model::Configs::ConfigExtensions::ToF64(static_cast<const U&>(Name##_));               \
    }

#define EMBER_ROW_ACCESS_REF(Target, Name, Table, ...)                                                  \
public:                                                                                                 \
    const std::optional<std::string>& Name() const { return Name##_; }                                  \
    void Set##Name(std::optional<std::string> value) { Name##_ = std::move(value); }                    \
    Target* Name##Ref() const {                                                                         \
        return ::Model::Configs::Detail::ResolveRef(*this, #Name "Ref", Name##Ref_, Name##_,            \
                                                    &::Model::Configs::IConfigManager::Table);          \
    }

#define EMBER_ROW_ACCESS_IDLIST(Target, Name, Table, ...)                                               \
public:                                                                                                 \
    const std::optional<std::vector<std::string>>& Name() const { return Name##_; }                     \
    void Set##Name(std::optional<std::vector<std::string>> value) { Name##_ = std::move(value); }       \
    const std::vector<Target*>& Name##List() const {                                                    \
        return ::Model::Configs::Detail::ResolveIdList(*this, #Name "List", Name##List_, Name##_,       \
                                                       &::Model::Configs::IConfigManager::Table);       \
    }

#define EMBER_ROW_STORE_FIELD(Type, Name, ...) Type Name##_{};
#define EMBER_ROW_STORE_REF(Target, Name, Table, ...)                                                   \
    std::optional<std::string> Name##_;                                                                 \
    ::Model::Configs::LazyRef<Target> Name##Ref_;
#define EMBER_ROW_STORE_IDLIST(Target, Name, Table, ...)                                                \
    std::optional<std::vector<std::string>> Name##_;                                                    \
    ::Model::Configs::LazyIdList<Target> Name##List_;

#define EMBER_ROW_DECLARE_FIELD(Type, Name, ...)                                                        \
    D::Field<&Self::Name##_>(                                                                           \
        ::Model::Configs::Detail::MemberJsonName(#Name __VA_OPT__(, ) __VA_ARGS__), #Name),
#define EMBER_ROW_DECLARE_REF(Target, Name, Table, ...)                                                 \
    D::Reference<&Self::Name##_, &Self::Name##Ref>(                                                     \
        ::Model::Configs::Detail::ListedJsonName(#Name __VA_OPT__(, ) __VA_ARGS__), #Name),
#define EMBER_ROW_DECLARE_IDLIST(Target, Name, Table, ...)                                              \
    D::IdList<&Self::Name##_, &Self::Name##List>(                                                       \
        ::Model::Configs::Detail::ListedJsonName(#Name __VA_OPT__(, ) __VA_ARGS__), #Name),

// The body of a row class: its table name and its members from LIST. Leaves the class in
// its public section. The declaration is defined once, in the row's .cpp file, by
// EMBER_CONFIG_DECLARATION, so that only that file instantiates the reader's machinery.
#define EMBER_CONFIG_ROW(Class, tableName, LIST)                                                       \
public:                                                                                                 \
    using Self = Class;                                                                                 \
    static constexpr std::string_view TableName = tableName;                                            \
    std::string_view ConfigName() const override { return TableName; }                                  \
    static const ::Model::Configs::ConfigDeclaration<Class>& Declaration();                             \
    LIST(EMBER_ROW_ACCESS_FIELD, EMBER_ROW_ACCESS_REF, EMBER_ROW_ACCESS_IDLIST)                         \
                                                                                                        \
private:                                                                                                \
    LIST(EMBER_ROW_STORE_FIELD, EMBER_ROW_STORE_REF, EMBER_ROW_STORE_IDLIST)                            \
public:

// The declaration of a row class: the members of LIST, then any further entries (child
// collections, derived members).
#define EMBER_CONFIG_DECLARATION(Class, LIST, ...)                                                     \
    const ::Model::Configs::ConfigDeclaration<Class>& Class::Declaration() {                            \
        using D = ::Model::Configs::ConfigDeclaration<Class>;                                           \
        static const D declaration{LIST(EMBER_ROW_DECLARE_FIELD, EMBER_ROW_DECLARE_REF,                 \
                                        EMBER_ROW_DECLARE_IDLIST) __VA_ARGS__};                         \
        return declaration;                                                                             \
    }
