/*
 * Composes one lasting notice about a damaged state file. The storage reports the unreadable parts
 * as store keys; partName turns each into translated words, and the joined list goes into the
 * notice with the place the copy was kept.
 */
#include "ui/frame/storagedamagenotice.h"

#include <QStringList>
#include <map>

#include "engine/clock/timerstore.h"
#include "engine/notices.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

// The words for the part of the live state a store keeps.
QString partName(const StringLookup& strings, const std::string& key) {
    // Keyed by the stores' own kKey constants, so a renamed key still finds its words. The values
    // are text keys, translated at each call, which lets the static map outlive a language change.
    static const std::map<std::string, const char*> parts{
        {LanguageStore::kKey, textKey("notice.partLanguage")},
        {SettingsStore::kKey, textKey("notice.partSettings")},
        {TimerStore::kKey, textKey("notice.partTimer")},
        {PlayersStore::kKey, textKey("notice.partPlayers")},
        {TournamentStore::kKey, textKey("notice.partTournament")}};
    const auto it = parts.find(key);
    // A key without an entry is still reported, with the raw key inside the general wording.
    return it != parts.end()
               ? strings.t(QString::fromLatin1(it->second))
               : strings.t(textKey("notice.partOther")).arg(QString::fromStdString(key));
}

}  // namespace

void postStorageDamage(const SqliteStorage::Damage& damage, Notices& notices,
                       const StringLookup& strings) {
    if (damage.unreadableKeys.empty()) {
        notices.post(strings.t(textKey("notice.damagedNothingLost")).arg(damage.keptAs),
                     Notices::Kind::Lasting);
        return;
    }
    QStringList parts;
    for (const std::string& key : damage.unreadableKeys) {
        parts << partName(strings, key);
    }
    // Both values go in through one arg call, so a percent sign in a part's name is not mistaken
    // for the marker of the path.
    notices.post(strings.t(textKey("notice.damagedParts"))
                     .arg(parts.join(QStringLiteral(", ")), damage.keptAs),
                 Notices::Kind::Lasting);
}

}  // namespace tablemark
