// How assistive technology sees a board cell: a button whose name and
// description the window sets from what the cell shows, and whose press
// action is a release of the cell, as a mouse makes it.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace vorlane::qt {

// For QAccessible::installFactory: the interface of a CellWidget.
QAccessibleInterface* CellAccessibleFactory(const QString& className, QObject* object);

}  // namespace vorlane::qt
