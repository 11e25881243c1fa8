// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/qt/x11.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/vcl/centre.h"
#include "platform/vcl/qt/display_loss.h"

// AddressSanitizer's leak check runs at exit, which _exit skips.
#if defined(__SANITIZE_ADDRESS__)
#define TARVELO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVELO_LEAK_CHECK 1
#endif
#endif
#ifdef TARVELO_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

// Last: Xlib's macros (Bool, Status) clash with Qt's headers.
#include <X11/Xlib.h>

namespace {

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Xlib, which Qt drives beside xcb, would report a broken connection with
// lines of its own and exit with 1. Its part is left to Qt's xcb side, which
// prints one line and exits at its next look at the connection.
int LeaveIOErrorToXcb(Display*) { return 0; }
void KeepRunningForXcb(Display*, void*) {}

// Relies on Qt 6.4's xcb platform, which on a broken connection prints its
// line ("The X11 connection broke (error N). Did the X11 server die?") and
// calls exit(1). This runs inside any exit, with its status, and cannot tell
// who called it: any exit(1) while the connection is lost (XCB_CONN_ERROR)
// becomes 0, and every other status and connection error is kept. Should Qt
// end the program another way, the desktop display-loss test
// (DisplayLossTest in tests/desktop/window_system_test.py) fails.
//
// _exit skips what exit would still do after this handler: the exit
// handlers registered before it (those of Qt and of the libraries it
// loaded), the destructors of static objects, the flushing of stdio's
// buffers and, in sanitizer builds, LeakSanitizer's check. That is
// safe because the program keeps no data and writes no files: its only
// output, standard output and error, is flushed here, the leak check is run
// here, and what is left would only free memory and close connections, which
// the system does as the process ends, one of them to a server that is gone.
void ExitWithZeroIfDisplayLost(int status, void*) {
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    const int exitStatus = ExitStatusOnDisplayLoss(status, xcb_connection_has_error(connection));
    if (exitStatus == status) return;
    std::fflush(nullptr);
#ifdef TARVELO_LEAK_CHECK
    __lsan_do_leak_check();  // ends the program with the sanitizer's status on a leak
#endif
    _exit(exitStatus);
}

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t InternedAtom(xcb_connection_t* connection, std::string_view name) {
    auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window that the window manager put around this one: its ancestor just
// below the root, or the window itself when nobody framed it.
xcb_window_t FrameOf(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        auto tree =
            Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return window;
        window = tree->parent;
    }
}

// The widget's own X window, without QWidget::winId(), which would turn every
// child widget into an X window of its own.
xcb_window_t WindowOf(QWidget* window) {
    if (!window->windowHandle()) return XCB_WINDOW_NONE;
    return static_cast<xcb_window_t>(window->windowHandle()->winId());
}

}  // namespace

void ExitWithZeroOnDisplayLoss() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    if (Display* display = x11->display()) {
        XSetIOErrorHandler(LeaveIOErrorToXcb);
        XSetIOErrorExitHandler(display, KeepRunningForXcb, nullptr);
    }
    // glibc's on_exit, unlike atexit, hands the handler the exit status.
    static const bool registered = on_exit(ExitWithZeroIfDisplayLost, nullptr) == 0;
    (void)registered;
}

void ClearX11Title(QWidget* window) {
    xcb_connection_t* connection = Connection();
    const xcb_window_t id = WindowOf(window);
    if (!connection || id == XCB_WINDOW_NONE) return;
    const xcb_atom_t utf8 = InternedAtom(connection, "UTF8_STRING");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                        InternedAtom(connection, "_NET_WM_NAME"), utf8, 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    xcb_flush(connection);
}

bool CentreFrameOnX11Root(QWidget* window) {
    xcb_connection_t* connection = Connection();
    const xcb_window_t id = WindowOf(window);
    if (!connection || id == XCB_WINDOW_NONE) return false;
    const xcb_window_t frame = FrameOf(connection, id);
    auto outer =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    if (!outer) return false;
    auto root = Owned(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer->root), nullptr));
    if (!root) return false;
    const TPoint place =
        CentredPlace({0, 0, root->width, root->height}, outer->width + 2 * outer->border_width,
                     outer->height + 2 * outer->border_width);
    // Qt asks for north-west gravity for a window placed by its frame, so the
    // window manager takes this as the frame's top-left corner.
    const uint32_t values[] = {static_cast<uint32_t>(place.x), static_cast<uint32_t>(place.y)};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
    return true;
}
