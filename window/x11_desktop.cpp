/*
 * Talks to the X server over Qt's xcb connection. It interns the atoms it needs once, reads 32-bit
 * window properties, asks that a window be left out of taskbars and pagers, and sets a window's
 * bounding shape; these free functions return early without a connection. WindowView installs
 * itself as a native event filter, reacts to property changes on the watched window, the root
 * window and the out-of-lists window, and recomputes in Read whether the watched window is on
 * view, emitting changed only when that answer flips.
 */
#include "window/x11_desktop.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include <QGuiApplication>
#include <QWidget>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace vorlane::qt::x11 {
namespace {

// Null when the application does not run on the xcb platform; Available and the free functions
// test for it.
xcb_connection_t* Connection() {
    const auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x != nullptr ? x->connection() : nullptr;
}

// The first screen's root window, which holds the current workspace and receives the state
// requests.
xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_window_t Native(const QWidget* w) { return static_cast<xcb_window_t>(w->winId()); }

struct Atoms {
    xcb_atom_t wmState, netWmState, skipTaskbar, skipPager, hidden, shaded, netWmDesktop,
        currentDesktop;
};

// Interned on the first call with that call's connection and kept for the program's life. Every
// request is sent before any reply is awaited, so the eight names cost one round trip; a failed
// reply reads as XCB_ATOM_NONE.
const Atoms& AtomsOf(xcb_connection_t* c) {
    static const Atoms atoms = [c] {
        const char* names[] = {"WM_STATE",
                               "_NET_WM_STATE",
                               "_NET_WM_STATE_SKIP_TASKBAR",
                               "_NET_WM_STATE_SKIP_PAGER",
                               "_NET_WM_STATE_HIDDEN",
                               "_NET_WM_STATE_SHADED",
                               "_NET_WM_DESKTOP",
                               "_NET_CURRENT_DESKTOP"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (size_t i = 0; i < std::size(names); ++i) {
            cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        }
        xcb_atom_t found[std::size(names)];
        for (size_t i = 0; i < std::size(names); ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            found[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
        }
        return Atoms{found[0], found[1], found[2], found[3], found[4], found[5], found[6], found[7]};
    }();
    return atoms;
}

// A 32-bit property of a window; empty when it is not set.
std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name) {
    // Up to 1024 values of any type are read; a property of another format or a failed request
    // gives an empty vector, and the length in bytes divided by 4 gives the count.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::vector<uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool Holds(const std::vector<uint32_t>& values, xcb_atom_t atom) {
    return std::find(values.begin(), values.end(), atom) != values.end();
}

}  // namespace

bool Available() { return QGuiApplication::platformName() == QLatin1String("xcb") && Connection() != nullptr; }

void KeepOutOfLists(QWidget* window, bool mapped) {
    xcb_connection_t* c = Connection();
    if (c == nullptr) return;
    const Atoms& a = AtomsOf(c);
    const xcb_window_t w = Native(window);
    // Before mapping, a window manager reads _NET_WM_STATE itself, so the property is written
    // directly, keeping the states already set and adding each of the two only once; after
    // mapping, the change must be asked for by a client message.
    if (!mapped) {
        std::vector<uint32_t> states = Property(c, w, a.netWmState);
        for (const xcb_atom_t s : {a.skipTaskbar, a.skipPager}) {
            if (!Holds(states, s)) states.push_back(s);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, a.netWmState, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
    } else {
        // _NET_WM_STATE: 1 adds, the two states, 1 says a program asks.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = w;
        message.type = a.netWmState;
        message.data.data32[0] = 1;
        message.data.data32[1] = a.skipTaskbar;
        message.data.data32[2] = a.skipPager;
        message.data.data32[3] = 1;
        // Sent to the root with the substructure masks so that the window manager, which redirects
        // the root's substructure, receives it.
        xcb_send_event(c, 0, Root(c),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    // xcb buffers requests; no reply follows here that would send them, so they are flushed now.
    xcb_flush(c);
}

bool IsOutOfLists(QWidget* window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr) return false;
    const Atoms& a = AtomsOf(c);
    const std::vector<uint32_t> states = Property(c, Native(window), a.netWmState);
    return Holds(states, a.skipTaskbar) && Holds(states, a.skipPager);
}

void SetShape(QWidget* window, const QRegion& shape) {
    xcb_connection_t* c = Connection();
    if (c == nullptr) return;
    std::vector<xcb_rectangle_t> rects;
    // Each rectangle of the region becomes an X rectangle in 16-bit coordinates, and SO_SET
    // replaces the whole bounding shape: the window's area outside them is no longer part of it.
    for (const QRect& r : shape) {
        rects.push_back({static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
                         static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height())});
    }
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                         Native(window), 0, 0, static_cast<uint32_t>(rects.size()), rects.data());
    xcb_flush(c);
}

// The parent is outOfLists, so the view is deleted with it.
WindowView::WindowView(QWidget* watched, QWidget* outOfLists)
    : QObject(outOfLists), watched_(watched), outOfLists_(outOfLists) {
    xcb_connection_t* c = Connection();
    if (c == nullptr) return;
    // The workspace shown is a property of the root window: its changes
    // come only to a client that asked for them.
    const xcb_window_t root = Root(c);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
    // This client's mask on the root is kept and the property-change flag added to it; the root is
    // written only when the flag is missing.
    if (attributes != nullptr && (attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE) == 0) {
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    std::free(attributes);
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Reads the state once now, before any change arrives.
    Read();
}

WindowView::~WindowView() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool WindowView::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masking it lets sent and real property
    // notifies through alike.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    xcb_connection_t* c = Connection();
    const Atoms& a = AtomsOf(c);
    // Only the properties Read looks at trigger it: the watched window's WM_STATE, state list and
    // desktop, and the root's current desktop.
    if (change->window == Native(watched_)) {
        if (change->atom == a.wmState || change->atom == a.netWmState || change->atom == a.netWmDesktop) Read();
    } else if (change->window == Root(c)) {
        if (change->atom == a.currentDesktop) Read();
    } else if (change->window == Native(outOfLists_) && change->atom == a.netWmState) {
        // Asked again while it is shown, in case the window manager dropped
        // the states after they were written (a few times at most, for a
        // window manager that will not keep them).
        constexpr int kMostAsks = 3;
        // The count restarts each time the window is hidden, so each showing gets its own asks.
        if (!outOfLists_->isVisible()) {
            asksWhileShown_ = 0;
        } else if (asksWhileShown_ < kMostAsks && !IsOutOfLists(outOfLists_)) {
            ++asksWhileShown_;
            KeepOutOfLists(outOfLists_, true);
        }
    }
    // False lets Qt handle every event as it would anyway.
    return false;
}

void WindowView::Read() {
    xcb_connection_t* c = Connection();
    const Atoms& a = AtomsOf(c);
    const xcb_window_t w = Native(watched_);
    const std::vector<uint32_t> wmState = Property(c, w, a.wmState);
    const std::vector<uint32_t> states = Property(c, w, a.netWmState);
    const std::vector<uint32_t> desktop = Property(c, w, a.netWmDesktop);
    const std::vector<uint32_t> current = Property(c, Root(c), a.currentDesktop);
    // A first WM_STATE value of 3 is the iconic state, and a desktop of 0xFFFFFFFF puts the window
    // on all desktops.
    constexpr uint32_t kIconicState = 3, kAllDesktops = 0xFFFFFFFF;
    const bool iconic = !wmState.empty() && wmState.front() == kIconicState;
    // A missing desktop property on either side counts as here, so the window is taken as
    // elsewhere only when both are known and differ.
    const bool elsewhere = !desktop.empty() && !current.empty() && desktop.front() != kAllDesktops &&
                           desktop.front() != current.front();
    const bool onView = !iconic && !Holds(states, a.hidden) && !Holds(states, a.shaded) && !elsewhere;
    // Emitting only on a flip keeps repeated property changes from raising or hiding the listener
    // again and again.
    if (onView == onView_) return;
    onView_ = onView;
    emit changed();
}

}  // namespace vorlane::qt::x11
