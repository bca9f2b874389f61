#pragma once
// The registration of the arena battle popups' types, apart from their headers so the
// composition root needs none of them.

namespace Client::Arena {

// The scene component types and overlay classes of the arena's battle popups.
void RegisterArenaBattlePopupTypes();

}  // namespace Client::Arena
