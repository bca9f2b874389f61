// Every scenario of data/scenarios played through the program as its test plays it: no line of the
// run begins with "error:" but the ones the scenario's README entry names as logged.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "ScenarioRun.h"

namespace Ember::ScenarioErrorLinesTests {
namespace {

namespace fs = std::filesystem;

// The developer menu shows each of its panels once as it starts; the quests panel's day counts
// from the running battle-pass season, which a player without the battle pass content lacks.
const std::vector<std::string> kDevMenuWarmUp = {"No current battle pass schedule"};
// The battle report logs a control effect on a unit already under one.
const std::vector<std::string> kControlEffects = {"Unexpected behaviour, multiple control effects on unit id "};

// How a scenario's test plays it: the case's name (its input's, unless Input names another), the
// settings file by name ("" for none), the frames, the error lines it is asked to log and the
// run's other arguments.
struct Road {
    // Also the last part of the test's name through RoadName, so it has to be unique and made of
    // letters, digits and underscores.
    std::string Name;
    // Several roads may share one settings file, as the arena roads do.
    std::string Settings;
    int32_t Frames = 0;
    // Each text is matched anywhere in an error line, so a text can stop before a changing part,
    // as kControlEffects stops before the unit id.
    std::vector<std::string> Logged = {};
    std::string Input = {};
    std::string Battle = {};
    // The rows of Roads() fill these members by position, so a row that sets a late member spells
    // out the ones before it. Passing DefaultDt, {} or "" there leaves that member as if unset.
    double Dt = ClientRunOptions::DefaultDt;
    std::string StartBrambleSiege = {};
    std::string SelfBot = {};
    // Platform members for a run without a settings file of its own.
    std::string Platform = {};
    // The scenario played first over the same device, whose kept player this road starts from.
    std::string After = {};
};

// GoogleTest finds this by the argument's type and prints the road's name in its messages; without
// it the struct would appear as raw bytes.
void PrintTo(const Road& road, std::ostream* out) { *out << road.Name; }

// Built once at the first call and shared by the coverage test and the parameterised one. The
// order of the rows has no effect on a run, since a road that needs an earlier scenario plays it
// itself through After.
const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        {"arena_fight", "arena", 900},
        {"arena_fight_history", "arena", 900},
        {"arena_page", "arena", 260},
        {"arena_region_board", "arena", 300},
        {"arena_popups", "arena", 420},
        {"arena_quick_match", "arena_quick_match", 400},
        {"arena_quick_match_fight", "arena_quick_match", 1000},
        {"army_setup", "army_setup", 331},
        {"bank_buy_gems", "bank_buy_gems", 400},
        {"bank_buy_gems_short", "bank_buy_gems_short", 200},
        {"bank_list_scrolled", "bank_buy_gems", 400},
        {"battle_camera", "campaign_road", 460},
        {"battle_hud_pause", "", 1200, {}, "", "campaign_valley"},
        {"battle_hud_speed", "battle_hud_speed", 480, {}, "", "campaign_valley"},
        {"battle_hud_vip_panel", "", 240, {}, "", "campaign_valley"},
        {"battle_input", "battle_input", 1200, {}, "", "campaign_valley"},
        {"battle_result_next", "", 1500, {}, "", "campaign_valley"},
        {"boss_battle_result", "boss_battle_result", 1365, kControlEffects, "", "boss_mire_kraken", 0.05},
        {"boss_fight", "boss", 5000, kControlEffects},
        {"boss_screen", "boss", 300},
        {"bramble_siege", "bramble_siege", 600},
        {"bramble_siege_dev_editor", "bramble_siege_dev_editor", 200, kDevMenuWarmUp, "", "",
         ClientRunOptions::DefaultDt, "bs_chapter_1_level_1"},
        {"bramble_siege_map_after_win", "bramble_siege", 3200, {}, "", "", ClientRunOptions::DefaultDt,
         "bs_chapter_1_level_1", "player"},
        {"bramble_siege_pause", "bramble_siege_pause", 600},
        {"bramble_siege_touch", "bramble_siege", 1000},
        {"buy_card", "buy_card", 700},
        {"campaign_road", "campaign_road", 1800},
        {"campaign_road_again", "campaign_road", 1800, {}, "", "", ClientRunOptions::DefaultDt, "", "", "", "campaign_road"},
        {"campaign_road_lost", "campaign_road_lost", 760},
        {"card_fuse", "card_fuse", 900},
        {"card_fuse_reveal_back", "card_fuse", 450},
        {"chest_list_closed", "chest_list_closed", 400},
        {"chest_list_open", "chest_list_open", 400},
        {"chest_opening", "chest_opening", 900},
        {"clan_chat_send", "clans_tab", 600},
        {"clan_settings_popup", "clans_tab", 300},
        {"clans_search", "clans_search", 420},
        {"clans_tab", "clans_tab", 500},
        {"clans_create_tab", "clans_tab_no_clan", 260},
        {"clans_rules", "clans_tab_no_clan", 400},
        {"clans_tab_no_clan", "clans_tab_no_clan", 500, {}, "clans_tab"},
        {"consent_window", "", 400, {}, "", "", ClientRunOptions::DefaultDt, "", "", R"("consentWindowAnswered": false)"},
        {"currency_bar", "currency_bar", 251},
        {"dev_editors_campaign_set_and_play", "dev_editors_campaign", 340, kDevMenuWarmUp},
        {"dev_editors_heroes", "dev_editors_heroes", 400, kDevMenuWarmUp},
        {"dev_editors_open_clock", "dev_editors", 200, kDevMenuWarmUp},
        {"dev_editors_wallet_and_clock", "dev_editors", 360, kDevMenuWarmUp},
        {"dev_editors_wallet_and_clock_early", "dev_editors", 330, kDevMenuWarmUp},
        {"devmenu_info_panel", "devmenu_info_panel", 200, kDevMenuWarmUp},
        {"devmenu_open_menu", "devmenu_open_menu", 400, kDevMenuWarmUp},
        {"devmenu_no_grant", "devmenu_no_grant", 400, {}, "devmenu_open_menu"},
        {"expeditions", "expeditions", 240},
        {"formation_share", "formation_share", 530},
        // Its own test serves it a drop of the first handshake; the stand-ins answer it.
        {"handshake_retry", "", 400},
        {"head_hunt", "head_hunt", 200},
        {"expedition_duration", "expeditions", 240},
        {"head_hunt_hard_battle", "head_hunt", 220},
        // Its own test damages the battle documents; over the shipped ones the battle sets up.
        {"head_hunt_hard_battle_failed", "head_hunt", 260},
        {"hero_collection", "hero_collection", 700},
        {"hero_info", "hero_info", 230},
        {"heroes_page", "", 300},
        {"hint_over_stage_bubble", "hint_over_stage_bubble", 235},
        {"home_shop_shortcut", "", 300},
        {"language_switch", "buy_card", 260},
        {"library", "library", 220},
        {"library_first_floor", "library_first_floor", 220},
        {"local_notifications", "", 400},
        {"mail_claim", "mail_claim", 600},
        {"mail_race_letter", "mail_claim", 400},
        {"mode_unlock", "mode_unlock", 400},
        {"new_player_cards", "new_player_cards", 900},
        {"one_time_offer_buy", "one_time_offer", 500},
        {"one_time_offer_leave", "one_time_offer", 500},
        {"pass_claim_quests", "pass_claim_quests", 500},
        {"pass_offer_rewards", "pass_offer_rewards", 300},
        {"pass_window_tabs", "quests", 200},
        {"passive_reward", "passive_reward", 400},
        {"pause_menu_arena", "arena", 652},
        {"pause_menu_boss", "boss", 440},
        {"pause_menu_campaign", "pause_menu", 300},
        {"pause_menu_head_hunt", "pause_menu", 640},
        {"pause_menu_library", "pause_menu", 640},
        {"popup_tap_away_battle", "campaign_road_lost", 200},
        {"popup_tap_away_inbox", "mail_claim", 320},
        {"popup_tap_away_mini_bank", "roulette_free_spin", 720},
        {"profile_nickname", "profile_nickname", 500},
        {"promo_code", "promo_code", 600},
        {"quest_go_headhunt", "quests", 900},
        {"race", "race", 1200},
        {"roulette_free_spin", "roulette_free_spin", 700},
        {"roulette_free_spin_refused", "roulette_free_spin_refused", 700, {}, "roulette_free_spin"},
        {"settings_popup", "settings_popup", 270},
        {"shop_new_player", "campaign_road", 200},
        {"squad_card_tap", "army_setup", 252},
        {"territory_tiles", "territory_tiles", 190},
        {"test_battle", "test_battle", 420, kDevMenuWarmUp},
        {"test_battle_damage_log", "test_battle", 391, kDevMenuWarmUp},
        {"test_battle_formation_apply", "test_battle", 411, kDevMenuWarmUp},
        {"test_battle_formation_save", "test_battle", 571, kDevMenuWarmUp},
        {"test_battle_parade", "test_battle", 371, kDevMenuWarmUp},
        {"test_battle_place_enemies", "test_battle", 491, kDevMenuWarmUp},
        {"troop_info_ability", "explorer_every_mode", 390},
        {"tutorial_buy_card_back", "new_player_cards", 420},
        {"tutorial_chest_back", "chest_opening", 260},
        {"widgets_column", "widgets_column", 240},
    };
    return roads;
}

// Gives the stem of the .jsonl file a road plays. The road clans_tab_no_clan names clans_tab as
// its Input, so it plays clans_tab.jsonl over clans_tab_no_clan.settings.json; arena_page names
// none and plays arena_page.jsonl.
std::string InputOf(const Road& road) { return road.Input.empty() ? road.Name : road.Input; }

// A scenario added without its road here would go unchecked.
TEST(ScenarioErrorLinesTest, EveryScenarioInputHasItsRoad) {
    // Holds input stems and not road names, because the files on disk are compared with it. Roads
    // that share an input fall together, so a count is 0 or 1.
    std::set<std::string> played;
    for (const Road& road : Roads()) played.insert(InputOf(road));
    // After is turned into an input file name when the road runs, so it is looked up among the
    // inputs too.
    for (const Road& road : Roads()) {
        if (!road.After.empty()) {
            EXPECT_EQ(played.count(road.After), 1u) << road.Name << " comes after an unknown road";
        }
    }
    for (const auto& entry : fs::directory_iterator(EMBER_SOURCE_DIR "/data/scenarios")) {
        // The settings files lie in the same folder; "arena.settings.json" has the extension
        // ".json" and is passed over.
        if (entry.path().extension() != ".jsonl") continue;
        EXPECT_EQ(played.count(entry.path().stem().string()), 1u) << entry.path().filename() << " has no road";
    }
}

// Carries no state; the road comes from GetParam and the device folder is made inside the test.
class EveryScenarioRoad : public testing::TestWithParam<Road> {};

// Turns the road into client options, plays the After scenario first if there is one, then plays
// the road and searches its printed output for an error line that the road does not list.
TEST_P(EveryScenarioRoad, PrintsNoErrorLineButTheLoggedOnes) {
    const Road& road = GetParam();
    const fs::path scenarios = EMBER_SOURCE_DIR "/data/scenarios";
    // The name holds only the process id, so the roads of one process use the same path in turn.
    // It is cleared before use as well, because a failed After run returns from the test before
    // the removal further down.
    const fs::path device = fs::temp_directory_path() / ("ember-error-lines-" + std::to_string(::getpid()));
    fs::remove_all(device);
    fs::create_directories(device);
    ClientRunOptions options;
    // Only a road with a predecessor gets a persistent folder, which both runs share; that is how
    // the player kept by the first reaches the second.
    if (!road.After.empty()) options.PersistentDir = device / "device";
    options.Frames = road.Frames;
    options.Dt = road.Dt;
    options.Trace = true;
    options.StandInServers = true;
    options.DataDir = EMBER_SOURCE_DIR "/data";
    // The package is expected beside the program's executable, not in the source tree.
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Input = scenarios / (InputOf(road) + ".jsonl");
    if (!road.Settings.empty()) options.Settings = scenarios / (road.Settings + ".settings.json");
    // Comes after the named settings and replaces them, so a road uses one or the other. For
    // consent_window the file reads {"platform": {"consentWindowAnswered": false}}.
    if (!road.Platform.empty()) {
        options.Settings = device / "platform.settings.json";
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the client reads it.
        std::ofstream(*options.Settings) << "{\"platform\": {" << road.Platform << "}}";
    }
    // An empty text leaves the option untouched instead of handing the client an empty name; the
    // two below follow the same rule.
    if (!road.Battle.empty()) options.Battle = road.Battle;
    if (!road.StartBrambleSiege.empty()) options.StartBrambleSiege = road.StartBrambleSiege;
    if (!road.SelfBot.empty()) options.SelfBot = road.SelfBot;
    if (!road.After.empty()) {
        // Copied once all options are set, so the first run has the same device, settings and
        // frame count and differs only in its input. campaign_road_again thus plays
        // campaign_road.jsonl for 1800 frames, then its own input for 1800 more.
        ClientRunOptions first = options;
        first.Input = scenarios / (road.After + ".jsonl");
        std::ostringstream out;
        std::ostringstream err;
        // Only the exit status is checked here: the After scenario has a road of its own that
        // checks its error lines. A failure ends the test, since the second run would start from
        // the wrong player.
        ASSERT_EQ(RunClientJob(first, out, err), 0) << road.After << "\n" << err.str() << out.str();
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunClientJob(options, out, err);
    // Removed before the assertions, so a failing road leaves no folder behind; the messages need
    // only the text already held in memory.
    fs::remove_all(device);
    ASSERT_EQ(status, 0) << err.str() << out.str();
    // Searches the printed output and not the error stream. The helper returns the offending line
    // itself, so a failure shows it, and "" means there was none.
    EXPECT_EQ(Testing::FirstErrorLine(out.str(), road.Logged), "");
}

// Names each case after its road in place of a running number, so a filter on a road's name still
// fits when rows are added or moved.
std::string RoadName(const testing::TestParamInfo<Road>& info) { return info.param.Name; }

// Makes every road a test of its own, so one that fails does not keep the others from running.
INSTANTIATE_TEST_SUITE_P(ScenarioErrorLines, EveryScenarioRoad, testing::ValuesIn(Roads()), RoadName);

}  // namespace
}  // namespace Ember::ScenarioErrorLinesTests
