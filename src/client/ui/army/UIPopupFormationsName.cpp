/*
 * Lets the player rename one formation. SetContent keeps the data entry it is handed and fills the
 * input with the current name, and ApplyClick sends a change-name command made of that entry's key
 * and the typed text. The input's limit and the number in the caption both come from NameLimit, so
 * they agree.
 */
#include "client/ui/army/UIPopupFormationsName.h"

#include "base/Format.h"
#include "client/battle/army/FormationServiceClient.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/ConstantsConfig.h"
#include "platform/ui/Label.h"
#include "records/army/ArmyCommands.h"

namespace Client {

namespace {

int32_t NameLimit() {
    // When the constants table is missing the limit is 0, and that 0 goes both to the input and
    // into the caption.
    const auto* constants = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()->Constants();
    return constants != nullptr ? constants->PlayerFormationNameMaxLenght() : 0;
}

}  // namespace

UISetupPopupFormationsName::UISetupPopupFormationsName(std::shared_ptr<const IFormationDataEntry> formationDataEntry)
    : FormationDataEntry(std::move(formationDataEntry)) {}
UISetupPopupFormationsName::~UISetupPopupFormationsName() = default;

UIPopupFormationsName::UIPopupFormationsName() = default;
UIPopupFormationsName::~UIPopupFormationsName() = default;

const Platform::SerializedMembers<UIPopupFormationsName>& UIPopupFormationsName::Serialized() {
    using T = UIPopupFormationsName;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::inputFieldName_>("_inputFieldName"),
                           M::Member<&T::captionCharactersLimit_>("_captionCharactersLimit"),
                           M::Member<&T::buttonApply_>("_buttonApply")};
    return members;
}

void UIPopupFormationsName::Initialize() {
    UIPopupBase<UISetupPopupFormationsName>::Initialize();
    if (auto input = inputFieldName_.lock())
        input->SetCharacterLimit(NameLimit());
    if (auto button = buttonApply_.lock())
        button->OnClick.Subscribe([this] { ApplyClick(); });
}

bool UIPopupFormationsName::SetContent(UISetupPopupFormationsName& setup) {
    // Shared ownership keeps the entry alive until the player taps apply, even if the setup is
    // gone by then. A setup built with its default null entry ends here with false, before the
    // input or the caption is touched.
    currentDataEntry_ = setup.FormationDataEntry;
    if (!currentDataEntry_)
        return false;
    if (auto input = inputFieldName_.lock())
        input->SetText(ServiceLocator::Instance().GetInstance<FormationServiceClient>()->GetFormationName(
            currentDataEntry_.get()));
    if (auto caption = captionCharactersLimit_.lock())
        caption->SetText(Ember::Format(Localization::Get("caption_character_limit"), NameLimit()));
    return true;
}

void UIPopupFormationsName::ApplyClick() {
    if (!currentDataEntry_)
        return;
    auto input = inputFieldName_.lock();
    // Without an input field the name goes out as an empty string, just like a cleared field. The
    // entry is const and is not changed here; the command carries the new name.
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(), Meta::CommandProcessor::Commands::Formations::FormationChangeNameCommand(
                                        currentDataEntry_->Key(), input ? input->Text() : std::string()));
    Close();
}

}  // namespace Client
