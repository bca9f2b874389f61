#pragma once

namespace Client {

// Registers the inbox, the letter popup with its panels and the kind icon with the resource
// types and the UI manager.
void RegisterMailScreenTypes();

}  // namespace Client
