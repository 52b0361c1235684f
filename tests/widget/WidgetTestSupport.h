// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The warnings printed since the program started, as their text.
std::vector<std::string>& WarningsSeen();
