// SPDX-License-Identifier: MIT
#pragma once

// Files compiled into the program at build time (see app/CMakeLists.txt).

#include <cstddef>
#include <string_view>

extern const unsigned char Unit1Dfm[];
extern const size_t Unit1DfmSize;
extern const unsigned char Project1Icon[];
extern const size_t Project1IconSize;

inline std::string_view ResourceBytes(const unsigned char* Data, size_t Size) {
    return {reinterpret_cast<const char*>(Data), Size};
}
