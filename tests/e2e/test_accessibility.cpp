// The real Project1 as assistive tools see it. The suite runs what a desktop session runs for
// them (a private session bus, the accessibility bus launcher and the registry it starts) beside
// a private Xvfb server, and reads and drives the program's accessible objects through the
// AT-SPI client library while xdotool drives its window.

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

class AccessibilityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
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
        // Listening before the program starts: the program asks the registry once at its start
        // which events anyone listens to.
        GListener = atspi_event_listener_new(OnEvent, nullptr, nullptr);
        for (const char* Type : {kValueChange, kFocusChange})
            atspi_event_listener_register(GListener, Type, nullptr);
    }

    static void TearDownTestSuite() {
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

    // The program with the toolkit's accessibility on, and its dialog as the tools see it.
    void SetUp() override {
        ASSERT_NE(GBuses, nullptr);
        FLog = TXServer::TempPath("project1-a11y.log");
        FPid = Spawn({PROJECT1_PATH},
                     {"DISPLAY=" + GServer->Display, "DBUS_SESSION_BUS_ADDRESS=" + GBuses->Address,
                      "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"},
                     FLog, {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"});
        ASSERT_GT(FPid, 0);
        FormWindow = Capture("timeout 20 xdotool search --sync --onlyvisible --name '^Form1$'");
        ASSERT_FALSE(FormWindow.empty()) << "no window titled Form1";
        FormWindow = FormWindow.substr(0, FormWindow.find('\n'));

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
        Form = ChildOf(App.get(), 0);
        ASSERT_NE(Form, nullptr);
        ASSERT_EQ(atspi_accessible_get_child_count(Form.get(), nullptr), 5);
        Label1 = ChildOf(Form.get(), 0);
        Slider = ChildOf(Form.get(), 2);
        Pump();
        GValueChanges.clear();
        GFocusGained.clear();
    }

    // Closing the window ends the program normally, and it printed nothing: no toolkit warning.
    void TearDown() override {
        Slider.reset();
        Label1.reset();
        Form.reset();
        App.reset();
        if (FPid <= 0)
            return;
        if (!FormWindow.empty())
            GServer->Close(FormWindow);
        int ExitStatus = -1;
        const bool Ended = WaitFor([&] { return waitpid(FPid, &ExitStatus, WNOHANG) == FPid; });
        if (!Ended)
            Stop(FPid);
        EXPECT_TRUE(Ended) << "closing the window did not end the program";
        EXPECT_TRUE(WIFEXITED(ExitStatus) && WEXITSTATUS(ExitStatus) == 0);
        EXPECT_EQ(ReadFile(FLog), "");
    }

    void ClickIncreaseHalf() {
        std::string X, Y;
        std::istringstream In(Capture("xdotool getwindowgeometry --shell " + FormWindow));
        for (std::string Line; std::getline(In, Line);) {
            if (Line.rfind("X=", 0) == 0)
                X = std::to_string(std::stoi(Line.substr(2)) + IncreaseX);
            if (Line.rfind("Y=", 0) == 0)
                Y = std::to_string(std::stoi(Line.substr(2)) + IncreaseY);
        }
        Xdotool("mousemove " + X + " " + Y + " click 1");
    }

    pid_t FPid = -1;
    std::string FLog;
    std::string FormWindow;
    TRef<AtspiAccessible> App, Form, Label1, Slider;
};

TEST_F(AccessibilityTest, Form1IsADialogOfLabelsASliderAndCheckBoxes) {
    EXPECT_EQ(atspi_accessible_get_role(Form.get(), nullptr), ATSPI_ROLE_DIALOG);
    EXPECT_EQ(NameOf(Form.get()), "Form1");
    const AtspiRole Roles[] = {ATSPI_ROLE_LABEL, ATSPI_ROLE_LABEL, ATSPI_ROLE_SLIDER,
                               ATSPI_ROLE_CHECK_BOX, ATSPI_ROLE_CHECK_BOX};
    for (int I = 0; I < 5; ++I) {
        TRef<AtspiAccessible> Child = ChildOf(Form.get(), I);
        EXPECT_EQ(atspi_accessible_get_role(Child.get(), nullptr), Roles[I]) << I;
        TRef<AtspiAccessible> Parent(atspi_accessible_get_parent(Child.get(), nullptr));
        EXPECT_EQ(NameOf(Parent.get()), "Form1") << I;
    }
    EXPECT_EQ(NameOf(Label1.get()), "Label1");
}

TEST_F(AccessibilityTest, SliderEdit1ReportsItsNameValueRangeAndStep) {
    EXPECT_EQ(atspi_accessible_get_role(Slider.get(), nullptr), ATSPI_ROLE_SLIDER);
    EXPECT_EQ(NameOf(Slider.get()), "SliderEdit1");
    const TValueReport Value = ValueOf(Slider.get());
    EXPECT_EQ(Value.Current, 0);
    EXPECT_EQ(Value.Minimum, -128);
    EXPECT_EQ(Value.Maximum, 127);
    EXPECT_EQ(Value.Increment, 1);
    // No tab stop, yet a press focuses it; the focus starts on CheckBox1.
    EXPECT_TRUE(HasState(Slider.get(), ATSPI_STATE_FOCUSABLE));
    EXPECT_FALSE(HasState(Slider.get(), ATSPI_STATE_FOCUSED));
}

// A value set by a tool goes through the control's setter: clamped into the range, announced,
// and OnChange writes it into Label1.
TEST_F(AccessibilityTest, AValueSetThroughTheToolReachesLabel1) {
    TRef<AtspiValue> Value(atspi_accessible_get_value_iface(Slider.get()));
    ASSERT_NE(Value, nullptr);
    ASSERT_TRUE(atspi_value_set_current_value(Value.get(), 300, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return NameOf(Label1.get()) == "127"; })) << NameOf(Label1.get());
    EXPECT_EQ(ValueOf(Slider.get()).Current, 127);
    EXPECT_TRUE(PumpUntil([] { return !GValueChanges.empty(); }));

    ASSERT_TRUE(atspi_value_set_current_value(Value.get(), -5, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return NameOf(Label1.get()) == "-5"; })) << NameOf(Label1.get());
    EXPECT_TRUE(PumpUntil([] { return GValueChanges.size() == 2; }));
    EXPECT_EQ(GValueChanges, (std::vector<std::string>{"SliderEdit1", "SliderEdit1"}));
}

TEST_F(AccessibilityTest, ASpinClickIsAnnouncedAsAValueChangeAndAFocusChange) {
    ClickIncreaseHalf();
    EXPECT_TRUE(PumpUntil([] { return !GValueChanges.empty(); })) << "no value change heard";
    EXPECT_EQ(GValueChanges, std::vector<std::string>{"SliderEdit1"});
    EXPECT_EQ(ValueOf(Slider.get()).Current, 1);
    EXPECT_TRUE(PumpUntil([&] { return NameOf(Label1.get()) == "1"; })) << NameOf(Label1.get());
    // The press gave the control the focus, and the tools heard of it.
    EXPECT_TRUE(PumpUntil([&] { return HasState(Slider.get(), ATSPI_STATE_FOCUSED); }));
    EXPECT_TRUE(PumpUntil([] {
        return std::find(GFocusGained.begin(), GFocusGained.end(), "SliderEdit1") !=
               GFocusGained.end();
    }));
}

} // namespace
