#include "widgets/FileDialogKeys.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

namespace poolwise {

void CloseCompletionWithDialog(QFileDialog* dialog) {
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
            // Without a box the completer opens nothing; the name box takes it
            // back when it next takes the focus.
            completer->setWidget(nullptr);
            if (QAbstractItemView* list = completer->popup()) {
                list->hide();
            }
        }
    });
}

} // namespace poolwise
