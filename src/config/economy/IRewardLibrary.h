#pragma once

namespace Model::Configs {

// Carried by the rows merged into RewardLibraryTable.
class IRewardLibrary {
public:
    virtual ~IRewardLibrary() = default;

protected:
    IRewardLibrary() = default;
    IRewardLibrary(const IRewardLibrary&) = default;
    IRewardLibrary& operator=(const IRewardLibrary&) = default;
};

}  // namespace Model::Configs
