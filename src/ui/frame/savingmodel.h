#pragma once

#include <QtQml/qqml.h>
#include <QObject>

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class StringLookup;
class WriteBehindStorage;

// Whether the window's changes are being saved, for the banner the main window shows while they
// are not: what is wrong, in words, and what the operator can do about it.
class SavingModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool failing READ failing NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(QString advice READ advice NOTIFY changed)
public:
    // `dataFolder` is where the state is kept, named in the advice.
    SavingModel(WriteBehindStorage& storage, StringLookup& strings, QString dataFolder,
                QObject* parent = nullptr);

    bool failing() const;
    // "Changes are not being saved: <the reason>", or "" while saving works.
    QString problem() const;
    QString advice() const;

signals:
    void changed();

private:
    WriteBehindStorage& m_storage;
    StringLookup& m_strings;
    QString m_dataFolder;
};

// QML's `Saving` singleton.
struct SavingForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::SavingModel)
    QML_NAMED_ELEMENT(Saving)
    QML_SINGLETON
public:
    static SavingModel* create(QQmlEngine*, QJSEngine* engine);
};

}  // namespace tablemark
