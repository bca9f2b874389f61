#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The backdrop shown behind a hero on the hero screen and in the hero offer window.
#define EMBER_LOBBY_BACKGROUND_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                               \
    REF(ResourceBundleTemplateConfig, LobbyTemplate, ResourceBundleTemplateTable)

class LobbyBackgroundConfig final : public IConfig {
    EMBER_CONFIG_ROW(LobbyBackgroundConfig, "lobbyBackground", EMBER_LOBBY_BACKGROUND_MEMBERS)
};

}  // namespace Model::Configs
