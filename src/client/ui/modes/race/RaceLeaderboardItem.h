#pragma once
// One row of a race board and the observable holder a row view binds to.

#include <cstdint>
#include <string>

#include "client/ui/framework/UIEvent.h"

namespace Client::Race {

struct RaceLeaderboardItemDto {
    std::string AvatarId;
    // Empty while the user's public info is not loaded.
    std::string Name;
    int32_t Points = 0;
    // 1-based; 0 or less is no place.
    int32_t Place = 0;
    bool IsPlayer = false;

    std::string ToString() const;
};

class RaceLeaderboardItem {
public:
    RaceLeaderboardItem();
    ~RaceLeaderboardItem();

    const RaceLeaderboardItemDto& Item() const { return item_; }
    bool IsDataSet() const { return isDataSet_; }
    UIEvent<>& Changed() { return changed_; }

    // True, with Changed raised, when any field differed.
    bool SetItem(const RaceLeaderboardItemDto& dto);
    // Clears everything but IsPlayer.
    void Reset();
    std::string ToString() const;

private:
    RaceLeaderboardItemDto item_;
    bool isDataSet_ = false;
    UIEvent<> changed_;
};

}  // namespace Client::Race
