/*
 * Declares two plain value rows that carry staff shift data into QML as ready-made text. Each
 * field is exposed through a MEMBER property, so QML reads the struct directly, and neither row
 * has a change signal: fresh values mean a fresh row.
 */
#pragma once

#include <QtQml/qqml.h>
#include <QString>

namespace tablemark {

// A shift under way: who works it and for how long.
struct OpenShiftLine {
    Q_GADGET
    QML_VALUE_TYPE(openShiftLine)
    Q_PROPERTY(QString shiftId MEMBER shiftId)
    Q_PROPERTY(QString memberId MEMBER memberId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString initial MEMBER initial)
    Q_PROPERTY(QString roleKey MEMBER roleKey)
    Q_PROPERTY(QString roleLabel MEMBER roleLabel)
    Q_PROPERTY(QString elapsedText MEMBER elapsedText)
public:
    // StaffScreenModel::openShifts() fills this struct by position, so the order of the fields
    // from shiftId to elapsedText must match its initialiser; all are QStrings, so a swap would
    // still compile.
    QString shiftId;
    QString memberId;
    QString name;
    QString initial;
    QString roleKey;
    QString roleLabel;
    QString elapsedText;
};

// One of a staff member's shifts, newest first.
struct MemberShiftLine {
    Q_GADGET
    QML_VALUE_TYPE(memberShiftLine)
    Q_PROPERTY(QString shiftId MEMBER shiftId)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(QString timeText MEMBER timeText)
    Q_PROPERTY(QString tournamentName MEMBER tournamentName)
    Q_PROPERTY(bool open MEMBER open)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(QString durationText MEMBER durationText)
    Q_PROPERTY(QString earningsText MEMBER earningsText)
public:
    QString shiftId;
    QString dateText;
    QString timeText;
    QString tournamentName;
    bool open = false;
    QString statusText;
    QString durationText;
    QString earningsText;
};

}  // namespace tablemark
