#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace tablemark {

class StaffStore;
class StringLookup;

// The add and edit dialogs of a staff member: the fields as typed, the rate's label and error,
// and saving with the input rules (trimmed texts, a decimal comma, no negative rate).
class StaffForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    // The member being edited; "" while adding.
    Q_PROPERTY(QString memberId READ memberId NOTIFY formChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    Q_PROPERTY(QString roleKey MEMBER m_roleKey NOTIFY formChanged)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY formChanged)
    Q_PROPERTY(QString paymentKey MEMBER m_paymentKey NOTIFY formChanged)
    Q_PROPERTY(QString rateText MEMBER m_rateText NOTIFY formChanged)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY formChanged)
    Q_PROPERTY(QString rateLabel READ rateLabel NOTIFY formChanged)
    Q_PROPERTY(QString rateError READ rateError NOTIFY formChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged)
public:
    StaffForm(StaffStore& staff, const StringLookup& strings, QObject* parent = nullptr);

    QString memberId() const { return m_memberId; }
    QString rateLabel() const;
    QString rateError() const;
    // A name besides blanks and a rate that is not negative; while editing, a blank name keeps
    // the previous one.
    bool canSave() const;

    // The add dialog's defaults: a dealer paid by the hour.
    Q_INVOKABLE void reset();
    // The member's values, for the edit dialog.
    Q_INVOKABLE void loadMember(const QString& memberId);
    // Adds or updates the member; false when nothing was saved.
    Q_INVOKABLE bool submit();

signals:
    void formChanged();

private:
    StaffStore& m_staff;
    const StringLookup& m_strings;
    QString m_memberId;
    QString m_name;
    QString m_roleKey;
    QString m_phone;
    QString m_paymentKey;
    QString m_rateText;
    QString m_notes;
};

}  // namespace tablemark
