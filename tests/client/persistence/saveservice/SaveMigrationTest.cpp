// The migration provider over real files, the start-up's migration step against a loopback game
// API (delivered, refused, failed), the save steps in start-up order, and the save-request
// listener pair.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/responses/AccountResponses.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/saveservice/MigrationSaveDataProvider.h"
#include "client/persistence/saveservice/SaveDataRequestEavesdropper.h"
#include "client/persistence/saveservice/SaveServiceFixture.h"
#include "client/persistence/saveservice/SaveServiceMigration.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/persistence/sections/SettingsData.h"
#include "records/army/HeroData.h"
#include "records/core/JournalIndexSaveData.h"

namespace Client::SaveTesting {
namespace {

using testing::HasSubstr;

// Exercises MigrationSaveDataProvider directly and the whole migration step through Migrate, on
// files that the tests write themselves. For the step, WriteOldJournal lays down the journal, a
// route on the loopback server fixes the reply and must be set before Migrate runs, and the tests
// then compare what is left on disk with what the server received. The eavesdropper test at the
// end uses no fixture and talks to the listener through the shared ServiceBus.
class SaveMigrationTest : public SaveServiceFixture {
protected:
    fs::path File(const std::string& name) const { return Saves() / (name + ".json"); }

    // The journal the previous run left: records with state hashes.
    void WriteOldJournal(std::initializer_list<int64_t> ids) {
        JournalContainerSaveData section;
        for (const int64_t id : ids) {
            // The third argument is the state hash, 7001 for id 1. The delivery test checks that
            // it does not reach the server.
            section.Journal.push_back(std::make_shared<const Meta::Journal::JournalRecordExtended>(
                id, ServerNow - 100, 7000 + static_cast<int32_t>(id), "Cmd", "{}"));
        }
        WriteText(File("journalSaveData"), JournalContainerSaveData::WriteFile(section));
    }
    size_t OldJournalSize() {
        const auto section = JournalContainerSaveData::ReadFile(ReadText(File("journalSaveData")));
        return static_cast<const JournalContainerSaveData&>(*section).Journal.size();
    }
    // Null means the step succeeded. The failure is handed back instead of rethrown, so that a
    // test can expect either outcome.
    std::exception_ptr Migrate() {
        const auto task = SaveServiceMigration::RunAsync(*locator_);
        RunUntilDone(task);
        return task.IsFaulted() ? task.Exception() : nullptr;
    }
    std::vector<std::string> JournalBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : server_.Requests()) {
            // Journal posts are told apart by their body, because other game requests use the same
            // path.
            if (request.Body.find("JournalSynchronize") != std::string::npos)
                bodies.push_back(request.Body);
        }
        return bodies;
    }
};

TEST_F(SaveMigrationTest, GetReadsAFileOnceAndHandsOutThatInstance) {
    WriteText(File("settings"), R"({"MusicValue":0.5})");
    MigrationSaveDataProvider provider(game_, "");
    auto* first = provider.Get<SettingsData>();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->MusicValue, 0.5F);
    // The file changes behind the provider's back; the same pointer and the old 0.5 show that
    // there was no second read.
    WriteText(File("settings"), R"({"MusicValue":0.1})");
    EXPECT_EQ(provider.Get<SettingsData>(), first);
    EXPECT_FLOAT_EQ(first->MusicValue, 0.5F);
}

TEST_F(SaveMigrationTest, SaveAllWritesOnlyWhatWasReadWhateverItsNetworkFlag) {
    WriteText(File("settings"), R"({"MusicValue":0.5})");
    const auto before = Snapshot(Saves());
    {
        // Nothing was read through this provider, so its SaveAll has nothing to write and the
        // folder stays byte for byte the same.
        MigrationSaveDataProvider provider(game_, "");
        provider.SaveAll();
        EXPECT_EQ(Snapshot(Saves()), before);
    }
    WriteText(File("journalIndex"), R"({"Index":4,"Timestamp":9})");
    WriteText(File("hero"), R"({})");
    MigrationSaveDataProvider provider(game_, "");
    // The section stays in memory when its file is deleted, which is how SaveAll can bring back
    // Index 4 further down.
    provider.Get<Meta::Managers::SaveData::JournalIndexSaveData>();  // read before the delete
    provider.DeleteAllLocalData();
    EXPECT_FALSE(fs::exists(File("hero")));
    EXPECT_FALSE(fs::exists(File("journalIndex")));
    EXPECT_TRUE(fs::exists(File("settings")));
    // After the delete a server-held section with no file is a new one.
    EXPECT_NE(provider.Get<Meta::Managers::SaveData::Heroes::HeroData>(), nullptr);

    provider.SaveAll();
    EXPECT_THAT(ReadText(File("journalIndex")), HasSubstr("\"Index\":4"));
    EXPECT_TRUE(fs::exists(File("hero")));
    // Settings was never read here, so it must not be written. A rewrite would show in the text,
    // as the writer puts 0.25 as 2.5E-1, for example.
    EXPECT_EQ(ReadText(File("settings")), R"({"MusicValue":0.5})");
}

TEST_F(SaveMigrationTest, ADamagedFileIsLoggedAndRaised) {
    WriteText(File("journalSaveData"), "{broken");
    MigrationSaveDataProvider provider(game_, "");
    EXPECT_ANY_THROW(provider.Get<JournalContainerSaveData>());
    // One line exactly: raising the error must not log it a second time.
    EXPECT_EQ(LinesContaining("Savable: journalSaveData, Exception: "), 1U);
}

TEST_F(SaveMigrationTest, TheStepDeliversTheOldJournalWithoutStateHashesAndWritesWhatIsLeft) {
    WriteOldJournal({1, 2});
    WriteText(File("hero"), R"({})");
    WriteText(File("settings"), R"({"MusicValue":0.5})");
    // Acknowledges id 2, the last record, which covers record 1 as well and leaves the journal
    // empty.
    server_.Route("POST", "/game", Processed(2));
    ASSERT_EQ(Migrate(), nullptr);

    const auto bodies = JournalBodies();
    // Both records travel in a single request.
    ASSERT_EQ(bodies.size(), 1U);
    EXPECT_THAT(bodies[0], HasSubstr("\"Id\":2"));
    EXPECT_THAT(bodies[0], testing::Not(HasSubstr("StateHash")));
    EXPECT_EQ(OldJournalSize(), 0U);
    // The server-held section's file is removed, while the local settings file keeps its exact
    // bytes.
    EXPECT_FALSE(fs::exists(File("hero")));
    EXPECT_EQ(ReadText(File("settings")), R"({"MusicValue":0.5})");
}

TEST_F(SaveMigrationTest, TheMigrationsOwnLocatorKnowsExactlyItsFiveEntries) {
    auto provider = std::make_shared<MigrationSaveDataProvider>(game_, "");
    const auto migration = SaveServiceMigration::CreateLocator(*locator_, provider);
    std::vector<std::type_index> keys;
    for (const auto& [key, entry] : migration->Instances) keys.push_back(key.Index());
    // Compared as a sequence, so the order in which Instances is walked counts as well as the set
    // of keys.
    EXPECT_EQ(keys, (std::vector<std::type_index>{typeid(JournalSaveService), typeid(JournalContainer),
                                                  typeid(Net::GameServerRequestManager),
                                                  typeid(Net::ServerRequestManager),
                                                  typeid(Meta::Managers::SaveData::ISaveDataProvider)}));
    // The game client is the program's, as it was set up there; nothing else comes from there.
    EXPECT_EQ(migration->GetInstance<Net::GameServerRequestManager>(), game_);
    EXPECT_EQ(migration->GetInstance<Meta::Managers::SaveData::ISaveDataProvider>(), provider);
    // The program's locator is not a fallback: a type outside the five raises.
    EXPECT_ANY_THROW(migration->GetInstance<SaveService>());
}

TEST_F(SaveMigrationTest, AJournalErrorReplyDropsTheOldJournal) {
    WriteOldJournal({1, 2});
    // A desync is an answer about the journal itself, so the step counts as successful and gives
    // the old records up. The failures in the next test say nothing about the journal, and there
    // the records are kept.
    server_.Route("POST", "/game", DesyncReply());
    ASSERT_EQ(Migrate(), nullptr);
    EXPECT_EQ(OldJournalSize(), 0U);
}

TEST_F(SaveMigrationTest, AnyOtherFailureFailsTheStepAndLeavesTheJournalFileAsItWas) {
    for (const Reply& answer : {Http500(), Dropped(), ErrorEnvelope()}) {
        // Written anew for each reply, so every failure starts from the same two records.
        WriteOldJournal({1, 2});
        const std::string before = ReadText(File("journalSaveData"));
        server_.Route("POST", "/game", answer);
        EXPECT_NE(Migrate(), nullptr);
        // Equal bytes also mean that the state hashes are still in the file: the step did not save
        // its stripped records before the delivery succeeded.
        EXPECT_EQ(ReadText(File("journalSaveData")), before);
    }
}

TEST_F(SaveMigrationTest, TheSaveStepsInStartUpOrderLeaveALoadedServiceOverTheDeliveredJournal) {
    WriteOldJournal({1, 2, 3});
    MakeService();
    // The service exists before the migration but is not loaded yet; auto-save stays off until
    // both the migration and the load are done.
    service_->SetAutoSave(false);
    // This reply serves the migration alone, as Load sets its own for the same path.
    server_.Route("POST", "/game", Processed(3));
    ASSERT_EQ(Migrate(), nullptr);
    ASSERT_EQ(Load(), nullptr);
    service_->SetAutoSave(true);
    EXPECT_TRUE(service_->IsAutoSaveEnabled());
    // The load comes after the delivery and must find the emptied journal, not the three old
    // records.
    EXPECT_FALSE(locator_->GetInstance<JournalContainer>()->HasRecords());
    EXPECT_NE(service_->Get<JournalContainerSaveData>(), nullptr);
}

TEST(SaveDataRequestEavesdropperTest, AFailureWinsOverAResultAndNoEventFails) {
    struct Case {
        const char* Name;
        bool Result;
        bool Failed;
        const char* Message;  // none: Assert passes
    };
    // With both events published the failure decides, and with neither Assert still raises, though
    // as a plain Ember::Exception.
    const std::vector<Case> cases{{"result", true, false, nullptr},
                                  {"failure and result", true, true, "OnFailedResponseException: full"},
                                  {"failure", false, true, "OnFailedResponseException: full"},
                                  {"nothing", false, false, "No events after NetSaveUserData"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built before the events are published, so that it is listening when they go out.
        SaveDataRequestEavesdropper listener;
        if (c.Failed)
            ServiceBus::Instance().Publish(Net::NetSaveUserDataFailed{"full", 42});
        if (c.Result)
            ServiceBus::Instance().Publish(Net::NetSaveUserDataResult{});
        if (c.Message == nullptr) {
            EXPECT_NO_THROW(listener.Assert());
        } else if (c.Failed) {
            try {
                listener.Assert();
                ADD_FAILURE() << "no failure";
            } catch (const OnFailedResponseException& error) {
                EXPECT_STREQ(error.what(), c.Message);
                // The public code is the event's 42 with an "s" in front.
                EXPECT_EQ(error.PublicErrorCode(), "s42");
            }
        } else {
            EXPECT_THAT([&] { listener.Assert(); }, testing::ThrowsMessage<Ember::Exception>(c.Message));
        }
        listener.Dispose();
        ServiceBus::Instance().Publish(Net::NetSaveUserDataFailed{"late", 1});
        // Stopped: a late failure changes nothing.
        if (c.Message == nullptr) {
            // Checked for the passing case alone: there a late failure that still got through
            // would turn into a throw.
            EXPECT_NO_THROW(listener.Assert());
        }
    }
}

}  // namespace
}  // namespace Client::SaveTesting
