#pragma once

#include <QtQml/qqml.h>
#include <QString>

namespace tablemark {

// A choice on offer in a drop-down list: its stored value ("₴", "uk") and its name in words.
struct ChoiceRow {
    Q_GADGET
    QML_VALUE_TYPE(choiceRow)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString text MEMBER text)
public:
    QString value;
    QString text;
};

// An accent colour on offer (value: Kinds.Accent; name: its stored text).
struct AccentOption {
    Q_GADGET
    QML_VALUE_TYPE(accentOption)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
    Q_PROPERTY(QString color MEMBER color)
public:
    int value = 0;
    QString name;
    QString tooltip;
    QString color;
};

// A level-change sound on offer (value: Kinds.SoundPreset; name: its stored text).
struct PresetOption {
    Q_GADGET
    QML_VALUE_TYPE(presetOption)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString text MEMBER text)
public:
    int value = 0;
    QString name;
    QString text;
};

// A backup in the backups folder: its name, when it was made and what it holds.
struct BackupEntry {
    Q_GADGET
    QML_VALUE_TYPE(backupEntry)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(QString figures MEMBER figures)
public:
    QString name;
    QString when;
    QString figures;
};

}  // namespace tablemark
