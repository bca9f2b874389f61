#pragma once
// A reading-only converter that makes settings assets through the engine's asset factory (the
// registered asset types), so that JSON text fills a real asset of the type. Nothing installs
// it yet.

#include <any>
#include <memory>
#include <typeindex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "math/JsonConverter.h"
#include "math/JsonSerializer.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

// T is a registered asset type (Platform::ResourceTypes) whose members the serializer reads
// (JsonMembers). It converts std::shared_ptr<T>.
template <typename T>
class CustomSettingsAssetConverter : public JsonConverters::JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(std::shared_ptr<T>); }
    bool CanWrite() const override { return false; }

    void WriteJson(JsonConverters::JsonWriter&, const std::any*, const JsonConverters::JsonSerializer&) const override {
        throw Ember::NotSupportedException("CustomSettingsAssetConverter should only be used while deserializing.");
    }

    // Null stays null; an object becomes a new asset filled from its members.
    std::any ReadJson(JsonConverters::JsonReader& reader, std::type_index objectType, const std::any*,
                      const JsonConverters::JsonSerializer& serializer) const override {
        if (reader.TokenType() == JsonConverters::JsonToken::Null) {
            return std::shared_ptr<T>();
        }
        std::shared_ptr<T> instance = Create(objectType);
        serializer.Read(reader, *instance, true);
        return instance;
    }

    // A new T from the engine's factory; objectType is not consulted.
    std::shared_ptr<T> Create(std::type_index) const {
        const Platform::SerializedType* type = Platform::ResourceTypes::Find(Ember::TypeName<T>());
        std::shared_ptr<T> made;
        if (type != nullptr && type->MakeAsset != nullptr) {
            made = std::dynamic_pointer_cast<T>(type->MakeAsset());
        }
        if (!made) {
            throw Ember::InvalidOperationException(
                Ember::Format("{0} is not a registered asset type", Ember::TypeName<T>()));
        }
        return made;
    }
};

}  // namespace Client
