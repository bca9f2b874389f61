/*
 * Combines the UI manager's state, the registered screen source and the pointer check into one
 * answer. An open popup ends the check before the source is called.
 */
#include "client/ui/framework/ClickHelper.h"

#include <utility>

#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"

namespace Client {
namespace {

std::function<ScreenIdentifier()>& ScreenSource() {
    static std::function<ScreenIdentifier()> source;
    return source;
}

}  // namespace

void ClickHelper::SetCurrentScreenSource(std::function<ScreenIdentifier()> source) {
    ScreenSource() = std::move(source);
}

bool ClickHelper::IsWorldClickAvailable() {
    auto manager = UIManager::Instance();
    if (manager->IsAnyPopupVisible()) return false;
    const auto& source = ScreenSource();
    // Without a source the screen is Empty, which fails the comparison with Game below.
    const ScreenIdentifier screen = source ? source() : ScreenIdentifier::Empty;
    return !manager->IsAnyWindowVisible() && screen == ScreenIdentifier::Game && !UIHelper::IsPointerOverUIObject();
}

}  // namespace Client
