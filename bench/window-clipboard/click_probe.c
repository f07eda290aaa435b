/* Clicks where the pointer stands and watches a window of another program
 * from outside, as a second client of the same X display would:
 *
 *   click_probe --window WID [--clipboard OUT] [--watch MS] [--bound MS]
 *
 * - the click: pressed and released where the pointer stands (placed
 *   beforehand), through the XTest extension; every time is in milliseconds
 *   from the moment just before the press is sent;
 * - with --clipboard: the moment the clipboard gets a new owner (the new text
 *   is available to other clients), then the moment its text has been read
 *   whole (UTF8_STRING, incremental transfers included), written to OUT;
 * - the window's event loop: a _NET_WM_PING is sent to WID, and again as soon
 *   as its answer comes; the longest wait for an answer is the longest stall
 *   of the event loop (stall), and the answer that ended it tells when the
 *   window was responsive again (ready);
 * - the pointer's shape, sampled meanwhile: "busy=yes" when it differed from
 *   the shape before the click at any sample, and when it last came back
 *   (idle; the watch lasts while it differs).
 *
 * Watching ends --watch ms after the clipboard was read (or, without
 * --clipboard, after the end of the longest stall so far); --bound ms after
 * the click in any case (exit 2). Prints one line of key=value pairs. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* A left click where the pointer stands, as the X server's test extension
 * makes it; returns once the server has taken both halves. */
static void Click(Display* display) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

struct Reader {
    FILE* out;
    Atom property;
    int incremental; /* an INCR transfer is under way */
    int done;
    long bytes;
};

/* Appends the property's value to the output and deletes it (which asks the
 * owner for the next chunk of an incremental transfer). Returns its length. */
static long TakeProperty(Display* display, Window window, struct Reader* reader, Atom* type) {
    long total = 0;
    long offset = 0;
    for (;;) {
        Atom actualType;
        int format;
        unsigned long items, after;
        unsigned char* data = NULL;
        if (XGetWindowProperty(display, window, reader->property, offset, 1 << 20, False,
                               AnyPropertyType, &actualType, &format, &items, &after,
                               &data) != Success) {
            return -1;
        }
        *type = actualType;
        const long length = (long)items * (format / 8);
        if (actualType != XInternAtom(display, "INCR", False) && data != NULL && length > 0) {
            fwrite(data, 1, (size_t)length, reader->out);
            total += length;
        }
        if (data != NULL) XFree(data);
        if (after == 0) break;
        offset += length / 4;
    }
    XDeleteProperty(display, window, reader->property);
    return total;
}

int main(int argc, char** argv) {
    Window target = 0;
    const char* outPath = NULL;
    double watch = 1500;
    double bound = 120000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--window") == 0)
            target = (Window)strtoul(argv[i + 1], NULL, 0);
        else if (strcmp(argv[i], "--clipboard") == 0)
            outPath = argv[i + 1];
        else if (strcmp(argv[i], "--watch") == 0)
            watch = atof(argv[i + 1]);
        else if (strcmp(argv[i], "--bound") == 0)
            bound = atof(argv[i + 1]);
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL || target == 0) {
        fprintf(stderr, "click_probe: no display or no --window\n");
        return 1;
    }
    int fixesEvent, fixesError, xtest[4];
    if (!XFixesQueryExtension(display, &fixesEvent, &fixesError) ||
        !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        fprintf(stderr, "click_probe: no XFixes or XTest\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom incr = XInternAtom(display, "INCR", False);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);

    const Window own = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, own, PropertyChangeMask);
    XFixesSelectSelectionInput(display, root, clipboard, XFixesSetSelectionOwnerNotifyMask);
    /* The answer to a ping goes to the root window, to the clients that
     * select structure notes there (Qt sends it so). */
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    const Window formerOwner = XGetSelectionOwner(display, clipboard);

    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    const unsigned long idleCursor = cursor != NULL ? cursor->cursor_serial : 0;
    if (cursor != NULL) XFree(cursor);
    XSync(display, False);

    struct Reader reader = {NULL, XInternAtom(display, "KELO_PROBE", False), 0, 0, 0};
    if (outPath != NULL && (reader.out = fopen(outPath, "wb")) == NULL) {
        perror(outPath);
        return 1;
    }

    const double start = Now();
    Click(display);
    double ownerAt = -1, readAt = -1, firstAnswer = -1, longestStall = 0, stallEnd = -1;
    double pingSent = -1;
    long pingSerial = 0;
    int busy = 0, busyNow = 0, status = 0;
    double idleAgain = -1;
    const int fd = ConnectionNumber(display);

    for (;;) {
        const double now = Now();
        if (pingSent < 0) {
            XEvent event;
            memset(&event, 0, sizeof event);
            event.xclient.type = ClientMessage;
            event.xclient.window = target;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = (long)ping;
            event.xclient.data.l[1] = ++pingSerial; /* stands for the time stamp */
            event.xclient.data.l[2] = (long)target;
            XSendEvent(display, target, False, NoEventMask, &event);
            XFlush(display);
            pingSent = now;
        }
        cursor = XFixesGetCursorImage(display);
        if (cursor != NULL) {
            const int busyShape = cursor->cursor_serial != idleCursor;
            if (busyShape) busy = 1;
            if (busyNow && !busyShape) idleAgain = now - start;
            busyNow = busyShape;
            XFree(cursor);
        }
        /* The watch runs from the clipboard's reading (or from the end of
         * the longest stall so far) and lasts while the window is stalled. */
        const double endAt = outPath != NULL ? readAt : (firstAnswer < 0 ? -1 : stallEnd);
        const int stalled = pingSent >= 0 && now - pingSent >= 100;
        if (endAt >= 0 && now - start - endAt >= watch && !stalled && !busyNow) break;
        if (now - start >= bound) {
            status = 2;
            break;
        }
        struct pollfd wait = {fd, POLLIN, 0};
        if (XPending(display) == 0) poll(&wait, 1, 5);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = Now() - start;
            if (event.type == fixesEvent + XFixesSelectionNotify) {
                const XFixesSelectionNotifyEvent* notify = (XFixesSelectionNotifyEvent*)&event;
                if (notify->owner != None && notify->owner != formerOwner && ownerAt < 0 &&
                    outPath != NULL) {
                    ownerAt = at;
                    XConvertSelection(display, clipboard, utf8, reader.property, own,
                                      notify->selection_timestamp);
                    XFlush(display);
                }
            } else if (event.type == SelectionNotify && event.xselection.requestor == own) {
                if (event.xselection.property == None) {
                    readAt = at; /* refused: nothing read */
                    reader.done = 1;
                    continue;
                }
                Atom type;
                const long got = TakeProperty(display, own, &reader, &type);
                if (type == incr) {
                    reader.incremental = 1;
                } else {
                    reader.bytes += got > 0 ? got : 0;
                    reader.done = 1;
                    readAt = Now() - start;
                }
                XFlush(display);
            } else if (event.type == PropertyNotify && event.xproperty.window == own &&
                       event.xproperty.atom == reader.property &&
                       event.xproperty.state == PropertyNewValue && reader.incremental &&
                       !reader.done) {
                Atom type;
                const long got = TakeProperty(display, own, &reader, &type);
                if (got <= 0) {
                    reader.done = 1;
                    readAt = Now() - start;
                } else {
                    reader.bytes += got;
                }
                XFlush(display);
            } else if (event.type == ClientMessage && event.xclient.window == root &&
                       event.xclient.message_type == protocols &&
                       (Atom)event.xclient.data.l[0] == ping &&
                       event.xclient.data.l[1] == pingSerial) {
                const double waited = Now() - pingSent;
                if (waited >= longestStall) {
                    longestStall = waited;
                    stallEnd = at;
                }
                if (firstAnswer < 0) firstAnswer = at;
                pingSent = -1;
            }
        }
    }
    if (reader.out != NULL) fclose(reader.out);
    if (pingSent >= 0 && Now() - pingSent > longestStall) {
        longestStall = Now() - pingSent; /* still unanswered */
        stallEnd = -1;
    }
    printf(
        "owner_ms=%.1f read_ms=%.1f ready_ms=%.1f stall_ms=%.1f busy=%s idle_ms=%.1f bytes=%ld%s\n",
        ownerAt, readAt, stallEnd, longestStall, busy ? "yes" : "no", idleAgain, reader.bytes,
        status == 2 ? " timeout=yes" : "");
    XCloseDisplay(display);
    return status;
}
