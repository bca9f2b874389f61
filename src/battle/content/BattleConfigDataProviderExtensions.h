#pragma once
// Reading and writing whole documents through a provider with given serializer settings,
// and the settings every shared data document uses.

#include <string>

#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "math/F64Converter.h"
#include "math/JsonSerializer.h"

namespace Battle::BattleConfigDataProviderExtensions {

// The fixed-point converters in their usual order and indented output; no type names.
inline ::JsonConverters::JsonSerializerSettings SharedDataJsonSettings() {
    ::JsonConverters::JsonSerializerSettings settings;
    settings.Converters = ::JsonConverters::FixedPointConverters();
    settings.Formatting = ::JsonConverters::Formatting::Indented;
    return settings;
}

template <class T>
T Load(IBattleConfigManagerDataProvider& provider, const std::string& key,
       const ::JsonConverters::JsonSerializerSettings& settings) {
    // Errors name the document as the file provider stores it, and the place in it.
    return ::JsonConverters::JsonSerializer(settings).Deserialize<T>(provider.Get(key), key + ".json");
}

template <class T>
T Load(IBattleConfigManagerDataProvider& provider, const std::string& group, const std::string& key,
       const ::JsonConverters::JsonSerializerSettings& settings) {
    return ::JsonConverters::JsonSerializer(settings).Deserialize<T>(provider.Get(group, key),
                                                                     group + "/" + key + ".json");
}

template <class T>
void Set(IBattleConfigManagerDataProviderEditor& editor, const std::string& key, const T& value,
         const ::JsonConverters::JsonSerializerSettings& settings) {
    editor.SetText(key, ::JsonConverters::JsonSerializer(settings).Serialize(value));
}

template <class T>
void Set(IBattleConfigManagerDataProviderEditor& editor, const std::string& group, const std::string& key,
         const T& value, const ::JsonConverters::JsonSerializerSettings& settings) {
    editor.SetText(group, key, ::JsonConverters::JsonSerializer(settings).Serialize(value));
}

}  // namespace Battle::BattleConfigDataProviderExtensions
