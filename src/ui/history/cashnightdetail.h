#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>
#include <QVariantList>

namespace tablemark {

struct CashSessionRecord;
class HistoryStore;
class Notices;
class StringLookup;
class UserFiles;

// One ended cash night as the history's detail shows it: the drawer, the tables with their
// rake, every sitting with its time and result, and the notes; it exports the night's workbook
// and deletes the record.
class CashNightDetail : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends.cashNightDetail")
    Q_PROPERTY(QString sessionId READ sessionId WRITE setSessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString playersText READ playersText NOTIFY changed)
    Q_PROPERTY(QVariantList drawerLines READ drawerLines NOTIFY changed)
    Q_PROPERTY(QVariantList tables READ tables NOTIFY changed)
    Q_PROPERTY(QVariantList players READ players NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(QString exportFileName READ exportFileName NOTIFY changed)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
public:
    CashNightDetail(HistoryStore& history, const StringLookup& strings, UserFiles& files,
                    Notices& notices, QObject* parent = nullptr);

    QString sessionId() const { return m_id; }
    void setSessionId(const QString& id);
    bool exists() const { return record() != nullptr; }
    // "Кеш · NLH 1/2, PLO 2/5".
    QString title() const;
    // "2026-12-18 · 19:00–03:40".
    QString dateText() const;
    QString playersText() const;
    // The drawer as money lines: what came in and went out, the club's take, the difference.
    QVariantList drawerLines() const;
    // One map per table: title, timeText, rakeText.
    QVariantList tables() const;
    // One map per sitting: name, where ("2 · NLH 1/2"), timeText, inText, outText, resultText,
    // resultTone (-1, 0, 1).
    QVariantList players() const;
    QString notes() const;
    QString exportFileName() const;
    bool exporting() const { return m_exporting; }

    Q_INVOKABLE void saveNotes(const QString& text);
    Q_INVOKABLE void deleteSession();
    Q_INVOKABLE void exportTo(const QUrl& file);

signals:
    void sessionIdChanged();
    void changed();
    void exportingChanged();

private:
    const CashSessionRecord* record() const;
    QString money(qint64 amount) const;

    HistoryStore& m_history;
    const StringLookup& m_strings;
    UserFiles& m_files;
    Notices& m_notices;
    QString m_id;
    bool m_exporting = false;
};

}  // namespace tablemark
