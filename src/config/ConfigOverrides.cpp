/*
 * Applies authored JSON rows to a manager's keyed tables. Each entry is looked up by property
 * name, its table is read so that it is loaded, its text is parsed, and the rows go to the
 * manager's OverrideRows. Entries that cannot be used are either logged and skipped or end the
 * whole call with an exception.
 */
#include "config/ConfigOverrides.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "config/ConfigManager.h"

namespace Model::Configs {

void IConfigRows::AdoptRows(IConfigRows&, IConfigManager*) {
    throw Ember::NotSupportedException("Specified method is not supported.");
}

}  // namespace Model::Configs

namespace Config {

namespace {

// True for empty text too. The unsigned char parameter matters: isspace is undefined for negative
// values, which bytes above 127 can be as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void ConfigOverrides::PerformOverride(ConfigManager& manager, std::span<const ConfigOverride> entries,
                                      const ErrorLog& logError) {
    if (entries.empty()) return;
    if (manager.IsPrewarmingConfigs()) {
        logError("Can't perform overrides while configs are prewarming");
        return;
    }
    using Model::Configs::ConfigManagerGenerated;
    using Model::Configs::ConfigPropertyKind;
    for (const auto& entry : entries) {
        const auto* property = ConfigManagerGenerated::FindProperty(entry.FieldName);
        if (property == nullptr) {
            logError("Can't find property field: " + entry.FieldName);
            continue;
        }
        // Tested before the read below, so a rejected entry does not load its single row.
        if (property->Kind == ConfigPropertyKind::Single) {
            logError("Not enough generic arguments for: " + entry.FieldName);
            continue;
        }
        // Reading loads a table never read, under the manager's own lock.
        if (property->Read(manager) == nullptr) {
            logError("Error getting value from configs: " + entry.FieldName);
            continue;
        }
        // Starts as JSON null, so blank text and the literal null both end in the logged skip
        // below.
        boost::json::value rows;
        if (!IsBlank(entry.Json)) {
            try {
                rows = Ember::ParseJson(entry.Json);
            } catch (const Ember::FormatException& e) {
                throw Ember::FormatException(
                    Ember::Format("Overrides for {0} are not valid JSON: {1}", entry.FieldName, e.what()));
            }
        }
        if (rows.is_null()) {
            logError("Error parsing overrides for: " + entry.FieldName);
            continue;
        }
        // Null is skipped, but another non-object such as [1, 2] throws and leaves later entries
        // unapplied.
        if (!rows.is_object()) {
            throw Ember::FormatException(
                Ember::Format("Overrides for {0} must be an object of rows by key", entry.FieldName));
        }
        // By now the read above has built the composite, even when {} leaves nothing to apply.
        if (property->Kind == ConfigPropertyKind::Composite) {
            // Its rows are typed by an interface, which the reader cannot make.
            if (rows.get_object().empty()) continue;
            throw Ember::FormatException(Ember::Format(
                "Could not create an instance of the row interface of {0}: an interface cannot be instantiated.",
                entry.FieldName));
        }
        // OverrideRows takes the file's table name, not the property name that the entry carries.
        if (!manager.OverrideRows(std::string(property->TableName), rows)) {
            logError("Error getting value from configs: " + entry.FieldName);
        }
    }
}

}  // namespace Config
