// SPDX-License-Identifier: MIT
// The real Project1, a Qt program using the slider-edit widget library, and the Qt Quick example of
// the QML module, as assistive tools see them. The suite runs what a desktop session runs for them
// (a private session bus, the accessibility bus launcher and the registry it starts) beside a
// private Xvfb server, and reads and drives the programs' accessible objects through the AT-SPI
// client library while xdotool drives their windows.

#include <gtest/gtest.h>

#include <atspi/atspi.h>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/E2e.h"

namespace {

using namespace e2e;

// The increasing spin half of the form's control, in the form's client coordinates.
constexpr int IncreaseX = 24 + 175;
constexpr int IncreaseY = 48 + 28;

// The buses of a desktop session: a session bus and, announced on it, the accessibility bus with
// its registry. They all run in one process group, which ends as a whole; the test process is
// their reaper, so none is left behind when a parent goes first.
class TSessionBuses {
public:
    bool Start(const std::string& Display, const std::string& Runtime) {
        int Fds[2];
        if (pipe(Fds) != 0)
            return false;
        const std::string Folder = TXServer::TempPath("bus");
        mkdir(Folder.c_str(), 0700);
        FGroup =
            Spawn({"dbus-daemon", "--session", "--nofork", "--address=unix:dir=" + Folder,
                   "--print-address=" + std::to_string(Fds[1])},
                  {"XDG_RUNTIME_DIR=" + Runtime}, TXServer::TempPath("session-bus.log"), {}, 0);
        close(Fds[1]);
        char C;
        while (read(Fds[0], &C, 1) == 1 && C != '\n')
            Address += C;
        close(Fds[0]);
        if (FGroup <= 0 || Address.empty())
            return false;
        const pid_t Launcher = Spawn({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"},
                                     {"DBUS_SESSION_BUS_ADDRESS=" + Address, "DISPLAY=" + Display,
                                      "XDG_RUNTIME_DIR=" + Runtime},
                                     TXServer::TempPath("a11y-bus.log"), {}, FGroup);
        const std::string Query =
            "dbus-send --bus='" + Address +
            "' --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner "
            "string:org.a11y.Bus 2>/dev/null";
        return Launcher > 0 &&
               WaitFor([&] { return Capture(Query).find("boolean true") != std::string::npos; });
    }

    ~TSessionBuses() {
        if (FGroup <= 0)
            return;
        kill(-FGroup, SIGTERM);
        const auto Gone = [this] {
            while (waitpid(-FGroup, nullptr, WNOHANG) > 0) {
            }
            return kill(-FGroup, 0) != 0;
        };
        if (!WaitFor(Gone)) {
            kill(-FGroup, SIGKILL);
            WaitFor(Gone);
        }
    }

    std::string Address;

private:
    pid_t FGroup = -1;
};

struct TUnref {
    void operator()(void* Object) const {
        if (Object != nullptr)
            g_object_unref(Object);
    }
};
template <typename T> using TRef = std::unique_ptr<T, TUnref>;

std::string NameOf(AtspiAccessible* Object) {
    gchar* Name = atspi_accessible_get_name(Object, nullptr);
    std::string Result = Name != nullptr ? Name : "";
    g_free(Name);
    return Result;
}

TRef<AtspiAccessible> ChildOf(AtspiAccessible* Object, int Index) {
    return TRef<AtspiAccessible>(atspi_accessible_get_child_at_index(Object, Index, nullptr));
}

bool HasState(AtspiAccessible* Object, AtspiStateType State) {
    TRef<AtspiStateSet> States(atspi_accessible_get_state_set(Object));
    return States != nullptr && atspi_state_set_contains(States.get(), State);
}

// What a value interface reports, or NaN without one.
struct TValueReport {
    double Current = NAN;
    double Minimum = NAN;
    double Maximum = NAN;
    double Increment = NAN;
};
TValueReport ValueOf(AtspiAccessible* Object) {
    TValueReport Report;
    TRef<AtspiValue> Value(atspi_accessible_get_value_iface(Object));
    if (Value == nullptr)
        return Report;
    Report.Current = atspi_value_get_current_value(Value.get(), nullptr);
    Report.Minimum = atspi_value_get_minimum_value(Value.get(), nullptr);
    Report.Maximum = atspi_value_get_maximum_value(Value.get(), nullptr);
    Report.Increment = atspi_value_get_minimum_increment(Value.get(), nullptr);
    return Report;
}

// Lets the client library handle what arrived from the buses: events, and the registry's news.
void Pump() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

bool PumpUntil(const std::function<bool()>& Condition) {
    return WaitFor([&] {
        Pump();
        return Condition();
    });
}

// What the client hears: value changes, and objects gaining the focus, each by the name of the
// object that announced it.
const char* const kValueChange = "object:property-change:accessible-value";
const char* const kFocusChange = "object:state-changed:focused";
std::vector<std::string> GValueChanges;
std::vector<std::string> GFocusGained;

void OnEvent(AtspiEvent* Event, void* /*UserData*/) {
    const std::string Source = Event->source != nullptr ? NameOf(Event->source) : "";
    if (std::string(Event->type) == kValueChange)
        GValueChanges.push_back(Source);
    else if (Event->detail1 == 1)
        GFocusGained.push_back(Source);
    g_boxed_free(ATSPI_TYPE_EVENT, Event);
}

std::unique_ptr<TXServer> GServer;
std::unique_ptr<TSessionBuses> GBuses;
AtspiEventListener* GListener = nullptr;

// The buses and the client library, once for the whole program: the client library cannot be
// started again once it has ended.
class TAccessibilityEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The bus launcher's own children outlive it for a moment when it ends: they come to
        // the test, which reaps them.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        GServer = std::make_unique<TXServer>();
        if (!GServer->Start())
            GTEST_FAIL() << "Xvfb did not start";
        const std::string Runtime = TXServer::TempPath("runtime-a11y");
        mkdir(Runtime.c_str(), 0700);
        GBuses = std::make_unique<TSessionBuses>();
        if (!GBuses->Start(GServer->Display, Runtime))
            GTEST_FAIL() << "the session bus or the accessibility bus did not start";
        // The client finds the accessibility bus through the session bus, as tools do.
        setenv("DISPLAY", GServer->Display.c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", GBuses->Address.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", Runtime.c_str(), 1);
        atspi_init();
        // Listening before the programs start: a program asks the registry once at its start
        // which events anyone listens to.
        GListener = atspi_event_listener_new(OnEvent, nullptr, nullptr);
        for (const char* Type : {kValueChange, kFocusChange})
            atspi_event_listener_register(GListener, Type, nullptr);
    }

    void TearDown() override {
        if (GListener != nullptr) {
            for (const char* Type : {kValueChange, kFocusChange})
                atspi_event_listener_deregister(GListener, Type, nullptr);
            g_object_unref(GListener);
            GListener = nullptr;
            atspi_exit();
        }
        GBuses.reset();
        GServer.reset();
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new TAccessibilityEnvironment);

// A program under test on the buses, found by its window's title.
class AccessibilityTest : public ::testing::Test {
protected:
    // Starts the program with the toolkit's accessibility on, and Environment besides, and finds
    // its top-level window as the tools see it.
    void Launch(const std::vector<std::string>& Command, const std::string& Title,
                const std::vector<std::string>& Environment = {}) {
        ASSERT_NE(GBuses, nullptr);
        FLog = TXServer::TempPath("a11y-program.log");
        std::vector<std::string> Variables = {"DISPLAY=" + GServer->Display,
                                              "DBUS_SESSION_BUS_ADDRESS=" + GBuses->Address,
                                              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
        Variables.insert(Variables.end(), Environment.begin(), Environment.end());
        FPid = Spawn(Command, Variables, FLog, {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"});
        ASSERT_GT(FPid, 0);
        Window = Capture("timeout 20 xdotool search --sync --onlyvisible --name '^" + Title + "$'");
        ASSERT_FALSE(Window.empty()) << "no window titled " << Title;
        Window = Window.substr(0, Window.find('\n'));

        TRef<AtspiAccessible> Desktop(atspi_get_desktop(0));
        ASSERT_TRUE(PumpUntil([&] {
            const int Count = atspi_accessible_get_child_count(Desktop.get(), nullptr);
            for (int I = 0; I < Count && App == nullptr; ++I) {
                TRef<AtspiAccessible> Candidate = ChildOf(Desktop.get(), I);
                if (Candidate != nullptr && static_cast<pid_t>(atspi_accessible_get_process_id(
                                                Candidate.get(), nullptr)) == FPid)
                    App = std::move(Candidate);
            }
            return App != nullptr && atspi_accessible_get_child_count(App.get(), nullptr) > 0;
        })) << "the program did not appear on the accessibility bus";
        // Every question goes to the program: names change as the labels do.
        atspi_accessible_set_cache_mask(App.get(), ATSPI_CACHE_NONE);
        Top = ChildOf(App.get(), 0);
        ASSERT_NE(Top, nullptr);
    }

    // Closing the window ends the program normally, and it printed nothing: no toolkit warning.
    void TearDown() override {
        Held.clear();
        Top.reset();
        App.reset();
        if (FPid <= 0)
            return;
        if (!Window.empty())
            GServer->Close(Window);
        int ExitStatus = -1;
        const bool Ended = WaitFor([&] { return waitpid(FPid, &ExitStatus, WNOHANG) == FPid; });
        if (!Ended)
            Stop(FPid);
        EXPECT_TRUE(Ended) << "closing the window did not end the program";
        EXPECT_TRUE(WIFEXITED(ExitStatus) && WEXITSTATUS(ExitStatus) == 0);
        EXPECT_EQ(ReadFile(FLog), "");
    }

    // Clicks at a point of the window's client area.
    void Click(int X, int Y) {
        std::string ScreenX, ScreenY;
        std::istringstream In(Capture("xdotool getwindowgeometry --shell " + Window));
        for (std::string Line; std::getline(In, Line);) {
            if (Line.rfind("X=", 0) == 0)
                ScreenX = std::to_string(std::stoi(Line.substr(2)) + X);
            if (Line.rfind("Y=", 0) == 0)
                ScreenY = std::to_string(std::stoi(Line.substr(2)) + Y);
        }
        Xdotool("mousemove " + ScreenX + " " + ScreenY + " click 1");
    }

    // A child of the top-level window, kept until the test ends.
    AtspiAccessible* Child(int Index) {
        Held.push_back(ChildOf(Top.get(), Index));
        return Held.back().get();
    }

    pid_t FPid = -1;
    std::string FLog;
    std::string Window;
    TRef<AtspiAccessible> App, Top;
    std::vector<TRef<AtspiAccessible>> Held;
};

class Project1Accessibility : public AccessibilityTest {
protected:
    void SetUp() override {
        Launch({PROJECT1_PATH}, "Form1");
        ASSERT_EQ(atspi_accessible_get_child_count(Top.get(), nullptr), 5);
        Form = Top.get();
        Label1 = Child(0);
        Slider = Child(2);
        Pump();
        GValueChanges.clear();
        GFocusGained.clear();
    }

    void ClickIncreaseHalf() { Click(IncreaseX, IncreaseY); }

    AtspiAccessible* Form = nullptr;
    AtspiAccessible* Label1 = nullptr;
    AtspiAccessible* Slider = nullptr;
};

TEST_F(Project1Accessibility, Form1IsADialogOfLabelsASliderAndCheckBoxes) {
    EXPECT_EQ(atspi_accessible_get_role(Form, nullptr), ATSPI_ROLE_DIALOG);
    EXPECT_EQ(NameOf(Form), "Form1");
    const AtspiRole Roles[] = {ATSPI_ROLE_LABEL, ATSPI_ROLE_LABEL, ATSPI_ROLE_SLIDER,
                               ATSPI_ROLE_CHECK_BOX, ATSPI_ROLE_CHECK_BOX};
    for (int I = 0; I < 5; ++I) {
        TRef<AtspiAccessible> Child = ChildOf(Form, I);
        EXPECT_EQ(atspi_accessible_get_role(Child.get(), nullptr), Roles[I]) << I;
        TRef<AtspiAccessible> Parent(atspi_accessible_get_parent(Child.get(), nullptr));
        EXPECT_EQ(NameOf(Parent.get()), "Form1") << I;
    }
    EXPECT_EQ(NameOf(Label1), "Label1");
}

TEST_F(Project1Accessibility, SliderEdit1ReportsItsNameValueRangeAndStep) {
    EXPECT_EQ(atspi_accessible_get_role(Slider, nullptr), ATSPI_ROLE_SLIDER);
    EXPECT_EQ(NameOf(Slider), "SliderEdit1");
    const TValueReport Value = ValueOf(Slider);
    EXPECT_EQ(Value.Current, 0);
    EXPECT_EQ(Value.Minimum, -128);
    EXPECT_EQ(Value.Maximum, 127);
    EXPECT_EQ(Value.Increment, 1);
    // No tab stop, yet a press focuses it; the focus starts on CheckBox1.
    EXPECT_TRUE(HasState(Slider, ATSPI_STATE_FOCUSABLE));
    EXPECT_FALSE(HasState(Slider, ATSPI_STATE_FOCUSED));
}

// A value set by a tool goes through the control's setter: clamped into the range, announced,
// and OnChange writes it into Label1.
TEST_F(Project1Accessibility, AValueSetThroughTheToolReachesLabel1) {
    TRef<AtspiValue> Value(atspi_accessible_get_value_iface(Slider));
    ASSERT_NE(Value, nullptr);
    ASSERT_TRUE(atspi_value_set_current_value(Value.get(), 300, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return NameOf(Label1) == "127"; })) << NameOf(Label1);
    EXPECT_EQ(ValueOf(Slider).Current, 127);
    EXPECT_TRUE(PumpUntil([] { return !GValueChanges.empty(); }));

    ASSERT_TRUE(atspi_value_set_current_value(Value.get(), -5, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return NameOf(Label1) == "-5"; })) << NameOf(Label1);
    EXPECT_TRUE(PumpUntil([] { return GValueChanges.size() == 2; }));
    EXPECT_EQ(GValueChanges, (std::vector<std::string>{"SliderEdit1", "SliderEdit1"}));
}

TEST_F(Project1Accessibility, ASpinClickIsAnnouncedAsAValueChangeAndAFocusChange) {
    ClickIncreaseHalf();
    EXPECT_TRUE(PumpUntil([] { return !GValueChanges.empty(); })) << "no value change heard";
    EXPECT_EQ(GValueChanges, std::vector<std::string>{"SliderEdit1"});
    EXPECT_EQ(ValueOf(Slider).Current, 1);
    EXPECT_TRUE(PumpUntil([&] { return NameOf(Label1) == "1"; })) << NameOf(Label1);
    // The press gave the control the focus, and the tools heard of it.
    EXPECT_TRUE(PumpUntil([&] { return HasState(Slider, ATSPI_STATE_FOCUSED); }));
    EXPECT_TRUE(PumpUntil([] {
        return std::find(GFocusGained.begin(), GFocusGained.end(), "SliderEdit1") !=
               GFocusGained.end();
    }));
}

// The first of Root's descendants with Name, depth first; nullptr when none has it.
TRef<AtspiAccessible> FindByName(AtspiAccessible* Root, const std::string& Name) {
    const int Count = atspi_accessible_get_child_count(Root, nullptr);
    for (int I = 0; I < Count; ++I) {
        TRef<AtspiAccessible> Child = ChildOf(Root, I);
        if (Child == nullptr)
            continue;
        if (NameOf(Child.get()) == Name)
            return Child;
        if (TRef<AtspiAccessible> Found = FindByName(Child.get(), Name))
            return Found;
    }
    return nullptr;
}

// The example program of the widget library: two slider-edits named "Level" and "Level, upright",
// a spin box and a label, all showing one value in -100..100.
class WidgetAccessibility : public AccessibilityTest {
protected:
    void SetUp() override {
        Launch({EXAMPLE_PATH}, "Slider-edit example");
        Held.push_back(FindByName(Top.get(), "Level"));
        Level = Held.back().get();
        Held.push_back(FindByName(Top.get(), "Level, upright"));
        Upright = Held.back().get();
        ASSERT_NE(Level, nullptr);
        ASSERT_NE(Upright, nullptr);
        Pump();
        GValueChanges.clear();
        GFocusGained.clear();
    }

    AtspiAccessible* Level = nullptr;
    AtspiAccessible* Upright = nullptr;
};

TEST_F(WidgetAccessibility, EachWidgetIsOneSliderOfTheDialogNamedByItsAccessibleName) {
    EXPECT_EQ(atspi_accessible_get_role(Top.get(), nullptr), ATSPI_ROLE_DIALOG);
    for (AtspiAccessible* Slider : {Level, Upright}) {
        SCOPED_TRACE(NameOf(Slider));
        EXPECT_EQ(atspi_accessible_get_role(Slider, nullptr), ATSPI_ROLE_SLIDER);
        // Nothing inside it; it lies in the dialog, on the page the dialog scrolls.
        EXPECT_EQ(atspi_accessible_get_child_count(Slider, nullptr), 0);
        TRef<AtspiAccessible> Parent(atspi_accessible_get_parent(Slider, nullptr));
        for (int Up = 0; Up < 4 && Parent.get() != nullptr &&
                         atspi_accessible_get_role(Parent.get(), nullptr) != ATSPI_ROLE_DIALOG;
             ++Up)
            Parent = TRef<AtspiAccessible>(atspi_accessible_get_parent(Parent.get(), nullptr));
        ASSERT_NE(Parent.get(), nullptr);
        EXPECT_EQ(atspi_accessible_get_role(Parent.get(), nullptr), ATSPI_ROLE_DIALOG);
        const TValueReport Value = ValueOf(Slider);
        EXPECT_EQ(Value.Current, 0);
        EXPECT_EQ(Value.Minimum, -100);
        EXPECT_EQ(Value.Maximum, 100);
        EXPECT_EQ(Value.Increment, 1);
        EXPECT_TRUE(HasState(Slider, ATSPI_STATE_FOCUSABLE));
    }
}

// A value a tool sets is the program's: its other widgets follow, and the tools hear every
// change of both editors.
TEST_F(WidgetAccessibility, AValueSetByAToolReachesTheProgramAndEveryChangeIsHeard) {
    TRef<AtspiValue> Value(atspi_accessible_get_value_iface(Level));
    ASSERT_NE(Value, nullptr);
    ASSERT_TRUE(atspi_value_set_current_value(Value.get(), 30, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return ValueOf(Upright).Current == 30; }));
    EXPECT_TRUE(PumpUntil([&] { return FindByName(Top.get(), "Level: 30") != nullptr; }));
    EXPECT_TRUE(PumpUntil([] { return GValueChanges.size() >= 2; }));
    EXPECT_NE(std::find(GValueChanges.begin(), GValueChanges.end(), "Level"), GValueChanges.end());
    EXPECT_NE(std::find(GValueChanges.begin(), GValueChanges.end(), "Level, upright"),
              GValueChanges.end());

    // A press of the "0" button at the vertical editor's bottom left is heard too, with the
    // focus it takes.
    GValueChanges.clear();
    TRef<AtspiComponent> Component(atspi_accessible_get_component_iface(Upright));
    ASSERT_NE(Component, nullptr);
    AtspiRect* Extents =
        atspi_component_get_extents(Component.get(), ATSPI_COORD_TYPE_SCREEN, nullptr);
    ASSERT_NE(Extents, nullptr);
    const std::string X = std::to_string(Extents->x + 8);
    const std::string Y = std::to_string(Extents->y + Extents->height - 9);
    g_free(Extents);
    Xdotool("mousemove " + X + " " + Y + " click 1");
    EXPECT_TRUE(PumpUntil([&] { return ValueOf(Level).Current == 0; }));
    EXPECT_TRUE(PumpUntil([&] { return HasState(Upright, ATSPI_STATE_FOCUSED); }));
    EXPECT_TRUE(PumpUntil([] {
        return std::find(GFocusGained.begin(), GFocusGained.end(), "Level, upright") !=
               GFocusGained.end();
    }));
}

#ifdef QUICK_EXAMPLE_PATH
// The Qt Quick example of the QML module: two slider-edits named "Level" and "Gain", a spin box
// and a label, all showing one value in -100..100.
class QuickAccessibility : public AccessibilityTest {
protected:
    void SetUp() override {
        std::vector<std::string> Environment = {"QML_IMPORT_PATH=" QML_IMPORT_DIR,
                                                "QT_QUICK_BACKEND=software"};
#ifdef QUICK_EXAMPLE_LEAKS_UNCHECKED
        Environment.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
#endif
        Launch({QUICK_EXAMPLE_PATH}, "Slider-edit in Qt Quick", Environment);
        Held.push_back(FindByName(Top.get(), "Level"));
        Level = Held.back().get();
        Held.push_back(FindByName(Top.get(), "Gain"));
        Gain = Held.back().get();
        ASSERT_NE(Level, nullptr);
        ASSERT_NE(Gain, nullptr);
        Pump();
        GValueChanges.clear();
        GFocusGained.clear();
    }

    AtspiAccessible* Level = nullptr;
    AtspiAccessible* Gain = nullptr;
};

TEST_F(QuickAccessibility, EachItemIsOneSliderNamedByAccessibleNameWithItsValueRangeAndStep) {
    for (AtspiAccessible* Slider : {Level, Gain}) {
        SCOPED_TRACE(NameOf(Slider));
        EXPECT_EQ(atspi_accessible_get_role(Slider, nullptr), ATSPI_ROLE_SLIDER);
        const TValueReport Value = ValueOf(Slider);
        EXPECT_EQ(Value.Current, 0);
        EXPECT_EQ(Value.Minimum, -100);
        EXPECT_EQ(Value.Maximum, 100);
        EXPECT_EQ(Value.Increment, 1);
        EXPECT_TRUE(HasState(Slider, ATSPI_STATE_FOCUSABLE));
    }
}

// A value a tool sets reaches the item's value, the rest of the window follows, and the tools
// hear every change of both editors.
TEST_F(QuickAccessibility, AValueSetByAToolReachesTheProgramAndEveryChangeIsHeard) {
    TRef<AtspiValue> Value(atspi_accessible_get_value_iface(Gain));
    ASSERT_NE(Value, nullptr);
    ASSERT_TRUE(atspi_value_set_current_value(Value.get(), 30, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return ValueOf(Gain).Current == 30; }));
    EXPECT_TRUE(PumpUntil([&] { return ValueOf(Level).Current == 30; }));
    EXPECT_TRUE(PumpUntil([&] { return FindByName(Top.get(), "Level: 30") != nullptr; }));
    EXPECT_TRUE(PumpUntil([] { return GValueChanges.size() >= 2; }));
    EXPECT_NE(std::find(GValueChanges.begin(), GValueChanges.end(), "Level"), GValueChanges.end());
    EXPECT_NE(std::find(GValueChanges.begin(), GValueChanges.end(), "Gain"), GValueChanges.end());
}
#endif

} // namespace
