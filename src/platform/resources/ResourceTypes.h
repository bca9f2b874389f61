#pragma once
// The component and asset types that resource files may name, each under its declared full
// name (EMBER_TYPE_NAME) with its serialised members. The platform registers its own asset
// types; the client registers its types at start-up.

#include <boost/json/value.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

struct SerializedType {
    std::string_view Name;
    const MemberList* Members = nullptr;
    // A component type: a fresh one, and the object its members are read into.
    std::shared_ptr<Component> (*MakeComponent)() = nullptr;
    void* (*ComponentOwner)(Component& component) = nullptr;
    // An asset type.
    std::shared_ptr<Resource> (*MakeAsset)() = nullptr;
    void* (*AssetOwner)(Resource& resource) = nullptr;
    // The C++ type registered under the name.
    const std::type_info* Type = nullptr;
};

class ResourceTypes {
public:
    // T derives from Component or Resource, is default-constructible, names itself with
    // EMBER_TYPE_NAME and declares Serialized(). Loading a template makes a throwaway component
    // of each of its types to check the members against, so constructing one has no effects
    // beyond the object. Registering T again changes nothing; another type under the same
    // name is refused.
    template <typename T>
    static const SerializedType& Register() {
        static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<Resource, T>);
        SerializedType type;
        type.Name = Ember::TypeName<T>();
        type.Members = &T::Serialized();
        type.Type = &typeid(T);
        if constexpr (std::is_base_of_v<Component, T>) {
            type.MakeComponent = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
            type.ComponentOwner = [](Component& c) -> void* { return static_cast<T*>(&c); };
        } else {
            type.MakeAsset = [] { return std::static_pointer_cast<Resource>(std::make_shared<T>()); };
            type.AssetOwner = [](Resource& r) -> void* { return static_cast<T*>(&r); };
        }
        return Add(type);
    }

    // Null when no type is registered under the name.
    static const SerializedType* Find(std::string_view name);
    // The type registered for exactly the component's own class (not a base of it); null
    // when that class is not registered.
    static const SerializedType* Of(const Component& component);

private:
    static const SerializedType& Add(const SerializedType& type);
};

// What a template's resource references name, loaded with the template and shared by its copies.
using ResourceTable = std::map<std::string, std::shared_ptr<const Resource>, std::less<>>;

// A template component of a registered type, with its members as the file gives them.
struct StoredComponent {
    const SerializedType* Type = nullptr;
    std::vector<std::pair<const MemberDeclaration*, boost::json::value>> Values;
    std::shared_ptr<const ResourceTable> Resources;
    std::string File;      // for messages: the resource path it was read from
    std::string NodePath;  // and the node it sits on
};

}  // namespace Platform
