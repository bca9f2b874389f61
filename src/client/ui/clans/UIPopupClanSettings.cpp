/*
 * Passes the popup's setup to the nested settings form along with a callback that closes the
 * popup.
 */
#include "client/ui/clans/UIPopupClanSettings.h"

#include "client/ui/framework/UIButton.h"

namespace Client {

UIPopupClanSettings::UIPopupClanSettings() = default;
UIPopupClanSettings::~UIPopupClanSettings() = default;

bool UIPopupClanSettings::SetContent(UISetupPopupClanSettings& setup) {
    auto form = clanSettings_.lock();
    if (form == nullptr) return false;
    // The form may keep the callback longer than the popup exists, so it captures only a weak
    // reference and checks that the component is alive before the cast and Close.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    form->SetContent(setup, [self] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<UIPopupClanSettings&>(*alive).Close();
    });
    return true;
}

const Platform::SerializedMembers<UIPopupClanSettings>& UIPopupClanSettings::Serialized() {
    using T = UIPopupClanSettings;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::clanSettings_>("_clanSettings")};
    return members;
}

}  // namespace Client
