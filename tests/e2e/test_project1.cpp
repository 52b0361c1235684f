// SPDX-License-Identifier: MIT
// The real Project1 in a private Xvfb server, driven by xdotool; what it shows is read back from
// the server's screen.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/E2e.h"

namespace {

using namespace e2e;

// Points of the form's client area (the control sits at (24, 48), 201 x 36).
struct TPoint {
    int X;
    int Y;
};
struct TArea {
    int X;
    int Y;
    int W;
    int H;
};
constexpr TArea Label1Area{80, 8, 80, 20};
constexpr TArea Label2Area{128, 144, 110, 20};
constexpr TArea SliderArea{24, 48, 201, 36};
constexpr TArea CheckBox1Box{48, 104, 20, 25};
constexpr TArea CheckBox2Box{48, 144, 20, 25};
constexpr TArea CheckBox1Whole{48, 104, 137, 25};
constexpr TArea CheckBox2Whole{48, 144, 57, 25};
constexpr TPoint IncreaseHalf{24 + 175, 48 + 28};
constexpr TPoint ResetButton{24 + 10, 48 + 9};
constexpr TPoint Track{24 + 100, 48 + 20};
constexpr TPoint CheckBox1Point{48 + 8, 104 + 12};
constexpr TPoint CheckBox2Point{48 + 8, 144 + 12};

std::unique_ptr<TXServer> GServer;

class Project1Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        GServer = std::make_unique<TXServer>();
        if (!GServer->Start())
            GTEST_FAIL() << "Xvfb did not start";
        setenv("DISPLAY", GServer->Display.c_str(), 1);
    }
    static void TearDownTestSuite() { GServer.reset(); }

    void SetUp() override { Launch({}); }
    void TearDown() override { Quit(); }

    // Starts the program with Env added to the environment; scale factors come only from Env.
    // With Arguments, the program gets those and finds the server in them rather than in
    // DISPLAY.
    void Launch(const std::vector<std::string>& Env,
                const std::vector<std::string>& Arguments = {}) {
        ASSERT_NE(GServer, nullptr);
        const std::string Runtime = TXServer::TempPath("runtime");
        mkdir(Runtime.c_str(), 0700);
        FLog = TXServer::TempPath("project1.log");
        std::vector<std::string> Environment = {"XDG_RUNTIME_DIR=" + Runtime};
        if (Arguments.empty())
            Environment.push_back("DISPLAY=" + GServer->Display);
        Environment.insert(Environment.end(), Env.begin(), Env.end());
        std::vector<std::string> Command = {PROJECT1_PATH};
        Command.insert(Command.end(), Arguments.begin(), Arguments.end());
        FPid = Spawn(Command, Environment, FLog,
                     {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
                      "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY"});
        ASSERT_GT(FPid, 0);
        FormWindow = Capture("timeout 20 xdotool search --sync --onlyvisible --name '^Form1$'");
        ASSERT_FALSE(FormWindow.empty()) << "no window titled Form1";
        FormWindow = FormWindow.substr(0, FormWindow.find('\n'));
        ReadGeometry();
        // The first paint has happened once the control's area is no longer blank.
        WaitFor([this] { return !Uniform(Shot(SliderArea)); });
    }

    // Closing the window ends the program normally (a sanitizer build checks for leaks then).
    void Quit() {
        if (FPid <= 0)
            return;
        if (FormWindow.empty()) {
            Stop(FPid);
            FPid = -1;
            return;
        }
        GServer->Close(FormWindow);
        int ExitStatus = -1;
        const bool Ended = WaitFor([&] { return waitpid(FPid, &ExitStatus, WNOHANG) == FPid; });
        if (!Ended)
            Stop(FPid);
        FPid = -1;
        EXPECT_TRUE(Ended) << "closing the window did not end the program";
        EXPECT_TRUE(WIFEXITED(ExitStatus) && WEXITSTATUS(ExitStatus) == 0);
        // The program writes nothing of its own: any output is a toolkit warning.
        EXPECT_EQ(ReadFile(FLog), "");
    }

    void ReadGeometry() {
        std::istringstream In(Capture("xdotool getwindowgeometry --shell " + FormWindow));
        std::string Line;
        while (std::getline(In, Line)) {
            const auto Eq = Line.find('=');
            if (Eq == std::string::npos)
                continue;
            const int Value = std::atoi(Line.c_str() + Eq + 1);
            const std::string Key = Line.substr(0, Eq);
            if (Key == "X")
                Origin.X = Value;
            else if (Key == "Y")
                Origin.Y = Value;
            else if (Key == "WIDTH")
                Size.X = Value;
            else if (Key == "HEIGHT")
                Size.Y = Value;
        }
    }

    // Areas and points are logical pixels of the form's client area; the screen shows each as a
    // Scale x Scale block.
    std::vector<uint32_t> Shot(TArea A) const {
        return GServer->Grab(Origin.X + A.X * Scale, Origin.Y + A.Y * Scale, A.W * Scale,
                             A.H * Scale);
    }
    static bool Uniform(const std::vector<uint32_t>& Pixels) {
        for (uint32_t P : Pixels)
            if (P != Pixels.front())
                return false;
        return true;
    }
    // Waits until the area no longer looks as Before.
    bool Changes(TArea A, const std::vector<uint32_t>& Before) const {
        return WaitFor([&] { return Shot(A) != Before; });
    }

    std::string At(TPoint P) const {
        return std::to_string(Origin.X + P.X * Scale) + " " +
               std::to_string(Origin.Y + P.Y * Scale);
    }
    void ClickAt(TPoint P, int Button = 1) {
        Xdotool("mousemove " + At(P) + " click " + std::to_string(Button));
    }

    // The program's other windows (message boxes are titled with the application's title).
    std::vector<std::string> Boxes() const {
        std::vector<std::string> Ids;
        std::istringstream In(Capture("xdotool search --onlyvisible --name '^Project1$'"));
        for (std::string Id; std::getline(In, Id);)
            if (!Id.empty())
                Ids.push_back(Id);
        return Ids;
    }

    pid_t FPid = -1;
    std::string FLog;
    std::string FormWindow;
    TPoint Origin{0, 0};
    TPoint Size{0, 0};
    int Scale = 1; // device pixels per logical pixel
};

TEST_F(Project1Test, ShowsForm1WithAFixedClientAreaOf241By187) {
    EXPECT_EQ(Capture("xdotool getwindowname " + FormWindow), "Form1");
    EXPECT_EQ(Size.X, 241);
    EXPECT_EQ(Size.Y, 187);
    // A fixed frame: the window asks for the same minimum and maximum size.
    const std::string Hints = Capture("xprop -id " + FormWindow + " WM_NORMAL_HINTS");
    EXPECT_NE(Hints.find("minimum size: 241 by 187"), std::string::npos) << Hints;
    EXPECT_NE(Hints.find("maximum size: 241 by 187"), std::string::npos) << Hints;
    // Centred on the 1024 x 768 desktop.
    EXPECT_EQ(Origin.X, (1024 - 241) / 2);
    EXPECT_EQ(Origin.Y, (768 - 187) / 2);
}

TEST_F(Project1Test, FocusStartsOnCheckBox1AndSpaceTicksIt) {
    const auto Box1 = Shot(CheckBox1Box);
    const auto Box2 = Shot(CheckBox2Box);
    Xdotool("key space");
    EXPECT_TRUE(Changes(CheckBox1Box, Box1));
    EXPECT_EQ(Shot(CheckBox2Box), Box2);
    // Tab skips the control, which is no tab stop, and goes round to the other box.
    Xdotool("key Tab space");
    EXPECT_TRUE(Changes(CheckBox2Box, Box2));
}

// Focus moved by the keyboard is keyboard focus to the toolkit, so the style draws its focus
// cue: Tab takes it from CheckBox1 to CheckBox2 and the picture of both boxes changes.
TEST_F(Project1Test, TabMovesTheVisibleFocusCueToCheckBox2) {
    const auto Box1 = Shot(CheckBox1Whole);
    const auto Box2 = Shot(CheckBox2Whole);
    Xdotool("key Tab");
    EXPECT_TRUE(Changes(CheckBox2Whole, Box2));
    EXPECT_TRUE(Changes(CheckBox1Whole, Box1));
    // Shift+Tab brings it back.
    Xdotool("key shift+Tab");
    EXPECT_TRUE(WaitFor([&] { return Shot(CheckBox1Whole) == Box1; }));
    EXPECT_TRUE(WaitFor([&] { return Shot(CheckBox2Whole) == Box2; }));
}

TEST_F(Project1Test, SpinButtonClickChangesTheValueAndLabel1) {
    const auto Label = Shot(Label1Area);
    const auto Slider = Shot(SliderArea);
    ClickAt(IncreaseHalf);
    EXPECT_TRUE(Changes(Label1Area, Label));
    EXPECT_TRUE(Changes(SliderArea, Slider));
}

// The wheel over the control steps it without taking the focus: Space still ticks CheckBox1.
TEST_F(Project1Test, WheelOverTheControlStepsItAndLeavesTheFocus) {
    const auto Label = Shot(Label1Area);
    Xdotool("mousemove " + At(Track) + " click 4");
    EXPECT_TRUE(Changes(Label1Area, Label));
    const auto One = Shot(Label1Area);
    Xdotool("click 5 click 5");
    EXPECT_TRUE(Changes(Label1Area, One));
    const auto Box1 = Shot(CheckBox1Box);
    Xdotool("key space");
    EXPECT_TRUE(Changes(CheckBox1Box, Box1));
}

TEST_F(Project1Test, KeysReachTheControlAfterAClickGaveItTheFocus) {
    const auto Label = Shot(Label1Area);
    // A press on the "0" button while the value is 0 takes the focus and changes nothing.
    ClickAt(ResetButton);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Shot(Label1Area), Label);
    Xdotool("key Right");
    EXPECT_TRUE(Changes(Label1Area, Label));
    // The arrows stay with the control instead of moving the focus: Space no longer ticks
    // CheckBox1.
    const auto Box1 = Shot(CheckBox1Box);
    Xdotool("key Down space");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Shot(CheckBox1Box), Box1);
}

// A held key repeats as further key-downs: the value keeps stepping until the release, past
// the single step a press without repeats would make.
TEST_F(Project1Test, HeldArrowKeyKeepsStepping) {
    ClickAt(ResetButton);
    const auto Initial = Shot(Label1Area);
    Xdotool("key Right");
    ASSERT_TRUE(Changes(Label1Area, Initial));
    std::this_thread::sleep_for(200ms);
    const auto OneStep = Shot(Label1Area); // "1"
    ClickAt(ResetButton);
    ASSERT_TRUE(Changes(Label1Area, OneStep)); // "0"
    const auto Zero = Shot(Label1Area);
    Xdotool("keydown Right sleep 1.5 keyup Right");
    ASSERT_TRUE(Changes(Label1Area, Zero));
    std::this_thread::sleep_for(200ms);
    EXPECT_NE(Shot(Label1Area), OneStep);
}

TEST_F(Project1Test, DoubleClickWithCheckBox1TickedOpensOneMessageBox) {
    Xdotool("mousemove " + At(Track) + " click --repeat 2 --delay 80 1");
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(Boxes().empty()) << "a message box while CheckBox1 is unticked";

    // The click gave the control the focus; tick the box with the mouse.
    const auto Box1 = Shot(CheckBox1Box);
    ClickAt(CheckBox1Point);
    ASSERT_TRUE(Changes(CheckBox1Box, Box1));

    Xdotool("mousemove " + At(Track) + " click --repeat 2 --delay 80 1");
    ASSERT_TRUE(WaitFor([this] { return !Boxes().empty(); }));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Boxes().size(), 1u);
    Xdotool("key Return");
    EXPECT_TRUE(WaitFor([this] { return Boxes().empty(); }));
}

TEST_F(Project1Test, RightPressAndReleaseWithCheckBox2TickedWriteLabel2) {
    const auto Idle = Shot(Label2Area);
    ClickAt(Track, 3);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Shot(Label2Area), Idle) << "Label2 written while CheckBox2 is unticked";

    const auto Box2 = Shot(CheckBox2Box);
    ClickAt(CheckBox2Point);
    ASSERT_TRUE(Changes(CheckBox2Box, Box2));

    Xdotool("mousemove " + At(Track) + " mousedown 3");
    ASSERT_TRUE(Changes(Label2Area, Idle));
    const auto Pressed = Shot(Label2Area);
    Xdotool("mouseup 3");
    ASSERT_TRUE(Changes(Label2Area, Pressed));
    EXPECT_NE(Shot(Label2Area), Idle);
}

// Another X client destroying the main window ends the program, as closing it would.
TEST_F(Project1Test, MainWindowDestroyedFromOutsideEndsTheProgram) {
    GServer->Destroy(FormWindow);
    int ExitStatus = -1;
    EXPECT_TRUE(WaitFor([&] { return waitpid(FPid, &ExitStatus, WNOHANG) == FPid; }));
    EXPECT_TRUE(WIFEXITED(ExitStatus) && WEXITSTATUS(ExitStatus) == 0);
    FPid = -1;
}

// A message box destroyed from outside ends its modal loop: the form answers input again.
TEST_F(Project1Test, MessageBoxDestroyedFromOutsideLetsTheFormGoOn) {
    const auto Box1 = Shot(CheckBox1Box);
    ClickAt(CheckBox1Point);
    ASSERT_TRUE(Changes(CheckBox1Box, Box1));
    Xdotool("mousemove " + At(Track) + " click --repeat 2 --delay 80 1");
    ASSERT_TRUE(WaitFor([this] { return !Boxes().empty(); }));
    GServer->Destroy(Boxes().front());
    EXPECT_TRUE(WaitFor([this] { return Boxes().empty(); }));
    const auto Label = Shot(Label1Area);
    ClickAt(IncreaseHalf);
    EXPECT_TRUE(Changes(Label1Area, Label)) << "the form no longer answers";
}

// The program at scale factor 2, as a desktop with twice the pixel density shows it.
class Project1AtScale2Test : public Project1Test {
protected:
    void SetUp() override {
        Scale = 2;
        Launch({"QT_SCALE_FACTOR=2"});
    }
};

// Whether the Scale x Scale block at (X, Y) of a grabbed area W pixels wide is one colour.
bool UniformBlock(const std::vector<uint32_t>& Pixels, int W, int X, int Y, int Scale) {
    for (int I = 0; I < Scale * Scale; ++I)
        if (Pixels[static_cast<size_t>((Y * Scale + I / Scale) * W + X * Scale + I % Scale)] !=
            Pixels[static_cast<size_t>(Y * Scale * W + X * Scale)])
            return false;
    return true;
}

// The window is twice as large in device pixels. The control's lines and fills are whole 2 x 2
// blocks: every block of the ruler is one colour, the colour of its pixel at scale 1. Its text
// is drawn at device resolution: some block of the readout's digits holds two colours.
TEST_F(Project1AtScale2Test, RulerIsWholeBlocksAndReadoutGlyphsAreNot) {
    EXPECT_EQ(Size.X, 2 * 241);
    EXPECT_EQ(Size.Y, 2 * 187);
    const std::vector<uint32_t> Control = Shot(SliderArea);
    ASSERT_EQ(Control.size(), 402u * 72u);
    const TArea Ruler{20, 3, 146, 30}; // in the control's logical pixels
    for (int Y = Ruler.Y; Y < Ruler.Y + Ruler.H; ++Y)
        for (int X = Ruler.X; X < Ruler.X + Ruler.W; ++X)
            ASSERT_TRUE(UniformBlock(Control, 402, X, Y, 2)) << "ruler block at " << X << ", " << Y;
    const TArea Readout{169, 4, 28, 13};
    bool Split = false;
    for (int Y = Readout.Y; Y < Readout.Y + Readout.H; ++Y)
        for (int X = Readout.X; X < Readout.X + Readout.W; ++X)
            Split = Split || !UniformBlock(Control, 402, X, Y, 2);
    EXPECT_TRUE(Split) << "the readout's digits are 1x glyphs enlarged";

    Quit();
    Scale = 1;
    Launch({});
    const std::vector<uint32_t> Plain = Shot(SliderArea);
    for (int Y = Ruler.Y; Y < Ruler.Y + Ruler.H; ++Y)
        for (int X = Ruler.X; X < Ruler.X + Ruler.W; ++X)
            ASSERT_EQ(Control[static_cast<size_t>(Y * 2 * 402 + X * 2)],
                      Plain[static_cast<size_t>(Y * 201 + X)])
                << "ruler pixel at " << X << ", " << Y;
}

// A fractional factor, global or for the screen, rounds to the nearest whole one: 1.5 shows
// what 2 shows, pixel for pixel.
TEST_F(Project1AtScale2Test, FractionalFactorsShowWhatTheirRoundingShows) {
    const std::vector<uint32_t> AtTwo = Shot(SliderArea);
    for (const std::string Setting : {"QT_SCALE_FACTOR=1.5", "QT_SCREEN_SCALE_FACTORS=1.5"}) {
        SCOPED_TRACE(Setting);
        Quit();
        Launch({Setting});
        EXPECT_EQ(Size.X, 2 * 241);
        EXPECT_EQ(Size.Y, 2 * 187);
        EXPECT_TRUE(WaitFor([&] { return Shot(SliderArea) == AtTwo; }));
    }
}

// Input stays in logical pixels: a click on the increase half steps the value to 1, a click on
// the "0" button sets it back to 0, and the next click on the increase half shows 1 again.
TEST_F(Project1AtScale2Test, SpinAndResetClicksLandOnTheirButtons) {
    const auto Initial = Shot(Label1Area);
    const auto Slider = Shot(SliderArea);
    ClickAt(IncreaseHalf);
    ASSERT_TRUE(Changes(Label1Area, Initial));
    EXPECT_TRUE(Changes(SliderArea, Slider));
    std::this_thread::sleep_for(200ms);
    const auto One = Shot(Label1Area);
    ClickAt(ResetButton);
    ASSERT_TRUE(Changes(Label1Area, One));
    ClickAt(IncreaseHalf);
    EXPECT_TRUE(WaitFor([&] { return Shot(Label1Area) == One; }));
}

// The toolkit's options reach the toolkit: without DISPLAY, -display names the server the
// window goes to, and the program runs there as it does anywhere.
class Project1OnTheDisplayItNamesTest : public Project1Test {
protected:
    void SetUp() override { Launch({}, {"-display", GServer->Display}); }
};

TEST_F(Project1OnTheDisplayItNamesTest, ShowsForm1AndAnswersClicks) {
    EXPECT_EQ(Size.X, 241);
    EXPECT_EQ(Size.Y, 187);
    const auto Label = Shot(Label1Area);
    ClickAt(IncreaseHalf);
    EXPECT_TRUE(Changes(Label1Area, Label));
}

// The program's own options and wrong arguments are answered before a display is looked for:
// status 0 and the answer on stdout, or status 2 and one line on stderr.
TEST(Project1CommandLine, AnswersWithoutADisplay) {
    struct Case {
        std::vector<std::string> Arguments;
        int ExitCode;
        std::string Out;
        std::string Err;
    };
    const std::string Version = "Project1 " PROJECT1_VERSION "\n";
    const std::string Hint = "; try 'Project1 --help'\n";
    const Case Cases[] = {
        {{"--version"}, 0, Version, ""},
        {{"-v"}, 0, Version, ""},
        {{"--bogus"}, 2, "", "Project1: unknown option '--bogus'" + Hint},
        {{"-platform=offscreen"}, 2, "", "Project1: unknown option '-platform=offscreen'" + Hint},
        {{"file.txt"}, 2, "", "Project1: unexpected argument 'file.txt'" + Hint},
        {{"-style"}, 2, "", "Project1: option '-style' needs a value" + Hint},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Arguments.front());
        std::vector<std::string> Command = {PROJECT1_PATH};
        Command.insert(Command.end(), C.Arguments.begin(), C.Arguments.end());
        const TFinished Run =
            RunToEnd(Command, {}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                     TXServer::TempPath("options"));
        EXPECT_EQ(Run.ExitCode, C.ExitCode);
        EXPECT_EQ(Run.Out, C.Out);
        EXPECT_EQ(Run.Err, C.Err);
    }
}

TEST(Project1CommandLine, HelpListsTheProgramsAndTheToolkitsOptions) {
    const std::vector<std::string> Unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const TFinished Help =
        RunToEnd({PROJECT1_PATH, "--help"}, {}, Unset, TXServer::TempPath("help"));
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_EQ(Help.Err, "");
    EXPECT_EQ(Help.Out.rfind("Usage: Project1 [OPTION]...\n", 0), 0u) << Help.Out;
    for (const char* Option : {"\n  -h, --help ", "\n  -v, --version ", "\n  -platform NAME",
                               "\n  -display DISPLAY ", "\n  -style STYLE "})
        EXPECT_NE(Help.Out.find(Option), std::string::npos) << Option;
    const TFinished Short = RunToEnd({PROJECT1_PATH, "-h"}, {}, Unset, TXServer::TempPath("h"));
    EXPECT_EQ(Short.ExitCode, 0);
    EXPECT_EQ(Short.Out, Help.Out);
}

// Without a display the program says so in one sentence and ends with status 1.
TEST(Project1WithoutDisplay, SaysSoAndExitsWithStatus1) {
    const std::string Log = TXServer::TempPath("nodisplay.log");
    const pid_t Pid =
        Spawn({PROJECT1_PATH}, {}, Log, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    ASSERT_GT(Pid, 0);
    int ExitStatus = 0;
    waitpid(Pid, &ExitStatus, 0);
    ASSERT_TRUE(WIFEXITED(ExitStatus));
    EXPECT_EQ(WEXITSTATUS(ExitStatus), 1);
    const std::string Output = ReadFile(Log);
    EXPECT_EQ(Output, "Project1 cannot start: no display is available (neither DISPLAY nor "
                      "WAYLAND_DISPLAY is set).\n");
}

// A display that cannot be reached or a windowing platform that does not exist: one sentence
// and status 1, not the toolkit's messages and an abort.
// The same for a display or a platform that the command line names, which win over the
// environment's.
TEST(Project1WithoutDisplay, UnreachableDisplaysAreOneSentenceAndStatus1) {
    struct Case {
        std::vector<std::string> Env;
        std::vector<std::string> Arguments;
        std::string Output;
    };
    const Case Cases[] = {
        {{"DISPLAY=:998"}, {}, "Project1 cannot start: the display \":998\" cannot be reached.\n"},
        {{"DISPLAY=:0", "QT_QPA_PLATFORM=nosuch"},
         {},
         "Project1 cannot start: the windowing platform \"nosuch\" is not available.\n"},
        {{},
         {"-display", ":997"},
         "Project1 cannot start: the display \":997\" cannot be reached.\n"},
        {{"DISPLAY=:998"},
         {"--display", ":997"},
         "Project1 cannot start: the display \":997\" cannot be reached.\n"},
        {{"QT_QPA_PLATFORM=offscreen"},
         {"-platform", "nosuch"},
         "Project1 cannot start: the windowing platform \"nosuch\" is not available.\n"},
    };
    const std::string Runtime = TXServer::TempPath("runtime-nodisplay");
    mkdir(Runtime.c_str(), 0700);
    for (const Case& C : Cases) {
        const std::string Log = TXServer::TempPath("unreachable.log");
        std::vector<std::string> Env = C.Env;
        Env.push_back("XDG_RUNTIME_DIR=" + Runtime);
        std::vector<std::string> Command = {PROJECT1_PATH};
        Command.insert(Command.end(), C.Arguments.begin(), C.Arguments.end());
        const pid_t Pid =
            Spawn(Command, Env, Log, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
        ASSERT_GT(Pid, 0);
        int ExitStatus = 0;
        waitpid(Pid, &ExitStatus, 0);
        ASSERT_TRUE(WIFEXITED(ExitStatus)) << C.Output;
        EXPECT_EQ(WEXITSTATUS(ExitStatus), 1);
        EXPECT_EQ(ReadFile(Log), C.Output);
    }
}

// Under a Wayland compositor (Weston, headless) the program maps its window, and a request to
// end (SIGTERM, as a session ending sends) closes it and ends the program normally.
TEST(Project1OnWayland, MapsItsWindowAndEndsCleanly) {
    const std::string Runtime = TXServer::TempPath("runtime-wayland");
    mkdir(Runtime.c_str(), 0700);
    const std::string Socket = "wayland-project1-e2e";
    const pid_t Weston = Spawn({"weston", "--backend=headless-backend.so", "--socket=" + Socket,
                                "--debug", "--idle-time=0", "--no-config"},
                               {"XDG_RUNTIME_DIR=" + Runtime}, TXServer::TempPath("weston.log"),
                               {"DISPLAY", "WAYLAND_DISPLAY"});
    ASSERT_GT(Weston, 0);
    const std::string Env = "XDG_RUNTIME_DIR=" + Runtime + " WAYLAND_DISPLAY=" + Socket;
    ASSERT_TRUE(WaitFor([&] { return access((Runtime + "/" + Socket).c_str(), F_OK) == 0; }))
        << "weston did not start";

    std::vector<std::string> ProgramEnv = {"XDG_RUNTIME_DIR=" + Runtime,
                                           "WAYLAND_DISPLAY=" + Socket, "QT_QPA_PLATFORM=wayland"};
#ifdef __SANITIZE_ADDRESS__
    // The first window shown makes Qt's Wayland plugin initialise Mesa's EGL, whose DRI driver
    // keeps 128 bytes in a global of its own and is unloaded by eglTerminate before the leak
    // check. The block then shows as a leak from an unknown module, one frame deep, as fast
    // unwinding stops in the driver. Whole stacks, here only (they slow every allocation down),
    // reach libEGL_mesa.so, which tests/sanitizer/lsan.supp names.
    const char* LeakOptions = std::getenv("LSAN_OPTIONS");
    ProgramEnv.push_back("LSAN_OPTIONS=" +
                         (LeakOptions != nullptr ? std::string(LeakOptions) + ":" : std::string()) +
                         "fast_unwind_on_malloc=0");
#endif
    const std::string Log = TXServer::TempPath("project1-wayland.log");
    const pid_t Program = Spawn({PROJECT1_PATH}, ProgramEnv, Log, {"DISPLAY"});
    ASSERT_GT(Program, 0);
    const std::string SceneGraph = "env " + Env + " timeout 5 weston-debug scene-graph 2>&1";
    const bool Mapped = WaitFor(
        [&] { return Capture(SceneGraph).find("top-level window 'Form1'") != std::string::npos; });
    EXPECT_TRUE(Mapped) << Capture(SceneGraph);

    kill(Program, SIGTERM);
    int ExitStatus = -1;
    const bool Ended = WaitFor([&] { return waitpid(Program, &ExitStatus, WNOHANG) == Program; });
    if (!Ended)
        Stop(Program);
    EXPECT_TRUE(Ended);
    EXPECT_TRUE(WIFEXITED(ExitStatus) && WEXITSTATUS(ExitStatus) == 0);
    EXPECT_EQ(ReadFile(Log), "");
    Stop(Weston);
}

} // namespace
