/*
 * Builds tables, buttons and labels with shared settings and an object name to find them by; the
 * parent widget owns and deletes each.
 */
#include "ledger/LedgerWidgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace poolwise {

QTableWidget* MakeLedgerTable(QWidget* parent, const char* name, const QString& accessibleName,
                              int columns) {
    // Starts with no rows; whoever fills the table sets their number.
    auto* table = new QTableWidget(0, columns, parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false); // Tab leaves the table, as in every other control
    table->verticalHeader()->setVisible(false);
    table->setFocusPolicy(Qt::StrongFocus);
    return table;
}

QPushButton* MakeLedgerButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // In a QDialog a push button is auto-default unless told otherwise, and Return would then
    // press it.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* MakeBuddyLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // The letter after an ampersand in the text becomes a shortcut that moves the focus to the
    // buddy, which Qt supports for plain text only.
    label->setBuddy(buddy);
    return label;
}

} // namespace poolwise
