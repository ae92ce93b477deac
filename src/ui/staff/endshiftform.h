#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QTimer>
#include <optional>

namespace tablemark {

class SettingsStore;
class StaffStore;
class StringLookup;
class TimeSource;

// The end-shift dialog: who, how long, automatic or typed hours, and the pay it will record.
class EndShiftForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString shiftId READ shiftId NOTIFY formChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY formChanged)
    Q_PROPERTY(QString name READ name NOTIFY formChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY formChanged)
    Q_PROPERTY(QString roleKey READ roleKey NOTIFY formChanged)
    // "Дилер · 2ч 5м · 150₴/час"
    Q_PROPERTY(QString headerText READ headerText NOTIFY formChanged)
    Q_PROPERTY(bool hourly READ hourly NOTIFY formChanged)
    // "2.1ч": the elapsed hours, one decimal.
    Q_PROPERTY(QString autoHoursText READ autoHoursText NOTIFY formChanged)
    Q_PROPERTY(bool manual READ manual WRITE setManual NOTIFY formChanged)
    Q_PROPERTY(QString hoursText READ hoursText WRITE setHoursText NOTIFY formChanged)
    Q_PROPERTY(QString hoursError READ hoursError NOTIFY formChanged)
    // "За день: 1000₴"
    Q_PROPERTY(QString dailyText READ dailyText NOTIFY formChanged)
    Q_PROPERTY(QString payText READ payText NOTIFY formChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY formChanged)
public:
    EndShiftForm(StaffStore& staff, const StringLookup& strings, const SettingsStore& settings,
                 const TimeSource& time, QObject* parent = nullptr);

    QString shiftId() const { return m_shiftId; }
    bool exists() const;
    QString name() const;
    QString initial() const;
    QString roleKey() const;
    QString headerText() const;
    bool hourly() const;
    QString autoHoursText() const;
    bool manual() const { return m_manual; }
    void setManual(bool manual);
    QString hoursText() const { return m_hoursText; }
    void setHoursText(const QString& text);
    QString hoursError() const;
    QString dailyText() const;
    QString payText() const;
    bool canConfirm() const;

    // Opens the form for a shift: automatic hours, an empty manual field.
    Q_INVOKABLE void begin(const QString& shiftId);
    // Closes the shift; false when nothing changed.
    Q_INVOKABLE bool confirm();
    // The dialog went away: the elapsed time stops moving.
    Q_INVOKABLE void dismiss();

signals:
    void formChanged();

private:
    double elapsedHours() const;
    QString currency() const;
    double rate() const;
    // The hours typed, when they replace the shift's length.
    std::optional<double> manualHours() const;

    StaffStore& m_staff;
    const StringLookup& m_strings;
    const SettingsStore& m_settings;
    const TimeSource& m_time;
    QString m_shiftId;
    bool m_manual = false;
    QString m_hoursText;
    QTimer m_refresh;
};

}  // namespace tablemark
