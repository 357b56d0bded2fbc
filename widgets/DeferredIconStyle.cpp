#include "widgets/DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace poolwise {
namespace {

// Stands for the style's icon until something draws, measures or asks about
// it, then makes it and passes everything on to it.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(const DeferredIconStyle* style, QStyle::StandardPixmap which,
                       const QWidget* widget)
        // Kept only to hand back to the style, which takes it as const.
        : style_(const_cast<DeferredIconStyle*>(style)), which_(which),
          widget_(const_cast<QWidget*>(widget)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The caller has already fitted `rect` to actualSize().
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // QIcon::actualSize passes the size on untouched at one device pixel
        // per pixel; on a denser screen the pixmap of that size says it.
        if (!(qApp->devicePixelRatio() > 1.0)) {
            return icon().actualSize(size, mode, state);
        }
        const QPixmap pixmap = icon().pixmap(size, 1.0, mode, state);
        return pixmap.isNull() ? QSize() : pixmap.size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // At a ratio of one QIcon asks the icon's engine for exactly this.
        return icon().pixmap(size, 1.0, mode, state);
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        icon().addPixmap(pixmap, mode, state);
    }

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override {
        icon().addFile(fileName, size, mode, state);
    }

    QString key() const override { return QStringLiteral("poolwise-deferred"); }

    QIconEngine* clone() const override {
        auto* copy = new DeferredIconEngine(style_, which_, widget_);
        copy->icon_ = icon_;
        return copy;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

    QString iconName() override { return icon().name(); }

    // Every deferred icon has a picture of the style's own.
    bool isNull() override { return icon_ ? icon_->isNull() : false; }

private:
    QIcon& icon() {
        if (!icon_) {
            const QWidget* widget = widget_.data();
            if (style_) {
                icon_ = style_->baseStyle()->standardIcon(which_, nullptr, widget);
            } else {
                // The style was replaced: ask the one there is now.
                icon_ = QApplication::style()->standardIcon(which_, nullptr, widget);
            }
        }
        return *icon_;
    }

    QPointer<DeferredIconStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;
    std::optional<QIcon> icon_;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

bool DeferredIconStyle::defers(StandardPixmap which) {
    switch (which) {
    // The file dialog's buttons.
    case SP_ArrowBack:
    case SP_ArrowForward:
    case SP_FileDialogToParent:
    case SP_FileDialogNewFolder:
    case SP_FileDialogListView:
    case SP_FileDialogDetailedView:
    // Its files, folders, drives and places.
    case SP_FileIcon:
    case SP_FileLinkIcon:
    case SP_DirIcon:
    case SP_DirOpenIcon:
    case SP_DirLinkIcon:
    case SP_DirClosedIcon:
    case SP_DriveFDIcon:
    case SP_DriveHDIcon:
    case SP_DriveCDIcon:
    case SP_DriveDVDIcon:
    case SP_DriveNetIcon:
    case SP_ComputerIcon:
    case SP_DesktopIcon:
    case SP_TrashIcon:
    case SP_DirHomeIcon:
    // Dialog buttons: a file dialog makes its button row again each time it
    // is told what it is for, asking for every button's icon each time.
    case SP_DialogOkButton:
    case SP_DialogCancelButton:
    case SP_DialogOpenButton:
    case SP_DialogSaveButton:
    case SP_DialogCloseButton:
    case SP_DialogApplyButton:
    case SP_DialogResetButton:
    case SP_DialogDiscardButton:
    case SP_DialogYesButton:
    case SP_DialogNoButton:
    case SP_DialogHelpButton:
    // The menu bar's overflow arrow, made with every menu bar.
    case SP_ToolBarHorizontalExtensionButton:
        return true;
    default:
        return false;
    }
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    // An option is only borrowed for the call, so such a request is met now.
    if (option || !defers(which)) {
        return QProxyStyle::standardIcon(which, option, widget);
    }
    return QIcon(new DeferredIconEngine(this, which, widget));
}

void DeferStandardIcons() {
    QStyle* current = QApplication::style();
    if (qobject_cast<DeferredIconStyle*>(current)) {
        return;
    }
    // The proxy takes the current style as its child, so the application,
    // in taking the proxy, keeps rather than deletes it.
    QApplication::setStyle(new DeferredIconStyle(current));
}

} // namespace poolwise
