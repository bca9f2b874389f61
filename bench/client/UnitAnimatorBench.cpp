// Request churn of 1,000 unit animators (SetAnimation and RemoveAnimation, the list kept
// sorted) and the parameter block write per change.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "client/battle/views/UnitAnimator.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/render/Renderer.h"

namespace {

using Type = Client::CharacterAnimationType;

// Measures the cost of changing animation requests on unit animators. Setters with distinct ids
// stand for the sources of the requests, and Setup builds 1,000 units that share one set of
// animations. The first benchmark adds and removes overlapping requests on every unit, and the
// second alternates two requests on a single one.
struct Setter final : Battle::Utils::OrderedCollections::IEngineObject {
    explicit Setter(int32_t id) : id_(id) {}
    int32_t GetInstanceID() const override { return id_; }
    int32_t id_;
};

// Every slice loops, Death included, so a clip doesn't end by itself during a run.
std::shared_ptr<Client::CharacterAnimation> Slice(Type type, float frames, float duration) {
    auto a = std::make_shared<Client::CharacterAnimation>();
    a->type = type;
    a->slice.frames = frames;
    a->slice.duration = duration;
    a->slice.loop = true;
    return a;
}

struct Setup {
    std::shared_ptr<Platform::HeadlessEngine> engine = std::make_shared<Platform::HeadlessEngine>();
    // Follows the engine member because it installs it; the destructor puts the former engine
    // back.
    std::shared_ptr<Platform::IEngine> previous = Platform::Engine::Install(engine);
    std::vector<std::shared_ptr<Client::UnitAnimator>> animators;

    Setup() {
        // The animations are const and shared by pointer, so the 1,000 animators use the same four
        // objects.
        const std::vector<std::shared_ptr<const Client::CharacterAnimation>> assets{
            Slice(Type::Idle, 5, 1.0f), Slice(Type::Run, 9, 0.8f), Slice(Type::Attack, 4, 0.4f),
            Slice(Type::Death, 6, 1.2f)};
        for (int i = 0; i < 1000; ++i) {
            auto& node = engine->CreateNode("Unit");
            // The renderer goes on the node before the animator, and the animator gets its
            // animations before it is attached, so both are there when the engine adds it.
            engine->AddComponent(node, std::make_shared<Platform::Renderer>());
            auto animator = std::make_shared<Client::UnitAnimator>();
            animator->animations = assets;
            engine->AddComponent(node, animator);
            animators.push_back(animator);
        }
    }
    ~Setup() { Platform::Engine::Install(previous); }
};

void BM_RequestChurn1000(benchmark::State& state) {
    Setup setup;
    Setter move(1), attack(2), stun(3);
    for (auto _ : state) {
        for (const auto& animator : setup.animators) {
            animator->SetAnimation(move, Type::Run, 1.0f, 0.0f);
            animator->SetAnimation(attack, Type::Attack, 2.0f, 0.0f);
            animator->SetAnimation(stun, Type::Death, 1.5f, 0.0f);  // waits below the attack
            // The attack goes first, while the stun and the move are still requested, so its
            // removal leaves a list from which another request has to be chosen.
            animator->RemoveAnimation(attack, Type::Attack, true);
            animator->RemoveAnimation(stun, Type::Death, true);
            // The third removal matches the last open request, so every iteration starts without
            // requests left from the one before.
            animator->RemoveAnimation(move, Type::Run, true);
        }
    }
    // Six calls on each of 1,000 animators make 6,000 items per iteration, so the reported rate is
    // per request change and not per unit.
    state.SetItemsProcessed(state.iterations() * 1000 * 6);
}
BENCHMARK(BM_RequestChurn1000)->Unit(benchmark::kMicrosecond);

// One change that plays: the block is read from the renderer, rewritten and applied.
void BM_BlockWritePerChange(benchmark::State& state) {
    Setup setup;
    Setter a(1), b(2);
    auto& animator = *setup.animators.front();
    bool flip = false;
    for (auto _ : state) {
        // The first pass requests Attack for b and the next Run for a, so two calls in a row never
        // ask for the same thing.
        animator.SetAnimation(flip ? a : b, flip ? Type::Run : Type::Attack, 1.0f, 0.0f);
        flip = !flip;
    }
}
BENCHMARK(BM_BlockWritePerChange);

}  // namespace
