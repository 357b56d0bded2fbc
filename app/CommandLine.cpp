#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace poolwise {

namespace {

// Without an application object the parser cannot name the program.
QString usage(const QCommandLineParser& parser) {
    return parser.helpText().replace(QStringLiteral("<executable_name>"),
                                     QStringLiteral("poolwise"));
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Keeps a lottery syndicate, checks it against the weekly draw and "
                       "runs an imaginary lottery."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A syndicate file (.pwdf) to open at start."),
                                 QStringLiteral("[FILE]"));
    // Not addHelpOption(): its --help-all offers Qt's own options, which are
    // not taken here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Fail;
        line.text = QStringLiteral("poolwise: ") + parser.errorText() + QStringLiteral("\n\n") +
                    usage(parser);
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Print;
        line.text = usage(parser);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Print;
        line.text = QStringLiteral("poolwise " POOLWISE_VERSION "\n");
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Fail;
        line.text = QStringLiteral("poolwise: one file at a time\n\n") + usage(parser);
        return line;
    }
    if (!files.isEmpty()) {
        line.file = QFileInfo(files.constFirst()).absoluteFilePath();
    }
    return line;
}

} // namespace poolwise
