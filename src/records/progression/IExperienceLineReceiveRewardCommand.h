#pragma once

namespace Meta::Support::ExperienceLine {

// Marker of the commands that take a reward of an experience line; no operations.
struct IExperienceLineReceiveRewardCommand {};

}  // namespace Meta::Support::ExperienceLine
