/*
 * One process-wide slot holds the installed lobby, which Current reads and Install replaces.
 * FixedLobbyScreens answers the same questions from its plain public fields.
 */
#include "client/ui/framework/LobbyScreens.h"

#include <iterator>
#include <utility>

#include "client/ui/framework/UIBase.h"

namespace Client {
namespace {

// A function-local static is built on first use, so the slot is ready even for calls made during
// static initialisation.
std::shared_ptr<ILobbyScreens>& Slot() {
    static std::shared_ptr<ILobbyScreens> slot;
    return slot;
}

}  // namespace

ILobbyScreens::~ILobbyScreens() = default;
FixedLobbyScreens::~FixedLobbyScreens() = default;

std::shared_ptr<ILobbyScreens> ILobbyScreens::Current() { return Slot(); }

std::shared_ptr<ILobbyScreens> ILobbyScreens::Install(std::shared_ptr<ILobbyScreens> next) {
    // The previous lobby is handed back, so a caller can restore it later; installing null empties
    // the slot.
    return std::exchange(Slot(), std::move(next));
}

std::optional<PageIdentifier> FixedLobbyScreens::VisiblePage() const {
    if (Screen != ScreenIdentifier::Menu) return std::nullopt;
    return Page;
}

void FixedLobbyScreens::SwitchScreenToPage(PageIdentifier page) {
    Screen = ScreenIdentifier::Menu;
    Page = page;
}

std::shared_ptr<UIBase> FixedLobbyScreens::GetPage(PageIdentifier page) const {
    // A negative value turns into a huge index here, so the single upper bound check rejects it
    // too.
    const auto index = static_cast<size_t>(page);
    return index < std::size(Pages) ? Pages[index] : nullptr;
}

}  // namespace Client
