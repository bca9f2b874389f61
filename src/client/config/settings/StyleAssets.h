/*
 * Holds look and motion values as plain data that is filled from assets and read by other code.
 * The battle pass styles are one shared asset, reached through the singleton base and searched by
 * id, with a separate default for ids that are not found. The shake settings derive from the plain
 * asset base instead, so they have no shared instance and several assets of that type can exist
 * side by side. Each type lists its stored fields in a static Serialized table, so a new stored
 * field needs an entry there too.
 */
#pragma once
// The battle pass style table and the shake effect settings that boss locations play.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"

namespace Client {

// A freshly made style has every color at 1 in all four components and no sprites.
struct BattlePassStyle {
    // Compared exactly, including case, by GetStyle; nothing here enforces that ids are unique.
    std::string StyleId;
    Platform::Color ColorGradientFree1{1, 1, 1, 1};
    Platform::Color ColorGradientFree2{1, 1, 1, 1};
    Platform::Color ColorGradientPremium1{1, 1, 1, 1};
    Platform::Color ColorGradientPremium2{1, 1, 1, 1};
    Platform::Color ColorGradientFreeTop1{1, 1, 1, 1};
    Platform::Color ColorGradientFreeTop2{1, 1, 1, 1};
    Platform::Color ColorBackEndlessLevel{1, 1, 1, 1};
    Platform::Color ColorGradientPremiumTop1{1, 1, 1, 1};
    Platform::Color ColorGradientPremiumTop2{1, 1, 1, 1};
    Platform::Color ColorGradientBottom1{1, 1, 1, 1};
    Platform::Color ColorGradientBottom2{1, 1, 1, 1};
    Platform::Color ColorFrameLvl{1, 1, 1, 1};
    Platform::Color ColorSpriteFrameCurrencyCommon{1, 1, 1, 1};
    Platform::Color ColorSpriteFrameCurrencyCommonBorder{1, 1, 1, 1};
    Platform::Color ColorSpriteFrameCurrencyPremium{1, 1, 1, 1};
    Platform::Color ColorSpriteFrameCurrencyPremiumShadow{1, 1, 1, 1};
    Platform::Color ColorTextEndlessLevel{1, 1, 1, 1};
    Platform::Color ColorBattlePassWidgetBackground{1, 1, 1, 1};
    Platform::Color ColorButtonCloseCaption{1, 1, 1, 1};
    // Sprites start null and are shared read-only, so they stay alive as long as the style or a
    // copy of it does.
    std::shared_ptr<const Platform::Sprite> SpriteButtonClose;
    std::shared_ptr<const Platform::Sprite> BackgroundTiledLeft;
    std::shared_ptr<const Platform::Sprite> BackgroundTiledRight;
    std::shared_ptr<const Platform::Sprite> BackgroundTiledCenter;
    float BackgroundTiledCenterWidth = 0.0f;
    std::shared_ptr<const Platform::Sprite> HeaderImage;
    Platform::Vector2 HeaderImagePosition;
    static const Platform::SerializedMembers<BattlePassStyle>& Serialized();
};

// "SettingsAssetSingletons/BattlePassStyles".
class BattlePassStyles final : public FixedPathSettingsAssetSingleton<BattlePassStyles> {
public:
    ~BattlePassStyles() override;
    // The first style of exactly that id, or null: callers then use the default style.
    const BattlePassStyle* GetStyle(const std::string& styleId) const;
    // Refers to an object even when no default was loaded; the reference lasts as long as the
    // asset.
    const BattlePassStyle& GetDefaultStyle() const { return defaultStyle_; }

    // Adding or removing elements can invalidate pointers that GetStyle handed out.
    std::vector<BattlePassStyle> styles_;
    BattlePassStyle defaultStyle_;
    static const Platform::SerializedMembers<BattlePassStyles>& Serialized();
};

// Amounts, durations, curves and eases of the four shake effect groups.
class ShakingEffectSettings final : public BaseSettingsAsset {
public:
    ~ShakingEffectSettings() override;

    // The vectors come back as copies, the curves as references into this asset, so keep the asset
    // alive while a curve is in use.
    Platform::Vector3 ShakePositionVector() const { return shakePositionVector_; }
    Platform::Vector3 ShakeRotateVector() const { return shakeRotateVector_; }
    float ShakeDuration() const { return shakeDuration_; }
    const Platform::AnimationCurve& ShakingCurve() const { return shakingCurve_; }
    Platform::Ease TweeningEasy() const { return tweeningEasy_; }
    // Changes neither ShakingCurve nor TweeningEasy, so the code that plays the effect has to act
    // on it.
    bool UseEasyForShake() const { return useEasyForShake_; }

    Platform::Vector3 ShakeCamVector() const { return shakeCamVector_; }
    float ShakeCamDuration() const { return shakeCamDuration_; }
    const Platform::AnimationCurve& ShakingCamCurve() const { return shakingCamCurve_; }
    Platform::Ease CamTweeningEasy() const { return camTweeningEasy_; }
    bool UseEasyForShakeCam() const { return useEasyForShakeCam_; }

    Platform::Vector3 MoveingVector() const { return moveingVector_; }
    float MoveingDuration() const { return moveingDuration_; }
    const Platform::AnimationCurve& MoveingCurve() const { return moveingCurve_; }
    Platform::Ease MoveingEasy() const { return moveingEasy_; }
    bool UseEasyForMove() const { return useEasyForMove_; }

    Platform::Vector3 RotationVector() const { return rotationVector_; }
    float RotationDuration() const { return rotationDuration_; }
    const Platform::AnimationCurve& RotationCurve() const { return rotationCurve_; }
    Platform::Ease RotationEasy() const { return rotationEasy_; }
    bool UseEasyForRotation() const { return useEasyForRotation_; }

    // One flag for the whole asset, whereas the other settings come per group.
    bool RestoreChangedObjectsOnFinish() const { return restoreChangedObjectsOnFinish_; }

    static const Platform::SerializedMembers<ShakingEffectSettings>& Serialized();

private:
    // There are no setters: the values come in through the member pointers in Serialized.
    Platform::Vector3 shakePositionVector_;
    Platform::Vector3 shakeRotateVector_;
    // With nothing loaded, each group has a zero duration, a linear ease and its flag off.
    float shakeDuration_ = 0.0f;
    Platform::AnimationCurve shakingCurve_;
    Platform::Ease tweeningEasy_ = Platform::Ease::Linear;
    bool useEasyForShake_ = false;
    Platform::Vector3 shakeCamVector_;
    float shakeCamDuration_ = 0.0f;
    Platform::AnimationCurve shakingCamCurve_;
    Platform::Ease camTweeningEasy_ = Platform::Ease::Linear;
    bool useEasyForShakeCam_ = false;
    Platform::Vector3 moveingVector_;
    float moveingDuration_ = 0.0f;
    Platform::AnimationCurve moveingCurve_;
    Platform::Ease moveingEasy_ = Platform::Ease::Linear;
    bool useEasyForMove_ = false;
    Platform::Vector3 rotationVector_;
    float rotationDuration_ = 0.0f;
    Platform::AnimationCurve rotationCurve_;
    Platform::Ease rotationEasy_ = Platform::Ease::Linear;
    bool useEasyForRotation_ = false;
    bool restoreChangedObjectsOnFinish_ = false;
};

}  // namespace Client

// The short form of a type name can be part of a resource path: FixedPathSettingsAssetSingleton
// turns Client.BattlePassStyles into SettingsAssetSingletons/BattlePassStyles, so changing that
// string moves where the asset is looked up.
EMBER_TYPE_NAME(Client::BattlePassStyle, "Client.BattlePassStyle")
EMBER_TYPE_NAME(Client::BattlePassStyles, "Client.BattlePassStyles")
EMBER_TYPE_NAME(Client::ShakingEffectSettings, "Client.ShakingEffectSettings")
