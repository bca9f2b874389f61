#include "config/ConfigManagerGenerated.h"

#include <unordered_map>

#include "config/ConfigRows.h"

namespace Model::Configs {

ConfigManagerGenerated::ConfigManagerGenerated() = default;
ConfigManagerGenerated::~ConfigManagerGenerated() = default;

Ember::InvalidCastException ConfigManagerGenerated::WrongRowType(const std::string& tableName) {
    return Ember::InvalidCastException(
        Ember::Format("Table {0} was loaded with another row type.", tableName));
}

template <typename Interface, typename Row>
void ConfigManagerGenerated::CombineDictionary(CompositeTable<Interface>& target, const ConfigTable<Row>& source) {
    struct Target final : ICompositeTarget {
        explicit Target(CompositeTable<Interface>& map) : map_(map) {}
        void Add(const std::string& key, IConfig& row) override {
            // Every row the view hands back is one of source's own Row objects.
            Interface* item = static_cast<Row*>(&row);
            map_.Add(key, item);
        }
        CompositeTable<Interface>& map_;
    };
    Target sink(target);
    ConfigRowsView<Row> view(source);
    CombineDictionary(static_cast<ICompositeTarget&>(sink), static_cast<const IConfigRows&>(view));
}

template <typename Interface, uint32_t Bit>
void ConfigManagerGenerated::MergeMembers(CompositeTable<Interface>& target) {
    using namespace CompositeBits;
#define EMBER_MERGE_Keyed(tableName, Base, composites)                                          \
    if constexpr (((composites) & Bit) != 0) {                                                  \
        auto* member = Base##Table();                                                           \
        if (member == nullptr) {                                                                \
            throw Ember::InvalidOperationException("Table " #tableName " of a composite yielded nothing."); \
        }                                                                                       \
        CombineDictionary<Interface>(target, *member);                                          \
    }
#define EMBER_MERGE_Single(tableName, Base, composites)
#define EMBER_MERGE(kind, tableName, Base, folder, composites) EMBER_MERGE_##kind(tableName, Base, composites)
    EMBER_CONFIG_TABLES(EMBER_MERGE)
#undef EMBER_MERGE
#undef EMBER_MERGE_Single
#undef EMBER_MERGE_Keyed
}

template <typename Interface, uint32_t Bit>
CompositeTable<Interface>* ConfigManagerGenerated::BuildComposite(std::atomic<CompositeTable<Interface>*>& field,
                                                                  std::unique_ptr<CompositeTable<Interface>>& owner,
                                                                  std::mutex& lock) {
    std::lock_guard guard(lock);
    if (auto* built = field.load(std::memory_order_acquire)) return built;
    owner = std::make_unique<CompositeTable<Interface>>();
    try {
        MergeMembers<Interface, Bit>(*owner);
    } catch (...) {
        // A failed build keeps what it merged: later reads return it without building again.
        field.store(owner.get(), std::memory_order_release);
        throw;
    }
    field.store(owner.get(), std::memory_order_release);
    return owner.get();
}

#define EMBER_TABLE_LOADER_Keyed(tableName, Base)                                     \
    ConfigTable<Base##Config>* ConfigManagerGenerated::Load##Base##Table() {          \
        auto* table = GetTableConfig<Base##Config>(#tableName);                        \
        if (table != nullptr) _##tableName##Table.store(table, std::memory_order_release); \
        return table;                                                                  \
    }
#define EMBER_TABLE_LOADER_Single(tableName, Base)                                \
    Base##Config* ConfigManagerGenerated::Load##Base() {                          \
        auto* row = GetConfig<Base##Config>(#tableName);                           \
        if (row != nullptr) _##tableName.store(row, std::memory_order_release);     \
        return row;                                                                \
    }
#define EMBER_TABLE_LOADER(kind, tableName, Base, folder, composites) EMBER_TABLE_LOADER_##kind(tableName, Base)
EMBER_CONFIG_TABLES(EMBER_TABLE_LOADER)
#undef EMBER_TABLE_LOADER
#undef EMBER_TABLE_LOADER_Single
#undef EMBER_TABLE_LOADER_Keyed

#define EMBER_COMPOSITE_BUILDER(field, Base, Interface, folder)                                    \
    CompositeTable<Interface>* ConfigManagerGenerated::Build##Base##Table() {                       \
        return BuildComposite<Interface, CompositeBits::Base>(_##field##Table, field##TableOwner_, \
                                                              field##TableLock_);                 \
    }
EMBER_CONFIG_COMPOSITES(EMBER_COMPOSITE_BUILDER)
#undef EMBER_COMPOSITE_BUILDER

const std::vector<ConfigProperty>& ConfigManagerGenerated::Properties() {
    using Registry = ConfigManagerGenerated;
    static const std::vector<ConfigProperty> properties{
#define EMBER_PROPERTY_Keyed(tableName, Base)                                                                 \
    ConfigProperty{#Base "Table", #tableName, ConfigPropertyKind::Keyed, typeid(std::string), typeid(Base##Config), \
                   typeid(ConfigTable<Base##Config>),                                                         \
                   [](Registry& r) -> void* { return r.Base##Table(); }},
#define EMBER_PROPERTY_Single(tableName, Base)                                                         \
    ConfigProperty{#Base, #tableName, ConfigPropertyKind::Single, typeid(void), typeid(Base##Config), \
                   typeid(Base##Config), [](Registry& r) -> void* { return r.Base(); }},
#define EMBER_PROPERTY(kind, tableName, Base, folder, composites) EMBER_PROPERTY_##kind(tableName, Base)
        EMBER_CONFIG_TABLES(EMBER_PROPERTY)
#undef EMBER_PROPERTY
#undef EMBER_PROPERTY_Single
#undef EMBER_PROPERTY_Keyed
#define EMBER_PROPERTY_COMPOSITE(field, Base, Interface, folder)                                          \
    ConfigProperty{#Base "Table", {}, ConfigPropertyKind::Composite, typeid(std::string), typeid(Interface), \
                   typeid(CompositeTable<Interface>), [](Registry& r) -> void* { return r.Base##Table(); }},
        EMBER_CONFIG_COMPOSITES(EMBER_PROPERTY_COMPOSITE)
#undef EMBER_PROPERTY_COMPOSITE
    };
    return properties;
}

const ConfigProperty* ConfigManagerGenerated::FindProperty(std::string_view name) {
    static const std::unordered_map<std::string_view, const ConfigProperty*> byName = [] {
        std::unordered_map<std::string_view, const ConfigProperty*> map;
        for (const auto& property : Properties()) map.emplace(property.Name, &property);
        return map;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace Model::Configs
