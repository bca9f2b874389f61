#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Model::Configs {

// One characteristic of an ability across the levels of a unit, values in ascending level
// order.
struct SpellDescription {
    std::optional<std::string> Name;
    std::vector<float> Values;
    std::optional<std::vector<std::optional<std::string>>> UniqueDescriptions;

    SpellDescription() = default;
    SpellDescription(std::optional<std::string> name, std::vector<float> values,
                     std::optional<std::vector<std::optional<std::string>>> uniqueDescriptions)
        : Name(std::move(name)), Values(std::move(values)), UniqueDescriptions(std::move(uniqueDescriptions)) {}

    bool HasUniqueDescription() const { return UniqueDescriptions.has_value(); }
};

}  // namespace Model::Configs
