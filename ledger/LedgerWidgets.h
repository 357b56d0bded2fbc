#pragma once
// The controls the ledger's windows share, made one way: read-only tables
// of whole rows that Tab leaves, buttons that Return does not press, and
// labels that name and reach their control.

class QLabel;
class QPushButton;
class QString;
class QTableWidget;
class QWidget;

namespace poolwise {

QTableWidget* MakeLedgerTable(QWidget* parent, const char* name, const QString& accessibleName,
                              int columns);
QPushButton* MakeLedgerButton(QWidget* parent, const char* name, const QString& caption);
QLabel* MakeBuddyLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy);

} // namespace poolwise
