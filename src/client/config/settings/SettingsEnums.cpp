/*
 * Supplies, for several enumerations, a table pairing stored names with values. Every overload
 * returns a span over an array with static storage, so callers may keep the span and nothing is
 * copied. The overload is picked by the type of the argument alone; its value is never read, so
 * any value of the enumeration will do. All tables but the battle mode one are written out by
 * hand; that one is built on first use from a list of names.
 */
#include "client/config/settings/SettingsEnums.h"

#include <array>
#include <string>
#include <vector>

namespace Client {

EnumNames<UIBannerStyle> SerializedEnumNames(UIBannerStyle) {
    using E = UIBannerStyle;
    // Must stay static: the span only points at the array, and a plain local would be gone once
    // the function returns.
    static constexpr std::pair<std::string_view, E> names[] = {
        {"Red", E::Red},         {"Violet", E::Violet}, {"FoggyBlue", E::FoggyBlue}, {"Blue", E::Blue},
        {"FoggyRed", E::FoggyRed}, {"FoggyBlue2", E::FoggyBlue2}, {"Blue2", E::Blue2}, {"Red2", E::Red2},
        {"Rose", E::Rose},       {"BlueGold", E::BlueGold}, {"RoseGold", E::RoseGold}};
    return names;
}

EnumNames<UIButtonStyle> SerializedEnumNames(UIButtonStyle) {
    using E = UIButtonStyle;
    // Position and value differ here because the values have gaps: GraySmall is entry 6 but has
    // the value 7, and GoldSmallPressed is entry 8 with the value 12. Look entries up by the pair,
    // not by index.
    static constexpr std::pair<std::string_view, E> names[] = {
        {"Gold", E::Gold},           {"Red", E::Red},
        {"Green", E::Green},         {"Blue", E::Blue},
        {"Gray", E::Gray},           {"GoldSmall", E::GoldSmall},
        {"GraySmall", E::GraySmall}, {"GrayRedText", E::GrayRedText},
        {"GoldSmallPressed", E::GoldSmallPressed}};
    return names;
}

EnumNames<BattleReportRecordType> SerializedEnumNames(BattleReportRecordType) {
    using E = BattleReportRecordType;
    // Count is listed like the other enumerators, so code walking this table meets it too.
    static constexpr std::pair<std::string_view, E> names[] = {{"DamageDealt", E::DamageDealt},
                                                               {"DamageReceived", E::DamageReceived},
                                                               {"IncomingHeal", E::IncomingHeal},
                                                               {"IncomingControlTime", E::IncomingControlTime},
                                                               {"Lifetime", E::Lifetime},
                                                               {"Count", E::Count}};
    return names;
}

EnumNames<CameraTarget> SerializedEnumNames(CameraTarget) {
    using E = CameraTarget;
    static constexpr std::pair<std::string_view, E> names[] = {{"Main", E::Main},
                                                               {"BattleSetup", E::BattleSetup},
                                                               {"Inventory", E::Inventory},
                                                               {"Battle", E::Battle},
                                                               {"BattleTypeMenu", E::BattleTypeMenu}};
    return names;
}

}  // namespace Client

namespace Meta::Modes {
Client::EnumNames<BattleMode> SerializedEnumNames(BattleMode) {
    // The lambda runs once, on the first call; other threads wait for it to finish.
    static const auto names = [] {
        std::array<std::pair<std::string_view, BattleMode>, BattleModeNames.size()> all{};
        for (size_t i = 0; i < BattleModeNames.size(); ++i) {
            // The position is taken as the value, so BattleModeNames has to follow the
            // enumeration's numbering from 0 without gaps: entry 2 is paired with the mode whose
            // value is 2.
            all[i] = {BattleModeNames[i], static_cast<BattleMode>(i)};
        }
        return all;
    }();
    return names;
}
}  // namespace Meta::Modes

namespace Meta::Extensions {
Client::EnumNames<FactionType> SerializedEnumNames(FactionType) {
    static constexpr std::pair<std::string_view, FactionType> names[] = {
        {"human", FactionType::human}, {"undead", FactionType::undead}, {"mage", FactionType::mage}};
    return names;
}
}  // namespace Meta::Extensions

namespace Meta::Managers {
Client::EnumNames<GoCriteriaType> SerializedEnumNames(GoCriteriaType) {
    using E = GoCriteriaType;
    // Kept by hand: an enumerator added to GoCriteriaType has no name here until a pair is added.
    static constexpr std::pair<std::string_view, E> names[] = {
        {"GoUseHero", E::GoUseHero},
        {"GoAcquireHero", E::GoAcquireHero},
        {"GoAcquireTroops", E::GoAcquireTroops},
        {"GoCollectIdleChest", E::GoCollectIdleChest},
        {"GoInappPurchase", E::GoInappPurchase},
        {"GoKillTroops", E::GoKillTroops},
        {"GoLvlUpTroops", E::GoLvlUpTroops},
        {"GoOpenChest", E::GoOpenChest},
        {"GoPlayArena", E::GoPlayArena},
        {"GoWatchAds", E::GoWatchAds},
        {"GoHeadhunt", E::GoHeadhunt},
        {"GoPlayHonorHunt", E::GoPlayHonorHunt},
        {"GoCompleteQuests", E::GoCompleteQuests},
        {"GoTempleFuse", E::GoTempleFuse},
        {"GoUseRoulette", E::GoUseRoulette},
        {"GoExpedition", E::GoExpedition},
        {"GoGloryRoad", E::GoGloryRoad},
        {"GoBattlePass", E::GoBattlePass},
        {"GoPurchaseHuntMedal", E::GoPurchaseHuntMedal},
        {"GoClans", E::GoClans},
        {"GoBrambleSiege", E::GoBrambleSiege},
        {"GoLibrary", E::GoLibrary}};
    return names;
}
}  // namespace Meta::Managers
