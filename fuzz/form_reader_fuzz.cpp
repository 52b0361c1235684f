// Any text into the form reader: it reads, or raises EReadError; nothing else may escape, and
// nothing may crash or leak.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/FormReader.h"
#include "platform/Forms.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Application->InitializeOffscreen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TForm Root(nullptr);
    try {
        ReadComponent(std::string_view(reinterpret_cast<const char*>(Data), Size), &Root);
    } catch (const EReadError&) {
    } catch (...) {
        std::fprintf(stderr, "form reader fault: an exception other than EReadError\n");
        std::abort();
    }
    return 0;
}
