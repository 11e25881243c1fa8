// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
/* Starts a program and reports the milliseconds until the first of its
 * top-level windows to be drawn into is mapped and drawn into, then kills it and reports its peak
 * resident memory in kilobytes and the processor time it took (killed, so
 * that the time is the start-up's, without a program's orderly exit). Drawn
 * means the first damage after which the window holds more than one colour:
 * the X server's own clearing at the map is damage too, of one colour.
 * The window is any of the program's top-level windows, the first drawn into.
 * Usage: map_timer PROGRAM [ARGUMENTS...]   (on a display without a window
 * manager, so that top-level windows are children of the root). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Whether the window holds more than one colour: anything drawn into a
// cleared window, text or a frame, makes it so.
static int has_drawing(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 0;
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long first = XGetPixel(image, 0, 0);
    int drawn = 0;
    for (int y = 0; y < attributes.height && !drawn; ++y) {
        for (int x = 0; x < attributes.width && !drawn; ++x) {
            drawn = XGetPixel(image, x, y) != first;
        }
    }
    XDestroyImage(image);
    return drawn;
}

// A window that went away while it was looked at counts as not drawn into.
static int ignore_error(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: map_timer PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "map_timer: no display\n");
        return 1;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "map_timer: no DAMAGE extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    // Every top-level window the program maps is watched: a program may map
    // one that never shows anything, such as the one-pixel window that owns
    // a Windows program's taskbar button, before the one it draws into.
    enum { kWatched = 16 };
    int watched = 0;
    XSetErrorHandler(ignore_error);
    double drawn = -1;
    while (drawn < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.override_redirect == False &&
            watched < kWatched) {
            XDamageCreate(display, event.xmap.window, XDamageReportNonEmpty);
            ++watched;
            XSync(display, False);
        } else if (event.type == damageEvent + XDamageNotify) {
            // The time the damage arrived, not the time the look at it took.
            const double arrived = now_ms() - start;
            const XDamageNotifyEvent* notify = (const XDamageNotifyEvent*)&event;
            XDamageSubtract(display, notify->damage, None, None);
            if (has_drawing(display, notify->drawable)) drawn = arrived;
        }
    }
    kill(child, SIGKILL);
    int status;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    printf("%.1f %ld %.1f\n", drawn, usage.ru_maxrss,
           (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
    return 0;
}
