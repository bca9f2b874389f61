// The UI manager: opening and closing the top popup over a stack of 20 (the background moves
// under the new top each time), and creating a small view from its template at once.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace BenchUi {

// Measures two costs of the UI manager on a headless engine: opening and closing a popup above
// others that stay open, and creating a view straight from its template. A minimal setup and popup
// type supply the content, and Stage builds the canvas, roots and popup resource around them.
// Stage also swaps in its own engine and manager and restores the former ones when it goes. Both
// benchmarks do their frame-end cleanup with the clock paused, so each iteration starts from the
// same scene.
class UISetupBench : public Client::AbstractUISetup {
public:
    ~UISetupBench() override;
    std::string_view TypeName() const override { return "UISetupBench"; }
};
UISetupBench::~UISetupBench() = default;

class UIPopupBench : public Client::UIPopupBase<UISetupBench> {
public:
    ~UIPopupBench() override;
    // The empty member table is a function-local static: it is built on the first call and the
    // same reference is returned from then on.
    static const Platform::SerializedMembers<UIPopupBench>& Serialized() {
        static const Platform::SerializedMembers<UIPopupBench> members{};
        return members;
    }

protected:
    // Accepts any setup without reading it, so activation carries no content cost.
    bool SetContent(UISetupBench&) override { return true; }
};
UIPopupBench::~UIPopupBench() = default;

}  // namespace BenchUi

EMBER_TYPE_NAME(BenchUi::UISetupBench, "Bench.UISetupBench")
EMBER_TYPE_NAME(BenchUi::UIPopupBench, "Bench.UIPopupBench")

namespace {

// Members initialize in declaration order, which matters here: the new engine is installed before
// the UI manager is created, and the constructor body then builds the scene with both in place.
struct Stage {
    std::shared_ptr<Platform::HeadlessEngine> engine = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previousEngine = Platform::Engine::Install(engine);
    std::shared_ptr<Client::UIManager> previousManager =
        Client::UIManager::Install(std::make_shared<Client::UIManager>());

    Stage() {
        Platform::ResourceTypes::Register<BenchUi::UIPopupBench>();
        auto popup = std::make_shared<Platform::NodeTemplate>();
        popup->Name = "UIPopupBench";
        // The template stores factories, not components, so each instance made from it gets its
        // own RectTransform, Image and popup.
        popup->Components.emplace_back([] { return std::make_shared<Platform::RectTransform>(); });
        popup->Components.emplace_back([] { return std::make_shared<Platform::Image>(); });
        popup->Components.emplace_back([] { return std::make_shared<BenchUi::UIPopupBench>(); });
        engine->AddResource("UI/UIPopupBench", popup);
        auto& canvas = Platform::CreateRootCanvas("Canvas");
        auto& popups = engine->CreateNode("Popups");
        // Hierarchy built here: Canvas holds Popups, and Background is a child of Popups, so it
        // can be ordered among the popups themselves.
        engine->SetParent(popups, &canvas, false);
        auto& background = engine->CreateNode("Background");
        engine->SetParent(background, &popups, false);
        auto core = std::make_shared<Client::CoreCanvas>();
        // One node serves as the first three roots and the fourth is left null. The roots are set
        // before the component is attached to the canvas and before the manager initializes.
        core->SetRoots({&popups, &popups, &popups, nullptr, &background});
        engine->AddComponent(canvas, core);
        Client::UIManager::Instance()->Initialize();
    }
    ~Stage() {
        // Undone in the reverse order of installation: the manager first, while the stage's engine
        // is still the current one.
        Client::UIManager::Install(previousManager);
        Platform::Engine::Install(previousEngine);
    }
    // Returns the overlay passed to the activation callback. The callback writes to a local by
    // reference, so it has to run before ActivatePopup returns; if it doesn't run, the result is
    // null, and the benchmark dereferences it unchecked.
    std::shared_ptr<Client::UIOverlayBase> Open() {
        std::shared_ptr<Client::UIOverlayBase> opened;
        Client::UIManager::Instance()->ActivatePopup<BenchUi::UIPopupBench>(
            std::make_shared<BenchUi::UISetupBench>(),
            Client::ActivationSettings(false, [&opened](const auto& overlay) { opened = overlay; }));
        return opened;
    }
};

void BM_ActivateDeactivateOverTwentyPopups(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < 20; ++i) {
        stage.Open();
    }
    // Runs one frame over the 20 open popups so that work left from opening them stays out of the
    // first timed iteration.
    stage.engine->RunFrame(0.016);
    for (auto _ : state) {
        auto top = stage.Open();
        // Closes the popup just opened, bringing the stack back to 20 for the next iteration.
        Client::UIManager::Instance()->Deactivate(*top, true);
        state.PauseTiming();
        stage.engine->EndFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ActivateDeactivateOverTwentyPopups);

void BM_CreateViewFromTemplate(benchmark::State& state) {
    Stage stage;
    auto* parent = Client::UIManager::Instance()->CoreCanvas()->PopupRoot();
    for (auto _ : state) {
        auto view = Client::UIManager::Instance()->CreateView<BenchUi::UIPopupBench>("UI/UIPopupBench", parent);
        benchmark::DoNotOptimize(view);
        state.PauseTiming();
        // The view is destroyed and the frame ended off the clock; otherwise views would pile up
        // under the parent and later iterations would run in a larger scene.
        stage.engine->Destroy(*view->Node());
        stage.engine->EndFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateViewFromTemplate);

}  // namespace
