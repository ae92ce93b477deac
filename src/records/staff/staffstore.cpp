/*
 * Changes the staff database on behalf of the staff tab: adding, editing and removing members, and
 * starting, closing and deleting their shifts. Methods read the current state from `m_state`, but
 * each change goes through `update` as a function applied to the database it is given. Ending one
 * shift and storing shifts closed elsewhere share `closeShifts`, which writes only over shifts
 * that are still open.
 */
#include "records/staff/staffstore.h"

#include <algorithm>

#include "engine/idgenerator.h"
#include "engine/timesource.h"

namespace tablemark {

StaffStore::StaffStore(Bridge& bridge, IdGenerator& ids, const TimeSource& time, QObject* parent)
    : DocumentStore(bridge, RecordKind::StaffDatabase, parent),
      m_ids(ids),
      m_time(time) {}

std::optional<StaffMember> StaffStore::addStaff(const StaffInput& input) {
    StaffMember member;
    member.id = m_ids.newId();
    member.name = input.name;
    member.role = input.role;
    member.phone = input.phone;
    member.paymentType = input.paymentType;
    member.rate = input.rate;
    member.notes = input.notes;
    member.createdAt = m_time.now();
    // The lambda holds its own copy of the member, so the one returned below is the one stored,
    // with the same id and creation time.
    if (!update([=](StaffDatabase& db) { db.staff.push_back(member); })) {
        return std::nullopt;
    }
    return member;
}

bool StaffStore::updateStaff(const QString& id, const StaffInput& input) {
    if (!m_state.member(id)) {
        return false;
    }
    return update([=](StaffDatabase& db) {
        for (StaffMember& m : db.staff) {
            // The id and `createdAt` are left alone. Shifts are not touched either, so the pay of
            // closed ones stays as it was computed.
            if (m.id == id) {
                m.name = input.name;
                m.role = input.role;
                m.phone = input.phone;
                m.paymentType = input.paymentType;
                m.rate = input.rate;
                m.notes = input.notes;
            }
        }
    });
}

bool StaffStore::removeStaff(const QString& id) {
    return update([=](StaffDatabase& db) {
        db.staff.erase(std::remove_if(db.staff.begin(), db.staff.end(),
                                      [&](const StaffMember& m) { return m.id == id; }),
                       db.staff.end());
        // Shifts refer to their member by id alone; any left behind would point at nobody and be
        // paid at rate 0 when closed.
        db.shifts.erase(std::remove_if(db.shifts.begin(), db.shifts.end(),
                                       [&](const Shift& s) { return s.staffId == id; }),
                        db.shifts.end());
    });
}

std::optional<Shift> StaffStore::startShift(const QString& memberId,
                                            const QString& tournamentName) {
    const StaffMember* member = m_state.member(memberId);
    // A second open shift would pay the member twice for the same hours.
    if (!member || m_state.openShiftOf(memberId)) {
        return std::nullopt;
    }
    Shift shift;
    shift.id = m_ids.newId();
    shift.staffId = memberId;
    // Role and payment type are copied into the shift, so a later edit of the member does not
    // alter them. The rate is not copied; it is read when the shift is closed.
    shift.role = member->role;
    shift.startedAt = m_time.now();
    shift.tournamentName = tournamentName;
    shift.paymentType = member->paymentType;
    if (!update([=](StaffDatabase& db) { db.shifts.push_back(shift); })) {
        return std::nullopt;
    }
    return shift;
}

bool StaffStore::endShift(const QString& shiftId, std::optional<double> manualHours,
                          std::optional<QString> notes) {
    const Shift* found = m_state.shift(shiftId);
    if (!found || !found->isOpen()) {
        return false;
    }
    // Builds a closed copy and leaves `m_state` as it is; the change is made in closeShifts.
    const Shift closed = staffpay::closedShift(m_state, *found, m_time.now(), manualHours, notes);
    return closeShifts({closed});
}

bool StaffStore::closeShifts(const std::vector<Shift>& closed) {
    return update([=](StaffDatabase& db) {
        for (const Shift& done : closed) {
            for (Shift& s : db.shifts) {
                // The open check is made again on the database being changed, so a shift closed in
                // the meantime is not overwritten. Ids that match no shift are passed over.
                if (s.id == done.id && s.isOpen()) {
                    s = done;
                }
            }
        }
    });
}

bool StaffStore::deleteShift(const QString& shiftId) {
    return update([=](StaffDatabase& db) {
        db.shifts.erase(std::remove_if(db.shifts.begin(), db.shifts.end(),
                                       [&](const Shift& s) { return s.id == shiftId; }),
                        db.shifts.end());
    });
}

std::vector<Shift> StaffStore::getActiveShifts() const {
    std::vector<Shift> open;
    // Returns copies, in stored order, so the list stays usable after the database changes.
    std::copy_if(m_state.shifts.begin(), m_state.shifts.end(), std::back_inserter(open),
                 [](const Shift& s) { return s.isOpen(); });
    return open;
}

std::vector<Shift> StaffStore::getStaffShifts(const QString& memberId) const {
    std::vector<Shift> mine;
    std::copy_if(m_state.shifts.begin(), m_state.shifts.end(), std::back_inserter(mine),
                 [&](const Shift& s) { return s.staffId == memberId; });
    // The stable sort keeps shifts with the same start time in their stored order.
    std::stable_sort(mine.begin(), mine.end(),
                     [](const Shift& a, const Shift& b) { return a.startedAt > b.startedAt; });
    return mine;
}

}  // namespace tablemark
