/*
 * Declares a QML-facing view of one staff member whose properties are computed by getters and,
 * apart from memberId, share the single signal changed(). The id is the only selection it keeps;
 * the rest of what it shows is derived from the stores, the strings and the clock passed in.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QTimer>
#include <QVariantList>

namespace tablemark {

// Declarations are enough here, as the class holds only references to these; the .cpp includes the
// full types.
class SettingsStore;
class StaffStore;
class StringLookup;
class TimeSource;

// One staff member as the detail view shows them: their fields, four figures and their shift
// log, latest start first. It follows the store; open shifts' lengths move every 30 seconds.
class StaffMemberDetail : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString memberId READ memberId WRITE setMemberId NOTIFY memberIdChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    Q_PROPERTY(QString roleKey READ roleKey NOTIFY changed)
    Q_PROPERTY(QString roleLabel READ roleLabel NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(QString rateText READ rateText NOTIFY changed)
    Q_PROPERTY(QString shiftsText READ shiftsText NOTIFY changed)
    Q_PROPERTY(QString hoursText READ hoursText NOTIFY changed)
    Q_PROPERTY(QString earnedText READ earnedText NOTIFY changed)
    Q_PROPERTY(QString lastShiftText READ lastShiftText NOTIFY changed)
    Q_PROPERTY(QString recordsText READ recordsText NOTIFY changed)
    // {shiftId, dateText, timeText, tournamentName, open, statusText, durationText,
    // earningsText} per shift, latest start first.
    Q_PROPERTY(QVariantList shifts READ shifts NOTIFY changed)
public:
    StaffMemberDetail(StaffStore& staff, const StringLookup& strings, const SettingsStore& settings,
                      const TimeSource& time, QObject* parent = nullptr);

    QString memberId() const { return m_memberId; }
    // Setting the id already held emits nothing; a new one emits memberIdChanged() and then
    // changed().
    void setMemberId(const QString& id);
    bool exists() const;
    QString name() const;
    QString initial() const;
    QString roleKey() const;
    QString roleLabel() const;
    QString phone() const;
    QString notes() const;
    QString rateText() const;
    QString shiftsText() const;
    QString hoursText() const;
    QString earnedText() const;
    QString lastShiftText() const;
    QString recordsText() const;
    QVariantList shifts() const;

    Q_INVOKABLE void remove();

signals:
    void memberIdChanged();
    void changed();

private:
    // Runs the refresh timer just while the member has an open shift, so it has to be called after
    // a change of the id or the store.
    void followOpenShifts();
    QString currency() const;

    // Held by reference and not owned: the stores, strings and clock must outlive this object.
    StaffStore& m_staff;
    const StringLookup& m_strings;
    const SettingsStore& m_settings;
    const TimeSource& m_time;
    QString m_memberId;
    QTimer m_refresh;
};

}  // namespace tablemark
