/*
 * Ties each stored key to the field it fills and looks up battle pass styles by id. Each
 * Serialized function builds its table on the first call, then returns the same object.
 * BattlePassStyles holds both its list entries and its default as BattlePassStyle, which has a
 * table of its own, so a change to that table concerns both. The lookup works on whatever list was
 * loaded and leaves the fallback to its caller.
 */
#include "client/config/settings/StyleAssets.h"

namespace Client {

const Platform::SerializedMembers<BattlePassStyle>& BattlePassStyle::Serialized() {
    using T = BattlePassStyle;
    using M = Platform::SerializedMembers<T>;
    // The strings are the stored keys and are independent of the C++ names: renaming a field needs
    // only the member pointer changed, while changing a string breaks the match with assets
    // already written.
    static const M members{
        M::Member<&T::StyleId>("StyleId"),
        M::Member<&T::ColorGradientFree1>("ColorGradientFree1"),
        M::Member<&T::ColorGradientFree2>("ColorGradientFree2"),
        M::Member<&T::ColorGradientPremium1>("ColorGradientPremium1"),
        M::Member<&T::ColorGradientPremium2>("ColorGradientPremium2"),
        M::Member<&T::ColorGradientFreeTop1>("ColorGradientFreeTop1"),
        M::Member<&T::ColorGradientFreeTop2>("ColorGradientFreeTop2"),
        M::Member<&T::ColorBackEndlessLevel>("ColorBackEndlessLevel"),
        M::Member<&T::ColorGradientPremiumTop1>("ColorGradientPremiumTop1"),
        M::Member<&T::ColorGradientPremiumTop2>("ColorGradientPremiumTop2"),
        M::Member<&T::ColorGradientBottom1>("ColorGradientBottom1"),
        M::Member<&T::ColorGradientBottom2>("ColorGradientBottom2"),
        M::Member<&T::ColorFrameLvl>("ColorFrameLvl"),
        M::Member<&T::ColorSpriteFrameCurrencyCommon>("ColorSpriteFrameCurrencyCommon"),
        M::Member<&T::ColorSpriteFrameCurrencyCommonBorder>("ColorSpriteFrameCurrencyCommonBorder"),
        M::Member<&T::ColorSpriteFrameCurrencyPremium>("ColorSpriteFrameCurrencyPremium"),
        M::Member<&T::ColorSpriteFrameCurrencyPremiumShadow>("ColorSpriteFrameCurrencyPremiumShadow"),
        M::Member<&T::ColorTextEndlessLevel>("ColorTextEndlessLevel"),
        M::Member<&T::ColorBattlePassWidgetBackground>("ColorBattlePassWidgetBackground"),
        M::Member<&T::ColorButtonCloseCaption>("ColorButtonCloseCaption"),
        M::Member<&T::SpriteButtonClose>("SpriteButtonClose"),
        M::Member<&T::BackgroundTiledLeft>("BackgroundTiledLeft"),
        M::Member<&T::BackgroundTiledRight>("BackgroundTiledRight"),
        M::Member<&T::BackgroundTiledCenter>("BackgroundTiledCenter"),
        M::Member<&T::BackgroundTiledCenterWidth>("BackgroundTiledCenterWidth"),
        M::Member<&T::HeaderImage>("HeaderImage"),
        M::Member<&T::HeaderImagePosition>("HeaderImagePosition"),
    };
    return members;
}

BattlePassStyles::~BattlePassStyles() = default;

const BattlePassStyle* BattlePassStyles::GetStyle(const std::string& styleId) const {
    // A linear scan in list order, so with the ids "a", "b", "a" a search for "a" gives the first
    // entry. The pointer goes into styles_ and stays valid only while the asset lives and that
    // vector is not changed.
    for (const auto& style : styles_) {
        if (style.StyleId == styleId)
            return &style;
    }
    // defaultStyle_ is not searched, so an id that only the default style carries also ends here.
    return nullptr;
}

const Platform::SerializedMembers<BattlePassStyles>& BattlePassStyles::Serialized() {
    using M = Platform::SerializedMembers<BattlePassStyles>;
    // Both keys keep a leading underscore, unlike the keys within a style.
    static const M members{M::Member<&BattlePassStyles::styles_>("_styles"),
                           M::Member<&BattlePassStyles::defaultStyle_>("_defaultStyle")};
    return members;
}

ShakingEffectSettings::~ShakingEffectSettings() = default;

const Platform::SerializedMembers<ShakingEffectSettings>& ShakingEffectSettings::Serialized() {
    using T = ShakingEffectSettings;
    using M = Platform::SerializedMembers<T>;
    // Keys start with a capital where the fields do not, and the spellings Moveing and Easy are
    // part of them, so they must be kept as they stand. The private fields can be named here
    // because Serialized is a member of the class.
    static const M members{
        M::Member<&T::shakePositionVector_>("ShakePositionVector"),
        M::Member<&T::shakeRotateVector_>("ShakeRotateVector"),
        M::Member<&T::shakeDuration_>("ShakeDuration"),
        M::Member<&T::shakingCurve_>("ShakingCurve"),
        M::Member<&T::tweeningEasy_>("TweeningEasy"),
        M::Member<&T::useEasyForShake_>("UseEasyForShake"),
        M::Member<&T::shakeCamVector_>("ShakeCamVector"),
        M::Member<&T::shakeCamDuration_>("ShakeCamDuration"),
        M::Member<&T::shakingCamCurve_>("ShakingCamCurve"),
        M::Member<&T::camTweeningEasy_>("CamTweeningEasy"),
        M::Member<&T::useEasyForShakeCam_>("UseEasyForShakeCam"),
        M::Member<&T::moveingVector_>("MoveingVector"),
        M::Member<&T::moveingDuration_>("MoveingDuration"),
        M::Member<&T::moveingCurve_>("MoveingCurve"),
        M::Member<&T::moveingEasy_>("MoveingEasy"),
        M::Member<&T::useEasyForMove_>("UseEasyForMove"),
        M::Member<&T::rotationVector_>("RotationVector"),
        M::Member<&T::rotationDuration_>("RotationDuration"),
        M::Member<&T::rotationCurve_>("RotationCurve"),
        M::Member<&T::rotationEasy_>("RotationEasy"),
        M::Member<&T::useEasyForRotation_>("UseEasyForRotation"),
        M::Member<&T::restoreChangedObjectsOnFinish_>("RestoreChangedObjectsOnFinish"),
    };
    return members;
}

}  // namespace Client
