#pragma once
// "$type" names of the test battle classes: a closed table of two, so a scenario reads back
// to the same class on every machine. Anything outside the table fails.

#include <optional>
#include <string>
#include <typeindex>

#include "battle/content/BattleAutoTestData.h"
#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"
#include "math/OrderedDictionaryExtensions.h"

namespace Battle {

class BattleAutoTestDataSerializationBinder final : public ::JsonConverters::ISerializationBinder {
public:
    // The alias and no assembly; KeyNotFoundException for a type outside the table.
    void BindToName(std::type_index serializedType, std::optional<std::string>& assemblyName,
                    std::optional<std::string>& typeName) const override {
        assemblyName.reset();
        typeName = TypesAliases().Item(serializedType);
    }

    // Any assembly name is ignored; KeyNotFoundException for an unknown alias.
    std::type_index BindToType(const std::optional<std::string>& /*assemblyName*/,
                               const std::string& typeName) const override {
        return AliasesTypes().Item(typeName);
    }

private:
    using TypeNames = Utils::OrderedCollections::OrderedDictionary<std::type_index, std::string>;
    using NameTypes = Utils::OrderedCollections::OrderedDictionary<std::string, std::type_index>;

    // Built once, then only read: any thread may use them.
    static const TypeNames& TypesAliases() {
        static const TypeNames table = [] {
            TypeNames t;
            t.Add(typeid(BattleAutoTestData), "BattleAutoTestData");
            t.Add(typeid(BattleAutoTestDataBoss), "BattleAutoTestDataBoss");
            return t;
        }();
        return table;
    }

    static const NameTypes& AliasesTypes() {
        static const NameTypes table =
            Utils::OrderedCollections::OrderedDictionaryExtensions::Inverse(TypesAliases());
        return table;
    }
};

}  // namespace Battle
