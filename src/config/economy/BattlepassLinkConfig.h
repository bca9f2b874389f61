/*
 * Declares the row that the schedule, settings, level and arena rows share as their
 * BattlepassLinkId target, which is how they belong to one pass. Endless levels have an experience
 * step of their own, separate from ExperienceStep.
 */
#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_LINK_MEMBERS(FIELD, REF, IDLIST)       \
    FIELD(std::string, Key, "key")                              \
    REF(LocalizationConfig, Title_Localized, LocalizationTable) \
    FIELD(int32_t, ExperienceStep)                              \
    FIELD(int32_t, ExperienceStepEndlessLevel)                  \
    REF(BattlepassStyleConfig, StyleId, BattlepassStyleTable)

// One battle pass: its title, experience per level and style.
class BattlepassLinkConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassLinkConfig, "battlepassLink", EMBER_BATTLEPASS_LINK_MEMBERS)
};

}  // namespace Model::Configs
