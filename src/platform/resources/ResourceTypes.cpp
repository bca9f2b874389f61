/*
 * Keeps one process-wide table of the serialised types that resource files name, looked up by
 * declared name or by a component's exact C++ class. Register in the header fills a SerializedType
 * and hands it to Add; Find and Of first run the platform's own registration, then search under
 * the registry's lock. No entry is removed here, so pointers handed out last as long as the
 * registry.
 */
#include "platform/resources/ResourceTypes.h"

#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/resources/Assets.h"

namespace Platform {
namespace {

// Names are looked up for every component a file holds: hashed, not compared along a tree.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

struct Registry {
    std::mutex lock;
    std::unordered_map<std::string, std::unique_ptr<SerializedType>, NameHash, std::equal_to<>> types;
    // Points at entries owned by types; each sits behind a unique_ptr, so a rehash does not move
    // it.
    std::map<std::type_index, const SerializedType*> byType;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

void RegisterBuiltIns() {
    static std::once_flag once;
    std::call_once(once, [] { RegisterPlatformAssetTypes(); });
}

}  // namespace

TemplateComponent::TemplateComponent(std::shared_ptr<const StoredComponent> stored) : Stored(std::move(stored)) {
    // The parameter has been moved from, so the checks read the member.
    if (!Stored || !Stored->Type || !Stored->Type->MakeComponent) {
        throw Ember::ArgumentException("A stored template component needs a registered component type", "stored");
    }
    Make = Stored->Type->MakeComponent;
}

const SerializedType& ResourceTypes::Add(const SerializedType& type) {
    auto& registry = Types();
    std::lock_guard lock(registry.lock);
    const auto it = registry.types.find(type.Name);
    if (it != registry.types.end()) {
        // Lists are compared by address: a type whose Serialized() returns one static list passes
        // when registered again.
        if (it->second->Members != type.Members) {
            throw Ember::InvalidOperationException(
                Ember::Format("Another type is already registered as {0}", type.Name));
        }
        return *it->second;
    }
    auto& added = registry.types[std::string(type.Name)];
    added = std::make_unique<SerializedType>(type);
    if (added->Type != nullptr) {
        registry.byType.emplace(std::type_index(*added->Type), added.get());
    }
    return *added;
}

const SerializedType* ResourceTypes::Find(std::string_view name) {
    // Runs before the lock is taken, since Add locks the same non-recursive mutex.
    RegisterBuiltIns();
    auto& registry = Types();
    std::lock_guard lock(registry.lock);
    const auto it = registry.types.find(name);
    return it == registry.types.end() ? nullptr : it->second.get();
}

const SerializedType* ResourceTypes::Of(const Component& component) {
    RegisterBuiltIns();
    auto& registry = Types();
    std::lock_guard lock(registry.lock);
    const auto it = registry.byType.find(std::type_index(typeid(component)));
    return it == registry.byType.end() ? nullptr : it->second;
}

}  // namespace Platform
