/*
 * Declares the pause popup and the setup object that carries its input: a location and two
 * callbacks. The setup is read once in SetContent; from then on the popup works with its own
 * copies of the callbacks.
 */
#pragma once
// The tower-capture pause: the level's star conditions; the game time stands still and the
// mode's sounds are silenced exactly while it is shown.

#include <functional>
#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeMissions.h"
#include "platform/resources/SerializedMembers.h"

namespace BrambleSiege::Screens {

struct UISetupPopupBrambleSiegePause;
class UIPopupBrambleSiegePause;

}  // namespace BrambleSiege::Screens

// The names are given while both types are only declared, so they are in place before UIPopupBase
// is instantiated with the setup type below.
EMBER_TYPE_NAME(BrambleSiege::Screens::UISetupPopupBrambleSiegePause, "BrambleSiege.Screens.UISetupPopupBrambleSiegePause")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIPopupBrambleSiegePause, "BrambleSiege.Screens.UIPopupBrambleSiegePause")

namespace BrambleSiege::Screens {

struct UISetupPopupBrambleSiegePause : Client::AbstractUISetup {
    UISetupPopupBrambleSiegePause();
    UISetupPopupBrambleSiegePause(const Model::Configs::BsLocationConfig* location, std::function<void()> continueAction,
                                  std::function<void()> exitAction);
    ~UISetupPopupBrambleSiegePause() override;
    std::string_view TypeName() const override { return "UISetupPopupBrambleSiegePause"; }

    // Borrowed, not owned: the row has to stay valid until SetContent has read it. The default
    // constructor leaves it null, which SetContent rejects with an exception.
    const Model::Configs::BsLocationConfig* Location = nullptr;
    // Either callback may be empty; its button then only closes the popup.
    std::function<void()> ContinueAction;
    std::function<void()> ExitAction;
};

class UIPopupBrambleSiegePause final : public Client::UIPopupBase<UISetupPopupBrambleSiegePause> {
public:
    // Used for silencing and for restoring alike.
    static constexpr float FadeSoundsSeconds = 0.0f;
    static constexpr std::string_view OwnerName = "UIPopupBrambleSiegePause";

    UIPopupBrambleSiegePause();
    ~UIPopupBrambleSiegePause() override;

    void Continue();
    void Exit();

    static const Platform::SerializedMembers<UIPopupBrambleSiegePause>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    bool SetContent(UISetupPopupBrambleSiegePause& setup) override;

private:
    MissionRows elements_;
    // Weak references: the popup does not keep its buttons alive, and Initialize skips one that is
    // absent.
    std::weak_ptr<Client::UIButton> buttonExit_;
    std::weak_ptr<Client::UIButton> buttonContinue_;
    // Copies taken from the setup, so they do not depend on its lifetime.
    std::function<void()> continueAction_;
    std::function<void()> exitAction_;
};

}  // namespace BrambleSiege::Screens
