#pragma once

#include <concepts>
#include <string_view>

#include "base/TypeName.h"

namespace Meta::Managers::SaveData {

class AbstractSaveData;

// Names a save section: the key it is stored under, its default-content resource, and
// whether the game server holds it. Each section type carries one as `SaveDataEntry`.
class SaveDataEntryAttribute {
public:
    constexpr SaveDataEntryAttribute(std::string_view savablePath, std::string_view defaultSavablePath,
                                     bool isNetwork)
        : SavablePath(savablePath), DefaultSavablePath(defaultSavablePath), isNetwork_(isNetwork) {}

    std::string_view SavablePath;
    std::string_view DefaultSavablePath;

    constexpr bool IsNetwork() const { return isNetwork_; }

private:
    bool isNetwork_;
};

// A save section type: plain data with a declared name, a descriptor and a parameterless
// constructor, which hosts use to create fresh sections.
template <class T>
concept SaveDataSection = std::derived_from<T, AbstractSaveData> && std::default_initializable<T> &&
    Ember::HasTypeName<T> && requires {
    { T::SaveDataEntry } -> std::convertible_to<SaveDataEntryAttribute>;
};

template <SaveDataSection T>
constexpr SaveDataEntryAttribute SaveDataEntryOf() {
    return T::SaveDataEntry;
}

}  // namespace Meta::Managers::SaveData
