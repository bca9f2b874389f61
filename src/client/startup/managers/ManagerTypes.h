#pragma once

namespace Client {

// The card-draw scenes' components, for the template reader.
void RegisterManagerTypes();

}  // namespace Client
