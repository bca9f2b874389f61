#pragma once
// The boss hunt's view, popup and setup types; once per process is enough.

namespace Client::Boss {

void RegisterBossScreenTypes();

}  // namespace Client::Boss
