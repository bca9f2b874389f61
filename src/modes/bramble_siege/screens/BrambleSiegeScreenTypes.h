#pragma once
// The tower-capture mode's registration: its battle and view types, its screens, and the
// lobby's hooks that the mode fills. The program calls it once before the lobby loads.

namespace BrambleSiege::Screens {

void RegisterBrambleSiegeScreenTypes();

}  // namespace BrambleSiege::Screens
