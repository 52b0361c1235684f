// SPDX-License-Identifier: MIT
// Forms: what only a program needs of the unit: TForm and its registration with the form
// reader, and the program's start-up (its command line, the toolkit's start with the native
// windows of its forms, the icon), its event loop and end, and the message box that shows an
// exception nobody handled. What a control hosted in another program's application needs of the
// application object is in FormsApplication.cpp.

#include "platform/components/Forms.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/components/FormReader.h"
#include "platform/core/WinApi.h"
#include "platform/host/private/HostApplication.h"
#include "platform/host/private/HostWindows.h"

namespace {

// A variable that is set but empty counts as missing, so DISPLAY="" is treated like no DISPLAY at
// all.
bool EnvironmentHas(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value != nullptr && Value[0] != '\0';
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TForm

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    // A new form stays hidden until Show, which makes and places its window first.
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
}

// Run and DialogParent use the main form pointer, so it must not outlive the form. Application is
// tested because a form can also be destroyed when there is no application object.
TForm::~TForm() {
    if (Application != nullptr && Application->FMainForm == this)
        Application->FMainForm = nullptr;
}

// Before the window exists the text is only stored; CreateParams passes it on when the window is
// made.
void TForm::SetCaption(const String& Value) {
    if (FCaption == Value)
        return;
    FCaption = Value;
    if (Host() != nullptr)
        HostSetText(Host(), FCaption);
}

void TForm::SetBorderStyle(TFormBorderStyle Value) {
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    // The window learns only whether its size is fixed, so a change from bsSizeable to bsNone
    // passes false both before and after.
    if (Host() != nullptr)
        HostSetFixedSize(Host(), FixedFrame());
}

// bsNone and bsSizeToolWin give false, as bsSizeable does.
bool TForm::FixedFrame() const {
    return FBorderStyle == bsDialog || FBorderStyle == bsSingle || FBorderStyle == bsToolWindow;
}

void TForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    // A form placed inside another control becomes a container within it and not a window of its
    // own. The base class has filled Params by now, so these values replace its choices.
    Params.Kind = Parent() == nullptr ? wkTopLevel : wkContainer;
    Params.Caption = FCaption;
    Params.FixedSize = FixedFrame();
}

void TForm::GetAccessibleInfo(TAccessibleInfo& Info) {
    TWinControl::GetAccessibleInfo(Info);
    // A form inside a parent keeps the role the base class gave it; only its name is replaced.
    if (Parent() == nullptr)
        Info.Role = FBorderStyle == bsDialog ? arDialog : arWindow;
    Info.Name = FCaption;
}

void TForm::CenterOnDesktop() {
    const TRect Desktop = HostDesktopRect(Host());
    // The sum is done in 64 bits so that extreme bounds cannot overflow. A form 320 wide on a
    // desktop 1920 wide starting at 0 gets (1920 - 320) / 2 = 800; one 2000 wide gets -40 and
    // sticks out equally on both sides.
    const int64_t Left = Desktop.Left + (int64_t{Desktop.Width()} - Width()) / 2;
    const int64_t Top = Desktop.Top + (int64_t{Desktop.Height()} - Height()) / 2;
    SetBounds(ClampToInt(Left), ClampToInt(Top), Width(), Height());
}

// The first tab stop gets the focus as if the keyboard had moved it there, so styles show
// where the keyboard will act.
void TForm::Show() {
    // The window has to exist before centring, because CenterOnDesktop asks it which desktop to
    // use.
    HandleNeeded();
    // Any other position shows the form at the bounds it already has. Centring is repeated at
    // every Show, so a form that was moved and closed returns to the middle.
    if (FPosition == poDesktopCenter || FPosition == poScreenCenter)
        CenterOnDesktop();
    SetVisible(true);
    // Focus that is already on this form is left where it is, so a second Show does not move it.
    if (ActiveControl() == nullptr)
        if (TWinControl* First = FindNextControl(nullptr, true, true))
            First->SetFocusByKeyboard();
}

// Closing only hides the form: the object and its contents remain, and Show can bring it back.
void TForm::Close() {
    SetVisible(false);
}

// Climbs from the focused control through its parents. The climb starts at the control itself, so
// a form that holds the focus directly is its own active control.
TWinControl* TForm::ActiveControl() const {
    for (TWinControl* C = FocusedControl(); C != nullptr; C = C->Parent())
        if (C == this)
            return FocusedControl();
    return nullptr;
}

// Each control is followed at once by its own children: a panel holding an edit, then a button,
// gives panel, edit, button. The starting parent is not in the list, and controls without a window
// are left out along with anything below them.
void TForm::TabOrderList(const TWinControl* Parent, std::vector<TWinControl*>& List) const {
    std::vector<TWinControl*> Children;
    for (int I = 0; I < Parent->ControlCount(); ++I)
        if (auto* Win = dynamic_cast<TWinControl*>(Parent->Controls(I)))
            Children.push_back(Win);
    // Controls without a place in the tab order (-1) come last, in creation order.
    std::stable_sort(Children.begin(), Children.end(), [](TWinControl* A, TWinControl* B) {
        // As unsigned, -1 becomes the largest value, so orders 2, -1, 0 sort as 0, 2, -1. The
        // stable sort keeps controls with equal orders as they were.
        const unsigned OA = static_cast<unsigned>(A->TabOrder());
        const unsigned OB = static_cast<unsigned>(B->TabOrder());
        return OA < OB;
    });
    for (TWinControl* Child : Children) {
        List.push_back(Child);
        TabOrderList(Child, List);
    }
}

TWinControl* TForm::FindNextControl(TWinControl* Current, bool GoForward, bool CheckTabStop) const {
    std::vector<TWinControl*> List;
    TabOrderList(this, List);
    if (List.empty())
        return nullptr;
    const int Count = static_cast<int>(List.size());
    // A Current that is null or not on this form is not found, which gives Start == Count.
    int Start = static_cast<int>(std::find(List.begin(), List.end(), Current) - List.begin());
    // The loop steps before it looks, so the start lies one place outside the wanted end: with 3
    // controls, forward starts at 2 and first tries 0, backward starts at 0 and first tries 2.
    if (Start == Count) // no current control: begin before the first or after the last
        Start = GoForward ? Count - 1 : 0;
    int I = Start;
    // Count steps visit each entry once and finish on Start, so the search ends even when nothing
    // is usable.
    for (int Step = 0; Step < Count; ++Step) {
        // Adding Count before subtracting 1 keeps the index from going negative: from 0 of 3,
        // backward gives (0 + 3 - 1) % 3 = 2.
        I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
        TWinControl* Candidate = List[static_cast<size_t>(I)];
        // Current is never its own successor; if it is the only tab stop, the result is nullptr
        // and the focus stays put.
        if (Candidate == Current)
            continue;
        bool Usable = Candidate->CanFocus() && (!CheckTabStop || Candidate->TabStop());
        // Each parent between the candidate and the form must be able to take the focus too, so a
        // usable button on an unusable panel is passed over. The climb reaches this form because
        // the list holds only controls below it.
        for (TWinControl* P = Candidate->Parent(); Usable && P != this; P = P->Parent())
            Usable = P->CanFocus();
        if (Usable)
            return Candidate;
    }
    return nullptr;
}

void TForm::SelectNext(TWinControl* Current, bool GoForward, bool CheckTabStop) {
    // When no other control qualifies, nothing happens. The argument tells the new control that
    // the focus came to it backwards.
    if (TWinControl* Next = FindNextControl(Current, GoForward, CheckTabStop))
        Next->SetFocusByKeyboard(!GoForward);
}

void TForm::Dispatch(TMessage& Message) {
    // Dialog keys are taken out here before the base class sees them; CMDialogKey is virtual, so a
    // derived form can change the navigation.
    if (Message.Msg == CM_DIALOGKEY)
        return CMDialogKey(Message);
    TWinControl::Dispatch(Message);
}

// Arrows move through the tab stops as Tab does, so a control that is no tab stop is reached
// only by the mouse.
void TForm::CMDialogKey(TMessage& Message) {
    // LParam carries the control the key was meant for. It may be null: then no key is claimed,
    // and the search starts at an end of the tab order.
    auto* Control = reinterpret_cast<TWinControl*>(Message.LParam);
    const LRESULT Code = Control != nullptr ? Control->Perform(WM_GETDLGCODE, 0, 0) : 0;
    // GetKeyState sets the top bit while a key is down, which makes the result negative.
    const bool Shift = GetKeyState(VK_SHIFT) < 0;
    // Zero means the key was not used here, and the early returns below rely on it. A navigation
    // key yields 1 even if SelectNext found nowhere to go.
    Message.Result = 0;
    switch (Message.WParam) {
    case VK_TAB:
        // Tab with Ctrl or Alt is not navigation, and a control that asks for Tab or for all keys
        // keeps it.
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 ||
            (Code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)))
            return;
        SelectNext(Control, !Shift, true);
        Message.Result = 1;
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (Code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS))
            return;
        // Right and Down go forward, Left and Up back. Shift plays no part for the arrows.
        SelectNext(Control, Message.WParam == VK_RIGHT || Message.WParam == VK_DOWN, true);
        Message.Result = 1;
        break;
    default:
        break;
    }
}

namespace {

// Pairs the names used in a form description with their enum values; a style missing here has no
// name the reader could match.
constexpr TEnumName kBorderStyles[] = {
    {"bsNone", bsNone},     {"bsSingle", bsSingle},         {"bsSizeable", bsSizeable},
    {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};
constexpr TEnumName kPositions[] = {{"poDesigned", poDesigned},
                                    {"poDefault", poDefault},
                                    {"poDefaultPosOnly", poDefaultPosOnly},
                                    {"poDefaultSizeOnly", poDefaultSizeOnly},
                                    {"poScreenCenter", poScreenCenter},
                                    {"poDesktopCenter", poDesktopCenter},
                                    {"poMainFormCenter", poMainFormCenter},
                                    {"poOwnerFormCenter", poOwnerFormCenter}};

} // namespace

// TForm's stored properties, in the order a description stores them.
void RegisterForms() {
    // The initializer of a static local runs once, even with several threads calling, so repeated
    // calls register nothing twice. The value itself is unused.
    static const bool Registered = [] {
        RegisterClass<TForm>("TForm")
            .TagAndBounds()
            .CursorProperty()
            .HintProperty()
            .HelpProperty()
            .AlignProperty()
            .AnchorsProperty()
            .Enum("BorderStyle", kBorderStyles, &TForm::SetBorderStyle)
            .Text("Caption", &TForm::SetCaption)
            .Integer("ClientHeight", &TForm::SetClientHeight)
            .Integer("ClientWidth", &TForm::SetClientWidth)
            .ColorProperty()
            .ConstraintsProperty()
            .Ctl3DProperty()
            .DragKindProperty()
            .DragModeProperty()
            .EnabledProperty()
            .FontProperty()
            .Boolean("OldCreateOrder", &TForm::SetOldCreateOrder)
            .PopupMenuProperty()
            .Enum("Position", kPositions, &TForm::SetPosition)
            .ShowHintProperty()
            .VisibleProperty()
            .Integer("PixelsPerInch", &TForm::SetPixelsPerInch)
            .Integer("TextHeight", &TForm::SetTextHeight)
            .OnCanResizeProperty()
            .OnClickProperty()
            .OnConstrainedResizeProperty()
            .OnContextPopupProperty()
            .OnDblClickProperty()
            .OnDragDropProperty()
            .OnDragOverProperty()
            .KeyEvents()
            .MouseEvents()
            .OnResizeProperty();
        return true;
    }();
    (void)Registered;
}

// ---------------------------------------------------------------------------------------------
// TApplication: the program's start-up, event loop and end

TCommandLine ReadCommandLine(const std::vector<String>& Arguments) {
    TCommandLine Line;
    // Returns a copy of the result as it stands, so PlacesWindows keeps what earlier arguments
    // set.
    const auto Wrong = [&Line](const String& Problem) {
        Line.Request = clrError;
        Line.Problem = Problem;
        return Line;
    };
    for (size_t I = 0; I < Arguments.size(); ++I) {
        const String& Argument = Arguments[I];
        // Returning at once lets the first decisive argument win: "--help --bogus" asks for help,
        // while "--bogus --help" is an error.
        if (Argument == "-h" || Argument == "--help") {
            Line.Request = clrHelp;
            return Line;
        }
        if (Argument == "-v" || Argument == "--version") {
            Line.Request = clrVersion;
            return Line;
        }
        if (Argument == "--") {
            // The end of the options; no file names may follow either.
            if (I + 1 < Arguments.size())
                return Wrong("unexpected argument '" + Arguments[I + 1] + "'");
            break;
        }
        bool HasValue = false;
        const THostOption* Option = HostFindOption(Argument, HasValue);
        // A lone "-" is too short to be an option and is reported as an unexpected argument.
        if (Option == nullptr)
            return Wrong((Argument.size() > 1 && Argument[0] == '-' ? "unknown option '"
                                                                    : "unexpected argument '") +
                         Argument + "'");
        if (Option->Value != nullptr && !HasValue && ++I == Arguments.size())
            return Wrong("option '" + Argument + "' needs a value");
        // Once one option has placed the windows, later ones cannot undo it.
        Line.PlacesWindows = Line.PlacesWindows || Option->PlacesWindows;
    }
    return Line;
}

void TApplication::Initialize(int& Argc, char** Argv) {
    // With the toolkit already running, the command line is not even read.
    if (HostStarted())
        return;
    // The range after the program's name is formed only when it exists; an Argc of 0 or 1 gives an
    // empty list.
    const TCommandLine Line = ReadCommandLine(Argc > 1 ? std::vector<String>(Argv + 1, Argv + Argc)
                                                       : std::vector<String>());
    switch (Line.Request) {
    case clrRun:
        break;
    case clrHelp:
        std::fputs(Usage().c_str(), stdout);
        std::exit(0);
    case clrVersion:
        // Without a version the title is printed alone, with no trailing space.
        std::printf("%s\n", (FVersion.empty() ? FTitle : FTitle + " " + FVersion).c_str());
        std::exit(0);
    case clrError:
        std::fprintf(stderr, "%s: %s; try '%s --help'\n", FTitle.c_str(), Line.Problem.c_str(),
                     FTitle.c_str());
        std::exit(2);
    }
    Start(Argc, Argv, Line.PlacesWindows);
}

void TApplication::Initialize() {
    if (HostStarted())
        return;
    // The toolkit keeps the list it was given for as long as it runs.
    static String Name;
    // Laid out like a real argument list: one entry for the program's name, then the closing null.
    static char* Arguments[] = {nullptr, nullptr};
    static int Count = 1;
    // Assigned on each start, as a static initializer would keep the first title. The copy also
    // keeps the pointer below valid if SetTitle is called later.
    Name = FTitle;
    Arguments[0] = Name.data();
    Start(Count, Arguments, false);
}

String TApplication::Usage() const {
    String Text = "Usage: " + FTitle + " [OPTION]...\n\nOptions:\n";
    const auto Row = [&Text](const String& Left, const char* Help) {
        // Help texts start 28 characters after the indent: "-h, --help" has 10 and gets 18 spaces.
        // A left part of 28 or more still gets one space.
        Text += "  " + Left + String(Left.size() < 28 ? 28 - Left.size() : 1, ' ') + Help + "\n";
    };
    Row("-h, --help", "print this help and exit");
    Row("-v, --version", "print the version and exit");
    Text += "\nThe toolkit's options (Qt):\n";
    String Joined;
    for (const THostOption& Option : HostOptions()) {
        Row(Option.Value != nullptr ? String(Option.Name) + " " + Option.Value : Option.Name,
            Option.Help);
        // These are gathered during the same pass but printed after the table, under their own
        // heading.
        if (Option.Joined)
            Joined += String("  ") + Option.Name + "=" + Option.Value;
    }
    Text += "\nEach may also begin with two dashes. These also take the value after '=':\n";
    return Text + Joined + "\n";
}

void TApplication::Start(int& Argc, char** Argv, bool DisplayNamed) {
    // An option naming the display or platform replaces all three variables. InitializeOffscreen
    // passes this test by setting QT_QPA_PLATFORM beforehand.
    if (!DisplayNamed && !EnvironmentHas("DISPLAY") && !EnvironmentHas("WAYLAND_DISPLAY") &&
        !EnvironmentHas("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "%s cannot start: no display is available (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set).\n",
                     FTitle.c_str());
        std::exit(1);
    }
    // Lets a desktop match the windows to the installed entry (org.slideredit.project1.desktop).
    String DesktopName = "org.slideredit." + FTitle;
    // The title "Project1" gives "org.slideredit.project1". The parameter is unsigned because
    // tolower is undefined for negative characters.
    std::transform(DesktopName.begin(), DesktopName.end(), DesktopName.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    HostStart(Argc, Argv, DesktopName, [](const String& Reason) {
        std::fprintf(stderr, "%s cannot start: %s.\n", Application->Title().c_str(),
                     Reason.c_str());
        // _Exit need not write out buffered text, so the message is flushed first.
        std::fflush(stderr);
        // The toolkit is half made: leave at once, without running anyone's clean-up.
        std::_Exit(1);
    });
    // The palette and the exception handling belong to a running toolkit, so this has to follow
    // HostStart.
    JoinHost();
    // The program's forms get native windows, and an exception nobody handled shows in a box.
    HostUseNativeWindows();
    FShowUnhandled = &TApplication::ShowException;
    // Only a missing icon is tolerated; any other exception leaves Start.
    try {
        HostSetApplicationIcon(FindResource("MAINICON"));
    } catch (const EResNotFound&) {
        // A program without an icon keeps the desktop's default.
    }
}

void TApplication::InitializeOffscreen() {
    // The final 0 keeps a platform that is already chosen. It must be set before Initialize, which
    // starts the toolkit.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (getenv("XDG_RUNTIME_DIR") == nullptr) {
        // The toolkit wants a private runtime folder and complains without one.
        const std::string Dir = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(Dir.c_str(), 0700);
        chmod(Dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
    }
    Initialize();
    // Initialize has just taken the colours from the toolkit's palette, so the fixed ones must be
    // restored after it.
    ResetSysColors();
}

void TApplication::Shutdown() {
    // Cleared before the forms are deleted, so nothing that runs during their destruction finds a
    // main form that is going away.
    FMainForm = nullptr;
    // Deletes from the newest to the oldest and reads the count anew each time, since a destroyed
    // component leaves the list and may take others with it. This comes before HostShutdown
    // because the forms' windows need the toolkit.
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    HostShutdown();
    // Without the toolkit there are no windows and no boxes to show.
    HostSetWindowMaker(nullptr);
    FShowUnhandled = nullptr;
}

// Climbs from the focused control to its outermost parent, which counts only if it is visible and
// has a window. The result is null when the main form is missing or has no window either.
THostWindow* TApplication::DialogParent() const {
    for (TWinControl* C = TWinControl::FocusedControl(); C != nullptr; C = C->Parent())
        if (C->Parent() == nullptr && C->Visible() && C->Host() != nullptr)
            return C->Host();
    return FMainForm != nullptr ? FMainForm->Host() : nullptr;
}

void TApplication::Run() {
    // Without a main form, for instance when CreateForm failed, there is nothing to show and the
    // program goes straight on to its end.
    if (FMainForm == nullptr)
        return;
    FMainForm->Show();
    HostRun();
}

void TApplication::ShowException(const Exception& E) {
    String Message = E.Message();
    // "Disk full" is shown as "Disk full."; an empty message stays empty, and the test for it must
    // come first because back() needs a character.
    if (!Message.empty() && Message.back() != '.')
        Message += '.';
    HostMessageBox(DialogParent(), FTitle, Message, true);
}
