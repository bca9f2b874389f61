// Opening and closing windows and popups by class: reuse, creation from templates, the
// opened lists, the popup background, the events and the failures.

#include <gtest/gtest.h>

#include <algorithm>

#include "UiFrameworkFixture.h"
#include "base/Exceptions.h"
#include "client/core/MetricsWrapper.h"
#include "client/ui/framework/UIBackBase.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace UiTests {
// A blocking popup with no view: its activations are only recorded.
struct MarkerPopup {};
}  // namespace UiTests

// Stands outside the UiTests namespace, which is closed and reopened around it. This name is what
// a recorded activation reports as its PopupName.
EMBER_TYPE_NAME(UiTests::MarkerPopup, "UiTests.MarkerPopup")

namespace UiTests {
namespace {

using Client::ActivationSettings;
using Client::UIManager;
using Client::UIOverlayBase;
using Client::UIOverlayWindowBase;

const ActivationSettings Sync{false};

// With accept false the setup is of the right class but its content is refused, which is how the
// refused case below is made.
std::shared_ptr<UISetupTest> NewSetup(std::string content = {}, bool accept = true) {
    return std::make_shared<UISetupTest>(std::move(content), accept);
}

// Matches a part of a line, so callers can leave out whatever surrounds the text they look for.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

class UIManagerTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // The event goes into the same journal as the hooks of the test windows, so one comparison
        // can check the order of both.
        activated_ = Manager().OnWindowActivated.Subscribe([](UIOverlayWindowBase& window, const auto*) {
            Journal().push_back("event " + window.ClassName());
        });
    }
    void TearDown() override {
        // Has to come before the base TearDown, while the manager holding the subscription can
        // still be reached.
        Manager().OnWindowActivated.Unsubscribe(activated_);
        UiFrameworkFixture::TearDown();
    }
    template <class T>
    std::shared_ptr<T> OpenWindow(std::shared_ptr<Client::AbstractUISetup> setup) {
        // The settings ask for a synchronous creation, so the callback has filled this local
        // before ActivateWindow returns. With an asynchronous one the lambda would write to a
        // variable that is gone. The result is null if the overlay is not a T.
        std::shared_ptr<T> opened;
        Manager().ActivateWindow<T>(std::move(setup), ActivationSettings(false, [&opened](const auto& overlay) {
                                        opened = std::dynamic_pointer_cast<T>(overlay);
                                    }));
        return opened;
    }
    // Works as OpenWindow does, with the popup list and a default setup that is accepted.
    template <class T>
    std::shared_ptr<T> OpenPopup(std::shared_ptr<Client::AbstractUISetup> setup = NewSetup()) {
        std::shared_ptr<T> opened;
        Manager().ActivatePopup<T>(std::move(setup), ActivationSettings(false, [&opened](const auto& overlay) {
                                       opened = std::dynamic_pointer_cast<T>(overlay);
                                   }));
        return opened;
    }
    Platform::SceneNode& Background() { return *Core().PopupBlackBackground(); }

    uint64_t activated_ = 0;
};

TEST_F(UIManagerTest, ANewInstanceRunsItsHooksThenSetContentThenTheEventAndTheCallback) {
    Manager().ActivateWindow<UIWindowTest>(NewSetup("a"), ActivationSettings(false, [](const auto& overlay) {
                                               Journal().push_back("callback " +
                                                                   std::static_pointer_cast<UIOverlayBase>(overlay)->ClassName());
                                           }));
    // The setup reaches the window after its show hooks, and listeners hear of it after the
    // content is set, so both the event and the callback see a filled window.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"UIWindowTest Initialize", "UIWindowTest Activate",
                                                   "UIWindowTest Subscribe", "UIWindowTest SetContent a",
                                                   "event UIWindowTest", "callback UIWindowTest"}));
    const auto window = Manager().FindWindow<UIWindowTest>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Node()->Parent(), Core().WindowsRoot());
    EXPECT_EQ(window->Setup()->TypeName(), "UISetupTest");
}

TEST_F(UIManagerTest, SetContentSeesItselfListedWithItsSetup) {
    bool listed = false;
    // Asks the manager from inside the event, because a check after the call could not tell
    // whether the window was listed before or after its listeners ran.
    const auto token = Manager().OnWindowActivated.Subscribe([&](UIOverlayWindowBase& window, const auto*) {
        listed = Manager().FindWindow<UIWindowTest>().get() == &window && window.Setup() != nullptr;
    });
    OpenWindow<UIWindowTest>(NewSetup());
    Manager().OnWindowActivated.Unsubscribe(token);
    EXPECT_TRUE(listed);
}

TEST_F(UIManagerTest, ReuseByKind) {
    // Persistent: one instance, shown again and moved last, its show hooks run again.
    const auto persistent = OpenWindow<UIWindowTestPersistent>(NewSetup("1"));
    // A second window is opened so that the persistent one is no longer last; otherwise the move
    // to the end could not be seen.
    OpenWindow<UIWindowTest>(NewSetup());
    Manager().Deactivate(*persistent, true);
    EXPECT_FALSE(persistent->IsVisible()) << "hidden, not destroyed";
    Journal().clear();
    const auto again = OpenWindow<UIWindowTestPersistent>(NewSetup("2"));
    EXPECT_EQ(again, persistent);
    EXPECT_TRUE(again->IsVisible());
    // The last place among the siblings is the number of children minus one, so the window shown
    // again is above the others.
    EXPECT_EQ(again->Node()->SiblingIndex(), static_cast<int32_t>(Core().WindowsRoot()->Children().size()) - 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"UIWindowTestPersistent Activate", "UIWindowTestPersistent Subscribe",
                                                   "UIWindowTestPersistent SetContent 2",
                                                   "event UIWindowTestPersistent"}));
    // Initialize ran for the creation alone; the second opening repeats Activate and Subscribe but
    // not this.
    EXPECT_EQ(again->Initialized, 1);
    // Activated twice without a close: still one entry.
    OpenWindow<UIWindowTestPersistent>(NewSetup("3"));
    const auto afterTwice = Manager().OpenedWindows();
    EXPECT_EQ(std::count(afterTwice.begin(), afterTwice.end(), std::static_pointer_cast<UIOverlayWindowBase>(persistent)),
              1);

    // Unique: Final, then SetContent on the open instance; no show hook, order untouched.
    const auto unique = OpenWindow<UIWindowTestUnique>(NewSetup("u1"));
    // Opened after the unique window, so that a move of the unique one to the end would change its
    // sibling index.
    const auto plain = OpenWindow<UIWindowTest>(NewSetup());
    const int32_t index = unique->Node()->SiblingIndex();
    Journal().clear();
    EXPECT_EQ(OpenWindow<UIWindowTestUnique>(NewSetup("u2")), unique);
    // Final closes off the old content before the new setup is applied to the same, still open
    // instance.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"UIWindowTestUnique Final", "UIWindowTestUnique SetContent u2",
                                                   "event UIWindowTestUnique"}));
    EXPECT_EQ(unique->Node()->SiblingIndex(), index);
    const auto windows = Manager().OpenedWindows();
    EXPECT_EQ(std::count(windows.begin(), windows.end(), std::static_pointer_cast<UIOverlayWindowBase>(unique)), 1);

    // Plain: two instances, both listed.
    const auto second = OpenWindow<UIWindowTest>(NewSetup());
    EXPECT_NE(second, plain);
    const auto all = Manager().OpenedWindows();
    // Three are expected: the one opened beside the persistent window, then plain and second.
    // Comparing typeid counts the exact class and would leave out a subclass.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& w) { return typeid(*w) == typeid(UIWindowTest); }), 3);
}

TEST_F(UIManagerTest, AsynchronousCreationCompletesOnALaterFrame) {
    std::shared_ptr<UIOverlayBase> called;
    // The lambda keeps a reference to called, which is fine here because the frames that complete
    // the load are run before the test ends.
    Manager().ActivateWindow<UIWindowTest>(NewSetup(), ActivationSettings(true, [&](const auto& o) { called = o; }));
    EXPECT_FALSE(Manager().FindWindow<UIWindowTest>()) << "not listed when the call returns";
    Manager().ActivateWindow<UIWindowTest>(NewSetup());  // the default settings load asynchronously too
    EXPECT_TRUE(Manager().OpenedWindows().empty());
    RunFrames(3);
    ASSERT_TRUE(called);
    EXPECT_EQ(Manager().FindWindow<UIWindowTest>(), called);
    // Both requests are counted: a plain window is created anew for each, even while another load
    // of the same class is under way.
    EXPECT_EQ(Manager().OpenedWindows().size(), 2U);
}

TEST_F(UIManagerTest, ACreationStillInFlightWhenItsManagerGoesCompletesIntoNothing) {
    bool called = false;
    Manager().ActivateWindow<UIWindowTest>(NewSetup(), ActivationSettings(true, [&](const auto&) { called = true; }));
    // Install hands back the manager being replaced, and Manager() refers to a fresh one from here
    // on. Dropping the returned pointer destroys the old manager while its load is still pending.
    auto replaced = UIManager::Install(nullptr);
    std::weak_ptr<UIManager> gone = replaced;
    replaced.reset();
    // An expired pointer proves that the pending load does not keep the manager alive. Otherwise
    // the frames below would complete into a living manager and the test would show nothing.
    ASSERT_TRUE(gone.expired());
    RunFrames(3);  // under ASan a completion into the freed manager fails here
    EXPECT_FALSE(called);
    EXPECT_TRUE(Manager().OpenedWindows().empty()) << "the fresh manager lists nothing of the old one";
}

// Neither request finds an instance to reuse, so both create one and both callbacks are called.
// The class is still listed once.
TEST_F(UIManagerTest, TwoPersistentCreationsInFlightKeepTheFirstToComplete) {
    std::vector<std::shared_ptr<UIOverlayBase>> arrived;
    const auto keep = [&arrived](const auto& overlay) { arrived.push_back(overlay); };
    Manager().ActivateWindow<UIWindowTestPersistent>(NewSetup("1"), ActivationSettings(true, keep));
    Manager().ActivateWindow<UIWindowTestPersistent>(NewSetup("2"), ActivationSettings(true, keep));
    RunFrames(3);
    ASSERT_EQ(arrived.size(), 2U);
    EXPECT_NE(arrived[0], arrived[1]);
    // Both opened as the steps say: the second is not listed again, being of the same class.
    EXPECT_EQ(Manager().OpenedWindows().size(), 1U);
    arrived.clear();
    // Now there is an instance to reuse, so the request is answered within the call and its window
    // takes the content "3".
    Manager().ActivateWindow<UIWindowTestPersistent>(NewSetup("3"), ActivationSettings(false, keep));
    ASSERT_EQ(arrived.size(), 1U);
    EXPECT_EQ(std::static_pointer_cast<UIWindowTestPersistent>(arrived[0])->Content, "3");
}

TEST_F(UIManagerTest, TheTaskFormsOpenWithoutReuse) {
    auto task = Manager().ActivatePopupAsync<UIPopupTest>(NewSetup("t"));
    // The task is still open when the call returns; its result may be read once the frames have
    // completed the load.
    EXPECT_FALSE(task.IsCompleted());
    RunFrames(3);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result()->Content, "t");
    // The task's result is the same object the manager lists, not a separate copy of the popup.
    EXPECT_EQ(Manager().GetActivePopup(), task.Result());
    EXPECT_EQ(task.Result()->Node()->Parent(), Core().PopupRoot());
}

TEST_F(UIManagerTest, RefusedSetupsAreLoggedAndTheWindowStaysOpen) {
    struct Case {
        const char* name;
        std::shared_ptr<Client::AbstractUISetup> setup;
        // An empty text means that no message about the cause is expected, just the general one
        // that follows every refusal.
        std::string logged;
    };
    auto throwing = NewSetup("x");
    throwing->Throw = true;
    const Case cases[] = {
        {"wrong class", std::make_shared<UISetupOther>(),
         "Error initializing UIWindowTest with setup of type UISetupOther expecting UISetupTest"},
        {"none", nullptr, "Error initializing UIWindowTest with null setup"},
        {"refused", NewSetup("r", false), ""},
        {"throws", throwing, "content failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        // The log keeps growing over the cases, so each case looks only at the lines added after
        // this count. Without it a message from an earlier case would satisfy a later one.
        const auto before = Logged().size();
        const auto window = OpenWindow<UIWindowTest>(c.setup);
        ASSERT_TRUE(window);
        const auto logged = Logged();
        const std::vector<std::string> lines(logged.begin() + static_cast<std::ptrdiff_t>(before), logged.end());
        if (!c.logged.empty()) {
            EXPECT_TRUE(Contains(lines, c.logged));
        }
        EXPECT_TRUE(Contains(lines, "Can't initialize window UIWindowTest"));
        EXPECT_TRUE(Contains(Journal(), "event UIWindowTest")) << "the event still fires";
        // The setup is kept even if it was refused, threw or is null, so the window and its
        // listeners can still see what it was opened with.
        EXPECT_EQ(window->Setup(), c.setup);
        EXPECT_EQ(Manager().GetActiveWindow(), window);
    }
    // Popups ignore the result.
    const auto before = Logged().size();
    // The setup is of the wrong class for this popup, yet the "Can't initialize" line that a
    // window would log must be absent.
    OpenPopup<UIPopupTest>(std::make_shared<UISetupOther>());
    const auto logged = Logged();
    EXPECT_FALSE(Contains({logged.begin() + static_cast<std::ptrdiff_t>(before), logged.end()}, "Can't initialize"));
}

TEST_F(UIManagerTest, AMissingTemplateThrowsWhenSynchronous) {
    // The metrics object is shared by the process; the reset removes any consent or reports left
    // by other tests.
    Client::MetricsWrapper::Instance().Reset();
    try {
        Manager().CreateView<UIWindowTest>("UI/NoSuchWindow", nullptr);
        FAIL() << "no error";
    } catch (const Ember::AggregateException& e) {
        // The first inner error names the path and the wanted type, the second gives the cause.
        // They are rethrown one by one because that is how the class and the text of a stored
        // exception can be checked.
        ASSERT_EQ(e.InnerExceptions().size(), 2U);
        try {
            std::rethrow_exception(e.InnerExceptions()[0]);
        } catch (const Ember::Exception& first) {
            EXPECT_STREQ(first.what(), "Can't instantiate object [ UI/NoSuchWindow ] as type [ UIWindowTest ]");
        }
        try {
            std::rethrow_exception(e.InnerExceptions()[1]);
        } catch (const Ember::ArgumentException& second) {
            EXPECT_STREQ(second.what(), "Resource with path 'UI/NoSuchWindow' could not be loaded");
        }
    }
    EXPECT_TRUE(Contains(Logged(), "Can't instantiate object [ UI/NoSuchWindow ] as type [ UIWindowTest ], Error: "));
    // The crash reporter hears of it, as of every report, only once consent is given.
    EXPECT_TRUE(crashes_->Calls().empty());
    // Giving consent releases the report that was held back, so the call list goes from empty to
    // exactly one.
    Client::MetricsWrapper::Instance().SetConsent(
        std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
    const auto calls = crashes_->Calls();
    // The calls are copied and the shared object is reset before the assertion, because a failed
    // ASSERT leaves the test at once and would skip the reset.
    Client::MetricsWrapper::Instance().Reset();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].Arguments.at("message").as_string(),
              "Exception: Can't instantiate object [ UI/NoSuchWindow ] as type [ UIWindowTest ]");
}

TEST_F(UIManagerTest, AMissingTemplateIsOnlyLoggedWhenAsynchronous) {
    // Both forms are tried: the task carries the failure to its holder, while the plain call has
    // nothing to return and leaves its trace in the log.
    auto missing = Manager().ActivatePopupAsync<UIPopupTestMissing>(NewSetup());
    Manager().ActivatePopup<UIPopupTestMissing>(NewSetup());
    RunFrames(3);
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_FALSE(Manager().FindPopup<UIPopupTestMissing>());
    EXPECT_TRUE(Contains(Logged(), "Can't instantiate object [ UI/UIPopupTestMissing ] as type [ UIPopupTestMissing ]"));
    EXPECT_TRUE(Contains(Logged(), "Resource with path 'UI/UIPopupTestMissing' could not be loaded"));
    EXPECT_TRUE(crashes_->Calls().empty());
}

TEST_F(UIManagerTest, ClosingAndTheCloseOnlyByUserRule) {
    // Closes a popup first and lets the frame end, so that the count taken next already includes
    // whatever this logs.
    Manager().Deactivate(*OpenPopup<UIPopupTest>(), true);
    RunFrames(1);
    const auto logged = Logged().size();
    auto stray = OpenWindow<UIWindowTest>(NewSetup());
    Manager().Deactivate(*stray, true);
    // The window can still be passed a second time because its destruction waits for the end of
    // the frame. It is no longer listed, so this adds one log line and changes nothing else.
    Manager().Deactivate(*stray, true);
    EXPECT_EQ(Logged().size(), logged + 1);
    EXPECT_TRUE(Contains(Logged(), "Item is not registered"));

    auto kept = NewSetup("kept");
    kept->IsCloseOnlyByUser = true;
    const auto userOnly = OpenWindow<UIWindowTest>(kept);
    const auto other = OpenWindow<UIWindowTest>(NewSetup());
    // False says that the user did not ask for it, so a window marked close-only-by-user stays and
    // both remain listed.
    Manager().Deactivate(*userOnly, false);
    EXPECT_EQ(Manager().OpenedWindows().size(), 2U);
    std::vector<std::string> order;
    // Records what a listener sees at the moment of closing: the window has already left the list,
    // but its node still exists and can be read.
    const auto token = Manager().OnWindowDeactivated.Subscribe([&](UIOverlayWindowBase& window) {
        const auto opened = Manager().OpenedWindows();
        order.push_back(std::find(opened.begin(), opened.end(), window.shared_from_this()) == opened.end() ? "unlisted"
                                                                                                         : "listed");
        order.push_back(window.Node()->IsDestroyed() ? "destroyed" : "alive");
    });
    Journal().clear();
    Manager().CloseAllActiveWindows();
    EXPECT_EQ(Manager().OpenedWindows(), std::vector<std::shared_ptr<UIOverlayWindowBase>>{userOnly});
    // One Final means one window was closed; the marked one did not run its hook.
    EXPECT_EQ(Journal(), std::vector<std::string>{"UIWindowTest Final"});
    EXPECT_EQ(order, (std::vector<std::string>{"unlisted", "alive"}));
    RunFrames(1);  // destruction is carried out at the end of the frame
    EXPECT_FALSE(Platform::IsAlive(other.get()));
    // Close on the window itself counts as the user's wish, so it gets past the mark that stopped
    // the two attempts before.
    userOnly->Close();
    EXPECT_TRUE(Manager().OpenedWindows().empty());
    Manager().OnWindowDeactivated.Unsubscribe(token);
}

TEST_F(UIManagerTest, TheBackgroundLiesUnderTheTopVisiblePopup) {
    EXPECT_FALSE(Background().ActiveSelf());
    const auto first = OpenPopup<UIPopupTest>();
    const auto second = OpenPopup<UIPopupTest>();
    // True when the background is the sibling directly before the popup: with the background at
    // index 1 the popup must be at 2. Later siblings lie on top, so the popup covers the
    // background and the background covers the rest.
    const auto under = [&](const Client::UIOverlayBase& popup) {
        return Background().SiblingIndex() + 1 == popup.Node()->SiblingIndex();
    };
    EXPECT_TRUE(Background().ActiveSelf());
    EXPECT_TRUE(under(*second));
    Manager().Deactivate(*second, true);
    // With the second popup gone the background moves down under the first, and it stays active
    // because one popup is still open.
    EXPECT_TRUE(under(*first));
    EXPECT_TRUE(Background().ActiveSelf());
    const auto index = Background().SiblingIndex();
    // Reordering without a popup must leave the background where it is.
    Core().ReorderPopups(nullptr);
    EXPECT_EQ(Background().SiblingIndex(), index);
    Manager().CloseAllPopups();
    EXPECT_FALSE(Background().ActiveSelf());
}

// A window that takes the popups into its own root takes the background with them, so the
// background never lies over the popup; it goes back once the root is cleared.
TEST_F(UIManagerTest, TheBackgroundFollowsPopupsIntoAnAlternativeRoot) {
    // Remembered before the move, to check at the end that the background returns to this same
    // parent.
    auto* popups = Background().Parent();
    auto& root = Engine().CreateNode("AlternativeRoot");
    Engine().SetParent(root, Core().WindowsRoot(), false);
    // Has to be set before the popup is opened, since the popup gets its parent when it is
    // created.
    Core().SetAlternativePopupRoot(&root);
    const auto popup = OpenPopup<UIPopupTest>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Node()->Parent(), &root);
    EXPECT_EQ(Background().Parent(), &root);
    EXPECT_EQ(Background().SiblingIndex() + 1, popup->Node()->SiblingIndex());
    // The popups are closed before the root is cleared, so the background is the one thing left to
    // move back.
    Manager().CloseAllPopups();
    Core().SetAlternativePopupRoot(nullptr);
    EXPECT_EQ(Background().Parent(), popups);
}

TEST_F(UIManagerTest, VisibilityTestsCompareExactClassesAndFindAcceptsSubclasses) {
    EXPECT_FALSE(Manager().IsAnyPopupVisible());
    // A subclass of the popup asked for below: the visibility test compares exact classes and says
    // no for the base, while FindPopup accepts the subclass.
    const auto sub = OpenPopup<UIPopupTestSub>();
    // Hiding the popup does not take it off the opened list, and that list decides the answers
    // that follow, including which overlay is on top.
    sub->SetVisibility(false);
    EXPECT_TRUE(Manager().IsAnyPopupVisible()) << "an inactive opened popup counts";
    EXPECT_FALSE(Manager().IsAnyPopupVisibleOf<UIPopupTest>());
    EXPECT_TRUE(Manager().IsAnyPopupVisibleOf<UIPopupTestSub>());
    EXPECT_EQ(Manager().FindPopup<UIPopupTest>(), sub);
    EXPECT_FALSE(Manager().IsAnyWindowVisible());
    EXPECT_TRUE(Manager().IsPopupOnTop(*sub));
    EXPECT_EQ(Manager().GetTopOverlay(), sub);
}

TEST_F(UIManagerTest, PopupsCloseOnATapOutsideTheirTarget) {
    // The default screen is 1080 x 1920; popups are 800 x 800 at the centre, the panel 400 x 400.
    constexpr Platform::Vector2 InPanel{540, 960};
    // The popup spans x from 140 to 940 and the panel from 340 to 740, so x = 840 lies inside the
    // popup but outside the panel. Outside has y = 200, beyond the popup's range of 560 to 1360.
    constexpr Platform::Vector2 InPopup{540 + 300, 960};
    constexpr Platform::Vector2 Outside{540, 200};
    const auto sticky = OpenPopup<UIPopupTestSticky>();
    Tap(Outside);
    EXPECT_EQ(Manager().GetActivePopup(), sticky);

    // This popup's target is its inner panel, so a tap at InPanel keeps it open and one at InPopup
    // closes it, although that point is still within the popup.
    const auto panel = OpenPopup<UIPopupTestPanel>();
    Tap(InPanel);
    EXPECT_EQ(Manager().GetActivePopup(), panel);
    Tap(InPopup);
    EXPECT_EQ(Manager().GetActivePopup(), sticky);

    // Only the top one closes.
    const auto lower = OpenPopup<UIPopupTest>();
    const auto upper = OpenPopup<UIPopupTest>();
    // The tap is outside both popups, but one tap closes one popup, so the lower one becomes the
    // active one.
    Tap(Outside);
    EXPECT_EQ(Manager().GetActivePopup(), lower);
}

TEST_F(UIManagerTest, TheEventsAndTheTraceCarryTheOpenAndTheClose) {
    Platform::TraceLog& trace = Engine().Trace();
    // Opening the fixture may already have written trace lines, so only those after this count are
    // compared.
    const size_t before = trace.Lines().size();
    auto setup = NewSetup();
    setup->AnalyticsMetadata = Client::AnalyticsOverlayMetadata::WithWindowName("test");
    const Client::AnalyticsOverlayMetadata* seen = nullptr;
    const auto token = Manager().OnPopupActivated.Subscribe(
        [&seen](UIOverlayBase&, const Client::AnalyticsOverlayMetadata* metadata) { seen = metadata; });
    const auto popup = OpenPopup<UIPopupTest>(setup);
    // Compares addresses: the event passes the metadata held in the setup itself, not a copy. The
    // pointer is therefore good only as long as the setup lives.
    EXPECT_EQ(seen, &*setup->AnalyticsMetadata);
    popup->Close();
    Manager().OnPopupActivated.Unsubscribe(token);
    std::vector<std::string> lines;
    for (size_t i = before; i < trace.Lines().size(); ++i) lines.push_back(trace.Lines()[i].ToString());
    // No frame runs between opening and closing, so both lines carry the same frame number and one
    // prefix serves for both.
    const std::string frame = "[" + std::to_string(Platform::Time::FrameCount()) + "] ";
    EXPECT_EQ(lines, (std::vector<std::string>{frame + "ui: open UIPopupTest", frame + "ui: close UIPopupTest"}));
}

// Counts the back presses that reach it, which tells this element apart from others that may take
// a press.
class SpecialBack : public Client::UIBackBaseSpecial {
public:
    int Handled = 0;
    void HandleBack() override { ++Handled; }
};

TEST_F(UIManagerTest, SpecialBackElementsAreHeldWeaklyAndOnce) {
    EXPECT_FALSE(Manager().TryHandleBackElement());
    auto& node = Engine().CreateNode("Special");
    auto element = std::make_shared<SpecialBack>();
    Engine().AddComponent(node, element);
    // Hidden and shown again after AddComponent has already put it on the stack, to see whether it
    // is entered twice.
    element->SetVisibility(false);
    element->SetVisibility(true);  // shown twice: on the stack once
    element->SetVisibility(false);  // a hidden element still takes the press
    EXPECT_TRUE(Manager().TryHandleBackElement());
    EXPECT_EQ(element->Handled, 1);
    // Handling a press takes the element off the stack, so a second press finds nothing. This also
    // shows that there was no double entry.
    EXPECT_FALSE(Manager().TryHandleBackElement());

    auto& goneNode = Engine().CreateNode("Gone");
    Engine().AddComponent(goneNode, std::make_shared<SpecialBack>());
    // Showing the element again puts it back, above "Gone". With "Later" added next, the stack
    // from the bottom is Gone, element, Later.
    element->SetVisibility(true);
    auto& laterNode = Engine().CreateNode("Later");
    Engine().AddComponent(laterNode, std::make_shared<SpecialBack>());
    Engine().Destroy(laterNode);
    // The destruction is carried out when the frame ends; until then the entry for "Later" would
    // still be alive and take the press.
    RunFrames(1);
    EXPECT_TRUE(Manager().TryHandleBackElement()) << "the destroyed one is skipped";
    EXPECT_EQ(element->Handled, 2);
    EXPECT_TRUE(Manager().TryHandleBackElement());  // "Gone" is alive still
    EXPECT_FALSE(Manager().TryHandleBackElement());
}

TEST_F(UIManagerTest, MarkerPopupsAreRecordedInOrder) {
    struct MarkerSetup {
        int Value;
    };
    // The marker has no view, so a setup of any simple type can be passed; it is stored with the
    // activation and read back through SetupAs with the same type.
    Manager().ActivatePopup<MarkerPopup>(MarkerSetup{1});
    Manager().ActivatePopup<MarkerPopup>(MarkerSetup{2});
    ASSERT_EQ(Manager().Activations().size(), 2U);
    EXPECT_EQ(Manager().Activations()[1].PopupName, "UiTests.MarkerPopup");
    EXPECT_EQ(Manager().Activations()[1].SetupAs<MarkerSetup>()->Value, 2);
    // Recording an activation opens nothing, so the list of opened popups stays empty.
    EXPECT_TRUE(Manager().OpenedPopups().empty());
}

}  // namespace
}  // namespace UiTests
