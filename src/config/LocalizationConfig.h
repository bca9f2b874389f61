#pragma once
#include <string>
#include <utility>

#include "config/ConfigRef.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_LOCALIZATION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "localization": a text id and the localisation key of its text.
class LocalizationConfig : public IConfig {
    EMBER_CONFIG_ROW(LocalizationConfig, "localization", EMBER_LOCALIZATION_MEMBERS)

    // The localisation key of the row's text. Declared after the list: its getter is
    // RawValue, while the data and the walks name it "value" and "_value".
    const std::string& RawValue() const { return value_; }
    void SetRawValue(std::string value) { value_ = std::move(value); }

    // The text in the current language, asked of the row's manager on every read.
    std::string Value() const { return Detail::ManagerOf(*this).Localize(value_); }

private:
    std::string value_;
};

}  // namespace Model::Configs
