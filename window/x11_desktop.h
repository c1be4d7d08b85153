// What the program says to, and reads from, an X11 window manager: the
// states that keep a window out of taskbars, pagers and window switchers, a
// window's shape in the native window's own pixels, and whether a window is
// on view (not minimized, not shaded, on the workspace shown). Only on the
// X11 platform (xcb); elsewhere Available() is false and nothing here is
// used.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QRegion>

class QWidget;

namespace vorlane::qt::x11 {

// Whether the application runs on X11.
bool Available();

// Asks that the top-level `window` be left out of taskbars, pagers and
// window switchers (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER).
// Called before the window is mapped, it writes the states the window
// manager reads when it takes the window on (Qt adds its own to them); on a
// mapped window it asks the window manager to add them.
void KeepOutOfLists(QWidget* window, bool mapped);
// Whether the window's _NET_WM_STATE holds both states.
bool IsOutOfLists(QWidget* window);

// Cuts the top-level `window` to `shape`, in the native window's pixels
// (device pixels), so the edge steps by one device pixel at any scale.
void SetShape(QWidget* window, const QRegion& shape);

// Follows what the window manager does with a top-level window (it lives
// as long as `outOfLists`, which the window outlives): it tells
// when the window is minimized, shaded or on another workspace than the
// one shown, and when that changes. It also keeps `outOfLists`, while it is
// mapped, out of the desktop's lists: a window manager drops the states of
// a window it lets go of, and may do so after the window is shown again.
class WindowView : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    WindowView(QWidget* watched, QWidget* outOfLists);
    ~WindowView() override;

    bool OnView() const { return onView_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void changed();

private:
    void Read();

    QWidget* watched_;
    QWidget* outOfLists_;
    bool onView_ = true;
    int asksWhileShown_ = 0;
};

}  // namespace vorlane::qt::x11
