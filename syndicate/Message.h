#pragma once
// A modal message box as the logic asks for it. Texts are UTF-8.

#include <string>

namespace poolwise {

enum class MessageIcon { Warning, Error, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct Message {
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::Warning;
    MessageButtons buttons = MessageButtons::Ok;
    std::string detail = {}; // shown beneath the text when not empty
};

} // namespace poolwise
