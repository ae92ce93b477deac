/*
 * Turns newly made calls on the cash waiting list into one utterance. Each change of the cash
 * store runs follow, which compares the list with the calls already told, remembers the new ones
 * and emits say if the speech settings allow it.
 */
#include "alerts/cashspeech.h"

#include <QStringList>

#include "alerts/numberwords.h"
#include "engine/cash/cashstore.h"
#include "engine/settings/settingsstore.h"
#include "engine/text/fixedcaptions.h"
#include "engine/timesource.h"

namespace tablemark {

namespace {

// Calls older than this are a state put back, not something that just happened.
constexpr qint64 kFreshMs = 60 * 1000;

// The time of the call is part of the key, so calling the same entry again later counts as a new
// call.
QString keyOf(const CashWaiting& w) {
    return w.id + QLatin1Char('|') + QString::number(w.calledAt.value_or(0));
}

}  // namespace

CashSpeech::CashSpeech(const CashStore& cash, const SettingsStore& settings, const TimeSource& time,
                       QObject* parent)
    : QObject(parent), m_cash(cash), m_settings(settings), m_time(time) {
    // Calls already present at the start are taken as told, which keeps a restart from reading
    // them out.
    for (const CashWaiting& w : cash.state().waiting) {
        if (w.calledAt) {
            m_told.insert(keyOf(w), *w.calledAt);
        }
    }
    connect(&cash, &CashStore::changed, this, &CashSpeech::follow);
}

std::optional<Utterance> CashSpeech::announcement(const CashState& night,
                                                  QHash<QString, qint64>& told, qint64 freshSince,
                                                  double volume, const QString& language) {
    QStringList parts;
    for (const CashWaiting& w : night.waiting) {
        if (w.state != CashWaitState::Called || !w.calledAt) {
            continue;
        }
        const QString key = keyOf(w);
        if (told.contains(key)) {
            continue;
        }
        // Remembered before the age check, so a call too old to announce is settled too.
        told.insert(key, *w.calledAt);
        if (*w.calledAt < freshSince) {
            continue;
        }
        parts << fixedcaptions::text(QStringLiteral("speech.cashCall"), language)
                     .replace(QStringLiteral("{table}"), QString::number(w.calledTable))
                     .replace(QStringLiteral("{game}"), cashGameLabel(w.game, w.stakes))
                     .replace(QStringLiteral("{name}"), w.name);
    }
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    const QString text = parts.join(QStringLiteral(". "));
    return Utterance{text, numberwords::withWords(text, language), volume, language};
}

void CashSpeech::follow() {
    const qint64 now = m_time.now();
    const SpeechSettings& speech = m_settings.state().speech;
    std::optional<Utterance> said =
        announcement(m_cash.state(), m_told, now - kFreshMs, speech.volume,
                     fixedcaptions::roomLanguage(m_settings.state().roomLanguage));
    // Forgetting calls after 24 hours keeps the table small; one still on the list is then too old
    // for the 60-second limit and stays silent.
    for (auto it = m_told.begin(); it != m_told.end();) {
        it = it.value() < now - 24 * 3600 * 1000LL ? m_told.erase(it) : std::next(it);
    }
    // Checked after the calls were marked as told, so switching speech on does not release a
    // backlog.
    if (said && speech.enabled && speech.announceSeating) {
        emit say(*said);
    }
}

}  // namespace tablemark
