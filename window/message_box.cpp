#include "window/message_box.h"

#include <algorithm>
#include <optional>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include "window/screen_fit.h"

namespace vorlane::qt {
namespace {

// Lines of text as wide as a reader takes in at a glance, in characters;
// up to the widest when that spares the text a scroll bar.
constexpr int kComfortableLine = 60;
constexpr int kWidestLine = 90;

// The frame of a window the window manager has framed; none otherwise.
std::optional<QMargins> KnownFrame(const QWidget* window) {
    const QWindow* handle = window != nullptr ? window->windowHandle() : nullptr;
    if (handle == nullptr || !handle->isExposed()) return std::nullopt;
    return handle->frameMargins();
}

// The style's picture for a message box's icon, as QMessageBox draws it.
QPixmap IconPicture(QMessageBox::Icon icon, const QWidget* box) {
    QStyle::StandardPixmap picture = QStyle::SP_MessageBoxInformation;
    switch (icon) {
        case QMessageBox::NoIcon: return {};
        case QMessageBox::Information: picture = QStyle::SP_MessageBoxInformation; break;
        case QMessageBox::Warning: picture = QStyle::SP_MessageBoxWarning; break;
        case QMessageBox::Critical: picture = QStyle::SP_MessageBoxCritical; break;
        case QMessageBox::Question: picture = QStyle::SP_MessageBoxQuestion; break;
    }
    const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    return box->style()->standardIcon(picture, nullptr, box).pixmap(QSize(size, size), box->devicePixelRatioF());
}

}  // namespace

MessageBox::MessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), icon_(icon), frameUsed_(kLikelyFrame) {
    setWindowTitle(title);
    setAccessibleDescription(text);

    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(IconPicture(icon, this));
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    iconLabel->setVisible(icon != QMessageBox::NoIcon);

    text_ = new QLabel(text);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(
        Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("text");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(text_);
    // The text on the box's own background, as a message box shows it.
    scroll_->viewport()->setAutoFillBackground(false);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(iconLabel, 0, 0);
    grid->addWidget(scroll_, 0, 1);
    grid->addWidget(buttons_, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
}

QString MessageBox::text() const { return text_->text(); }

// The available area of the screen the box opens on: its parent's, or the
// primary screen.
QRect MessageBox::Area() const {
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->window()->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// As the window manager drew it once the box is on the screen; until then
// its parent's, the same window manager's frame of a window.
QMargins MessageBox::Frame() const {
    if (const auto own = KnownFrame(this)) return *own;
    if (parentWidget() != nullptr) {
        if (const auto parents = KnownFrame(parentWidget()->window())) return *parents;
    }
    return frameUsed_;
}

void MessageBox::Fit() {
    frameUsed_ = Frame();
    const QRect area = Area();
    const QSize room = area.size().shrunkBy(frameUsed_);

    // What lies beside and below the text (the margins, the icon, the
    // button), as the layout sets it out around the text's scroll area.
    resize(2 * room);
    layout()->activate();
    const int aside = width() - scroll_->width();
    const int below = height() - scroll_->height();
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();

    // The text's width: its own on one line a paragraph, at most a
    // comfortable line, less where the room is narrower (with a scroll bar
    // beside it); wider lines rather than a scroll bar, up to the widest.
    const QFontMetrics metrics = text_->fontMetrics();
    const int natural = metrics.size(0, text_->text()).width() + 1;
    const int widest = std::max(metrics.averageCharWidth() * 10, room.width() - aside - bar);
    const int roomForText = std::max(metrics.height(), room.height() - below);
    int textWidth = std::min({natural, metrics.averageCharWidth() * kComfortableLine, widest});
    int textHeight = text_->heightForWidth(textWidth);
    const int widestLine = std::min({natural, metrics.averageCharWidth() * kWidestLine, widest});
    while (textHeight > roomForText && textWidth < widestLine) {
        textWidth = std::min(textWidth + metrics.averageCharWidth() * 5, widestLine);
        textHeight = text_->heightForWidth(textWidth);
    }
    const int shown = std::min(textHeight, roomForText);
    const int scrollBar = shown < textHeight ? bar : 0;
    resize(std::max(aside + textWidth + scrollBar, minimumSizeHint().width()),
           std::max(below + shown, minimumSizeHint().height()));

    // Centred over its parent, its frame kept on the area.
    QRect outer(QPoint(), size().grownBy(frameUsed_));
    outer.moveCenter(parentWidget() != nullptr ? parentWidget()->window()->frameGeometry().center()
                                               : area.center());
    move(KeptOnArea(outer, area));  // a window's position is its frame's
}

void MessageBox::showEvent(QShowEvent* event) {
    if (!watched_ && windowHandle() != nullptr) {
        watched_ = true;
        windowHandle()->installEventFilter(this);
    }
    Fit();
    if (QPushButton* ok = buttons_->button(QDialogButtonBox::Ok)) {
        ok->setDefault(true);
        ok->setFocus();
    }
    QDialog::showEvent(event);
}

// The window manager frames the box when it shows it: fitted again to the
// real frame once that is known, if it is not the one fitted to.
bool MessageBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && Frame() != frameUsed_) Fit();
    return QDialog::eventFilter(watched, event);
}

void ShowMessageBox(QWidget* parent, const char* name, QMessageBox::Icon icon, const QString& title,
                 const QString& text) {
    MessageBox box(icon, title, text, parent);
    box.setObjectName(name);
    box.exec();
}

}  // namespace vorlane::qt
