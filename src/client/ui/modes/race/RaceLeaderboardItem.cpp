/*
 * Holds one board row for a view and raises Changed once per update that really alters it, while
 * the text forms print the fields as name and value pairs.
 */
#include "client/ui/modes/race/RaceLeaderboardItem.h"

#include "base/Format.h"

namespace Client::Race {
namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string RaceLeaderboardItemDto::ToString() const {
    return Ember::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}", "AvatarId", AvatarId, "Name", Name,
                         "Points", Points, "Place", Place, "IsPlayer", BoolText(IsPlayer));
}

RaceLeaderboardItem::RaceLeaderboardItem() = default;
RaceLeaderboardItem::~RaceLeaderboardItem() = default;

bool RaceLeaderboardItem::SetItem(const RaceLeaderboardItemDto& dto) {
    // Set before the event, so handlers already see the data as set. A first dto equal to the
    // defaults still sets it, yet returns false and raises nothing.
    isDataSet_ = true;
    bool changed = false;
    const auto copy = [&changed](auto& into, const auto& from) {
        if (into == from) return;
        into = from;
        changed = true;
    };
    copy(item_.Name, dto.Name);
    copy(item_.AvatarId, dto.AvatarId);
    copy(item_.Place, dto.Place);
    copy(item_.Points, dto.Points);
    copy(item_.IsPlayer, dto.IsPlayer);
    if (changed) changed_.Raise();
    return changed;
}

// Does not raise Changed, so a bound view keeps its old look until a later SetItem finds a
// difference.
void RaceLeaderboardItem::Reset() {
    isDataSet_ = false;
    item_.AvatarId.clear();
    item_.Name.clear();
    item_.Points = 0;
    item_.Place = 0;
}

std::string RaceLeaderboardItem::ToString() const {
    return Ember::Format("{0}: {1}, {2}: {3}", "Item", item_.ToString(), "IsDataSet", BoolText(isDataSet_));
}

}  // namespace Client::Race
