#pragma once
// The window icon's pictures: data/poolwise.svg rendered beforehand at the
// sizes the X11 platform sends the window manager for a scalable icon (so it
// is sent the same pictures as when the drawing itself was the icon), kept
// as raw pixels, top row first, four bytes a pixel in the order red, green,
// blue, alpha (premultiplied) whatever the processor's byte order.

#include <QImage>
#include <QString>
#include <array>

namespace poolwise {

inline constexpr std::array<int, 4> WindowIconSizes{16, 32, 64, 128};
inline constexpr QImage::Format WindowIconFormat = QImage::Format_RGBA8888_Premultiplied;

inline QString WindowIconFileName(int size) {
    return QStringLiteral("poolwise-%1.rgba").arg(size);
}

} // namespace poolwise
