/*
 * Builds the message for a number box that failed its check. The box number goes in as given, so
 * callers count from 1: 3 reads "entry number 3".
 */
#include "syndicate/Messages.h"

#include "syndicate/Format.h"

namespace poolwise {

std::string EntryProblemText(int entry) {
    return Format("There was a problem with entry number %d. Possible reasons are:-\n\n"
                  "1 - A number less than 0 or more than 49 has been entered\n"
                  "2 - An entry other than a number has been entered eg. a letter!\n\n"
                  "Please correct it to continue.\n\n"
                  "If you need help, please use the help menu pull-down at the top, or the "
                  "Help button.",
                  entry);
}

} // namespace poolwise
