/*
 * Refreshes whichever page the page controller currently shows and offers Back to it first, doing
 * nothing once the weakly held controller is gone.
 */
#include "client/ui/screens/UIScreenMenu.h"

#include "client/ui/framework/AbstractPage.h"
#include "client/ui/screens/PageController.h"

namespace Client {

UIScreenMenu::UIScreenMenu() = default;
UIScreenMenu::~UIScreenMenu() = default;

void UIScreenMenu::RefreshCurrentPage() {
    auto controller = pageController_.lock();
    if (controller == nullptr) return;
    if (auto page = controller->GetPage(controller->CurrentPage())) page->RefreshContent();
}

void UIScreenMenu::Start() { RefreshCurrentPage(); }

// The flag starts false, so the first showing relies on Start; TearDown sets it, and the next
// Activate refreshes once and clears it.
void UIScreenMenu::Activate() {
    if (initializationFlag_) {
        RefreshCurrentPage();
        initializationFlag_ = false;
    }
}

void UIScreenMenu::TearDown() { initializationFlag_ = true; }

void UIScreenMenu::HandleBack() {
    auto controller = pageController_.lock();
    if (controller == nullptr) return;
    auto page = controller->GetPage(controller->CurrentPage());
    // A missing page or one that leaves Back unhandled leads to Main.
    if (page == nullptr || !page->HandleBack()) controller->SwitchPageExternal(PageIdentifier::Main);
}

const Platform::SerializedMembers<UIScreenMenu>& UIScreenMenu::Serialized() {
    using T = UIScreenMenu;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::pageController_>("_pageController")};
    return members;
}

}  // namespace Client
