#pragma once

namespace Client {

// Registers the clans page, its mode pages and the clan flag with the resource types.
void RegisterClanScreenTypes();

}  // namespace Client
