// The save service driven frame by frame: local-save timing in the foreground and the
// background, journal sync pacing, the wait and desync popups, saving and quitting, the load
// and what never reaches a popup or a log line.

#include "client/persistence/saveservice/SaveService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/ExceptionText.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/core/events/EventSaveServiceInitialized.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/saveservice/SaveServiceFixture.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/UIGenericPopups.h"

namespace Client::SaveTesting {
namespace {

using testing::HasSubstr;

// Steps the service through frames and reads the outcome from outside: its two timestamps, the
// settings file, the requests the server got, the popups and the console lines. The settings file
// stands for a local save, as it does not exist in a fresh folder until the first one. After
// MakeLoaded auto-save is still off, so the timing tests switch it on, and they route the journal
// reply only then because the load uses the same path. Exact time comparisons work because Now
// moves only with a step.
class SaveServiceTest : public SaveServiceFixture {
protected:
    fs::path SettingsFile() const { return Saves() / "settings.json"; }
    static void Pause(bool paused) { ServiceBus::Instance().Publish(EventApplicationPauseChanged(paused)); }
};

TEST_F(SaveServiceTest, WithAutoSaveOffTheFrameChecksDoNothingWhateverTheJournalHolds) {
    MakeLoaded();
    // Records this old count as expired, and the reply would be a failure, so a running check
    // would leave a request and a popup behind.
    AddRecords({1, 2}, 1000);
    server_.Route("POST", "/game", Http500());
    const size_t before = server_.Requests().size();
    // 130 seconds covers two local-save intervals of 60 seconds.
    StepFor(130, 1.0);
    EXPECT_EQ(server_.Requests().size(), before);
    EXPECT_FALSE(fs::exists(SettingsFile()));
    EXPECT_TRUE(Popups().empty());
}

TEST_F(SaveServiceTest, EnablingAndSchedulingSetTheNextLocalSave) {
    MakeLoaded();
    service_->SetAutoSave(true);
    EXPECT_FLOAT_EQ(service_->NextSaveTs(), Now() + 60);

    service_->ScheduleSave();
    EXPECT_FLOAT_EQ(service_->NextSaveTs(), Now() + 1);
    // Half a second into the one-second delay nothing is due; the next step brings the total to
    // 1.1.
    Step(0.5);
    EXPECT_FALSE(fs::exists(SettingsFile()));
    Step(0.6);  // the save starts in this frame's check
    // The next save is set when this one starts, not when it ends: the file is waited for only
    // afterwards.
    EXPECT_FLOAT_EQ(service_->NextSaveTs(), Now() + 60);
    StepUntil([&] { return fs::exists(SettingsFile()); });
    // One save: the next is a minute after it.
    const auto written = fs::last_write_time(SettingsFile());
    StepFor(5, 0.5);
    EXPECT_EQ(fs::last_write_time(SettingsFile()), written);
}

TEST_F(SaveServiceTest, AResumeKeepsTheNextSaveAtLeastTenSecondsAway) {
    MakeLoaded();
    service_->SetAutoSave(true);
    // Seconds left at the pause and seconds expected after the resume: 3 and the overdue -5 are
    // raised to 10, while 40 is already later and stays.
    for (const auto& [away, expected] : std::vector<std::pair<float, float>>{{3, 10}, {40, 40}, {-5, 10}}) {
        service_->SetNextSaveTs(away);
        Pause(true);
        Pause(false);
        EXPECT_FLOAT_EQ(service_->NextSaveTs(), Now() + expected) << away;
        EXPECT_FALSE(service_->IsApplicationPause());
    }
}

TEST_F(SaveServiceTest, InTheBackgroundTheJournalIsSynchronisedButNothingIsSavedLocally) {
    MakeLoaded();
    service_->SetAutoSave(true);
    AddRecords({1, 2});
    server_.Route("POST", "/game", Processed(2));
    Pause(true);
    // Longer than the 60-second interval, so a local save falls due during the pause and has to be
    // held back.
    StepFor(70, 0.5);
    EXPECT_FALSE(fs::exists(SettingsFile()));
    EXPECT_GE(JournalRequests(), 1U);
    EXPECT_FALSE(journal_->HasRecords());

    Pause(false);
    // The overdue save is moved to ten seconds after the resume, so at 9.5 there must still be no
    // file.
    StepFor(9.5, 0.5);
    EXPECT_FALSE(fs::exists(SettingsFile()));
    StepUntil([&] { return fs::exists(SettingsFile()); }, 0.5);
}

TEST_F(SaveServiceTest, TheNextSyncIsFiveSecondsAfterASuccess) {
    MakeLoaded();
    service_->SetAutoSave(true);
    AddRecords({1});
    server_.Route("POST", "/game", Processed(1));
    // Not positive until the first sync has ended. StepUntil stops in the very frame that sets it,
    // which is why Now plus 5 can be compared exactly.
    StepUntil([&] { return service_->NextSaveJournalTs() > 0; });
    EXPECT_FLOAT_EQ(service_->NextSaveJournalTs(), Now() + 5);
    EXPECT_EQ(JournalRequests(), 1U);
    AddRecords({2});
    server_.Route("POST", "/game", Processed(2));
    // 4.8 seconds stays just inside the five-second gap, so the new record must wait although the
    // server would take it.
    StepFor(4.8, 0.1);
    EXPECT_EQ(JournalRequests(), 1U);
    StepUntil([&] { return JournalRequests() == 2U; }, 0.1);
}

TEST_F(SaveServiceTest, TheNextSyncIsOneSecondAfterAFailure) {
    MakeLoaded();
    service_->SetAutoSave(true);
    AddRecords({1});
    server_.Route("POST", "/game", Http500());
    StepUntil([&] { return service_->NextSaveJournalTs() > 0; });
    EXPECT_FLOAT_EQ(service_->NextSaveJournalTs(), Now() + 1);
    EXPECT_EQ(JournalRequests(), 1U);
    // 0.8 seconds is short of the one-second retry delay; the second request follows once it has
    // passed.
    StepFor(0.8, 0.1);
    EXPECT_EQ(JournalRequests(), 1U);
    StepUntil([&] { return JournalRequests() == 2U; }, 0.1);
    EXPECT_TRUE(Popups().empty());  // a young journal is not expired
}

TEST_F(SaveServiceTest, AFailedSyncOfAnExpiredJournalOpensTheWaitPopupOnceWithTheFailuresWording) {
    struct Case {
        const char* Name;
        Reply Answer;
        int64_t Age;
        const char* Title;  // none: no popup
        const char* Description;
    };
    // The line is strict: a journal aged 301 seconds has expired, one aged exactly 300 has not.
    // Failures without a readable envelope get the network wording, an error envelope the server
    // wording.
    const std::vector<Case> cases{
        {"http 500", Http500(), 301, "network_error_title", "network_error_reload_description"},
        {"dropped", Dropped(), 301, "network_error_title", "network_error_reload_description"},
        {"error envelope", ErrorEnvelope(), 301, "server_error_title", "server_error_reload_description"},
        {"just at the line", Http500(), 300, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Wire();
        MakeLoaded();
        service_->SetAutoSave(true);
        AddRecords({1, 2}, c.Age);
        server_.Route("POST", "/game", c.Answer);
        // Wire does not clear the server's request list, so each case counts from here.
        const size_t before = JournalRequests();
        // At least three failed attempts, so that a popup opened per failure would show up as more
        // than one.
        StepUntil([&] { return JournalRequests() >= before + 3; }, 0.1);
        // Time for the last request's reply to arrive and be handled.
        StepFor(0.5, 0.1);
        if (c.Title == nullptr) {
            EXPECT_TRUE(Popups().empty());
            continue;
        }
        ASSERT_EQ(Popups().size(), 1U);
        EXPECT_EQ(Popups()[0].PopupType, typeid(UIPopupWaitJournalSync));
        const auto* setup = Popups()[0].SetupAs<UISetupWaitJournalSyncPopup>();
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->Title, c.Title);
        EXPECT_EQ(setup->Description, c.Description);
        // The setup's token is the way to withdraw the popup; it must stay uncancelled here and
        // also after the later success.
        EXPECT_FALSE(setup->CancellationToken.IsCancellationRequested());

        // A later success leaves it open; its button saves and quits.
        server_.Route("POST", "/game", Processed(2));
        StepUntil([&] { return !journal_->HasRecords(); }, 0.1);
        StepFor(6, 0.5);
        EXPECT_EQ(Popups().size(), 1U);
        EXPECT_FALSE(setup->CancellationToken.IsCancellationRequested());
        setup->RestartAction();
        EXPECT_EQ(Platform::Application::QuitCalls(), 1);
        EXPECT_TRUE(fs::exists(SettingsFile()));
        // The quit count is not reset by Wire, and the next case expects exactly 1 again.
        Platform::Application::ResetQuitCalls();
    }
}

TEST_F(SaveServiceTest, AJournalErrorReplyOpensTheDesyncPopupOnceAndStopsSynchronising) {
    MakeLoaded();
    service_->SetAutoSave(true);
    AddRecords({1, 2});
    server_.Route("POST", "/game", DesyncReply());
    StepUntil([&] { return !Popups().empty(); });
    // Taken once the popup is open; from then on the number must not grow.
    const size_t sent = JournalRequests();
    // Far longer than both the one-second retry and the five-second pause, so a sync that was
    // merely delayed would have run.
    StepFor(20, 0.5);
    EXPECT_EQ(JournalRequests(), sent);
    ASSERT_EQ(Popups().size(), 1U);
    EXPECT_EQ(Popups()[0].PopupType, typeid(UIPopupDesync));
    const auto* setup = Popups()[0].SetupAs<UISetupPopupDesync>();
    ASSERT_NE(setup, nullptr);
    try {
        // An exception_ptr cannot be inspected directly, so it is rethrown to check type, code and
        // log id.
        std::rethrow_exception(setup->Exception);
    } catch (const Net::Exceptions::DesyncException& error) {
        EXPECT_EQ(error.PublicErrorCode(), "j100");
        EXPECT_EQ(error.LogId(), "L1");
    } catch (...) {
        ADD_FAILURE() << "not the desync failure";
    }

    // The button saves without a flush and quits.
    server_.Route("POST", "/game", Processed(2));
    setup->CloseAction();
    EXPECT_EQ(Platform::Application::QuitCalls(), 1);
    EXPECT_TRUE(fs::exists(SettingsFile()));
    StepFor(3, 0.1);
    EXPECT_EQ(JournalRequests(), sent);
    EXPECT_TRUE(journal_->HasRecords());
}

TEST_F(SaveServiceTest, SaveAndExitSavesStartsAFlushWithoutWaitingQuitsAndDisarmsTheTearDown) {
    MakeLoaded();
    service_->SetAutoSave(true);
    AddRecords({1, 2});
    Reply late = Processed(2);
    // Holds the reply back, so that SaveAndExit and the checks after it run while the flush is
    // still under way.
    late.Delay = std::chrono::milliseconds(300);
    server_.Route("POST", "/game", late);
    const auto pending = service_->SaveAllToServerAsync();
    // Changed after the pending save was started; SaveAndExit must write this value.
    service_->DataProvider()->Get<SettingsData>()->MusicValue = 0.25F;
    // As the popups of lower layers reach it.
    ISaveAndExit& exit = *service_;
    exit.SaveAndExit(true);
    EXPECT_EQ(Platform::Application::QuitCalls(), 1);
    // The reply has not come yet, so records still being there shows that the quit did not wait
    // for it.
    EXPECT_TRUE(journal_->HasRecords());
    // The writer puts 0.25 in exponent form.
    EXPECT_THAT(ReadText(SettingsFile()), HasSubstr("\"MusicValue\":2.5E-1"));
    StepUntil([&] { return !journal_->HasRecords(); });  // the flush goes on after the quit
    RunUntilDone(pending);

    // A value that must not reach the file: after SaveAndExit, TearDown neither logs a save nor
    // writes one, and the file keeps 0.25.
    service_->DataProvider()->Get<SettingsData>()->MusicValue = 0.5F;
    service_->TearDown();
    EXPECT_EQ(LinesEndingWith("SaveService.SaveAll"), 0U);
    EXPECT_THAT(ReadText(SettingsFile()), HasSubstr("\"MusicValue\":2.5E-1"));
}

TEST_F(SaveServiceTest, ASaveAndExitThatFailsIsLoggedAndStillQuits) {
    MakeService();  // never loaded: there is nothing to save
    // The save failure ends in one log line and the quit goes ahead, whereas TearDown raises the
    // same kind of failure to its caller.
    service_->SaveAndExit(false);
    EXPECT_EQ(Platform::Application::QuitCalls(), 1);
    EXPECT_EQ(LinesContaining("SaveService.SaveAndExit exception: "), 1U);
}

TEST_F(SaveServiceTest, TearDownSavesEveryLocalSectionReadablyEachTimeItIsCalled) {
    MakeLoaded();
    service_->DataProvider()->Get<SettingsData>()->Vibration = false;
    service_->TearDown();
    service_->TearDown();
    // Two calls give two start lines and two completed lines: without a SaveAndExit before it,
    // TearDown saves again every time.
    EXPECT_EQ(LinesEndingWith("SaveService.SaveAll"), 2U);
    EXPECT_EQ(LinesEndingWith("SaveService.SaveAll completed"), 2U);
    // The save at tear-down also moves the next timed save a full minute on.
    EXPECT_FLOAT_EQ(service_->NextSaveTs(), Now() + 60);

    // A second provider that knows nothing of the service's memory, so what it finds must come
    // from the files. Its lookup function returns no value.
    SaveDataProvider fromFiles(
        nullptr, "", [](std::string_view) { return std::optional<std::string>(); },
        SaveDataProvider::LocalRegistrations());
    const auto sections = fromFiles.InspectLocalSections();
    ASSERT_EQ(sections.size(), 7U);
    for (const auto& section : sections) {
        // File as the source rules out a section that was filled in because its file was missing.
        EXPECT_EQ(section.From, SaveDataProvider::Source::File) << section.Name;
        EXPECT_EQ(section.Error, nullptr) << section.Name;
    }
    EXPECT_THAT(ReadText(SettingsFile()), HasSubstr("\"Vibration\":false"));
}

TEST_F(SaveServiceTest, ATearDownThatFailsIsLoggedAndRaised) {
    MakeService();
    EXPECT_ANY_THROW(service_->TearDown());
    // The failure is logged once and then raised, and the completed line must be absent.
    EXPECT_EQ(LinesContaining("SaveService.SaveAll exception: "), 1U);
    EXPECT_EQ(LinesEndingWith("SaveService.SaveAll completed"), 0U);
}

TEST_F(SaveServiceTest, ALoadPublishesTheInitialisedEventOnlyWhenItSucceeds) {
    MakeService();
    // Listening has to begin before Load, which is what publishes the event.
    BusEavesdropperList<EventSaveServiceInitialized> published;
    ASSERT_EQ(Load(), nullptr);
    EXPECT_EQ(published.Result().size(), 1U);
    EXPECT_NE(service_->Get<SettingsData>(), nullptr);
}

TEST_F(SaveServiceTest, AFailedLoadPublishesNothingBindsNothingAndLeavesTheFiles) {
    struct Case {
        const char* Name;
        bool DamagedSettings;
        Reply UserDataReply;
    };
    const std::vector<Case> cases{{"damaged local file", true, UserData()},
                                  {"bad GetUserData reply", false, Http500()},
                                  {"error envelope", false, ErrorEnvelope()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Wire();
        WriteText(Saves() / "pvpNicknames.json", R"({})");
        // The other local file is valid in every case, so a load that fails has at least one good
        // section it could wrongly have kept or rewritten.
        WriteText(SettingsFile(), c.DamagedSettings ? "{not json" : R"({"MusicValue":0.5})");
        const auto before = Snapshot(Saves());
        MakeService();
        BusEavesdropperList<EventSaveServiceInitialized> published;
        EXPECT_NE(Load(c.UserDataReply), nullptr);
        EXPECT_TRUE(published.Result().empty());
        EXPECT_EQ(Snapshot(Saves()), before);

        // No journal service is bound (nor built): the checks send nothing.
        for (const auto& type :
             {std::type_index(typeid(JournalSaveService)), std::type_index(typeid(JournalContainer))}) {
            std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore::ServiceLocatorEntry> entry;
            // TryGetValue looks at the entry without building it; GetInstance would create the
            // service and spoil the check.
            ASSERT_TRUE(locator_->Instances.TryGetValue(type, entry));
            EXPECT_FALSE(entry->IsInitialized);
        }
        // Even with auto-save on, a service whose load failed has no journal to synchronise; eight
        // seconds is longer than either sync delay.
        service_->SetAutoSave(true);
        const size_t sent = server_.Requests().size();
        StepFor(8, 0.5);
        EXPECT_EQ(server_.Requests().size(), sent);
        // Wire leaves the disk alone, so the next case needs the folder cleared here.
        fs::remove_all(Saves());
    }
}

TEST_F(SaveServiceTest, AUserNameThatLeavesTheSavesFolderFailsInitialiseAndWritesNothing) {
    // The name is read from the preferences during Initialize, so it has to be set before that
    // call.
    Platform::Preferences::Current()->SetString(SaveService::UserOverrideKey, "../elsewhere");
    auto service = std::make_shared<SaveService>();
    // Called directly and not through the locator, so that the test sees the exception type
    // Initialize itself throws.
    EXPECT_THROW(service->Initialize(*locator_), Ember::ArgumentException);
    EXPECT_FALSE(fs::exists(Saves()));
}

TEST_F(SaveServiceTest, SaveAllToServerRunsTheLocalSaveAndTheFlushTogether) {
    MakeLoaded();
    AddRecords({1, 2});
    server_.Route("POST", "/game", Processed(2));
    const float started = Now();
    const auto first = service_->SaveAllToServerAsync();
    const auto second = service_->SaveAllToServerAsync();  // cancels the first one's token
    // Both tasks are run to their end, so that no save or flush is left going when the fixture is
    // torn down.
    RunUntilDone(second);
    RunUntilDone(first);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(journal_->HasRecords());
    EXPECT_TRUE(fs::exists(SettingsFile()));
    EXPECT_EQ(LinesEndingWith("SaveService.SaveAllAsync"), 2U);
    // At least one, because the first call, once cancelled, may or may not get as far as its
    // completed line.
    EXPECT_GE(LinesEndingWith("SaveService.SaveAllAsync completed"), 1U);
    // The minute counts from the start of the save, not from its end, so the frames spent waiting
    // do not move it.
    EXPECT_FLOAT_EQ(service_->NextSaveTs(), started + 60);
}

TEST_F(SaveServiceTest, SaveAllToServerFailsAfterBothEndedWhenTheFlushFails) {
    MakeLoaded();
    AddRecords({1});
    server_.Route("POST", "/game", DesyncReply());
    const auto task = service_->SaveAllToServerAsync();
    RunUntilDone(task);
    ASSERT_TRUE(task.IsFaulted());
    // Result rethrows the failure, here the flush's own DesyncException.
    EXPECT_THROW(task.Result(), Net::Exceptions::DesyncException);
    EXPECT_TRUE(fs::exists(SettingsFile()));  // the local save ran to its end
    // The local part succeeded, but the completed line stands for both parts and must be missing.
    EXPECT_EQ(LinesEndingWith("SaveService.SaveAllAsync completed"), 0U);
}

TEST_F(SaveServiceTest, PopupsAndLogLinesShowCodesAndLogIdsButNoTokenOrRecordContent) {
    // The two replies lead to the two kinds of popup: the envelope opens the wait popup, as the
    // records are far past 300 seconds old, and the desync reply opens the desync popup.
    for (const Reply& answer : {ErrorEnvelope(), DesyncReply()}) {
        Wire();
        MakeLoaded();
        service_->SetAutoSave(true);
        AddRecords({1}, 1000);
        server_.Route("POST", "/game", answer);
        StepUntil([&] { return !Popups().empty(); });
        StepFor(3, 0.1);
        // Warnings and errors; the transport's own request trace is not this service's.
        for (const auto& line : Engine().ConsoleLines()) {
            EXPECT_THAT(line.Text, testing::Not(HasSubstr(GameToken)));
            // Plain log lines are left out of the record check alone; the token check above covers
            // every kind of line.
            if (line.Kind != ConsoleKind::Log) {
                EXPECT_THAT(line.Text, testing::Not(HasSubstr("RECORD-CONTENT")));
            }
        }
        for (const auto& popup : Popups()) {
            std::exception_ptr shown;
            // SetupAs gives null for a popup with another setup type, so shown stays empty for the
            // wait popup and its text is not examined.
            if (const auto* desync = popup.SetupAs<UISetupPopupDesync>())
                shown = desync->Exception;
            if (shown) {
                const std::string text = Ember::ExceptionText(shown);
                EXPECT_THAT(text, testing::Not(HasSubstr(GameToken)));
                EXPECT_THAT(text, testing::Not(HasSubstr("RECORD-CONTENT")));
            }
        }
    }
}

}  // namespace
}  // namespace Client::SaveTesting
