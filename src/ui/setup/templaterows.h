#pragma once

#include <QtQml/qqml.h>
#include <QString>

namespace tablemark {

// A saved template as its card shows it.
struct TemplateCard {
    Q_GADGET
    QML_VALUE_TYPE(templateCard)
    Q_PROPERTY(QString templateId MEMBER templateId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString summary MEMBER summary)
    Q_PROPERTY(QString blindRange MEMBER blindRange)
    Q_PROPERTY(QString buyIn MEMBER buyIn)
public:
    QString templateId;
    QString name;
    QString summary;
    QString blindRange;
    QString buyIn;
};

// What loading a template would bring: its structure and its settings, in words.
struct TemplatePreview {
    Q_GADGET
    QML_VALUE_TYPE(templatePreview)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString summary MEMBER summary)
    Q_PROPERTY(QString settings MEMBER settings)
public:
    QString name;
    QString summary;
    QString settings;
};

}  // namespace tablemark
