#pragma once
// The table registry: a cached property for each of the 283 tables and 15 composites, in
// registry order, generated from ConfigTableList.h. A derived manager supplies the three
// loading operations. After its first read a property costs one atomic load: no lock, no
// lookup by name.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/ConfigRowType.h"
#include "config/ConfigTable.h"
#include "config/ConfigTableList.h"
#include "config/IConfigManager.h"

namespace Model::Configs {

// The composites a table's rows are merged into.
namespace CompositeBits {
enum : uint32_t {
    None = 0,
#define EMBER_COMPOSITE_BIT(field, Base, Interface, folder) Base##Bit,
    EMBER_CONFIG_COMPOSITES(EMBER_COMPOSITE_BIT)
#undef EMBER_COMPOSITE_BIT
};
#define EMBER_COMPOSITE_BIT(field, Base, Interface, folder) constexpr uint32_t Base = 1u << Base##Bit;
EMBER_CONFIG_COMPOSITES(EMBER_COMPOSITE_BIT)
#undef EMBER_COMPOSITE_BIT
}  // namespace CompositeBits

class ConfigManagerGenerated;

enum class ConfigPropertyKind { Keyed, Single, Composite };

// One registry property, for callers that work by name or walk them all.
struct ConfigProperty {
    std::string_view Name;       // "AbilityMeleeTable", "Constants", "AbilityTable"
    std::string_view TableName;  // the file's table name; empty for a composite
    ConfigPropertyKind Kind;
    std::type_index KeyType;    // std::string for maps; void for a single row
    std::type_index RowType;    // Row* for the row class, or Interface* for a composite's
    std::type_index ValueType;  // what the property returns: ConfigTable<Row>*, Row* or CompositeTable<Interface>*
    void* (*Read)(ConfigManagerGenerated& registry);

    // The property's current value (reading loads it), as the map or row type it is.
    template <typename T>
    T* ReadAs(ConfigManagerGenerated& registry) const {
        if (ValueType != std::type_index(typeid(T*))) {
            throw Ember::InvalidCastException(
                Ember::Format("Property {0} does not hold the requested type.", Name));
        }
        return static_cast<T*>(Read(registry));
    }
};

class ConfigManagerGenerated : public IConfigManager {
public:
    ~ConfigManagerGenerated() override;

    // Every property in registry order: the 283 loaded tables, then the 15 composites.
    static const std::vector<ConfigProperty>& Properties();
    // The property of that exact name, or null.
    static const ConfigProperty* FindProperty(std::string_view name);

#define EMBER_TABLE_PROPERTY_Keyed(tableName, Base)                                      \
    ConfigTable<Base##Config>* Base##Table() final {                                     \
        if (void* table = _##tableName##Table.load(std::memory_order_acquire)) {          \
            return static_cast<ConfigTable<Base##Config>*>(table);                      \
        }                                                                               \
        return Load##Base##Table();                                                     \
    }
#define EMBER_TABLE_PROPERTY_Single(tableName, Base)                                    \
    Base##Config* Base() final {                                                         \
        if (void* row = _##tableName.load(std::memory_order_acquire)) {                   \
            return static_cast<Base##Config*>(row);                                     \
        }                                                                               \
        return Load##Base();                                                            \
    }
#define EMBER_TABLE_PROPERTY(kind, tableName, Base, folder, composites) \
    EMBER_TABLE_PROPERTY_##kind(tableName, Base)
    EMBER_CONFIG_TABLES(EMBER_TABLE_PROPERTY)
#undef EMBER_TABLE_PROPERTY
#undef EMBER_TABLE_PROPERTY_Single
#undef EMBER_TABLE_PROPERTY_Keyed

#define EMBER_COMPOSITE_PROPERTY(field, Base, Interface, folder)                             \
    CompositeTable<Interface>* Base##Table() final {                                          \
        if (void* table = _##field##Table.load(std::memory_order_acquire)) {                  \
            return static_cast<CompositeTable<Interface>*>(table);                          \
        }                                                                                   \
        return Build##Base##Table();                                                        \
    }
    EMBER_CONFIG_COMPOSITES(EMBER_COMPOSITE_PROPERTY)
#undef EMBER_COMPOSITE_PROPERTY

protected:
    ConfigManagerGenerated();

    // The keyed table of that name, read as rows of rowType; null when there is none.
    virtual IConfigRows* GetTableConfig(const std::string& tableName, const ConfigRowType& rowType) = 0;
    // Adds every row of source to target under its key, in source order; fails on a key the
    // target already holds, keeping what was added before it.
    virtual void CombineDictionary(ICompositeTarget& target, const IConfigRows& source) = 0;
    // The single row of that name, read as rowType; null when there is none.
    virtual IConfig* GetConfig(const std::string& tableName, const ConfigRowType& rowType) = 0;

    // Typed fronts of the three operations.
    template <typename Row>
    ConfigTable<Row>* GetTableConfig(const std::string& tableName) {
        IConfigRows* rows = GetTableConfig(tableName, KeyedRowTypeOf<Row>());
        if (rows == nullptr) return nullptr;
        auto* typed = dynamic_cast<LoadedTable<Row>*>(rows);
        if (typed == nullptr) throw WrongRowType(tableName);
        return &typed->Rows();
    }

    template <typename Row>
    Row* GetConfig(const std::string& tableName) {
        IConfig* row = GetConfig(tableName, SingleRowTypeOf<Row>());
        if (row == nullptr) return nullptr;
        auto* typed = dynamic_cast<Row*>(row);
        if (typed == nullptr) throw WrongRowType(tableName);
        return typed;
    }

    template <typename Interface, typename Row>
    void CombineDictionary(CompositeTable<Interface>& target, const ConfigTable<Row>& source) {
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

private:
    static Ember::InvalidCastException WrongRowType(const std::string& tableName);

    template <typename Interface, uint32_t Bit>
    void MergeMembers(CompositeTable<Interface>& target);

    template <typename Interface, typename Row>
    void MergeIfMember(void* target, const ConfigTable<Row>& rows);

    // Each keyed table merges its own rows into a composite (compiled with its row class);
    // target is the CompositeTable of the composite numbered compositeBit.
#define EMBER_TABLE_MERGER_Keyed(tableName, Base) void Merge##Base##Rows(uint32_t compositeBit, void* target);
#define EMBER_TABLE_MERGER_Single(tableName, Base)
#define EMBER_TABLE_MERGER(kind, tableName, Base, folder, composites) EMBER_TABLE_MERGER_##kind(tableName, Base)
    EMBER_CONFIG_TABLES(EMBER_TABLE_MERGER)
#undef EMBER_TABLE_MERGER
#undef EMBER_TABLE_MERGER_Single
#undef EMBER_TABLE_MERGER_Keyed

    template <typename Interface, uint32_t Bit>
    CompositeTable<Interface>* BuildComposite(std::atomic<void*>& field,
                                              std::unique_ptr<CompositeTable<Interface>>& owner,
                                              std::mutex& lock);

#define EMBER_TABLE_LOADER_Keyed(tableName, Base) ConfigTable<Base##Config>* Load##Base##Table();
#define EMBER_TABLE_LOADER_Single(tableName, Base) Base##Config* Load##Base();
#define EMBER_TABLE_LOADER(kind, tableName, Base, folder, composites) EMBER_TABLE_LOADER_##kind(tableName, Base)
    EMBER_CONFIG_TABLES(EMBER_TABLE_LOADER)
#undef EMBER_TABLE_LOADER
#undef EMBER_TABLE_LOADER_Single
#undef EMBER_TABLE_LOADER_Keyed

#define EMBER_COMPOSITE_BUILDER(field, Base, Interface, folder) CompositeTable<Interface>* Build##Base##Table();
    EMBER_CONFIG_COMPOSITES(EMBER_COMPOSITE_BUILDER)
#undef EMBER_COMPOSITE_BUILDER

    // One cache field per property, in registry order. Two threads may both store a loaded
    // table's field, with the same object (the manager loads each table once). The fields
    // hold void*: one atomic type for all 298 keeps this header cheap to compile.
#define EMBER_TABLE_FIELD_Keyed(tableName, Base) std::atomic<void*> _##tableName##Table{nullptr};
#define EMBER_TABLE_FIELD_Single(tableName, Base) std::atomic<void*> _##tableName{nullptr};
#define EMBER_TABLE_FIELD(kind, tableName, Base, folder, composites) EMBER_TABLE_FIELD_##kind(tableName, Base)
    EMBER_CONFIG_TABLES(EMBER_TABLE_FIELD)
#undef EMBER_TABLE_FIELD
#undef EMBER_TABLE_FIELD_Single
#undef EMBER_TABLE_FIELD_Keyed

    // A composite is published only once built (or failed): its lock makes a second first
    // reader wait instead of seeing a half-merged map or merging everything twice.
#define EMBER_COMPOSITE_FIELD(field, Base, Interface, folder)          \
    std::atomic<void*> _##field##Table{nullptr};                        \
    std::unique_ptr<CompositeTable<Interface>> field##TableOwner_;      \
    std::mutex field##TableLock_;
    EMBER_CONFIG_COMPOSITES(EMBER_COMPOSITE_FIELD)
#undef EMBER_COMPOSITE_FIELD
};

}  // namespace Model::Configs
