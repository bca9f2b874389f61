/*
 * Replays journal records through JournalHelper and checks which are applied, skipped or refused,
 * and what each leaves in the saved index. World supplies an in-memory state whose locator holds
 * recording processors in place of real ones, so the tests see whether a command arrived and can
 * make it fail. Failures come back inside the returned CommandTask; Failure takes them out and
 * Describe flattens them into an Outcome that can be compared. The first test runs a table of
 * single records, each in a new World, while the later ones send several records to one state and
 * rely on their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MetaStateFixture.h"
#include "meta/state/ICommandProcessor.h"
#include "meta/state/JournalExceptions.h"
#include "records/CommandCatalogue.h"

namespace {

using namespace Meta::CommandProcessor;
using namespace Meta::Exceptions::Journal;
using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::JournalHelper;
using Meta::Managers::SaveData::JournalIndexSaveData;
using Meta::Managers::SaveData::PlayerData;
using NewDay = Commands::NewDayCommand;
using Initialize = Commands::Managers::InitializePlayerStateCommand;
using RewindTime = Commands::Cheats::CheatRewindTimeCommand;
using Nickname = Commands::Profile::SetNicknameCommand;

// A processor that counts what it ran and does what the test asks.
template <class T>
struct RecordingProcessor final : ICommandProcessor<T>, Meta::Core::ServiceLocation::IServiceLocation {
    // Counting the calls shows that a processor is initialized once and not again for each
    // command.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override { ++Initialized; }
    CommandTask Process(const T& command) override {
        // Recorded before Behaviour runs, so a command whose processing then fails is still
        // counted as seen.
        Seen.push_back(command);
        return Behaviour ? Behaviour() : CommandTask::Completed();
    }
    int Initialized = 0;
    std::vector<T> Seen;
    // Runs on each command when set; while empty, commands simply complete. It may throw, or
    // return a failed or pending task.
    std::function<CommandTask()> Behaviour;
};

// A meta state with a recording processor for four command types.
struct World {
    World() {
        // Far ahead of the small timestamps in the Journal tests, so the limit against server time
        // does not interfere there. The table test sets its own clock for each row.
        state.serverClock->SetNow(100000);
        Register(newDay);
        Register(initialize);
        Register(rewind);
        Register(nickname);
    }

    template <class T>
    void Register(const std::shared_ptr<RecordingProcessor<T>>& processor) {
        // Registered under the interface for its command type and not under the recording class,
        // because the interface is what a caller that knows only the command can ask for.
        state.locator.Register<ICommandProcessor<T>>(processor);
    }

    JournalHelper& Helper() { return *state.locator.GetInstance<JournalHelper>(); }
    JournalIndexSaveData& Index() { return state.Section<JournalIndexSaveData>(); }
    PlayerData& Player() { return state.Section<PlayerData>(); }

    // Sets the last applied record directly, so a row can start in mid-journal without replaying
    // the records before it.
    void SetIndex(int64_t index, int64_t timestamp) {
        Index().Index = index;
        Index().Timestamp = timestamp;
    }

    // The failure the task carries, rethrown, or nothing for a successful task.
    static std::exception_ptr Failure(const CommandTask& task) {
        // Even when a processor returns a pending task, the helper's own task must be complete;
        // otherwise its exception could not be read yet.
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }

    MetaStateTesting::MetaState state;
    std::shared_ptr<RecordingProcessor<NewDay>> newDay = std::make_shared<RecordingProcessor<NewDay>>();
    std::shared_ptr<RecordingProcessor<Initialize>> initialize =
        std::make_shared<RecordingProcessor<Initialize>>();
    std::shared_ptr<RecordingProcessor<RewindTime>> rewind =
        std::make_shared<RecordingProcessor<RewindTime>>();
    std::shared_ptr<RecordingProcessor<Nickname>> nickname = std::make_shared<RecordingProcessor<Nickname>>();
};

// Inheriting World gives each TEST_F its own state and processors and lets the tests call
// Player(), Index() and Helper() directly.
struct Journal : ::testing::Test, World {};

// A failure reduced to its kind and message plus those of one inner cause. The kinds are held as
// plain pointers and must stay valid after the exception is gone; the messages are copied.
struct Outcome {
    // The default value means success, which is what the empty braces in the table rows stand for.
    Outcome() = default;
    Outcome(const char* k, std::string m, const char* ck = nullptr, std::string cm = {})
        : kind(k), message(std::move(m)), causeKind(ck), causeMessage(std::move(cm)) {}

    const char* kind = nullptr;  // null: completed
    std::string message;
    const char* causeKind = nullptr;
    std::string causeMessage;
};

// Rethrows the failure to get at its type. An exception that is not an Ember::Exception is not
// handled here and leaves the function, which fails the test.
Outcome Describe(const std::exception_ptr& failure) {
    Outcome o;
    // Must come first: rethrowing a null exception_ptr is undefined behaviour.
    if (!failure) {
        return o;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const Ember::Exception& e) {
        o.kind = e.KindName();
        o.message = e.Message();
        // Goes one level down only; a cause of the cause would not show up in the Outcome.
        if (e.InnerException()) {
            try {
                std::rethrow_exception(e.InnerException());
            } catch (const Ember::Exception& inner) {
                o.causeKind = inner.KindName();
                o.causeMessage = inner.Message();
            }
        }
    }
    return o;
}

// One row: a starting state, one record, and what must come of it.
TEST(JournalReplay, RulesOfOneRecord) {
    // The first group of fields is the state before the record, then come the record and the
    // permission, and last what must be left. newDayRuns counts NewDayCommand only, so rows that
    // apply another command expect 0 there.
    struct Case {
        const char* name;
        int64_t index, timestamp;
        bool born;
        int64_t timeRider, serverNow;
        JournalRecord record;
        bool allowCheats;
        Outcome expected;
        int64_t indexAfter, timestampAfter;
        int newDayRuns;
    };
    // The time rider is subtracted before the comparison: 2066 - 60 = 2006, which is more than the
    // 5 seconds of tolerance past 2000. A timestamp of 2065 gives 2005 and still passes.
    const std::string ahead =
        "Command time: 2006 is greater than server time 2000 command timestamp 2066 time rider 60";
    // The rows also show how failures are reported. A wrong id or an unknown name comes back
    // directly, while a bad time, an unborn player, a refused cheat or unreadable text is wrapped
    // in an ExecuteException with the real reason as its cause. Ids up to the current index are
    // skipped before anything else is looked at, so the row with id 5 passes despite its negative
    // time, unknown name and broken text. InitializePlayerStateCommand is applied to an unborn
    // player, where NewDayCommand is refused.
    const Case cases[] = {
        {"fresh state applies id 1",
         0,
         0,
         false,
         0,
         100,
         {1, 50, "InitializePlayerStateCommand", "{}"},
         false,
         {},
         1,
         50,
         0},
        {"id 0 completes without effect",
         0,
         0,
         true,
         0,
         100,
         {0, 50, "NewDayCommand", "{}"},
         false,
         {},
         0,
         0,
         0},
        {"negative id completes without effect",
         0,
         0,
         true,
         0,
         100,
         {-4, 50, "NewDayCommand", "{}"},
         false,
         {},
         0,
         0,
         0},
        {"id ahead",
         0,
         0,
         true,
         0,
         100,
         {2, 50, "NewDayCommand", "{}"},
         false,
         {"InvalidRecordException", "Unexpected journal record id expected:1, got:2"},
         0,
         0,
         0},
        {"old id is not examined",
         5,
         500,
         true,
         0,
         100,
         {5, -1, "Nonsense", "not json"},
         false,
         {},
         5,
         500,
         0},
        {"unknown name",
         0,
         0,
         true,
         0,
         100,
         {1, 50, "Foo", "{}"},
         false,
         {"InvalidCommandException", "Unknown meta command Foo"},
         0,
         0,
         0},
        {"empty name",
         0,
         0,
         true,
         0,
         100,
         {1, 50, "", "{}"},
         false,
         {"InvalidCommandException", "Unknown meta command "},
         0,
         0,
         0},
        {"wrong letter case",
         0,
         0,
         true,
         0,
         100,
         {1, 50, "newDayCommand", "{}"},
         false,
         {"InvalidCommandException", "Unknown meta command newDayCommand"},
         0,
         0,
         0},
        {"earlier than the last record",
         3,
         100,
         true,
         0,
         1000,
         {4, 99, "NewDayCommand", "{}"},
         false,
         {"ExecuteException", "Exception while execute command NewDayCommand", "CommandTimeException",
          "Command time: 99 is less than last processed command time: 100"},
         3,
         100,
         0},
        {"equal timestamps pass",
         3,
         100,
         true,
         0,
         1000,
         {4, 100, "NewDayCommand", "{}"},
         false,
         {},
         4,
         100,
         1},
        {"negative time on a fresh state",
         0,
         0,
         false,
         0,
         1000,
         {1, -1, "InitializePlayerStateCommand", "{}"},
         false,
         {"ExecuteException", "Exception while execute command InitializePlayerStateCommand",
          "CommandTimeException", "Command time: -1 is less than last processed command time: 0"},
         0,
         0,
         0},
        {"rider and 5 seconds ahead pass",
         0,
         0,
         true,
         60,
         2000,
         {1, 2065, "NewDayCommand", "{}"},
         false,
         {},
         1,
         2065,
         1},
        {"one more second fails",
         0,
         0,
         true,
         60,
         2000,
         {1, 2066, "NewDayCommand", "{}"},
         false,
         {"ExecuteException", "Exception while execute command NewDayCommand", "CommandTimeException", ahead},
         0,
         0,
         0},
        {"no rider: 5 seconds pass",
         0,
         0,
         true,
         0,
         2000,
         {1, 2005, "NewDayCommand", "{}"},
         false,
         {},
         1,
         2005,
         1},
        {"no rider: 6 seconds fail",
         0,
         0,
         true,
         0,
         2000,
         {1, 2006, "NewDayCommand", "{}"},
         false,
         {"ExecuteException", "Exception while execute command NewDayCommand", "CommandTimeException",
          "Command time: 2006 is greater than server time 2000 command timestamp 2006 time rider 0"},
         0,
         0,
         0},
        {"unborn player",
         0,
         0,
         false,
         0,
         100,
         {1, 50, "NewDayCommand", "{}"},
         false,
         {"ExecuteException", "Exception while execute command NewDayCommand", "NotBornException",
          "The player was not born. Can't execute command NewDayCommand"},
         0,
         0,
         0},
        {"cheat without permission",
         0,
         0,
         true,
         0,
         100,
         {1, 50, "CheatRewindTimeCommand", "{\"Seconds\":5}"},
         false,
         {"ExecuteException", "Exception while execute command CheatRewindTimeCommand",
          "CheatsAreNotAllowedException", "Cheat command [CheatRewindTimeCommand] is not allowed for user."},
         0,
         0,
         0},
        {"cheat with permission",
         0,
         0,
         true,
         0,
         100,
         {1, 50, "CheatRewindTimeCommand", "{\"Seconds\":5}"},
         true,
         {},
         1,
         50,
         0},
        {"unreadable command text",
         0,
         0,
         true,
         0,
         100,
         {1, 50, "NewDayCommand", "{"},
         false,
         {"ExecuteException", "Exception while execute command NewDayCommand", "FormatException"},
         0,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state and new processors for each row, so neither the index nor the recorded
        // commands carry over.
        World world;
        world.SetIndex(c.index, c.timestamp);
        world.Player().WasBorn = c.born;
        world.Player().TimeRider = c.timeRider;
        // Replaces the clock value set by World's constructor; without it the rows about running
        // ahead of the server would all pass.
        world.state.serverClock->SetNow(c.serverNow);

        const Outcome got = Describe(World::Failure(world.Helper().ExecuteCommand(c.record, c.allowCheats)));
        if (c.expected.kind == nullptr) {
            EXPECT_EQ(got.kind, nullptr) << got.message << " / " << got.causeMessage;
        } else {
            // This ASSERT leaves the whole test, so the rows after a failing one are not run.
            ASSERT_NE(got.kind, nullptr);
            EXPECT_STREQ(got.kind, c.expected.kind);
            EXPECT_EQ(got.message, c.expected.message);
            if (c.expected.causeKind != nullptr) {
                ASSERT_NE(got.causeKind, nullptr);
                EXPECT_STREQ(got.causeKind, c.expected.causeKind);
                // An empty expected message means that only the kind of the cause is checked, as
                // in the row with unreadable text, whose wording is left open.
                if (!c.expected.causeMessage.empty()) {
                    EXPECT_EQ(got.causeMessage, c.expected.causeMessage);
                }
            } else {
                EXPECT_EQ(got.causeKind, nullptr);
            }
        }
        // Refused and skipped records must leave both values as they were, so the rows state them
        // even where nothing changes.
        EXPECT_EQ(world.Index().Index, c.indexAfter);
        EXPECT_EQ(world.Index().Timestamp, c.timestampAfter);
        EXPECT_EQ(static_cast<int>(world.newDay->Seen.size()), c.newDayRuns);
    }
}

TEST_F(Journal, CommandTextReachesTheProcessorAndAMissingMemberKeepsItsDefault) {
    Player().WasBorn = true;
    ASSERT_FALSE(
        Failure(Helper().ExecuteCommand({1, 10, "SetNicknameCommand", R"({"Nickname":"Ash"})"}, false)));
    // The second record has the same timestamp as the first, which is allowed; only its id has to
    // move on by one.
    ASSERT_FALSE(Failure(Helper().ExecuteCommand({2, 10, "SetNicknameCommand", "{}"}, false)));
    ASSERT_EQ(nickname->Seen.size(), 2U);
    EXPECT_EQ(nickname->Seen[0].Nickname, "Ash");
    // The nickname sent before must not leak into this command: each record is read into a new
    // one.
    EXPECT_EQ(nickname->Seen[1].Nickname, std::nullopt);
    EXPECT_EQ(nickname->Initialized, 1);
}

TEST_F(Journal, AFailingProcessorKeepsItsChangesButNotTheIndex) {
    Player().WasBorn = true;
    // The change is made before the throw to show that nothing is rolled back: TimeRider is still
    // 7 afterwards, while the index stays at 0.
    newDay->Behaviour = [this] {
        Player().TimeRider = 7;  // a partial change
        throw Ember::GameLogicMetaException("Not enough gold");
        // Never reached, but it gives the lambda its return type. Without it the type would be
        // void, which does not convert to std::function<CommandTask()>.
        return CommandTask::Completed();
    };
    // Each attempt in this test sends id 1 again. That works because a failed command does not
    // advance the index, so 1 remains the expected id until the last attempt succeeds.
    const Outcome thrown = Describe(Failure(Helper().ExecuteCommand({1, 10, "NewDayCommand", "{}"}, false)));
    EXPECT_STREQ(thrown.kind, "ExecuteException");
    EXPECT_STREQ(thrown.causeKind, "GameLogicMetaException");
    EXPECT_EQ(thrown.causeMessage, "Not enough gold");
    EXPECT_EQ(Player().TimeRider, 7);
    EXPECT_EQ(Index().Index, 0);

    newDay->Behaviour = [] {
        // Here the failure is carried by the returned task instead of being thrown; both ways must
        // end as the cause of an ExecuteException.
        return CommandTask::Failed(std::make_exception_ptr(Ember::GameDesignException("row")));
    };
    EXPECT_STREQ(Describe(Failure(Helper().ExecuteCommand({1, 10, "NewDayCommand", "{}"}, false))).causeKind,
                 "GameDesignException");

    // A task that is not complete cannot be waited for: the command fails and nothing advances.
    newDay->Behaviour = [] { return CommandTask::Pending(); };
    EXPECT_STREQ(Describe(Failure(Helper().ExecuteCommand({1, 10, "NewDayCommand", "{}"}, false))).causeKind,
                 "InvalidOperationException");
    EXPECT_EQ(Index().Index, 0);

    // Empties the function, so the processor completes again and the record that failed three
    // times is applied.
    newDay->Behaviour = nullptr;
    EXPECT_FALSE(Failure(Helper().ExecuteCommand({1, 10, "NewDayCommand", "{}"}, false)));
    EXPECT_EQ(Index().Index, 1);
    EXPECT_EQ(Index().Timestamp, 10);
}

TEST_F(Journal, ExtendedRecordsAreVerifiedAfterTheIndexAdvanced) {
    Player().WasBorn = true;
    auto hash = state.locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>();
    // The hash after the command: the index section then holds (1, 10).
    const int32_t before = hash->GetFullStateHash();
    // The hash is a sum, and the index section goes from (0, 0) to (1, 10), which adds 1 + 10 =
    // 11. This holds only because the recording processor changes nothing else in the state. The
    // addition is unsigned because signed overflow would be undefined.
    const int32_t after = static_cast<int32_t>(static_cast<uint32_t>(before) + 11U);
    EXPECT_FALSE(
        Failure(Helper().ExecuteCommand(JournalRecordExtended(1, 10, after, "NewDayCommand", "{}"), false)));

    const Outcome desync = Describe(
        Failure(Helper().ExecuteCommand(JournalRecordExtended(2, 20, 12345, "NewDayCommand", "{}"), false)));
    EXPECT_STREQ(desync.kind, "DesyncException");
    // From (1, 10) to (2, 20) the sum grows by 1 + 10, so it is 11 again.
    const int32_t actual = static_cast<int32_t>(static_cast<uint32_t>(after) + 11U);
    EXPECT_EQ(desync.message, "Hash desync after command [NewDayCommand], expected [12345], got [" +
                                  std::to_string(actual) + "]");
    // A desync is reported directly and not wrapped in an ExecuteException: the command itself did
    // not fail.
    EXPECT_EQ(desync.causeKind, nullptr);
    // The hash is compared after the command has run and the index has moved, so a mismatch undoes
    // neither. That is why the same record is skipped when it is sent again.
    EXPECT_EQ(Index().Index, 2);
    EXPECT_EQ(newDay->Seen.size(), 2U);

    // Sent again, it is an old record.
    EXPECT_FALSE(
        Failure(Helper().ExecuteCommand(JournalRecordExtended(2, 20, 12345, "NewDayCommand", "{}"), false)));
    // Still two: the repeated record reported success without reaching the processor, and its
    // wrong hash was not compared again.
    EXPECT_EQ(newDay->Seen.size(), 2U);
    // Plain records are never verified.
    EXPECT_FALSE(Failure(Helper().ExecuteCommand(JournalRecord(3, 30, "NewDayCommand", "{}"), false)));
}

TEST_F(Journal, NamesComeFromTheCatalogue) {
    const auto names = Helper().GetAllCommandNames();
    // A new command changes this count and the checks on the last places below, but must not move
    // the names before them.
    ASSERT_EQ(names.size(), 139U);
    EXPECT_EQ(names.front(), "ArenaBattleFinishedCommand");
    // Fixed points inside the list: a name inserted or removed earlier would shift these positions
    // even if the first name stayed the same.
    EXPECT_EQ(names[17], "CheatAddBattlePassExperience");
    EXPECT_EQ(names[136], "VipMarkVisitedCommand");
    // Added after the first release: at the end, so the earlier names keep their places.
    EXPECT_EQ(names[137], "CheatHeadHuntAddCounterCommand");
    EXPECT_EQ(names.back(), "CheatBrambleSiegeCompleteLocationCommand");
    EXPECT_EQ(Helper().GetCommandName(NewDay{}), "NewDayCommand");
    // The type_info overload must give the same kind of short name as the overload that takes a
    // command object.
    EXPECT_EQ(Helper().GetCommandName(typeid(Commands::Cheats::CheatAddBattlePassExperience)),
              "CheatAddBattlePassExperience");
    // A type outside the catalogue is an error and does not give an empty name.
    EXPECT_THROW(Helper().GetCommandName(typeid(int)), Ember::KeyNotFoundException);
}

}  // namespace
