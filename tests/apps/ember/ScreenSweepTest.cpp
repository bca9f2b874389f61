// Every scenario of data/scenarios played by the program on a 1080 x 1920 screen, then on a
// 1080 x 2400 one with a safe area, with the screen check (ScreenCheck.h) over the UI the frame
// before each tap and at the end; every shipped screen template opened on its own with the same
// check; and the scroll views of every shipped template (ScrollViewCheck.h).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "ScreenCheck.h"
#include "ScrollViewCheck.h"
#include "base/Format.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIEffectInitialAnimation.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/Resource.h"
#include "platform/input/Input.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceStore.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/UiDump.h"
#include "support/TextFile.h"
#include "tools/dev/FormationsVisibilityChecker.h"

namespace Ember::ScreenSweepTests {
namespace {

namespace fs = std::filesystem;
using Testing::CheckScreen;
using Testing::ScreenRect;

// ---- Every scenario through the program ----

// How the sweep plays a scenario: its settings (a scenario's own by default), the platform
// members a scenario needs beyond them, how many frames (to its last tap and a second more,
// by default), and the stored battle it plays from the lobby with its frame time, or the
// tower-capture level it starts in (with the bot that plays it), as its test does: without them
// a battle scenario's taps meet the lobby, not the battle's screens.
struct Scenario {
    std::string Name;
    std::string Settings;
    std::string Platform;
    int32_t Frames = 0;
    std::string Battle = {};
    double Dt = ClientRunOptions::DefaultDt;
    std::string StartBrambleSiege = {};
    std::string SelfBot = {};
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.Name; }

const std::vector<Scenario>& Overrides() {
    static const std::vector<Scenario> list = {
        {"arena_fight", "arena", "", 0},
        {"arena_page", "arena", "", 0},
        {"arena_region_board", "arena", "", 0},
        {"arena_popups", "arena", "", 0},
        {"bank_list_scrolled", "bank_buy_gems", "", 0},
        {"battle_hud_pause", "", "", 0, "campaign_valley"},
        {"battle_hud_speed", "battle_hud_speed", "", 0, "campaign_valley"},
        {"battle_hud_vip_panel", "", "", 0, "campaign_valley"},
        {"battle_input", "battle_input", "", 0, "campaign_valley"},
        {"battle_result_next", "", "", 0, "campaign_valley"},
        {"boss_battle_result", "boss_battle_result", "", 0, "boss_mire_kraken", 0.05},
        {"boss_fight", "boss", "", 0},
        {"boss_screen", "boss", "", 0},
        {"bramble_siege_dev_editor", "bramble_siege_dev_editor", "", 0, "", ClientRunOptions::DefaultDt, "bs_chapter_1_level_1"},
        {"bramble_siege_map_after_win", "bramble_siege", "", 0, "", ClientRunOptions::DefaultDt, "bs_chapter_1_level_1", "player"},
        {"card_fuse_reveal_back", "card_fuse", "", 0},
        {"clan_settings_popup", "clans_tab", "", 0},
        {"clans_create_tab", "clans_tab_no_clan", "", 0},
        {"one_time_offer_buy", "one_time_offer", "", 0},
        {"one_time_offer_leave", "one_time_offer", "", 0},
        {"quest_go_headhunt", "quests", "", 0},
        {"troop_info_ability", "explorer_every_mode", "", 0},
        {"test_battle_damage_log", "test_battle", "", 0},
        {"test_battle_formation_apply", "test_battle", "", 0},
        {"test_battle_formation_save", "test_battle", "", 0},
        {"test_battle_parade", "test_battle", "", 0},
        {"test_battle_place_enemies", "test_battle", "", 0},
        {"dev_editors_campaign_set_and_play", "dev_editors_campaign", "", 0},
        {"dev_editors_open_clock", "dev_editors", "", 0},
        {"dev_editors_wallet_and_clock", "dev_editors", "", 0},
        {"dev_editors_wallet_and_clock_early", "dev_editors", "", 0},
        {"consent_window", "", R"("consentWindowAnswered": false)", 0},
    };
    return list;
}

bool IsAimed(Platform::InputEvent::Kind kind) {
    using K = Platform::InputEvent::Kind;
    return kind == K::PointerDown || kind == K::PointerMove || kind == K::PointerUp || kind == K::TouchDown ||
           kind == K::TouchMove || kind == K::TouchUp;
}

bool IsDown(Platform::InputEvent::Kind kind) {
    return kind == Platform::InputEvent::Kind::PointerDown || kind == Platform::InputEvent::Kind::TouchDown;
}

std::vector<Platform::ScheduledInput> ReadScript(const fs::path& input) {
    std::ifstream in(input);
    return Platform::Input::ParseScript(in);
}

// The cases that still show faults the check finds, each with what it finds, until their screens
// are mended: they run in the DISABLED_ suites below, apart from the cases that hold.
// "<scenario or template> | <what the check finds>" lines, '#' comments.
const std::set<std::string>& OpenCases() {
    static const std::set<std::string> open = [] {
        std::set<std::string> names;
        std::istringstream lines(
            TestSupport::ReadTextFile(EMBER_SOURCE_DIR "/tests/apps/ember/screen_check_open.txt"));
        for (std::string line; std::getline(lines, line);) {
            const size_t bar = line.find('|');
            if (line.empty() || line.front() == '#')
                continue;
            if (bar == std::string::npos || line.find_first_not_of(" ", bar + 1) == std::string::npos) {
                throw std::runtime_error(
                    "screen_check_open.txt: \"<case> | <what the check finds>\" expected: " + line);
            }
            names.insert(line.substr(0, line.find_last_not_of(' ', bar - 1) + 1));
        }
        return names;
    }();
    return open;
}

template <typename T, typename Name>
std::vector<T> Split(const std::vector<T>& all, bool open, const Name& name) {
    std::vector<T> part;
    for (const auto& item : all) {
        if ((OpenCases().count(name(item)) > 0) == open)
            part.push_back(item);
    }
    return part;
}

std::vector<Scenario> EveryScenario() {
    std::vector<Scenario> all;
    const fs::path dir = EMBER_SOURCE_DIR "/data/scenarios";
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".jsonl") names.insert(entry.path().stem().string());
    }
    for (const auto& name : names) {
        Scenario scenario{name, fs::exists(dir / (name + ".settings.json")) ? name : "", "", 0};
        for (const auto& o : Overrides()) {
            if (o.Name == name) scenario = o;
        }
        if (scenario.Frames == 0) {
            int32_t last = 100;
            for (const auto& event : ReadScript(dir / (name + ".jsonl"))) last = std::max(last, event.Frame);
            scenario.Frames = last + 50;
        }
        all.push_back(scenario);
    }
    return all;
}

struct Screen {
    const char* Name;
    int32_t Width;
    int32_t Height;
    std::optional<ScreenRect> Safe;
};

// The screen the scenarios' taps are made for, and a taller one with a notch over the top and a
// home bar under the bottom, where each tap is aimed at the control it hit on the first.
const Screen Tall{"1080 x 1920", 1080, 1920, std::nullopt};
const Screen Taller{"1080 x 2400 with a safe area", 1080, 2400, ScreenRect{0, 90, 1080, 2190}};

// A scenario's settings (none when the name is empty) with the screen's members and the extra
// platform members; its save fixture, named beside the settings file, is linked in beside the copy.
fs::path ScreenSettings(const fs::path& dir, const std::string& settingsName, const std::string& extraPlatform,
                        const Screen& screen) {
    const fs::path scenarios = EMBER_SOURCE_DIR "/data/scenarios";
    boost::json::object settings;
    if (!settingsName.empty()) {
        settings = boost::json::parse(TestSupport::ReadTextFile(scenarios / (settingsName + ".settings.json"))).as_object();
    }
    if (const auto* fixture = settings.if_contains("saveFixture"); fixture && !fs::exists(dir / fixture->as_string().c_str())) {
        const std::string name(fixture->as_string());
        fs::create_directory_symlink(fs::absolute(scenarios / name), dir / name);
    }
    boost::json::object platform;
    if (const auto* given = settings.if_contains("platform"); given && given->is_object()) platform = given->as_object();
    if (!extraPlatform.empty()) {
        const auto extra = boost::json::parse("{" + extraPlatform + "}");
        for (const auto& [key, value] : extra.as_object()) platform[key] = value;
    }
    platform["screenWidth"] = screen.Width;
    platform["screenHeight"] = screen.Height;
    if (screen.Safe) {
        platform["safeArea"] = {{"x", screen.Safe->X}, {"y", screen.Safe->Y}, {"width", screen.Safe->Width},
                                {"height", screen.Safe->Height}};
    }
    settings["platform"] = std::move(platform);
    const fs::path file = dir / "screen.settings.json";
    std::ofstream(file) << boost::json::serialize(settings);
    return file;
}

std::optional<Testing::SafeArea> SafeAreaOf(const Screen& screen) {
    if (!screen.Safe) return std::nullopt;
    return Testing::SafeArea{static_cast<float>(screen.Width), static_cast<float>(screen.Height), *screen.Safe};
}

// The localisation keys of the shipped tables and those the templates name, but for a key that
// is its own text in a table (a name such as "Discord").
std::set<std::string> LocalisationKeys() {
    std::set<std::string> keys;
    std::set<std::string> ownText;
    for (const auto& entry : fs::directory_iterator(EMBER_SOURCE_DIR "/data/localization")) {
        if (entry.path().extension() != ".json")
            continue;
        const auto table = boost::json::parse(TestSupport::ReadTextFile(entry.path()));
        for (const auto& [key, text] : table.as_object()) {
            keys.emplace(key);
            if (text.is_string() && text.as_string() == key)
                ownText.emplace(key);
        }
    }
    std::function<void(const boost::json::value&)> walk = [&](const boost::json::value& value) {
        if (const auto* object = value.if_object()) {
            const auto* type = object->if_contains("type");
            const auto* members = object->if_contains("members");
            if (type && type->is_string() && type->as_string() == "Client.UILocalize" && members &&
                members->is_object()) {
                if (const auto* key = members->as_object().if_contains("_key"); key && key->is_string())
                    keys.emplace(key->as_string());
            }
            for (const auto& [name, item] : *object)
                walk(item);
        } else if (const auto* array = value.if_array()) {
            for (const auto& item : *array)
                walk(item);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(EMBER_SOURCE_DIR "/data/templates")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        boost::json::error_code error;
        const auto document = boost::json::parse(TestSupport::ReadTextFile(entry.path()), error);
        if (!error)
            walk(document);
    }
    for (const auto& key : ownText)
        keys.erase(key);
    return keys;
}

// What the check knows of the texts: of a screen the program filled, or of a template on its own.
const Testing::ScreenTexts& Texts(bool filled) {
    static const Testing::ScreenTexts programs{true, LocalisationKeys()};
    static const Testing::ScreenTexts templates{false, programs.Keys};
    return filled ? programs : templates;
}

const std::vector<Testing::AllowedOverlap>& Allowed() {
    static const auto allowed = Testing::ReadAllowedOverlaps(EMBER_SOURCE_DIR "/tests/apps/ember/screen_check_allowed.txt");
    return allowed;
}

class EveryScenarioScreen : public testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ember-screen-" + GetParam().Name + "-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Settings(const Screen& screen) const {
        return ScreenSettings(dir_, GetParam().Settings, GetParam().Platform, screen);
    }

    // The script without its pointer and touch lines, which the taller run aims itself.
    fs::path UnaimedScript() const {
        const fs::path file = dir_ / "unaimed.jsonl";
        std::ofstream out(file);
        std::istringstream lines(TestSupport::ReadTextFile(Input()));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream one(line);
            const auto events = Platform::Input::ParseScript(one);
            if (events.empty() || !IsAimed(events.front().Event.EventKind)) out << line << '\n';
        }
        return file;
    }

    fs::path Input() const { return std::string(EMBER_SOURCE_DIR "/data/scenarios/") + GetParam().Name + ".jsonl"; }

    // Plays the scenario on the screen, checking the UI the frame before each tap and at the end;
    // each fault once, with the first moment that showed it.
    int Play(const Screen& screen, const fs::path& input, const std::function<void(int32_t, const std::string&)>& beforeTap,
             std::vector<std::string>& report, std::string& errors) {
        std::set<std::string> seen;
        auto check = [&](const std::string& ui, const std::string& when) {
            for (const auto& fault : CheckScreen(ui, SafeAreaOf(screen), Allowed(), Texts(true))) {
                if (seen.insert(fault).second)
                    report.push_back(screen.Name + std::string(", ") + when + ": " + fault);
            }
        };
        std::set<int32_t> taps;
        for (const auto& event : script_) {
            if (IsAimed(event.Event.EventKind)) taps.insert(event.Frame);
        }
        ClientRunOptions options;
        options.Frames = GetParam().Frames;
        options.Dt = GetParam().Dt;
        if (!GetParam().Battle.empty())
            options.Battle = GetParam().Battle;
        if (!GetParam().StartBrambleSiege.empty())
            options.StartBrambleSiege = GetParam().StartBrambleSiege;
        if (!GetParam().SelfBot.empty())
            options.SelfBot = GetParam().SelfBot;
        options.StandInServers = true;
        options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
        options.Settings = Settings(screen);
        options.Input = input;
        options.DumpUi = dir_ / "ui.txt";
        options.AfterFrame = [&](int32_t frame) {
            if (taps.count(frame + 1) == 0) return;
            const std::string ui = Platform::UiDump::Text();
            if (std::any_of(script_.begin(), script_.end(), [&](const auto& e) { return e.Frame == frame + 1 && IsDown(e.Event.EventKind); })) {
                check(ui, "before the tap of frame " + std::to_string(frame + 1));
            }
            beforeTap(frame + 1, ui);
        };
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunClientJob(options, out, err);
        errors = err.str();
        // A shipped file that does not read leaves its screens out: the case would pass unseen.
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) {
            if (line.find("FormatException: Resource file") != std::string::npos) report.push_back(std::string(screen.Name) + ": " + line);
        }
        check(TestSupport::ReadTextFile(dir_ / "ui.txt"), "at the end");
        return status;
    }

    fs::path dir_;
    std::vector<Platform::ScheduledInput> script_ = ReadScript(Input());
};

TEST_P(EveryScenarioScreen, ShowsNoMissingTextNoCoveredControlNoStackedLabelAndNothingOffScreen) {
    std::vector<std::string> report;
    std::string errors;
    // Where each finger's tap landed on the tall screen.
    std::vector<std::optional<Testing::ScreenTarget>> aims(script_.size());
    const int tall = Play(
        Tall, Input(),
        [&](int32_t frame, const std::string& ui) {
            for (size_t i = 0; i < script_.size(); ++i) {
                const auto& event = script_[i];
                if (event.Frame == frame && IsDown(event.Event.EventKind)) {
                    aims[i] = Testing::TapTargetAt(ui, event.Event.Position.x, event.Event.Position.y);
                }
            }
        },
        report, errors);
    ASSERT_EQ(tall, 0) << errors;

    // A finger keeps the offset its tap was moved by until it lifts.
    std::map<int32_t, Platform::Vector2> shift;
    const int taller = Play(
        Taller, UnaimedScript(),
        [&](int32_t frame, const std::string& ui) {
            for (size_t i = 0; i < script_.size(); ++i) {
                auto event = script_[i];
                if (event.Frame != frame || !IsAimed(event.Event.EventKind)) continue;
                const int32_t finger = event.Event.EventKind == Platform::InputEvent::Kind::TouchDown ||
                                               event.Event.EventKind == Platform::InputEvent::Kind::TouchMove ||
                                               event.Event.EventKind == Platform::InputEvent::Kind::TouchUp
                                           ? event.Event.FingerId
                                           : -1;
                if (IsDown(event.Event.EventKind)) {
                    shift[finger] = Platform::Vector2(0, 0);
                    const auto& aim = aims[i];
                    const auto rect = aim ? Testing::RectOf(ui, aim->Path, aim->Occurrence) : std::nullopt;
                    if (aim && rect) {
                        const float u = (event.Event.Position.x - aim->Rect.X) / aim->Rect.Width;
                        const float v = (event.Event.Position.y - aim->Rect.Y) / aim->Rect.Height;
                        shift[finger] = Platform::Vector2(rect->X + u * rect->Width - event.Event.Position.x,
                                                          rect->Y + v * rect->Height - event.Event.Position.y);
                    }
                }
                event.Event.Position = event.Event.Position + shift[finger];
                Platform::Input::Current()->Inject(event.Event);
            }
        },
        report, errors);
    EXPECT_EQ(taller, 0) << errors;

    std::string text;
    for (const auto& line : report) text += "\n  " + line;
    EXPECT_TRUE(report.empty()) << GetParam().Name << ":" << text;
}

std::string ParamName(const testing::TestParamInfo<Scenario>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(ScreenCheck, EveryScenarioScreen,
                         testing::ValuesIn(Split(EveryScenario(), false,
                                                 [](const Scenario& s) { return s.Name; })),
                         ParamName);
// The scenarios whose screens still show faults (screen_check_open.txt): off until mended.
INSTANTIATE_TEST_SUITE_P(DISABLED_ScreenCheckOpen, EveryScenarioScreen,
                         testing::ValuesIn(Split(EveryScenario(), true,
                                                 [](const Scenario& s) { return s.Name; })),
                         ParamName);

// ---- Every shipped screen template on its own ----

// The windows, popups and screens of data/templates/UI, each opened over the loaded lobby where
// the UI manager parents it, with no setup: the layout as it ships, before a controller fills it.
std::vector<std::string> ShippedScreenTemplates() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(EMBER_SOURCE_DIR "/data/templates/UI")) {
        const std::string stem = entry.path().stem().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        if (stem.rfind("UIWindow", 0) != 0 && stem.rfind("UIPopup", 0) != 0 && stem.rfind("UIScreen", 0) != 0) continue;
        // A unit test's own overlay (its class lives in the tests) is no screen of the program.
        const std::string text = TestSupport::ReadTextFile(entry.path());
        if (text.find("\"type\": \"Tests.") != std::string::npos || text.find("\"type\":\"Tests.") != std::string::npos) continue;
        names.insert(stem);
    }
    return {names.begin(), names.end()};
}

class EveryScreenTemplate : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ember-template-" + GetParam() + "-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The faults of the template's screen, each naming the screen.
    void Check(const Screen& screen, std::vector<std::string>& report) {
        constexpr int32_t OpenFrame = 130;
        ClientRunOptions options;
        options.Frames = OpenFrame + 10;
        options.StandInServers = true;
        options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
        options.Settings = ScreenSettings(dir_, "", "", screen);
        options.DumpUi = dir_ / "ui.txt";
        std::string opened;
        options.AfterFrame = [&](int32_t frame) {
            if (frame != OpenFrame) return;
            try {
                const auto canvas = Client::UIManager::Instance()->CoreCanvas();
                if (!canvas) throw std::runtime_error("no core canvas");
                const bool window = GetParam().rfind("UIWindow", 0) == 0 || GetParam().rfind("UIScreen", 0) == 0;
                auto* parent = window ? canvas->WindowsRoot() : canvas->PopupRoot();
                auto engine = Platform::Engine::Current();
                const auto original =
                    std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource(Client::UIManager::GetUIPath(GetParam())));
                if (!original) throw std::runtime_error("not a node template");
                auto& node = engine->Instantiate(*original, parent);
                if (!window) canvas->ReorderPopups(&node);
                opened = node.Name();
            } catch (const std::exception& error) {
                report.push_back(std::string(screen.Name) + ": cannot open: " + error.what());
            }
        };
        std::ostringstream out;
        std::ostringstream err;
        if (RunClientJob(options, out, err) != 0) report.push_back(std::string(screen.Name) + ": the run failed: " + err.str());
        if (opened.empty()) return;
        for (const auto& fault : CheckScreen(TestSupport::ReadTextFile(dir_ / "ui.txt"), SafeAreaOf(screen),
                                             Allowed(), Texts(false))) {
            report.push_back(std::string(screen.Name) + ": " + fault);
        }
    }

    fs::path dir_;
};

TEST_P(EveryScreenTemplate, ShowsNoMissingTextNoCoveredControlNoStackedLabelAndNothingOffScreen) {
    std::vector<std::string> report;
    Check(Tall, report);
    Check(Taller, report);
    std::string text;
    for (const auto& line : report) text += "\n  " + line;
    EXPECT_TRUE(report.empty()) << GetParam() << ":" << text;
}

INSTANTIATE_TEST_SUITE_P(ScreenCheck, EveryScreenTemplate,
                         testing::ValuesIn(Split(ShippedScreenTemplates(), false,
                                                 [](const std::string& t) { return t; })),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
// The templates that still show faults (screen_check_open.txt): off until mended.
INSTANTIATE_TEST_SUITE_P(DISABLED_ScreenCheckOpen, EveryScreenTemplate,
                         testing::ValuesIn(Split(ShippedScreenTemplates(), true,
                                                 [](const std::string& t) { return t; })),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// ---- Every piece of art the shipped data names ----

// The file stems of a bundle's folder, in lower case, as its rows name them.
std::set<std::string> BundleAssets(const fs::path& folder) {
    std::set<std::string> stems;
    if (!fs::is_directory(folder))
        return stems;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::string stem = entry.path().stem().string();
        std::transform(stem.begin(), stem.end(), stem.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        stems.insert(stem);
    }
    return stems;
}

boost::json::object ConfigTable(const std::string& name) {
    return boost::json::parse(
               TestSupport::ReadTextFile(EMBER_SOURCE_DIR "/data/configs/common/" + name + ".json"))
        .as_object();
}

// A member that names a sprite, an icon or a template by its path under data/templates.
bool NamesArt(std::string_view member) {
    std::string lower(member);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("sprite") != std::string::npos || lower.find("icon") != std::string::npos ||
           lower.find("template") != std::string::npos || lower.find("prefab") != std::string::npos;
}

TEST(ShippedArt, EverySpriteIconAndTemplateTheDataNamesShips) {
    const fs::path templates = EMBER_SOURCE_DIR "/data/templates";
    std::vector<std::string> missing;
    // The resource rows name files under data/templates.
    for (const auto& [key, row] : ConfigTable("resource")) {
        const auto* path = row.as_object().if_contains("TemplatePath");
        if (!path || !path->is_string())
            continue;
        if (!fs::exists(templates / (std::string(path->as_string()) + ".json"))) {
            missing.push_back(
                Ember::Format("resource.json: row \"{0}\" names \"{1}\", which is not under data/templates",
                              std::string_view(key), std::string_view(path->as_string())));
        }
    }
    // The bundle rows name an asset of their bundle's folder.
    const auto bundles = ConfigTable("bundle");
    for (const char* table : {"resourceBundleSprite", "resourceBundleTemplate"}) {
        std::map<std::string, std::set<std::string>> assets;
        for (const auto& [key, value] : ConfigTable(table)) {
            const auto& row = value.as_object();
            const std::string bundle(row.at("Bundle").as_string());
            std::string path(row.at("Path").as_string());
            const auto* folder = bundles.if_contains(bundle);
            if (!folder) {
                missing.push_back(
                    Ember::Format("{0}.json: row \"{1}\" names the bundle \"{2}\", which is none", table,
                                  std::string_view(key), bundle));
                continue;
            }
            const std::string name(folder->as_object().at("Name").as_string());
            if (assets.count(name) == 0)
                assets[name] = BundleAssets(fs::path(EMBER_SOURCE_DIR "/data/bundles") / name);
            std::transform(path.begin(), path.end(), path.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (assets[name].count(path) == 0) {
                missing.push_back(Ember::Format(
                    "{0}.json: row \"{1}\" names \"{2}\", which is not in data/bundles/{3}", table,
                    std::string_view(key), std::string_view(row.at("Path").as_string()), name));
            }
        }
    }
    // A template's or config row's member that names art by a path of one of data/templates'
    // folders (the config rows name most art by a row of the tables above, which the data check
    // resolves).
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(templates)) {
        if (entry.is_directory())
            folders.insert(entry.path().filename().string());
    }
    std::function<void(const boost::json::value&, std::string_view, const std::string&)> walk =
        [&](const boost::json::value& value, std::string_view member, const std::string& file) {
            if (const auto* object = value.if_object()) {
                for (const auto& [name, item] : *object)
                    walk(item, name, file);
            } else if (const auto* array = value.if_array()) {
                for (const auto& item : *array)
                    walk(item, member, file);
            } else if (const auto* text = value.if_string(); text && NamesArt(member)) {
                const std::string path(*text);
                const size_t slash = path.find('/');
                if (slash != std::string::npos && folders.count(path.substr(0, slash)) > 0 &&
                    !fs::exists(templates / (path + ".json"))) {
                    missing.push_back(Ember::Format(
                        "{0}: {1} names \"{2}\", which is not under data/templates", file, member, path));
                }
            }
        };
    const fs::path configs = EMBER_SOURCE_DIR "/data/configs";
    for (const fs::path& root : {templates, configs}) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // The resource rows are checked above, with paths of any folder.
            if (!entry.is_regular_file() || entry.path().extension() != ".json" ||
                entry.path() == configs / "common" / "resource.json")
                continue;
            boost::json::error_code error;
            const auto document = boost::json::parse(TestSupport::ReadTextFile(entry.path()), error);
            if (!error)
                walk(document, "", fs::relative(entry.path(), EMBER_SOURCE_DIR).generic_string());
        }
    }
    std::string text;
    for (const auto& line : missing)
        text += "\n  " + line;
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing:" << text;
}

// What a sprite shows is its region of its texture: a region past the texture's edge holds no
// pixels of it, and copying such an atlas frame out fails.
TEST(ShippedArt, EverySpriteCutsItsRegionFromInsideItsTexture) {
    Platform::RegisterPlatformAssetTypes();
    std::vector<fs::path> folders{EMBER_SOURCE_DIR "/data/templates"};
    for (const auto& entry : fs::directory_iterator(EMBER_SOURCE_DIR "/data/bundles")) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    std::sort(folders.begin() + 1, folders.end());
    std::vector<std::string> faults;
    size_t sprites = 0;
    for (const auto& folder : folders) {
        // A bundle's sprites name a texture of their own bundle.
        Platform::ResourceStore store(folder);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json")
                continue;
            boost::json::error_code error;
            const auto document = boost::json::parse(TestSupport::ReadTextFile(entry.path()), error);
            const auto* object = document.if_object();
            const auto* type = object ? object->if_contains("type") : nullptr;
            if (!type || (*type != "Platform.Sprite" && *type != "Platform.SpriteAtlas"))
                continue;
            const std::string file = fs::relative(entry.path(), EMBER_SOURCE_DIR).generic_string();
            auto path = fs::relative(entry.path(), folder);
            path.replace_extension();
            std::vector<std::pair<std::string, const Platform::Sprite*>> cuts;
            std::shared_ptr<const Platform::Resource> resource;
            try {
                resource = store.Load(path.generic_string());
            } catch (const std::exception& e) {
                faults.push_back(file + ": cannot read: " + e.what());
                continue;
            }
            if (const auto* sprite = dynamic_cast<const Platform::Sprite*>(resource.get()))
                cuts.emplace_back("the sprite", sprite);
            if (const auto* atlas = dynamic_cast<const Platform::SpriteAtlas*>(resource.get())) {
                for (const auto& frame : atlas->Frames)
                    cuts.emplace_back("the frame \"" + frame.first + "\"", atlas->GetSprite(frame.first).get());
            }
            for (const auto& [what, sprite] : cuts) {
                ++sprites;
                if (!sprite || !sprite->Texture) {
                    faults.push_back(file + ": " + what + " has no texture");
                    continue;
                }
                const auto& rect = sprite->TextureRect;
                const auto& texture = *sprite->Texture;
                if (rect.width <= 0 || rect.height <= 0 || rect.XMin() < 0 || rect.YMin() < 0 ||
                    rect.XMax() > static_cast<float>(texture.Width) || rect.YMax() > static_cast<float>(texture.Height)) {
                    faults.push_back(Ember::Format("{0}: {1} cuts [{2}, {3}, {4}, {5}] from a {6} x {7} texture", file,
                                                   what, rect.x, rect.y, rect.width, rect.height, texture.Width,
                                                   texture.Height));
                }
            }
        }
    }
    EXPECT_GT(sprites, 0u) << "the check read the sprites";
    std::string text;
    for (const auto& line : faults)
        text += "\n  " + line;
    EXPECT_TRUE(faults.empty()) << faults.size() << " outside:" << text;
}

// ---- Every scroll view of every shipped template ----

// A template or scene file: the folder its store reads (data/templates, or a bundle's folder)
// and its resource path there.
struct ShippedTemplate {
    fs::path Folder;
    std::string Path;
};

std::vector<ShippedTemplate> ShippedTemplates() {
    std::vector<ShippedTemplate> found;
    const auto collect = [&found](const fs::path& folder) {
        std::set<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            boost::json::error_code error;
            const auto document = boost::json::parse(TestSupport::ReadTextFile(entry.path()), error);
            const auto* object = document.if_object();
            const auto* type = object ? object->if_contains("type") : nullptr;
            if (!type || !type->is_string() || (*type != "Platform.NodeTemplate" && *type != "Platform.SceneAsset")) continue;
            auto path = fs::relative(entry.path(), folder);
            path.replace_extension();
            paths.insert(path.generic_string());
        }
        for (const auto& path : paths) found.push_back({folder, path});
    };
    collect(EMBER_SOURCE_DIR "/data/templates");
    std::set<fs::path> bundles;
    for (const auto& entry : fs::directory_iterator(EMBER_SOURCE_DIR "/data/bundles")) {
        if (entry.is_directory()) bundles.insert(entry.path());
    }
    for (const auto& bundle : bundles) collect(bundle);
    return found;
}

class EveryShippedTemplate : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ember-scroll-views-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(EveryShippedTemplate, ClipsEachScrollViewToItsViewportWhichTakesADragAnywhere) {
    // Read inside a run of the program, where every component type the templates name is known.
    constexpr int32_t CheckFrame = 130;
    const auto templates = ShippedTemplates();
    std::vector<std::string> report;
    size_t read = 0;
    ClientRunOptions options;
    options.Frames = CheckFrame + 1;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = ScreenSettings(dir_, "", "", Tall);
    options.AfterFrame = [&](int32_t frame) {
        if (frame != CheckFrame) return;
        // The types of the visibility check's scene, and of the start-up animation's template,
        // which the client run does not know.
        DevTools::RegisterFormationsVisibilityTypes();
        Platform::ResourceTypes::Register<Client::UIEffectInitialAnimation>();
        const fs::path builtIn = EMBER_SOURCE_DIR "/data/templates";
        std::map<fs::path, std::unique_ptr<Platform::ResourceStore>> bundles;
        for (const auto& shipped : templates) {
            const std::string file = fs::relative(shipped.Folder / (shipped.Path + ".json"), EMBER_SOURCE_DIR).generic_string();
            try {
                std::shared_ptr<const Platform::Resource> resource;
                if (shipped.Folder == builtIn) {
                    resource = Platform::Engine::Current()->LoadResource(shipped.Path);
                } else {
                    auto& store = bundles[shipped.Folder];
                    if (!store) store = std::make_unique<Platform::ResourceStore>(shipped.Folder);
                    resource = store->Load(shipped.Path);
                }
                const Platform::NodeTemplate* original = dynamic_cast<const Platform::NodeTemplate*>(resource.get());
                if (const auto* scene = dynamic_cast<const Platform::SceneAsset*>(resource.get())) original = &scene->Contents;
                if (!original) throw std::runtime_error("neither a template nor a scene");
                for (const auto& fault : Testing::CheckScrollViews(*original)) report.push_back(file + ": " + fault);
                ++read;
            } catch (const std::exception& error) {
                // A unit test's own template (its classes live in the tests) is none of the program's.
                const std::string what = error.what();
                if (what.find("unknown component type \"Tests.") != std::string::npos) {
                    ++read;
                    continue;
                }
                report.push_back(file + ": cannot read: " + what);
            }
        }
    };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str();
    EXPECT_EQ(read, templates.size()) << "the check ran in the run";
    std::string text;
    for (const auto& line : report) text += "\n  " + line;
    EXPECT_TRUE(report.empty()) << text;
}

// ---- Every two-half button of the shipped templates ----

const boost::json::object* ComponentOf(const boost::json::object& node, std::string_view type) {
    if (const auto* components = node.if_contains("components")) {
        for (const auto& component : components->as_array()) {
            if (component.as_object().at("type").as_string() == type)
                return &component.as_object();
        }
    }
    return nullptr;
}

// The button style switcher lays its two halves over its button: each from the button's top to
// its bottom, where what a half keeps of its own height makes it taller than the button, and half
// as wide, the second mirrored. A half that is the button itself moves and mirrors the button
// instead, shrinking it each frame; a switcher short of a half applies no style at all. The
// templates of screens no scenario shows (the clans page's create tab, the chat's revenge rows,
// the developer editors) are read here too.
TEST(ShippedTemplates, EveryStyledButtonHasTwoHalvesOfItsOwnAtItsHeight) {
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(EMBER_SOURCE_DIR "/data/templates")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        const std::string file = fs::relative(entry.path(), EMBER_SOURCE_DIR).generic_string();
        const auto document = boost::json::parse(TestSupport::ReadTextFile(entry.path())).as_object();
        // A template's references start below its root (whose own path is ""), a scene's at its
        // top nodes.
        boost::json::array top;
        const boost::json::object* root = nullptr;
        if (const auto* one = document.if_contains("root")) {
            root = &one->as_object();
            if (const auto* children = root->if_contains("children"))
                top = children->as_array();
        } else if (const auto* roots = document.if_contains("roots")) {
            top = roots->as_array();
        } else {
            continue;
        }
        const auto find = [&top](const std::string& path) -> const boost::json::object* {
            const boost::json::array* children = &top;
            const boost::json::object* found = nullptr;
            for (size_t from = 0; from <= path.size();) {
                const size_t slash = std::min(path.find('/', from), path.size());
                const std::string_view name = std::string_view(path).substr(from, slash - from);
                found = nullptr;
                if (!children)
                    return nullptr;
                for (const auto& child : *children) {
                    if (child.as_object().at("name").as_string() == name) {
                        found = &child.as_object();
                        break;
                    }
                }
                if (!found)
                    return nullptr;
                const auto* next = found->if_contains("children");
                children = next ? &next->as_array() : nullptr;
                from = slash + 1;
            }
            return found;
        };
        std::function<void(const boost::json::object&, const std::string&)> walk =
            [&](const boost::json::object& node, const std::string& path) {
                const auto* switcher = ComponentOf(node, "Client.UIButtonStyleSwitcher");
                for (const char* half : {"_imageBackground1", "_imageBackground2"}) {
                    if (!switcher)
                        break;
                    const auto* named = switcher->if_contains("members");
                    const auto* ref = named ? named->as_object().if_contains(half) : nullptr;
                    if (!ref) {
                        faults.push_back(file + ": " + (path.empty() ? "(root)" : path) + " names no " + half);
                        continue;
                    }
                    const std::string target(ref->as_string());
                    const std::string where =
                        file + ": " + (path.empty() ? "(root)" : path) + " " + half + " \"" + target + "\"";
                    const size_t slash = target.rfind('/');
                    const std::string head = slash == std::string::npos ? std::string() : target.substr(0, slash);
                    if (target == path || target.empty() || path.rfind(target + "/", 0) == 0) {
                        faults.push_back(where + " is the button itself or holds it, not a half of it");
                        continue;
                    }
                    const auto* found = find(target);
                    if (!found || head != path) {
                        faults.push_back(where + " is none of the button's children");
                        continue;
                    }
                    const auto* rect = ComponentOf(*found, "Platform.RectTransform");
                    const auto* members = rect ? rect->if_contains("members") : nullptr;
                    const auto* size = members ? members->as_object().if_contains("sizeDelta") : nullptr;
                    // A rect made without a size is 100 by 100.
                    const double height = size ? size->as_array().at(1).to_number<double>() : 100.0;
                    if (height != 0.0)
                        faults.push_back(
                            Ember::Format("{0} keeps {1} of its own height beyond the button's", where, height));
                }
                if (const auto* children = node.if_contains("children")) {
                    for (const auto& child : children->as_array()) {
                        const std::string name(child.as_object().at("name").as_string());
                        walk(child.as_object(), path.empty() ? name : path + "/" + name);
                    }
                }
            };
        if (root) {
            walk(*root, "");
        } else {
            for (const auto& node : top)
                walk(node.as_object(), std::string(node.as_object().at("name").as_string()));
        }
    }
    std::string text;
    for (const auto& line : faults)
        text += "\n  " + line;
    EXPECT_TRUE(faults.empty()) << text;
}

}  // namespace
}  // namespace Ember::ScreenSweepTests
