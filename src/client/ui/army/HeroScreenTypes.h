#pragma once

namespace Client {

// The hero screens' component types with the template reader, and their windows and popups
// with the UI manager.
void RegisterHeroScreenTypes();

}  // namespace Client
