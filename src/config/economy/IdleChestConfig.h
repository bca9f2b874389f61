/*
 * Declares the idle income row through one member list, expanded by both the class body and the
 * source file's declaration, so the two stay in step.
 */
#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// Every entry is a plain FIELD, so the row holds no reference into another table.
#define EMBER_IDLE_CHEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                   \
    FIELD(int32_t, CampaignLevel)                    \
    FIELD(int32_t, SoftMax)                          \
    FIELD(int32_t, SoftHour)                         \
    FIELD(int32_t, HardMax)                          \
    FIELD(int32_t, HardHour)

// Idle income per hour from a campaign level on.
class IdleChestConfig : public IConfig {
    EMBER_CONFIG_ROW(IdleChestConfig, "idleChest", EMBER_IDLE_CHEST_MEMBERS)
};

}  // namespace Model::Configs
