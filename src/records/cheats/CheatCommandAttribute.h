#pragma once

#include <type_traits>

namespace Meta::CommandProcessor::Commands::Cheats {

// Marks a command as a cheat: a command type derives from it, and so does every type derived
// from that command. The gate refuses such commands unless cheats are allowed.
struct CheatCommandAttribute {};

template <class T>
inline constexpr bool HasCheatCommandAttribute = std::is_base_of_v<CheatCommandAttribute, T>;

}  // namespace Meta::CommandProcessor::Commands::Cheats
