/*
 * Shows the end of one shift before it is recorded: begin() picks the shift, the getters work out
 * their texts from the stores and the clock when read, and confirm() closes the shift in the staff
 * store. Only the shift id, the manual switch and the typed hours are kept here, so a shift
 * changed elsewhere shows at the next read. formChanged covers every property and comes from the
 * stores, the language, the form's own changes and a timer that runs from begin() to dismiss().
 */
#include "ui/staff/endshiftform.h"

#include <cmath>

#include "engine/settings/settingsstore.h"
#include "engine/timesource.h"
#include "records/staff/staffstore.h"
#include "ui/staff/staffscreenmodel.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stafftexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

EndShiftForm::EndShiftForm(StaffStore& staff, const StringLookup& strings,
                           const SettingsStore& settings, const TimeSource& time, QObject* parent)
    : QObject(parent), m_staff(staff), m_strings(strings), m_settings(settings), m_time(time) {
    // Elapsed time and hourly pay move with the clock, which no store signal reports, so a timer
    // has to.
    m_refresh.setInterval(StaffScreenModel::kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &EndShiftForm::formChanged);
    connect(&m_staff, &RecordDocumentStore::changed, this, &EndShiftForm::formChanged);
    connect(&m_strings, &StringLookup::langChanged, this, &EndShiftForm::formChanged);
    connect(&m_settings, &SettingsStore::changed, this, &EndShiftForm::formChanged);
}

namespace {
const Shift* findShift(const StaffStore& staff, const QString& id) {
    for (const Shift& s : staff.shifts()) {
        if (s.id == id) {
            return &s;
        }
    }
    return nullptr;
}
}  // namespace

// Turns false when the shift is closed or its member removed while the dialog is open, which
// blocks confirming through canConfirm().
bool EndShiftForm::exists() const {
    const Shift* s = findShift(m_staff, m_shiftId);
    return s && s->isOpen() && m_staff.member(s->staffId);
}

QString EndShiftForm::name() const {
    const Shift* s = findShift(m_staff, m_shiftId);
    const StaffMember* m = s ? m_staff.member(s->staffId) : nullptr;
    return m ? m->name : QString();
}

QString EndShiftForm::initial() const {
    return recordtexts::initial(name());
}

QString EndShiftForm::roleKey() const {
    const Shift* s = findShift(m_staff, m_shiftId);
    const StaffMember* m = s ? m_staff.member(s->staffId) : nullptr;
    return m ? stafftexts::roleKey(m->role) : QString();
}

QString EndShiftForm::currency() const {
    return m_settings.state().currency;
}

QString EndShiftForm::headerText() const {
    const Shift* s = findShift(m_staff, m_shiftId);
    const StaffMember* m = s ? m_staff.member(s->staffId) : nullptr;
    if (!m) {
        return {};
    }
    return stafftexts::roleLabel(m_strings, m->role) + QStringLiteral(" · ") +
           stafftexts::duration(m_strings, m_time.now() - s->startedAt) + QStringLiteral(" · ") +
           stafftexts::longRate(m_strings, currency(), s->paymentType, m->rate);
}

bool EndShiftForm::hourly() const {
    // A shift is paid by the type it started with, whatever the member's type is now.
    const Shift* s = findShift(m_staff, m_shiftId);
    return !s || s->paymentType == PaymentType::Hourly;
}

double EndShiftForm::elapsedHours() const {
    const Shift* s = findShift(m_staff, m_shiftId);
    // The cast keeps the fraction: 2 hours 5 minutes give about 2.083, not 2.
    return s ? static_cast<double>(m_time.now() - s->startedAt) / staffpay::kHourMs : 0;
}

double EndShiftForm::rate() const {
    const Shift* s = findShift(m_staff, m_shiftId);
    const StaffMember* m = s ? m_staff.member(s->staffId) : nullptr;
    return m ? m->rate : 0;
}

QString EndShiftForm::autoHoursText() const {
    // Rounds to one decimal, halves up: 2.083 hours become 20.83, plus 0.5 is 21.33, floored to
    // 21, so 2.1 is shown. Only this text is rounded; the pay isn't taken from it.
    return stafftexts::hours(m_strings, std::floor(elapsedHours() * 10 + 0.5) / 10);
}

void EndShiftForm::setManual(bool manual) {
    if (m_manual != manual) {
        m_manual = manual;
        emit formChanged();
    }
}

void EndShiftForm::setHoursText(const QString& text) {
    if (m_hoursText != text) {
        m_hoursText = text;
        emit formChanged();
    }
}

QString EndShiftForm::hoursError() const {
    return !m_manual || staffpay::typedAmount(m_hoursText)
               ? QString()
               : m_strings.t(QStringLiteral("staff.negativeError"));
}

QString EndShiftForm::dailyText() const {
    return m_strings.t(QStringLiteral("staff.daily")) + QStringLiteral(": ") +
           recordtexts::money(rate(), currency());
}

// No value means that the shift's own length counts, which is different from 0 typed hours.
// Unreadable text becomes 0, so the pay can still be shown while hoursError() keeps confirm() from
// going through.
std::optional<double> EndShiftForm::manualHours() const {
    if (hourly() && m_manual) {
        return staffpay::typedAmount(m_hoursText).value_or(0);
    }
    return std::nullopt;
}

QString EndShiftForm::payText() const {
    // The pay the store will record when the shift is closed now: the same rule, not a copy.
    const Shift* s = findShift(m_staff, m_shiftId);
    if (!s) {
        return recordtexts::money(0, currency());
    }
    // The closed shift returned here is used for its earnings alone; the store is changed by
    // confirm().
    return recordtexts::money(
        staffpay::closedShift(m_staff.state(), *s, m_time.now(), manualHours()).earnings,
        currency());
}

bool EndShiftForm::canConfirm() const {
    return exists() && hoursError().isEmpty();
}

// Sets the fields directly rather than through the setters, so one formChanged covers the whole
// start.
void EndShiftForm::begin(const QString& shiftId) {
    m_shiftId = shiftId;
    m_manual = false;
    m_hoursText.clear();
    m_refresh.start();
    emit formChanged();
}

bool EndShiftForm::confirm() {
    if (!canConfirm()) {
        return false;
    }
    const bool closed = m_staff.endShift(m_shiftId, manualHours());
    // The timer stops even when the store refuses to close the shift; only begin() starts it
    // again.
    dismiss();
    return closed;
}

void EndShiftForm::dismiss() {
    m_refresh.stop();
}

}  // namespace tablemark
