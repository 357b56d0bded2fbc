#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <filesystem>
#include <system_error>

namespace poolwise {

namespace {

// Without an application object the parser cannot name the program.
QString usage(const QCommandLineParser& parser) {
    return parser.helpText().replace(QStringLiteral("<executable_name>"),
                                     QStringLiteral("poolwise"));
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    // A file name is bytes, and Qt's UTF-8 decoding would lose any that are
    // not UTF-8 (a Latin-1 name). Latin-1 maps each byte to one character and
    // back, and every option is ASCII.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLatin1(argv[i]);
    }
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
        // The error quotes the argument: its bytes again, shown as UTF-8.
        line.text = QStringLiteral("poolwise: ") +
                    QString::fromUtf8(parser.errorText().toLatin1()) + QStringLiteral("\n\n") +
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
        const std::filesystem::path file(files.constFirst().toLatin1().toStdString());
        std::error_code noCurrentFolder;
        const std::filesystem::path absolute = std::filesystem::absolute(file, noCurrentFolder);
        line.file = (noCurrentFolder ? file : absolute).string();
    }
    return line;
}

} // namespace poolwise
