/*
 * Builds a hero collection row from one member list, which the class body here and the declaration
 * in the source file both expand, so an edit to the list reaches both.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// REF types need only be complete in the source file, which includes their headers before its
// declaration.
#define EMBER_HERO_COLLECTION_MEMBERS(FIELD, REF, IDLIST)                          \
    FIELD(std::string, Key)                                                        \
    REF(LocalizationConfig, Name, LocalizationTable)                               \
    REF(ResourceBundleTemplateConfig, IllustrationId, ResourceBundleTemplateTable) \
    REF(HeroSetConfig, HeroSetId, HeroSetTable)                                    \
    FIELD(int32_t, Order)

// A collection of the heroes of HeroSetId, shown in ascending Order.
class HeroCollectionConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeroCollectionConfig, "heroCollection", EMBER_HERO_COLLECTION_MEMBERS)
};

}  // namespace Model::Configs
