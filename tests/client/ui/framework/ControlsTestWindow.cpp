/*
 * Fills the sample controls window from its setup and ties its members to the names used in the
 * layout. Registering the type makes it known to the resource system, Serialized supplies the
 * links to the controls, and SetContent then pushes values into those that are present.
 */
#include "ControlsTestWindow.h"

#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UISliderButtons.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/resources/ResourceTypes.h"

namespace UiTests {

UIWindowControlsTest::~UIWindowControlsTest() = default;

// The controls are held weakly, so each is locked first and skipped if it is gone; the result is
// true either way. Filling the price needs a registered config manager.
bool UIWindowControlsTest::SetContent(UISetupTest& setup) {
    const auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    if (auto price = price_.lock()) {
        price->SetContent(configs->CurrencyTable()->Item("gems"), 100, setup.Content);
    }
    if (auto shadows = shadows_.lock()) shadows->SetContent(10);
    if (auto spinner = spinner_.lock()) spinner->ShowAnimation();
    return true;
}

// The table is built once, on first use. Each string has to match the member name in the layout.
// The close button is declared by the base class but listed here too.
const Platform::SerializedMembers<UIWindowControlsTest>& UIWindowControlsTest::Serialized() {
    using M = Platform::SerializedMembers<UIWindowControlsTest>;
    static const M members{M::Member<&UIWindowControlsTest::buttonClose_>("_buttonClose"),
                           M::Member<&UIWindowControlsTest::price_>("_price"),
                           M::Member<&UIWindowControlsTest::shadows_>("_shadows"),
                           M::Member<&UIWindowControlsTest::tabs_>("_tabs"),
                           M::Member<&UIWindowControlsTest::spinner_>("_spinner")};
    return members;
}

void RegisterControlsTestWindow() { Platform::ResourceTypes::Register<UIWindowControlsTest>(); }

}  // namespace UiTests
