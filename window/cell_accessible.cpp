/*
 * Gives each CellWidget an accessibility interface with the button role, whose first action is
 * press. Press calls Release, just as a mouse release does. Other action names go to
 * QAccessibleWidget.
 */
#include "window/cell_accessible.h"

#include <QAccessibleWidget>

#include "window/cell_widget.h"

namespace vorlane::qt {
namespace {

class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(CellWidget* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<CellWidget*>(widget())->Release();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

}  // namespace

QAccessibleInterface* CellAccessibleFactory(const QString& className, QObject* object) {
    auto* cell = qobject_cast<CellWidget*>(object);
    // The exact class name check turns away subclasses, and the null return lets Qt try its other
    // factories.
    if (cell == nullptr || className != QLatin1String(CellWidget::staticMetaObject.className())) {
        return nullptr;
    }
    return new CellAccessible(cell);
}

}  // namespace vorlane::qt
