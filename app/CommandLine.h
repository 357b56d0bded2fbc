#pragma once
// The command line: poolwise [FILE], --help, --version.

#include <QString>
#include <QStringList>

namespace poolwise {

struct CommandLine {
    enum class Action {
        Run,   // start the windows, opening `file` when it is not empty
        Print, // write `text` to standard output and end with 0
        Fail,  // write `text` to standard error and end with 2
    };
    Action action = Action::Run;
    QString file; // absolute
    QString text;
};

// `arguments` as main() received them, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace poolwise
