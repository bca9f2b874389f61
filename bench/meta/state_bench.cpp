// The state hash over a state of realistic size, and one random draw (a full reseed each).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "meta/state/ICommandTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/RandomManager.h"
#include "meta/state/SaveDataHashCalculator.h"
#include "records/army/HeroData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/core/RandomData.h"
#include "records/progression/QuestManagerSaveData.h"
#include "services/ServiceLocatorCore.h"

namespace {

using namespace Meta::Managers::SaveData;
namespace S = ET::Shared::Logic::Utils::Serialization;

// Times a hash over the full saved state and, separately, one draw from the random manager. For
// the hash, a provider swaps three of the real sections for generated ones of a chosen size and
// passes other types on to an ordinary in-memory provider. The hash calculator finds that provider
// through the locator, and the generated sections encode their records through the same interface
// as real ones. Both benchmarks resolve their service before the loop, so wiring is not timed.
struct Squad final : S::IEncodable {
    int32_t Id = 0;
    std::string Name;
    int32_t Level = 0;
    int32_t FieldPosition = 0;
    // The encoder receives these names in this order, so renaming or reordering them changes what
    // is hashed.
    void Serialize(S::IEncoder& e) const override {
        e.Encode("Id", Id);
        e.Encode("Name", Name);
        e.Encode("Level", Level);
        e.Encode("FieldPosition", FieldPosition);
    }
};

// A section of the given number of squad-sized records.
class SyntheticSection final : public AbstractSaveData {
public:
    explicit SyntheticSection(int count) {
        for (int i = 0; i < count; ++i) {
            // The values repeat with different periods, so records vary but are the same on every
            // run. Record 41 becomes troop_1 at level 6 and position 6, with 123 in the id list.
            Squad s;
            s.Id = i;
            s.Name = "troop_";
            s.Name += std::to_string(i % 40);
            s.Level = i % 7;
            s.FieldPosition = i % 35;
            items_.push_back(std::move(s));
            ids_.push_back(i * 3);
        }
    }
    void Serialize(S::IEncoder& e) const override {
        e.EncodeList("Items", items_);
        e.EncodeList("Ids", ids_);
    }

private:
    std::vector<Squad> items_;
    std::vector<int32_t> ids_;
};

class SyntheticProvider final : public ISaveDataProvider {
public:
    using ISaveDataProvider::Get;
    // The object returned for these three types is a SyntheticSection, not the type asked for. It
    // may be used only through AbstractSaveData; casting it down to the requested type would be
    // invalid.
    AbstractSaveData* Get(std::type_index type) override {
        if (type == typeid(PlayerSquadsSaveData)) {
            return &squads_;
        }
        if (type == typeid(Heroes::HeroData)) {
            return &heroes_;
        }
        if (type == typeid(Quests::QuestManagerSaveData)) {
            return &quests_;
        }
        return rest_.Get(type);
    }

private:
    InMemorySaveDataProvider rest_;
    // 800 records in all. The sections are built once with the provider, so generating them is not
    // part of the hash time.
    SyntheticSection squads_{500};
    SyntheticSection heroes_{100};
    SyntheticSection quests_{200};
};

void BM_GetFullStateHash(benchmark::State& state) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<ISaveDataProvider>(std::make_shared<SyntheticProvider>());
    locator.Register<Meta::Managers::SaveDataHashCalculator>();
    auto hash = locator.GetInstance<Meta::Managers::SaveDataHashCalculator>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hash->GetFullStateHash());
    }
}
BENCHMARK(BM_GetFullStateHash);

void BM_RandomManagerRange(benchmark::State& state) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto provider = std::make_shared<InMemorySaveDataProvider>();
    // The seed is in the save before the random manager is resolved, so the draws start from the
    // same state on every run.
    provider->GetRequired<RandomData>().RandomSeed = 12345;
    locator.Register<ISaveDataProvider>(provider);
    locator.Register<Meta::Managers::ICommandTimeManager>(
        std::make_shared<Meta::Managers::SettableCommandTimeManager>());
    locator.Register<Meta::Managers::RandomManager>();
    auto random = locator.GetInstance<Meta::Managers::RandomManager>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(random->Range(0, 1000));
    }
}
BENCHMARK(BM_RandomManagerRange);

}  // namespace
