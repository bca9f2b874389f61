#pragma once
// Naming a formation slot: the text goes to the meta as typed; the character limit of the
// constants table is the only rule, and an empty name brings the default one back.

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"
#include "records/army/FormationSaveData.h"

namespace Platform {
class Label;
}

namespace Client {

class UIButton;
class UIInputFieldRestricted;

struct UISetupPopupFormationsName : AbstractUISetup {
    using IFormationDataEntry = Meta::Managers::SaveData::Formations::IFormationDataEntry;

    explicit UISetupPopupFormationsName(std::shared_ptr<const IFormationDataEntry> formationDataEntry = nullptr);
    ~UISetupPopupFormationsName() override;
    std::string_view TypeName() const override { return "UISetupPopupFormationsName"; }

    std::shared_ptr<const IFormationDataEntry> FormationDataEntry;
};

class UIPopupFormationsName : public UIPopupBase<UISetupPopupFormationsName> {
public:
    UIPopupFormationsName();
    ~UIPopupFormationsName() override;

    void ApplyClick();

    static const Platform::SerializedMembers<UIPopupFormationsName>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupFormationsName& setup) override;

private:
    std::weak_ptr<UIInputFieldRestricted> inputFieldName_;
    std::weak_ptr<Platform::Label> captionCharactersLimit_;
    std::weak_ptr<UIButton> buttonApply_;
    std::shared_ptr<const UISetupPopupFormationsName::IFormationDataEntry> currentDataEntry_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupFormationsName, "Client.UISetupPopupFormationsName")
EMBER_TYPE_NAME(Client::UIPopupFormationsName, "Client.UIPopupFormationsName")
