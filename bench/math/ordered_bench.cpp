// The ordered dictionary against std::unordered_map, and the swap-back id list.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "math/EngineInterfacedList.h"
#include "math/OrderedDictionary.h"

namespace {

using Battle::Utils::OrderedCollections::EngineInterfacedList;
using Battle::Utils::OrderedCollections::IEngineObject;
using Battle::Utils::OrderedCollections::OrderedDictionary;

// Keys spread over the hash space the way unit and ability ids are.
std::vector<int32_t> KeysFor(int64_t n) {
    std::vector<int32_t> keys;
    keys.reserve(static_cast<size_t>(n));
    // The seed is fixed, so each run and each map type gets the same keys. It must not be zero:
    // the shifts and xors below would then yield zero for ever.
    uint32_t x = 2463534242u;
    for (int64_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Clearing the top bit keeps the key non-negative after the cast, and setting the lowest
        // bit makes it odd, so zero never occurs. For example, a state of 0x80000006 becomes 6 and
        // then 7.
        keys.push_back(static_cast<int32_t>(x & 0x7fffffff) | 1);
    }
    return keys;
}

// Left without a body on purpose of dispatch: a map type needs its own specialisation below before
// the benchmarks can be built for it.
template <class Map>
void Insert(Map& map, const std::vector<int32_t>& keys);

// The key doubles as the value, here and in the other specialisation, so lookups and walks add up
// the same numbers for both maps.
template <>
void Insert(OrderedDictionary<int32_t, int32_t>& map, const std::vector<int32_t>& keys) {
    for (int32_t k : keys) {
        map.Add(k, k);
    }
}

template <>
void Insert(std::unordered_map<int32_t, int32_t>& map, const std::vector<int32_t>& keys) {
    for (int32_t k : keys) {
        map.emplace(k, k);
    }
}

// The map is created inside the timed loop, so growth from empty and destruction count towards the
// result, while generating the keys does not.
template <class Map>
void BM_Add(benchmark::State& state) {
    auto keys = KeysFor(state.range(0));
    for (auto _ : state) {
        Map map;
        Insert(map, keys);
        benchmark::DoNotOptimize(map);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

int32_t Lookup(const OrderedDictionary<int32_t, int32_t>& map, int32_t k) { return map[k]; }
// Dereferences the result of find without comparing it to end, so the key must be present.
// BM_Lookup meets this by asking for the keys it has just inserted.
int32_t Lookup(const std::unordered_map<int32_t, int32_t>& map, int32_t k) { return map.find(k)->second; }

template <class Map>
void BM_Lookup(benchmark::State& state) {
    auto keys = KeysFor(state.range(0));
    Map map;
    Insert(map, keys);
    for (auto _ : state) {
        // The sum is 64 bits wide because two large keys can already overflow an int32_t. Handing
        // it to DoNotOptimize after the loop keeps the lookups from being removed as unused.
        int64_t sum = 0;
        for (int32_t k : keys) {
            sum += Lookup(map, k);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Iteration order may differ between the maps, but a sum does not depend on order, so both do
// equivalent work.
template <class Map>
void BM_Walk(benchmark::State& state) {
    auto keys = KeysFor(state.range(0));
    Map map;
    Insert(map, keys);
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& entry : map) {
            sum += entry.second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Removes every key in insertion order (the front of the key list each time).
template <class Map>
void BM_Remove(benchmark::State& state) {
    auto keys = KeysFor(state.range(0));
    for (auto _ : state) {
        // Removal empties the map, so it has to be refilled for every iteration. The clock is
        // stopped meanwhile to keep insertion out of the figure.
        state.PauseTiming();
        Map map;
        Insert(map, keys);
        state.ResumeTiming();
        for (int32_t k : keys) {
            // The choice must be made at compile time: std::unordered_map has no Remove, so an
            // ordinary if would not compile for it.
            if constexpr (std::is_same_v<Map, OrderedDictionary<int32_t, int32_t>>) {
                map.Remove(k);
            } else {
                map.erase(k);
            }
        }
        benchmark::DoNotOptimize(map);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

struct Obj final : IEngineObject {
    int32_t id = 0;
    int32_t GetInstanceID() const override { return id; }
};

// Ids run from 1 to n, so they are distinct and differ from the default 0. The benchmarks hand out
// addresses of the elements, so the vector must not be resized while a list is in use.
std::vector<Obj> ObjectsFor(int64_t n) {
    std::vector<Obj> objects(static_cast<size_t>(n));
    for (size_t i = 0; i < objects.size(); ++i) {
        objects[i].id = static_cast<int32_t>(i) + 1;
    }
    return objects;
}

void BM_ListAdd(benchmark::State& state) {
    auto objects = ObjectsFor(state.range(0));
    for (auto _ : state) {
        EngineInterfacedList<Obj> list;
        for (auto& o : objects) {
            list.Add(&o);
        }
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Removes from the front, so every removal moves the last element into the hole.
void BM_ListRemoveSwapBack(benchmark::State& state) {
    auto objects = ObjectsFor(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        EngineInterfacedList<Obj> list;
        for (auto& o : objects) {
            list.Add(&o);
        }
        state.ResumeTiming();
        // With four objects the list goes from 1 2 3 4 to 4 2 3, then 3 2, then 2, then empty.
        // Index 0 is read afresh each time because its occupant changes.
        while (list.Count() > 0) {
            list.RemoveSwapBack(list[0]);
        }
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

using Ordered = OrderedDictionary<int32_t, int32_t>;
using Unordered = std::unordered_map<int32_t, int32_t>;

// Each Arg reaches the benchmark as state.range(0), the number of entries. Both map types use the
// same sizes so their rows can be compared directly.
BENCHMARK(BM_Add<Ordered>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Add<Unordered>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Lookup<Ordered>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Lookup<Unordered>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Walk<Ordered>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Walk<Unordered>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Remove<Ordered>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Remove<Unordered>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ListAdd)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ListRemoveSwapBack)->Arg(1000)->Arg(10000);

}  // namespace
