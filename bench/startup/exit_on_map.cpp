// SPDX-License-Identifier: MIT
// Ends a program the moment it asks the X server to map its first top-level window, so a profile
// of its start-up (valgrind --tool=callgrind, perf) covers exactly the work done before the
// window shows. Loaded into the program with LD_PRELOAD (see bench/startup_profile.sh).

#include <xcb/xcb.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {

using TMapWindow = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t);

bool IsTopLevel(xcb_connection_t* Connection, xcb_window_t Window) {
    xcb_query_tree_reply_t* Tree =
        xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Window), nullptr);
    if (Tree == nullptr)
        return false;
    const bool TopLevel = Tree->parent == Tree->root;
    std::free(Tree);
    return TopLevel;
}

} // namespace

extern "C" __attribute__((visibility("default"))) xcb_void_cookie_t
xcb_map_window(xcb_connection_t* Connection, xcb_window_t Window) {
    static const auto Next = reinterpret_cast<TMapWindow>(dlsym(RTLD_NEXT, "xcb_map_window"));
    const xcb_void_cookie_t Cookie = Next(Connection, Window);
    if (IsTopLevel(Connection, Window)) {
        xcb_flush(Connection);
        _exit(0);
    }
    return Cookie;
}
