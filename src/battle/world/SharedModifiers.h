#pragma once
// Modifiers hold only their values and never change, so units given the same kind and value
// can share one: a buff applied every few steps then allocates nothing. The system that hands
// them out keeps them for as long as it lives; a unit holding one keeps it alive past that.

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Battle {

template <class TModifier, class... TValues>
class SharedModifiers final {
public:
    // The modifier made from these values, made the first time they are asked for.
    const std::shared_ptr<TModifier>& Get(const TValues&... values) {
        const auto key = std::tie(values...);
        for (const auto& made : made_) {
            if (made.first == key) {
                return made.second;
            }
        }
        made_.emplace_back(std::tuple<TValues...>(values...), std::make_shared<TModifier>(values...));
        return made_.back().second;
    }

private:
    // A system hands out a few distinct values, so a list searched in order is enough.
    std::vector<std::pair<std::tuple<TValues...>, std::shared_ptr<TModifier>>> made_;
};

}  // namespace Battle
