// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
/* The floor for start-up: a bare Xlib program that maps one window of
 * Tarvelo's size and draws one line of text into it. */
#include <X11/Xlib.h>
#include <stdlib.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 353, 391, 0,
                                        BlackPixel(display, screen), WhitePixel(display, screen));
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose) {
            XDrawString(display, window, DefaultGC(display, screen), 160, 350, "279,8", 5);
            XFlush(display);
        }
    }
}
