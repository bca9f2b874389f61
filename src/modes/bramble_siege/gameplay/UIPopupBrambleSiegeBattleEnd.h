#pragma once
// The battle-end popup of the tower-capture mode, so far the least its battle manager needs: the
// result, and what its three buttons do.

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class BsLocationConfig;
}
namespace Platform {
class Label;
}
namespace Client {
class UIButton;
}

namespace BrambleSiege::Gameplay {

struct UISetupPopupBrambleSiegeBattleEnd;

}  // namespace BrambleSiege::Gameplay

EMBER_TYPE_NAME(BrambleSiege::Gameplay::UISetupPopupBrambleSiegeBattleEnd,
                "BrambleSiege.Gameplay.UISetupPopupBrambleSiegeBattleEnd")

namespace BrambleSiege::Gameplay {

struct UISetupPopupBrambleSiegeBattleEnd : Client::AbstractUISetup {
    UISetupPopupBrambleSiegeBattleEnd();
    UISetupPopupBrambleSiegeBattleEnd(const Model::Configs::BsLocationConfig* location, bool isWin, bool isFirstCompletion);
    ~UISetupPopupBrambleSiegeBattleEnd() override;
    std::string_view TypeName() const override { return "UISetupPopupBrambleSiegeBattleEnd"; }

    const Model::Configs::BsLocationConfig* Location = nullptr;
    bool IsWin = false;
    bool IsFirstCompletion = false;
};

class UIPopupBrambleSiegeBattleEnd final : public Client::UIPopupBase<UISetupPopupBrambleSiegeBattleEnd> {
public:
    UIPopupBrambleSiegeBattleEnd();
    ~UIPopupBrambleSiegeBattleEnd() override;

    // Claim and exit both leave for the map; replay asks for the same location again.
    void OnClaim();
    void OnExit();
    void OnReplay();

    static void Open(const UISetupPopupBrambleSiegeBattleEnd& setup);
    static const Platform::SerializedMembers<UIPopupBrambleSiegeBattleEnd>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupBrambleSiegeBattleEnd& setup) override;

private:
    std::weak_ptr<Platform::Label> result_;
    std::weak_ptr<Client::UIButton> buttonClaim_;
    std::weak_ptr<Client::UIButton> buttonExit_;
    std::weak_ptr<Client::UIButton> buttonReplay_;
    const Model::Configs::BsLocationConfig* location_ = nullptr;
};

}  // namespace BrambleSiege::Gameplay

EMBER_TYPE_NAME(BrambleSiege::Gameplay::UIPopupBrambleSiegeBattleEnd, "BrambleSiege.Gameplay.UIPopupBrambleSiegeBattleEnd")
