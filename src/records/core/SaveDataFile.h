#pragma once
// The file form of a save section: one compact JSON object of its declared members (Fields()),
// UTF-8 without a byte-order mark. Reading starts from a new instance with its defaults;
// members the section does not declare are ignored, absent ones keep their defaults.

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/core/SaveDataEntryAttribute.h"

namespace Meta::Managers::SaveData::SaveDataFile {

template <class T>
bool Declares(std::string_view name) {
    if constexpr (Meta::Records::Json::JsonRecord<T>) {
        return std::apply([&](const auto&... field) { return ((field.Name == name) || ...); }, T::Fields());
    } else {
        return false;
    }
}

// A section read from its file text; a text that is not a JSON object, or a member of the
// wrong kind, fails with FormatException naming the section, and no section is returned.
template <SaveDataSection T>
std::unique_ptr<AbstractSaveData> Read(std::string_view text) {
    boost::json::value json;
    try {
        json = Ember::ParseJson(text);
    } catch (const Ember::FormatException& error) {
        throw Ember::FormatException(Ember::Format("Invalid JSON in save section \"{0}\": {1}",
                                                   T::SaveDataEntry.SavablePath, error.what()));
    }
    if (!json.is_object()) {
        throw Ember::FormatException(
            Ember::Format("Save section \"{0}\" is not a JSON object", T::SaveDataEntry.SavablePath));
    }
    auto section = std::make_unique<T>();
    if constexpr (Meta::Records::Json::JsonRecord<T>) {
        Meta::Records::Json::FromJsonObject(json, *section, T::SaveDataEntry.SavablePath);
    }
    // A section with a run-time form beside its stored one builds it from what was read.
    if constexpr (requires(T& s) { s.OnDeserialized(); }) {
        section->OnDeserialized();
    }
    if constexpr (T::KeepsUndeclaredMembers) {
        for (const auto& member : json.get_object()) {
            if (!Declares<T>(member.key())) {
                section->KeptMembers()[member.key()] = member.value();
            }
        }
    }
    return section;
}

// The section's file text. A section of another type fails with ArgumentException.
template <SaveDataSection T>
std::string Write(const AbstractSaveData& section) {
    if (typeid(section) != typeid(T)) {
        throw Ember::ArgumentException(Ember::Format(
            "A save section of another type was given to the writer of {0}", Ember::TypeName<T>()));
    }
    const auto* typed = static_cast<const T*>(&section);
    if constexpr (requires(const T& s) { s.OnSerializing(); }) {
        typed->OnSerializing();
    }
    boost::json::object object;
    if constexpr (Meta::Records::Json::JsonRecord<T>) {
        object = Meta::Records::Json::ToJsonObject(*typed);
    }
    if constexpr (T::KeepsUndeclaredMembers) {
        for (const auto& member : typed->KeptMembers()) {
            object.emplace(member.key(), member.value());
        }
    }
    return boost::json::serialize(object);
}

}  // namespace Meta::Managers::SaveData::SaveDataFile
