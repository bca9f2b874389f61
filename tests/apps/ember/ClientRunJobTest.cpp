// The headless client run: its arguments, the settings file, and what it prints.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <sys/stat.h>

#include "../../support/DamagedJson.h"
#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/UpdateManager.h"
#include "client/startup/EntryPoint.h"
#include "client/util/SecurityHelper.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/storage/DurableFile.h"
#include "standins/StartupStandIns.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

// Parses the options in small groups. ASSERT_TRUE on Options comes before the fields are read,
// because Options is empty when parsing was refused and reading through it would be undefined. The
// parser's Error is streamed, so a refusal shows its reason in the test output.
TEST(ClientRunArgumentsTest, EveryOption) {
    const auto parsed =
        ParseClientRunArguments({"--frames", "50", "--dt", "0.05", "--trace", "--settings", "client.json"});
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    EXPECT_EQ(parsed.Options->Frames, 50);
    EXPECT_EQ(parsed.Options->Dt, 0.05);
    EXPECT_TRUE(parsed.Options->Trace);
    EXPECT_EQ(parsed.Options->Settings, fs::path("client.json"));
    const auto ui = ParseClientRunArguments({"--frames", "5", "--input", "in.jsonl", "--dump-ui", "ui.txt"});
    ASSERT_TRUE(ui.Options) << ui.Error;
    EXPECT_EQ(ui.Options->Input, fs::path("in.jsonl"));
    EXPECT_EQ(ui.Options->DumpUi, fs::path("ui.txt"));
    const auto standIns = ParseClientRunArguments({"--frames", "400", "--stand-in-servers"});
    ASSERT_TRUE(standIns.Options) << standIns.Error;
    EXPECT_TRUE(standIns.Options->StandInServers);
    const auto battle = ParseClientRunArguments({"--frames", "700", "--battle", "campaign_valley"});
    ASSERT_TRUE(battle.Options) << battle.Error;
    EXPECT_EQ(battle.Options->Battle, std::optional<std::string>("campaign_valley"));
    EXPECT_FALSE(battle.Options->Compare);
    // The same battle is parsed without and then with --compare, so the flag is shown to be off
    // until it is given. Without --battle it is refused, as the table in the next test shows.
    const auto compared = ParseClientRunArguments({"--frames", "700", "--battle", "campaign_valley", "--compare"});
    ASSERT_TRUE(compared.Options) << compared.Error;
    EXPECT_TRUE(compared.Options->Compare);
    const auto plain = ParseClientRunArguments({"--frames", "0"});
    ASSERT_TRUE(plain.Options) << plain.Error;
    EXPECT_EQ(plain.Options->Dt, 0.02);
    EXPECT_FALSE(plain.Options->Trace);
    EXPECT_FALSE(plain.Options->Settings);
    EXPECT_FALSE(plain.Options->StandInServers);
    EXPECT_FALSE(plain.Options->Battle);
    // --help is accepted on its own, without --frames, while an empty argument list is refused.
    EXPECT_TRUE(ParseClientRunArguments({"--help"}).Options->Help);
    const auto device = ParseClientRunArguments({"--frames", "5", "--persistent", "my-device"});
    ASSERT_TRUE(device.Options) << device.Error;
    EXPECT_EQ(device.Options->PersistentDir, fs::path("my-device"));
    EXPECT_FALSE(plain.Options->PersistentDir);
    // Without --data the folder is the installed one, so DataDir holds a value in a plain run.
    // PersistentDir differs: it stays empty, which lets the run tell a chosen device folder from
    // one it has to make.
    EXPECT_EQ(plain.Options->DataDir, InstalledDataFolder());
    const auto data = ParseClientRunArguments({"--frames", "5", "--data", "my-data"});
    ASSERT_TRUE(data.Options) << data.Error;
    EXPECT_EQ(data.Options->DataDir, fs::path("my-data"));
}

// A refusal has two halves that callers can rely on: Options is empty and Error is not. Both are
// checked for each row, with the arguments printed on failure.
TEST(ClientRunArgumentsTest, UnusableArgumentsAreRefusedWithAReason) {
    // The rows cover a missing value, an empty one and one of the wrong form. 3000000000 is a
    // number but lies beyond 2147483647, the largest signed 32-bit integer. "0.02s" starts as a
    // number, so a reader that stops at the first odd character would take it. "inf" is a
    // floating-point text that standard parsers accept, and it is still refused. A battle is a
    // bare name: relative and absolute paths are both turned down.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--frames", "3000000000"},
        {"--frames"},
        {"--frames", "5", "--dt", "0"},
        {"--frames", "5", "--dt", "-0.02"},
        {"--frames", "5", "--dt", "inf"},
        {"--frames", "5", "--dt", "0.02s"},
        {"--frames", "5", "--settings"},
        {"--frames", "5", "--input"},
        {"--frames", "5", "--dump-ui"},
        {"--frames", "5", "extra"},
        {"--frames", "5", "--compare"},
        {"--frames", "5", "--persistent"},
        {"--frames", "5", "--persistent", ""},
        {"--frames", "5", "--data"},
        {"--frames", "5", "--data", ""},
        {"--frames", "5", std::string(300, 'x')},
        {"--frames", "5", "--battle", "../campaign_valley"},
        {"--frames", "5", "--battle", "/tmp/campaign_valley"},
        {"--frames", "5", "--battle", ""},
    };
    for (const auto& args : cases) {
        const auto parsed = ParseClientRunArguments(args);
        EXPECT_FALSE(parsed.Options) << testing::PrintToString(args);
        EXPECT_FALSE(parsed.Error.empty()) << testing::PrintToString(args);
        // What is echoed of an argument is cut.
        EXPECT_LT(parsed.Error.size(), 260U) << parsed.Error;
    }
}

// Fixture for runs of RunClientJob with a small client set up by the test. It gives each test a
// folder for settings, input and dump files, and a Run that checks the exit status and returns the
// text that matters for that status.
class ClientRunJobTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Within one process the tests run one after another and TearDown removes the folder, so
        // the same name can be used again.
        dir_ = fs::temp_directory_path() / ("ember-client-run-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary, destroyed at the end of its statement, so the text is flushed and
    // the file closed before the path is returned and a run reads it. Writing a name again
    // replaces the old text. A name with a subfolder needs that folder to exist first.
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }

    // A client that logs once at start, traces every 20th frame and warns at frame 25.
    static void SetUpClient(Platform::HeadlessEngine& engine) {
        // The random number puts the engine's seed into the output: equal seeds print the same
        // line. The tests on repeated bytes and on the seed setting depend on it.
        engine.Log("client started on " + std::to_string(Platform::EngineRandom::Range(0, 1000)));
        // The handle goes to a static member because this function is static and is passed to
        // RunClientJob as a plain callback, with no fixture object to store it in. Run removes the
        // hook afterwards.
        hook_ = engine.AddFrameHook(Platform::FrameStep::Tasks, [&engine] {
            const int32_t frame = Platform::Time::FrameCount();
            if (frame % 20 == 0) {
                Platform::Trace::Write("screen", "tick at " + std::to_string(Platform::Time::RealtimeSinceStartup()));
            }
            if (frame == 25) {
                engine.LogWarning("half way");
            }
        });
    }

    // Returns standard output when status 0 is expected, and the error text otherwise, so callers
    // must pass the status they expect to get the stream they want to search. A wrong status is
    // reported here with the error text, and the test goes on.
    std::string Run(const ClientRunOptions& options, int expected = 0) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunClientJob(options, out, err, SetUpClient), expected) << err.str();
        // Removed after each run because the handle is static and outlives the run; the next run's
        // SetUpClient stores a new one in its place.
        hook_.Remove();
        return expected == 0 ? out.str() : err.str();
    }

    fs::path dir_;
    // Shared by all tests of this fixture, so one hook is tracked at a time. SetUpClient fills it
    // and Run empties it.
    static inline Platform::HookHandle hook_;
};

TEST_F(ClientRunJobTest, PrintsTheConsoleAndTheTraceAsTheyComeAndTheSameBytesTwice) {
    ClientRunOptions options;
    options.Frames = 50;
    options.Trace = true;
    // A fixed seed makes the random number in the start line the same in both runs, which the byte
    // comparison below needs.
    options.Settings = Write("client.json", R"({"platform": {"randomSeed": 42}})");
    const std::string first = Run(options);
    EXPECT_EQ(first, Run(options));

    std::istringstream lines(first);
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);) {
        printed.push_back(line);
    }
    // Five lines for 50 frames: the start line, the tick at frame 20, the warning at 25, the tick
    // at 40 and the closing count. Frame 50 is not a multiple of 20, so no third tick comes. Trace
    // and console lines share one stream in the order they were written. ASSERT stops here on
    // another count, before the indexing below.
    ASSERT_EQ(printed.size(), 5u) << first;
    EXPECT_TRUE(printed[0].starts_with("client started on ")) << printed[0];
    // Frame 20 at the default 0.02 s gives 20 * 0.02 = 0.4, and std::to_string prints six
    // decimals. The number in brackets is the frame.
    EXPECT_EQ(printed[1], "[20] screen: tick at 0.400000");
    EXPECT_EQ(printed[2], "warning: half way");
    EXPECT_EQ(printed[3], "[40] screen: tick at 0.800000");
    EXPECT_EQ(printed[4], "client: 50 frames");

    // With the trace off the tick lines go but the console's warning stays. The settings are
    // dropped too, so the start line may differ, and the check looks for single pieces instead of
    // comparing whole outputs.
    options.Trace = false;
    options.Settings.reset();
    const std::string quiet = Run(options);
    EXPECT_EQ(quiet.find("[20]"), std::string::npos);
    EXPECT_NE(quiet.find("warning: half way\n"), std::string::npos);
}

TEST_F(ClientRunJobTest, InputFromTheFileReachesTheUiAndTheDumpRepeats) {
    ClientRunOptions options;
    options.Frames = 5;
    // The point 540,960 is the middle of the 1080 by 1920 canvas, where the button lies. Down and
    // up at the same point on successive frames make one click.
    options.Input = Write("input.jsonl", "{\"frame\": 2, \"event\": \"pointerDown\", \"x\": 540, \"y\": 960}\n"
                                         "{\"frame\": 3, \"event\": \"pointerUp\", \"x\": 540, \"y\": 960}\n");
    options.DumpUi = dir_ / "ui.txt";
    // A canvas with one button that logs its clicks.
    const auto withButton = [](Platform::HeadlessEngine& engine) {
        auto& canvas = engine.CreateNode("Root");
        engine.AddComponent(canvas, std::make_shared<Platform::Canvas>());
        engine.AddComponent(canvas, std::make_shared<Platform::RectTransform>());
        auto& node = engine.CreateNode("Play");
        engine.SetParent(node, &canvas, false);
        engine.AddComponent(node, std::make_shared<Platform::RectTransform>());
        engine.AddComponent(node, std::make_shared<Platform::Image>());
        auto button = std::make_shared<Platform::Button>();
        engine.AddComponent(node, button);
        // The handler needs the component itself, so the button is held in a local shared pointer
        // while the engine is given it as well. The engine is captured by reference, which holds
        // because clicks come while the run is going on.
        button->AddOnClick([&engine] { engine.Log("play clicked"); });
    };
    // Gives back the printed text and the dump together, so comparing two results covers both. The
    // dump path is the same each time, and it is read after the run has returned.
    const auto run = [&] {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunClientJob(options, out, err, withButton), 0) << err.str();
        std::ifstream in(*options.DumpUi, std::ios::binary);
        std::stringstream dump;
        dump << in.rdbuf();
        return std::make_pair(out.str(), dump.str());
    };
    const auto first = run();
    // The comparison is exact, so it shows that the press and release gave one click, not two, and
    // that nothing else was printed.
    EXPECT_EQ(first.first, "play clicked\nclient: 5 frames\n");
    // The first line is the client's own canvas, the other two come from the test. The button's
    // transform is left at its defaults, which gives 100 by 100 around the parent's middle: 540 -
    // 50 = 490 and 960 - 50 = 910.
    EXPECT_EQ(first.second, "Canvas [Canvas CanvasScaler] rect=0,0,1080,1920 scale=1\n"
                            "Root [Canvas] rect=0,0,1080,1920 scale=1\n"
                            "Root/Play [Image Button] rect=490,910,100,100 sprite=none color=1,1,1,1 interactable=true\n");
    EXPECT_EQ(first, run());

    // An empty run shows only the client's root canvas.
    options.Input.reset();
    std::ostringstream out;
    std::ostringstream errors;
    // An empty set-up function is not the same as leaving the argument out. Here nothing is added
    // to the scene; StartupRunTest leaves the argument out and gets the start-up scene with its
    // loader queue.
    ASSERT_EQ(RunClientJob(options, out, errors, {}), 0) << errors.str();
    std::ifstream empty(*options.DumpUi, std::ios::binary);
    std::stringstream emptyDump;
    emptyDump << empty.rdbuf();
    EXPECT_EQ(emptyDump.str(), "Canvas [Canvas CanvasScaler] rect=0,0,1080,1920 scale=1\n");

    options.Input = Write("bad.jsonl", "{\"frame\": 1, \"event\": \"back\"}\n{\"frame\": 2, \"event\": \"jump\"}\n");
    const std::string err = Run(options, 2);
    EXPECT_TRUE(err.starts_with("ember: ")) << err;
    EXPECT_NE(err.find("input line 2"), std::string::npos) << err;
    options.Input = dir_ / "missing.jsonl";
    EXPECT_NE(Run(options, 2).find("cannot read the input file"), std::string::npos);
}

// The client's timers in a run: registered before the first frame, a timer of one second at
// 0.125 s a frame is active from the end of frame 1 and fires on the 7th frame after that, then
// on every 8th: the run's frames 7, 15 and 23 counted from 0, which the frame count numbers
// from 1.
TEST_F(ClientRunJobTest, ARepeatingTimerWritesItsLineEverySecond) {
    ClientRunOptions options;
    // 24 frames is the least that shows the third tick, which comes at frame 24 itself. A timer
    // that drifted by one frame would lose that line.
    options.Frames = 24;
    // 0.125 is a power of two, so it has an exact binary form and eight frames add up to exactly
    // one second. A step such as 0.02 carries rounding that could move a tick by a frame.
    options.Dt = 0.125;
    const auto withTimer = [](Platform::HeadlessEngine& engine) {
        // Called first so that its "Creating instance" line comes before the timer service's, as
        // the expected text has it.
        Client::UpdateManager::Instance();
        // The -1 stands where a repeat count would run out: the timer goes on for as long as the
        // run does, with ticks at 8, 16 and 24.
        Client::CentralizedTimerService::Instance()->RegisterEntry(
            Client::CentralizedTimerService::Second,
            [&engine] { engine.Log("timer tick at frame " + std::to_string(Platform::Time::FrameCount())); }, -1,
            "Tick", false);
    };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err, withTimer), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Creating instance of UpdateManager\n"
              "Creating instance of CentralizedTimerService\n"
              "timer tick at frame 8\n"
              "timer tick at frame 16\n"
              "timer tick at frame 24\n"
              "client: 24 frames\n");
}

// Trace is off and there is one frame, so the random number in the start line is the one part of
// the output that can differ between runs. The seeds are fixed, so the inequality gives the same
// result each time.
TEST_F(ClientRunJobTest, TheSettingsSeedTheEngine) {
    ClientRunOptions options;
    options.Frames = 1;
    options.Settings = Write("a.json", R"({"platform": {"randomSeed": 1}})");
    const std::string one = Run(options);
    options.Settings = Write("b.json", R"({"platform": {"randomSeed": 2}})");
    EXPECT_NE(one, Run(options));
    // An empty settings object and no settings file at all must act alike. Equal output also shows
    // that the default seed is the same from run to run.
    options.Settings = Write("c.json", R"({})");
    const std::string defaults = Run(options);
    options.Settings.reset();
    EXPECT_EQ(defaults, Run(options));
}

TEST_F(ClientRunJobTest, AnUnusableSettingsFileStopsTheRunWithStatusTwo) {
    // Taken before the refused runs and compared at the end, so the test holds whatever engine an
    // earlier test left current.
    const auto before = Platform::Engine::Current();
    // An empty text in this table marks a file that does not exist, not an empty file. The single
    // space is read to its end, hence column 2, just past it. Misspelled and unknown members are
    // refused rather than skipped, so a typing error such as "platfrom" cannot leave a default in
    // force unseen. "sixsix" is one character short of seven.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "cannot read the settings file"},
        {" ", "not JSON: line 1, column 2: incomplete JSON"},
        {"{", "not JSON"},
        {"[]", "must be a JSON object"},
        {R"({"platfrom": {}})", "unknown member \"platfrom\""},
        {R"({"platform": {"randomSeed": "x"}})", "Platform setting \"randomSeed\" must be a 32-bit integer"},
        {R"({"platform": {"seed": 1}})", "Unknown platform setting \"seed\""},
        {R"({"player": {"Salt": "abcdefg"}})", "Unknown player setting \"Salt\""},
        {R"({"player": {"NameSalt": 7}})", "Player setting \"NameSalt\" must be a text"},
        {R"({"player": {"NameSalt": "sixsix"}})", "Player setting \"NameSalt\" must be exactly 7 ASCII characters"},
    };
    for (const auto& [text, message] : cases) {
        ClientRunOptions options;
        options.Frames = 3;
        // For the empty text nothing is written and the path of an absent file is passed. The
        // other rows overwrite the same bad.json.
        options.Settings = text.empty() ? dir_ / "missing.json" : Write("bad.json", text);
        const std::string err = Run(options, 2);
        EXPECT_TRUE(err.starts_with("ember: ")) << err;
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
    EXPECT_EQ(Platform::Engine::Current(), before);  // nothing ran, nothing stayed installed
}

TEST_F(ClientRunJobTest, DamagedSettingsAndInputFilesSayTheFileAndThePlace) {
    auto set = TestSupport::DamagedJsonSet();
    // Added to the shared set because a repeated member is sound to many JSON readers, which keep
    // one of the two. This one has to refuse it and name the member.
    set.push_back({"repeated member", "{\"platform\": {},\n \"platform\": {}}", "member platform: duplicate member"});
    for (const auto& bad : set) {
        ClientRunOptions options;
        options.Frames = 1;
        options.Settings = Write("damaged.json", bad.Text);
        const std::string err = Run(options, 2);
        // Here an empty text is really written, and the empty file has a message of its own. The
        // other texts are reported as not JSON, with a line number after the prefix. The path
        // comes first in both.
        const std::string expected = bad.Text.empty() ? "ember: " + options.Settings->string() + ": the settings file is empty"
                                                      : "ember: " + options.Settings->string() + ": not JSON: line ";
        // The message is cut to 400 characters on failure, since a damaged text may be very long
        // and the output must stay readable.
        EXPECT_TRUE(err.starts_with(expected)) << bad.Name << ": " << err.substr(0, 400);
        if (!bad.Text.empty()) {
            EXPECT_NE(err.find(bad.Fault), std::string::npos) << bad.Name << ": " << err.substr(0, 400);
        }
    }
    ClientRunOptions options;
    options.Frames = 1;
    // The second line is 200000 opening brackets. The reader has to stop at a set depth instead of
    // following them down, which could use up the stack.
    options.Input = Write("input.jsonl", "{\"frame\": 1, \"event\": \"back\"}\n" + std::string(200000, '[') + "\n");
    const std::string err = Run(options, 2);
    EXPECT_TRUE(err.starts_with("ember: " + options.Input->string() + ": input line 2: not JSON: line 1, column 33"))
        << err.substr(0, 400);
    EXPECT_NE(err.find(": too deep"), std::string::npos) << err.substr(0, 400);
}

// The damaged settings files kept in tests/apps/ember/damaged/settings: each is refused when it is
// read, before anything runs, naming the file and the member with what it takes.
TEST_F(ClientRunJobTest, DamagedSettingsFilesAreRefusedAtReadNamingTheFileAndTheMember) {
    // The folder is found from the source tree through a build definition, so the test does not
    // depend on the directory it is started in.
    const fs::path folder = fs::path(EMBER_SOURCE_DIR) / "tests/apps/ember/damaged/settings";
    // Pairs a kept file with a part of its message. The save_fixture rows name a settings file
    // that points to a folder beside it, and their message gives the file inside that folder.
    // Numbers beyond 64 bits must be reported as out of range for the setting, not wrapped into a
    // value that happens to fit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"utc_start_far_past.json",
         "Platform setting \"utcStart\" must be an integer of Unix seconds from -62135596800 to 253402300799 (the "
         "years 1 to 9999)"},
        {"utc_start_after_9999.json", "Platform setting \"utcStart\" must be an integer of Unix seconds from"},
        {"platform_name_unknown.json", "Platform setting \"platformName\" must be one of \"android\", \"ios\""},
        {"random_seed_beyond_64_bits.json", "Platform setting \"randomSeed\" must be a 32-bit integer"},
        {"name_salt_short.json", "Player setting \"NameSalt\" must be exactly 7 ASCII characters"},
        {"player_not_object.json", "\"player\" must be a JSON object"},
        {"settings_not_object.json", "\"settings\" must be a JSON object"},
        {"handshake_flags_beyond_64_bits.json", "Stand-in setting \"handshakeFlags\" must be a flag word"},
        {"roulette_seconds_beyond_64_bits.json",
         "Stand-in setting \"rouletteRun.Seconds\" must be a positive whole number"},
        {"save_fixture_unknown_section.json",
         "unknown_section/noSuchSection.json: no section the game server holds is called \"noSuchSection\" (the "
         "sections: "},
        {"save_fixture_folder_section.json", "folder_section/player.json is a folder, not a file"},
        {"save_fixture_repeated_member.json",
         "repeated_member/player.json must be a JSON object: line 2, column 12, member TimeRider: duplicate member"},
        // Sections their own reader refuses, as the save provider would when the server sends them.
        {"save_fixture_member_wrong_kind.json",
         "member_wrong_kind/arena.json cannot be read: Can't read Nickname: expected a string"},
        {"save_fixture_integer_beyond_64_bits.json",
         "integer_beyond_64_bits/player.json cannot be read: Can't read TimeRider: expected an integer of 64 bits"},
        {"save_fixture_list_item_wrong_kind.json",
         "list_item_wrong_kind/formationData.json cannot be read: Can't read Key: expected a string"},
    };
    std::set<std::string> named;
    for (const auto& [name, message] : cases) {
        ClientRunOptions options;
        options.Frames = 1;
        options.Settings = folder / name;
        const std::string err = Run(options, 2);
        // The settings file's path has to lead the message, even where the fault lies in a fixture
        // folder. The table's text may stand anywhere after it.
        EXPECT_TRUE(err.starts_with("ember: " + options.Settings->string() + ": ")) << name << ": " << err;
        EXPECT_NE(err.find(message), std::string::npos) << name << ": " << err;
        named.insert(name);
    }
    // Every kept file is in the table, and every fixture folder through its settings file.
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A folder is matched through its settings file: "folder_section" is looked up as
        // "save_fixture_folder_section.json". Adding a file or folder here without a row in the
        // table makes the test fail.
        const std::string file = entry.path().filename().string();
        EXPECT_TRUE(named.contains(entry.is_directory() ? "save_fixture_" + file + ".json" : file)) << entry.path();
    }
}

// A scripted answer under "standIns" is read with the settings, each part by the reader of the
// answer the stand-ins make of it: a part of the wrong kind stops the run with status 2 before
// anything starts, naming the file and the part.
TEST_F(ClientRunJobTest, AStandInsPartOfTheWrongKindIsRefusedAtReadNamingTheFileAndThePart) {
    // Each pair is one member of "standIns" and the path its message must give. Lists are named
    // down to the item: in race.Local the first item is sound and the second is not, so the path
    // ends in [1]. A part read as one answer is named as a whole, so the fault in b1 of
    // LeagueReward is reported as race.LeagueReward.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("race": {"RaceId": 5})", "race.RaceId"},
        {R"("race": {"RaceConfigId": []})", "race.RaceConfigId"},
        {R"("race": {"GroupIndex": "first"})", "race.GroupIndex"},
        {R"("race": {"LocalLeagueRewardId": {}})", "race.LocalLeagueRewardId"},
        {R"("race": {"GlobalLeagueRewardId": 7})", "race.GlobalLeagueRewardId"},
        {R"("race": {"Local": [{"UserId": "u-1", "Points": 1}, {"UserId": "u-2", "Points": "many"}]})", "race.Local[1]"},
        {R"("race": {"Global": {"UserId": "u-1"}})", "race.Global"},
        {R"("race": {"UserInfos": [{"UserId": 9}]})", "race.UserInfos[0]"},
        {R"("race": {"LeagueReward": {"b1": {"PlaceMinIn": "first"}}})", "race.LeagueReward"},
        {R"("arena": {"Matchmaking": [{"GetPlayerInfoResult": {"Points": "many"}}]})",
         "arena.Matchmaking[0].GetPlayerInfoResult"},
        {R"("arena": {"Matchmaking": [{"GetSeasonInfoResult": {}}, {"GetBattleLimitResult": {"RemainingBattles": true}}]})",
         "arena.Matchmaking[1].GetBattleLimitResult"},
        {R"("arena": {"Matchmaking": [{"GetArenaHistoryResult": {"Battles": [{"IsVictory": "yes"}]}}]})",
         "arena.Matchmaking[0].GetArenaHistoryResult"},
        {R"("arena": {"Matchmaking": [{"GetOpponentsResult": []}]})", "arena.Matchmaking[0].GetOpponentsResult"},
        {R"("arena": {"Matchmaking": [{"NoSuchResult": {}}]})", "arena.Matchmaking[0].NoSuchResult"},
        {R"("arena": {"PrepareBattle": {"BattleToken": 5}})", "arena.PrepareBattle"},
        {R"("arena": {"QuickMatch": {"Formation": []}})", "arena.QuickMatch"},
        {R"("arena": {"FinishBattle": {"UserPoints": "many"}})", "arena.FinishBattle"},
        {R"("mail": {"RaceLetters": [{"mailId": "m-1", "placeLocal": "second"}]})", "mail.RaceLetters[0]"},
        {R"("mail": {"ArenaLetters": [7]})", "mail.ArenaLetters[0]"},
        {R"("mail": {"BossLetters": {}})", "mail.BossLetters"},
        {R"("boss": {"LeaderBoard": [{"UserId": "u-1", "Points": "lots"}]})", "boss.LeaderBoard[0]"},
        {R"("boss": {"UserInfos": [{"Nickname": 5}]})", "boss.UserInfos[0]"},
        {R"("boss": {"BossLeague": {"t1": {"PlaceMinIn": "top"}}})", "boss.BossLeague"},
        {R"("boss": {"BossId": 3})", "boss.BossId"},
        {R"("clan": {"Matching": {"Clans": 5}})", "clan.Matching"},
        {R"("clan": {"Infos": [{"ClanId": "c-1", "Avatar": "shield"}]})", "clan.Infos[0]"},
        {R"("clan": {"ClanId": "c-1", "Members": {"Members": "all"}})", "clan.Members"},
        {R"("clan": {"ClanId": "c-1", "Info": {"AvatarColor": "red"}})", "clan.Info"},
        {R"("clan": {"ClanId": 7})", "clan.ClanId"},
        {R"("promoCodes": {"GIFT": "gold"})", "promoCodes.GIFT"},
    };
    for (const auto& [member, part] : cases) {
        ClientRunOptions options;
        options.Frames = 1;
        options.StandInServers = true;
        // The row's text is a member without its outer braces; they are added here.
        // "{\"standIns\": {" and "}}" close around it to make a whole settings file.
        options.Settings = Write("stand_ins.json", "{\"standIns\": {" + member + "}}");
        const std::string err = Run(options, 2);
        // The quote and space after the part make the match exact. A path that went deeper or
        // stopped short, such as "arena.Matchmaking" for "arena.Matchmaking[0].NoSuchResult",
        // would not pass.
        EXPECT_TRUE(err.starts_with("ember: " + options.Settings->string() + ": Stand-in setting \"" + part + "\" "))
            << member << ": " << err;
    }
}

// What stands in the place of the input file or of a battle record or its command log, kept in
// tests/apps/ember/damaged/client or made here where git cannot keep it (a device, a pipe, a
// dangling link, a file beyond the bound): each is refused when it is read, naming the file,
// before anything runs.
TEST_F(ClientRunJobTest, DamagedInputFilesAndBattleRecordsAreRefusedAtReadNamingTheFile) {
    const fs::path kept = fs::path(EMBER_SOURCE_DIR) / "tests/apps/ember/damaged/client";
    const fs::path made = dir_;
    // The same four damaged things are made for the input file and for the battle record, so both
    // readers are held to the same rules.
    for (const std::string place : {"input/", "battles/"}) {
        const std::string extension = place == "input/" ? ".jsonl" : ".json";
        fs::create_directories(made / place);
        // /dev/zero opens well and has no end, so reading it until the end would not finish. It
        // has to be refused for what it is, before its bytes are read.
        fs::create_symlink("/dev/zero", made / place / ("device" + extension));
        // Opening a pipe for reading normally waits until someone opens it for writing. Nobody
        // does here, so a reader that opened it the plain way would hang the test.
        ASSERT_EQ(::mkfifo((made / place / ("pipe" + extension)).c_str(), 0600), 0);
        fs::create_symlink(made / "absent", made / place / ("dangling" + extension));
        std::ofstream(made / place / ("oversized" + extension)) << "{}";
        // One byte past the bound, the smallest size that must be refused. Growing the file by
        // resize_file spares the test from writing that many bytes.
        fs::resize_file(made / place / ("oversized" + extension), Platform::Storage::MaxOutsideFileBytes + 1);
    }
    // The record itself is an ordinary file, so the refusal has to come from its command log,
    // which is looked for beside it as NAME.commands.json.
    std::ofstream(made / "battles" / "commands_device.json") << "{}";
    fs::create_symlink("/dev/zero", made / "battles" / "commands_device.commands.json");
    struct Case {
        fs::path Folder;
        std::string Place;  // "input/NAME.jsonl" or "battles/NAME"
        std::string Message;  // after "ember: ", DIR standing for the folder
    };
    const std::string bound = std::to_string(Platform::Storage::MaxOutsideFileBytes);
    const std::string input = "cannot read the input file: ";
    const std::string record = "cannot read the battle record: ";
    // Most rows start with "cannot read", since the file could not be taken in at all. The finger
    // row has no such prefix: that file was read, and its second line holds the bad value. Every
    // message must contain DIR, because the loop replaces it.
    const std::vector<Case> cases = {
        {kept, "input/folder_in_place.jsonl", input + "DIR/input/folder_in_place.jsonl is a folder, not a file"},
        {kept, "input/finger_beyond_range.jsonl",
         "DIR/input/finger_beyond_range.jsonl: input line 2: \"finger\" must be a whole number from"},
        {made, "input/device.jsonl", input + "DIR/input/device.jsonl is not a regular file"},
        {made, "input/pipe.jsonl", input + "DIR/input/pipe.jsonl is not a regular file"},
        {made, "input/dangling.jsonl", input + "Could not open DIR/input/dangling.jsonl: No such file or directory"},
        {made, "input/oversized.jsonl", input + "DIR/input/oversized.jsonl is larger than " + bound + " bytes"},
        {kept, "battles/folder_in_place", record + "DIR/battles/folder_in_place.json is a folder, not a file"},
        {kept, "battles/commands_folder_in_place",
         record + "DIR/battles/commands_folder_in_place.commands.json is a folder, not a file"},
        {made, "battles/device", record + "DIR/battles/device.json is not a regular file"},
        {made, "battles/pipe", record + "DIR/battles/pipe.json is not a regular file"},
        {made, "battles/dangling", record + "Could not open DIR/battles/dangling.json: No such file or directory"},
        {made, "battles/oversized", record + "DIR/battles/oversized.json is larger than " + bound + " bytes"},
        {made, "battles/commands_device", record + "DIR/battles/commands_device.commands.json is not a regular file"},
    };
    std::set<fs::path> named;
    for (const auto& c : cases) {
        ClientRunOptions options;
        options.Frames = 1;
        // An input row gives the file's path directly. A battle row gives the folder as the data
        // folder and the bare name as the battle: "battles/device" becomes "device", which the run
        // looks up as battles/device.json under that folder.
        if (c.Place.starts_with("input/")) {
            options.Input = c.Folder / c.Place;
        } else {
            options.DataDir = c.Folder;
            options.Battle = c.Place.substr(std::string("battles/").size());
        }
        std::string expected = "ember: " + c.Message;
        // Replaces the first DIR. If a row had none, find would return npos and replace would
        // throw, so a new row has to carry it.
        expected.replace(expected.find("DIR"), 3, c.Folder.string());
        const std::string err = Run(options, 2);
        EXPECT_TRUE(err.starts_with(expected)) << c.Place << ": " << err;
        named.insert(c.Folder / c.Place);
    }
    // Every kept file is in the table; a command log through its record.
    for (const std::string place : {"input", "battles"}) {
        for (const auto& entry : fs::directory_iterator(kept / place)) {
            std::string file = entry.path().filename().string();
            // Cut at the first dot, a record and its log give the same name:
            // commands_folder_in_place.commands.json becomes commands_folder_in_place, so one row
            // covers both files. Input files keep their extension, as their rows do.
            if (place == "battles") file = file.substr(0, file.find('.'));
            EXPECT_TRUE(named.contains(kept / place / file)) << entry.path();
        }
    }
}

TEST_F(ClientRunJobTest, TheEndsOfTheClockAndALongFixtureNameAreReadSoundly) {
    // The years 1 and 9999 start the engine clock without overflowing it.
    for (const std::string start : {"-62135596800", "253402300799"}) {
        // The two starts are the ends of the range that the settings reader names in its message
        // for utcStart, so both must be accepted.
        ClientRunOptions options;
        options.Frames = 2;
        options.Settings = Write("clock.json", R"({"platform": {"utcStart": )" + start + "}}");
        // The check is inside Run, which expects status 0 here; the returned text is not needed.
        Run(options);
    }
    // A fixture name no folder can have is echoed cut, with its length.
    ClientRunOptions options;
    options.Frames = 1;
    // A ten-million-character name lies far beyond what a file system takes for one folder. The
    // run must report it as not existing with status 2, and the message must not carry the whole
    // name.
    options.Settings = Write("long.json", R"({"saveFixture": ")" + std::string(10'000'000, 'f') + R"("})");
    const std::string err = Run(options, 2);
    EXPECT_LT(err.size(), 2000U) << err.substr(0, 400);
    // 150 characters of the name are kept, then the dots and, in brackets, the full length. The
    // whole error stays under 2000 characters.
    EXPECT_NE(err.find(std::string(150, 'f') + "... ("), std::string::npos) << err.substr(0, 400);
    EXPECT_NE(err.find(" characters) does not exist"), std::string::npos) << err.substr(0, 400);
}

TEST_F(ClientRunJobTest, ThePlayerNameSaltSettingReachesTheDefaultNames) {
    // The salt is held for the whole process and stays in force after a run ends, so this name has
    // to be taken before the run. Tests that run later in the same process see the salt set here.
    const std::string before = Client::SecurityHelper::GetObfuscatedPlayerName("user-1");
    ClientRunOptions options;
    options.Frames = 1;
    options.Settings = Write("salt.json", R"({"player": {"NameSalt": "Qq7Qq7Q"}})");
    Run(options);
    const std::string after = Client::SecurityHelper::GetObfuscatedPlayerName("user-1");
    EXPECT_NE(after, before);
    // Spells out how the name is made: the salt is put after the user id, the MD5 of that text is
    // taken, and the name is drawn from the digest.
    EXPECT_EQ(after, Client::SecurityHelper::NameFromDigest(Client::SecurityHelper::Md5("user-1Qq7Qq7Q")));

    options.Settings = Write("bad.json", R"({"player": {"NameSalt": "toolongsalt"}})");
    const std::string err = Run(options, 2);
    // The refused salt must not be echoed in the message, unlike other faulty values that are
    // shown to help find them.
    EXPECT_EQ(err.find("toolongsalt"), std::string::npos) << err;
    // A refused settings file leaves the earlier salt in force, so a run that stops at reading
    // changes nothing in the process.
    EXPECT_EQ(Client::SecurityHelper::GetObfuscatedPlayerName("user-1"), after);
}

TEST_F(ClientRunJobTest, TheSaveFixtureNamesAFolderOfSectionsBesideTheSettings) {
    fs::create_directories(dir_ / "one_short");
    // The name of a .json file without its extension becomes the section's key: arena.json is read
    // as "arena".
    Write("one_short/arena.json", R"({"Nickname": "Wanderer", "AvatarId": "Infantry"})");
    Write("one_short/modeReminders.json", R"({"Reminders": []})");
    Write("one_short/notes.txt", "not a section");
    // Calls the reader directly, with no run. The fixture name is looked up in the folder of the
    // settings file, not in the working directory.
    const auto settings = ReadClientSettings(Write("fixture.json", R"({"saveFixture": "one_short"})"));
    EXPECT_EQ(settings.SaveFixture, "one_short");
    // Two sections from three files: notes.txt is passed over because it is not a .json file.
    ASSERT_EQ(settings.SaveFixtureSections.size(), 2U);
    EXPECT_EQ(settings.SaveFixtureSections.at("arena").at("Nickname").as_string(), "Wanderer");
    EXPECT_TRUE(settings.SaveFixtureSections.at("modeReminders").contains("Reminders"));

    fs::create_directories(dir_ / "broken");
    Write("broken/arena.json", "[1]");
    // The name must be one plain folder name. A path with "..", an empty text and a number share
    // one message, while a good name with no folder behind it gets another. In "broken" the folder
    // is there but its section is a list instead of an object.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"saveFixture": "../one_short"})", "plain name of a folder"},
        {R"({"saveFixture": ""})", "plain name of a folder"},
        {R"({"saveFixture": 3})", "plain name of a folder"},
        {R"({"saveFixture": "absent"})", "does not exist"},
        {R"({"saveFixture": "broken"})", "arena.json must be a JSON object"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ReadClientSettings(Write("bad.json", text));
            // Reached when the reader threw nothing, which is a failure for these texts. An
            // exception of another type is not caught below, and the test framework reports it as
            // a failure too.
            ADD_FAILURE() << text;
        } catch (const Ember::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Ember

namespace Ember {
namespace {

// The start-up scene as the program runs it, over the built package stand-in.
class StartupRunTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ember-startup-run-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // The framework builds a new fixture object for each test, so a test may change these
        // options without touching the next one.
        options.Frames = 60;
        // The package is looked for beside the program's binary, so it has to be built before
        // these tests run.
        options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A settings file pointing the run at the stand-ins.
    fs::path StandInSettings(const StandIns::StartupStandIns& standIns, const std::string& salt = "SALT-0001") {
        const fs::path file = dir_ / "standins.settings.json";
        std::ofstream(file) << R"({"platform": {"randomSeed": 7}, "settings": {"credentials.AuthUrl": ")"
                            << standIns.AuthUrl() << R"(", "credentials.HandshakeUrl": ")" << standIns.HandshakeUrl()
                            << R"(", "auth.LocalTokenSalt": ")" << salt << R"("}})";
        return file;
    }

    // Leaves out the set-up argument, so the program's own start-up scene runs. The status is
    // returned instead of checked, because several tests expect 1 or 2. Both texts are replaced on
    // each call.
    int Run(std::string& printed, std::string& errors) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunClientJob(options, out, err);
        printed = out.str();
        errors = err.str();
        return status;
    }

    // Gives the last line without its newline. For "a\nbc\n" the last character that is not a
    // newline is at 3 and the newline before it at 1, so it takes 2 characters from 2: "bc". On
    // empty text both searches give npos, the length npos + 1 wraps to 0, and the result is empty.
    static std::string LastLine(const std::string& text) {
        const auto end = text.find_last_not_of('\n');
        const auto start = text.rfind('\n', end);
        return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    }

    fs::path dir_;
    ClientRunOptions options;
};

TEST_F(StartupRunTest, TheLoaderQueueFinishesAndTheLoadingScreenIsInTheDump) {
    StandIns::StartupStandIns standIns;
    // The loading screen goes a second (50 frames) after the queue has finished.
    options.Frames = 60;
    options.Settings = StandInSettings(standIns);
    // The dump is taken at the end of the run. With the queue done at frame 43 at the earliest,
    // the loading screen would go near frame 93, so at 60 frames it is still there to be found.
    options.DumpUi = dir_ / "ui.txt";
    std::string printed;
    std::string errors;
    ASSERT_EQ(Run(printed, errors), 0) << errors << printed;
    // Frame 43; under load the steps that wait on a worker (the save load, the config prewarm)
    // end some frames later, so the run leaves room for them.
    const auto last = LastLine(printed);
    const std::string finished = "client: 60 frames, loader queue finished at frame ";
    ASSERT_EQ(last.rfind(finished, 0), 0U) << last;
    // std::stoi reads the digits and stops at the first other character, so text after the frame
    // number would do no harm.
    const int frame = std::stoi(last.substr(finished.size()));
    EXPECT_GE(frame, 43) << last;
    EXPECT_LE(frame, 55) << last;
    EXPECT_NE(printed.find("Loader 'AdMediatorInitLoader' started\n"), std::string::npos);
    // 20 ms is one frame at the default 0.02 s: this loader is done within a single frame of
    // engine time.
    EXPECT_NE(printed.find("Loader 'Disable Loading Cap Loader' completed in 20 ms\n"), std::string::npos);
    EXPECT_NE(printed.find("Total loading time: "), std::string::npos);
    // Build settings never reach the printed lines.
    EXPECT_EQ(printed.find(Client::Startup::EntryPointSettings::DefaultMetricsApiKey), std::string::npos);

    std::ifstream in(*options.DumpUi, std::ios::binary);
    std::stringstream dump;
    dump << in.rdbuf();
    EXPECT_NE(dump.str().find("Canvas/UILoadingCanvas/ProgressBar [Label]"), std::string::npos) << dump.str();
    // All 35 of the loaders' weight done.
    EXPECT_NE(dump.str().find("ProgressBar [Label] rect=140,930,800,60 text=100%"), std::string::npos) << dump.str();
    // No message box may be open: a failed loader could still leave the bar on the screen, so the
    // bar alone would not show a clean start.
    EXPECT_EQ(dump.str().find("UIPopupMessageSeparated"), std::string::npos) << dump.str();
}

TEST_F(StartupRunTest, TooFewFramesOrAMissingPackageEndWithStatusOne) {
    // Ten frames is far below the 43 the queue needs, so the run ends while a loader is still
    // going. Status 1 means the run took place but the queue did not finish; status 2 is kept for
    // input or output that could not be used.
    options.Frames = 10;
    std::string printed;
    std::string errors;
    EXPECT_EQ(Run(printed, errors), 1) << errors;
    EXPECT_EQ(LastLine(printed), "client: 10 frames, loader queue not finished, at loader 'AuthorizationLoader'");

    options.Frames = 60;
    // The package is missing, so the frames are enough but the queue stops at a loader with an
    // error caption. The last line says "halted" here and "not finished" above, which keeps the
    // two endings apart.
    options.PackageDir = dir_ / "no-package";
    EXPECT_EQ(Run(printed, errors), 1) << errors;
    EXPECT_EQ(LastLine(printed),
              "client: 60 frames, loader queue halted at loader 'ConfigStorageInitializationAwaiter' with "
              "caption_internal_error")
        << printed;
}

// The device folder: without --persistent the run names the one it made and removes it, also
// when the run stops on a fault; with it the folder is made and kept.
TEST_F(StartupRunTest, TheDeviceFolderIsNamedAndRemovedUnlessItWasChosen) {
    // Ten frames leave the queue unfinished, so the run without a fault is expected to end with 1,
    // and the failing one with 2. The two statuses show which way each run ended.
    options.Frames = 10;
    std::string printed;
    std::string errors;
    for (const bool failing : {false, true}) {
        // A dump that cannot be written stops the run with status 2 after the frames.
        options.DumpUi.reset();
        if (failing) options.DumpUi = dir_ / "no-such-folder" / "ui.txt";
        EXPECT_EQ(Run(printed, errors), failing ? 2 : 1) << errors;
        const std::string said = "ember: the device folder of this run is ";
        const auto at = errors.find(said);
        ASSERT_NE(at, std::string::npos) << errors;
        // The folder is the text between the end of the sentence and the next space, so this works
        // as long as the temporary path has no space in it.
        const fs::path folder = errors.substr(at + said.size(), errors.find(' ', at + said.size()) - at - said.size());
        EXPECT_EQ(folder.parent_path(), fs::temp_directory_path()) << errors;
        EXPECT_FALSE(fs::exists(folder)) << folder;
    }
    options.DumpUi.reset();
    // Neither "device" nor "one" exists yet, so the run has to make the parent folder as well.
    options.PersistentDir = dir_ / "device" / "one";
    Run(printed, errors);
    EXPECT_EQ(errors.find("device folder"), std::string::npos) << errors;
    // The file is still there after the run, which shows that a chosen folder is kept and that the
    // run did write into it.
    EXPECT_TRUE(fs::exists(*options.PersistentDir / "preferences.json"));
}

TEST_F(StartupRunTest, PauseAndResumeFromTheInputReachTheEntryPoint) {
    StandIns::StartupStandIns standIns;
    options.Settings = StandInSettings(standIns);
    // Both events fall after the earliest end of the queue, frame 43, but before the game counts
    // as loaded, which is the state this test needs.
    std::ofstream(dir_ / "pause.jsonl") << "{\"frame\": 45, \"event\": \"pause\"}\n{\"frame\": 46, \"event\": \"resume\"}\n";
    options.Input = dir_ / "pause.jsonl";
    std::string printed;
    std::string errors;
    ASSERT_EQ(Run(printed, errors), 0) << errors;
    // The analytics enhancer's step waits one arena player answer for the full payload.
    EXPECT_NE(printed.find("Total loading time: 860\n"), std::string::npos) << printed;
    // Before the game counts as loaded, a pause saves nothing. The lobby's first requests may
    // print between these lines.
    const auto paused = printed.find("[EntryPoint] NotifyApplicationPauseChanged(): isPaused = True\n");
    // Each search starts at the hit before it, so the three lines must come in this order. If one
    // is missing, the next search starts at npos and fails too. The newline in front of the text
    // may be the one that ends the line before, so adjacent lines are found.
    const auto notSaved = printed.find("\nPause: Game loading is not completed\n", paused);
    const auto resumed = printed.find("\n[EntryPoint] NotifyApplicationPauseChanged(): isPaused = False\n", notSaved);
    EXPECT_NE(paused, std::string::npos) << printed;
    EXPECT_NE(notSaved, std::string::npos) << printed;
    EXPECT_NE(resumed, std::string::npos) << printed;
}

TEST_F(StartupRunTest, TheSettingsMemberTakesTextsOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"settings": []})", "\"settings\" must be a JSON object"},
        {R"({"settings": {"startup.MetricsApiKey": 5}})", "Setting \"startup.MetricsApiKey\" must be a text"},
        {R"({"setting": {}})", "unknown member \"setting\""},
    };
    for (const auto& [text, message] : cases) {
        std::ofstream(dir_ / "bad.json") << text;
        options.Settings = dir_ / "bad.json";
        std::string printed;
        std::string errors;
        EXPECT_EQ(Run(printed, errors), 2);
        EXPECT_NE(errors.find(message), std::string::npos) << errors;
    }
    // The lambda is called at once, so the file is written before it is read and the result can be
    // const.
    const ClientSettings read = [this] {
        std::ofstream(dir_ / "good.json") << R"({"settings": {"credentials.AuthUrl": "http://a/", "auth.LocalTokenSalt": "s"}})";
        return ReadClientSettings(dir_ / "good.json");
    }();
    // The comparison is on a vector of pairs, so it also holds the settings to the order they have
    // in the file.
    EXPECT_EQ(read.Settings, (std::vector<std::pair<std::string, std::string>>{{"credentials.AuthUrl", "http://a/"},
                                                                              {"auth.LocalTokenSalt", "s"}}));
}

}  // namespace
}  // namespace Ember

namespace Ember {
namespace {

TEST_F(StartupRunTest, AgainstTheStandInsTheLobbySceneIsActivated) {
    StandIns::StartupStandIns standIns;
    // The queue ends by frame 55 at the latest in the test above, and the loading screen goes 50
    // frames later, near 105. That leaves room in 200 frames for the lobby to be up and the
    // loading canvas gone.
    options.Frames = 200;
    options.Settings = StandInSettings(standIns, "SALT-7F3A-LOCAL");
    options.DumpUi = dir_ / "ui.txt";
    // The trace is on so that the search for the salt and the tokens below covers its lines as
    // well as the console's.
    options.Trace = true;
    std::string printed;
    std::string errors;
    ASSERT_EQ(Run(printed, errors), 0) << errors << printed;
    const std::string last = LastLine(printed);
    EXPECT_TRUE(last.starts_with("client: 200 frames, loader queue finished at frame ")) << last;
    EXPECT_NE(printed.find("Loader 'Scene Activation' completed"), std::string::npos) << printed;
    EXPECT_NE(printed.find("HandshakeLoader succeed"), std::string::npos);
    // The lobby root's lists run without a failure.
    EXPECT_EQ(printed.find("error: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("Loader 'InitializeRestartClientManager' completed"), std::string::npos) << printed;

    std::ifstream in(*options.DumpUi, std::ios::binary);
    std::stringstream dump;
    dump << in.rdbuf();
    EXPECT_NE(dump.str().find("LobbyCanvas"), std::string::npos) << dump.str();
    EXPECT_EQ(dump.str().find("UILoadingCanvas"), std::string::npos) << dump.str();
    // The lobby holds the purchase blocker.
    EXPECT_NE(dump.str().find("TransactionHandler"), std::string::npos) << dump.str();

    // Neither the salt nor the tokens reach a printed line or the trace.
    for (const std::string& secret : {std::string("SALT-7F3A-LOCAL"), std::string(StandIns::StartupStandIns::GameToken),
                                     std::string(StandIns::StartupStandIns::HandshakeToken)}) {
        EXPECT_EQ(printed.find(secret), std::string::npos) << secret;
    }
    // The game API got the handshake's token.
    bool sawGame = false;
    for (const auto& request : standIns.Server.Requests()) {
        if (request.Path != "/game") continue;
        sawGame = true;
        // The token may travel in a header or in the body; either is accepted, and each request to
        // /game must carry it.
        bool tokenSent = false;
        for (const auto& [name, value] : request.Headers) {
            if (value.find(StandIns::StartupStandIns::GameToken) != std::string::npos) tokenSent = true;
        }
        EXPECT_TRUE(tokenSent || request.Body.find(StandIns::StartupStandIns::GameToken) != std::string::npos);
    }
    // Without this, a run that sent no request to /game would pass the loop above with nothing
    // checked.
    EXPECT_TRUE(sawGame);
    // The lobby root gave the new player a default name.
    bool sawNickname = false;
    for (const auto& request : standIns.Server.Requests()) {
        if (request.Path == "/game" && request.Body.find("UserInfoSetNickname") != std::string::npos) sawNickname = true;
    }
    EXPECT_TRUE(sawNickname);
}

TEST_F(StartupRunTest, WithTheInProcessStandInsTheRunReachesTheLobby) {
    // The settings file's addresses lead nowhere; the in-process stand-ins hold over them.
    const fs::path file = dir_ / "nowhere.settings.json";
    std::ofstream(file) << R"({"settings": {"credentials.AuthUrl": "http://127.0.0.1:1/auth/", )"
                           R"("credentials.HandshakeUrl": "http://127.0.0.1:1/handshake"}})";
    options.Settings = file;
    options.StandInServers = true;
    options.Frames = 400;
    options.Trace = true;
    std::string printed;
    std::string errors;
    ASSERT_EQ(Run(printed, errors), 0) << errors << printed;
    const std::string last = LastLine(printed);
    EXPECT_TRUE(last.starts_with("client: 400 frames, loader queue finished at frame ")) << last;
    const auto loaded = last.find(", game loaded at frame ");
    // Unlike the earlier runs, this one goes on until the game counts as loaded, and the closing
    // line then gains a second part with that frame.
    ASSERT_NE(loaded, std::string::npos) << last;
    EXPECT_NE(printed.find("HandshakeLoader succeed"), std::string::npos);
    EXPECT_NE(printed.find("] request: "), std::string::npos);
    EXPECT_EQ(printed.find(StandIns::StartupStandIns::GameToken), std::string::npos);

    // The lobby's music starts and the player's sliders reach the mixer.
    const auto music = printed.find("] audio: music LOBBY starts on ");
    EXPECT_NE(music, std::string::npos) << printed;
    for (const char* write : {"] audio: mixer MusicVolume ", "] audio: mixer SFXVolume ", "] audio: mixer BattleVolume ",
                              "] audio: mixer BattleSkillsVolume "}) {
        EXPECT_NE(printed.find(write), std::string::npos) << write;
    }

    // Without the stand-ins there is no lobby, and the last line says nothing of it.
    options.StandInServers = false;
    // The same settings file now applies as written and its addresses answer nothing. The status
    // is not checked, since this part is about the wording of the last line.
    options.Frames = 60;
    options.Trace = false;
    Run(printed, errors);
    EXPECT_EQ(LastLine(printed).find("game loaded"), std::string::npos) << LastLine(printed);
}

}  // namespace
}  // namespace Ember
