// The journal work of one exchange over 10,000 records, without the network: copying the
// journal, writing the request's JSON and trimming the confirmed records; and reading the same
// journal back from its file form.

#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <memory>
#include <string>

#include "client/net/requests/GameRequests.h"
#include "client/net/requests/NetRequest.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "records/MetaSaveDataList.h"

namespace {

// Builds journal records with ids 1 to kRecords and times two separate paths over them. The first
// refills a container with the clock stopped, then times the copy, the request's JSON and the trim
// as one figure. The second writes the journal to text once and times only the reading. Both
// report items as records, so their rates can be compared.
constexpr int kRecords = 10000;

std::shared_ptr<const Meta::Journal::JournalRecord> Record(int64_t id) {
    const std::string data = R"({"UnitId":")" + std::to_string(id) + R"(","Level":3,"Flags":[1,2,3]})";
    // One record in ten is the extended kind, so 1,000 of the 10,000 carry the extra integer; id
    // 20 gets 620.
    if (id % 10 == 0) {
        return std::make_shared<const Meta::Journal::JournalRecordExtended>(
            id, 1700000000 + id, static_cast<int32_t>(id * 31), "Upgrade", data);
    }
    return std::make_shared<const Meta::Journal::JournalRecord>(id, 1700000000 + id, "Upgrade", data);
}

void BM_CopySerialiseAndTrim(benchmark::State& state) {
    for (auto _ : state) {
        // The trim at the end changes the container, so each pass needs a newly filled one, and
        // the filling must not count. The clock is running again when the pass ends, so destroying
        // the container, the request and its records is part of the time.
        state.PauseTiming();
        Client::JournalContainer container;
        for (int64_t id = 1; id <= kRecords; ++id) {
            container.AddToJournal(Record(id));
        }
        state.ResumeTiming();
        auto copy = container.CopyJournal();
        const Client::Net::NetRequest request(Client::Net::NetSyncJournalRequest{std::move(copy)});
        benchmark::DoNotOptimize(boost::json::serialize(request.Json()));
        // Ids start at 1 without gaps, so kRecords is both the last id and the number of records.
        // Changing the numbering in the fill loop would break that match.
        container.RemoveRecords(kRecords);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_CopySerialiseAndTrim)->Unit(benchmark::kMillisecond);

void BM_ReadJournalFile(benchmark::State& state) {
    Client::JournalContainerSaveData section;
    for (int64_t id = 1; id <= kRecords; ++id) {
        section.Journal.push_back(Record(id));
    }
    const auto type = Meta::Managers::SaveData::SaveDataType::Of<Client::JournalContainerSaveData>();
    const std::string text = type.Write(section);
    for (auto _ : state) {
        benchmark::DoNotOptimize(type.Read(text));
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadJournalFile)->Unit(benchmark::kMillisecond);

}  // namespace
