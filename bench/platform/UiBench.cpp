// One pointer event dispatched over a canvas of 1,000 graphics: 40 panels of 25 images each.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace {

// Builds the scene once, outside the timed loop, so an iteration costs one injected event, its
// sampling and its dispatch. Each Install call hands back what was installed before, which is kept
// here so it can be put back at the end.
void PointerEventOverAThousandGraphics(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    const auto previousEngine = Platform::Engine::Install(engine);
    auto input = std::make_shared<Platform::Input>();
    const auto previousInput = Platform::Input::Install(input);
    auto events = std::make_shared<Platform::EventSystem>();
    const auto previousEvents = Platform::EventSystem::Install(events);

    auto& canvas = engine->CreateNode("Canvas");
    engine->AddComponent(canvas, std::make_shared<Platform::Canvas>());
    engine->AddComponent(canvas, std::make_shared<Platform::RectTransform>());
    for (int p = 0; p < 40; ++p) {
        auto& panel = engine->CreateNode("Panel");
        engine->SetParent(panel, &canvas, false);
        auto panelRect = std::make_shared<Platform::RectTransform>();
        engine->AddComponent(panel, panelRect);
        // No panel is given a position of its own, so all 40 are laid out alike.
        panelRect->SetSizeDelta({1000, 1800});
        for (int i = 0; i < 25; ++i) {
            auto& node = engine->CreateNode("Image");
            engine->SetParent(node, &panel, false);
            auto rect = std::make_shared<Platform::RectTransform>();
            engine->AddComponent(node, rect);
            // Five columns 150 apart and five rows 300 apart, centred on zero: i = 7 is column 2,
            // row 1, at (0, -300).
            rect->SetAnchoredPosition({static_cast<float>(i % 5) * 150.0f - 300.0f, static_cast<float>(i / 5) * 300.0f - 600.0f});
            engine->AddComponent(node, std::make_shared<Platform::Image>());
            // Only the first column gets buttons: i = 0, 5, 10, 15 and 20 in each panel, 200 in
            // all.
            if (i % 5 == 0) {
                engine->AddComponent(node, std::make_shared<Platform::Button>());
            }
        }
    }
    // Presses and releases alternate, so the reported time is a mean over both kinds.
    bool down = true;
    for (auto _ : state) {
        input->Inject({down ? Platform::InputEvent::Kind::PointerDown : Platform::InputEvent::Kind::PointerUp,
                       {240.0f, 360.0f}, 0, {}, {}});
        input->Sample(0);
        events->Process(*input);
        down = !down;
    }
    // Put back in the reverse order of installing.
    Platform::EventSystem::Install(previousEvents);
    Platform::Input::Install(previousInput);
    Platform::Engine::Install(previousEngine);
}
BENCHMARK(PointerEventOverAThousandGraphics);

}  // namespace
