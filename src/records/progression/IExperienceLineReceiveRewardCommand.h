#pragma once

namespace Meta::Support::ExperienceLine {

// Marker of the commands that take a reward of an experience line; no operations. The virtual
// destructor lets a line check that a generated command is of its own claim type.
struct IExperienceLineReceiveRewardCommand {
    virtual ~IExperienceLineReceiveRewardCommand() = default;
};

}  // namespace Meta::Support::ExperienceLine
