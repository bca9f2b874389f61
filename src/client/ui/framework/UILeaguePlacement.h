#pragma once
// The arena league badge: one badge view per league row, made once from the league's template
// and then only shown or hidden, and the league's name in its colour. The rewards variant takes
// its caption from a fixed localised text.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class PvpLeagueConfig;
}

namespace Platform {
class Graphic;
class Label;
}  // namespace Platform

namespace Client {

class UILeagueItem;
class UILocalize;

class UILeaguePlacement : public UIBase {
public:
    UILeaguePlacement();
    ~UILeaguePlacement() override;

    // Fails with "Invalid league id: " + the key when the "pvpLeague" table lacks it.
    void SetContent(const std::string& leagueId);
    void SetContent(const Model::Configs::PvpLeagueConfig& league);
    // Started without waiting; points below every league hide the badge.
    void SetContentAsync(int32_t points);
    void HideInstance();

    size_t BadgeViewCount() const { return items_.size(); }
    Platform::SceneNode* CurrentBadge() const { return current_.Get(); }
    Platform::SceneNode* BadgeOf(const Model::Configs::PvpLeagueConfig& league) const;

    static const Platform::SerializedMembers<UILeaguePlacement>& Serialized();

protected:
    virtual Platform::Color GetLeagueNameColor(const Model::Configs::PvpLeagueConfig& league);
    virtual std::string GetLeagueNameCaption(const Model::Configs::PvpLeagueConfig& league);

    Platform::NodeHandle root_;
    Platform::Vector2 gridPosition_;
    Platform::Vector2 gridCellSize_;
    std::weak_ptr<Platform::Label> leagueName_;
    bool showDigits_ = true;
    bool useRewardCaption_ = false;
    bool useRewardColor_ = false;
    bool useAdditionalGraphic_ = false;
    std::vector<std::weak_ptr<Platform::Graphic>> additionalGraphics_;

private:
    struct BadgeView {
        Platform::NodeHandle Node;
        std::weak_ptr<UILeagueItem> Item;
    };

    Tasks::Task<void> SetContentByPoints(int32_t points);
    void LoadResource(const Model::Configs::PvpLeagueConfig& league);
    void ShowCurrent(Platform::NodeHandle node);

    // Keyed by the row's address: rows live as long as their table.
    std::map<const Model::Configs::PvpLeagueConfig*, BadgeView> items_;
    Platform::NodeHandle current_;
    uint64_t pointsCalls_ = 0;
    std::optional<std::string> foundKey_;  // kept, so a rebind reuses its text
};

class UILeaguePlacementPvpRewards : public UILeaguePlacement {
public:
    UILeaguePlacementPvpRewards();
    ~UILeaguePlacementPvpRewards() override;
    static const Platform::SerializedMembers<UILeaguePlacementPvpRewards>& Serialized();

protected:
    Platform::Color GetLeagueNameColor(const Model::Configs::PvpLeagueConfig& league) override;
    std::string GetLeagueNameCaption(const Model::Configs::PvpLeagueConfig& league) override;

private:
    std::weak_ptr<UILocalize> localizedCaption_;
    bool overrideCaption_ = true;
};

void RegisterLeaguePlacementTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UILeaguePlacement, "Client.UILeaguePlacement")
EMBER_TYPE_NAME(Client::UILeaguePlacementPvpRewards, "Client.UILeaguePlacementPvpRewards")
