#pragma once

namespace Platform {

// How transfers run. LockStep: a request sent in frame k runs to its end at frame k's network
// step, so it is done when frame k+1 begins and headless runs repeat exactly. Free: transfers
// run on one network thread and are handed back at a later network step.
enum class WebRequestMode { LockStep, Free };

}  // namespace Platform
