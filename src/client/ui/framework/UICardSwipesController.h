#pragma once
// A carousel of card views: one card is current, the left and right buttons (and swipes,
// through the buttons' calls) move it by one. The change event is raised only when the index
// changes and lies inside the card list.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UIButton;

class UICardSwipesController : public UIBase {
public:
    UICardSwipesController();
    ~UICardSwipesController() override;

    void SetElements(std::vector<std::shared_ptr<Platform::Component>> elements);
    const std::vector<std::shared_ptr<Platform::Component>>& Elements() const { return elements_; }
    // Out of range, or the current index: nothing.
    void SetCurrentElement(int32_t index, bool animate);
    int32_t CurrentIndex() const { return currentIndex_; }
    // Null while there are no cards.
    std::shared_ptr<Platform::Component> GetCurrentElement() const;
    void MoveLeft() { SetCurrentElement(currentIndex_ - 1, true); }
    void MoveRight() { SetCurrentElement(currentIndex_ + 1, true); }

    UIEvent<int32_t> OnElementChangedEvent;

    static const Platform::SerializedMembers<UICardSwipesController>& Serialized();

protected:
    void Initialize() override;

private:
    void ShowCurrent();

    std::weak_ptr<UIButton> buttonLeft_;
    std::weak_ptr<UIButton> buttonRight_;
    std::vector<std::shared_ptr<Platform::Component>> elements_;
    int32_t currentIndex_ = -1;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UICardSwipesController, "Client.UICardSwipesController")
