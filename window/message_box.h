// The boxes the game opens (How to Play, About, the core's message boxes,
// a failed start): a text with an icon and an OK button, as a message box
// shows it, that fits the available area of its screen (less the panels
// and the box's frame). A text too long for the area scrolls; the button
// stays below it, always in reach.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QMessageBox>

class QLabel;
class QScrollArea;
class QDialogButtonBox;

namespace vorlane::qt {

class MessageBox : public QDialog {
    Q_OBJECT
public:
    // Over `parent` (nullptr: on the primary screen).
    MessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent);

    QString text() const;
    QMessageBox::Icon icon() const { return icon_; }
    const QScrollArea* TextArea() const { return scroll_; }
    const QDialogButtonBox* Buttons() const { return buttons_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect Area() const;
    QMargins Frame() const;
    void Fit();

    QMessageBox::Icon icon_;
    QLabel* text_;
    QScrollArea* scroll_;
    QDialogButtonBox* buttons_;
    QMargins frameUsed_;
    bool watched_ = false;
};

// Shows a modal box whose object name is `name` ("howToPlay").
void ShowMessageBox(QWidget* parent, const char* name, QMessageBox::Icon icon, const QString& title,
                    const QString& text);

}  // namespace vorlane::qt
