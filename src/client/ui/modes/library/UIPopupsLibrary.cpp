/*
 * Implements two popups that do little beyond closing, and registers them. Each popup publishes a
 * table that ties its fields to serialized names, and RegisterLibraryTypes makes the popups and
 * their setup types known to the resource system and the UI manager.
 */
#include "client/ui/modes/library/UIPopupsLibrary.h"

#include <mutex>

#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

UISetupPopupLibraryInfo::UISetupPopupLibraryInfo() = default;
UISetupPopupLibraryInfo::~UISetupPopupLibraryInfo() = default;
UISetupPopupPromoLibrary::UISetupPopupPromoLibrary() = default;
UISetupPopupPromoLibrary::~UISetupPopupPromoLibrary() = default;

UIPopupLibraryInfo::UIPopupLibraryInfo() = default;
UIPopupLibraryInfo::~UIPopupLibraryInfo() = default;

const Platform::SerializedMembers<UIPopupLibraryInfo>& UIPopupLibraryInfo::Serialized() {
    using T = UIPopupLibraryInfo;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared afterwards. Both fields come from the popup base, yet
    // they have to be listed here because each concrete class supplies its own table.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform")};
    return members;
}

UIPopupPromoLibrary::UIPopupPromoLibrary() = default;
UIPopupPromoLibrary::~UIPopupPromoLibrary() = default;

void UIPopupPromoLibrary::Initialize() {
    UIPopupBase<UISetupPopupPromoLibrary>::Initialize();
    // The second close button is optional: an unassigned one locks to null and is skipped.
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

const Platform::SerializedMembers<UIPopupPromoLibrary>& UIPopupPromoLibrary::Serialized() {
    using T = UIPopupPromoLibrary;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::buttonClose2_>("_buttonClose2")};
    // Returning a reference is sound because the table has static lifetime.
    return members;
}

void RegisterLibraryTypes() {
    // Makes repeated calls harmless, also from several threads: the first one registers and later
    // ones do nothing.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIPopupLibraryInfo>();
        Platform::ResourceTypes::Register<UIPopupPromoLibrary>();
        UIManager::RegisterOverlayClass<UIPopupLibraryInfo>();
        UIManager::RegisterOverlayClass<UIPopupPromoLibrary>();
        UIManager::RegisterSetupClass<UISetupPopupLibraryInfo>();
        UIManager::RegisterSetupClass<UISetupPopupPromoLibrary>();
    });
}

}  // namespace Client
