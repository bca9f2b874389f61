/*
 * Fills a popup with up to three hints for the race named in its setup. Each hint name from the
 * race's config is parsed to a source and looked up in the contents table, and the entry found is
 * handed to the hint view in the same position. Choosing a hint runs CloseAction through the
 * callback given with it.
 */
#include "client/ui/modes/race/UIPopupRaceRedirects.h"

#include <utility>

#include "client/config/settings/TroopsAcquireSourceContents.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/IHintView.h"
#include "client/ui/framework/UIBase.h"
#include "config/economy/RaceConfig.h"
#include "meta/progression/RaceService.h"

namespace Client::Race {

UISetupPopupRaceRedirects::UISetupPopupRaceRedirects(std::string raceId) : RaceId(std::move(raceId)) {}
UISetupPopupRaceRedirects::~UISetupPopupRaceRedirects() = default;

UIPopupRaceRedirects::UIPopupRaceRedirects() = default;
UIPopupRaceRedirects::~UIPopupRaceRedirects() = default;

bool UIPopupRaceRedirects::SetContent(UISetupPopupRaceRedirects& setup) {
    auto races = ServiceLocator::Instance().GetInstance<Meta::Managers::RaceService>();
    // Without the race service there is no config to read, so the content is refused before a view
    // is touched.
    if (races == nullptr) return false;
    const auto& hints = races->GetRaceConfig(setup.RaceId).Hints;
    const auto contents = TroopsAcquireSourceContents::Instance();
    const std::weak_ptr<UIBase> views[HintCount] = {hint1_, hint2_, hint3_};
    for (size_t i = 0; i < static_cast<size_t>(HintCount); ++i) {
        const auto component = views[i].lock();
        auto* view = component.get();
        auto* hint = dynamic_cast<IHintView*>(component.get());
        // A slot whose view is gone or is no hint view is skipped along with its hint, which does
        // not move to the next slot.
        if (view == nullptr || hint == nullptr) continue;
        // With two hints, slots 0 and 1 are shown and slot 2 is hidden; hints past the third are
        // not read.
        view->SetVisibility(hints.size() > i);
        if (hints.size() <= i) continue;
        // A name outside the table stops the filling; the frame logs it.
        const auto source = ParseTroopsAcquireSource(hints[i]);
        const auto* entry = contents ? contents->Find(source) : nullptr;
        if (entry == nullptr) {
            view->SetVisibility(false);
            continue;
        }
        hint->SetContent(entry->AsHint(), [this] { CloseAction(); });
    }
    return true;
}

void UIPopupRaceRedirects::CloseAction() {
    // Fetched before Close, so the step after it needs only this local.
    const auto manager = UIManager::Instance();
    Close();
    if (manager) manager->CloseAllActiveWindows();
}

const Platform::SerializedMembers<UIPopupRaceRedirects>& UIPopupRaceRedirects::Serialized() {
    using T = UIPopupRaceRedirects;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::hint1_>("_hint1"),
                           M::Member<&T::hint2_>("_hint2"), M::Member<&T::hint3_>("_hint3")};
    return members;
}

}  // namespace Client::Race
