#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QVariantList>

namespace tablemark {

class Floor;
class StringLookup;
class TournamentStore;

// The hand-for-hand strip of the timer screen: the switch, the hand in play, "deal" and "hand
// over", and how long a hand counts for. Each is a floor action, journaled and undone like any
// other.
class HandForHandPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends.handForHand")
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(bool dealt READ dealt NOTIFY changed)
    Q_PROPERTY(QString stateText READ stateText NOTIFY changed)
    Q_PROPERTY(int minutesPerHand READ minutesPerHand NOTIFY changed)
    Q_PROPERTY(QVariantList minuteChoices READ minuteChoices NOTIFY changed)
public:
    HandForHandPanel(Floor& floor, const TournamentStore& tournament, const StringLookup& strings,
                     QObject* parent = nullptr);

    bool on() const;
    bool dealt() const;
    // "Рука 3 раздаётся", "Между руками · сыграно 2".
    QString stateText() const;
    int minutesPerHand() const;
    // {value, text} for 0 to the most minutes a hand may take off.
    QVariantList minuteChoices() const;

    Q_INVOKABLE bool setOn(bool on);
    Q_INVOKABLE bool deal();
    Q_INVOKABLE bool handOver();
    Q_INVOKABLE bool setMinutes(int minutes);

signals:
    void changed();

private:
    Floor& m_floor;
    const TournamentStore& m_tournament;
    const StringLookup& m_strings;
};

}  // namespace tablemark
