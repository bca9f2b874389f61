/*
 * Picks one random unit per ring query while keeping the outcome repeatable. Start draws the
 * random numbers, Execute gathers the candidates of one query into a borrowed scratch list and
 * stores its pick, and Targets gives the picks once the job has completed. The scratch lists come
 * from a pool shared by the workers, which is why TakeList and ReturnList lock.
 */
#include "battle/systems/GetUnitsInMinMaxRadiusJob.h"

#include <algorithm>

#include "battle/kernel/BattleRandom.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

GetUnitsInMinMaxRadiusJob::GetUnitsInMinMaxRadiusJob(const std::vector<ElementInfo>& elementsInfos,
                                                     UnitSystem& unitSystem, TargetingSystem& targetingSystem,
                                                     BattleRandom& random, IServiceLocator& locator)
    : Job(locator),
      elementsInfos_(&elementsInfos),
      unitSystem_(&unitSystem),
      targetingSystem_(&targetingSystem),
      random_(&random) {}

// One number is drawn per query, so the generator advances by the same amount whatever the queries
// find. Changing the number or order of draws would shift the later results of everything that
// shares it.
void GetUnitsInMinMaxRadiusJob::Start(int count) {
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    targets_.assign(n, -1);
    randoms_.resize(n);
    // Drawn whether or not a query will find anyone.
    for (size_t i = 0; i < n; ++i) {
        randoms_[i] = random_->Next();
    }
    existingCharacters_ = &unitSystem_->existingCharacters;
    characterPositions_ = &unitSystem_->previousPositions;
    characterDatas_ = &targetingSystem_->CharacterDatas();
    Job::Start(count);
}

void GetUnitsInMinMaxRadiusJob::Execute(int index) {
    const size_t i = static_cast<size_t>(index);
    const ElementInfo& e = (*elementsInfos_)[i];
    // Held by this call alone until ReturnList, so the gathering below needs no lock.
    std::unique_ptr<std::vector<int32_t>> found = TakeList();
    const std::vector<bool>& existing = *existingCharacters_;
    const std::vector<FixMath::F64Vec3>& positions = *characterPositions_;
    for (const CharacterData& c : *characterDatas_) {
        if (!c.canBeTargeted || !existing.at(static_cast<size_t>(c.characterIndex)) ||
            (e.groupsMask & c.groupsMask) == 0) {
            continue;
        }
        FixMath::F64Vec3 offset = positions[static_cast<size_t>(c.characterIndex)] - e.position;
        offset.RawY = 0;
        const FixMath::F64 d = offset.sqrMagnitude();
        if (d > e.sqrRadiusMin && d < e.sqrRadiusMax) {
            // Room for every target at once rather than doubling up to it.
            if (found->size() == found->capacity()) {
                found->reserve(std::max(found->capacity() * 2, characterDatas_->size()));
            }
            found->push_back(c.characterIndex);
        }
    }
    // Without this test an empty list would mean a remainder by zero; the entry then keeps the -1
    // from Start. With 5 candidates, a drawn 17 picks the one at position 2.
    if (!found->empty()) {
        targets_[i] = (*found)[static_cast<size_t>(randoms_[i]) % found->size()];
    }
    ReturnList(std::move(found));
}

// The list handed out is empty in either case: a new one starts so, and a pooled one was cleared
// by ReturnList.
std::unique_ptr<std::vector<int32_t>> GetUnitsInMinMaxRadiusJob::TakeList() {
    std::lock_guard<std::mutex> lock(poolLock_);
    if (pool_.empty()) {
        return std::make_unique<std::vector<int32_t>>();
    }
    std::unique_ptr<std::vector<int32_t>> list = std::move(pool_.back());
    pool_.pop_back();
    return list;
}

void GetUnitsInMinMaxRadiusJob::ReturnList(std::unique_ptr<std::vector<int32_t>> list) {
    // Clearing keeps the capacity, so the next borrower seldom has to allocate. It is done before
    // locking to hold the lock for less time.
    list->clear();
    std::lock_guard<std::mutex> lock(poolLock_);
    pool_.push_back(std::move(list));
}

}  // namespace Battle
