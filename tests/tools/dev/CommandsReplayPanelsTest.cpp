// The command recorder and the replay list: what is recorded and stored, the rows, and the
// playback one command per frame through the client command processor.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "SaveToolsFixture.h"
#include "support/TextFile.h"
#include "SquadCardMeta.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/replay/CommandReplayService.h"
#include "client/ui/framework/UIButton.h"
#include "meta/progression/LevelService.h"
#include "platform/SceneNode.h"
#include "platform/app/DeviceServices.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "records/cheats/CheatCommands.h"
#include "records/modes/ModesCommands.h"
#include "tools/dev/CommandsReplayPanels.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools::Tests {
namespace {

namespace fs = std::filesystem;
using Meta::CommandProcessor::Commands::Cheats::CheatsSetLevelCommand;

// A replay file's text with records of (command name, command JSON).
std::string ReplayText(const std::string& name, const std::vector<std::pair<std::string, std::string>>& records) {
    // CommandData is a string that itself contains JSON, not a nested object, so its quotes are
    // escaped in the file. HasData is true even for an empty list of records, which lets the tests
    // store replays without commands.
    boost::json::array list;
    for (const auto& [command, data] : records) list.push_back(boost::json::object{{"CommandName", command}, {"CommandData", data}});
    return boost::json::serialize(boost::json::object{{"Name", name}, {"Records", list}, {"IsRecording", false}, {"HasData", true}});
}

// Level(4) gives {"Level":4}, the same text the recorder writes for the command, so it serves both
// as input and as expected value.
std::string Level(int32_t level) { return R"({"Level":)" + std::to_string(level) + "}"; }

// Opens the real developer menu over a temporary set of saves and keeps its two replay panels at
// hand. Neither is shown by SetUp, so each test decides when a panel becomes active and in what
// order.
class CommandsReplayPanelsTest : public SaveToolsFixture {
protected:
    void SetUp() override {
        SaveToolsFixture::SetUp();
        meta_ = std::make_unique<UiTests::SquadCardMeta>(Meta::Army::SquadData(41, "footman", 1, -1));
        meta_->Locator().GetInstance<Client::AuthFlagsService>()->SetFlags(8);
        Client::ServiceLocator::Instance().Register<Client::CommandReplayService>();
        // Install hands back the device services that were in use. They are kept and put back in
        // TearDown, as the installed services are shared by the whole process; the recording ones
        // give the tests a clipboard of their own.
        previousDevice_ = Platform::DeviceServices::Install(std::make_shared<Platform::RecordingDeviceServices>(0));
        auto& root = OpenMenu(8);
        RunFrames(1);
        list_ = &At(root, "Content/Panels/CommandsReplay");
        recorder_ = &At(root, "Content/Panels/CommandsRecorder");
    }
    void TearDown() override {
        Platform::DeviceServices::Install(previousDevice_);
        // The global locator is emptied while meta_ still exists, so services registered there do
        // not outlast the data they work on.
        Client::ServiceLocator::Instance().Wipe();
        meta_.reset();
        SaveToolsFixture::TearDown();
    }

    // Activating the node is what shows the panel; files written to the replay folder before this
    // call are listed by it.
    std::shared_ptr<UICheatsCommandsReplay> ShowList() {
        Engine().SetActive(*list_, true);
        return list_->GetComponent<UICheatsCommandsReplay>();
    }
    std::shared_ptr<UICheatsCommandsReplayRecorder> ShowRecorder() {
        Engine().SetActive(*recorder_, true);
        return recorder_->GetComponent<UICheatsCommandsReplayRecorder>();
    }
    void SetName(const std::string& name) { At(*recorder_, "Name").GetComponent<Platform::InputField>()->SetText(name); }
    int32_t CurrentLevel() { return meta_->Locator().GetInstance<Meta::Managers::LevelService>()->CurrentLevel(); }
    static fs::path Replays() { return Client::CommandReplayService::RecordingsPath(); }
    // Null means either that the list has no such name or that the row's object is already gone,
    // since the list refers to its rows weakly.
    std::shared_ptr<UICheatsCommandsReplayItem> Row(UICheatsCommandsReplay& list, const std::string& name) {
        const auto found = list.Replays().find(name);
        return found == list.Replays().end() ? nullptr : found->second.lock();
    }
    // Shows a first hint, so that the hint view exists in later frames.
    void WarmHint() {
        DevPanelKit::ShowHint("-");
        RunFrames(2);
    }

    std::unique_ptr<UiTests::SquadCardMeta> meta_;
    Platform::SceneNode* list_ = nullptr;
    Platform::SceneNode* recorder_ = nullptr;
    std::shared_ptr<Platform::IDeviceServices> previousDevice_;
};

TEST_F(CommandsReplayPanelsTest, TheRecorderKeepsDeveloperCommandsAndStoresANamedReplay) {
    // The list was never shown: it stores the finished recording all the same.
    auto list = list_->GetComponent<UICheatsCommandsReplay>();
    // Recording is tested from the button states through to the stored file, with the list panel
    // still hidden.
    auto recorder = ShowRecorder();
    WarmHint();
    EXPECT_TRUE(At(*recorder_, "Start").ActiveSelf());
    EXPECT_FALSE(At(*recorder_, "Save").ActiveSelf());
    recorder->StartRecording();
    EXPECT_FALSE(At(*recorder_, "Start").ActiveSelf());
    EXPECT_TRUE(At(*recorder_, "Save").ActiveSelf());

    // Recording goes on while the panel is hidden; only developer commands are kept.
    Engine().SetActive(*recorder_, false);
    DevPanelKit::SendCheat(CheatsSetLevelCommand(4));
    // Hands an ordinary battle command straight to the recorder. The filter must drop it, which
    // leaves only the level command in the records.
    Client::CommandsReplay::RecordCommand(
        Meta::CommandProcessor::Commands::Battle::ArenaBattleStartedCommand(), "ArenaBattleStartedCommand", "{}");
    ASSERT_EQ(recorder->Replay().Records().size(), 1U);
    EXPECT_EQ(recorder->Replay().Records()[0].CommandName, "CheatsSetLevelCommand");
    EXPECT_EQ(recorder->Replay().Records()[0].CommandData, Level(4));
    EXPECT_TRUE(UICheatsCommandsReplayRecorder::CheatCommandFilter(typeid(CheatsSetLevelCommand), ""));
    EXPECT_FALSE(UICheatsCommandsReplayRecorder::CheatCommandFilter(
        typeid(Meta::CommandProcessor::Commands::Battle::ArenaBattleStartedCommand), ""));
    Engine().SetActive(*recorder_, true);

    // Without a name, or with one that is no plain file name, it keeps recording.
    for (const std::string name : {"", "../up"}) {
        // A refused name must not cost the developer the recording: it goes on, and the next
        // attempt can still store it.
        SetName(name);
        recorder->StopAndSave();
        EXPECT_EQ(HintText(), name.empty() ? "Name" : "Invalid name");
        EXPECT_TRUE(recorder->Replay().IsRecording()) << name;
    }
    // Joined to the replay folder, "../up" would have landed one folder higher, so that is where
    // the test looks.
    EXPECT_FALSE(fs::exists(Replays().parent_path() / "up.json"));

    SetName("levels");
    At(*recorder_, "Save").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_EQ(HintText(), "Done");
    EXPECT_EQ(At(*recorder_, "Name").GetComponent<Platform::InputField>()->Text(), "");
    // The recorder is empty again once the replay is stored, ready for the next start.
    EXPECT_FALSE(recorder->Replay().HasData());
    EXPECT_TRUE(At(*recorder_, "Start").ActiveSelf());
    // Compares the whole text, which fixes the order of the fields, the escaped command data and
    // the cleared IsRecording mark.
    EXPECT_EQ(TestSupport::ReadTextFile(Replays() / "levels.json"),
              R"({"Name":"levels","Records":[{"CommandName":"CheatsSetLevelCommand","CommandData":"{\"Level\":4}"}],"IsRecording":false,"HasData":true})");
    EXPECT_NE(Row(*list, "levels"), nullptr);

    // Named but empty: nothing stored. Cancelled: the records go.
    recorder->StartRecording();
    // The name is valid, so the missing records are the only reason why nothing is stored.
    SetName("nothing");
    recorder->StopAndSave();
    EXPECT_EQ(HintText(), "Empty");
    EXPECT_FALSE(fs::exists(Replays() / "nothing.json"));
    recorder->StartRecording();
    DevPanelKit::SendCheat(CheatsSetLevelCommand(6));
    recorder->Cancel();
    EXPECT_EQ(HintText(), "Cancelled");
    EXPECT_FALSE(recorder->Replay().HasData());
    EXPECT_FALSE(recorder->Replay().IsRecording());

    // Another start over the same folder lists it.
    Client::CommandReplayService next;
    // A fresh service has nothing in memory, so what it lists comes from disk. One entry proves
    // that neither the empty nor the cancelled recording left a file behind.
    next.InitReplays();
    const auto replays = next.GetAllReplays();
    ASSERT_EQ(replays.size(), 1U);
    EXPECT_EQ(replays[0]->Name, "levels");
}

TEST_F(CommandsReplayPanelsTest, TheListShowsOneRowPerNamePastesCopiesDeletesAndScrolls) {
    // Two files carry the same name inside, and rows go by that name and not by the file name, so
    // they share one row.
    WriteText(Replays() / "one.json", ReplayText("same", {{"CheatsSetLevelCommand", Level(2)}}));
    WriteText(Replays() / "two.json", ReplayText("same", {{"CheatsSetLevelCommand", Level(3)}}));
    // A file that cannot be parsed is logged and skipped; the other files are still listed.
    WriteText(Replays() / "broken.json", "{");
    auto list = ShowList();
    WarmHint();
    EXPECT_EQ(list->Replays().size(), 1U);
    EXPECT_GE(LinesContaining("Unable to parse"), 1U);

    // A pasted replay is stored with exactly its text, replacing one of the same name.
    fs::remove(Replays() / "two.json");
    fs::remove(Replays() / "broken.json");
    // The line break at the end would be lost if the replay were parsed and written out again, so
    // finding it in the file shows that the pasted text is stored untouched. The file name comes
    // from the name inside, which is why one.json is overwritten.
    const std::string pasted = ReplayText("one", {{"CheatsSetLevelCommand", Level(7)}}) + "\n";
    Platform::DeviceServices::Current()->SetClipboard(pasted);
    At(*list_, "Paste").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_EQ(TestSupport::ReadTextFile(Replays() / "one.json"), pasted);
    Platform::DeviceServices::Current()->SetClipboard(ReplayText("../one", {}));
    list->Paste();
    EXPECT_EQ(HintText(), "Invalid name");
    Platform::DeviceServices::Current()->SetClipboard("not a replay");
    list->Paste();
    // With two.json and broken.json removed and one.json overwritten, no file holds the name
    // "same" any more. The single row left is "one", and the two rejected pastes have added none.
    EXPECT_EQ(list->Replays().size(), 1U);

    auto row = Row(*list, "one");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Node()->Name(), "item: one");
    row->Copy();
    // The copy is the replay written out as JSON, so it can be pasted back through the same panel.
    EXPECT_EQ(Platform::DeviceServices::Current()->Clipboard(), row->Replay()->ToJson());

    list->SaveReplay("three", ReplayText("three", {}));
    list->SaveReplay("four", ReplayText("four", {}));
    list->SaveReplay("five", ReplayText("five", {}));
    // The row "one" and the three saved here make four, which the scroll checks below rely on.
    ASSERT_EQ(list->Replays().size(), 4U);
    auto scroll = At(*list_, "List").GetComponent<Platform::ScrollRect>();
    scroll->SetVerticalNormalizedPosition(1.0f);
    At(*list_, "Down").GetComponent<Client::UIButton>()->PerformNormalClick();
    // One press of Down moves the position from 1.0 to 0.75.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-3f);
    // One step each way must cancel out, so the position is 0.75 again; the small tolerance allows
    // for float arithmetic.
    list->Scroll(false);
    list->Scroll(true);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-3f);

    // Deleting a row has to remove its file too, or the replay would return the next time the
    // folder is read.
    Row(*list, "four")->Delete();
    EXPECT_FALSE(fs::exists(Replays() / "four.json"));
    EXPECT_EQ(Row(*list, "four"), nullptr);
    list->Close();
    EXPECT_FALSE(list_->ActiveSelf());
}

TEST_F(CommandsReplayPanelsTest, APlaybackRunsOneCommandPerFrameAndIsRecordedAgain) {
    WriteText(Replays() / "three.json", ReplayText("three", {{"CheatsSetLevelCommand", Level(2)},
                                                             {"CheatsSetLevelCommand", Level(3)},
                                                             {"CheatsSetLevelCommand", Level(4)}}));
    auto list = ShowList();
    auto recorder = ShowRecorder();
    WarmHint();
    // Recording starts before the playback, so that the replayed commands can reach the recorder.
    recorder->StartRecording();
    // The journal may already hold entries from the setup, so only the growth from here is
    // compared.
    const size_t journal = meta_->JournalNames().size();
    Row(*list, "three")->Apply();
    EXPECT_EQ(HintText(), "Working");
    // Each frame runs exactly one command, so the level steps through 2, 3 and 4. The hint still
    // says "Working" after the third command.
    for (const int32_t level : {2, 3, 4}) {
        RunFrames(1);
        EXPECT_EQ(CurrentLevel(), level);
        EXPECT_EQ(HintText(), "Working");
    }
    // The end is noticed a frame later, when no command is left: three commands take four frames
    // until "Done".
    RunFrames(1);
    EXPECT_EQ(HintText(), "Done");
    EXPECT_EQ(meta_->JournalNames().size(), journal + 3);
    // Replayed commands pass through the same recording filter as live ones, so a replay can be
    // recorded into a new one.
    EXPECT_EQ(recorder->Replay().Records().size(), 3U);
}

TEST_F(CommandsReplayPanelsTest, APlaybackEndsAtAFailingUnknownOrOrdinaryCommand) {
    struct Case {
        // The name serves as both file name and replay name, and so finds the row again. The
        // logged text and the hint are what each kind of failure must leave behind.
        const char* name;
        std::vector<std::pair<std::string, std::string>> records;
        const char* logged;
        const char* hint;
    };
    // The first case names a type that cannot be found, the second a known type that is no
    // developer command, and the third a developer command with unreadable data. Where a level 9
    // command follows, it must not run. In the third case the hint stays at "Working", since this
    // end is only logged.
    const Case cases[]{
        {"unknown", {{"NoSuchCommand", "{}"}, {"CheatsSetLevelCommand", Level(9)}}, "Can't find type: NoSuchCommand", "Failed"},
        {"ordinary", {{"ArenaBattleStartedCommand", "{}"}}, "Not a developer command, the replay ends: ArenaBattleStartedCommand", "Failed"},
        {"failing", {{"CheatsSetLevelCommand", "not json"}, {"CheatsSetLevelCommand", Level(9)}}, "The replay's command failed", "Working"},
    };
    // The files are written before the list is shown, as showing it reads the folder.
    for (const auto& c : cases) WriteText(Replays() / (std::string(c.name) + ".json"), ReplayText(c.name, c.records));
    auto list = ShowList();
    WarmHint();
    const size_t journal = meta_->JournalNames().size();
    for (const auto& c : cases) {
        Row(*list, c.name)->Apply();
        // Four frames are more than the longest case needs with its two records, so a playback
        // that went on after the failure would show up.
        RunFrames(4);
        // Exactly one line shows that the playback ended at the failure and did not try the
        // command again in a later frame.
        EXPECT_EQ(LinesContaining(c.logged), 1U) << c.name;
        EXPECT_EQ(HintText(), c.hint) << c.name;
    }
    EXPECT_NE(CurrentLevel(), 9);
    // Checked once over all three cases: none of their commands may have reached the journal.
    EXPECT_EQ(meta_->JournalNames().size(), journal);
}

}  // namespace
}  // namespace DevTools::Tests
