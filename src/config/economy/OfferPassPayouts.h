#pragma once
// What the battle pass offers share: the pass type, checked as the pass lookup checks it.

#include <string>

#include "config/economy/IOffer.h"

namespace Model::Configs::Detail {

// The type text when it names the normal or the arena pass; else ArgumentException
// "Invalid battle pass type: <type>".
std::string RequireBattlePassType(IOffer::Locator& serviceLocator, const std::string& type);

}  // namespace Model::Configs::Detail
