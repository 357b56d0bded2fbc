#pragma once
// A display that is named but cannot be reached (DISPLAY=:99 with no X server
// there): Qt ends the program with abort() while making the application
// object. While one of these lives, that end is the program's own message on
// standard error and exit status 1 instead. Qt's other messages meanwhile are
// held back, and passed on as usual when the object goes.

namespace poolwise {

class DisplayFailureExit {
public:
    DisplayFailureExit();
    ~DisplayFailureExit();
    DisplayFailureExit(const DisplayFailureExit&) = delete;
    DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
};

} // namespace poolwise
