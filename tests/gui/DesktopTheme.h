#pragma once
// What a platform theme (qt6ct, KDE's, GNOME's) does to a running program:
// it sets the application font, and a font per widget class, its palette
// and its style, at start-up and again whenever the user changes them, so
// also after the windows exist. The offscreen platform loads no theme, so
// window tests play one.

#include "widgets/Look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace poolwise::testing {

// The widget classes a theme gives fonts of their own.
inline const char* const ThemeFontClasses[] = {
    "QMenu",          "QMenuBar",          "QMessageBox", "QLabel",       "QTipLabel",
    "QStatusBar",     "QPushButton",       "QCheckBox",   "QRadioButton", "QToolButton",
    "QTabBar",        "QAbstractItemView", "QListView",   "QHeaderView",  "QComboMenuItem",
    "QComboLineEdit", "QGroupBox",         "QLineEdit",   "QComboBox"};

// The desktop's font at `points`; the widget classes above get `classPoints`
// (a desktop may set its menus and toolbars apart), the same by default.
inline void setDesktopFont(double points, double classPoints = 0) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    QApplication::setFont(font);
    font.setPointSizeF(classPoints > 0 ? classPoints : points);
    for (const char* className : ThemeFontClasses) {
        QApplication::setFont(font, className);
    }
    QApplication::processEvents();
}

// A desktop at the size the windows were laid out for.
inline void setDesignDesktopFont() {
    setDesktopFont(DesignPointSize);
}

inline QPalette lightPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark colour scheme as desktops ship them: light text on dark grey.
inline QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor text(0xee, 0xee, 0xee);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Light, QColor(0x5a, 0x5a, 0x5a));
    dark.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
    dark.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
    dark.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x56, 0xa8, 0xf5));
    dark.setColor(QPalette::LinkVisited, QColor(0xa0, 0x7a, 0xe0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    return dark;
}

} // namespace poolwise::testing
