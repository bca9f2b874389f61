#pragma once
// Row types list their members once, here; one generic reader, writer and walker serve
// every row type from that list.
//
//   static const ConfigDeclaration<HeroConfig>& Declaration() {
//       using D = ConfigDeclaration<HeroConfig>;
//       static const D declaration{
//           D::Field("key", "Key", &HeroConfig::key_),
//           D::Reference("rarityId", "RarityId", &HeroConfig::rarityId_, &HeroConfig::RarityIdRef),
//       };
//       return declaration;
//   }

#include <boost/json.hpp>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/ConfigValue.h"

namespace Model::Configs {

enum class ConfigMemberKind {
    Value,         // a plain value: text, number, bool, or a type with its own JSON converter
    List,          // a list of plain values
    Map,           // a map from text to plain values
    Embedded,      // a record written inline in the row
    EmbeddedList,  // a list of inline records
    Json,          // a raw JSON value kept unparsed
    Reference,     // a key with its lazily resolved row (…Ref)
    IdList,        // a list of keys with its lazily resolved rows (…List)
    Children,      // built on first read from other tables; not in the JSON
};

// Called with every row object a walk reaches: rows that references, id lists and child
// collections yield, and embedded IConfig records.
using ConfigRowVisitor = std::function<void(const IConfig&)>;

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
        return IsRecordLike<typename IsVector<T>::Item>() ? ConfigMemberKind::EmbeddedList
                                                           : ConfigMemberKind::List;
    } else {
        return ConfigMemberKind::Value;
    }
}

inline bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

inline std::string FoldAsciiCase(std::string_view s) {
    std::string folded(s);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// Hands a lazily produced value to the visitor: a row pointer, or every row of a list.
template <typename T>
void VisitProduced(const T& produced, const ConfigRowVisitor& visit) {
    if constexpr (std::is_pointer_v<T>) {
        if (produced == nullptr) return;
        if constexpr (std::is_base_of_v<IConfig, std::remove_cv_t<std::remove_pointer_t<T>>>) {
            visit(*produced);
        } else if constexpr (std::is_polymorphic_v<std::remove_pointer_t<T>>) {
            if (auto* row = dynamic_cast<const IConfig*>(produced)) {
                visit(*row);
            }
        }
    } else if constexpr (requires { produced.begin(); produced.end(); }) {
        for (const auto& item : produced) VisitProduced(item, visit);
    }
}

template <typename T>
void VisitEmbedded(const T& value, const ConfigRowVisitor& visit);

}  // namespace Detail

template <typename Owner>
class ConfigDeclaration;

// One declared member of a row or record type.
template <typename Owner>
struct ConfigMember {
    std::string_view JsonName;  // the JSON member it is read from and written to
    std::string_view Name;      // the member's own name
    ConfigMemberKind Kind = ConfigMemberKind::Value;
    std::function<void(Owner&, const boost::json::value&, const ConfigReadContext&)> Read;
    std::function<boost::json::value(const Owner&, const ConfigWriteOptions&)> Write;
    // Reads what the member produces on first read and hands reached rows to the visitor.
    std::function<void(const Owner&, const ConfigRowVisitor&)> Visit;

    bool InJson() const { return Kind != ConfigMemberKind::Children; }
};

template <typename Owner>
class ConfigDeclaration {
public:
    using Member = ConfigMember<Owner>;

    ConfigDeclaration() = default;

    ConfigDeclaration(std::initializer_list<Member> members) : members_(members) {
        for (size_t i = 0; i < members_.size(); ++i) {
            if (!members_[i].InJson()) continue;
            exact_.emplace(std::string(members_[i].JsonName), i);
            folded_.emplace(Detail::FoldAsciiCase(members_[i].JsonName), i);
        }
    }

    const std::vector<Member>& Members() const { return members_; }

    // The member a JSON name fills: an exact match first, else one that differs only in
    // ASCII letter case; null when the row has no such member.
    const Member* Find(std::string_view jsonName) const {
        if (auto it = exact_.find(std::string(jsonName)); it != exact_.end()) {
            return &members_[it->second];
        }
        if (auto it = folded_.find(Detail::FoldAsciiCase(jsonName)); it != folded_.end()) {
            return &members_[it->second];
        }
        return nullptr;
    }

    // Fills the members named in a JSON object; members it lacks keep their values and
    // JSON members the type lacks are skipped.
    void Read(Owner& owner, const boost::json::value& v, const ConfigReadContext& ctx) const {
        if (!v.is_object()) Detail::Mismatch("an object", v);
        for (const auto& entry : v.get_object()) {
            const Member* member = Find(entry.key());
            if (member == nullptr) continue;
            try {
                member->Read(owner, entry.value(), ctx);
            } catch (const Ember::FormatException& e) {
                throw Ember::FormatException(
                    Ember::Format("'{0}': {1}", std::string_view(entry.key()), e.what()));
            }
        }
    }

    boost::json::value Write(const Owner& owner, const ConfigWriteOptions& options = {}) const {
        boost::json::object object;
        for (const auto& member : members_) {
            if (!member.InJson() || options.IsIgnored(member.JsonName)) continue;
            object[member.JsonName] = member.Write(owner, options);
        }
        return object;
    }

    // Reads every lazily produced member once and reports the rows reached.
    void Visit(const Owner& owner, const ConfigRowVisitor& visit) const {
        for (const auto& member : members_) {
            if (member.Visit) member.Visit(owner, visit);
        }
    }

    // A plain member, a list or map of them, an embedded record or list of records, or a
    // raw JSON value; the kind follows from the member's type.
    template <typename Class, typename T>
    static Member Field(std::string_view jsonName, std::string_view name, T Class::*field) {
        static_assert(std::is_base_of_v<Class, Owner>);
        Member m{jsonName, name, Detail::KindOf<T>(), {}, {}, {}};
        m.Read = [field](Owner& o, const boost::json::value& v, const ConfigReadContext& ctx) {
            ReadConfigValue(o.*field, v, ctx);
        };
        m.Write = [field](const Owner& o, const ConfigWriteOptions& options) {
            return WriteConfigValue(o.*field, options);
        };
        if constexpr (Detail::KindOf<T>() == ConfigMemberKind::Embedded ||
                      Detail::KindOf<T>() == ConfigMemberKind::EmbeddedList) {
            m.Visit = [field](const Owner& o, const ConfigRowVisitor& visit) {
                Detail::VisitEmbedded(o.*field, visit);
            };
        }
        return m;
    }

    // A key member with its lazily resolved row, read through getter.
    template <typename Class, typename Getter>
    static Member Reference(std::string_view jsonName, std::string_view name, std::string Class::*key,
                            Getter getter) {
        Member m = Field(jsonName, name, key);
        m.Kind = ConfigMemberKind::Reference;
        m.Visit = [getter](const Owner& o, const ConfigRowVisitor& visit) {
            Detail::VisitProduced(std::invoke(getter, o), visit);
        };
        return m;
    }

    // A list of keys with its lazily resolved rows, read through getter.
    template <typename Class, typename Keys, typename Getter>
    static Member IdList(std::string_view jsonName, std::string_view name, Keys Class::*keys, Getter getter) {
        Member m = Field(jsonName, name, keys);
        m.Kind = ConfigMemberKind::IdList;
        m.Visit = [getter](const Owner& o, const ConfigRowVisitor& visit) {
            Detail::VisitProduced(std::invoke(getter, o), visit);
        };
        return m;
    }

    // A member built on first read from other tables (child rows, derived values).
    template <typename Getter>
    static Member Children(std::string_view name, Getter getter) {
        Member m{{}, name, ConfigMemberKind::Children, {}, {}, {}};
        m.Visit = [getter](const Owner& o, const ConfigRowVisitor& visit) {
            Detail::VisitProduced(std::invoke(getter, o), visit);
        };
        return m;
    }

private:
    std::vector<Member> members_;
    std::unordered_map<std::string, size_t> exact_;
    std::unordered_map<std::string, size_t> folded_;
};

namespace Detail {

template <typename T>
void VisitEmbedded(const T& value, const ConfigRowVisitor& visit) {
    if constexpr (IsUniquePtr<T>::value) {
        if (value) VisitEmbedded(*value, visit);
    } else if constexpr (IsVector<T>::value) {
        for (const auto& item : value) VisitEmbedded(item, visit);
    } else if constexpr (std::is_base_of_v<IConfig, T>) {
        visit(value);
    } else if constexpr (DeclaredRecord<T>) {
        T::Declaration().Visit(value, visit);
    }
}

}  // namespace Detail

}  // namespace Model::Configs
