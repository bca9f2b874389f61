#pragma once
// The battle presentation's components and settings assets, registered with the resource store.

namespace Client {

void RegisterBattleRuntimeTypes();

}  // namespace Client
