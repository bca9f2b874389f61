/*
 * Declares a popup that loads its own content and the empty setup object that opens it. The scene
 * parts are weak references or node handles, while the loading state below them is owned by the
 * popup. That state follows the popup's life: the cancellation source exists from Activate to
 * TearDown, and the datasource from the first table received.
 */
#pragma once
// The boss season's damage ranking: the list, the player's own row pinned below it when the
// player is ranked but not first, and when the server built the table.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {
class UIEffectLoadingAnimation;
class UniqueTaskProcessor;
class EventBossSeasonProgressExpired;
}  // namespace Client

namespace Client::Boss {

class BossLeaderBoardDataSource;
class UIBossLeaderBoard;
class UIPopupHonorHuntDamageRankElement;

// Carries no data, because the popup requests the table, season and progress itself.
class UISetupPopupUIPopupHonorHuntDamageRank final : public AbstractUISetup {
public:
    UISetupPopupUIPopupHonorHuntDamageRank();
    ~UISetupPopupUIPopupHonorHuntDamageRank() override;
    std::string_view TypeName() const override { return "UISetupPopupUIPopupHonorHuntDamageRank"; }
};

class UIPopupHonorHuntDamageRank final : public UIPopupBase<UISetupPopupUIPopupHonorHuntDamageRank> {
public:
    // Heights given to scrollArea_: the extended one when no row is pinned, the default one when
    // the player's row needs room. The difference, 928 - 792 = 136, is the space left for that
    // row.
    static constexpr float InfinityScrollExtendedState = 928.0f;
    static constexpr float InfinityScrollDefaultState = 792.0f;

    // Defined in the source file, because the unique_ptr members point to types that are only
    // declared here and must be complete where they are destroyed.
    UIPopupHonorHuntDamageRank();
    ~UIPopupHonorHuntDamageRank() override;

    void ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes);
    // Null until a first table has arrived. A reload replaces the object, so don't keep the
    // pointer across loads.
    const BossLeaderBoardDataSource* DataSource() const { return dataSource_.get(); }
    // "{0}\n{1:dd/MM/yyyy HH:mm:ss}" with the caption and the Unix time in the device's zone.
    static std::string CreatedAtCaption(const std::string& caption, int64_t createdAt);

    static const Platform::SerializedMembers<UIPopupHonorHuntDamageRank>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    bool SetContent(UISetupPopupUIPopupHonorHuntDamageRank& setup) override;

private:
    enum class Look { Loading, Content, Error };

    void StartLoad();
    Tasks::Task<void> CallForContent(Tasks::CancellationToken token);
    void SetLook(Look look);
    void OnProgressExpired(const EventBossSeasonProgressExpired& event);

    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    Platform::NodeHandle content_;
    Platform::NodeHandle error_;
    std::weak_ptr<Platform::Label> captionError_;
    std::weak_ptr<Platform::Label> captionErrorCode_;
    std::weak_ptr<Platform::Label> captionCreatedAt_;
    std::weak_ptr<UIBossLeaderBoard> leaderBoard_;
    std::weak_ptr<UIPopupHonorHuntDamageRankElement> playerElement_;
    std::weak_ptr<Platform::RectTransform> scrollArea_;

    // Empty outside the span from Activate to TearDown, which StartLoad uses as its sign not to
    // load.
    std::optional<Tasks::CancellationTokenSource> cancellation_;
    std::unique_ptr<UniqueTaskProcessor> taskProcessor_;
    // Owns the rows that leaderBoard_ reads through a plain pointer, so it has to stay in place
    // while the list shows them.
    std::unique_ptr<BossLeaderBoardDataSource> dataSource_;
    // True while the bus holds a pointer to this popup; keeps subscribing and unsubscribing in
    // pairs.
    bool subscribed_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::UISetupPopupUIPopupHonorHuntDamageRank, "Client.Boss.UISetupPopupUIPopupHonorHuntDamageRank")
EMBER_TYPE_NAME(Client::Boss::UIPopupHonorHuntDamageRank, "Client.Boss.UIPopupHonorHuntDamageRank")
