// Replaying records through the client command processor, one record per step.

#include "client/persistence/replay/CommandsReplayer.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/EngineLogger.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/journal/CommandsReplay.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/replay/DummyDependencies.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/JournalExceptions.h"
#include "platform/HeadlessEngine.h"
#include "records/army/PlayerData.h"
#include "services/ServiceLocatorCore.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

using Record = CommandsReplay::CommandRecord;
using ConsoleKind = Platform::HeadlessEngine::ConsoleKind;

// Stands in for the processor's own path: it writes the command as the journal would and
// offers it to the recording replays, or fails when told to.
class RecordingProcessor final : public IClientCommandProcessor {
public:
    // A refusal comes before anything is written down, so a failed command leaves no trace in
    // applied or in a recording. Otherwise the same name and JSON go to both, which lets the tests
    // compare the two lists directly.
    void ProcessInvocation(ICommandInvocation& command) override {
        if (fail) {
            throw Ember::GameDesignException("refused");
        }
        const std::string name(command.ShortName());
        const std::string json = command.WriteJson();
        applied.push_back({name, json});
        CommandsReplay::RecordCommand(command.CommandType(), name, json);
    }

    // Set by a test to make each following command fail until it is cleared again.
    bool fail = false;
    // The commands that got through, in the order they were applied.
    std::vector<Record> applied;
};

class CommandsReplayerTest : public TestSupport::HeadlessEngineFixture {
protected:
    // The base set-up runs first, as this override would otherwise replace it. The processor is
    // registered under its interface, so the routine gets this one when it asks the locator.
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        locator_.Register<IClientCommandProcessor>(processor_);
    }

    // Fills the replay through its JSON form and not through its members, so the records take the
    // same way in as those of a stored replay.
    void Load(CommandsReplay& replay, const std::vector<Record>& records) {
        std::string json = R"({"Name":"r","Records":[)";
        for (size_t i = 0; i < records.size(); ++i) {
            json += (i > 0 ? "," : "");
            // CommandData is JSON text held inside a JSON string, so it has to be quoted and
            // escaped: {"AvatarId":"a"} becomes "{\"AvatarId\":\"a\"}". The command name is
            // inserted as it is and must need no escaping.
            json += R"({"CommandName":")" + records[i].CommandName + R"(","CommandData":)" +
                    boost::json::serialize(boost::json::value(records[i].CommandData)) + "}";
        }
        replay.FromJson(json + "]}");
    }
    // Collects the error lines from the engine's console, where the routine reports a command name
    // it does not know.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Kind == ConsoleKind::Error) out.push_back(line.Text);
        }
        return out;
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<RecordingProcessor> processor_ = std::make_shared<RecordingProcessor>();
};

TEST_F(CommandsReplayerTest, StopsAtTheFirstUnknownNameAppliesOneRecordPerStepAndRecordsAgain) {
    CommandsReplay replay;
    // The unknown name stands between two good ones, which shows both that the record before it is
    // applied and that the one after it is not.
    Load(replay, {{"SetAvatarCommand", R"({"AvatarId":"a"})"}, {"X", "{}"}, {"NewDayCommand", "{}"}});
    CommandsReplay recorder;
    recorder.StartRecording(nullptr);

    auto routine = CommandsReplayer::ApplyRoutine(replay, locator_);
    // Building the routine applies nothing. The first record runs only with the first MoveNext.
    EXPECT_TRUE(processor_->applied.empty());
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(processor_->applied, (std::vector<Record>{{"SetAvatarCommand", R"({"AvatarId":"a"})"}}));
    EXPECT_TRUE(Errors().empty());

    // An unknown name is logged and ends the routine without an exception, unlike the failures
    // tested further down.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(Errors(), std::vector<std::string>{"Can't find type: X"});
    // Once ended, the routine stays ended. Another step returns false again and does not go on to
    // NewDayCommand.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(routine.Ended());
    EXPECT_EQ(processor_->applied.size(), 1u);
    // The recorder is a separate replay that was listening during the run. It holds just the
    // applied command, so the unknown one was not recorded.
    EXPECT_EQ(recorder.Records(), processor_->applied);

    // The routine cannot be rewound. Running a replay again takes a new ApplyRoutine call.
    EXPECT_THROW(routine.Reset(), Ember::NotSupportedException);
}

TEST_F(CommandsReplayerTest, ABatchRunsEveryRecordInOrderEvenWhileTheReplayRecordsItself) {
    CommandsReplay replay;
    // The data must come back from the commands exactly as written here, including the explicit
    // null, because the applied list is compared with these records as text.
    const std::vector<Record> records{{"CheatRewindTimeCommand", R"({"Seconds":60})"},
                                      {"NewDayCommand", "{}"},
                                      {"SetAvatarCommand", R"({"AvatarId":null})"}};
    Load(replay, records);
    // The replay now listens to its own run, so its list grows by one with each applied command. A
    // routine that walked the live list would never reach the end.
    replay.StartRecording(nullptr);

    CommandsReplayer::ApplyBatch(replay, locator_);
    EXPECT_EQ(processor_->applied, records);
    // The routine ran over the records it started with; the ones it recorded came after.
    ASSERT_EQ(replay.Records().size(), 6u);
    // The first three records are the loaded ones, so the comparison starts at the fourth. The
    // recorded half repeats the same commands in the same order.
    EXPECT_EQ(std::vector<Record>(replay.Records().begin() + 3, replay.Records().end()), records);
}

TEST_F(CommandsReplayerTest, AFailedStepEndsTheRoutineWithItsFailure) {
    struct Case {
        const char* name;
        Record first;
        bool processorFails;
    };
    // The failures arise at different points: JSON of the wrong type for the member, text that is
    // no JSON at all, and a good command that the processor turns down.
    const Case cases[] = {
        {"data of the wrong shape", {"SetAvatarCommand", R"({"AvatarId":5})"}, false},
        {"data that is not JSON", {"NewDayCommand", "{"}, false},
        {"processor refuses", {"NewDayCommand", "{}"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one processor, so what an earlier case left in it is cleared first.
        processor_->applied.clear();
        processor_->fail = c.processorFails;
        CommandsReplay replay;
        // The second record is a good one. A routine that carried on after the failure would apply
        // it and be caught by the last check.
        Load(replay, {c.first, {"NewDayCommand", "{}"}});
        auto routine = CommandsReplayer::ApplyRoutine(replay, locator_);
        EXPECT_THROW(routine.MoveNext(), Ember::Exception);
        // The processor accepts commands again, so the false on the next line can come only from
        // the routine having ended.
        processor_->fail = false;
        EXPECT_FALSE(routine.MoveNext());
        EXPECT_TRUE(processor_->applied.empty());
    }
}

// The device's own processor over the whole meta: a replayed command is journalled like any
// other, recorded again, and meets the cheat gate.
class ReplayOnTheDeviceTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // The section has to be with the provider before the journal container is initialised,
        // since Initialize throws when it cannot find it.
        saves_->Add(std::make_unique<JournalContainerSaveData>());
        cloud_->Initialize(1'768'024'800);
        // The configs pointer is an alias with no owner: it points at the manager inside config_
        // but does not keep it alive. The two time managers passed here are registered again
        // below, so the meta and the client services share the same objects.
        meta_ = DummyDependencies::CreateMeta(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()), saves_,
            std::make_shared<EngineLogger>(), AnalyticsManager::Instance(), clock_, cloud_);
        meta_->Register<BufferedBusPublisher>(std::make_shared<BufferedBusPublisher>());
        meta_->Register<ClientCommandTimeManager>(clock_);
        meta_->Register<JournalContainer>(journal_);
        meta_->Register<AuthFlagsService>(auth_);
        meta_->Register<CloudTimeManager>(cloud_);
        meta_->Register<ClientCommandProcessor>();
        // Maps the interface to the processor registered on the line before. The replayer asks
        // only for the interface and so reaches the real processor.
        meta_->RegisterInterface<IClientCommandProcessor, ClientCommandProcessor>();
    }

    // Declared before meta_ and so destroyed after it, which the ownerless pointer handed to
    // CreateMeta depends on.
    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> saves_ =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<ClientCommandTimeManager> clock_ = std::make_shared<ClientCommandTimeManager>();
    std::shared_ptr<CloudTimeManager> cloud_ = std::make_shared<CloudTimeManager>();
    std::shared_ptr<JournalContainer> journal_ = std::make_shared<JournalContainer>();
    std::shared_ptr<AuthFlagsService> auth_ = std::make_shared<AuthFlagsService>();
    std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> meta_;
};

TEST_F(ReplayOnTheDeviceTest, ReplayedCommandsAreJournalledRecordedAgainAndMeetTheCheatGate) {
    CommandsReplay replay;
    replay.FromJson(R"({"Name":"r","Records":[{"CommandName":"InitializePlayerStateCommand","CommandData":"{}"},)"
                    R"({"CommandName":"CheatRewindTimeCommand","CommandData":"{\"Seconds\":60}"}]})");
    CommandsReplay recorder;
    recorder.StartRecording(nullptr);

    auto refused = CommandsReplayer::ApplyRoutine(replay, *meta_);
    // The first command is no cheat and passes without any flag. It also puts one entry in the
    // journal, which counts in the totals further down.
    ASSERT_TRUE(refused.MoveNext());
    EXPECT_THROW(refused.MoveNext(), Meta::Exceptions::Journal::CheatsAreNotAllowedException);
    // Still one entry in the journal and one in the recording, so the refused cheat was stopped
    // before either of them took it.
    EXPECT_EQ(journal_->GetJournal().size(), 1u);
    EXPECT_EQ(recorder.Records().size(), 1u);

    auth_->SetFlags(AuthFlagsService::UserFlagCheatPanel);
    // Drops what the refused run recorded, so the final comparison covers the second run alone.
    // Recording is then started anew.
    recorder.Reset();
    recorder.StartRecording(nullptr);
    // The first routine ended with its failure, so the second try needs a new one. It starts from
    // the first record again.
    auto allowed = CommandsReplayer::ApplyRoutine(replay, *meta_);
    ASSERT_TRUE(allowed.MoveNext());
    ASSERT_TRUE(allowed.MoveNext());
    EXPECT_FALSE(allowed.MoveNext());
    const auto journal = journal_->GetJournal();
    // The journal was not cleared between the runs: one entry from the refused run and two from
    // this one make three, and the last has Id 3.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal.back()->Id, 3);
    EXPECT_EQ(journal.back()->CommandType, "CheatRewindTimeCommand");
    // The journal keeps the command data as the plain JSON text, without the escaping that the
    // replay file needs around it.
    EXPECT_EQ(journal.back()->CommandData, R"({"Seconds":60})");
    EXPECT_EQ(recorder.Records(), (std::vector<Record>{{"InitializePlayerStateCommand", "{}"},
                                                       {"CheatRewindTimeCommand", R"({"Seconds":60})"}}));
}

}  // namespace
}  // namespace Client
