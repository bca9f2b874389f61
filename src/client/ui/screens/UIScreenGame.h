/*
 * Declares the battle screen and its choice of panel, which SwitchScreen changes and which
 * CurrentScreen and HandleBack then read.
 */
#pragma once
// The battle screen: battle setup (the settings bar), the squad inventory, or the fight.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "client/ui/screens/UIScreenBase.h"
#include "platform/SceneNode.h"

namespace Client {

class UIBaseAnimated;

enum class ScreenGameIdentifier : int32_t { BattleSettings = 0, Inventory = 1, Battle = 2 };

class UIScreenGame final : public UIScreenBase {
public:
    UIScreenGame();
    ~UIScreenGame() override;
    void SwitchScreen(ScreenGameIdentifier screen);
    ScreenGameIdentifier CurrentScreen() const { return currentScreen_; }
    void HandleBack() override;
    static const Platform::SerializedMembers<UIScreenGame>& Serialized();

private:
    // Held weakly, so this screen does not keep the panel alive; each use must lock the pointer
    // and check for null.
    std::weak_ptr<UIBaseAnimated> uiInventoryPanel_;
    Platform::NodeHandle uiBattleSettings_;
    std::weak_ptr<UIBase> uiFightPanel_;
    // Reads BattleSettings even before the first SwitchScreen call, although until then this class
    // has neither shown nor hidden a panel.
    ScreenGameIdentifier currentScreen_ = ScreenGameIdentifier::BattleSettings;
};

std::span<const std::pair<std::string_view, ScreenGameIdentifier>> SerializedEnumNames(ScreenGameIdentifier);

}  // namespace Client

EMBER_TYPE_NAME(Client::UIScreenGame, "Client.UIScreenGame")
EMBER_TYPE_NAME(Client::ScreenGameIdentifier, "Client.ScreenGameIdentifier")
