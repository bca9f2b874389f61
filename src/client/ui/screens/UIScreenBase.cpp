#include "client/ui/screens/UIScreenBase.h"

#include "client/ui/screens/BattleHudSeams.h"

#include <string>

namespace Client {

UIScreenStandIn::UIScreenStandIn() = default;
UIScreenStandIn::~UIScreenStandIn() = default;
void UIScreenStandIn::HandleBack() { ++backPresses_; }

UIScreenBrambleSiege::UIScreenBrambleSiege() = default;
UIScreenBrambleSiege::~UIScreenBrambleSiege() = default;
void UIScreenBrambleSiege::SetContent(const BrambleSiege::Gameplay::Data::Battlefield* battlefield, int32_t level) {
    battlefield_ = battlefield;
    level_ = level;
}
// Drops only the battlefield; the level and the filler values stay as last set. The pointer is not
// owned, so call this before the battlefield is destroyed if Battlefield() may still be read.
void UIScreenBrambleSiege::Cleanup() {
    battlefield_ = nullptr;
}
void UIScreenBrambleSiege::EnableFiller(float fraction) {
    fillerEnabled_ = true;
    fillerFraction_ = fraction;
}
void UIScreenBrambleSiege::DisableFiller() {
    fillerEnabled_ = false;
    fillerFraction_ = 0.0f;
}
const Platform::SerializedMembers<UIScreenBrambleSiege>& UIScreenBrambleSiege::Serialized() {
    static const Platform::SerializedMembers<UIScreenBrambleSiege> members{};
    return members;
}

UIScreenBrambleSiegeMap::UIScreenBrambleSiegeMap() = default;
UIScreenBrambleSiegeMap::~UIScreenBrambleSiegeMap() = default;
const Platform::SerializedMembers<UIScreenBrambleSiegeMap>& UIScreenBrambleSiegeMap::Serialized() {
    static const Platform::SerializedMembers<UIScreenBrambleSiegeMap> members{};
    return members;
}

std::span<const std::pair<std::string_view, ScreenIdentifier>> SerializedEnumNames(ScreenIdentifier) {
    using S = ScreenIdentifier;
    // Static storage keeps the returned span valid after the call. ToString(ScreenIdentifier)
    // searches these rows, so a new screen needs one here to get its name.
    static constexpr std::pair<std::string_view, S> names[]{{"Menu", S::Menu},
                                                            {"Game", S::Game},
                                                            {"HonorHunt", S::HonorHunt},
                                                            {"BrambleSiege", S::BrambleSiege},
                                                            {"BrambleSiegeMap", S::BrambleSiegeMap},
                                                            {"Empty", S::Empty}};
    return names;
}

std::string_view ToString(ScreenIdentifier screen) {
    for (const auto& [name, value] : SerializedEnumNames(ScreenIdentifier{})) {
        if (value == screen) return name;
    }
    return "";
}

std::string_view ToString(PageIdentifier page) {
    switch (page) {
        case PageIdentifier::Territory:
            return "Territory";
        case PageIdentifier::Heroes:
            return "Heroes";
        case PageIdentifier::Main:
            return "Main";
        case PageIdentifier::Clans:
            return "Clans";
        case PageIdentifier::Arena:
            return "Arena";
    }
    // Outside the enumeration the number stands for it.
    static thread_local std::string number;
    // The returned view points into this per-thread string and holds only until the next unnamed
    // page is converted on the same thread. An unnamed value of 99 gives "99".
    number = std::to_string(static_cast<int32_t>(page));
    return number;
}

std::function<void()>& BattleHudSeams::ReturnFromBattleSettings() {
    static std::function<void()> action;
    return action;
}

std::function<void()>& BattleHudSeams::PauseBattle() {
    static std::function<void()> action;
    return action;
}

}  // namespace Client
