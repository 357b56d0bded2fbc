// File > Print Syndicate: the members and their numbers on one sheet.

#include "app/Main.h"
#include "widgets/PrintSheet.h"
#include "widgets/QtText.h"

#include <QFileInfo>

namespace poolwise {

// Builds the printed sheet as plain text cells and passes it to PrintSheet. The file's name is
// recovered from the window title, so this depends on the caption's wording and undoes the "[*]"
// doubling done by setCaption; the rows come from the members passed in.
void TForm1::printSyndicate(const SyndicateSheet& members) {
    // The caption names the open file after "Poolwise - ", or says "Untitled".
    QString file = windowTitle().replace(QLatin1String("[*][*]"), QLatin1String("[*]"));
    const QString prefix = QStringLiteral("Poolwise - ");
    if (file.startsWith(prefix)) {
        file = file.mid(prefix.size());
    }
    // A path such as "/home/pool/week.syn" gives "week.syn"; one ending in "/" gives an empty
    // name, and the heading then shows the whole text.
    const QString name = QFileInfo(file).fileName();

    PrintedSheet sheet;
    sheet.title = QStringLiteral("Poolwise syndicate");
    sheet.heading << QStringLiteral("File: %1").arg(name.isEmpty() ? file : name)
                  << QStringLiteral("Printed %1").arg(PrintedDate());
    sheet.columns << QStringLiteral("No.") << QStringLiteral("Member");
    for (const char* place : {"1st", "2nd", "3rd", "4th", "5th", "6th"}) {
        sheet.columns << QLatin1String(place);
    }
    for (std::size_t m = 0; m < members.names.size(); ++m) {
        QStringList row{QString::number(m + 1), fromUtf8(members.names[m])};
        for (std::int32_t number : members.numbers[m]) {
            // An unset number still adds an empty cell, so 5, NoNumber, 12 keeps 12 under "3rd".
            row << (number == NoNumber ? QString() : QString::number(number));
        }
        sheet.rows << row;
    }
    sheet.footing << (members.names.size() == 1
                          ? QStringLiteral("1 member")
                          : QStringLiteral("%1 members").arg(members.names.size()));
    PrintSheet(this, sheet);
}

} // namespace poolwise
