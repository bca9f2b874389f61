// The forced-crash list: its entries, the search, the rows, and how each entry ends the process.

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/TypeRegistry.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "tools/dev/ForceCrash.h"

namespace DevTools::Tests {

// A caller that needs an argument: it can be registered, but the list never builds it.
class CrashCallerNeedsArgument final : public ICrashCaller {
public:
    // The only constructor takes a code, which is what keeps the registered type off the list.
    // With a default constructor it would become a tenth entry and break the comparisons with
    // AllNames.
    explicit CrashCallerNeedsArgument(int32_t code) : code_(code) {}
    std::string Name() const override { return "Needs Argument " + std::to_string(code_); }
    void ForceCrash() override {}

private:
    int32_t code_;
};

}  // namespace DevTools::Tests

EMBER_TYPE_NAME(DevTools::Tests::CrashCallerNeedsArgument, "DevTools.Tests.CrashCallerNeedsArgument")

namespace DevTools::Tests {
namespace {

// Order is part of the expectation: whole vectors are compared, and the row test below picks Array
// Bounds as index 5.
const std::vector<std::string> AllNames{"Access Violation", "Fatal Error",    "Abort",
                                        "Pure Virtual Function", "Managed Runtime Abort", "Array Bounds",
                                        "Divide By Zero",   "Null Reference", "Stack Overflow"};

std::vector<std::string> Names(const std::vector<std::shared_ptr<ICrashCaller>>& callers) {
    std::vector<std::string> names;
    for (const auto& caller : callers) names.push_back(caller->Name());
    return names;
}

// Registers before looking, because a threadsafe death test runs in a freshly started child
// process that has none of the earlier tests' registrations. Gives null for an unknown name, and
// the callers dereference at once, so names must match exactly.
std::shared_ptr<ICrashCaller> Entry(const std::string& name) {
    RegisterCrashCallers();
    for (auto& caller : CrashCallerFactory().CreateAll()) {
        if (caller->Name() == name) return caller;
    }
    return nullptr;
}

class ForceCrashTest : public DevMenuFixture {
protected:
    Platform::SceneNode& OpenPanel() {
        auto& root = OpenMenu(8);
        RunFrames(1);
        auto& panel = At(root, "Content/Panels/ForceCrash");
        Engine().SetActive(panel, true);
        return panel;
    }
};

TEST_F(ForceCrashTest, TheFactoryListsTheEngineCategoriesThenTheParameterlessCallers) {
    RegisterCrashCallers();
    // The registry is shared by the process, so this entry outlives the test; panels opened later
    // have to skip it as well.
    Client::Reflection::TypeRegistry::Shared()
        .Register<CrashCallerNeedsArgument>("Tests")
        .Implements<ICrashCaller>()
        .Constructor<int32_t>();
    EXPECT_EQ(Names(CrashCallerFactory().CreateAll()), AllNames);
    // The prefix goes and the words are split at their capitals: CrashCallerNullReference becomes
    // NullReference, then Null Reference.
    EXPECT_EQ(CrashCallerExtensions::GetNiceImplementationName(std::string_view("CrashCallerNullReference")), "Null Reference");
}

TEST_F(ForceCrashTest, TheSearchKeepsEntriesWhoseCaptionHoldsTheTextInAnyCase) {
    auto& panel = OpenPanel();
    auto list = panel.GetComponent<UICheatsEditorForceCrash>();
    auto search = At(panel, "Search").GetComponent<Platform::InputField>();
    EXPECT_EQ(Names(list->Content()), AllNames);
    struct Case {
        const char* text;
        std::vector<std::string> kept;
    };
    // The search compares captions with their spaces and ignores case. So "by zero" finds Divide
    // By Zero while "dividebyzero" finds nothing, and "nullreference" fails although the type name
    // contains it.
    const Case cases[]{
        {"error", {"Fatal Error"}},
        {"by zero", {"Divide By Zero"}},
        {"dividebyzero", {}},
        {"nullreference", {}},
        {"null ref", {"Null Reference"}},
        {"ABORT", {"Abort", "Managed Runtime Abort"}},
        {"", AllNames},
    };
    // One panel serves the whole run, so each text must filter the full list and not the previous
    // result: "null ref" finds its entry right after a search that kept nothing.
    for (const auto& c : cases) {
        search->SetText(c.text);
        EXPECT_EQ(Names(list->Content()), c.kept) << c.text;
    }
    // The entries were built once.
    EXPECT_EQ(list->SourceContent().size(), AllNames.size());
}

TEST_F(ForceCrashTest, RowsShowTheirEntryAndRunIt) {
    auto& panel = OpenPanel();
    auto list = panel.GetComponent<UICheatsEditorForceCrash>();
    // Row slot 0 is bound to entry 5. That entry throws an exception the test can catch, whereas
    // the entries in the death test end the process.
    list->OnElementEnabled(0, 5);
    auto& row = At(panel, "List/Content/Row0");
    EXPECT_TRUE(row.ActiveSelf());
    EXPECT_EQ(At(row, "Title").GetComponent<Platform::Label>()->Text(), "Array Bounds");
    // Array Bounds throws out of the click; the frame loop would log it.
    EXPECT_THROW(At(row, "Run").GetComponent<Client::UIButton>()->PerformNormalClick(), Ember::IndexOutOfRangeException);
    list->OnElementDisabled(0);
    EXPECT_FALSE(row.ActiveSelf());
}

// A trap instruction raises SIGILL on x86 and SIGTRAP on arm64, so either signal passes.
bool KilledByTrap(int status) {
    return testing::KilledBySignal(SIGILL)(status) || testing::KilledBySignal(SIGTRAP)(status);
}

TEST(ForceCrashDeathTest, EachEntryEndsTheProcessInItsOwnWay) {
    // The threadsafe style starts the test binary anew for each check instead of only forking, so
    // threads of the parent cannot disturb the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Entry("Access Violation")->ForceCrash(), testing::KilledBySignal(SIGSEGV), "");
    // Five entries end in SIGABRT; the text expected on the error stream tells Fatal Error, Pure
    // Virtual Function, Managed Runtime Abort and Stack Overflow apart.
    EXPECT_EXIT(Entry("Fatal Error")->ForceCrash(), testing::KilledBySignal(SIGABRT), "Fatal error");
    EXPECT_EXIT(Entry("Abort")->ForceCrash(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_EXIT(Entry("Pure Virtual Function")->ForceCrash(), testing::KilledBySignal(SIGABRT), "[Pp]ure virtual");
    EXPECT_EXIT(Entry("Managed Runtime Abort")->ForceCrash(), testing::KilledBySignal(SIGABRT), "terminate");
    EXPECT_EXIT(Entry("Null Reference")->ForceCrash(), KilledByTrap, "");
    EXPECT_EXIT(Entry("Divide By Zero")->ForceCrash(), testing::KilledBySignal(SIGFPE), "");
    EXPECT_EXIT(Entry("Stack Overflow")->ForceCrash(), testing::KilledBySignal(SIGABRT), "Stack overflow");
}

}  // namespace
}  // namespace DevTools::Tests
