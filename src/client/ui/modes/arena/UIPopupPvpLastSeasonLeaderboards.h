/*
 * Declares a popup with two tabs, the view class behind each tab, the setup object that carries
 * the tab to open on, and a component that drives two gradient images. Both tabs use the same view
 * class, and a region string is the input that can set one view apart from the other. A tab keeps
 * its board in leaderboard_, and that pointer also serves as its loaded mark. Scene parts are held
 * through weak pointers, so code that uses them has to lock them and cope with null.
 */
#pragma once
// Last season's final arena standings, worldwide or in the player's region: one tab each, each
// loading its board once, and the gradient edges that fade as its list scrolls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/arena/PvpLeaderboard.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/framework/AbstractUIPopupPvpRewardsTabWithLoading.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
// Declaring these classes is enough here, because the header names them only inside weak_ptr. A
// source that locks one and calls it needs the full definition.
class Image;
class Label;
}  // namespace Platform

namespace Client {
class CustomScrollRect;
class InfinityScrollRect;
class UIEffectToggle;
}  // namespace Client

namespace Client::Arena {

class UIPageArenaUserElement;

class UIPopupPvpLastSeasonLeaderboardsTab : public AbstractUIPopupPvpRewardsTabWithLoading {
public:
    UIPopupPvpLastSeasonLeaderboardsTab();
    ~UIPopupPvpLastSeasonLeaderboardsTab() override;

    // Only stores the string. A board that is already held stays, and IsLoaded stays true, so the
    // region has to be set before the first load.
    void SetRegion(std::string region) { region_ = std::move(region); }
    const std::string& Region() const { return region_; }
    const std::shared_ptr<ILeaderboard>& Leaderboard() const { return leaderboard_; }

    static const Platform::SerializedMembers<UIPopupPvpLastSeasonLeaderboardsTab>& Serialized();

protected:
    // No separate flag has to be kept in step: a load that ends without assigning leaderboard_
    // leaves the tab unloaded.
    bool IsLoaded() override { return leaderboard_ != nullptr; }
    void CallAsyncLoadContent() override;
    void SetContent() override;

private:
    Tasks::Task<void> Load();

    std::weak_ptr<InfinityScrollRect> list_;
    std::vector<std::weak_ptr<UIPageArenaUserElement>> rows_;
    Platform::NodeHandle noContent_;
    std::string region_;
    std::shared_ptr<ILeaderboard> leaderboard_;
};

class UIPopupPvpLastSeasonLeaderboards;

class UISetupPopupPvpLastSeasonLeaderboards : public AbstractUISetup {
public:
    enum class Tab : int32_t { Global = 0, Region = 1 };
    // Explicit, so a bare Tab value does not silently turn into a setup object.
    explicit UISetupPopupPvpLastSeasonLeaderboards(Tab targetTab = Tab::Global);
    ~UISetupPopupPvpLastSeasonLeaderboards() override;
    std::string_view TypeName() const override { return "UISetupPopupPvpLastSeasonLeaderboards"; }

    Tab TargetTab;
};

class UIPopupPvpLastSeasonLeaderboards : public UIPopupBase<UISetupPopupPvpLastSeasonLeaderboards> {
public:
    using Tab = UISetupPopupPvpLastSeasonLeaderboards::Tab;

    struct TabParts {
        std::weak_ptr<UIButton> Button;
        std::weak_ptr<UIEffectToggle> Toggle;
        std::vector<std::weak_ptr<Platform::Label>> Captions;
        std::weak_ptr<UIPopupPvpLastSeasonLeaderboardsTab> View;
        static const Platform::SerializedMembers<TabParts>& Serialized();
    };

    UIPopupPvpLastSeasonLeaderboards();
    ~UIPopupPvpLastSeasonLeaderboards() override;

    void SwitchTab(Tab tab);
    std::shared_ptr<UIPopupPvpLastSeasonLeaderboardsTab> TabView(Tab tab) const;

    static const Platform::SerializedMembers<UIPopupPvpLastSeasonLeaderboards>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupPvpLastSeasonLeaderboards& setup) override;

private:
    Tasks::Task<void> SetTitle();
    // Whatever is not Global gets region_, so a third Tab value would share Region's parts until
    // it has a case of its own here. The reference points into the popup and is valid only as long
    // as the popup.
    TabParts& Parts(Tab tab) { return tab == Tab::Global ? global_ : region_; }

    std::weak_ptr<Platform::Label> captionWindow_;
    TabParts global_;
    TabParts region_;
};

// Fades the top and bottom gradients of a scroll view by how far it is from either end.
class ScrollViewGragientsCustom : public Platform::Component {
public:
    static constexpr float MaxGradientOpacity = 80.0f;

    ScrollViewGragientsCustom();
    ~ScrollViewGragientsCustom() override;

    // Each gradient that exists is shown exactly while the scroll view is enabled.
    void Setup();
    // (top alpha, bottom alpha) for a content height and a vertical position (1 top, 0 bottom).
    static std::pair<float, float> Alphas(float contentHeight, float verticalPosition);

    static const Platform::SerializedMembers<ScrollViewGragientsCustom>& Serialized();

protected:
    void Update() override;

private:
    std::weak_ptr<CustomScrollRect> scrollView_;
    std::weak_ptr<Platform::Image> topGradient_;
    std::weak_ptr<Platform::Image> bottomGradient_;
};

void RegisterLastSeasonLeaderboardsTypes();

}  // namespace Client::Arena

// The macros stand outside the namespace and so take fully qualified names. The strings use dots,
// also between a nested type and its owner, and they do not follow along when a class is renamed.
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpLastSeasonLeaderboardsTab, "Client.Arena.UIPopupPvpLastSeasonLeaderboardsTab")
EMBER_TYPE_NAME(Client::Arena::UISetupPopupPvpLastSeasonLeaderboards, "Client.Arena.UISetupPopupPvpLastSeasonLeaderboards")
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpLastSeasonLeaderboards, "Client.Arena.UIPopupPvpLastSeasonLeaderboards")
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpLastSeasonLeaderboards::TabParts, "Client.Arena.UIPopupPvpLastSeasonLeaderboards.TabParts")
EMBER_TYPE_NAME(Client::Arena::ScrollViewGragientsCustom, "Client.Arena.ScrollViewGragientsCustom")
