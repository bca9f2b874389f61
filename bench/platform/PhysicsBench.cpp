// One ray cast against 1,000 box and sphere colliders, half of them on the ray's layer.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/physics/Collider.h"

namespace {

void RaycastThroughAThousandColliders(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    const auto previous = Platform::Engine::Install(engine);
    for (int i = 0; i < 1000; ++i) {
        auto& node = engine->CreateNode("Collider");
        node.SetLayer(i % 2);
        // A grid of 40 × 25 across the ray's path, each a little further along it.
        node.GetTransform().SetPosition({static_cast<float>(i % 40) - 20.0f, static_cast<float>(i / 40) - 12.0f,
                                         10.0f + static_cast<float>(i) * 0.01f});
        if (i % 3 == 0) {
            engine->AddComponent(node, std::make_shared<Platform::SphereCollider>());
        } else {
            engine->AddComponent(node, std::make_shared<Platform::BoxCollider>());
        }
    }
    const Platform::Ray ray({0.0f, 0.0f, 0.0f}, {0.01f, 0.02f, 1.0f});
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::Physics::Raycast(ray, 1000.0f, 1 << 1));
    }
    Platform::Engine::Install(previous);
}
BENCHMARK(RaycastThroughAThousandColliders);

}  // namespace
