#pragma once
// What the battle pause asks of the running battle, which lives above the UI framework: the
// enemies left, cancelling the war, and the return from the battle screen. The composition
// root installs the battle client's; until then a recording stand-in answers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Client {

class IBattleWarControl {
public:
    virtual ~IBattleWarControl();
    virtual int32_t EnemyUnitsCount() const = 0;
    virtual void CancelWar() = 0;
    // The return-from-battle button's own step, without its return event.
    virtual void ReturnFromBattle() = 0;

    static std::shared_ptr<IBattleWarControl> Current();
    static std::shared_ptr<IBattleWarControl> Install(std::shared_ptr<IBattleWarControl> next);
};

class RecordingBattleWarControl final : public IBattleWarControl {
public:
    ~RecordingBattleWarControl() override;
    int32_t EnemyUnitsCount() const override { return Enemies; }
    void CancelWar() override { Calls.push_back("CancelWar"); }
    void ReturnFromBattle() override { Calls.push_back("ReturnFromBattle"); }

    int32_t Enemies = 1;
    std::vector<std::string> Calls;
};

}  // namespace Client
