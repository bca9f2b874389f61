#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "records/core/AbstractSaveData.h"
#include "records/core/SaveDataEntryAttribute.h"
#include "records/core/SaveDataFile.h"

namespace Meta::Managers::SaveData {

// One registered section type as hosts see it at run time.
struct SaveDataType {
    std::type_index Type;
    std::string_view FullName;
    SaveDataEntryAttribute Entry;
    // A fresh section, made by its parameterless constructor.
    std::unique_ptr<AbstractSaveData> (*Create)();
    // The section read from its file text (a new instance; FormatException when the text
    // cannot be used) and its file text. A section whose records need another reader, such as
    // the journal, supplies its own pair.
    std::unique_ptr<AbstractSaveData> (*Read)(std::string_view text);
    std::string (*Write)(const AbstractSaveData& section);

    template <SaveDataSection T>
    static SaveDataType Of() {
        if constexpr (requires {
                          { &T::ReadFile } -> std::convertible_to<std::unique_ptr<AbstractSaveData> (*)(std::string_view)>;
                          { &T::WriteFile } -> std::convertible_to<std::string (*)(const AbstractSaveData&)>;
                      }) {
            return SaveDataType{typeid(T),
                                Ember::TypeName<T>(),
                                SaveDataEntryOf<T>(),
                                [] { return std::unique_ptr<AbstractSaveData>(std::make_unique<T>()); },
                                &T::ReadFile,
                                &T::WriteFile};
        } else {
            return SaveDataType{typeid(T),
                                Ember::TypeName<T>(),
                                SaveDataEntryOf<T>(),
                                [] { return std::unique_ptr<AbstractSaveData>(std::make_unique<T>()); },
                                &SaveDataFile::Read<T>,
                                &SaveDataFile::Write<T>};
        }
    }
};

// The sections the game server holds, in their fixed order; built on first use, never changed.
class MetaSaveDataList {
public:
    static const std::vector<SaveDataType>& RegisteredMetaSaveDataTypes();
};

}  // namespace Meta::Managers::SaveData
