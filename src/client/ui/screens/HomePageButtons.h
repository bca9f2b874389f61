/*
 * Gives the home page small UI classes that reach their child controls through weak pointers and
 * override Initialize for their setup. The two lobby buttons offer their opening actions as static
 * methods, while the tooltip has plain methods, one for each menu entry, and the menu button leads
 * to that tooltip. The members declared here own no control, so each use has to lock the pointer
 * and cope with null. Every class also has a Serialized table of members and a type name at the
 * end of the header.
 */
#pragma once
// The home page's small buttons: the glory road and passive-reward buttons pinned to the
// lobby scenery with their badges, and the menu button with its tooltip (profile, settings,
// locations, mail).

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UISpellDescriptionInfo.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

// A forward declaration is enough here, as the classes below hold only weak pointers to it.
class UIReminder;

// The glory road's entry, shared by the territory tile and the lobby button.
class UIGloryRoadButton final : public UIBase {
public:
    UIGloryRoadButton();
    ~UIGloryRoadButton() override;
    // Static, so a caller such as the territory tile needs no lobby button at hand; the flag tells
    // the two entries apart.
    static void OpenGloryRoad(bool isFromTerritory);
    static const Platform::SerializedMembers<UIGloryRoadButton>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIButton> button_;
};

class UIPassiveRewardButton final : public UIBase {
public:
    UIPassiveRewardButton();
    ~UIPassiveRewardButton() override;
    static void Open();
    static const Platform::SerializedMembers<UIPassiveRewardButton>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIButton> button_;
};

class UIGloryRoadNotification final : public UIBase {
public:
    UIGloryRoadNotification();
    ~UIGloryRoadNotification() override;
    static const Platform::SerializedMembers<UIGloryRoadNotification>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIReminder> reminder_;
};

class UIPassiveRewardNotification final : public UIBase {
public:
    UIPassiveRewardNotification();
    ~UIPassiveRewardNotification() override;
    static const Platform::SerializedMembers<UIPassiveRewardNotification>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIReminder> reminder_;
};

class UIMenuTooltip final : public UIDescriptionInfo {
public:
    UIMenuTooltip();
    ~UIMenuTooltip() override;
    void Close();
    void OpenProfile();
    void OpenSettings();
    void OpenLocations();
    void OpenMail();
    static const Platform::SerializedMembers<UIMenuTooltip>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    std::weak_ptr<UIButton> buttonProfile_;
    std::weak_ptr<UIButton> buttonSettings_;
    std::weak_ptr<UIButton> buttonLocations_;
    std::weak_ptr<UIButton> buttonMail_;
    // Of the four entries only mail has a reminder of its own.
    std::weak_ptr<UIReminder> uiMailReminder_;
};

class UIMenuButton final : public UIButton {
public:
    UIMenuButton();
    ~UIMenuButton() override;
    // Null once the tooltip is gone or if it was never set; a caller that keeps the result also
    // keeps the tooltip alive.
    std::shared_ptr<UIMenuTooltip> Tooltip() const { return tooltip_.lock(); }
    static const Platform::SerializedMembers<UIMenuButton>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIMenuTooltip> tooltip_;
    std::weak_ptr<UIReminder> uiReminder_;
};

void RegisterHomePageButtonTypes();

}  // namespace Client

// These stand outside the namespace and spell each type in full, with a dot in place of the colons
// in the string.
EMBER_TYPE_NAME(Client::UIGloryRoadButton, "Client.UIGloryRoadButton")
EMBER_TYPE_NAME(Client::UIPassiveRewardButton, "Client.UIPassiveRewardButton")
EMBER_TYPE_NAME(Client::UIGloryRoadNotification, "Client.UIGloryRoadNotification")
EMBER_TYPE_NAME(Client::UIPassiveRewardNotification, "Client.UIPassiveRewardNotification")
EMBER_TYPE_NAME(Client::UIMenuTooltip, "Client.UIMenuTooltip")
EMBER_TYPE_NAME(Client::UIMenuButton, "Client.UIMenuButton")
