/*
 * Turns each entry of a chunk into member functions of ConfigManagerGenerated and a row walk. A
 * load function fetches the table or row by name and publishes its pointer in a field; a merge
 * function gets the table through its property and adds the rows to the composite chosen by one
 * bit. The row classes must be complete before the macros are expanded, because the base-class
 * test and the dynamic_cast depend on their definitions.
 */
#pragma once
// Compiled once per chunk of the table list (ConfigTablesN.cpp, after the chunk's row
// classes): each table's loader and its merger into the composites it belongs to.

#include <type_traits>

#include "config/ConfigManagerGenerated.h"
#include "config/ConfigRowWalks.h"

namespace Model::Configs {

// A row class listed for a composite but lacking its interface adds nothing and raises no error.
template <typename Interface, typename Row>
void ConfigManagerGenerated::MergeIfMember(void* target, const ConfigTable<Row>& rows) {
    // The list's membership decides which cases run; rows that lack the interface compile to nothing.
    if constexpr (std::is_base_of_v<Interface, Row>) {
        // The cast checks nothing: target must point to a CompositeTable of exactly this
        // Interface.
        CombineDictionary<Interface>(*static_cast<CompositeTable<Interface>*>(target), rows);
    }
}

}  // namespace Model::Configs

// The switch compares for equality, so a mask of several composites has to be split into one call
// per bit.
#define EMBER_MERGE_CASE(field, CompositeBase, Interface, folder) \
    case CompositeBits::CompositeBase##Bit:                       \
        MergeIfMember<Interface>(target, *rows);                  \
        return;

// For hero, LoadHeroTable loads "hero" and stores only a non-null result; the release store makes
// the filled table visible to a thread that loads the pointer with acquire. MergeHeroRows throws
// on null, so a composite is not left silently short of a member.
#define EMBER_DEFINE_TABLE_Keyed(tableName, Base)                                                     \
    ConfigTable<Base##Config>* ConfigManagerGenerated::Load##Base##Table() {                          \
        auto* table = GetTableConfig<Base##Config>(#tableName);                                        \
        if (table != nullptr) _##tableName##Table.store(table, std::memory_order_release);             \
        return table;                                                                                  \
    }                                                                                                  \
    void ConfigManagerGenerated::Merge##Base##Rows(uint32_t compositeBit, void* target) {             \
        auto* rows = Base##Table();                                                                    \
        if (rows == nullptr) {                                                                         \
            throw Ember::InvalidOperationException("Table " #tableName " of a composite yielded nothing."); \
        }                                                                                              \
        switch (compositeBit) { EMBER_CONFIG_COMPOSITES(EMBER_MERGE_CASE) }                            \
    }
// No merge function is made, since a lone row has no key to merge under; a Single entry must
// therefore carry None.
#define EMBER_DEFINE_TABLE_Single(tableName, Base)                                 \
    Base##Config* ConfigManagerGenerated::Load##Base() {                           \
        auto* row = GetConfig<Base##Config>(#tableName);                            \
        if (row != nullptr) _##tableName.store(row, std::memory_order_release);      \
        return row;                                                                 \
    }
// value must be a non-null table pointer; null rows inside the table are skipped.
#define EMBER_ROW_WALK_EACH_Keyed(Base)                                                    \
    [](void* value, const std::function<void(const IConfig&)>& visit) {                   \
        for (auto&& entry : *static_cast<ConfigTable<Base##Config>*>(value)) {            \
            if (entry.second != nullptr) visit(*entry.second);                            \
        }                                                                                 \
    }
// Here value is the row itself and is not checked, so the caller must not pass null.
#define EMBER_ROW_WALK_EACH_Single(Base)                                                   \
    [](void* value, const std::function<void(const IConfig&)>& visit) {                   \
        visit(*static_cast<Base##Config*>(value));                                        \
    }
// OwnerOf casts to the row class before erasing the type, so the address is that of the
// Base##Config object even where its IConfig part lies elsewhere.
#define EMBER_DEFINE_ROW_WALK(kind, Base)                                                  \
    const ConfigRowWalk& Base##RowWalk() {                                                \
        static const ConfigRowWalk walk{                                                  \
            typeid(Base##Config),                                                         \
            []() -> const ConfigMemberList& { return Base##Config::Declaration(); },      \
            [](const IConfig& row) -> const void* { return dynamic_cast<const Base##Config*>(&row); }, \
            EMBER_ROW_WALK_EACH_##kind(Base)};                                            \
        return walk;                                                                      \
    }
// Pasting kind selects the variant, so any word other than Keyed or Single fails to compile.
// folder and composites are not used here.
#define EMBER_DEFINE_TABLE(kind, tableName, Base, folder, composites) \
    EMBER_DEFINE_TABLE_##kind(tableName, Base) EMBER_DEFINE_ROW_WALK(kind, Base)
