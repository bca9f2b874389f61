#pragma once
// A hint on where to get something, as a screen of another folder fills it: icon, text and a
// navigation target; its go button runs the close action, then navigates.

#include <functional>

namespace Client {

struct BattleResultHintContentsEntry;

class IHintView {
public:
    virtual ~IHintView();
    virtual void SetContent(const BattleResultHintContentsEntry& entry, std::function<void()> closeAction) = 0;
};

}  // namespace Client
