#pragma once
// The replayer's table from journal name to the function that reads and runs that command,
// filled by consecutive slices of the catalogue compiled apart: each command's reader and
// processor call are costly to compile.

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "client/core/IClientCommandProcessor.h"
#include "records/CommandCatalogue.h"
#include "records/RecordJson.h"

namespace Client::CommandAppliers {

using Applier = void (*)(IClientCommandProcessor& processor, const std::string& commandData);
using ApplierTable = std::unordered_map<std::string_view, Applier>;

inline constexpr int Slices = 4;

template <class T>
void Apply(IClientCommandProcessor& processor, const std::string& commandData) {
    const T command = Meta::Records::Json::Read<T>(commandData);
    processor.Process(command);
}

template <size_t Begin, size_t... I, class... Commands>
void AddRange(ApplierTable& table, std::index_sequence<I...>,
              const Meta::CommandProcessor::CommandList<Commands...>&) {
    using All = std::tuple<Commands...>;
    // emplace keeps the first: where two types share a name, catalogue order decides.
    (table.emplace(std::string_view(std::tuple_element_t<Begin + I, All>::CommandName),
                   &Apply<std::tuple_element_t<Begin + I, All>>),
     ...);
}

// Adds the appliers of slice Slice (from 1) of the catalogue, in catalogue order.
template <int Slice>
void AddSlice(ApplierTable& table) {
    constexpr size_t count = Meta::CommandProcessor::CommandCatalogue::Count;
    constexpr size_t begin = count * (Slice - 1) / Slices;
    constexpr size_t end = count * Slice / Slices;
    AddRange<begin>(table, std::make_index_sequence<end - begin>{},
                    Meta::CommandProcessor::CommandCatalogue{});
}

// One per slice, each in its own file.
void AddSlice1(ApplierTable& table);
void AddSlice2(ApplierTable& table);
void AddSlice3(ApplierTable& table);
void AddSlice4(ApplierTable& table);

}  // namespace Client::CommandAppliers
