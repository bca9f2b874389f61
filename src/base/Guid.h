#pragma once
// Fresh random identifiers for squads, battles and reports. They label things for people and
// reports only: nothing that decides a battle may read them, so they never come from the
// battle's own random generator.

#include <string>

namespace Ember {

// A new random (version 4) GUID in its standard hyphenated lower-case text form.
std::string NewGuidString();

}  // namespace Ember
