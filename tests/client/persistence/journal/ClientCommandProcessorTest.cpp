/*
 * Runs commands through the client's processor on a device built in memory and checks what they
 * leave behind: journal records, the saved index and timestamp, published events and the state of
 * the command clock. Device and Replay are both built on MetaServices and its fake processors, so
 * a journal made by one can be executed on the fresh state of the other. Listener notes how long
 * the journal is when an event arrives, which shows the order of recording and publishing. The
 * engine and ServiceBus outlive a single test, so the fixture resets them around each one. A
 * device has to be sent its birth command before it takes others.
 */
#include "client/persistence/journal/ClientCommandProcessor.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <typeindex>
#include <memory>
#include <string>
#include <vector>

#include "base/ClassEvent.h"
#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/core/ServiceBus.h"
#include "client/persistence/journal/CommandsReplay.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "meta/core/DummyBusPublisher.h"
#include "meta/core/IBusPublisher.h"
#include "meta/state/CheatCommandValidator.h"
#include "meta/state/CommandTask.h"
#include "meta/state/CounterService.h"
#include "meta/state/ICommandProcessor.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/IServerTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "meta/state/SaveDataHashCalculator.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "records/army/ArmyCommands.h"
#include "records/cheats/CheatCommands.h"
#include "records/lifecycle/LifecycleCommands.h"
#include "records/progression/RaceSaveData.h"
#include "services/ServiceLocatorCore.h"

namespace Client::Tests {

// A command outside the catalogue: it has a processor but no journal name.
struct UncataloguedCommand {
    int32_t Value = 0;
    static constexpr auto Fields() {
        return std::make_tuple(Meta::Records::Json::Field("Value", &UncataloguedCommand::Value));
    }
};

struct EventCommandRan : Ember::ClassEvent {
    EventCommandRan() = default;
    explicit EventCommandRan(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace Client::Tests

EMBER_TYPE_NAME(Client::Tests::EventCommandRan, "Meta.Tests.EventCommandRan")

EMBER_TYPE_NAME(Client::Tests::UncataloguedCommand, "Client.Tests.UncataloguedCommand")

namespace Client::Tests {
namespace {

using namespace Meta::CommandProcessor::Commands;
using Meta::CommandProcessor::CommandTask;
using Meta::CommandProcessor::ICommandProcessor;
using Meta::Core::ServiceLocation::IServiceLocator;
using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::SaveData::ISaveDataProvider;
using Meta::Managers::SaveData::JournalIndexSaveData;
using Meta::Managers::SaveData::PlayerData;
using Managers::InitializePlayerStateCommand;
using Player::SetFlagPositionCommand;
using Profile::SetAvatarCommand;

template <class T>
class FakeProcessor final : public ICommandProcessor<T> {
public:
    explicit FakeProcessor(std::function<CommandTask(const T&)> run) : run_(std::move(run)) {}
    CommandTask Process(const T& command) override { return run_(command); }
    // Swaps the behaviour inside the object that is already registered, so whoever holds this
    // processor sees the change without a new registration.
    void SetRun(std::function<CommandTask(const T&)> run) { run_ = std::move(run); }

private:
    std::function<CommandTask(const T&)> run_;
};

// The meta services and their state, shared by the device's locator and the replay's.
struct MetaServices {
    // The provider and the server clock are registered as the very objects held in the members
    // below. A test that writes through Section or moves serverClock therefore changes what the
    // services read.
    MetaServices() {
        locator.Register<ISaveDataProvider>(provider);
        locator.Register<Meta::Managers::SaveDataHashCalculator>();
        locator.RegisterInterface<Meta::Managers::SaveData::ISaveDataHashProvider,
                                  Meta::Managers::SaveDataHashCalculator>();
        locator.Register<Meta::Managers::CounterService>();
        locator.Register<Meta::Managers::IServerTimeManager>(serverClock);
        locator.Register<Meta::Managers::Cheats::CheatCommandValidator>();
        locator.Register<Meta::Managers::JournalHelper>();
        // Far from the 90000 at which the device's cloud clock starts, so a record stamped from
        // the server clock would show up in the timestamp checks.
        serverClock->SetNow(1'000'000);
    }

    // Registers the type's processor, or changes what the registered one does.
    template <class T>
    void Handle(std::function<CommandTask(const T&)> run) {
        // Only the first call for a type reaches the locator; later ones replace the function of
        // the registered fake. Device has already registered its usual commands in its
        // constructor, so a test that calls Handle for one of them takes this branch.
        if (auto found = processors_.find(typeid(T)); found != processors_.end()) {
            // The cast back from void is valid because the map key is typeid(T) and the entry
            // under it is created below as a FakeProcessor of the same T.
            std::static_pointer_cast<FakeProcessor<T>>(found->second)->SetRun(std::move(run));
            return;
        }
        auto processor = std::make_shared<FakeProcessor<T>>(std::move(run));
        processors_.emplace(typeid(T), processor);
        locator.Register<ICommandProcessor<T>>(processor);
    }

    // Each command counts itself in the saved state and raises an event.
    template <class T>
    void HandleByCounting() {
        // The publisher is looked up when the command runs, not here, so the same function
        // publishes through the buffered publisher on a Device and through the dummy one on a
        // Replay. It captures this, so it may be used only while this object lives at the same
        // address.
        Handle<T>([this](const T&) {
            const std::string name(T::CommandName);
            locator.GetInstance<Meta::Managers::CounterService>()->AddValue(name, 1);
            locator.GetInstance<Meta::Core::Bus::IBusPublisher>()->Publish(EventCommandRan(name));
            return CommandTask::Completed();
        });
    }

    void HandleCatalogued() {
        // Unlike the commands below, birth neither counts itself nor publishes an event; it only
        // sets WasBorn. A journal therefore begins with a record that adds nothing to what a
        // Listener expects.
        Handle<InitializePlayerStateCommand>([this](const InitializePlayerStateCommand&) {
            Section<PlayerData>().WasBorn = true;
            return CommandTask::Completed();
        });
        HandleByCounting<SetAvatarCommand>();
        HandleByCounting<SetFlagPositionCommand>();
        HandleByCounting<NewDayCommand>();
        HandleByCounting<Cheats::CheatRewindTimeCommand>();
    }

    // Returns a reference into the stored section, so an assignment to the result changes the
    // saved state itself. The section must exist, since this is a required lookup.
    template <class T>
    T& Section() {
        return provider->GetRequired<T>();
    }

    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<Meta::Managers::SettableServerTimeManager> serverClock =
        std::make_shared<Meta::Managers::SettableServerTimeManager>();
    ServiceLocatorCore locator;

private:
    std::map<std::type_index, std::shared_ptr<void>> processors_;
};

// The device: the meta services plus the client's command pipeline.
struct Device : MetaServices {
    explicit Device(int32_t hashingRate, int32_t flags = 0) {
        auth->SetCommandHashingRate(hashingRate);
        auth->SetFlags(flags);
        // The concrete type is registered with the member object and the interface is then mapped
        // to that type. An event published through device.publisher thus lands in the same queue
        // as one published by a processor through IBusPublisher.
        locator.Register<BufferedBusPublisher>(publisher);
        locator.RegisterInterface<Meta::Core::Bus::IBusPublisher, BufferedBusPublisher>();
        locator.Register<ClientCommandTimeManager>(commandClock);
        locator.RegisterInterface<Meta::Managers::ICommandTimeManager, ClientCommandTimeManager>();
        provider->Add(std::make_unique<JournalContainerSaveData>());
        locator.Register<JournalContainer>(journal);
        locator.Register<AuthFlagsService>(auth);
        locator.Register<CloudTimeManager>(cloud);
        locator.Register<ClientCommandProcessor>();
        locator.RegisterInterface<IClientCommandProcessor, ClientCommandProcessor>();
        // 90000 is 86400 + 3600, one hour into the day after day 0. The start of the current day
        // is then 86400, which differs both from zero and from the time itself, so the tests can
        // tell the three apart.
        cloud->Initialize(90000);
        HandleCatalogued();
    }

    template <class T>
    void Send(const T& command) {
        ServiceLocatorExtensions::ProcessCommand(locator, command);
    }

    void Born() {
        Send(InitializePlayerStateCommand());
    }

    std::vector<std::shared_ptr<const JournalRecord>> Journal() const { return journal->GetJournal(); }
    int64_t Index() { return Section<JournalIndexSaveData>().Index; }

    std::shared_ptr<BufferedBusPublisher> publisher = std::make_shared<BufferedBusPublisher>();
    std::shared_ptr<ClientCommandTimeManager> commandClock = std::make_shared<ClientCommandTimeManager>();
    std::shared_ptr<JournalContainer> journal = std::make_shared<JournalContainer>();
    std::shared_ptr<AuthFlagsService> auth = std::make_shared<AuthFlagsService>();
    std::shared_ptr<CloudTimeManager> cloud = std::make_shared<CloudTimeManager>();
};

// A fresh copy of the state that replays a journal the way the server does.
struct Replay : MetaServices {
    Replay() {
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<Meta::Core::Bus::DummyBusPublisher>());
        locator.Register<Meta::Managers::ICommandTimeManager>(clock);
        HandleCatalogued();
    }

    // A failed assertion ends this function at the first bad record but does not end the calling
    // test, which goes on to its own checks.
    void Run(const std::vector<std::shared_ptr<const JournalRecord>>& journal) {
        auto helper = locator.GetInstance<Meta::Managers::JournalHelper>();
        for (const auto& record : journal) {
            // The clock is set before the record runs, so a processor that asks for the command
            // time gets the moment the device journalled and not that of the previous record.
            clock->SetTimestamp(record->Timestamp);
            const CommandTask task = helper->ExecuteCommand(*record, true);
            ASSERT_TRUE(task.IsCompletedSuccessfully()) << "record " << record->Id;
        }
    }

    std::shared_ptr<Meta::Managers::SettableCommandTimeManager> clock =
        std::make_shared<Meta::Managers::SettableCommandTimeManager>();
};

// Extended records are told apart by their runtime type and not by a field, so this works only on
// a reference to the original object; a record copied into a plain JournalRecord would count as
// not extended.
bool IsExtended(const JournalRecord& record) { return dynamic_cast<const JournalRecordExtended*>(&record) != nullptr; }

// Gives each record as its id and name, such as "2:SetAvatarCommand", so one comparison checks
// ids, order and types together.
std::vector<std::string> Names(const std::vector<std::shared_ptr<const JournalRecord>>& journal) {
    std::vector<std::string> names;
    for (const auto& record : journal) {
        names.push_back(std::to_string(record->Id) + ":" + record->CommandType);
    }
    return names;
}

// Each event is noted with the journal's size at delivery. "first@2" means that two records were
// already in the journal when "first" arrived, so its own command had been recorded by then.
struct Listener {
    Device* device = nullptr;
    std::vector<std::string> heard;
    bool sendOnFirst = false;

    void OnRan(const EventCommandRan& e) {
        heard.push_back(e.Name + "@" + std::to_string(device->Journal().size()));
        // The flag is cleared before the command is sent, because that command publishes an
        // EventCommandRan of its own and brings control back here. If the flag were still set
        // then, each event would send another command without end.
        if (std::exchange(sendOnFirst, false)) {
            device->Send(NewDayCommand());
        }
    }
};

class ClientCommandProcessorTest : public testing::Test {
protected:
    void SetUp() override {
        // Install hands back the engine that was in place, which TearDown needs in order to
        // restore it.
        previous_ = Platform::Engine::Install(engine_);
        ServiceBus::Instance().Wipe();
    }
    // Listeners are locals of the test body and no longer exist at this point, so their
    // subscriptions must be dropped before another test publishes an event of the same type.
    void TearDown() override {
        ServiceBus::Instance().Wipe();
        Platform::Engine::Install(previous_);
    }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
};

TEST_F(ClientCommandProcessorTest, TheHashingRateChoosesTheExtendedRecordsAndTheJournalReplays) {
    struct Case {
        int32_t rate;
        std::vector<int64_t> extended;
    };
    // A positive rate is the number of plain records between two extended ones, so the ids
    // divisible by rate + 1 are extended: rate 2 gives 3, 6 and 9, and rate 4 gives 5 and 10. Zero
    // and -1 both make each record extended.
    const Case cases[] = {
        {2, {3, 6, 9}},
        {1, {2, 4, 6, 8, 10}},
        {4, {5, 10}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Device device(c.rate, AuthFlagsService::UserFlagCheatPanel);
        device.Born();
        device.auth->SetCommandHashingRate(7);  // read once, at initialisation
        for (int i = 0; i < 9; ++i) {
            // The time moves on before each command, so the nine commands carry 90000 to 90008.
            // With the birth record that makes ten records, and the last one has to hold 90008.
            // Every third command is a cheat, which is why the device is given the cheat panel
            // flag.
            device.cloud->Initialize(90000 + i);
            if (i % 3 == 0) {
                device.Send(SetAvatarCommand("avatar" + std::to_string(i)));
            } else if (i % 3 == 1) {
                device.Send(NewDayCommand());
            } else {
                device.Send(Cheats::CheatRewindTimeCommand(i));
            }
        }
        const auto journal = device.Journal();
        ASSERT_EQ(journal.size(), 10u);
        std::vector<int64_t> extended;
        for (const auto& record : journal) {
            if (IsExtended(*record)) {
                extended.push_back(record->Id);
            }
        }
        EXPECT_EQ(extended, c.extended);
        EXPECT_EQ(journal.back()->Timestamp, 90008);
        EXPECT_EQ(device.Section<JournalIndexSaveData>().Timestamp, 90008);

        Replay replay;
        replay.Run(journal);
        // The fresh state starts at index 0 and each replayed record moves it on by one, the birth
        // record included.
        EXPECT_EQ(replay.Section<JournalIndexSaveData>().Index, 10);
    }
}

TEST_F(ClientCommandProcessorTest, RecordsCarryTheNameAndJsonAndTheLogLineNamesTheType) {
    Device device(4);
    CommandsReplay recorder;
    // The filter turns down the birth command, so the recorder's first entry is the avatar command
    // although the journal holds it second.
    recorder.StartRecording([](std::type_index type, const std::string&) {
        return type != std::type_index(typeid(InitializePlayerStateCommand));
    });
    device.Born();
    device.Send(SetAvatarCommand("knight"));

    const auto journal = device.Journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1]->Id, 2);
    EXPECT_EQ(journal[1]->Timestamp, 90000);
    EXPECT_EQ(journal[1]->CommandType, "SetAvatarCommand");
    EXPECT_EQ(journal[1]->CommandData, R"({"AvatarId":"knight"})");
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].CommandName, "SetAvatarCommand");
    EXPECT_EQ(recorder.Records()[0].CommandData, R"({"AvatarId":"knight"})");
    // This looks at the last console line, so it has to come before the next command is sent.
    EXPECT_EQ(engine_->ConsoleLines().back().Text, R"(<color="#A0DDFF">Executing command SetAvatarCommand</color>)");
    EXPECT_FALSE(device.commandClock->Executing());

    recorder.StopRecording();
    device.Send(NewDayCommand());
    EXPECT_EQ(recorder.Records().size(), 1u);
}

TEST(JournalTraceTextTest, BattleTokensAreMaskedAndEverythingElseStaysAsJournalled) {
    // Only string values under the exact keys "Token" and "BattleToken" are masked, at any depth
    // and with the spacing around them kept. An escaped quote does not end the value, and an empty
    // string is masked as well. A null, the word Token used as a value, a longer key such as
    // "MatchToken" and a string with no closing quote stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"AvatarId":"knight"})", R"({"AvatarId":"knight"})"},
        {R"({"Token":"boss-token-5150","Damage":12})", R"({"Token":"***","Damage":12})"},
        {R"({"BattleToken": "a.b.c", "IsWin": true})", R"({"BattleToken": "***", "IsWin": true})"},
        {R"({"Info":{"BattleToken":"x\"y"},"Token":"z"})", R"({"Info":{"BattleToken":"***"},"Token":"***"})"},
        {R"({"Token":null,"Name":"Token"})", R"({"Token":null,"Name":"Token"})"},
        {R"({"MatchToken":"m","Token":""})", R"({"MatchToken":"m","Token":"***"})"},
        {R"({"Token":"cut)", R"({"Token":"cut)"},
    };
    for (const auto& [journalled, shown] : cases) {
        EXPECT_EQ(JournalTraceText(journalled), shown) << journalled;
    }
}

TEST_F(ClientCommandProcessorTest, OnlyInitializePlayerStateRunsBeforeBirth) {
    Device device(0);
    // 1234 lies in day 0, whereas the cloud clock's 90000 would give a day start of 86400. The
    // zero expected below therefore shows that the refused command left the clock's timestamp as
    // it was.
    device.commandClock->SetCurrentTimestamp(1234);
    try {
        device.Send(SetAvatarCommand("early"));
        FAIL() << "ran before birth";
    } catch (const Meta::Exceptions::Journal::NotBornException& e) {
        EXPECT_STREQ(e.what(), "The player was not born. Can't execute command SetAvatarCommand");
        EXPECT_EQ(e.CommandName, "SetAvatarCommand");
    }
    EXPECT_EQ(device.Index(), 0);
    EXPECT_EQ(device.commandClock->DayStartAt(0), 0);  // the clock still holds 1234
    EXPECT_FALSE(device.commandClock->Executing());
    // A counter that was never written reads -1, so this shows that the fake processor did not
    // run.
    EXPECT_EQ(device.Section<Meta::Managers::SaveData::CounterServiceSaveData>().GetValue("SetAvatarCommand"), -1);

    device.Born();
    EXPECT_EQ(device.Index(), 1);
}

TEST_F(ClientCommandProcessorTest, CheatCommandsNeedTheCheatPanelFlag) {
    // These bits do not include UserFlagCheatPanel, so the refusal below shows that holding other
    // flags is not enough.
    Device refused(0, 1 | 4);
    refused.Born();
    bool ran = false;
    refused.Handle<Cheats::CheatRewindTimeCommand>([&](const Cheats::CheatRewindTimeCommand&) {
        ran = true;
        return CommandTask::Completed();
    });
    // The refusal has to come before the processor is called and must leave the clock idle. The
    // index stays at 1, the birth command's.
    EXPECT_THROW(refused.Send(Cheats::CheatRewindTimeCommand(60)),
                 Meta::Exceptions::Journal::CheatsAreNotAllowedException);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(refused.commandClock->Executing());
    EXPECT_EQ(refused.Index(), 1);

    Device allowed(0, AuthFlagsService::UserFlagCheatPanel);
    allowed.Born();
    allowed.Send(Cheats::CheatRewindTimeCommand(60));
    ASSERT_EQ(allowed.Journal().size(), 2u);
    EXPECT_EQ(allowed.Journal()[1]->CommandType, "CheatRewindTimeCommand");
}

TEST_F(ClientCommandProcessorTest, AFailedProcessorLeavesNoRecordAndTakesBackItsEvents) {
    struct Case {
        const char* name;
        std::function<CommandTask()> outcome;
        const char* message;
    };
    // A processor can fail by returning an unfinished task, by returning a faulted one or by
    // throwing. The first gets a message from the pipeline, while the other two reach the sender
    // with their own text. The argument name "AvatarId" is not part of what().
    const Case cases[] = {
        {"unfinished task", [] { return CommandTask::Pending(); }, "Async code in meta-client is forbidden"},
        {"faulted task",
         [] { return CommandTask::Failed(std::make_exception_ptr(Ember::GameDesignException("no such chest"))); },
         "no such chest"},
        {"throwing processor", []() -> CommandTask { throw Ember::ArgumentException("bad avatar", "AvatarId"); },
         "bad avatar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device device(0);
        device.Born();
        Listener listener;
        listener.device = &device;
        ServiceBus::Instance().Subscribe<EventCommandRan>(&listener, &Listener::OnRan);
        CommandsReplay recorder;
        // A null filter accepts each command, so an empty recorder after the failure means that
        // the command was never offered to it.
        recorder.StartRecording(nullptr);
        // Queued outside any command: waits for the next successful command's flush.
        device.publisher->Publish(EventCommandRan("before"));
        device.Handle<SetAvatarCommand>([&](const SetAvatarCommand&) {
            device.Section<PlayerData>().TimeRider = 5;  // stays: nothing is rolled back
            device.publisher->Publish(EventCommandRan("failed"));
            return c.outcome();
        });
        try {
            device.Send(SetAvatarCommand("x"));
            FAIL() << "succeeded";
        } catch (const Ember::Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(device.Index(), 1);
        EXPECT_EQ(device.Journal().size(), 1u);
        EXPECT_TRUE(recorder.Records().empty());
        EXPECT_TRUE(listener.heard.empty());
        EXPECT_FALSE(device.commandClock->Executing());
        EXPECT_EQ(device.Section<PlayerData>().TimeRider, 5);

        device.Send(NewDayCommand());
        // "before" was queued ahead of the failing command and survives it, while "failed" is
        // taken back. Both remaining events arrive at size 2 because the new record is added
        // before the queue is flushed. That record's id of 2 shows that the failed command used up
        // no id.
        EXPECT_EQ(listener.heard, (std::vector<std::string>{"before@2", "NewDayCommand@2"}));
        EXPECT_EQ(device.Journal().back()->Id, 2);
        // The listener ends with this pass of the loop, so its subscription has to go now; the
        // next pass publishes the same event type again.
        ServiceBus::Instance().Wipe();
    }
}

// Writes the command's JSON through the real invocation, then fails, as a command whose
// members cannot be written would.
class UnwritableInvocation final : public ICommandInvocation {
public:
    explicit UnwritableInvocation(const SetAvatarCommand& command) : inner_(command) {}
    std::type_index CommandType() const override { return inner_.CommandType(); }
    std::string_view ShortName() const override { return inner_.ShortName(); }
    bool IsInitializePlayerState() const override { return false; }
    void ResolveProcessor(IServiceLocator& locator) override { inner_.ResolveProcessor(locator); }
    void ValidateCheat(Meta::Managers::Cheats::CheatCommandValidator& validator, bool enabled) const override {
        inner_.ValidateCheat(validator, enabled);
    }
    CommandTask Run() override { return inner_.Run(); }
    // Throws at once. Run still goes to the real invocation, so the processor succeeds and queues
    // its event before the record fails to be built, and that event must then be taken back.
    std::string WriteJson() const override { throw Ember::FormatException("cannot write AvatarId"); }

private:
    CommandInvocation<SetAvatarCommand> inner_;
};

TEST_F(ClientCommandProcessorTest, ARecordThatCannotBeBuiltLeavesNoHoleInTheIds) {
    Device device(0);
    device.Born();
    Listener listener;
    listener.device = &device;
    ServiceBus::Instance().Subscribe<EventCommandRan>(&listener, &Listener::OnRan);
    const int64_t timestampBefore = device.Section<JournalIndexSaveData>().Timestamp;
    // The time moves on by 30, so a timestamp saved by one of the failing commands would differ
    // from timestampBefore. Without this step the check below could not tell the two apart.
    device.cloud->Initialize(90030);

    // No JSON form, no journal name, no state hash: each after the processor ran.
    const SetAvatarCommand avatar("x");
    UnwritableInvocation unwritable(avatar);
    // Send takes a command and not an invocation, so the prepared invocation is handed straight to
    // the client processor.
    EXPECT_THROW(device.locator.GetInstance<IClientCommandProcessor>()->ProcessInvocation(unwritable),
                 Ember::FormatException);
    device.Handle<UncataloguedCommand>([&](const UncataloguedCommand&) {
        device.publisher->Publish(EventCommandRan("uncatalogued"));
        return CommandTask::Completed();
    });
    EXPECT_THROW(device.Send(UncataloguedCommand{3}), Ember::KeyNotFoundException);
    // Rate 0 makes each record an extended one, so the next command needs a state hash, which
    // cannot be computed without this section. This case comes last because it would make later
    // commands on the device fail too.
    device.provider->Remove(typeid(Meta::Managers::SaveData::Race::RaceSaveData));
    EXPECT_THROW(device.Send(NewDayCommand()), Ember::Exception);

    EXPECT_EQ(device.Index(), 1);
    EXPECT_EQ(device.Section<JournalIndexSaveData>().Timestamp, timestampBefore);
    EXPECT_EQ(device.Journal().size(), 1u);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_FALSE(device.commandClock->Executing());
}

TEST_F(ClientCommandProcessorTest, APendingFlagMoveIsJournalledFirst) {
    Device device(3);
    device.Born();
    PlayerAbilityFlagSettings::SetFlagPosition({1.0F, 0.0F, 0.0F});
    PlayerAbilityFlagSettings::SetFlagPosition({1.5F, 0.0F, -2.0F});
    // This command finds the flag move pending, so the move becomes record 2 and the avatar record
    // 3. The next command finds nothing pending and adds only record 4.
    device.Send(SetAvatarCommand("x"));
    device.Send(SetAvatarCommand("y"));
    // The pending position is static and not part of the device, so it is cleared here to keep it
    // out of other tests.
    PlayerAbilityFlagSettings::Reset();
    // Two moves, one record with the last place, and none before the second command.
    const auto journal = device.Journal();
    EXPECT_EQ(Names(journal), (std::vector<std::string>{"1:InitializePlayerStateCommand", "2:SetFlagPositionCommand",
                                                        "3:SetAvatarCommand", "4:SetAvatarCommand"}));
    EXPECT_EQ(journal[1]->CommandData, R"({"Position":{"X":1.5E0,"Y":0E0,"Z":-2E0}})");
}

TEST_F(ClientCommandProcessorTest, EventsGoOutAfterTheRecordInOrderAndNestedCommandsTakeTheNextId) {
    Device device(0);
    device.Born();
    Listener listener;
    listener.device = &device;
    listener.sendOnFirst = true;
    ServiceBus::Instance().Subscribe<EventCommandRan>(&listener, &Listener::OnRan);
    // The processor raises two events; the first one's subscriber raises a third through the
    // publisher and sends a command.
    device.Handle<SetAvatarCommand>([&](const SetAvatarCommand&) {
        device.publisher->Publish(EventCommandRan("first"));
        device.publisher->Publish(EventCommandRan("second"));
        return CommandTask::Completed();
    });
    device.Send(SetAvatarCommand("x"));
    // "first" is delivered once record 2 is in the journal. Its listener then sends NewDayCommand,
    // which becomes record 3 while the delivery is still going on. The event of that command
    // queues behind "second", so both are heard at size 3 and the original order holds.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"first@2", "second@3", "NewDayCommand@3"}));
    EXPECT_EQ(Names(device.Journal()), (std::vector<std::string>{"1:InitializePlayerStateCommand", "2:SetAvatarCommand",
                                                                 "3:NewDayCommand"}));
}

TEST_F(ClientCommandProcessorTest, MetaRulesReadTheCommandClockWhileTheCommandRuns) {
    Device device(0);
    device.Born();
    int64_t timestamp = 0, today = 0, afterTomorrow = 0;
    device.Handle<NewDayCommand>([&](const NewDayCommand&) {
        auto clock = device.locator.GetInstance<Meta::Managers::ICommandTimeManager>();
        timestamp = clock->Timestamp();
        today = clock->DayStartAt(0);
        afterTomorrow = clock->DayStartAt(2);
        return CommandTask::Completed();
    });
    device.locator.GetInstance<CloudTimeManager>()->InitializeTime();
    // The cloud time of 90000 plus these 60 gives the 90060 expected below. That is still in the
    // day that starts at 86400, and the start two days later is 86400 + 2 * 86400 = 259200.
    device.Section<PlayerData>().TimeRider = 60;  // part of the cloud clock
    device.Send(NewDayCommand());
    EXPECT_EQ(timestamp, 90060);
    EXPECT_EQ(today, 86400);
    EXPECT_EQ(afterTomorrow, 259200);
    // The timestamp can be read only while a command runs. Day starts remain available afterwards,
    // counted from the last command's time: 86400 + 86400 = 172800.
    EXPECT_THROW(device.commandClock->Timestamp(), Ember::Exception);
    EXPECT_EQ(device.commandClock->DayStartAt(1), 172800);
}

}  // namespace
}  // namespace Client::Tests
