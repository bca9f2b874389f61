#pragma once

namespace Client {

// The troop screens' component types with the template reader, and their popups with the UI
// manager.
void RegisterTroopScreenTypes();

}  // namespace Client
