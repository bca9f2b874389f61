/*
 * Builds the config files, as pairs of path and JSON text, that give a test client a single
 * English localization, and predicts what a lookup in it should show. The key list and the
 * prediction are kept in step by hand: Translated never looks at the list, so a key that a test
 * expects as "en:" text has to be added to it.
 */
#pragma once
// A small language pack for the handlers' texts: every key reads "en:" + key, except
// "caption_formation_empty", which is left out to show the "[key]" fallback.

#include <string>
#include <vector>

#include "client/config/ClientConfigFixture.h"

namespace Client::Tests {

inline const std::string MissingTextKey = "caption_formation_empty";

inline std::string Translated(const std::string& key) { return key == MissingTextKey ? "[" + key + "]" : "en:" + key; }

inline Entries HandlerTextData() {
    const std::vector<std::string> keys = {
        "description_network_error_arena", "caption_internal_error", "Boss_season_calculating",
        "caption_clans_create_name_short", "caption_clans_create_name_long",
        "caption_clans_create_name_taken_exclamation", "caption_clans_create_description_short",
        "caption_clans_create_description_long", "caption_invalid_avatar", "caption_internal_clan_error",
        "caption_max_clan_capacity_reached", "caption_user_is_banned", "caption_insufficient_privilegies",
        "caption_clans_message_short", "caption_clans_message_long", "caption_chat_cooldown",
        "caption_join_clan_to_share"};
    std::string rows = "{";
    std::string texts = "{";
    for (const auto& key : keys) {
        // Both strings start as "{", so a size of 1 means that no entry has been written yet and
        // the first key gets no comma. One separator serves both texts because they grow together,
        // key by key.
        const std::string sep = rows.size() > 1 ? "," : "";
        rows += sep + "\"" + key + "\": {\"key\": \"" + key + "\", \"value\": \"" + key + "\"}";
        texts += sep + "\"" + key + "\": \"en:" + key + "\"";
    }
    return {
        {"common/localizationLanguage.json",
         R"({"english": {"key": "english", "order": 1, "localizationFolder": "en",
                          "allowedPlatforms": ["android"], "deviceLocals": ["english"]}})"},
        {"common/constants.json", R"({"DefaultLocalizationLanguageId": "en"})"},
        {"common/localization.json", rows + "}"},
        {"localization/en.json", texts + "}"},
    };
}

}  // namespace Client::Tests
