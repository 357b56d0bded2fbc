#pragma once
// The desktop's own style, but its standard icons for the file dialogs (the
// buttons, files, folders, drives), dialog buttons and the menu bar's
// overflow arrow are made the first time one is drawn or measured, not when
// a window asks for it.
// Making one means searching the icon theme and decoding every size of its
// pictures, and a file dialog asks for a score of them while it is built,
// most of which its first showing never draws. What is drawn is the style's
// icon itself: nothing looks different.

#include <QProxyStyle>

namespace poolwise {

class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps `base` and owns it.
    explicit DeferredIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Whether `which` is one of the icons made when first used. The style
    // has a picture of its own for each, so such an icon is never empty.
    static bool defers(StandardPixmap which);
};

// Puts the application's current style inside a DeferredIconStyle; called
// once at start-up, before any window is made.
void DeferStandardIcons();

} // namespace poolwise
