#pragma once

#include <optional>

#include "records/document/recorddocumentstore.h"
#include "records/staff/staffmember.h"
#include "records/staff/staffpay.h"

namespace tablemark {

class IdGenerator;
class TimeSource;

// A member's own fields as the add and edit dialogs give them.
struct StaffInput {
    QString name;
    StaffRole role = StaffRole::Dealer;
    QString phone;
    PaymentType paymentType = PaymentType::Hourly;
    double rate = 0;
    QString notes;
};

// The club's staff and their work shifts with the pay of each.
class StaffStore : public DocumentStore<StaffDatabase> {
    Q_OBJECT
public:
    StaffStore(Bridge& bridge, IdGenerator& ids, const TimeSource& time, QObject* parent = nullptr);

    const std::vector<StaffMember>& staff() const { return m_state.staff; }
    const std::vector<Shift>& shifts() const { return m_state.shifts; }
    const StaffMember* member(const QString& id) const { return m_state.member(id); }
    const Shift* openShiftOf(const QString& memberId) const {
        return m_state.openShiftOf(memberId);
    }

    // Each returns nothing, or false, when nothing changed: the database is not ready (the
    // operator is told), or the action does not apply.
    std::optional<StaffMember> addStaff(const StaffInput& input);
    // Open shifts keep the role and payment type they started with.
    bool updateStaff(const QString& id, const StaffInput& input);
    // Removes the member and every shift of theirs, open ones too.
    bool removeStaff(const QString& id);
    // Opens a shift, unless there is no such member or the member is already on shift.
    std::optional<Shift> startShift(const QString& memberId, const QString& tournamentName);
    // Closes an open shift with its pay at the member's current rate; a closed shift stays
    // as it is.
    bool endShift(const QString& shiftId, std::optional<double> manualHours = std::nullopt,
                  std::optional<QString> notes = std::nullopt);
    bool deleteShift(const QString& shiftId);
    // Stores shifts closed elsewhere (finishing a tournament) in one save; a shift that is
    // already closed keeps what it has, so storing them twice changes nothing.
    bool closeShifts(const std::vector<Shift>& closed);

    std::vector<Shift> getActiveShifts() const;
    // Latest start first.
    std::vector<Shift> getStaffShifts(const QString& memberId) const;
    staffpay::StaffStats getStaffStats(const QString& memberId) const {
        return staffpay::stats(m_state, memberId);
    }

protected:
    void fillIn(Json& document) override { fillInOlderStaffFields(document); }

private:
    IdGenerator& m_ids;
    const TimeSource& m_time;
};

}  // namespace tablemark
