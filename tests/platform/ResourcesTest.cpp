// Built-in resources read from files: templates and their copies, scenes, settings assets,
// sprites, atlases, textures, clips and text assets, loads over frames, and bad files.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "platform/NodeCopy.h"
#include "platform/render/Audio.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceStore.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Label.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {

using Log = std::vector<std::string>;

// Files spell these values by name, so a spelling that is not listed, such as "Happy", fails the
// load instead of falling back to Calm.
enum class Mood { Calm, Angry };

// The unnamed parameter is not read; its type alone picks this overload for Mood. The table is
// static, so the returned span stays valid after the call. A new enum value needs a row here
// before a file can use it.
inline std::span<const std::pair<std::string_view, Mood>> SerializedEnumNames(Mood) {
    static constexpr std::pair<std::string_view, Mood> names[]{{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};
    return names;
}

// Logs its hooks under its tag, so the log shows the members were read before them.
class Marker : public Platform::Component {
public:
    // Asks the base for the per-frame Update, which the lifecycle tests expect to see in the log.
    // Panel passes no such flag and overrides no hooks, so it leaves no entries there.
    Marker() : Component(Platform::ComponentUpdates::Update) {}
    std::string Tag;
    // Shared by all markers and not owned: it points at the log of the running fixture. While it
    // is null, hooks run without being recorded.
    static inline Log* Hooks = nullptr;
    static const Platform::SerializedMembers<Marker>& Serialized();

protected:
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

private:
    // Joins tag and hook with a dot, so the tag "icon" in OnCreate gives "icon.OnCreate". If a
    // hook ran before the members were read, the entry would be ".OnCreate" and the log
    // comparisons would fail.
    void Note(const char* hook) {
        if (Hooks) Hooks->push_back(Tag + "." + hook);
    }
};

// Has one member for each kind of value the template tests cover: flag, numbers, text, enum,
// vectors, colour, node, component, resource, list and keyed pairs. The defaults differ from the
// values in EveryKind, so a member that was skipped while reading shows up in the comparison.
class Panel : public Platform::Component {
public:
    bool Visible = false;
    int32_t Count = 0;
    float Scale = 0.0f;
    std::string Title;
    Mood Feeling = Mood::Calm;
    Platform::Vector2 Offset;
    Platform::Vector3 Spin;
    Platform::Color Tint;
    // Target and Badge are both written in a file as a node path. Target ends at the node itself,
    // while Badge goes on to the Marker on that node, so a path to a node without one is an error.
    Platform::NodeHandle Target;
    // Weak, so the panel refers to the marker without keeping it alive; readers have to lock it
    // first.
    std::weak_ptr<Marker> Badge;
    std::shared_ptr<const Platform::Sprite> Art;
    std::vector<int32_t> Steps;
    // A list of pairs keeps the order of the file: gold comes before gems here, where a sorted map
    // would swap them.
    std::vector<std::pair<std::string, float>> Weights;
    static const Platform::SerializedMembers<Panel>& Serialized();
};

// Claims the marker's name.
class MarkerTwin : public Platform::Component {
public:
    std::string Tag;
    static const Platform::SerializedMembers<MarkerTwin>& Serialized();
};

// A plain struct, neither component nor resource. It is read in place as an element of Tuning's
// list, through its own member table, and the fixture does not register it.
struct Rarity {
    std::string Name;
    Platform::Color Tint;
    static const Platform::SerializedMembers<Rarity>& Serialized();
};

// "low..high", read by this library's own reader.
struct LevelSpan {
    int32_t Low = 0;
    int32_t High = 0;
};

// Splits at the first "..": in "1..30" the dots are at index 1, so Low is read from "1" and High
// from index 3, "30". A value that is not a string becomes empty text, has no dots and so ends in
// the same "expected" message.
inline void ReadSerializedValue(LevelSpan& span, const boost::json::value& json) {
    const std::string text = json.is_string() ? std::string(json.as_string()) : std::string();
    const auto dots = text.find("..");
    if (dots == std::string::npos) throw Ember::FormatException("expected \"low..high\"");
    span.Low = std::stoi(text.substr(0, dots));
    span.High = std::stoi(text.substr(dots + 2));
    // "30..1" gives Low 30 and High 1 and is refused, while equal ends such as "5..5" pass. The
    // caller adds the file and the member to this text, as the bad-file test checks.
    if (span.Low > span.High) throw Ember::FormatException("a span runs from low to high");
}

// A settings asset that mixes nested structs, keyed pairs, a value with its own reader and a
// reference to another resource, so one file exercises them together.
class Tuning : public Platform::Resource {
public:
    std::vector<Rarity> Rarities;
    std::vector<std::pair<std::string, int32_t>> Caps;
    LevelSpan Levels;
    std::shared_ptr<const Platform::TextAsset> Notes;
    // Counts the calls of AfterRead, so a test can tell one call from none or from two.
    int AfterReads = 0;
    void AfterRead() { ++AfterReads; }
    static const Platform::SerializedMembers<Tuning>& Serialized();
};

}  // namespace PlatformTests

// These are the names that files give as "type" and that error messages quote; the C++ name finds
// nothing in the registry. MarkerTwin repeats Marker's name, which the registration test needs for
// its clash.
EMBER_TYPE_NAME(PlatformTests::Marker, "Tests.Marker")
EMBER_TYPE_NAME(PlatformTests::MarkerTwin, "Tests.Marker")
EMBER_TYPE_NAME(PlatformTests::Panel, "Tests.Panel")
EMBER_TYPE_NAME(PlatformTests::Rarity, "Tests.Rarity")
EMBER_TYPE_NAME(PlatformTests::Tuning, "Tests.Tuning")
EMBER_TYPE_NAME(PlatformTests::Mood, "Tests.Mood")

namespace PlatformTests {

// The table is a function-local static: it is built on the first call, and the reference handed
// out stays valid afterwards. The other Serialized methods work the same way.
const Platform::SerializedMembers<Marker>& Marker::Serialized() {
    using M = Platform::SerializedMembers<Marker>;
    static const M members{M::Member<&Marker::Tag>("tag")};
    return members;
}

const Platform::SerializedMembers<MarkerTwin>& MarkerTwin::Serialized() {
    using M = Platform::SerializedMembers<MarkerTwin>;
    static const M members{M::Member<&MarkerTwin::Tag>("tag")};
    return members;
}

const Platform::SerializedMembers<Panel>& Panel::Serialized() {
    using M = Platform::SerializedMembers<Panel>;
    // Ties each key in a file to a field. A key without a row, such as "colour", makes the load
    // fail with "has no member", so a new field needs a row here before files can set it.
    static const M members{
        M::Member<&Panel::Visible>("visible"), M::Member<&Panel::Count>("count"),
        M::Member<&Panel::Scale>("scale"),     M::Member<&Panel::Title>("title"),
        M::Member<&Panel::Feeling>("feeling"), M::Member<&Panel::Offset>("offset"),
        M::Member<&Panel::Spin>("spin"),       M::Member<&Panel::Tint>("tint"),
        M::Member<&Panel::Target>("target"),   M::Member<&Panel::Badge>("badge"),
        M::Member<&Panel::Art>("art"),         M::Member<&Panel::Steps>("steps"),
        M::Member<&Panel::Weights>("weights"),
    };
    return members;
}

const Platform::SerializedMembers<Rarity>& Rarity::Serialized() {
    using M = Platform::SerializedMembers<Rarity>;
    static const M members{M::Member<&Rarity::Name>("name"), M::Member<&Rarity::Tint>("tint")};
    return members;
}

const Platform::SerializedMembers<Tuning>& Tuning::Serialized() {
    using M = Platform::SerializedMembers<Tuning>;
    // AfterReads has no row because it is a counter for the tests, not stored data. The inherited
    // Name is not listed either: it comes from the path, so "SettingsAssetSingletons/Tuning" is
    // named "Tuning".
    static const M members{
        M::Member<&Tuning::Rarities>("rarities"),
        M::Member<&Tuning::Caps>("caps"),
        M::Member<&Tuning::Levels>("levels"),
        M::Member<&Tuning::Notes>("notes"),
    };
    return members;
}

namespace {

// Each pixel is one string of eight hex digits in the order red, green, blue, alpha, in either
// letter case. "ff000080" becomes the bytes ff 00 00 80, and width times height, here 2, must
// match the number of strings.
constexpr const char* HeroTexture =
    R"({"type": "Platform.Texture2D", "members": {"width": 2, "height": 1, "pixels": ["ff000080", "00FF00ff"]}})";
// The texture is named by its resource path, without an extension. Loading this sprite therefore
// reads two files, a number the async test counts on.
constexpr const char* HeroSprite = R"({"type": "Platform.Sprite", "members": {"texture": "Art/HeroTexture",
    "rect": [0, 0, 2, 1], "pivot": [0.5, 0], "pixelsPerUnit": 64}})";

// A root with a child "Panel" holding a Tests.Panel of these members, and "Panel/Icon" a marker.
std::string PanelTemplate(const std::string& panelMembers) {
    // The member text is spliced in as it stands, so it must be a complete JSON object. The root
    // has no name and takes that of the file, "Window" for UI/Window. Tests reach the children by
    // index, Panel at 0 and Footer at 1, so their order matters.
    return R"({"type": "Platform.NodeTemplate", "root": {"layer": 5,
        "components": [{"type": "Tests.Marker", "members": {"tag": "window"}}],
        "children": [
            {"name": "Panel", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
             "components": [{"type": "Tests.Panel", "members": )" +
           panelMembers + R"(}],
             "children": [{"name": "Icon", "components": [{"type": "Tests.Marker", "members": {"tag": "icon"}}]}]},
            {"name": "Footer", "active": false, "layer": 2,
             "components": [{"type": "Tests.Marker", "members": {"tag": "footer"}}]}]}})";
}

// Node paths start below the root: "Panel/Icon" does not mention the window itself. The tint has
// three numbers, which leaves alpha at 1.
const std::string EveryKind = R"({"visible": true, "count": 7, "scale": 1.5, "title": "Héros", "feeling": "Angry",
    "offset": [3, 4], "spin": [0, 0, 45], "tint": [1, 0.5, 0.25], "target": "Panel/Icon", "badge": "Panel/Icon",
    "art": "Art/Hero", "steps": [3, 1, 2], "weights": {"gold": 2.5, "gems": 0.5}})";

// Gives each test an engine over its own temporary resources folder, filled with a texture, a
// sprite that uses it and a window template that uses the sprite.
class ResourcesTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Runs before every test of the fixture. That works because registering a type again
        // returns the entry it already has.
        Platform::ResourceTypes::Register<Marker>();
        Platform::ResourceTypes::Register<Panel>();
        Platform::ResourceTypes::Register<Tuning>();
        Marker::Hooks = &hooks_;
        // The folder has to be set before the engine is installed with these settings. The files
        // can be written afterwards, since they are read when a resource is first asked for.
        Settings().ResourcesFolder = Folder().string();
        InstallEngine(Settings());
        Write("Art/HeroTexture.json", HeroTexture);
        Write("Art/Hero.json", HeroSprite);
        Write("UI/Window.json", PanelTemplate(EveryKind));
    }
    void TearDown() override {
        // The static pointer would outlive hooks_, which is destroyed with the fixture. Left set,
        // a marker in a later test could write into a dead log.
        Marker::Hooks = nullptr;
        HeadlessEngineFixture::TearDown();
    }

    // Changes made here reach the engine only through another InstallEngine call, which is why
    // tests that alter a setting install it again.
    Platform::PlatformSettings& Settings() { return settings_; }
    std::filesystem::path Folder() const { return TempDir() / "resources"; }
    // Takes a resource path without extension and covers JSON files only; it is the form in which
    // error messages are expected to name the file.
    std::string FileOf(const std::string& path) const { return (Folder() / (path + ".json")).string(); }

    // Creates missing folders and replaces an existing file, which lets a test repair a broken
    // one. Binary mode keeps "\r\n" as written on every platform. The stream is a temporary, so
    // the text is flushed and the file closed before the next statement can load it.
    void Write(const std::string& file, const std::string& text) {
        const auto at = Folder() / file;
        std::filesystem::create_directories(at.parent_path());
        std::ofstream(at, std::ios::binary) << text;
    }

    // Gives null when nothing is stored at the path or the resource has another type. The check is
    // a non-fatal EXPECT, as ASSERT cannot be used in a function that returns a value, so tests
    // follow it with an ASSERT_TRUE before using the result.
    template <typename T>
    std::shared_ptr<const T> Load(const std::string& path) {
        auto resource = Engine().LoadResource(path);
        auto typed = std::dynamic_pointer_cast<const T>(resource);
        EXPECT_TRUE(typed) << path;
        return typed;
    }

    // The index is not checked, so the child must exist.
    static const Platform::SceneNode& Child(const Platform::SceneNode& node, size_t i) { return *node.Children()[i]; }

    Log hooks_;
    Platform::PlatformSettings settings_;
};

TEST_F(ResourcesTest, ATemplateFillsEveryKindAndEachCopyPointsIntoItself) {
    const auto original = Load<Platform::NodeTemplate>("UI/Window");
    ASSERT_TRUE(original);
    EXPECT_EQ(original->Name, "Window");
    // Two copies of one template are needed here: with a single one, a reference that wrongly
    // pointed into a shared tree could go unnoticed.
    auto& first = Engine().Instantiate(*original);
    auto& second = Engine().Instantiate(*original);
    EXPECT_EQ(first.Name(), "Window(Clone)");

    const auto panel = Child(first, 0).GetComponent<Panel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->Visible);
    EXPECT_EQ(panel->Count, 7);
    EXPECT_EQ(panel->Scale, 1.5f);
    EXPECT_EQ(panel->Title, "Héros");
    EXPECT_EQ(panel->Feeling, Mood::Angry);
    EXPECT_EQ(panel->Offset.x, 3.0f);
    EXPECT_EQ(panel->Offset.y, 4.0f);
    EXPECT_EQ(panel->Spin.z, 45.0f);
    // The file gives only three numbers for the tint, so alpha has to come out as 1.
    EXPECT_EQ(panel->Tint, (Platform::Color{1.0f, 0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(panel->Steps, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(panel->Weights, (std::vector<std::pair<std::string, float>>{{"gold", 2.5f}, {"gems", 0.5f}}));

    // Internal references land in their own copy; resource references are shared.
    for (auto* copy : {&first, &second}) {
        const auto& icon = Child(Child(*copy, 0), 0);
        const auto own = Child(*copy, 0).GetComponent<Panel>();
        // Compares addresses, not names: both copies have a node called "Icon", and only the one
        // in the same copy is right.
        EXPECT_EQ(own->Target.Get(), &icon);
        EXPECT_EQ(own->Badge.lock(), icon.GetComponent<Marker>());
        // The same pointer as the cached sprite, so copying a template does not duplicate the
        // resources it refers to.
        EXPECT_EQ(own->Art, Engine().LoadResource("Art/Hero"));
    }
    EXPECT_NE(Child(second, 0).GetComponent<Panel>()->Badge.lock(), panel->Badge.lock());
    EXPECT_EQ(panel->Art->Texture, Engine().LoadResource("Art/HeroTexture"));
}

TEST_F(ResourcesTest, ATemplateKeepsItsStoredMembersAfterItsStoreIsGone) {
    std::shared_ptr<const Platform::NodeTemplate> original;
    {
        // A store separate from the engine's, destroyed at the end of this block. Only the
        // template leaves it, so whatever the template still needs for making copies, it has to
        // hold itself.
        Platform::ResourceStore store(Folder());
        original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(store.Load("UI/Window"));
    }
    ASSERT_TRUE(original);
    auto& copy = Engine().Instantiate(*original);
    const auto panel = Child(copy, 0).GetComponent<Panel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Title, "Héros");
    EXPECT_EQ(panel->Steps, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(panel->Weights, (std::vector<std::pair<std::string, float>>{{"gold", 2.5f}, {"gems", 0.5f}}));
    // References are resolved while the copy is made, so this also has to work without the store
    // that read the paths.
    EXPECT_EQ(panel->Target.Get(), &Child(Child(copy, 0), 0));
}

TEST_F(ResourcesTest, ACopyKeepsActiveFlagsLayersAndPlacementAndRunsTheLifecycle) {
    const auto original = Load<Platform::NodeTemplate>("UI/Window");
    ASSERT_TRUE(original);
    auto& parent = Engine().CreateNode("Canvas");
    // With a parent given, the copy is placed under it; the stored layer 5 and the local placement
    // are kept as they are.
    auto& copy = Engine().Instantiate(*original, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Layer(), 5);
    const auto& panel = Child(copy, 0);
    const auto& footer = Child(copy, 1);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Platform::Vector3{1, 2, 3}));
    EXPECT_NEAR(panel.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(panel.GetTransform().LocalScale(), (Platform::Vector3{2, 2, 2}));
    EXPECT_FALSE(footer.ActiveSelf());
    EXPECT_EQ(footer.Layer(), 2);
    // Members are in place before the first hook; the inactive footer sleeps.
    EXPECT_EQ(hooks_, (Log{"window.OnCreate", "window.OnEnable", "icon.OnCreate", "icon.OnEnable"}));
    // Drops the creation hooks, so the next comparison holds just what one frame adds.
    hooks_.clear();
    RunFrames(1);
    // Within the frame all Start calls come before the first Update, and parents come before
    // children in both. The footer is inactive and takes no part.
    EXPECT_EQ(hooks_, (Log{"window.Start", "icon.Start", "window.Update", "icon.Update"}));
}

TEST_F(ResourcesTest, ALiveNodeIsCopiedAsItStandsWithItsComponentsMadeAgain) {
    const auto original = Load<Platform::NodeTemplate>("UI/Window");
    ASSERT_TRUE(original);
    auto& live = Engine().Instantiate(*original);
    // From here the live tree is made to differ from its template in layer, position, a component
    // member and an active flag, to show which of these a copy takes over.
    live.SetLayer(7);
    auto& livePanel = *live.Children()[0];
    livePanel.GetTransform().SetLocalPosition(Platform::Vector3{5, 0, 0});
    // This change must not reach the copy: components are made again from the stored members, so
    // the copy has 7 where the live panel has 99.
    livePanel.GetComponent<Panel>()->Count = 99;
    // Wakes the footer in the live tree. The copy takes over the flag, so its footer is active
    // from the start and its hooks appear in the log below.
    Engine().SetActive(*live.Children()[1], true);
    auto& parent = Engine().CreateNode("Stage");
    // Removes the hooks of the live tree, including those of the footer just woken, so only the
    // copy's remain to be compared.
    hooks_.clear();

    auto& copy = Engine().Instantiate(live, &parent);
    // The suffix is added to the name of the source as it stands, so a copy of a copy carries it
    // twice.
    EXPECT_EQ(copy.Name(), "Window(Clone)(Clone)");
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Layer(), 7);
    const auto& panel = Child(copy, 0);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Platform::Vector3{5, 0, 0}));
    EXPECT_TRUE(Child(copy, 1).ActiveSelf());
    // The components are fresh from the template: stored values, references into the copy.
    const auto copied = panel.GetComponent<Panel>();
    ASSERT_TRUE(copied);
    // Equal values would not prove a new component, so the pointers are compared too.
    EXPECT_NE(copied, livePanel.GetComponent<Panel>());
    EXPECT_EQ(copied->Count, 7);
    EXPECT_EQ(copied->Target.Get(), &Child(panel, 0));
    EXPECT_EQ(hooks_, (Log{"window.OnCreate", "window.OnEnable", "icon.OnCreate", "icon.OnEnable", "footer.OnCreate",
                           "footer.OnEnable"}));

    // A part of the tree, at the root of the scene, by way of the current engine.
    auto& icon = Platform::InstantiateCopy(Child(livePanel, 0), nullptr);
    EXPECT_EQ(icon.Name(), "Icon(Clone)");
    // A null parent puts the copy at the root of the scene, although its source sits two levels
    // down.
    EXPECT_EQ(icon.Parent(), nullptr);
    ASSERT_TRUE(icon.GetComponent<Marker>());
    EXPECT_EQ(icon.GetComponent<Marker>()->Tag, "icon");
}

TEST_F(ResourcesTest, ALiveNodeWithAComponentAddedInCodeIsNotCopied) {
    const auto original = Load<Platform::NodeTemplate>("UI/Window");
    ASSERT_TRUE(original);
    auto& live = Engine().Instantiate(*original);
    // This marker has no stored members to be made again from, unlike those that came from the
    // template. It sits on the child, so the error has to name "Panel" and not the copied root.
    Engine().AddComponent(*live.Children()[0], std::make_shared<Marker>());
    auto& parent = Engine().CreateNode("Stage");
    hooks_.clear();
    try {
        Engine().Instantiate(live, &parent);
        // Reached only if the copy went through; without it, a call that does not throw would pass
        // the test.
        ADD_FAILURE() << "copied";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("\"Panel\""), std::string::npos) << e.what();
    }
    // The refusal comes before anything is built: no half-made copy under the parent, and no hook
    // has run.
    EXPECT_TRUE(parent.Children().empty());
    EXPECT_TRUE(hooks_.empty());
}

TEST_F(ResourcesTest, ASettingsAssetIsReadIntoItsTypeOnce) {
    // "notes" names a text file by its path without ".txt". The keys of "caps" are out of
    // alphabetical order, so the test can see that file order is kept.
    Write("SettingsAssetSingletons/Tuning.json", R"({"type": "Tests.Tuning", "members": {
        "rarities": [{"name": "Common", "tint": [0.5, 0.5, 0.5, 1]}, {"name": "Epic", "tint": [0.6, 0.2, 0.8]}],
        "caps": {"b": 2, "a": 1}, "levels": "1..30", "notes": "Texts/Notes"}})");
    // Starts with a UTF-8 byte order mark and mixes "\r\n" with "\n". The mark is dropped on
    // reading, while the line endings and the non-ASCII letters come through byte for byte.
    Write("Texts/Notes.txt", "\xEF\xBB\xBFLine one\r\n\xD0\x9B\xD0\xB8\xD0\xBD\xD0\xB8\xD1\x8F two\n");
    const auto tuning = Load<Tuning>("SettingsAssetSingletons/Tuning");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->Name, "Tuning");
    ASSERT_EQ(tuning->Rarities.size(), 2u);
    EXPECT_EQ(tuning->Rarities[1].Name, "Epic");
    EXPECT_EQ(tuning->Rarities[1].Tint.a, 1.0f);
    EXPECT_EQ(tuning->Caps, (std::vector<std::pair<std::string, int32_t>>{{"b", 2}, {"a", 1}}));
    EXPECT_EQ(tuning->Levels.Low, 1);
    EXPECT_EQ(tuning->Levels.High, 30);
    EXPECT_EQ(tuning->AfterReads, 1);
    ASSERT_TRUE(tuning->Notes);
    EXPECT_EQ(tuning->Notes->Text, "Line one\r\n\xD0\x9B\xD0\xB8\xD0\xBD\xD0\xB8\xD1\x8F two\n");

    // Two files: the asset and the notes it refers to. The loads below must be served from the
    // cache, so they return the same pointers and leave this number alone.
    const auto reads = Engine().Resources().FilesRead().size();
    EXPECT_EQ(reads, 2u);
    EXPECT_EQ(Engine().LoadResource("SettingsAssetSingletons/Tuning"), tuning);
    EXPECT_EQ(Engine().LoadResource("Texts/Notes"), tuning->Notes);
    EXPECT_EQ(Engine().Resources().FilesRead().size(), reads);
}

TEST_F(ResourcesTest, TexturesSpritesAtlasesAndClips) {
    // The atlas names its texture once and its sprites share it. "right" leaves out the pivot and
    // "left" the pixels per unit, so the defaults get used.
    Write("Art/Atlas.json", R"({"type": "Platform.SpriteAtlas", "members": {"texture": "Art/HeroTexture",
        "sprites": {"right": {"rect": [1, 0, 1, 1], "pixelsPerUnit": 32}, "left": {"rect": [0, 0, 1, 1], "pivot": [0, 0]}}}})");
    Write("Anim/Swing.json", R"({"type": "Platform.Clip", "members": {"length": 1.25}})");

    const auto texture = Load<Platform::Texture2D>("Art/HeroTexture");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width, 2);
    EXPECT_EQ(texture->Height, 1);
    // Two pixels of four bytes each, in red, green, blue, alpha order.
    EXPECT_EQ(texture->Pixels, (std::vector<uint8_t>{0xff, 0, 0, 0x80, 0, 0xff, 0, 0xff}));

    const auto sprite = Load<Platform::Sprite>("Art/Hero");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Texture, texture);
    EXPECT_EQ(sprite->TextureRect.width, 2.0f);
    EXPECT_EQ(sprite->Pivot.y, 0.0f);
    EXPECT_EQ(sprite->PixelsPerUnit, 64.0f);

    const auto atlas = Load<Platform::SpriteAtlas>("Art/Atlas");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->Sprites().size(), 2u);
    // Sprites keep the order of the file, so "right" is first although "left" sorts before it.
    EXPECT_EQ(atlas->Sprites()[0]->Name, "right");
    const auto left = atlas->GetSprite("left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Texture, texture);
    EXPECT_EQ(left->Pivot.x, 0.0f);
    // The default, as the file gives "left" no pixelsPerUnit.
    EXPECT_EQ(left->PixelsPerUnit, 100.0f);
    EXPECT_EQ(atlas->GetSprite("right")->TextureRect.x, 1.0f);
    // An unknown sprite name gives null, not an exception.
    EXPECT_EQ(atlas->GetSprite("middle"), nullptr);

    const auto clip = Load<Platform::Clip>("Anim/Swing");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Length, 1.25f);
}

TEST_F(ResourcesTest, AFontAnswersFromItsOwnCharacterTableAndALabelNamesIt) {
    Write("Fonts/Price.json", R"({"type": "Platform.FontAsset", "members": {"characters": "0123456789 $\u20ac"}})");
    Write("UI/Price.json", R"({"type": "Platform.NodeTemplate", "root": {"name": "Price",
        "components": [{"type": "Platform.Label", "members": {"text": "9", "font": "Fonts/Price"}}]}})");
    const auto font = Load<Platform::FontAsset>("Fonts/Price");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasCharacter(U'7'));
    EXPECT_TRUE(font->HasCharacter(U'\u20ac'));  // a code point of three bytes
    // In UTF-8 this sign is E2 82 BD and the euro is E2 82 AC. They share two bytes, so a lookup
    // that matched bytes instead of whole code points could confuse them.
    EXPECT_FALSE(font->HasCharacter(U'\u20bd'));
    EXPECT_FALSE(font->HasCharacter(static_cast<char32_t>(0xE2)));  // a lead byte alone is no character
    EXPECT_FALSE(font->HasCharacter(U'R'));

    const auto original = Load<Platform::NodeTemplate>("UI/Price");
    ASSERT_TRUE(original);
    auto& copy = Engine().Instantiate(*original);
    const auto label = copy.GetComponent<Platform::Label>();
    ASSERT_TRUE(label);
    // The label holds the very font that was loaded by path, not a second one.
    EXPECT_EQ(label->Font(), font);
}

TEST_F(ResourcesTest, AFolderLoadGivesItsOwnFilesAndAddedResourcesInPathOrder) {
    Write("Audio/Music/B.json", R"({"type": "Platform.Clip", "members": {"length": 2}})");
    Write("Audio/Music/A.json", R"({"type": "Platform.Clip", "members": {"length": 1}})");
    Write("Audio/Music/Notes.txt", "liner notes");
    // Must not be listed, as it lies in a subfolder. MusicOther below must not be either: its path
    // only begins with the same letters as the folder.
    Write("Audio/Music/Deeper/C.json", R"({"type": "Platform.Clip", "members": {"length": 3}})");
    Write("Audio/MusicOther.json", R"({"type": "Platform.Clip", "members": {"length": 4}})");
    auto added = std::make_shared<Platform::Clip>();
    added->Name = "AB";
    // Added by code with no file behind it, yet listed among the files: "AB" sorts between "A" and
    // "B".
    Engine().AddResource("Audio/Music/AB", added);

    std::vector<std::string> names;
    for (const auto& resource : Engine().LoadAllResources("Audio/Music")) names.push_back(resource->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "AB", "B", "Notes"}));
    // Each is the one cached resource of its path.
    EXPECT_EQ(Engine().LoadAllResources("Audio/Music")[0], Engine().LoadResource("Audio/Music/A"));
    // A folder that does not exist gives an empty list, whereas a path that steps outside is an
    // error.
    EXPECT_TRUE(Engine().LoadAllResources("Audio/None").empty());
    EXPECT_THROW(Engine().LoadAllResources("../Audio"), Ember::ArgumentException);
}

TEST_F(ResourcesTest, AMixerAssetMakesOneLiveMixerWithItsGroupsAndLevels) {
    Write("Audio/MainMixer.json", R"({"type": "Platform.AudioMixer", "members": {"groups": ["Master", "SFX"],
        "parameters": {"MusicVolume": 0, "SFXVolume": -80}}})");
    const auto asset = Load<Platform::AudioMixerAsset>("Audio/MainMixer");
    ASSERT_TRUE(asset);
    const auto& mixer = asset->Mixer();
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->Name(), "MainMixer");
    // The asset is cached and owns its mixer, so loading it twice leads to one live mixer, and
    // levels set through one are seen through the other.
    EXPECT_EQ(mixer, Load<Platform::AudioMixerAsset>("Audio/MainMixer")->Mixer());
    EXPECT_TRUE(mixer->FindGroup("SFX").IsAlive());
    // Starts at a value the file does not contain, so reading -80 proves that GetFloat wrote it.
    float level = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("SFXVolume", level));
    EXPECT_EQ(level, -80.0f);

    // Groups are looked up by name, so a repeated name is refused when the asset is read.
    Write("Audio/Twice.json", R"({"type": "Platform.AudioMixer", "members": {"groups": ["SFX", "SFX"]}})");
    EXPECT_THROW(Engine().LoadResource("Audio/Twice"), Ember::FormatException);
}

TEST_F(ResourcesTest, AnAsyncLoadCompletesAfterTheSetFramesWithOneNotification) {
    // Each round installs a fresh engine, so the count of files read starts again from zero.
    for (const int frames : {1, 3}) {
        Settings().ResourceLoadFrames = frames;
        InstallEngine(Settings());
        int notified = 0;
        auto request = Engine().LoadResourceAsync("Art/Hero");
        // A second request for the same path while the first is pending; both must end with one
        // shared asset and one set of reads.
        auto twin = Engine().LoadResourceAsync("Art/Hero");
        request->OnCompleted([&](const Platform::ResourceRequest& done) {
            ++notified;
            EXPECT_TRUE(done.IsDone());
        });
        // Stops one frame short: no frames at all when the setting is 1, two when it is 3. The
        // single frame after it must then complete the request.
        RunFrames(frames - 1);
        EXPECT_FALSE(request->IsDone()) << frames;
        EXPECT_EQ(notified, 0);
        RunFrames(1);
        ASSERT_TRUE(request->IsDone()) << frames;
        EXPECT_EQ(request->Asset(), Engine().LoadResource("Art/Hero"));
        EXPECT_EQ(twin->Asset(), request->Asset());
        EXPECT_TRUE(request->Error().empty());
        // Further frames must not notify again.
        RunFrames(2);
        EXPECT_EQ(notified, 1);
        // The sprite and its texture, each once for both requests.
        EXPECT_EQ(Engine().Resources().FilesRead().size(), 2u);
        // A callback added once the request is done runs at once, so the count goes from 1 to 2
        // with no frame in between.
        request->OnCompleted([&](const Platform::ResourceRequest&) { ++notified; });
        EXPECT_EQ(notified, 2);
    }
}

TEST_F(ResourcesTest, AnAsyncLoadReportsAMissingOrBrokenFile) {
    Write("Bad/Broken.json", "{");
    // The two failures are told apart: a path with no file completes with a null asset and an
    // empty error, while a file that cannot be read fills in the error.
    auto missing = Engine().LoadResourceAsync("Art/Nothing");
    auto broken = Engine().LoadResourceAsync("Bad/Broken");
    RunFrames(1);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Asset(), nullptr);
    EXPECT_TRUE(missing->Error().empty());
    EXPECT_TRUE(broken->IsDone());
    EXPECT_EQ(broken->Asset(), nullptr);
    EXPECT_NE(broken->Error().find(FileOf("Bad/Broken")), std::string::npos) << broken->Error();
    const auto lines = Engine().ConsoleLines();
    // Only the broken file is logged; the missing one leaves no line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Kind, Platform::HeadlessEngine::ConsoleKind::Error);
    // A malformed path is refused by the call itself, before there is a request to carry the
    // error.
    EXPECT_THROW(Engine().LoadResourceAsync("../Art/Hero"), Ember::ArgumentException);
}

TEST_F(ResourcesTest, AScenesFileBuildsItsNodesAndWithoutOneTheSceneIsEmpty) {
    // In a scene, node paths start with the name of a root, so "Camera" and "Canvas" are roots
    // here. The button's badge points into another root's tree, which needs references to be
    // resolved across the whole scene.
    Write("scenes/Lobby.json", R"({"type": "Platform.SceneAsset", "roots": [
        {"name": "Camera", "components": [{"type": "Tests.Marker", "members": {"tag": "camera"}}]},
        {"name": "Canvas", "layer": 5, "children": [
            {"name": "Button", "components": [{"type": "Tests.Panel", "members": {"badge": "Camera", "target": "Canvas"}}]}]}]})");
    auto load = Engine().LoadSceneAsync("Lobby");
    RunFrames(4);
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(Engine().ActiveSceneName(), "Lobby");
    const auto roots = Engine().SceneRoots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "Camera");
    EXPECT_EQ(roots[1]->Layer(), 5);
    const auto button = Child(*roots[1], 0).GetComponent<Panel>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Badge.lock(), roots[0]->GetComponent<Marker>());
    EXPECT_EQ(button->Target.Get(), roots[1]);
    // After four frames the camera has had exactly one Update, so the scene became active only in
    // the last of them.
    EXPECT_EQ(hooks_, (Log{"camera.OnCreate", "camera.OnEnable", "camera.Start", "camera.Update"}));

    // There is no file for this scene. That is not an error: the old roots go and the new scene
    // has none.
    Engine().LoadScene("Battle");
    EXPECT_TRUE(Engine().SceneRoots().empty());
}

TEST_F(ResourcesTest, ABadSceneFileFailsBeforeAnythingUnloads) {
    // The layer is text where a number is needed, so the file is valid JSON but fails as a scene.
    Write("scenes/Broken.json", R"({"type": "Platform.SceneAsset", "roots": [{"name": "A", "layer": "x"}]})");
    Engine().CreateNode("Stays");
    EXPECT_THROW(Engine().LoadScene("Broken"), Ember::FormatException);
    // The file is checked before the old scene is taken down, so the active scene and its node
    // survive the failure.
    EXPECT_EQ(Engine().ActiveSceneName(), "Main");
    EXPECT_EQ(Engine().SceneRoots().size(), 1u);
    // The same failure without an exception: the load completes and carries the message in Error,
    // and the scene stays.
    auto load = Engine().LoadSceneAsync("Broken");
    RunFrames(4);
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(load->Error().find("scenes/Broken.json"), std::string::npos) << load->Error();
    EXPECT_EQ(Engine().ActiveSceneName(), "Main");
    EXPECT_EQ(Engine().SceneRoots().size(), 1u);
}

// The file is read in the first loading frame, so the activation frame builds without reading;
// a file that does not read fails the activation all the same, logged once.
TEST_F(ResourcesTest, AnAsyncSceneLoadReadsItsFileWhileItLoads) {
    Write("scenes/Lobby.json", R"({"type": "Platform.SceneAsset", "roots": [{"name": "Camera"}]})");
    Write("scenes/Broken.json", R"({"type": "Platform.SceneAsset", "roots": [{"name": "A", "layer": "x"}]})");
    auto lobby = Engine().LoadSceneAsync("Lobby");
    // Holds the scene back, so the reading can be observed apart from the activation.
    lobby->SetAllowSceneActivation(false);
    RunFrames(1);
    EXPECT_EQ(Engine().Resources().FilesRead(), (std::vector<std::filesystem::path>{FileOf("scenes/Lobby")}));
    // More frames than a load needs, still held back; the one after the permission is given
    // finishes it.
    RunFrames(3);
    lobby->SetAllowSceneActivation(true);
    RunFrames(1);
    ASSERT_TRUE(lobby->IsDone());
    EXPECT_EQ(Engine().ActiveSceneName(), "Lobby");
    // Still one file: the activation used what the first frame had read.
    EXPECT_EQ(Engine().Resources().FilesRead().size(), 1u);

    auto broken = Engine().LoadSceneAsync("Broken");
    RunFrames(1);
    // The file has been read and has failed by now, but nothing is logged until the activation
    // comes.
    EXPECT_TRUE(Engine().ConsoleLines().empty());
    RunFrames(3);
    ASSERT_TRUE(broken->IsDone());
    EXPECT_NE(broken->Error().find("scenes/Broken.json"), std::string::npos) << broken->Error();
    EXPECT_EQ(Engine().ActiveSceneName(), "Lobby");
    // The failure showed up once while reading and again at the activation, yet leaves a single
    // line.
    EXPECT_EQ(Engine().ConsoleLines().size(), 1u);
}

// One way for a file to be wrong: Name labels the case in the test output, Text is the content of
// the file, and every fragment in Says has to occur in the message.
struct BadFile {
    std::string Name;
    std::string Text;
    std::vector<std::string> Says;  // besides the file's name
};

TEST_F(ResourcesTest, ABadFileFailsNamingTheFileAndWhatIsWrongAndIsNotKept) {
    // A good text file, needed by the case in which a sprite member refers to a resource of
    // another type.
    Write("Texts/Notes.txt", "notes");
    // Most messages lead from the outside in: the node, then the member, then the item, then the
    // complaint. Items are counted from zero, so [1, "two"] fails at item 1. Changing the wording
    // of a message means changing its fragment here.
    const std::vector<BadFile> cases = {
        {"not JSON", R"({"type": "Platform.Clip",)", {"is not JSON"}},
        {"no type", R"({"members": {}})", {"is not an object with its \"type\""}},
        {"unknown asset type", R"({"type": "Tests.Nothing"})", {"unknown asset type \"Tests.Nothing\""}},
        {"unknown component type",
         R"({"type": "Platform.NodeTemplate", "root": {"components": [{"type": "Tests.Nope"}]}})",
         {"unknown component type \"Tests.Nope\""}},
        {"unknown member", PanelTemplate(R"({"colour": [1, 1, 1]})"), {"node \"Panel\"", "Tests.Panel has no member \"colour\""}},
        {"unknown node member", R"({"type": "Platform.NodeTemplate", "root": {"tag": 1}})", {"a node has no member \"tag\""}},
        {"wrong kind", PanelTemplate(R"({"count": "seven"})"), {"member \"count\"", "expected a 32-bit integer"}},
        {"wrong list item", PanelTemplate(R"({"steps": [1, "two"]})"), {"member \"steps\", item 1", "expected a 32-bit integer"}},
        {"unknown enum name", PanelTemplate(R"({"feeling": "Happy"})"), {"Tests.Mood has no value \"Happy\""}},
        {"no such node", PanelTemplate(R"({"target": "Panel/Nope"})"), {"member \"target\"", "no node is at \"Panel/Nope\""}},
        {"no such component", PanelTemplate(R"({"badge": "Panel"})"), {"node \"Panel\" has no Tests.Marker"}},
        {"no such resource", PanelTemplate(R"({"art": "Art/Missing"})"), {"member \"art\"", "no resource is stored at \"Art/Missing\""}},
        {"resource of another type", PanelTemplate(R"({"art": "Texts/Notes"})"), {"\"Texts/Notes\" is not a Platform.Sprite"}},
        {"resource outside the folder", PanelTemplate(R"({"art": "../Art/Hero"})"), {"may not step out of the resources folder"}},
        {"unnamed child", R"({"type": "Platform.NodeTemplate", "root": {"children": [{"layer": 1}]}})",
         {"a node needs a \"name\""}},
        {"custom reader", R"({"type": "Tests.Tuning", "members": {"levels": "30..1"}})",
         {"member \"levels\"", "a span runs from low to high"}},
        {"texture size", R"({"type": "Platform.Texture2D", "members": {"width": 2, "height": 2, "pixels": ["00000000"]}})",
         {"a 2×2 texture needs 4 pixels, not 1"}},
        {"resource path of the wrong kind", R"({"type": "Platform.Sprite", "members": {"texture": 5}})",
         {"member \"texture\"", "expected the resource path of a Platform.Texture2D"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Every case gets its own path, so neither a cached result nor an earlier file can affect
        // it.
        const std::string path = "Bad/Case" + std::to_string(i);
        Write(path + ".json", cases[i].Text);
        try {
            Engine().LoadResource(path);
            ADD_FAILURE() << cases[i].Name;
        } catch (const Ember::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(FileOf(path)), std::string::npos) << cases[i].Name << ": " << message;
            for (const auto& part : cases[i].Says) {
                EXPECT_NE(message.find(part), std::string::npos) << cases[i].Name << ": " << message;
            }
        }
        // Nothing is kept from a failed load, so the path can be loaded again once the file has
        // been mended.
        EXPECT_FALSE(Engine().Resources().IsCached(path)) << cases[i].Name;
    }
}

TEST_F(ResourcesTest, AFailedLoadIsTriedAgainAndLoopsAreRefused) {
    Write("Anim/Swing.json", R"({"type": "Platform.Clip", "members": {"length": "long"}})");
    EXPECT_THROW(Engine().LoadResource("Anim/Swing"), Ember::FormatException);
    // Replaces the broken file at the same path. The next load has to read it anew, which a
    // remembered failure would prevent.
    Write("Anim/Swing.json", R"({"type": "Platform.Clip", "members": {"length": 2}})");
    EXPECT_EQ(Load<Platform::Clip>("Anim/Swing")->Length, 2.0f);

    // A template whose sprite's texture is the template itself.
    Write("Loop/Window.json", PanelTemplate(R"({"art": "Loop/Sprite"})"));
    Write("Loop/Sprite.json", R"({"type": "Platform.Sprite", "members": {"texture": "Loop/Window"}})");
    try {
        // The chain runs from Loop/Window to Loop/Sprite and back to Loop/Window, which is still
        // being read at that point. Without the check it would go round without end.
        Engine().LoadResource("Loop/Window");
        ADD_FAILURE();
    } catch (const Ember::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("refers back to itself"), std::string::npos) << e.what();
    }
    // Both links of the loop are dropped, including the sprite, which was only reached through the
    // template.
    EXPECT_FALSE(Engine().Resources().IsCached("Loop/Window"));
    EXPECT_FALSE(Engine().Resources().IsCached("Loop/Sprite"));
}

TEST_F(ResourcesTest, PathsArePlainNamesAndCodeAddedResourcesWin) {
    // A well-formed path with nothing behind it gives null; the malformed ones below throw.
    EXPECT_EQ(Engine().LoadResource("UI/Nothing"), nullptr);
    // Covers an empty path, a leading slash, "." and ".." segments, an empty segment and a
    // backslash. "UI/../UI/Window" would end up inside the folder and is refused all the same.
    for (const char* path : {"", "/UI/Window", "UI/../UI/Window", "..", "./UI/Window", "UI//Window", "UI\\Window"}) {
        EXPECT_THROW(Engine().LoadResource(path), Ember::ArgumentException) << path;
    }
    Write("Texts/Both.txt", "a");
    // Two files now answer to one path, differing only in extension. The load fails instead of
    // choosing one.
    Write("Texts/Both.json", R"({"type": "Platform.Clip"})");
    EXPECT_THROW(Engine().LoadResource("Texts/Both"), Ember::FormatException);

    // Also where a file refers to them.
    auto mine = std::make_shared<Platform::NodeTemplate>();
    // Takes the place of the UI/Window file written in SetUp. The path has not been loaded before
    // in this test.
    Engine().AddResource("UI/Window", mine);
    auto art = std::make_shared<Platform::Sprite>();
    Engine().AddResource("Art/Hero", art);
    Write("UI/Other.json", PanelTemplate(R"({"art": "Art/Hero"})"));
    EXPECT_EQ(Engine().LoadResource("UI/Window"), mine);
    const auto other = Load<Platform::NodeTemplate>("UI/Other");
    ASSERT_TRUE(other);
    EXPECT_EQ(Engine().Instantiate(*other).Children()[0]->GetComponent<Panel>()->Art, art);
    // Only the one template was read from disk: the window and the sprite came from code, and the
    // ambiguous pair above left no entry.
    EXPECT_EQ(Engine().Resources().FilesRead(), (std::vector<std::filesystem::path>{Folder() / "UI/Other.json"}));
}

TEST_F(ResourcesTest, ATextFolderServesItsFilesAsTextUnderItsPrefix) {
    const auto documents = TempDir() / "documents";
    std::filesystem::create_directories(documents / "Group");
    // In a text folder a .json file is served as text, so it needs no "type". The byte order mark
    // is dropped here as well.
    std::ofstream(documents / "plain.json", std::ios::binary) << "\xEF\xBB\xBF{\"not\": \"a typed document\"}\n";
    std::ofstream(documents / "Group" / "inner.txt", std::ios::binary) << "text";
    // Maps a path prefix to a folder outside the resources folder. It takes effect with the engine
    // installed next.
    Settings().TextAssetFolders = {{"Docs/Battle", documents.string()}};
    InstallEngine(Settings());

    const auto plain = Load<Platform::TextAsset>("Docs/Battle/plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Name, "plain");
    EXPECT_EQ(plain->Text, "{\"not\": \"a typed document\"}\n");
    const auto inner = Load<Platform::TextAsset>("Docs/Battle/Group/inner");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Text, "text");
    EXPECT_EQ(Engine().Resources().FilesRead(),
              (std::vector<std::filesystem::path>{documents / "plain.json", documents / "Group" / "inner.txt"}));

    // The folder alone answers under its prefix; a name that only starts like it does not.
    Write("Docs/Battle/other.txt", "in the resources folder");
    // The file does exist in the resources folder, but its path falls under the prefix, so only
    // the text folder is asked.
    EXPECT_EQ(Engine().LoadResource("Docs/Battle/other"), nullptr);
    Write("Docs/BattleNotes.txt", "notes");
    // The prefix is matched by whole path segments: "Docs/BattleNotes" begins with the same
    // letters but is not inside "Docs/Battle".
    EXPECT_EQ(Load<Platform::TextAsset>("Docs/BattleNotes")->Text, "notes");
    // As in the resources folder, two files that differ only in extension make the path ambiguous.
    std::ofstream(documents / "both.json", std::ios::binary) << "{}";
    std::ofstream(documents / "both.txt", std::ios::binary) << "{}";
    EXPECT_THROW(Engine().LoadResource("Docs/Battle/both"), Ember::FormatException);

    // A settings asset refers to them like to any resource.
    Write("Settings/Tuning.json", R"({"type": "Tests.Tuning", "members": {"notes": "Docs/Battle/Group/inner"}})");
    EXPECT_EQ(Load<Tuning>("Settings/Tuning")->Notes, inner);
}

// Uses no fixture, since the registry is static and needs no engine. It passes whether or not
// other tests have registered Marker already, because a repeated registration returns the same
// entry.
TEST(ResourceTypesTest, ATypeRegistersOnceUnderItsNameAndAnotherMayNotTakeIt) {
    const auto& marker = Platform::ResourceTypes::Register<Marker>();
    EXPECT_EQ(&Platform::ResourceTypes::Register<Marker>(), &marker);
    EXPECT_EQ(Platform::ResourceTypes::Find("Tests.Marker"), &marker);
    // The clash is reported as an error, and the check below makes sure the failed attempt did not
    // replace the first entry.
    EXPECT_THROW(Platform::ResourceTypes::Register<MarkerTwin>(), Ember::InvalidOperationException);
    EXPECT_EQ(Platform::ResourceTypes::Find("Tests.Marker"), &marker);
    // The platform's own types can be found without being registered here.
    EXPECT_TRUE(Platform::ResourceTypes::Find("Platform.Sprite"));
    EXPECT_FALSE(Platform::ResourceTypes::Find("PlatformTests::Marker"));
}

// The committed samples load from the default folder (tests run at the repo root).
class ResourceSamplesTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(ResourceSamplesTest, TheSampleFilesLoad) {
    const auto atlas = std::dynamic_pointer_cast<const Platform::SpriteAtlas>(Engine().LoadResource("Art/EmberAtlas"));
    ASSERT_TRUE(atlas);
    // This count and the two children below mirror the sample files, so a change to those files
    // has to be made here too.
    EXPECT_EQ(atlas->Sprites().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<const Platform::Sprite>(Engine().LoadResource("Art/EmberIcon")));
    EXPECT_TRUE(std::dynamic_pointer_cast<const Platform::Clip>(Engine().LoadResource("Anim/EmberFlicker")));
    EXPECT_TRUE(std::dynamic_pointer_cast<const Platform::TextAsset>(Engine().LoadResource("Texts/Credits")));
    const auto panel = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Templates/EmptyPanel"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(Engine().Instantiate(*panel).Children().size(), 2u);
}

}  // namespace
}  // namespace PlatformTests
