#pragma once
// Registers the layout, mesh-effect, drag, reel and squad-card components with the resource
// store, so templates can carry them.

namespace Client {

void RegisterFrameworkComponentTypes();

}  // namespace Client
