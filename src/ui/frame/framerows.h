/*
 * Defines the value types that FrameModel wraps in QVariants for its tabs and modes lists, so that
 * QML can read their fields by name.
 */
#pragma once

#include <QtQml/qqml.h>
#include <QString>
#include "engine/kinds.h"
#include "ui/frame/tabs.h"

namespace tablemark {

// A tab the sidebar offers.
struct TabEntry {
    Q_GADGET
    QML_VALUE_TYPE(tabEntry)
    Q_PROPERTY(tablemark::tabs::Tab tab MEMBER tab)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString titleKey MEMBER titleKey)
    Q_PROPERTY(QString icon MEMBER icon)
public:
    tablemark::tabs::Tab tab = tabs::Tab::Timer;
    QString name;
    // The key of the title, not its words: FrameModel copies it untranslated from the tab table,
    // so a language change does not make the entry stale.
    QString titleKey;
    QString icon;
};

// A game mode the sidebar switches to.
struct ModeEntry {
    Q_GADGET
    QML_VALUE_TYPE(modeEntry)
    Q_PROPERTY(tablemark::Kinds::GameMode mode MEMBER mode)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString titleKey MEMBER titleKey)
public:
    tablemark::Kinds::GameMode mode = Kinds::GameMode::Tournament;
    QString name;
    QString titleKey;
};

}  // namespace tablemark
