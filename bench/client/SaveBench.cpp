// The save provider over a temporary persistent folder: loading all 56 sections (the local
// ones side by side on the pool, the server-held ones from a reply published at once) against
// reading every section file one at a time; and SaveAll with a journal of 10,000 records.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <boost/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "client/core/ServiceBus.h"
#include "client/net/RequestManagers.h"
#include "client/net/responses/AccountResponses.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "platform/Application.h"
#include "records/core/JournalRecord.h"

namespace {

namespace fs = std::filesystem;

// Measures loading and saving against real files in a temporary folder. Each benchmark makes its
// Folder first, because that installs the application paths the save provider works out its file
// locations from. For the two load benchmarks WriteAllSections then fills the folder and returns
// the server-held sections, which FolderGameServer hands out as its reply. Loading is
// asynchronous, and Pump runs the main scheduler by hand until the task has ended.
constexpr int kRecords = 10000;

// Answers "GetUserData" with the sections found in the saves folder, without a network.
class FolderGameServer final : public Client::Net::GameServerRequestManager {
public:
    explicit FolderGameServer(boost::json::object userData)
        : GameServerRequestManager(Client::Net::ServiceAddressPolicy({}, "")), userData_(std::move(userData)) {}

    // Publishes the data first and then returns a task that has already ended, so the sections are
    // out before the caller goes on. The requests are not looked at: whatever is asked for, the
    // answer is the user data.
    Client::Tasks::Task<Client::Net::RequestResult> RequestAsync(Client::Tasks::CancellationToken,
                                                                 std::vector<Client::Net::NetRequest>) override {
        Client::ServiceBus::Instance().Publish(Client::Net::NetGetUserDataResult{userData_});
        return Client::Tasks::FromResult(Client::Net::RequestResult(true));
    }

private:
    boost::json::object userData_;
};

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "ember-save-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the XXXXXX in place, so it needs a writable buffer,
        // and root can be set only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        root = pattern;
        Platform::ApplicationPaths paths;
        paths.PersistentDataPath = root / "persistent";
        paths.StreamingAssetsPath = root / "package";
        paths.DataPath = root;
        // Has to come before SaveDataPath is asked for below, since that path depends on the
        // installed ones.
        Platform::Application::Install(paths);
        fs::create_directories(Client::SaveDataProvider::SaveDataPath());
    }
    ~Folder() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec, so no exception leaves the
        // destructor.
        fs::remove_all(root, ec);
    }
    fs::path root;
};

// Appends records with ids from 1 to count; a count of 0 adds none. Id 5 gets the time 1700000005
// and the text {"UnitId":"5","Level":3}.
void FillJournal(Client::JournalContainerSaveData& journal, int count) {
    for (int64_t id = 1; id <= count; ++id) {
        journal.Journal.push_back(std::make_shared<const Meta::Journal::JournalRecord>(
            id, 1700000000 + id, "Upgrade", R"({"UnitId":")" + std::to_string(id) + R"(","Level":3})"));
    }
}

template <typename T>
void Pump(const Client::Tasks::Task<T>& task) {
    while (!task.IsCompleted()) {
        Client::Tasks::TaskScheduler::Main().RunPending();
        // Part of a load runs on pool threads, so a pass may find nothing pending; yielding gives
        // those threads the processor.
        std::this_thread::yield();
    }
    task.Result();
}

// Every section's default written to its file; the server-held ones also as the reply.
boost::json::object WriteAllSections(int journalRecords) {
    boost::json::object userData;
    for (const auto& registration : Client::SaveDataProvider::DefaultRegistrations()) {
        const auto& type = *registration.Section;
        auto section = type.Create();
        if (auto* journal = dynamic_cast<Client::JournalContainerSaveData*>(section.get())) {
            FillJournal(*journal, journalRecords);
        }
        const std::string text = type.Write(*section);
        // The stream is a temporary and closes at the end of this statement, so the text is
        // flushed before a load opens the file.
        std::ofstream(Client::SaveDataProvider::RootFile(type.Entry.SavablePath), std::ios::binary) << text;
        // The reply is parsed from the same text that went to the file, so both load benchmarks
        // read equal data.
        if (type.Entry.IsNetwork()) userData[type.Entry.SavablePath] = boost::json::parse(text);
    }
    return userData;
}

void BM_LoadAllSideBySide(benchmark::State& state) {
    Folder folder;
    auto server = std::make_shared<FolderGameServer>(WriteAllSections(1000));
    Client::SaveDataProvider provider(server, "", nullptr);
    for (auto _ : state) {
        Pump(provider.LoadAllAsync());
    }
    state.SetItemsProcessed(state.iterations() * 56);
}
// Real time, because the library's default is the main thread's CPU time, which would miss work
// done on the pool.
BENCHMARK(BM_LoadAllSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadAllOneAtATime(benchmark::State& state) {
    Folder folder;
    // Only the files matter here: this provider has no server, so the returned reply is dropped.
    WriteAllSections(1000);
    Client::SaveDataProvider provider(nullptr, "", nullptr);
    for (auto _ : state) {
        for (const auto& type : provider.RegisteredTypes()) {
            benchmark::DoNotOptimize(provider.LoadFromFile(type.Type));
        }
    }
    state.SetItemsProcessed(state.iterations() * 56);
}
BENCHMARK(BM_LoadAllOneAtATime)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveAllWithALongJournal(benchmark::State& state) {
    Folder folder;
    // Registers the local sections alone, which lets the load below do without a server.
    Client::SaveDataProvider provider(nullptr, "", nullptr, Client::SaveDataProvider::LocalRegistrations());
    Pump(provider.LoadAllAsync());
    FillJournal(*provider.Get<Client::JournalContainerSaveData>(), kRecords);
    for (auto _ : state) {
        provider.SaveAll();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SaveAllWithALongJournal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
