#pragma once
// The save sections a developer tool sends in one request: each under the savable path of its
// type's descriptor, as its file form. A section whose type has no descriptor is left out.

#include <boost/json.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "math/OrderedDictionary.h"
#include "records/MetaSaveDataList.h"
#include "records/core/AbstractSaveData.h"
#include "records/core/SaveDataEntryAttribute.h"
#include "records/core/SaveDataFile.h"

namespace Client::Net {

// One section with what its type tells of it.
class SaveSectionForm {
public:
    using AbstractSaveData = Meta::Managers::SaveData::AbstractSaveData;

    // A section held as its own type. Held through a base, its descriptor cannot be known here:
    // that fails with ArgumentException (give its registered type instead).
    template <std::derived_from<AbstractSaveData> T>
    SaveSectionForm(const T& section)  // NOLINT(google-explicit-constructor): a list of sections
        : section_(&section) {
        if (typeid(section) != typeid(T)) {
            throw Ember::ArgumentException(
                "A save section held through a base type needs its registered section type");
        }
        if constexpr (Meta::Managers::SaveData::SaveDataSection<T>) {
            savablePath_ = T::SaveDataEntry.SavablePath;
            write_ = &Meta::Managers::SaveData::SaveDataFile::Write<T>;
        }
    }

    // A section with its registered type, as hosts keep them.
    SaveSectionForm(const AbstractSaveData& section, const Meta::Managers::SaveData::SaveDataType& type)
        : section_(&section), savablePath_(type.Entry.SavablePath), write_(type.Write) {}

    const AbstractSaveData& Section() const { return *section_; }
    // None when the type has no descriptor.
    std::optional<std::string_view> SavablePath() const { return savablePath_; }
    // The section's file form.
    boost::json::value FileForm() const { return boost::json::parse(write_(*section_)); }

private:
    const AbstractSaveData* section_;
    std::optional<std::string_view> savablePath_;
    std::string (*write_)(const AbstractSaveData&) = nullptr;
};

using UserDataMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, boost::json::value>;

// Savable path -> file form, in the sections' order; two sections under one path fail with
// ArgumentException naming it.
inline UserDataMap BuildUserData(const std::vector<SaveSectionForm>& sections) {
    UserDataMap map;
    for (const auto& section : sections) {
        const auto path = section.SavablePath();
        if (!path) {
            continue;
        }
        const std::string key(*path);
        if (map.ContainsKey(key)) {
            throw Ember::ArgumentException(Ember::Format("Two save sections under \"{0}\"", key));
        }
        map.Add(key, section.FileForm());
    }
    return map;
}

}  // namespace Client::Net
