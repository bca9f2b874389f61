// A template of 200 nodes with 3 components each: instantiating it, and reading it from its file.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/ResourceStore.h"
#include "platform/resources/ResourceTypes.h"

namespace BenchResources {

// Times copying a node tree from a loaded template, and reading that template from disk. Three
// component types describe their members by name; Components and TemplateText write JSON using
// those names, and Folder saves it to a temporary directory and registers the types. A
// ResourceStore opened on the folder then turns the file into a template. The type names, member
// names and JSON have to agree, since the text is put together by hand.
class Label : public Platform::Component {
public:
    std::string Text;
    Platform::Color Tint;
    int32_t Size = 0;
    static const Platform::SerializedMembers<Label>& Serialized();
};

class Layout : public Platform::Component {
public:
    Platform::Vector2 Padding;
    std::vector<float> Weights;
    static const Platform::SerializedMembers<Layout>& Serialized();
};

class Link : public Platform::Component {
public:
    Platform::NodeHandle Target;
    // A weak reference, so a link does not keep its label alive.
    std::weak_ptr<Label> Caption;
    static const Platform::SerializedMembers<Link>& Serialized();
};

}  // namespace BenchResources

// These stand at global scope with full type names, which is why the namespace is closed and
// opened again around them. The strings are the "type" values written by Components.
EMBER_TYPE_NAME(BenchResources::Label, "Bench.Label")
EMBER_TYPE_NAME(BenchResources::Layout, "Bench.Layout")
EMBER_TYPE_NAME(BenchResources::Link, "Bench.Link")

namespace BenchResources {

const Platform::SerializedMembers<Label>& Label::Serialized() {
    using M = Platform::SerializedMembers<Label>;
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    // The names match the keys under "members" in the JSON.
    static const M members{M::Member<&Label::Text>("text"), M::Member<&Label::Tint>("tint"),
                           M::Member<&Label::Size>("size")};
    return members;
}

const Platform::SerializedMembers<Layout>& Layout::Serialized() {
    using M = Platform::SerializedMembers<Layout>;
    static const M members{M::Member<&Layout::Padding>("padding"), M::Member<&Layout::Weights>("weights")};
    return members;
}

const Platform::SerializedMembers<Link>& Link::Serialized() {
    using M = Platform::SerializedMembers<Link>;
    static const M members{M::Member<&Link::Target>("target"), M::Member<&Link::Caption>("caption")};
    return members;
}

namespace {

// The target goes in twice, as the node and as the caption: Components("Group3") writes Group3 for
// both. It is inserted as it is, so it must not contain quotes or backslashes.
std::string Components(const std::string& target) {
    return R"([{"type": "Bench.Label", "members": {"text": "Row", "tint": [1, 0.5, 0], "size": 24}},
        {"type": "Bench.Layout", "members": {"padding": [4, 8], "weights": [1, 2, 3]}},
        {"type": "Bench.Link", "members": {"target": ")" +
           target + R"(", "caption": ")" + target + R"("}}])";
}

// A root with 19 children of 10 children each: 200 nodes; each links to its parent.
std::string TemplateText() {
    std::string text = R"({"type": "Platform.NodeTemplate", "root": {"components": )" + Components("") +
                       R"(, "children": [)";
    // 19 groups of 10 items and the root make 1 + 19 + 190 = 210 nodes, each with three
    // components.
    for (int i = 0; i < 19; ++i) {
        const std::string group = "Group" + std::to_string(i);
        // The std::string is needed because the comma choice is a plain character pointer, and two
        // of those cannot be added.
        text += (i ? ", " : "") + std::string(R"({"name": ")") + group + R"(", "components": )" + Components("") +
                R"(, "children": [)";
        for (int j = 0; j < 10; ++j) {
            // Item0 to Item9 repeat in every group, so only the group names are unique. Each item
            // names its own group as the target.
            text += (j ? ", " : "") + std::string(R"({"name": "Item)") + std::to_string(j) +
                    R"(", "components": )" + Components(group) + "}";
        }
        text += "]}";
    }
    return text + "]}}";
}

struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ember-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, which is why it gets the string's own buffer, and
        // returns null if it cannot create the directory.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
        std::filesystem::create_directories(path / "UI");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a store reads it.
        std::ofstream(path / "UI" / "Rows.json") << TemplateText();
        Platform::ResourceTypes::Register<Label>();
        Platform::ResourceTypes::Register<Layout>();
        Platform::ResourceTypes::Register<Link>();
    }
    ~Folder() {
        std::error_code ec;
        // The error_code form reports failure without throwing, so a failed cleanup does not end
        // the program from a destructor.
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void BM_InstantiateTemplate(benchmark::State& state) {
    Folder folder;
    Platform::ResourceStore store(folder.path);
    // Loaded once, so reading is not timed here. The cast gives null for any other kind of
    // resource, and the loop dereferences the result.
    const auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(store.Load("UI/Rows"));
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    // The engine installed before is kept and put back after the loop.
    const auto previous = Platform::Engine::Install(engine);
    for (auto _ : state) {
        auto& copy = engine->Instantiate(*original);
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        // The copy is destroyed and the frame ended while the clock is paused, so copies do not
        // pile up from one iteration to the next.
        engine->Destroy(copy);
        engine->EndFrame();
        state.ResumeTiming();
    }
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_InstantiateTemplate);

void BM_ReadTemplateFile(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        // A new store each time means that nothing an earlier one kept can answer the load.
        // Opening and closing the store is part of the time.
        Platform::ResourceStore store(folder.path);
        benchmark::DoNotOptimize(store.Load("UI/Rows"));
    }
}
BENCHMARK(BM_ReadTemplateFile);

}  // namespace
}  // namespace BenchResources
