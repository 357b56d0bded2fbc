#include "widgets/NameValidator.h"

#include "syndicate/Cp1252.h"

namespace poolwise {

QValidator::State NameValidator::validate(QString& input, int& /*pos*/) const {
    if (input.size() > TypedLimit && input.size() > shownLength_) {
        return Invalid;
    }
    for (const char32_t codePoint : input.toUcs4()) {
        if (!cp1252::canEncode(codePoint)) {
            return Invalid;
        }
    }
    return Acceptable;
}

} // namespace poolwise
