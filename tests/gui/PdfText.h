#pragma once
// The text of a PDF file as pdftotext (Debian poppler-utils) reads it.

#include <QProcess>
#include <QString>

namespace poolwise::testing {

inline QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// How many pages pdftotext found: pages are separated by form feeds.
inline int pdfPages(const QString& text) {
    return static_cast<int>(text.count(QLatin1Char('\f')));
}

} // namespace poolwise::testing
