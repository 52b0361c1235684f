// SPDX-License-Identifier: MIT
#include "platform/core/WinApi.h"

#include <array>
#include <cstddef>

namespace {

std::array<bool, 256> GKeyDown{};

// The classic grey scheme, as 0x00BBGGRR.
constexpr TSysColors kDefaultSysColors = {
    0xC8D0D4, // scroll bar
    0xA56E3A, // desktop
    0x6A240A, // active caption
    0x808080, // inactive caption
    0xC8D0D4, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC8D0D4, // active border
    0xC8D0D4, // inactive border
    0x808080, // application workspace
    0x6A240A, // highlight
    0xFFFFFF, // highlight text
    0xC8D0D4, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xC8D0D4, // inactive caption text
    0xFFFFFF, // button highlight
    0x404040, // 3D dark shadow
    0xC8D0D4, // 3D light
    0x000000, // tooltip text
    0xE1FFFF, // tooltip background
    0xB5B5B5, 0xC8D0D4, 0xF0CAA6, 0xC0C0C0, 0xC8D0D4, 0xC8D0D4,
};

TSysColors GSysColors = kDefaultSysColors;
// A control painting with colours of its own selects them for its thread while it paints.
thread_local const TSysColors* GSelectedSysColors = nullptr;

} // namespace

SHORT GetKeyState(int VirtKey) {
    if (VirtKey < 0 || VirtKey > 255)
        return 0;
    return GKeyDown[static_cast<size_t>(VirtKey)] ? static_cast<SHORT>(0x8000) : SHORT{0};
}

void SetKeyState(int VirtKey, bool Down) {
    if (VirtKey >= 0 && VirtKey <= 255)
        GKeyDown[static_cast<size_t>(VirtKey)] = Down;
}

void ResetKeyStates() {
    GKeyDown.fill(false);
}

uint32_t GetSysColor(int Index) {
    if (Index < 0 || Index >= COLOR_COUNT)
        return 0;
    const TSysColors& Colors = GSelectedSysColors != nullptr ? *GSelectedSysColors : GSysColors;
    return Colors[static_cast<size_t>(Index)];
}

void SetSysColor(int Index, uint32_t Rgb) {
    if (Index >= 0 && Index < COLOR_COUNT)
        GSysColors[static_cast<size_t>(Index)] = Rgb & 0xFFFFFF;
}

void ResetSysColors() {
    GSysColors = kDefaultSysColors;
}

const TSysColors* SelectSysColors(const TSysColors* Colors) {
    const TSysColors* Previous = GSelectedSysColors;
    GSelectedSysColors = Colors;
    return Previous;
}
