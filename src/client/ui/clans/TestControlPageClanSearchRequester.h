#pragma once
// Developer data for the clan search list: 100 generated clans, so the list can be tried out
// without a server. Nothing in the game makes one.

#include <cstdint>
#include <map>

#include "client/ui/clans/ClanSearchList.h"

namespace Client::DevTest {

class TestControlPageClanSearchRequester final : public IInfinityScroll2Requester<ClanSearchEntry> {
public:
    static constexpr int32_t Count = 100;
    // Shared by every instance; empty until Generate runs.
    static std::map<int32_t, ClanSearchEntry>& Entries();

    TestControlPageClanSearchRequester();
    ~TestControlPageClanSearchRequester() override;

    int32_t TotalCount() const override { return Count; }
    // KeyNotFoundException for a row the generator has not made.
    ClanSearchEntry GetItem(int32_t rowIndex) const override;
    // Gives the existing rows of the range that lack one a generated clan info.
    void Load(int32_t startIndex, int32_t count) override;
    // Makes the 100 listed clans once; later runs keep them.
    static void Generate();
};

}  // namespace Client::DevTest
