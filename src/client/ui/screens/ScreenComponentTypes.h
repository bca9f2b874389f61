#pragma once

namespace Client {

// Registers the screens, pages and lobby-only views with the resource types.
void RegisterScreenComponentTypes();

}  // namespace Client
