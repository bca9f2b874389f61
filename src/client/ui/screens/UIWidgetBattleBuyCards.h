#pragma once
// The recruit button of the battle preparation screens: it opens card chests for soft
// currency and fills a bar of lucky points; once enough are held it opens the lucky chest for
// free instead.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "config/economy/CurrencyPrice.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class CardChestConfig;
}
namespace Meta::BusEvents {
class EventCurrencyChanged;
}
namespace Meta::Managers {
class EventCardChestDrop;
class EventLuckyChestPick;
}  // namespace Meta::Managers
namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Client {

class UIButton;

class UIWidgetBattleBuyCards final : public UIBase {
public:
    enum class Icon { Default = 0, Gray = 1, Clover = 2 };

    // One chest on sale as the view weighs it.
    struct ChestOffer {
        Model::Configs::CardChestConfig* Chest = nullptr;
        int32_t Stars = 0;
        Model::Configs::CurrencyPrice Price;
        bool Affordable = false;
    };

    // What the button shows.
    struct Look {
        float SliderValue = 0.0f;
        Icon IconShown = Icon::Default;
        bool CaptionActive = true;
        bool Glow = false;
        Model::Configs::CurrencyPrice Price;
        // Unset: the badge stays as it was.
        std::optional<bool> Badge;
    };

    enum class TapAction { OpenLuckyChest, ChooseChest, NothingToBuy, NotEnough, OpenChest };

    static const Model::Configs::CurrencyPrice EmptyPrice;

    UIWidgetBattleBuyCards();
    ~UIWidgetBattleBuyCards() override;

    // points / need within 0 to 1; a zero need is ready at once, and 0 / 0 lands at 0.
    static float LuckyProgress(int32_t points, int32_t need);
    static Look Decide(int32_t points, int32_t need, const std::vector<ChestOffer>& chests);
    static TapAction DecideTap(int32_t points, int32_t need, const std::vector<ChestOffer>& chests);

    void RefreshView(bool animate);
    void OnBuyClicked();
    const Model::Configs::CurrencyPrice& ShownPrice() const { return shownPrice_; }
    void LocalizationChanged(const std::string& language) override;

    static const Platform::SerializedMembers<UIWidgetBattleBuyCards>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    struct State {
        int32_t Points = 0;
        int32_t Need = 0;
        std::vector<ChestOffer> Chests;
    };
    State ReadState() const;
    void Apply(const Look& look, bool animate);
    void SetGlow(bool on);
    void SetPrice(const Model::Configs::CurrencyPrice& price);
    void OnCurrencyChanged(const Meta::BusEvents::EventCurrencyChanged& event);
    void OnCardChestDrop(const Meta::Managers::EventCardChestDrop& event);
    void OnLuckyChestPick(const Meta::Managers::EventLuckyChestPick& event);

    Platform::NodeHandle content_;
    Platform::NodeHandle uiPriceElement_;
    std::weak_ptr<UIButton> buttonBuyCard_;
    std::weak_ptr<Platform::Slider> sliderLuckyPoints_;
    std::weak_ptr<Platform::Label> captionSlider_;
    Platform::Color sliderCaptionColorActive_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color sliderCaptionColorInactive_{0.5f, 0.5f, 0.5f, 1.0f};
    Platform::NodeHandle imageIconDefault_;
    Platform::NodeHandle imageIconGray_;
    Platform::NodeHandle imageIconClover_;
    Platform::NodeHandle glow_;
    Platform::NodeHandle particles_;
    Platform::NodeHandle reminder_;
    Model::Configs::CurrencyPrice shownPrice_;
    bool glowShown_ = false;
    std::optional<Platform::TweenHandle> sliderTween_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWidgetBattleBuyCards, "Client.UIWidgetBattleBuyCards")
