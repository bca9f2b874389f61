#pragma once
// The library tower of the current season: the floors as a virtualised list with the highest
// floor on top, the tower's top floor as its own element, the season number and countdown,
// the jump buttons to the player's floor and the shortcut to the next floor with an icon.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractInfinityRect2ScrollerButtons.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/IWindowChangeMusic.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class LibrarySeasonEntryConfig;
}
namespace Meta::Managers {
class LibraryService;
}
namespace Meta::BusEvents::BlackTower {
class EventLibraryFloorReached;
class EventLibrarySeasonChanged;
}  // namespace Meta::BusEvents::BlackTower
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class InfinityScrollRect2;
class InfinityScrollRect2Scroller;
class UIButton;
class UICloudTimer;
class UIWindowLibraryInfinityElement;

class UISetupWindowLibrary final : public AbstractUISetup {
public:
    UISetupWindowLibrary();
    ~UISetupWindowLibrary() override;
    std::string_view TypeName() const override { return "UISetupWindowLibrary"; }
};

class UIWindowLibraryScrollerButtons final : public AbstractInfinityRect2ScrollerButtons {
public:
    UIWindowLibraryScrollerButtons();
    ~UIWindowLibraryScrollerButtons() override;

    void SetContent(std::shared_ptr<Meta::Managers::LibraryService> library, int32_t contentLength);
    bool IsValid() override { return library_ != nullptr; }
    int32_t GetCurrentTarget() override;
    int32_t GetTarget(int32_t level) override { return contentLength_ - level; }

    static const Platform::SerializedMembers<UIWindowLibraryScrollerButtons>& Serialized();

private:
    std::shared_ptr<Meta::Managers::LibraryService> library_;
    int32_t contentLength_ = 0;
};

class UIWindowLibrary final : public UIWindowBase<UISetupWindowLibrary>,
                              public IHasEmulatedCurrencyTarget,
                              public IInfinityScroll2ContentProvider,
                              public IWindowChangeMusic {
public:
    // Where the list opens (or scrolls) for N listed floors and the clamped current floor:
    // the row, and whether it sits mid-viewport (else at the top, shifted by half a row).
    struct StartRow {
        int32_t Row = 0;
        bool ToViewportMiddle = false;
    };
    static StartRow CurrentRow(int32_t floorsCount, int32_t currentClamped);

    UIWindowLibrary();
    ~UIWindowLibrary() override;

    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    void OnPieceCompleted(const std::optional<std::string>&) override {}
    AudioID WindowMusicId() const override { return AudioID::Library; }

    int32_t ContentLength() const override { return static_cast<int32_t>(floors_.size()); }
    std::vector<std::shared_ptr<Platform::RectTransform>> RectTransforms() const override { return rects_; }
    void ElementEnabled(int32_t index, int32_t dataIndex) override;
    void ElementDisabled(int32_t index) override;

    void ButtonScrollToTalentClicked();
    void ButtonInfoClicked();
    void UpdateShortcut();
    // The list row the shortcut leads to; -1 before one was chosen.
    int32_t ShortcutTarget() const { return widgetTargetTalentSphere_; }

    static const Platform::SerializedMembers<UIWindowLibrary>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(UISetupWindowLibrary& setup) override;
    void Update() override;

private:
    void FillList();
    void ScrollToCurrent();
    void OnFloorReached(Meta::BusEvents::BlackTower::EventLibraryFloorReached& event);
    void OnSeasonChanged(Meta::BusEvents::BlackTower::EventLibrarySeasonChanged& event);

    float scrollSpeed_ = 1750.0f;
    float scrollTime_ = 2.0f;
    std::shared_ptr<Meta::Managers::LibraryService> library_;
    std::vector<const Model::Configs::LibrarySeasonEntryConfig*> floors_;
    const Model::Configs::LibrarySeasonEntryConfig* lastFloor_ = nullptr;
    int32_t widgetTargetTalentSphere_ = -1;
    std::vector<std::shared_ptr<Platform::RectTransform>> rects_;
    std::unique_ptr<InfinityScroll2TweeningProvider> tween_;

    std::weak_ptr<Platform::Label> captionSeason_;
    std::weak_ptr<UICloudTimer> timerSeason_;
    std::weak_ptr<InfinityScrollRect2> scroll_;
    std::vector<std::weak_ptr<UIWindowLibraryInfinityElement>> elements_;
    std::weak_ptr<InfinityScroll2GridSizeProviderScene> grid_;
    std::weak_ptr<UIWindowLibraryInfinityElement> topElement_;
    std::weak_ptr<InfinityScrollRect2Scroller> scroller_;
    std::weak_ptr<UIWindowLibraryScrollerButtons> scrollerButtons_;
    std::weak_ptr<Platform::RectTransform> libraryKeyTarget_;
    std::weak_ptr<Platform::RectTransform> talentSpheresTarget_;
    std::weak_ptr<UIButton> buttonShortcut_;
    std::weak_ptr<Platform::Image> imageShortcut_;
    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<UIButton> buttonInfo_;
};

// The library's view types; once per process is enough.
void RegisterLibraryWindowTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupWindowLibrary, "Client.UISetupWindowLibrary")
EMBER_TYPE_NAME(Client::UIWindowLibraryScrollerButtons, "Client.UIWindowLibraryScrollerButtons")
EMBER_TYPE_NAME(Client::UIWindowLibrary, "Client.UIWindowLibrary")
