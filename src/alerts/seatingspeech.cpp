/*
 * Turns changes of the seating into one spoken announcement. Each change of the tournament store
 * runs follow(), which picks out the seat news not yet told, has announcement() compare the new
 * seating with the last one seen, and emits say() if there is something to tell and the settings
 * allow it. m_before and m_told are kept up to date even while speech is off, so turning it on
 * does not bring back what passed in silence.
 */
#include "alerts/seatingspeech.h"

#include <QStringList>
#include <algorithm>

#include "alerts/numberwords.h"
#include "engine/players/playersstore.h"
#include "engine/seating/seating.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/fixedcaptions.h"
#include "engine/timesource.h"

namespace tablemark {

namespace {

// The time is part of the key, so the same player sent to the same seat again later counts as new.
QString keyOf(const SeatNews& n) {
    return QStringLiteral("%1|%2|%3|%4").arg(n.playerId).arg(n.table).arg(n.seat).arg(n.at);
}

QString filled(const QString& key, const QString& language, int table) {
    return fixedcaptions::text(key, language)
        .replace(QStringLiteral("{table}"), QString::number(table));
}

}  // namespace

SeatingSpeech::SeatingSpeech(const TournamentStore& tournament, const PlayersStore& players,
                             const SettingsStore& settings, const TimeSource& time, QObject* parent)
    : QObject(parent),
      m_tournament(tournament),
      m_players(players),
      m_settings(settings),
      m_time(time) {
    // Without this starting point, a final table drawn earlier would be announced at the first
    // change that follows.
    if (const auto& seating = tournament.state().seating) {
        m_before = *seating;
        for (const SeatNews& n : seating->news) {
            m_told.insert(keyOf(n), n.at);
        }
    }
    connect(&tournament, &TournamentStore::changed, this, &SeatingSpeech::follow);
}

std::optional<Utterance> SeatingSpeech::announcement(const Seating* before, const Seating& now,
                                                     const std::vector<SeatNews>& fresh,
                                                     const PlayersStore& players, double volume,
                                                     const QString& language) {
    QStringList parts;
    // Only the step from not drawn to drawn speaks; having no earlier seating counts as not drawn.
    if (now.finalTableDrawn && !(before && before->finalTableDrawn)) {
        parts << fixedcaptions::text(QStringLiteral("speech.finalTable"), language);
    }
    const std::optional<int> broken = now.pending.brokenTable;
    // Compared by table number: table 5 still pending is not repeated, but table 3 pending after
    // table 5 is announced.
    if (broken && !(before && before->pending.brokenTable == broken)) {
        parts << filled(QStringLiteral("speech.tableBreaks"), language, *broken);
    }
    for (const SeatNews& n : fresh) {
        // A player who is not in the store has no name to say, so that seat is left out.
        const int row = players.indexOf(n.playerId);
        if (row < 0) {
            continue;
        }
        // The name goes in last, so braces inside a name are not taken for a placeholder.
        parts << filled(QStringLiteral("speech.seat"), language, n.table)
                     .replace(QStringLiteral("{seat}"), QString::number(n.seat))
                     .replace(QStringLiteral("{name}"),
                              players.players()[static_cast<std::size_t>(row)].name);
    }
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    const QString text = parts.join(QStringLiteral(". "));
    // The text keeps its digits and the spoken copy gets words, also for digits within a player's
    // name.
    return Utterance{text, numberwords::withWords(text, language), volume, language};
}

void SeatingSpeech::follow() {
    const auto& seating = m_tournament.state().seating;
    if (!seating) {
        // m_told stays as it is, so seat news already told is not repeated if the seating comes
        // back.
        m_before.reset();
        return;
    }
    // News told once (a redo brings the same news back), and never news older than a minute: a
    // state put back, not something that just happened.
    constexpr qint64 kFreshMs = 60 * 1000;
    const qint64 now = m_time.now();
    std::vector<SeatNews> fresh;
    for (const SeatNews& n : seating->news) {
        const QString key = keyOf(n);
        if (!m_told.contains(key)) {
            // Old news is marked as well. A move exactly 60 seconds old is still fresh; a
            // millisecond older, it is only remembered.
            m_told.insert(key, n.at);
            if (n.at >= now - kFreshMs) {
                fresh.push_back(n);
            }
        }
    }
    // Keeps the table from growing without end. News erased here but still listed is marked anew
    // at the next change, and the age test keeps it unsaid as long as kNewsShownMs is no shorter
    // than kFreshMs.
    for (auto it = m_told.begin(); it != m_told.end();) {
        it = it.value() < now - seating::kNewsShownMs ? m_told.erase(it) : std::next(it);
    }
    const SpeechSettings& speech = m_settings.state().speech;
    if (speech.enabled && speech.announceSeating) {
        if (auto said = announcement(
                m_before ? &*m_before : nullptr, *seating, fresh, m_players, speech.volume,
                fixedcaptions::roomLanguage(m_settings.state().roomLanguage))) {
            emit say(*said);
        }
    }
    // Must come last, because announcement() reads the previous seating through a pointer into
    // m_before.
    m_before = *seating;
}

}  // namespace tablemark
