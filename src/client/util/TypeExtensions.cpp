/*
 * Answers queries about registered types by scanning the shared registry. The registry groups
 * types by module under a mutex and hands out copies of its lists, so a scan runs its filter
 * without holding the lock. Each public query pairs one filter with either a single module or all
 * of them. Results point at the registry's own entries, and types are compared by address.
 */
#include "client/util/TypeExtensions.h"

#include <algorithm>
#include <functional>

namespace Client {

namespace Reflection {

// One flat search is enough: registration has already copied in the interfaces that bases and
// other interfaces had at that time.
bool TypeInfo::HasInterface(const TypeInfo& type) const {
    return std::find(interfaces_.begin(), interfaces_.end(), &type) != interfaces_.end();
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
    for (const TypeInfo* current = &other; current != nullptr; current = current->BaseType()) {
        if (current == this) {
            return true;
        }
    }
    // Checking only the starting type suffices, since its list already includes interfaces
    // inherited through its base.
    return other.HasInterface(*this);
}

TypeRegistry& TypeRegistry::Shared() {
    static TypeRegistry registry;
    return registry;
}

// Takes no lock itself: Register calls it while holding the mutex, which is not recursive, so
// locking again here would be an error.
void TypeRegistry::AddToModule(const TypeInfo& info) {
    for (auto& [name, types] : modules_) {
        if (name == info.Module()) {
            types.push_back(&info);
            return;
        }
    }
    // The first type of a module opens its group at the end, which keeps modules in registration
    // order.
    modules_.push_back({info.Module(), {&info}});
}

std::vector<std::string> TypeRegistry::Modules() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& module : modules_) {
        names.push_back(module.first);
    }
    return names;
}

std::vector<const TypeInfo*> TypeRegistry::TypesOf(std::string_view module) const {
    std::lock_guard lock(mutex_);
    for (const auto& [name, types] : modules_) {
        if (name == module) {
            return types;
        }
    }
    // An unknown module gives an empty list, not an error.
    return {};
}

}  // namespace Reflection

namespace {

using Reflection::TypeInfo;
using Reflection::TypeRegistry;
using Types = TypeExtensions::Types;
using Filter = std::function<bool(const TypeInfo&)>;

Types Select(const std::string& module, const Filter& keep) {
    Types found;
    for (const auto* type : TypeRegistry::Shared().TypesOf(module)) {
        if (keep(*type)) {
            found.push_back(type);
        }
    }
    return found;
}

// The one-module form over every module, in module order.
Types GetTypes(const Filter& keep) {
    Types found;
    // Names are copied first and each module is then locked separately, so the result is not one
    // snapshot if types are registered meanwhile.
    for (const auto& module : TypeRegistry::Shared().Modules()) {
        const auto some = Select(module, keep);
        found.insert(found.end(), some.begin(), some.end());
    }
    return found;
}

bool Concrete(const TypeInfo& type) { return !type.IsAbstract() && !type.IsInterface(); }

// This filter and those below hold baseType by reference, so they must not outlive the query that
// builds them.
Filter Implementation(const TypeInfo& baseType) {
    return [&baseType](const TypeInfo& t) { return Concrete(t) && t.HasInterface(baseType); };
}
Filter Inheritor(const TypeInfo& baseType) {
    return [&baseType](const TypeInfo& t) { return Concrete(t) && baseType.IsAssignableFrom(t); };
}
Filter Derived(const TypeInfo& baseType) {
    // Assignability includes the type itself, hence the address check; unlike the inheritor
    // filter, abstract types pass.
    return [&baseType](const TypeInfo& t) { return &t != &baseType && baseType.IsAssignableFrom(t); };
}
Filter InterfaceType(const TypeInfo& baseType) {
    return [&baseType](const TypeInfo& t) { return t.HasInterface(baseType); };
}

}  // namespace

std::vector<const Reflection::ConstantInfo*> TypeExtensions::GetConstants(const TypeInfo& source) {
    std::vector<const Reflection::ConstantInfo*> constants;
    for (const TypeInfo* type = &source; type != nullptr; type = type->BaseType()) {
        for (const auto& constant : type->Constants()) {
            // Points into the type's own vector, so adding a constant to that type later can
            // invalidate the pointer.
            constants.push_back(&constant);
        }
    }
    return constants;
}

Types TypeExtensions::GetImplementations(const TypeInfo& baseType) { return GetTypes(Implementation(baseType)); }
Types TypeExtensions::GetImplementations(const TypeInfo& baseType, const std::string& module) {
    return Select(module, Implementation(baseType));
}
Types TypeExtensions::GetInheritors(const TypeInfo& baseType) { return GetTypes(Inheritor(baseType)); }
Types TypeExtensions::GetInheritors(const TypeInfo& baseType, const std::string& module) {
    return Select(module, Inheritor(baseType));
}
Types TypeExtensions::GetDerivedTypes(const TypeInfo& baseType) { return GetTypes(Derived(baseType)); }
Types TypeExtensions::GetDerivedTypes(const TypeInfo& baseType, const std::string& module) {
    return Select(module, Derived(baseType));
}
Types TypeExtensions::GetInterfaceTypes(const TypeInfo& baseType) { return GetTypes(InterfaceType(baseType)); }
Types TypeExtensions::GetInterfaceTypes(const TypeInfo& baseType, const std::string& module) {
    return Select(module, InterfaceType(baseType));
}

Types TypeExtensions::GetInheritanceHierarchy(const TypeInfo& type) {
    Types chain;
    for (const TypeInfo* current = &type; current != nullptr; current = current->BaseType()) {
        chain.push_back(current);
    }
    return chain;
}

bool TypeExtensions::SelectParameterlessConstructors(const TypeInfo& type) {
    // One constructor with parameters is enough to fail: counts of 0 and 2 give false, even though
    // a parameterless one exists.
    return std::all_of(type.Constructors().begin(), type.Constructors().end(),
                       [](const Reflection::ConstructorInfo& c) { return c.ParameterCount == 0; });
}

}  // namespace Client
