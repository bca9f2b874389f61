#pragma once
// The arena pass header as the offer popups fill it: the season's featured unit over its
// faction's picture. The header component of the pass windows implements it.

namespace Model::Configs {
class IUnit;
}

namespace Client {

class IBattlePassArenaHeader {
public:
    virtual ~IBattlePassArenaHeader() = default;
    // unit may be null: the header then shows no unit.
    virtual void SetContent(const Model::Configs::IUnit* unit) = 0;
};

}  // namespace Client
