#include "widgets/WindowFit.h"

#include "widgets/CaptionGroupBox.h"
#include "widgets/Look.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <cmath>

namespace poolwise {
namespace {

const char* const DesignPlaceProperty = "poolwiseDesignPlace";
const char* const OwnFontProperty = "poolwiseOwnFont";

// Room either side of a button's caption inside what the style draws on.
constexpr int CaptionPadding = 1;

// The dialog font on the widgets of the window below `widget`. Menus and
// drop-down lists are windows of their own that belong to this one; other
// windows (file dialogs, help windows) fit themselves.
void setFonts(QWidget* widget, const QFont& font) {
    for (QObject* child : widget->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || (control->isWindow() && control->windowType() != Qt::Popup)) {
            continue;
        }
        // A control made in the window's font has it already; setting it
        // again would cost it its measures, a drop-down list its whole list.
        if (control->font() != font && !control->property(OwnFontProperty).toBool()) {
            control->setFont(font);
        }
        setFonts(control, font);
    }
}

void growToCaption(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int caption =
        button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) +
        2 * CaptionPadding;
    if (caption > contents.width()) {
        button->resize(button->width() + caption - contents.width(), button->height());
    }
}

// Fusion draws edit boxes as small as the windows place them, in the
// palette's colours; some styles need far more room (Adwaita's boxes are
// 36 pixels high) and draw neither frame nor text in less.
QStyle* compactStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

int heightNeeded(const QWidget* box, QStyle* style) {
    const QFontMetrics metrics(box->font());
    const QSize text(metrics.horizontalAdvance(QLatin1Char('0')), metrics.height() + 2);
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        return style->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).height();
    }
    const auto* edit = qobject_cast<const QLineEdit*>(box);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    return style->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).height();
}

void chooseStyle(QWidget* box) {
    QStyle* application = QApplication::style();
    const bool compact =
        application->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    QStyle* wanted =
        (!compact && heightNeeded(box, application) > box->height()) ? compactStyle() : nullptr;
    QList<QWidget*> parts{box};
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) {
        parts << combo->lineEdit();
    }
    for (QWidget* part : parts) {
        if (part->testAttribute(Qt::WA_SetStyle) != (wanted != nullptr)) {
            part->setStyle(wanted);
        }
        // A style's own text margins (Adwaita's are 8 pixels) outlive it.
        if (auto* edit = qobject_cast<QLineEdit*>(part); edit && wanted) {
            edit->setTextMargins(0, 0, 0, 0);
        }
    }
}

void placeAt(QWidget* control, double scale) {
    const QVariant design = control->property(DesignPlaceProperty);
    if (!design.isValid()) {
        return;
    }
    const QRect place = design.toRect();
    if (place.size().isEmpty()) {
        control->move(Scaled(place.topLeft(), scale));
        control->adjustSize();
    } else {
        control->setGeometry(Scaled(place, scale));
    }
}

// Fits the window again once a change of the desktop is complete, and keeps
// a shown window centred where it was before the change began: its layout
// may already have moved its edges by then.
class DesktopFollower : public QObject {
public:
    DesktopFollower(QWidget* window, std::function<void()> fit)
        : QObject(window), window_(window), fit_(std::move(fit)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ApplicationFontChange || type == QEvent::StyleChange) && !pending_) {
            pending_ = true;
            centre_ = window_->frameGeometry().center();
            QTimer::singleShot(0, this, [this] { refit(); });
        }
        return false;
    }

private:
    void refit() {
        pending_ = false;
        fit_();
        if (window_->isVisible()) {
            KeepCentreOnScreen(window_, centre_);
            // A menu bar takes its new height a moment later, through the
            // window's layout.
            QTimer::singleShot(0, this, [this] { KeepCentreOnScreen(window_, centre_); });
        }
    }

    QWidget* window_;
    std::function<void()> fit_;
    bool pending_ = false;
    QPoint centre_;
};

} // namespace

void SetDesignPlace(QWidget* control, QRect place) {
    control->setProperty(DesignPlaceProperty, place);
    placeAt(control, 1);
}

void KeepOwnFont(QWidget* widget) {
    widget->setProperty(OwnFontProperty, true);
}

void FitControls(QWidget* window, double scale) {
    const QFont font = DialogFont(window, scale);
    window->setFont(font);
    setFonts(window, font);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window) {
            continue;
        }
        placeAt(control, scale);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            growToCaption(button);
        } else if (auto* group = dynamic_cast<CaptionGroupBox*>(control)) {
            group->setScale(scale);
        } else if (qobject_cast<QComboBox*>(control) ||
                   (qobject_cast<QLineEdit*>(control) &&
                    !qobject_cast<QComboBox*>(control->parentWidget()))) {
            chooseStyle(control);
        }
    }
}

void SetDialogFontFirst(QWidget* window, QSize designClient) {
    window->setFont(DialogFont(window, WindowScale(window, designClient)));
}

double FitWindow(QWidget* window, QSize designClient, QWidget* client) {
    const double scale = WindowScale(window, designClient);
    FitControls(window, scale);
    (client ? client : window)->setFixedSize(Scaled(designClient, scale));
    if (window->isVisible()) {
        window->adjustSize();
    }
    return scale;
}

void FollowDesktop(QWidget* window, std::function<void()> fit) {
    new DesktopFollower(window, std::move(fit));
}

} // namespace poolwise
