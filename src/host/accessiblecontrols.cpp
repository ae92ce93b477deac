#include "host/accessiblecontrols.h"

#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QAccessible>
#include <QQuickItem>

namespace tablemark {

namespace {

// Qt Quick's accessible item, with the item's enabled state added to what it reports.
class AccessibleControl : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
        }
        return state;
    }
};

// Asked before Qt Quick's own factory: takes the items Qt Quick would take, and leaves the rest
// (windows, items not exposed) to it.
QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QQuickItem")) {
        return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible) {
        return nullptr;
    }
    return new AccessibleControl(item);
}

}  // namespace

void reportDisabledControls() {
    // The factory installed last is asked first: moved behind any Qt Quick has installed since.
    QAccessible::removeFactory(controlFactory);
    QAccessible::installFactory(controlFactory);
}

}  // namespace tablemark
