#pragma once
// The serialised members of component and asset types, declared once per type; one generic
// reader (MemberReader.cpp) fills every type from that list, so the reading loops are
// compiled once:
//
//   static const Platform::SerializedMembers<Panel>& Serialized() {
//       using M = Platform::SerializedMembers<Panel>;
//       static const M members{
//           M::Member<&Panel::title_>("title"),
//           M::Member<&Panel::icon_>("icon"),              // std::weak_ptr<Image>: "Panel/Icon"
//           M::Custom<&Panel::curve_, &ReadCurve>("curve"), // the declaring library reads it
//       };
//       return members;
//   }
//
// The kind follows from the member's type: bool, int32_t, float, std::string, an enum with
// SerializedEnumNames, Vector2, Vector3, Color, Rect; NodeHandle (a node inside the same
// template, by path), std::weak_ptr<C> of a component type (a component inside the same
// template), std::shared_ptr<const R> of a resource type (another resource, by its path);
// std::vector<T> (a list), std::vector<std::pair<std::string, T>> (ordered key-value pairs),
// a type with its own Serialized() (an object written inline), or a type with a
// ReadSerializedValue(T&, const boost::json::value&) found by argument lookup (a custom kind).
// A type with a public AfterRead() has it called once its members are read.

#include <boost/json/value.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {

enum class MemberKind {
    Bool,
    Int,
    Float,
    Text,
    Enum,
    Vector2,
    Vector3,
    Color,
    Rect,
    NodeRef,
    ComponentRef,
    ResourceRef,
    List,
    Map,
    Object,
    Custom,
};

struct EnumName {
    std::string_view Name;
    int64_t Value = 0;
};

class MemberList;

// How one value of a member's type is read; built once per C++ type.
struct ValueType {
    MemberKind Kind = MemberKind::Bool;
    std::string_view Name;  // for messages: the type's declared name
    // Enum
    std::vector<EnumName> Names;
    void (*SetEnum)(void* slot, int64_t value) = nullptr;
    // ComponentRef
    bool (*AcceptsComponent)(const Component& component) = nullptr;
    void (*AssignComponent)(void* slot, const std::shared_ptr<Component>& component) = nullptr;
    // ResourceRef
    bool (*AcceptsResource)(const Resource& resource) = nullptr;
    void (*AssignResource)(void* slot, const std::shared_ptr<const Resource>& resource) = nullptr;
    // List and Map: the items' type; Append adds one (under key, for a map) and gives its slot.
    const ValueType* Element = nullptr;
    void (*Clear)(void* slot) = nullptr;
    void* (*Append)(void* slot, std::string_view key) = nullptr;
    // Object
    const MemberList* Members = nullptr;
    // Custom
    void (*ReadCustom)(void* slot, const boost::json::value& value) = nullptr;
};

struct MemberDeclaration {
    std::string_view JsonName;
    const ValueType* Type = nullptr;
    void* (*Address)(void* owner) = nullptr;
};

// What references resolve against while members are read, and where a failure points.
class ReadContext {
public:
    // Places nest a few deep, so one allocation holds them.
    explicit ReadContext(std::string file) : file_(std::move(file)) { places_.reserve(8); }
    virtual ~ReadContext() = default;

    // A node or component inside the same template; fail when the path names none.
    virtual NodeHandle FindNode(std::string_view path) = 0;
    virtual std::shared_ptr<Component> FindComponent(std::string_view path, const ValueType& type) = 0;
    // Another resource by its resource path; fail when there is none.
    virtual std::shared_ptr<const Resource> FindResource(std::string_view path) = 0;

    // Throws a FormatException naming the file and the place being read.
    [[noreturn]] void Fail(std::string_view what) const;

    // The place being read, innermost last: a label with a quoted name ("member \"tint\""),
    // a label alone ("Tests.Panel") or a label with an index ("item 2"). Views only, formatted
    // when a read fails, so the texts must outlive the place.
    class Place {
    public:
        Place(ReadContext& context, std::string_view label, std::string_view name, bool named = true)
            : context_(context) {
            context_.places_.push_back({label, name, named, 0});
        }
        Place(ReadContext& context, std::string_view label) : context_(context) {
            context_.places_.push_back({label, {}, false, 0});
        }
        Place(ReadContext& context, std::string_view label, size_t index) : context_(context) {
            context_.places_.push_back({label, {}, false, index + 1});
        }
        ~Place() { context_.places_.pop_back(); }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

    private:
        ReadContext& context_;
    };

    const std::string& File() const { return file_; }

private:
    struct PlaceText {
        std::string_view Label;
        std::string_view Name;
        bool Named;
        size_t Index;  // one more than the index; 0 for none
    };
    std::string file_;
    std::vector<PlaceText> places_;
};

// The members of one type, in declaration order.
class MemberList {
public:
    MemberList(std::string_view typeName, std::initializer_list<MemberDeclaration> members,
               void (*afterRead)(void* owner));

    std::string_view TypeName() const { return typeName_; }
    const std::vector<MemberDeclaration>& Members() const { return members_; }
    // Null when the type has no member of that JSON name.
    const MemberDeclaration* Find(std::string_view jsonName) const;

    // Fills the members a JSON object names; the others keep their values. An unknown member
    // or a value of the wrong kind fails through the context.
    void ReadObject(void* owner, const boost::json::value& json, ReadContext& context) const;
    void AfterRead(void* owner) const {
        if (afterRead_) afterRead_(owner);
    }

private:
    std::string_view typeName_;
    std::vector<MemberDeclaration> members_;
    std::unordered_map<std::string_view, size_t> byName_;  // looked up for every member a file gives
    void (*afterRead_)(void* owner);
};

// One value into its slot.
void ReadValue(const ValueType& type, void* slot, const boost::json::value& json, ReadContext& context);

template <typename T>
const ValueType& ValueTypeOf();

namespace Detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
    using Item = T;
};
template <typename T>
struct IsPairs : std::false_type {};
template <typename T>
struct IsPairs<std::vector<std::pair<std::string, T>>> : std::true_type {
    using Item = T;
};
template <typename T>
struct IsWeak : std::false_type {};
template <typename T>
struct IsWeak<std::weak_ptr<T>> : std::true_type {
    using Item = T;
};
template <typename T>
struct IsSharedConst : std::false_type {};
template <typename T>
struct IsSharedConst<std::shared_ptr<const T>> : std::true_type {
    using Item = T;
};

template <typename T>
concept HasEnumNames = std::is_enum_v<T> && requires(T e) {
    { SerializedEnumNames(e) };
};
template <typename T>
concept HasSerialized = requires {
    { T::Serialized() } -> std::convertible_to<const MemberList&>;
};
template <typename T>
concept HasCustomReader = requires(T& slot, const boost::json::value& v) { ReadSerializedValue(slot, v); };

template <typename T>
std::string_view NameOf(std::string_view fallback) {
    if constexpr (Ember::HasTypeName<T>) {
        return Ember::TypeName<T>();
    } else {
        return fallback;
    }
}

template <typename T>
ValueType MakeValueType() {
    ValueType type;
    if constexpr (std::is_same_v<T, bool>) {
        type.Kind = MemberKind::Bool;
        type.Name = "bool";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        type.Kind = MemberKind::Int;
        type.Name = "int";
    } else if constexpr (std::is_same_v<T, float>) {
        type.Kind = MemberKind::Float;
        type.Name = "float";
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.Kind = MemberKind::Text;
        type.Name = "text";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        type.Kind = MemberKind::Vector2;
        type.Name = "Vector2";
    } else if constexpr (std::is_same_v<T, Vector3>) {
        type.Kind = MemberKind::Vector3;
        type.Name = "Vector3";
    } else if constexpr (std::is_same_v<T, Color>) {
        type.Kind = MemberKind::Color;
        type.Name = "Color";
    } else if constexpr (std::is_same_v<T, Rect>) {
        type.Kind = MemberKind::Rect;
        type.Name = "Rect";
    } else if constexpr (std::is_same_v<T, NodeHandle>) {
        type.Kind = MemberKind::NodeRef;
        type.Name = "node";
    } else if constexpr (HasEnumNames<T>) {
        type.Kind = MemberKind::Enum;
        type.Name = NameOf<T>("enum");
        for (const auto& [name, value] : SerializedEnumNames(T{})) {
            type.Names.push_back({name, static_cast<int64_t>(value)});
        }
        type.SetEnum = [](void* slot, int64_t value) { *static_cast<T*>(slot) = static_cast<T>(value); };
    } else if constexpr (IsWeak<T>::value) {
        using C = typename IsWeak<T>::Item;
        static_assert(std::is_base_of_v<Component, C>, "a std::weak_ptr member refers to a component type");
        type.Kind = MemberKind::ComponentRef;
        type.Name = NameOf<C>("component");
        type.AcceptsComponent = [](const Component& c) {
            // Any component fits a member of the base type (and GCC refuses a cast that cannot fail).
            if constexpr (std::is_same_v<C, Component>) {
                static_cast<void>(c);
                return true;
            } else {
                return dynamic_cast<const C*>(&c) != nullptr;
            }
        };
        type.AssignComponent = [](void* slot, const std::shared_ptr<Component>& c) {
            *static_cast<T*>(slot) = std::dynamic_pointer_cast<C>(c);
        };
    } else if constexpr (IsSharedConst<T>::value) {
        using R = typename IsSharedConst<T>::Item;
        static_assert(std::is_base_of_v<Resource, R>, "a std::shared_ptr<const> member refers to a resource type");
        type.Kind = MemberKind::ResourceRef;
        type.Name = NameOf<R>("resource");
        type.AcceptsResource = [](const Resource& r) {
            if constexpr (std::is_same_v<R, Resource>) {
                static_cast<void>(r);
                return true;
            } else {
                return dynamic_cast<const R*>(&r) != nullptr;
            }
        };
        type.AssignResource = [](void* slot, const std::shared_ptr<const Resource>& r) {
            *static_cast<T*>(slot) = std::dynamic_pointer_cast<const R>(r);
        };
    } else if constexpr (IsPairs<T>::value) {
        using Item = typename IsPairs<T>::Item;
        type.Kind = MemberKind::Map;
        type.Name = "pairs";
        type.Element = &ValueTypeOf<Item>();
        type.Clear = [](void* slot) { static_cast<T*>(slot)->clear(); };
        type.Append = [](void* slot, std::string_view key) -> void* {
            return &static_cast<T*>(slot)->emplace_back(std::string(key), Item{}).second;
        };
    } else if constexpr (IsVector<T>::value) {
        using Item = typename IsVector<T>::Item;
        type.Kind = MemberKind::List;
        type.Name = "list";
        type.Element = &ValueTypeOf<Item>();
        type.Clear = [](void* slot) { static_cast<T*>(slot)->clear(); };
        type.Append = [](void* slot, std::string_view) -> void* { return &static_cast<T*>(slot)->emplace_back(); };
    } else if constexpr (HasSerialized<T>) {
        type.Kind = MemberKind::Object;
        type.Members = &T::Serialized();
        type.Name = type.Members->TypeName();
    } else if constexpr (HasCustomReader<T>) {
        type.Kind = MemberKind::Custom;
        type.Name = NameOf<T>("custom value");
        type.ReadCustom = [](void* slot, const boost::json::value& v) { ReadSerializedValue(*static_cast<T*>(slot), v); };
    } else {
        static_assert(sizeof(T) == 0, "no serialised kind for this member type");
    }
    return type;
}

template <typename T>
struct MemberPointer;
template <typename C, typename T>
struct MemberPointer<T C::*> {
    using Class = C;
    using Type = T;
};

}  // namespace Detail

template <typename T>
const ValueType& ValueTypeOf() {
    static const ValueType type = Detail::MakeValueType<T>();
    return type;
}

// The declared members of T; T names itself with EMBER_TYPE_NAME.
template <typename T>
class SerializedMembers : public MemberList {
public:
    SerializedMembers(std::initializer_list<MemberDeclaration> members)
        : MemberList(Ember::TypeName<T>(), members, AfterReadOf()) {}

    template <auto M>
    static MemberDeclaration Member(std::string_view jsonName) {
        using Type = typename Detail::MemberPointer<decltype(M)>::Type;
        return {jsonName, &ValueTypeOf<Type>(), &AddressOf<M>};
    }

    // A member whose JSON the declaring library reads: read fills the member from the value
    // and throws (any error) when the value is wrong.
    template <auto M, auto Read>
    static MemberDeclaration Custom(std::string_view jsonName) {
        using Type = typename Detail::MemberPointer<decltype(M)>::Type;
        static const ValueType type = [] {
            ValueType t;
            t.Kind = MemberKind::Custom;
            t.Name = Detail::NameOf<Type>("custom value");
            t.ReadCustom = [](void* slot, const boost::json::value& v) { Read(*static_cast<Type*>(slot), v); };
            return t;
        }();
        return {jsonName, &type, &AddressOf<M>};
    }

private:
    template <auto M>
    static void* AddressOf(void* owner) {
        return &(static_cast<T*>(owner)->*M);
    }
    static constexpr void (*AfterReadOf())(void*) {
        if constexpr (requires(T& t) { t.AfterRead(); }) {
            return [](void* owner) { static_cast<T*>(owner)->AfterRead(); };
        } else {
            return nullptr;
        }
    }
};

}  // namespace Platform
