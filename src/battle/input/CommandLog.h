#pragma once
// Reads a recorded command log, {"<step>": [command, ...], ...}, from outside: anything it
// cannot use is refused with a FormatException naming the step and the command, so a damaged
// file never reaches the commands system as a null or half-read command.

#include <string_view>

#include "battle/input/CommandsSystem.h"

namespace Battle {

CommandsSystem::Queue ReadCommandLog(std::string_view json);

}  // namespace Battle
