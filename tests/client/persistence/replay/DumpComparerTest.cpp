// The dump comparer over a copy of the saves loaded from a loopback game API: records
// re-executed on the copy, and the sections whose hashes differ from the live game's.

#include "client/persistence/replay/DumpComparer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/LoopbackClientFixture.h"
#include "client/net/RequestManagers.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "platform/time/Time.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "records/army/HeroData.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/JournalRecord.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using ConsoleKind = Platform::HeadlessEngine::ConsoleKind;
using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::SaveData::ISaveDataHashProvider;

// 2026-01-10 06:00 UTC.
constexpr int64_t kNow = 1'768'024'800;

// The live game's hashes: the copy's own, except for the sections told to differ.
class LiveHashes final : public ISaveDataHashProvider {
public:
    // Fixed at 0: the tests steer only the per-section answers below, and where they need a
    // matching full hash they take it from the copy's own provider.
    int32_t GetFullStateHash() override { return 0; }
    // Asks the provider behind the comparer's locator, which belongs to the copy. This object is
    // itself registered in main_, so asking there would call straight back into this method. The
    // copy must be loaded before the first call.
    int32_t GetSaveDataHash(std::type_index type) override {
        const int32_t copy = comparer->Locator()->GetInstance<ISaveDataHashProvider>()->GetSaveDataHash(type);
        // A shift of one is enough to make the two sides unequal: a copy's hash of 700 is reported
        // as 701.
        return differing.contains(type) ? copy + 1 : copy;
    }

    // Not owned. Null until SetUp points it at the fixture's comparer.
    DumpComparer* comparer = nullptr;
    // Empty at first, so the sections agree with the copy until a test fills it.
    std::set<std::type_index> differing;
};

// Works with two locators: net_ serves the request manager, while main_ plays the live game the
// comparer is built over. The copy is reached through a third, comparer_.Locator(), so a check
// that read main_ would look at the wrong saves.
class DumpComparerTest : public NetTesting::LoopbackClientFixture {
protected:
    void SetUp() override {
        LoopbackClientFixture::SetUp();
        StartEngine(Platform::WebRequestMode::Free);
        net_->Register<Net::ServerRequestSynchronizationContext>();
        auto authInfo = std::make_shared<Net::AuthInfoManager>();
        authInfo->SetUserId("u-1");
        net_->Register<Net::AuthInfoManager>(authInfo);
        game_ = std::make_shared<Net::GameServerRequestManager>(Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
        game_->Initialize(*net_);
        // Sets the game address and token directly, so the tests can post to /game without first
        // obtaining either from a handshake.
        game_->SetToken(server_.Url("/game"), "tok");

        // The live game's saves hold one section. The copy takes its values from the server's
        // reply, not from here.
        auto liveSaves = std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
        liveSaves->Add(std::make_unique<Meta::Managers::SaveData::PlayerData>());
        main_.Register<Meta::Managers::SaveData::ISaveDataProvider>(liveSaves);
        // The aliasing constructor with an empty owner makes a shared_ptr that points at the
        // manager without owning it. config_ keeps ownership and is declared before main_, so it
        // is destroyed after the locator that holds this pointer.
        main_.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()));
        main_.Register<AuthFlagsService>(std::make_shared<AuthFlagsService>());
        // The meta's checks read the device clock, set to the server's time here.
        Platform::Time::SetUtcNow(Platform::UtcTime(std::chrono::seconds(kNow)));
        // Starts from the same instant as the device clock above, so the two time sources agree.
        auto cloud = std::make_shared<CloudTimeManager>();
        cloud->Initialize(kNow);
        main_.Register<CloudTimeManager>(cloud);
        // comparer_ already exists here, since it was constructed over main_ before any of these
        // registrations were made.
        live_->comparer = &comparer_;
        main_.Register<ISaveDataHashProvider>(live_);
    }

    // The argument is spliced into the Responses array as it stands, so it must be comma-separated
    // JSON objects or nothing at all. A later call replaces the earlier answer, which lets one
    // test go from a failure event to an HTTP error.
    void Reply(const std::string& responses, int status = 200) {
        server_.Route("POST", "/game",
                      {.Status = status, .Body = R"({"ResponseCode":200,"Responses":[)" + responses + "]}"});
    }
    // The initialisation's failure, or null.
    std::exception_ptr Initialize() {
        // Frames have to be run until the task ends, because Result() below is read only from a
        // finished task.
        const auto task = comparer_.Initialize(game_, "", SaveDataProvider::DataFolderTexts(EMBER_SOURCE_DIR "/data"));
        RunUntilDone(task);
        try {
            // Rethrows what the task failed with. The handler turns it into a pointer, so a test
            // can assert on success and on failure in the same way.
            task.Result();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
    // The console lines of this kind since the mark.
    std::vector<std::string> Console(ConsoleKind kind) const {
        std::vector<std::string> out;
        const auto lines = engine_->ConsoleLines();
        // Starts at the mark, so lines logged by earlier steps of the same test do not count.
        for (size_t i = mark_; i < lines.size(); ++i) {
            if (lines[i].Kind == kind) out.push_back(lines[i].Text);
        }
        return out;
    }
    // Remembers a line count, not a line: with 8 lines logged so far, Console() begins at index 8.
    void Mark() { mark_ = engine_->ConsoleLines().size(); }
    // Reads the section from the copy, so it needs an Initialize() that succeeded.
    template <class T>
    T& Copy() {
        return comparer_.Locator()->GetInstance<Meta::Managers::SaveData::ISaveDataProvider>()->GetRequired<T>();
    }

    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> net_ =
        std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
    std::shared_ptr<Net::GameServerRequestManager> game_;
    Meta::Core::ServiceLocation::ServiceLocatorCore main_;
    std::shared_ptr<LiveHashes> live_ = std::make_shared<LiveHashes>();
    // Declared after main_, which it is constructed over, so it is also destroyed while main_ and
    // live_ still exist.
    DumpComparer comparer_{main_};
    size_t mark_ = 0;
};

// Covers two ways for a load to fail, a failure event inside a good HTTP reply and a bad HTTP
// status, and then checks that no half-made copy is left to run records on.
TEST_F(DumpComparerTest, AFailedLoadFailsInitializeAndLeavesNoCopy) {
    Reply(R"({"GetUserDataFailed":{"Error":"no saves here","ErrorCode":3}})");
    auto error = Initialize();
    ASSERT_NE(error, nullptr);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("no saves here"), std::string::npos) << e.what();
    }

    // The status alone decides here, and it ends up in the public code: 500 gives "w500".
    Reply("", 500);
    error = Initialize();
    ASSERT_NE(error, nullptr);
    try {
        std::rethrow_exception(error);
    } catch (const IHasPublicErrorCode& coded) {
        EXPECT_EQ(coded.PublicErrorCode(), "w500");
    } catch (...) {
        ADD_FAILURE() << "no public error code";
    }

    // The same record runs without complaint in the next test, so it is the absence of a copy that
    // is refused here.
    EXPECT_THROW(comparer_.ProcessCommand(JournalRecord(1, kNow, "InitializePlayerStateCommand", "{}")),
                 Ember::InvalidOperationException);
    // One request for each Initialize(): a failed load is not repeated by itself, and
    // ProcessCommand does not try to load.
    EXPECT_EQ(Received("/game").size(), 2u);
}

// The reply puts the copy's journal index at 10, so the records that follow count on from 11. The
// steps build on each other and cannot be reordered.
TEST_F(DumpComparerTest, RecordsAccumulateOnTheCopyAndAHashDifferenceNamesTheSectionsInListOrder) {
    Reply(R"({"GetUserDataResponse":{"UserData":{"journalIndex":{"Index":10,"Timestamp":0}}}})");
    ASSERT_EQ(Initialize(), nullptr);

    // A plain record: executed, nothing logged.
    Mark();
    comparer_.ProcessCommand(JournalRecord(11, kNow, "InitializePlayerStateCommand", "{}"));
    EXPECT_TRUE(Copy<Meta::Managers::SaveData::PlayerData>().WasBorn);
    EXPECT_EQ(Copy<Meta::Managers::SaveData::JournalIndexSaveData>().Index, 11);
    EXPECT_TRUE(Console(ConsoleKind::Error).empty());
    EXPECT_TRUE(Console(ConsoleKind::Warning).empty());
    EXPECT_TRUE(comparer_.TimeManager().Executing());

    // A stored hash the copy does not match: the replay's desync is swallowed and the
    // differing sections are named in the section list's order.
    live_->differing = {typeid(Meta::Managers::SaveData::PlayerData), typeid(Meta::Managers::SaveData::Heroes::HeroData)};
    Mark();
    // 12345 stands for a hash the copy does not have. The call must still return normally, with
    // the record applied and the index moved on to 12.
    comparer_.ProcessCommand(JournalRecordExtended(12, kNow + 5, 12345, "NewDayCommand", "{}"));
    EXPECT_EQ(Copy<Meta::Managers::SaveData::JournalIndexSaveData>().Index, 12);
    // The rules' own log lines come first.
    ASSERT_FALSE(Console(ConsoleKind::Error).empty());
    EXPECT_EQ(Console(ConsoleKind::Error).back(), "Hash difference after NewDayCommand");
    // The set in live_ is ordered by type_index, which says nothing about section order, so the
    // order seen here has to come from the section list.
    EXPECT_EQ(Console(ConsoleKind::Warning),
              (std::vector<std::string>{"HeroData hashes different", "PlayerData hashes different"}));
    // The mark stays set, so the record's time is still readable.
    auto* clock = const_cast<ClientCommandTimeManager*>(&comparer_.TimeManager());
    // TimeManager() gives out a const reference, hence the cast before the time is read. It is the
    // second record's time, 1768024805, not the first one's.
    EXPECT_EQ(clock->Timestamp(), kNow + 5);

    // A matching stored hash logs nothing more.
    const int32_t hash = comparer_.Locator()->GetInstance<ISaveDataHashProvider>()->GetFullStateHash();
    Mark();
    // The differing set is still filled, so the silence below also shows that sections are
    // compared only after the full hash has failed to match.
    comparer_.ProcessCommand(JournalRecordExtended(12, kNow + 5, hash, "NewDayCommand", "{}"));
    EXPECT_TRUE(Console(ConsoleKind::Error).empty());
    EXPECT_TRUE(Console(ConsoleKind::Warning).empty());

    // Any failure but a desync reaches the caller.
    EXPECT_THROW(comparer_.ProcessCommand(JournalRecord(13, kNow + 6, "NoSuchCommand", "{}")), Ember::Exception);
    // Here the command is known, but index 17 does not follow on from 12.
    EXPECT_THROW(comparer_.ProcessCommand(JournalRecord(17, kNow + 6, "NewDayCommand", "{}")), Ember::Exception);
}

}  // namespace
}  // namespace Client
