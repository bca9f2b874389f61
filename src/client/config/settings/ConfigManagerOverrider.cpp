/*
 * Applies the authored override entries to the config manager that Globals holds. The entries are
 * copied into the config layer's own entry type, in their listed order, and handed over in one
 * call together with a sink that writes to the engine's error log.
 */
#include "client/config/settings/ConfigManagerOverrider.h"

#include "base/Exceptions.h"
#include "client/config/Globals.h"
#include "config/ConfigManager.h"
#include "config/ConfigOverrides.h"
#include "platform/Engine.h"

namespace Client {

const Platform::SerializedMembers<ConfigManagerOverriderEntry>& ConfigManagerOverriderEntry::Serialized() {
    using M = Platform::SerializedMembers<ConfigManagerOverriderEntry>;
    static const M members{
        M::Member<&ConfigManagerOverriderEntry::FieldName>("FieldName"),
        M::Member<&ConfigManagerOverriderEntry::Json>("Json"),
    };
    return members;
}

void ConfigManagerOverrider::PerformOverride() const {
    // The cast gives null both when Globals holds no manager and when it holds another
    // implementation, so either case throws before an entry is applied.
    auto manager = std::dynamic_pointer_cast<Config::ConfigManager>(Globals::Instance().ConfigManager());
    if (!manager) throw Ember::NullReferenceException("No committed config manager");
    std::vector<Config::ConfigOverride> entries;
    entries.reserve(entries_.size());
    for (const auto& entry : entries_) entries.push_back({entry.FieldName, entry.Json});
    auto engine = Platform::Engine::Current();
    Config::ConfigOverrides::PerformOverride(*manager, entries,
                                             [&](const std::string& line) { engine->LogError(line); });
}

const Platform::SerializedMembers<ConfigManagerOverrider>& ConfigManagerOverrider::Serialized() {
    using M = Platform::SerializedMembers<ConfigManagerOverrider>;
    static const M members{M::Member<&ConfigManagerOverrider::entries_>("_entries")};
    return members;
}

}  // namespace Client
