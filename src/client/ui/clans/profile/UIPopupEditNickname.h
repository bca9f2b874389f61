#pragma once
// The player's nickname in one input field; the profile client decides whether a name is fit.

#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UIButton;
class UIInputFieldRestricted;

class UISetupPopupEditNickname final : public AbstractUISetup {
public:
    ~UISetupPopupEditNickname() override;
    std::string_view TypeName() const override { return "UISetupPopupEditNickname"; }
};

class UIPopupEditNickname final : public UIPopupBase<UISetupPopupEditNickname> {
public:
    static constexpr int32_t NameCharacterLimit = 15;

    UIPopupEditNickname();
    ~UIPopupEditNickname() override;

    // A refused name puts the current nickname back; the caret goes to the start either way.
    void OnEndEditName(const std::string& newName);
    std::shared_ptr<UIInputFieldRestricted> Input() const { return input_.lock(); }
    static const Platform::SerializedMembers<UIPopupEditNickname>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupEditNickname& setup) override;

private:
    void ShowCurrentNickname();

    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<UIInputFieldRestricted> input_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupEditNickname, "Client.UISetupPopupEditNickname")
EMBER_TYPE_NAME(Client::UIPopupEditNickname, "Client.UIPopupEditNickname")
