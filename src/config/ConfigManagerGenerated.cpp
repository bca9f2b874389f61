/*
 * Expands the table and composite lists into the composite builders and a by-name list of
 * properties. A composite getter that finds its cache field null calls its builder, which takes
 * that composite's lock, has the member tables merge their rows into a new map and publishes it
 * for later reads. The property list reads through the same getters, so a read by name loads or
 * builds just as a typed call does.
 */
#include "config/ConfigManagerGenerated.h"

#include <unordered_map>

namespace Model::Configs {

// What the chunk files (ConfigTablesN.cpp) compile with the row classes: the loaders and
// mergers of their tables. This file knows the rows by name only.

ConfigManagerGenerated::ConfigManagerGenerated() = default;
ConfigManagerGenerated::~ConfigManagerGenerated() = default;

// Returns the exception for the caller to throw, as the typed GetTableConfig and GetConfig do when
// their dynamic_cast fails.
Ember::InvalidCastException ConfigManagerGenerated::WrongRowType(const std::string& tableName) {
    return Ember::InvalidCastException(Ember::Format("Table {0} was loaded with another row type.", tableName));
}

// Bit is a composite's number, and the composites column is a mask of them. None takes 0 in the
// enum, so the first composite is number 1 with mask 1u << 1 = 2; a table with mask 6 is merged
// into composites 1 and 2.
template <typename Interface, uint32_t Bit>
void ConfigManagerGenerated::MergeMembers(CompositeTable<Interface>& target) {
    using namespace CompositeBits;
#define EMBER_MERGE_Keyed(tableName, Base, composites) \
    if (((composites) & (1u << Bit)) != 0) Merge##Base##Rows(Bit, &target);
// A single row has no key to merge under, so its composites column is ignored.
#define EMBER_MERGE_Single(tableName, Base, composites)
#define EMBER_MERGE(kind, tableName, Base, folder, composites) EMBER_MERGE_##kind(tableName, Base, composites)
    EMBER_CONFIG_TABLES(EMBER_MERGE)
#undef EMBER_MERGE
#undef EMBER_MERGE_Single
#undef EMBER_MERGE_Keyed
}

template <typename Interface, uint32_t Bit>
CompositeTable<Interface>* ConfigManagerGenerated::BuildComposite(std::atomic<void*>& field,
                                                                  std::unique_ptr<CompositeTable<Interface>>& owner,
                                                                  std::mutex& lock) {
    std::lock_guard guard(lock);
    // The getter tested the field without the lock. A thread that waited here must look again, or
    // it would replace a map that others already point to.
    if (void* built = field.load(std::memory_order_acquire)) return static_cast<CompositeTable<Interface>*>(built);
    // Stands outside the try: if this allocation throws, the field stays null and the next read
    // starts over.
    owner = std::make_unique<CompositeTable<Interface>>();
    try {
        MergeMembers<Interface, Bit>(*owner);
    } catch (...) {
        // A failed build keeps what it merged: later reads return it without building again.
        field.store(owner.get(), std::memory_order_release);
        // The reader that ran the build gets the error; those waiting on the lock get the partial
        // map.
        throw;
    }
    // Stored only after the merge: the release pairs with the getter's acquire, so whoever sees
    // the pointer also sees the merged rows.
    field.store(owner.get(), std::memory_order_release);
    return owner.get();
}

#define EMBER_COMPOSITE_BUILDER(field, Base, Interface, folder)                                                  \
    CompositeTable<Interface>* ConfigManagerGenerated::Build##Base##Table() {                                     \
        return BuildComposite<Interface, CompositeBits::Base##Bit>(_##field##Table, field##TableOwner_,          \
                                                                   field##TableLock_);                           \
    }
EMBER_CONFIG_COMPOSITES(EMBER_COMPOSITE_BUILDER)
#undef EMBER_COMPOSITE_BUILDER

const std::vector<ConfigProperty>& ConfigManagerGenerated::Properties() {
    using Registry = ConfigManagerGenerated;
    // Built on the first call and never changed, so pointers to its elements stay valid. Read
    // returns void*, which must be cast back to exactly the type in ValueType, as ReadAs checks.
    static const std::vector<ConfigProperty> properties{
#define EMBER_PROPERTY_Keyed(tableName, Base)                                                               \
    ConfigProperty{#Base "Table",                                                                           \
                   #tableName,                                                                              \
                   ConfigPropertyKind::Keyed,                                                               \
                   typeid(std::string),                                                                     \
                   typeid(Base##Config*),                                                                   \
                   typeid(ConfigTable<Base##Config>*),                                                      \
                   [](Registry& r) -> void* { return r.Base##Table(); }},
#define EMBER_PROPERTY_Single(tableName, Base)                                                            \
    ConfigProperty{#Base,          #tableName, ConfigPropertyKind::Single, typeid(void), typeid(Base##Config*), \
                   typeid(Base##Config*), [](Registry& r) -> void* { return r.Base(); }},
#define EMBER_PROPERTY(kind, tableName, Base, folder, composites) EMBER_PROPERTY_##kind(tableName, Base)
        EMBER_CONFIG_TABLES(EMBER_PROPERTY)
#undef EMBER_PROPERTY
#undef EMBER_PROPERTY_Single
#undef EMBER_PROPERTY_Keyed
#define EMBER_PROPERTY_COMPOSITE(field, Base, Interface, folder)                                              \
    ConfigProperty{#Base "Table",                                                                             \
                   {},                                                                                        \
                   ConfigPropertyKind::Composite,                                                             \
                   typeid(std::string),                                                                       \
                   typeid(Interface*),                                                                        \
                   typeid(CompositeTable<Interface>*),                                                        \
                   [](Registry& r) -> void* { return r.Base##Table(); }},
        EMBER_CONFIG_COMPOSITES(EMBER_PROPERTY_COMPOSITE)
#undef EMBER_PROPERTY_COMPOSITE
    };
    return properties;
}

const ConfigProperty* ConfigManagerGenerated::FindProperty(std::string_view name) {
    // The keys view string literals and the values point into the static list, so neither can
    // dangle.
    static const std::unordered_map<std::string_view, const ConfigProperty*> byName = [] {
        std::unordered_map<std::string_view, const ConfigProperty*> map;
        for (const auto& property : Properties()) map.emplace(property.Name, &property);
        return map;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace Model::Configs
