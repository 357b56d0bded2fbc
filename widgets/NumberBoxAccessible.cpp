/*
 * Gives number boxes their own accessibility object, created by a factory that Qt asks whenever it
 * needs an interface for an object. The factory returns null for everything else, which leaves Qt
 * to try its other factories.
 */
#include "widgets/NumberBoxAccessible.h"

#include "widgets/NumberBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace poolwise {
namespace {

class NumberBoxAccessible : public QAccessibleWidget {
public:
    explicit NumberBoxAccessible(NumberBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const NumberBox*>(widget());
        if (t == QAccessible::Value) {
            return box->currentText();
        }
        // A box without an accessible name falls through to the toolkit's answer.
        if (t == QAccessible::Name && !box->accessibleName().isEmpty()) {
            return box->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* numberBoxAccessible(const QString& className, QObject* object) {
    auto* box = qobject_cast<NumberBox*>(object);
    if (box && className == QLatin1String(box->metaObject()->className())) {
        return new NumberBoxAccessible(box);
    }
    return nullptr;
}

} // namespace

void ReadNumberBoxesByName() {
    // The static's initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = (QAccessible::installFactory(numberBoxAccessible), true);
    Q_UNUSED(installed);
}

} // namespace poolwise
