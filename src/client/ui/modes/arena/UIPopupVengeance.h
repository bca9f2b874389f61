/*
 * The popup acts as its own data source: it implements the scroll list's content and size
 * interfaces over a single vector of rows. Loads run as cancellable tasks that replace that vector
 * and then move the popup to another mode. The row views are a separate set, matched to rows by
 * index when the scroll enables them.
 */
#pragma once
// The player's recent arena battles, each paired with the battle that avenged it, avengeable
// ones first, in a virtualised list with a row size for one battle and one for two.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/features/arena/PvpVengeanceService.h"
#include "client/persistence/sections/PvpLeaderBoardItemDto.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/modes/arena/UIPopupVengeanceElement.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class EventPvpVengeanceChanged;
class InfinityScrollRect2;
class UIEffectLoadingAnimation;

namespace Arena {

class UISetupPopupVengeance final : public AbstractUISetup {
public:
    explicit UISetupPopupVengeance(PvpLeaderBoardItemDto player = {});
    ~UISetupPopupVengeance() override;
    std::string_view TypeName() const override { return "UISetupPopupVengeance"; }

    // Copied into the popup by SetContent and passed on to each row view that gets enabled, so the
    // setup need not outlive the opening.
    PvpLeaderBoardItemDto Player;
};

class UIPopupVengeance final : public UIPopupBase<UISetupPopupVengeance>,
                               public IInfinityScroll2ContentProvider,
                               public IInfinityScroll2SizeProvider {
public:
    enum class Mode : int32_t { Loading = 0, Content = 1, Empty = 2 };

    UIPopupVengeance();
    ~UIPopupVengeance() override;

    void Final() override;

    int32_t ContentLength() const override;
    std::vector<std::shared_ptr<Platform::RectTransform>> RectTransforms() const override;
    void ElementEnabled(int32_t index, int32_t dataIndex) override;
    void ElementDisabled(int32_t index) override;
    Platform::Vector2 GetElementSize(int32_t dataIndex) const override;
    // No gap is reported between rows, so any distance has to be part of the element sizes.
    Platform::Vector2 Spacing() const override { return {}; }
    Platform::RectOffset Padding() const override { return padding_; }

    // The history sorted newest first, paired, and ordered avengeable rows first.
    static std::vector<UIPopupVengeanceContent> BuildRows(std::vector<Net::PvpArenaHistoryBattle> battles);

    // The reference stays valid while the popup lives, but its contents are replaced when a load
    // finishes. Do not keep references to single rows across a load.
    const std::vector<UIPopupVengeanceContent>& Rows() const { return rows_; }
    Mode CurrentMode() const { return mode_; }

    static const Platform::SerializedMembers<UIPopupVengeance>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(UISetupPopupVengeance& setup) override;

private:
    void SetMode(Mode mode);
    void OnHistoryChanged(EventPvpVengeanceChanged& event);
    // first separates the opening load from a reload: a failure of the former shows a hint and the
    // empty state, a failure of the latter is only logged.
    Tasks::Task<void> Load(Tasks::CancellationToken token, bool first);

    std::vector<UIPopupVengeanceContent> rows_;
    // Belongs to the current load. OnHistoryChanged replaces it, so a token must be taken from the
    // source in use when its load starts.
    Tasks::CancellationTokenSource cancellation_;
    PvpLeaderBoardItemDto player_;
    // Collected once in Initialize and returned by copy to the scroll.
    std::vector<std::shared_ptr<Platform::RectTransform>> rectTransforms_;
    Platform::RectOffset padding_;
    std::shared_ptr<PvpVengeanceService> vengeance_;
    // The popup counts as loading from construction, before SetContent has run.
    Mode mode_ = Mode::Loading;

    std::weak_ptr<InfinityScrollRect2> scroll_;
    // Views to be reused, not one per battle. ElementEnabled fills a view for the row that the
    // scroll assigns to it.
    std::vector<std::weak_ptr<UIPopupVengeanceElement>> elements_;
    Platform::NodeHandle content_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    Platform::NodeHandle empty_;
    // The two sizes differ in height only, 200 against 300. They are defaults, and both members
    // are in the serialized table, so bound data can replace them.
    Platform::Vector2 singleElementSize_{1000.0f, 200.0f};
    Platform::Vector2 doubleElementSize_{1000.0f, 300.0f};
};

}  // namespace Arena
}  // namespace Client

EMBER_TYPE_NAME(Client::Arena::UISetupPopupVengeance, "Client.Arena.UISetupPopupVengeance")
EMBER_TYPE_NAME(Client::Arena::UIPopupVengeance, "Client.Arena.UIPopupVengeance")
