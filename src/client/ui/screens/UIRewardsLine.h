/*
 * Splits a reward track view into a plain base class and a thin template over the track's command
 * type. UIRewardsLineBase owns the widgets, the bus subscriptions and the refresh and tap logic,
 * and asks for data through pure virtual getters. UIRewardsLine answers them from an
 * ExperienceLineHelper and turns a claim into a command. SetContent must supply the helper first;
 * until then HasLine is false and a refresh does nothing. The final classes at the end fix the
 * command for each mode and expose the line through that mode's interface.
 */
#pragma once
// The horizontal view of a reward track over experience: the amount label, one element per
// level with its reward, bar and claim state, and a popup telling what a level needs. The
// line is generic over the track's receive-reward command; each mode's window fixes it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/IMissionsRewardsLine.h"
#include "client/ui/framework/IRaceRewardsLine.h"
#include "client/ui/framework/IRouletteRewardsLine.h"
#include "client/ui/framework/UIEvent.h"
#include "meta/progression/ExperienceLineHelper.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class IRewardLine;
}
namespace Meta::BusEvents {
class EventRewardLineDelayed;
}
namespace Meta::Managers {
class EventGachaDrop;
}
namespace Platform {
class Graphic;
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace Platform

namespace Client {

class UIButton;
class UIDelayedRewardEmitSource;
class UISimplePopup;

// One level of the line.
class UIRewardLineElement final : public UIBase {
public:
    // A factor for the reference colours, not a colour that is painted as it is.
    static constexpr Platform::Color GrayColor{0.75f, 0.75f, 0.75f, 1.0f};
    static constexpr float AnimationDelay = 2.0f;
    static constexpr float AnimationSize = 1.2f;
    static constexpr float AnimationTime = 0.2f;

    // The frame colours of the reward contents settings.
    struct FrameColors {
        // These values apply until SetFrameColors replaces them. Gold is used for hero rewards,
        // Default for the rest.
        Platform::Color Default{1.0f, 1.0f, 1.0f, 1.0f};
        Platform::Color Gold{1.0f, 0.84f, 0.0f, 1.0f};
    };

    UIRewardLineElement();
    ~UIRewardLineElement() override;

    void ValidateRefColors();
    void SetProgress(float value);
    float Progress() const;
    void SetReward(const Model::Configs::IRewardLine* reward, int32_t level, bool isRewardAvailable,
                   bool isRewardGathered);
    // The level of the last reward that was set, or 0 if there has been none.
    int32_t ContentLevel() const { return contentLevel_; }
    bool IsPulsing() const;
    static void SetFrameColors(FrameColors colors);

    // Carries the level shown by the element, which lets the line use one handler for all its
    // elements.
    UIEvent<int32_t> OnClick;
    static const Platform::SerializedMembers<UIRewardLineElement>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnRewardLineDelayed(const Meta::BusEvents::EventRewardLineDelayed& event);
    void KillPulse();

    std::weak_ptr<Platform::Component> reward_;
    std::weak_ptr<Platform::Slider> sliderProgress_;
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    std::vector<std::weak_ptr<Platform::RectTransform>> scaleTargets_;
    Platform::NodeHandle stateRewardAvailable_;
    Platform::NodeHandle stateRewardIsGathered_;
    std::vector<std::weak_ptr<Platform::Graphic>> claimGraphics_;
    std::weak_ptr<Platform::Image> backgroundFrame_;
    // The raw pointers serve as lookup keys and are not dereferenced. A lookup is made only with a
    // graphic that has just been locked.
    std::map<const Platform::Graphic*, Platform::Color> refColors_;
    int32_t contentLevel_ = 0;
    // At most one pulse per element; empty when KillPulse has run and no new pulse was started.
    std::optional<Platform::SequenceHandle> sequence_;
};

// What the line shows of one level.
struct UIRewardsLineContentData {
    const Model::Configs::IRewardLine* Reward = nullptr;
    bool IsRewardAvailable = false;
    bool IsRewardGathered = false;
    // Counted from the start of the level being earned, while the two thresholds below are totals
    // over the whole track. With 160 experience in all and a level starting at 100, this is 60.
    int32_t CurrentLevelExperience = 0;
    // The player's level, not the level of this entry, which follows from its position in the
    // list.
    int32_t CurrentLevel = 0;
    // The bar's width is the difference of these two: 100 and 250 make a level of 150.
    int32_t ExperienceForLevel = 0;
    int32_t ExperienceForNextLevel = 0;
};

class UIRewardsLineBase : public UIBase {
public:
    ~UIRewardsLineBase() override;

    // The bar of level (1-based) of an entry: full once reached, empty two or more above,
    // else the share of the level being earned, kept within 0 to 1.
    static float SliderValue(const UIRewardsLineContentData& entry, int32_t level);
    // Adds "/max" only while current is below max.
    static std::string AmountText(int32_t current, int32_t max, bool shortNumbers);
    // (pivot x, anchored x) of the popup for a tapped level.
    std::pair<float, float> GetPositionData(int32_t level) const;

    void SetContentAmount(int32_t current, int32_t max);
    void SetContentRewards(std::vector<UIRewardsLineContentData> content);
    void ProgressElementClicked(int32_t level);
    void RefreshContent();

    static const Platform::SerializedMembers<UIRewardsLineBase>& Serialized();

protected:
    UIRewardsLineBase();

    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // RefreshContent calls this before the other getters, so an implementation of those may assume
    // that a line is set.
    virtual bool HasLine() const = 0;
    virtual std::string RewardsKey() const = 0;
    virtual int32_t CurrentExperience() const = 0;
    virtual int32_t ExperienceForNextLevel(int32_t level) const = 0;
    virtual int32_t CurrentLevel() const = 0;
    // Must return one entry per level element, in level order from 1, otherwise SetContentRewards
    // throws.
    virtual std::vector<UIRewardsLineContentData> BuildContent() const = 0;
    virtual void ClaimLevel(int32_t level) = 0;

private:
    void OnRewardLineDelayed(const Meta::BusEvents::EventRewardLineDelayed& event);
    void OnGachaDrop(const Meta::Managers::EventGachaDrop& event);

    std::weak_ptr<Platform::Label> captionAmount_;
    // Index i shows level i + 1.
    std::vector<std::weak_ptr<UIRewardLineElement>> progressRewards_;
    bool shortNumbers_ = false;
    std::weak_ptr<UISimplePopup> popupProgress_;
    std::weak_ptr<UIRewardLineElement> popupProgressReward_;
    std::weak_ptr<Platform::RectTransform> layoutTarget_;
    // Levels below layoutLeftTo_ or above layoutRightFrom_ get the popup layout shifted. With the
    // default 1, no level on the line lies below the left limit.
    int32_t layoutLeftTo_ = 1;
    int32_t layoutRightFrom_ = 5;
    float pivotCorrection_ = 60.0f;
    // Kept from the last refresh, so that a tap can build the popup text without asking the track
    // again.
    std::string rewardsKey_;
    // The entries hold raw reward pointers, so the rewards must stay alive until the next refresh
    // replaces the list.
    std::vector<UIRewardsLineContentData> content_;
};

// Only what depends on TCommand lives in the template; the rest is compiled once in the base
// class.
template <typename TCommand>
class UIRewardsLine : public UIRewardsLineBase {
public:
    using Line = Meta::Support::ExperienceLine::ExperienceLineHelper<TCommand>;

    // Stores the address and not a copy, because later bus events read the helper again. The
    // helper must outlive this view or be replaced by another SetContent first.
    void SetContent(const Line& experienceLine) {
        experienceLineHelper_ = &experienceLine;
        RefreshContent();
    }

protected:
    bool HasLine() const override { return experienceLineHelper_ != nullptr; }
    std::string RewardsKey() const override { return experienceLineHelper_->ExperienceLineRewardsKey; }
    int32_t CurrentExperience() const override { return experienceLineHelper_->GetCurrentExperience(); }
    int32_t ExperienceForNextLevel(int32_t level) const override {
        return experienceLineHelper_->GetExperienceForNextLevel(level);
    }
    int32_t CurrentLevel() const override { return experienceLineHelper_->GetCurrentLevel(); }

    // Gives one entry per level: with MaxLevel 5, the bare first entry plus levels 2 to 5. The
    // list is never empty, even when MaxLevel is below 1.
    std::vector<UIRewardsLineContentData> BuildContent() const override {
        const Line& line = *experienceLineHelper_;
        std::vector<UIRewardsLineContentData> content;
        UIRewardsLineContentData first;
        // The first entry has no reward and no thresholds. The current level is enough for its
        // bar, which is full as soon as that level is 1 or more.
        first.CurrentLevel = line.GetCurrentLevel();
        content.push_back(first);
        for (int32_t level = 2; level <= line.MaxLevel(); ++level) {
            UIRewardsLineContentData entry;
            entry.Reward = line.GetLevelReward(level);
            entry.IsRewardAvailable = line.IsRewardAvailable(level);
            entry.IsRewardGathered = line.IsRewardGathered(level);
            entry.CurrentLevelExperience = line.GetCurrentLevelExperience();
            entry.CurrentLevel = line.GetCurrentLevel();
            // Level 4 spans the thresholds of levels 3 and 4, so its bar measures the way from 3
            // to 4.
            entry.ExperienceForLevel = line.GetExperienceForLevel(level - 1);
            entry.ExperienceForNextLevel = line.GetExperienceForLevel(level);
            content.push_back(entry);
        }
        return content;
    }

    void ClaimLevel(int32_t level) override {
        const std::unique_ptr<TCommand> command = experienceLineHelper_->GetCommand(level);
        // No command means there is nothing to claim, and the tap ends without effect.
        if (command == nullptr) return;
        // The command is passed by reference and destroyed when this method returns. Nothing is
        // redrawn here; the view changes with the next RefreshContent.
        ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(), *command);
    }

private:
    const Line* experienceLineHelper_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIRewardLineElement, "Client.UIRewardLineElement")
EMBER_TYPE_NAME(Client::UIRewardsLineBase, "Client.UIRewardsLineBase")

#include "records/modes/ModesCommands.h"
#include "records/progression/ProgressionCommands.h"

namespace Client {

class UIRewardsLineMissions final
    : public UIRewardsLine<Meta::CommandProcessor::Commands::Missions2::Missions2ReceiveRewardExperienceCommand>,
      public IMissionsRewardsLine {
public:
    ~UIRewardsLineMissions() override;
    // The interface names its own Line type, which has to fit the helper type of the command
    // chosen above.
    void SetMissionsLine(const IMissionsRewardsLine::Line& experienceLine) override { SetContent(experienceLine); }
};

class UIRewardsLineRace final
    : public UIRewardsLine<Meta::CommandProcessor::Commands::Race::RaceReceiveRewardCommand>,
      public IRaceRewardsLine {
public:
    ~UIRewardsLineRace() override;
    void SetRaceLine(const IRaceRewardsLine::Line& experienceLine) override { SetContent(experienceLine); }
    // Rereads the helper that is already set, for a caller that knows its values have changed. It
    // has no effect before the first SetRaceLine.
    void RefreshRaceLine() override { RefreshContent(); }
};

class UIRewardsLineRoulette final
    : public UIRewardsLine<Meta::CommandProcessor::Commands::Roulette::RouletteReceiveRewardExperienceCommand>,
      public IRouletteRewardsLine {
public:
    ~UIRewardsLineRoulette() override;
    void SetRouletteLine(const IRouletteRewardsLine::Line& experienceLine) override { SetContent(experienceLine); }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIRewardsLineMissions, "Client.UIRewardsLineMissions")
EMBER_TYPE_NAME(Client::UIRewardsLineRace, "Client.UIRewardsLineRace")
EMBER_TYPE_NAME(Client::UIRewardsLineRoulette, "Client.UIRewardsLineRoulette")
