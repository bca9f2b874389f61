#pragma once
// The members of a type, once; one generic reader, writer and walker serve every type from
// that list. Rows write theirs as a member list (config/battle/ConfigRowMembers.h), which
// expands into a declaration like this one; records and the entries a list cannot say are
// written out:
//
//   static const ConfigDeclaration<HeroConfig>& Declaration() {
//       using D = ConfigDeclaration<HeroConfig>;
//       static const D declaration{
//           D::Field<&HeroConfig::key_>("key", "Key"),
//           D::Reference<&HeroConfig::rarityId_, &HeroConfig::RarityIdRef>("rarityId", "RarityId"),
//       };
//       return declaration;
//   }
//
// Members are plain function pointers over a type-erased owner, and the walking code is
// compiled once (ConfigDeclaration.cpp), so hundreds of row types stay cheap to build.

#include <boost/json.hpp>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "config/ConfigValue.h"

namespace Model::Configs {

enum class ConfigMemberKind {
    Value,         // a plain value: text, number, bool, or a type with its own JSON converter
    List,          // a list of plain values
    Map,           // a map from text to plain values or inline records
    Embedded,      // a record written inline in the row
    EmbeddedList,  // a list of inline records
    Json,          // a raw JSON value kept unparsed
    Reference,     // a key with its lazily resolved row (…Ref)
    IdList,        // a list of keys with its lazily resolved rows (…List)
    Children,      // built on first read from other tables; not in the JSON
};

class ConfigMemberList;
class ConfigRowVisitor;

// The members the row interfaces declare, read through the interface (ConfigInterfaceWalks.cpp).
class IAbility;
class IUnit;
class IUnitStats;
class IPlacementOffer;
class IQuestCriteria;
void VisitInterfaceMembers(const IAbility& ability, const ConfigRowVisitor& visit);
void VisitInterfaceMembers(const IUnit& unit, const ConfigRowVisitor& visit);
void VisitInterfaceMembers(const IUnitStats& stats, const ConfigRowVisitor& visit);
void VisitInterfaceMembers(const IPlacementOffer& placement, const ConfigRowVisitor& visit);
void VisitInterfaceMembers(const IQuestCriteria& criteria, const ConfigRowVisitor& visit);

// One row object a walk reached, with the type the member declares it as. Members and Owner
// are that declared type's member list and the object seen as it; both are null when the
// declared type is a row interface or IConfig itself, whose run-time class the walker looks
// up. Undeclared is set for a row class that lists no members (nothing can walk it).
// Reached through a row interface that declares members of its own (IAbility, IUnit,
// IUnitStats, IPlacementOffer, IQuestCriteria), Interface is the object as that interface and VisitInterface reads those
// members; Row is then null for an object that is no table row (a placeholder, stats set in
// code), and Identity is the object's own address either way.
struct ConfigReached {
    const IConfig* Row = nullptr;
    std::type_index DeclaredType = typeid(void);
    const ConfigMemberList* Members = nullptr;
    const void* Owner = nullptr;
    bool Undeclared = false;
    const void* Identity = nullptr;
    const void* Interface = nullptr;
    void (*VisitInterface)(const void* object, const ConfigRowVisitor& visit) = nullptr;
};

// Called with every row object a walk reaches: rows that references, id lists and child
// collections yield, and embedded IConfig records. Takes a callable over either the row
// (const IConfig&) or the whole ConfigReached.
class ConfigRowVisitor {
public:
    template <typename F>
        requires std::is_invocable_v<F&, const ConfigReached&> || std::is_invocable_v<F&, const IConfig&>
    ConfigRowVisitor(F f) {  // NOLINT(google-explicit-constructor): lambdas pass straight in
        if constexpr (std::is_invocable_v<F&, const ConfigReached&>) {
            visit_ = std::move(f);
        } else {
            visit_ = [f = std::move(f)](const ConfigReached& reached) mutable {
                if (reached.Row != nullptr) f(*reached.Row);
            };
        }
    }

    void operator()(const ConfigReached& reached) const { visit_(reached); }

private:
    std::function<void(const ConfigReached&)> visit_;
};

// One declared member, over an owner seen as void* (always the declaring type).
struct ConfigMember {
    std::string_view JsonName;  // the JSON member it is read from and written to
    std::string_view Name;      // the member's own name
    ConfigMemberKind Kind = ConfigMemberKind::Value;
    void (*Read)(void* owner, const boost::json::value& v, const ConfigCreationConverter& creation) = nullptr;
    boost::json::value (*Write)(const void* owner, const IgnorePropertiesContractResolver& resolver) = nullptr;
    // Reads what the member produces on first read and hands reached rows to the visitor.
    void (*Visit)(const void* owner, const ConfigRowVisitor& visit) = nullptr;
    // A public field of the row, not a property: a walk visits it after the row's registry.
    bool IsPublicField = false;

    bool InJson() const { return Kind != ConfigMemberKind::Children; }
};

// The members of one type, with the lookups the reader needs.
class ConfigMemberList {
public:
    ConfigMemberList() = default;
    explicit ConfigMemberList(std::initializer_list<ConfigMember> members);

    const std::vector<ConfigMember>& Members() const { return members_; }

    // The member a JSON name fills: an exact match first, else one that differs only in
    // letter case (ASCII and Cyrillic); null when the type has no such member.
    const ConfigMember* Find(std::string_view jsonName) const;

    // Fills the members named in a JSON object; members it lacks keep their values and
    // JSON members the type lacks are skipped.
    void ReadObject(void* owner, const boost::json::value& v, const ConfigCreationConverter& creation) const;
    boost::json::value WriteObject(const void* owner, const IgnorePropertiesContractResolver& resolver) const;
    // Every member in declaration order.
    void VisitObject(const void* owner, const ConfigRowVisitor& visit) const;
    // The properties only, then the public fields only: a row walk visits its registry between.
    void VisitProperties(const void* owner, const ConfigRowVisitor& visit) const;
    void VisitFields(const void* owner, const ConfigRowVisitor& visit) const;

private:
    std::vector<ConfigMember> members_;
    // Looked up by view: a row's member names are read from the tree without a copy.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> exact_;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> folded_;
    // Whether Find's exact match for the member's JSON name is that member: the rows of a
    // table mostly list their members in one order, and a reader tries the next one first.
    std::vector<bool> firstOfName_;
};

namespace Detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
    using Item = T;
};

template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {
    using Item = T;
};

template <typename T>
struct IsTextMap : std::false_type {};
template <typename T>
struct IsTextMap<Battle::Utils::OrderedCollections::OrderedDictionary<std::string, T>> : std::true_type {
    using Item = T;
};

template <typename T>
constexpr bool IsRecordLike() {
    if constexpr (IsUniquePtr<T>::value) {
        return DeclaredRecord<typename IsUniquePtr<T>::Item>;
    } else {
        return DeclaredRecord<T>;
    }
}

template <typename T>
constexpr ConfigMemberKind KindOf() {
    if constexpr (std::is_same_v<T, boost::json::value>) {
        return ConfigMemberKind::Json;
    } else if constexpr (IsRecordLike<T>()) {
        return ConfigMemberKind::Embedded;
    } else if constexpr (IsVector<T>::value) {
        return IsRecordLike<typename IsVector<T>::Item>() ? ConfigMemberKind::EmbeddedList : ConfigMemberKind::List;
    } else if constexpr (IsTextMap<T>::value) {
        return ConfigMemberKind::Map;
    } else {
        return ConfigMemberKind::Value;
    }
}

template <typename T>
struct MemberPointer;
template <typename C, typename T>
struct MemberPointer<T C::*> {
    using Class = C;
    using Type = T;
};

// What a walk knows of an object reached as T.
template <typename T>
ConfigReached ReachedAs(const T& object) {
    ConfigReached reached{&object, typeid(T)};
    reached.Identity = dynamic_cast<const void*>(&object);
    if constexpr (DeclaredRecord<T>) {
        reached.Members = &T::Declaration();
        reached.Owner = &object;
    } else if constexpr (!std::is_same_v<T, IConfig> && !std::is_abstract_v<T>) {
        reached.Undeclared = true;
    }
    return reached;
}

// Hands a lazily produced value to the visitor: a row pointer, or every row of a list.
template <typename T>
void VisitProduced(const T& produced, const ConfigRowVisitor& visit) {
    if constexpr (std::is_pointer_v<T>) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (produced == nullptr) return;
        if constexpr (std::is_base_of_v<IConfig, Pointee>) {
            visit(ReachedAs<Pointee>(*produced));
        } else if constexpr (std::is_polymorphic_v<Pointee>) {
            // A row interface: the walker finds the row class behind it.
            ConfigReached reached{dynamic_cast<const IConfig*>(produced), typeid(Pointee)};
            reached.Identity = dynamic_cast<const void*>(produced);
            if constexpr (requires(const ConfigRowVisitor& v) { VisitInterfaceMembers(*produced, v); }) {
                reached.Interface = produced;
                reached.VisitInterface = [](const void* object, const ConfigRowVisitor& v) {
                    VisitInterfaceMembers(*static_cast<const Pointee*>(object), v);
                };
                visit(reached);
            } else if (reached.Row != nullptr) {
                visit(reached);
            }
        }
    } else if constexpr (requires { produced.first; produced.second; }) {
        // A map entry: its value.
        VisitProduced(produced.second, visit);
    } else if constexpr (requires { produced.begin(); produced.end(); }) {
        for (const auto& item : produced) VisitProduced(item, visit);
    }
}

template <typename T>
void VisitEmbedded(const T& value, const ConfigRowVisitor& visit) {
    if constexpr (IsUniquePtr<T>::value) {
        if (value) VisitEmbedded(*value, visit);
    } else if constexpr (IsVector<T>::value) {
        for (const auto& item : value) VisitEmbedded(item, visit);
    } else if constexpr (std::is_base_of_v<IConfig, T>) {
        visit(ReachedAs<T>(value));
    } else if constexpr (DeclaredRecord<T>) {
        T::Declaration().Visit(value, visit);
    }
}

}  // namespace Detail

template <typename Owner>
class ConfigDeclaration : public ConfigMemberList {
public:
    ConfigDeclaration() = default;
    ConfigDeclaration(std::initializer_list<ConfigMember> members) : ConfigMemberList(members) {}

    void Read(Owner& owner, const boost::json::value& v, const ConfigCreationConverter& creation) const {
        ReadObject(&owner, v, creation);
    }
    boost::json::value Write(const Owner& owner, const IgnorePropertiesContractResolver& resolver = {}) const {
        return WriteObject(&owner, resolver);
    }
    // Reads every lazily produced member once and reports the rows reached.
    void Visit(const Owner& owner, const ConfigRowVisitor& visit) const { VisitObject(&owner, visit); }

    // A plain member, a list of them, an embedded record or list of records, or a raw JSON
    // value; the kind follows from the member's type.
    template <auto Member>
    static ConfigMember Field(std::string_view jsonName, std::string_view name) {
        using Type = typename Detail::MemberPointer<decltype(Member)>::Type;
        static_assert(std::is_base_of_v<typename Detail::MemberPointer<decltype(Member)>::Class, Owner>);
        ConfigMember m{jsonName, name, Detail::KindOf<Type>()};
        m.Read = [](void* o, const boost::json::value& v, const ConfigCreationConverter& creation) {
            ReadConfigValue(static_cast<Owner*>(o)->*Member, v, creation);
        };
        m.Write = [](const void* o, const IgnorePropertiesContractResolver& resolver) {
            return WriteConfigValue(static_cast<const Owner*>(o)->*Member, resolver);
        };
        if constexpr (Detail::KindOf<Type>() == ConfigMemberKind::Embedded ||
                      Detail::KindOf<Type>() == ConfigMemberKind::EmbeddedList) {
            m.Visit = [](const void* o, const ConfigRowVisitor& visit) {
                Detail::VisitEmbedded(static_cast<const Owner*>(o)->*Member, visit);
            };
        } else if constexpr (Detail::KindOf<Type>() == ConfigMemberKind::Map) {
            // A map of inline records is walked by value, in the file's member order.
            if constexpr (Detail::IsRecordLike<typename Detail::IsTextMap<Type>::Item>()) {
                m.Visit = [](const void* o, const ConfigRowVisitor& visit) {
                    for (auto&& entry : static_cast<const Owner*>(o)->*Member) {
                        Detail::VisitEmbedded(entry.second, visit);
                    }
                };
            }
        }
        return m;
    }

    // A public field of the row class (Field for its kind), visited after the row's registry.
    template <auto Member>
    static ConfigMember PublicField(std::string_view jsonName, std::string_view name) {
        ConfigMember m = Field<Member>(jsonName, name);
        m.IsPublicField = true;
        return m;
    }

    // A key member with its lazily resolved row, read through Getter.
    template <auto Key, auto Getter>
    static ConfigMember Reference(std::string_view jsonName, std::string_view name) {
        ConfigMember m = Field<Key>(jsonName, name);
        m.Kind = ConfigMemberKind::Reference;
        m.Visit = [](const void* o, const ConfigRowVisitor& visit) {
            Detail::VisitProduced(std::invoke(Getter, *static_cast<const Owner*>(o)), visit);
        };
        return m;
    }

    // A list of keys with its lazily resolved rows, read through Getter.
    template <auto Keys, auto Getter>
    static ConfigMember IdList(std::string_view jsonName, std::string_view name) {
        ConfigMember m = Field<Keys>(jsonName, name);
        m.Kind = ConfigMemberKind::IdList;
        m.Visit = [](const void* o, const ConfigRowVisitor& visit) {
            Detail::VisitProduced(std::invoke(Getter, *static_cast<const Owner*>(o)), visit);
        };
        return m;
    }

    // A member built on first read from other tables (child rows, derived values).
    template <auto Getter>
    static ConfigMember Children(std::string_view name) {
        ConfigMember m{{}, name, ConfigMemberKind::Children};
        m.Visit = [](const void* o, const ConfigRowVisitor& visit) {
            Detail::VisitProduced(std::invoke(Getter, *static_cast<const Owner*>(o)), visit);
        };
        return m;
    }

    // A member built on first read that a walk reads but does not enter: its rows are walked
    // through their own table (a lazily built sequence of child rows).
    template <auto Getter>
    static ConfigMember Unwalked(std::string_view name) {
        ConfigMember m{{}, name, ConfigMemberKind::Children};
        m.Visit = [](const void* o, const ConfigRowVisitor&) {
            (void)std::invoke(Getter, *static_cast<const Owner*>(o));
        };
        return m;
    }
};

}  // namespace Model::Configs
