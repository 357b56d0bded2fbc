#pragma once
// The command line: poolwise [FILE], --help, --version.

#include <QString>
#include <string>

namespace poolwise {

struct CommandLine {
    enum class Action {
        Run,   // start the windows, opening `file` when it is not empty
        Print, // write `text` to standard output and end with 0
        Fail,  // write `text` to standard error and end with 2
    };
    Action action = Action::Run;
    std::string file; // absolute; the name's bytes, which need not be UTF-8
    QString text;
};

// The arguments as main() received them, the program's name first.
CommandLine ParseCommandLine(int argc, const char* const* argv);

} // namespace poolwise
