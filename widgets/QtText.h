#pragma once
// Conversions at the edge between the plain-C++ logic and Qt.

#include "syndicate/Cp1252.h"

#include <QString>
#include <optional>
#include <string>

namespace poolwise {

inline QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// A member name (Windows-1252 bytes) as text for the screen.
inline QString nameToQString(const std::string& bytes) {
    return fromUtf8(cp1252::toUtf8(bytes));
}

// Empty when the text holds a character that Windows-1252 cannot hold.
inline std::optional<std::string> nameFromQString(const QString& text) {
    return cp1252::fromUtf8(toUtf8(text));
}

} // namespace poolwise
