#pragma once
// Developer data for the clan chat list: 100 generated chat rows, so the list can be tried out
// without a server. Nothing in the game makes one.

#include <cstdint>
#include <map>
#include <string>

#include "client/ui/clans/chat/ClanChatCompositeDto.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"

namespace Client::DevTest {

class TestControlPageClanChatRequester final : public IInfinityScroll2Requester<ClanChatCompositeDto> {
public:
    static constexpr int32_t Count = 100;
    // Shared by every instance; empty until GenerateTest runs.
    static std::map<int32_t, ClanChatCompositeDto>& Entries();

    TestControlPageClanChatRequester();
    ~TestControlPageClanChatRequester() override;

    int32_t TotalCount() const override { return Count; }
    // KeyNotFoundException for a row the generator has not made.
    ClanChatCompositeDto GetItem(int32_t rowIndex) const override;
    // Gives the existing rows of the range that lack one a generated sender.
    void Load(int32_t startIndex, int32_t count) override;
    // Makes the 100 rows once; later runs keep them.
    static void GenerateTest();
    // "{index}: " and then 1 to 100 times "msg", apart by spaces.
    static std::string GenerateMessage(int32_t index);
    // The same with the word count given.
    static std::string GenerateMessage(int32_t index, int32_t words);
};

}  // namespace Client::DevTest
