// SPDX-License-Identifier: MIT
#pragma once

// The host toolkit's application: the desktop's palette and the handling of exceptions, which
// every control needs, whoever made the application (HostApplication.cpp); and a program's start
// and end of it, its command line, event loop and icon (HostApplicationStart.cpp), which a
// control hosted in another program's application never reaches.

#include "platform/core/private/Internal.h"

#include <span>
#include <string_view>

#include "platform/core/SysUtils.h"
#include "platform/core/WinApi.h"

class QPalette;

// Whether the toolkit's application exists, whoever made it.
bool HostStarted();
// Joins a toolkit application that the program made itself: the system colours follow its
// palette from now on. Its command line, message handler, signal handling and windows stay the
// program's. HostStart joins the application it makes; joining again does nothing.
void HostJoin();

// Fills the system-colour table from the toolkit's application palette.
void HostLoadSystemColors();
// The system colours a palette gives; the roles no palette has keep the global table's.
TSysColors HostSystemColorsOf(const QPalette& Palette);
// Called after the desktop's palette or theme changed while the program runs, once the table
// holds the new colours.
using THostSystemColorsChanged = void (*)();
void HostSetSystemColorsChanged(THostSystemColorsChanged Handler);
// Every entry from the event loop into the platform passes through HostDeliver: an exception
// that nobody handled goes to the handler set here (the application's default handling), and
// the event loop goes on.
using THostExceptionHandler = void (*)();
void HostSetExceptionHandler(THostExceptionHandler Handler);
template <typename F> void HostDeliver(F&& Action);
void HostHandleException();

template <typename F> void HostDeliver(F&& Action) {
    try {
        Action();
    } catch (...) {
        HostHandleException();
    }
}

// ---------------------------------------------------------------------------------------------
// A program's start and end of the toolkit (HostApplicationStart.cpp). The windows of the
// program's own forms come from the maker its start-up installs beside (HostUseNativeWindows,
// HostWindows.h).

// One of the toolkit's standard command-line options, which it reads (and takes out of the
// list) when HostStart hands it the program's arguments. It also reads each with two leading
// dashes ("--platform").
struct THostOption {
    const char* Name;
    // What follows the option as its own argument, as a usage text names it ("NAME"); nullptr
    // for an option that takes none.
    const char* Value;
    // The toolkit also reads the value joined to the name, "-style=fusion".
    bool Joined;
    // The option says where the windows go (-display, -platform): the program needs no display
    // from the environment then.
    bool PlacesWindows;
    const char* Help;
};

// Every option, in the order a usage text lists them.
std::span<const THostOption> HostOptions();
// The option that Argument names, or nullptr. HasValue tells whether Argument carries its value
// itself ("-style=fusion"); an option with a Value and without one takes the next argument.
const THostOption* HostFindOption(std::string_view Argument, bool& HasValue);

// Starts the toolkit once with the program's arguments (Argv[0] its name), which must stay
// valid until HostShutdown: the toolkit takes out the options it reads. DesktopName lets a
// desktop match the windows to the program's installed entry. When the toolkit cannot start (a
// display that cannot be reached, a windowing platform that does not exist), CannotStart
// receives the reason as a phrase and must not return; the toolkit's own messages about it are
// held back.
using THostCannotStart = void (*)(const String& Reason);
void HostStart(int& Argc, char** Argv, const String& DesktopName, THostCannotStart CannotStart);
// The toolkit's scale factors are whole numbers for this program, so that every logical pixel
// is a square block of device pixels: HostStart has the toolkit round the factor it derives from
// the screen, and rounds the factors the environment sets (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS), which the toolkit would apply unrounded. This is that rounding of
// one setting: every factor in it, alone or as a screen's "name=factor" in a list separated by
// ';', to the nearest whole number, halves upward, at least 1 ("1.5" is "2"; "DP-1=1.25;2.6" is
// "DP-1=1;3"). What the toolkit would not read as a factor is left as it is.
String HostRoundedScaleFactors(const String& Setting);
// Closes the toolkit down; its windows must be gone by then.
void HostShutdown();

// Runs the event loop until the last window closes.
void HostRun();

// Sets the icon of every window from an image file's bytes (PNG, or an icon file with an image
// for each size); false when they are no image file. Until a window has shown its first frame
// the icon waits, and windows take it then: nothing of it is decoded before a window shows (see
// HostIconFromFile).
bool HostSetApplicationIcon(std::string_view ImageBytes);
