// SPDX-License-Identifier: MIT
#pragma once

// The program's icon as the toolkit takes it.
//
// An icon file holds one image for each size. A window manager is handed every size at once, but
// only when the window takes the icon, and nothing of it is needed before that: the sizes are
// listed from the file's directory, and each image is decoded when its size is asked for and not
// kept afterwards.

#include "platform/core/private/Internal.h"

#include <string_view>

class QIcon;

// An icon over the bytes of an image file (a copy of them is kept). An icon file (.ico) lists
// its images' sizes from its directory and each PNG or bitmap image in it is decoded when a size
// is asked for; any other image file is decoded here, every image it holds. A null icon when the
// bytes are no image file.
QIcon HostIconFromFile(std::string_view Bytes);
