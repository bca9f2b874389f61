/*
 * Walks a unit along its tower path one road at a time and tracks its hit points. Move asks the
 * battlefield for the progress on the current road, where 1 or more means its end, then stops or
 * takes the next road through StartNextRoad. Position and direction are derived from that progress
 * before Moved is raised.
 */
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"

#include <limits>
#include <utility>

#include "base/Format.h"
#include "config/battle/BsUnitConfig.h"
#include "modes/bramble_siege/model/Battlefield.h"

namespace BrambleSiege::Gameplay::Data {

namespace {

const char* FactionName(Faction faction) {
    switch (faction) {
        case Faction::Self:
            return "Self";
        case Faction::Neutral:
            return "Neutral";
        case Faction::Enemy:
            return "Enemy";
    }
    return "?";
}

}  // namespace

BrambleSiegeUnit::BrambleSiegeUnit(const Model::Configs::BsUnitConfig* config, Data::Faction faction, TowerPath path,
                                   UnitPositionOffset offset, Platform::Vector3 position, int32_t targetTowerId,
                                   Data::Battlefield* battlefield)
    : config_(config),
      faction_(faction),
      position_(position),
      positionOffset_(offset),
      path_(std::move(path)),
      targetTowerId_(targetTowerId),
      battlefield_(battlefield),
      progress_(std::numeric_limits<float>::infinity()),
      hp_(config->Hp()) {
    // Replaces the infinite progress and the passed position with the start of the first road. A
    // unit configured with no hit points returns early and keeps both.
    Move(0.0f);
}

BrambleSiegeUnit::~BrambleSiegeUnit() = default;

float BrambleSiegeUnit::Speed() const {
    return config_->Speed();
}

// Reads two neighbouring ids, so the path must hold at least two; Move rules out the last road
// before calling this again.
void BrambleSiegeUnit::StartNextRoad() {
    currentIndex_ += 1;
    progress_ = 0.0f;
    from_ = (*path_)[static_cast<size_t>(currentIndex_)];
    to_ = (*path_)[static_cast<size_t>(currentIndex_) + 1];
}

bool BrambleSiegeUnit::Move(float dt) {
    if (hp_ <= 0.0f) {
        return false;
    }
    if (currentIndex_ == -1) {
        StartNextRoad();
    }
    progress_ = battlefield_->Travel(from_, to_, progress_, Speed() * dt);
    if (progress_ >= 1.0f) {
        // With path {4, 7, 9}, index 0 may go on at 7, while index 1 arrives at 9 because 1 + 2 is
        // the size. Arrival leaves the position as it was and does not raise Moved.
        if (path_->size() == static_cast<size_t>(currentIndex_) + 2) {
            return false;
        }
        if (battlefield_->Towers().Item(to_)->Faction() != faction_) {
            return false;
        }
        // The rest of this step's distance is lost.
        StartNextRoad();
    }
    position_ = battlefield_->GetPosition(from_, to_, progress_);
    direction_ = battlefield_->GetDirection(from_, to_, progress_);
    moved_.Raise(*this);
    return true;
}

void BrambleSiegeUnit::Hit(float attack) {
    // Later hits on a dead unit do nothing, so Died is raised once: 5 hit points hit by 3 twice go
    // to 2, then to -1.
    if (hp_ > 0.0f) {
        hp_ -= attack;
        if (hp_ <= 0.0f) {
            died_.Raise(*this);
        }
    }
}

std::string BrambleSiegeUnit::ToString() const {
    const std::string position = Ember::Format("({0}, {1}, {2})", position_.x, position_.y, position_.z);
    return Ember::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: {15}", "Type",
                         0, "Faction", FactionName(faction_), "Position", position, "TargetTowerId",
                         targetTowerId_, "_currentIndex", currentIndex_, "Hp", hp_, "Speed", Speed(),
                         "CurrentTowerId", CurrentTowerId());
}

}  // namespace BrambleSiege::Gameplay::Data
