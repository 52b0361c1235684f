// SPDX-License-Identifier: MIT
#pragma once

// Forms and the application object. The unit's sources keep what a control hosted in another
// program's application needs apart from what only a program needs, so that a library hosting
// controls links none of the latter: FormsApplication.cpp holds the application object, joining
// the toolkit, the desktop's colours and the default handling of exceptions; Forms.cpp holds
// TForm and its registration with the form reader, and the program's command line, start-up,
// event loop and end, and its message boxes.

#include <functional>
#include <vector>

#include "platform/components/Controls.h"
#include "platform/core/Classes.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

// A top-level window. Its bounds are those of its client area: the window manager draws the
// frame and title outside them. It hands the focus on through its tab stops in TabOrder.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    void SetClientWidth(int Value) { SetWidth(Value); }
    void SetClientHeight(int Value) { SetHeight(Value); }
    // Kept as stored; the platform scales nothing.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }

    // Makes the windows, places the form and shows it with the focus on the first tab stop.
    void Show();
    void Close();

    // The control that has the focus, if it lies on this form.
    TWinControl* ActiveControl() const;
    // The next (or previous) focusable control after Current in tab order, going round; with
    // CheckTabStop only tab stops count. Current may be nullptr: the search starts at an end.
    TWinControl* FindNextControl(TWinControl* Current, bool GoForward, bool CheckTabStop) const;
    void SelectNext(TWinControl* Current, bool GoForward, bool CheckTabStop);

protected:
    void CreateParams(TCreateParams& Params) override;
    // A top-level form with the dialog frame is a dialog, any other a window; either is named
    // by its caption.
    void GetAccessibleInfo(TAccessibleInfo& Info) override;
    void Dispatch(TMessage& Message) override;
    // Tab and Shift+Tab, and the arrows unless the control claims them, move the focus.
    virtual void CMDialogKey(TMessage& Message);

private:
    // The frame styles the user cannot resize.
    bool FixedFrame() const;
    // Moves the form to the middle of the desktop that shows it.
    void CenterOnDesktop();
    // The form's windowed controls in tab order, depth first.
    void TabOrderList(const TWinControl* Parent, std::vector<TWinControl*>& List) const;

    String FCaption;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FOldCreateOrder = false;
};

// What a program's command line asks of it.
enum TCommandLineRequest { clrRun, clrHelp, clrVersion, clrError };
struct TCommandLine {
    TCommandLineRequest Request = clrRun;
    // For clrError, what is wrong with which argument: "unknown option '--bogus'".
    String Problem;
    // An option of the toolkit's says where the windows go (-display, -platform).
    bool PlacesWindows = false;
};

// Reads the arguments after the program's name: -h or --help and -v or --version, which every
// program has, and the toolkit's standard options (-platform NAME, -style=STYLE, ...), which are
// the toolkit's to read. The first argument that asks for help or the version, or that is wrong,
// decides. Anything else is wrong: the programs take no other options and no file names.
TCommandLine ReadCommandLine(const std::vector<String>& Arguments);

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Reads the program's command line (see ReadCommandLine), then starts as Initialize() does
    // and hands the toolkit its options; Argc and Argv must stay valid until Shutdown. Help and
    // version end the program with status 0 after printing Usage() or the title and version to
    // stdout, a wrong argument with status 2 after one line on stderr; none of the three needs
    // a display. A -display or -platform option counts as one.
    void Initialize(int& Argc, char** Argv);
    // Starts the host toolkit (once), fills the system colours from the desktop's palette and
    // loads the icon resource MAINICON if the program has one. From then on the forms and their
    // controls get native windows of their own, and an exception nobody handled shows in a
    // message box (ShowException). Without a display (neither DISPLAY nor WAYLAND_DISPLAY, and
    // no QT_QPA_PLATFORM chosen) it says so on stderr and ends the program with status 1.
    void Initialize();
    // Starts the host toolkit without a screen, for tests, benchmarks and tools: the offscreen
    // platform (unless another is chosen), a private runtime folder, and the fixed classic
    // system colours instead of the desktop's.
    void InitializeOffscreen();
    // Joins a toolkit application that a program made itself, as a widget library does in a
    // program of the toolkit's: the system colours follow that application's palette, and an
    // exception nobody handled goes to HandleException. The program's command line, message
    // handler, signal handling and windows are left alone, and Shutdown is not called. The
    // platform makes no native windows then: a control takes the window its program hands it
    // (TWinControl::AdoptWindow), and a form shown without one stays without.
    void InitializeHosted();
    bool Initialized() const;
    // Frees the forms and closes the host toolkit down; call before the program returns. What
    // Initialize set up for the forms (their windows, the message box) ends with it.
    void Shutdown();

    // Makes a form owned by the application; the first one becomes the main form. An exception
    // while it is made goes to HandleException and leaves Reference nullptr.
    template <typename T> void CreateForm(T*& Reference);
    // Shows the main form and runs the event loop until the last window closes.
    void Run();
    TForm* MainForm() const { return FMainForm; }
    // The desktop's colours changed while the program runs: every window hears of it.
    void SystemColorsChanged();
    // The window a message box belongs over: the form that has the focus, else the main form.
    THostWindow* DialogParent() const;

    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }
    // The program's version, which --version prints after the title.
    const String& Version() const { return FVersion; }
    void SetVersion(const String& Value) { FVersion = Value; }
    // What --help prints: the program's options and the toolkit's.
    String Usage() const;

    // The default handling of an exception nobody caught, called inside the catch block: its
    // message goes to OnException; without a handler, in a program that Initialize started, to
    // ShowException, and otherwise (hosted, or not started) to stderr as one line, the title
    // first. The program goes on.
    void HandleException(TObject* Sender);
    // A modal box with the message, titled with the application's title.
    void ShowException(const Exception& E);

    std::function<void(TObject* Sender, const Exception& E)> OnException;

private:
    friend class TForm;
    // Follows the started toolkit's palette and takes its unhandled exceptions.
    void JoinHost();
    // Starts the toolkit with the arguments it is to read; DisplayNamed when they say where the
    // windows go.
    void Start(int& Argc, char** Argv, bool DisplayNamed);
    void ReportException(TObject* Sender, const Exception& E);

    String FTitle = "Project1";
    String FVersion;
    TForm* FMainForm = nullptr;
    // Where an exception goes without OnException: Initialize makes it ShowException.
    void (TApplication::*FShowUnhandled)(const Exception& E) = nullptr;
};

extern TApplication* Application;

// Registers TForm with the form reader; once is enough, and more calls do nothing. Every program
// that reads forms calls it before reading.
void RegisterForms();

template <typename T> void TApplication::CreateForm(T*& Reference) {
    Reference = nullptr;
    try {
        Reference = new T(this);
    } catch (...) {
        HandleException(this);
        return;
    }
    if (FMainForm == nullptr)
        FMainForm = Reference;
}
