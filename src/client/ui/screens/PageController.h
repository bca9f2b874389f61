#pragma once
// Slides between the lobby pages, follows the tab bar and tells the client bus which page is
// shown. The pages are authored in layout order with their tab positions; a position equals
// its tab button's index, and the tab index of a page is its identifier's number.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/ui/framework/UIBase.h"
#include "math/OrderedDictionary.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CanvasScaler;
}

namespace Client {

class AbstractPage;
class UISliderButtons;

class PageController final : public UIBase {
public:
    struct RelativePage {
        std::weak_ptr<AbstractPage> Page;
        int32_t Position = 0;
        static const Platform::SerializedMembers<RelativePage>& Serialized();
    };

    PageController();
    ~PageController() override;

    void SwitchPage(PageIdentifier target);
    void SwitchPageWithoutAnimation(PageIdentifier target);
    void SwitchPageExternal(PageIdentifier target);
    void SwitchPageOnSliderButtonOrder(int32_t index);
    // Throws "{0} is not valid! Only {1} available at current time" for a page not laid out.
    std::shared_ptr<AbstractPage> GetPage(PageIdentifier page) const;
    PageIdentifier CurrentPage() const { return previousPage_; }
    // The identifiers laid out, in layout order.
    std::vector<PageIdentifier> Pages() const;
    const RelativePage* Entry(PageIdentifier page) const;
    bool IsSliding() const { return sequence_.IsActive(); }
    void AfterRead();
    static const Platform::SerializedMembers<PageController>& Serialized();

protected:
    void Initialize() override;
    void Start() override;

private:
    float SlideDistance() const;

    std::weak_ptr<UISliderButtons> sliderButtons_;
    std::vector<std::pair<std::string, RelativePage>> pageEntries_;
    Battle::Utils::OrderedCollections::OrderedDictionary<PageIdentifier, RelativePage> pages_;
    PageIdentifier defaultPage_ = PageIdentifier::Main;
    float showPositionX_ = 0.0f;
    float time_ = 1.0f;
    Platform::Ease ease_ = Platform::Ease::Linear;
    PageIdentifier previousPage_ = PageIdentifier::Main;
    Platform::SequenceHandle sequence_;
    std::weak_ptr<Platform::CanvasScaler> canvasScaler_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PageController, "Client.PageController")
EMBER_TYPE_NAME(Client::PageController::RelativePage, "Client.PageController.RelativePage")
