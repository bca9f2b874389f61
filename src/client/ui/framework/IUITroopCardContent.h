#pragma once
// What a troop card view shows: its icon, rarity look and name, and what a tap does.

#include <memory>
#include <string>

namespace Platform {
class Sprite;
}

namespace Client {

struct Rarity;

class IUITroopCardContent {
public:
    virtual ~IUITroopCardContent();
    virtual bool IsFound() const = 0;
    virtual std::shared_ptr<const Platform::Sprite> Icon() const = 0;
    // Null when the rarity has no look.
    virtual const Rarity* GetRarity() const = 0;
    virtual const std::string& LocalizedName() const = 0;
    virtual void OnClick() = 0;
};

}  // namespace Client
