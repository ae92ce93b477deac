/*
 * Holds the typed fields for adding or editing a staff member and turns them into a StaffInput for
 * the store. An empty m_memberId marks adding: reset() clears it, loadMember() sets it, and
 * submit() picks addStaff() or updateStaff() by it. Texts stay as typed until submit() trims and
 * converts them.
 */
#include "ui/staff/staffform.h"

#include "records/staff/staffstore.h"
#include "ui/text/stafftexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

StaffForm::StaffForm(StaffStore& staff, const StringLookup& strings, QObject* parent)
    : QObject(parent), m_staff(staff), m_strings(strings) {
    reset();
    connect(&m_strings, &StringLookup::langChanged, this, &StaffForm::formChanged);
}

QString StaffForm::rateLabel() const {
    return m_strings.t(m_paymentKey == QLatin1String("daily") ? QStringLiteral("staff.dailyRate")
                                                              : QStringLiteral("staff.hourlyRate"));
}

QString StaffForm::rateError() const {
    return staffpay::typedAmount(m_rateText) ? QString()
                                             : m_strings.t(QStringLiteral("staff.negativeError"));
}

bool StaffForm::canSave() const {
    const bool named = !m_name.trimmed().isEmpty() || !m_memberId.isEmpty();
    return named && rateError().isEmpty();
}

void StaffForm::reset() {
    m_memberId.clear();
    m_name.clear();
    m_roleKey = QStringLiteral("dealer");
    m_phone.clear();
    m_paymentKey = QStringLiteral("hourly");
    m_rateText.clear();
    m_notes.clear();
    emit formChanged();
}

void StaffForm::loadMember(const QString& memberId) {
    const StaffMember* m = m_staff.member(memberId);
    if (!m) {
        // An unknown id falls back to the add form, so a submit() after it would create a member.
        reset();
        return;
    }
    m_memberId = m->id;
    m_name = m->name;
    m_roleKey = stafftexts::roleKey(m->role);
    m_phone = m->phone;
    m_paymentKey = stafftexts::paymentKey(m->paymentType);
    m_rateText = staffpay::plainNumber(m->rate);
    m_notes = m->notes;
    emit formChanged();
}

bool StaffForm::submit() {
    if (!canSave()) {
        return false;
    }
    StaffInput input;
    input.name = m_name.trimmed();
    input.role = stafftexts::roleFromKey(m_roleKey);
    input.phone = m_phone.trimmed();
    input.paymentType = stafftexts::paymentFromKey(m_paymentKey);
    // canSave() has already required a readable rate, so the 0 is only a fallback.
    input.rate = staffpay::typedAmount(m_rateText).value_or(0);
    input.notes = m_notes.trimmed();
    if (m_memberId.isEmpty()) {
        if (!m_staff.addStaff(input)) {
            return false;
        }
        // Cleared only after success, so a refused entry stays in the form to be corrected.
        reset();
        return true;
    }
    const StaffMember* current = m_staff.member(m_memberId);
    // A member removed during editing isn't added anew; the typed values stay.
    if (!current) {
        return false;
    }
    if (input.name.isEmpty()) {
        input.name = current->name;
    }
    return m_staff.updateStaff(m_memberId, input);
}

}  // namespace tablemark
