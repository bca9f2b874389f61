#pragma once
// The sample window of the shared controls: a price of 100 gems, a toggle, a tab strip, a
// spinner and a list of ten rows with its shades.

#include <memory>

#include "UiTestViews.h"
#include "base/TypeName.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class UIButtonCurrencyPrice;
class UIEffectLoadingAnimation;
class UIScrollShadows;
class UISliderButtons2;
}  // namespace Client

namespace UiTests {

class UIWindowControlsTest : public Client::UIWindowBase<UISetupTest> {
public:
    ~UIWindowControlsTest() override;
    static const Platform::SerializedMembers<UIWindowControlsTest>& Serialized();

protected:
    bool SetContent(UISetupTest& setup) override;

private:
    std::weak_ptr<Client::UIButtonCurrencyPrice> price_;
    std::weak_ptr<Client::UIScrollShadows> shadows_;
    std::weak_ptr<Client::UISliderButtons2> tabs_;
    std::weak_ptr<Client::UIEffectLoadingAnimation> spinner_;
};

void RegisterControlsTestWindow();

}  // namespace UiTests

EMBER_TYPE_NAME(UiTests::UIWindowControlsTest, "Tests.UIWindowControlsTest")
