/*
 * Turns a snapshot of the room's clock into the JSON text messages that display pages receive.
 * faceMessage reads the snapshot, has faceOf work out the face, and wraps the output of faceJson
 * together with the clock's numbers. Captions travel in a message of their own, and the language
 * returned beside a face tells the caller which captions belong to it. Each message is an object
 * whose "type" is face, captions or alive. The functions here keep no state between calls.
 */
#include "net/roommessages.h"

#include "engine/persist/fields.h"
#include "engine/text/fixedcaptions.h"
#include "projector/projectorface.h"

namespace tablemark::roommessages {

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

// Texts go through utf8, while flags and the prize rank go in as they are, so a page can test them
// without parsing text.
Json faceJson(const ProjectorFace& f) {
    // Starting from Json::array() matters when there are no rows: the key is then written as [],
    // where a default Json would be written as null.
    Json nextRows = Json::array();
    for (const ProjectorFace::NextRow& r : f.nextRows) {
        nextRows.push_back({{"blinds", utf8(r.blinds)},
                            {"ante", utf8(r.ante)},
                            {"duration", utf8(r.duration)},
                            {"pause", r.pause}});
    }
    Json prizes = Json::array();
    for (const ProjectorFace::PrizeRow& p : f.prizes) {
        prizes.push_back({{"place", utf8(p.place)}, {"amount", utf8(p.amount)}, {"rank", p.rank}});
    }
    // Shared by seatNews, seatList and standings, whose rows all carry a name and a place.
    const auto seatRows = [](const std::vector<ProjectorFace::SeatRow>& rows) {
        Json out = Json::array();
        for (const ProjectorFace::SeatRow& r : rows) {
            out.push_back({{"name", utf8(r.name)}, {"place", utf8(r.place)}});
        }
        return out;
    };
    Json calls = Json::array();
    for (const QString& call : f.cashCalls) {
        calls.push_back(utf8(call));
    }
    Json waiting = Json::array();
    for (const ProjectorFace::WaitRow& w : f.waiting) {
        waiting.push_back({{"game", utf8(w.game)}, {"names", utf8(w.names)}});
    }
    return {{"empty", f.empty},
            {"cash", f.cash},
            {"language", utf8(f.language)},
            {"accent", utf8(f.accent)},
            {"currency", utf8(f.currency)},
            {"paused", f.paused},
            {"title", utf8(f.title)},
            {"status", utf8(f.status)},
            {"playersLeft", utf8(f.playersLeft)},
            {"playersIn", utf8(f.playersIn)},
            {"rebuys", utf8(f.rebuys)},
            {"addons", utf8(f.addons)},
            {"lateReg", utf8(f.lateReg)},
            {"registrationClosed", f.registrationClosed},
            {"centre", static_cast<int>(f.centre)},
            {"blinds", utf8(f.blinds)},
            {"ante", utf8(f.ante)},
            {"nextRows", nextRows},
            {"prizesShown", f.prizesShown},
            {"prizesEstimated", f.prizesEstimated},
            {"prizes", prizes},
            {"nextBreak", utf8(f.nextBreak)},
            {"avgStack", utf8(f.avgStack)},
            {"avgStackBlinds", utf8(f.avgStackBlinds)},
            {"chips", utf8(f.chips)},
            {"potCaption", utf8(f.potCaption)},
            {"pot", utf8(f.pot)},
            {"message", utf8(f.message)},
            {"cashBlinds", utf8(f.cashBlinds)},
            {"onBreak", f.onBreak},
            {"toBreak", utf8(f.toBreak)},
            {"breakLeft", utf8(f.breakLeft)},
            {"seatNews", seatRows(f.seatNews)},
            {"seatList", seatRows(f.seatList)},
            {"standings", seatRows(f.standings)},
            {"seasonName", utf8(f.seasonName)},
            {"cashCalls", calls},
            {"waiting", waiting}};
}

// The captions the page labels the face with, in the face's language.
Json captionsFor(const QString& language) {
    // Starts as an object, so the message carries {} rather than null if no key matches.
    Json captions = Json::object();
    for (const QString& key : fixedcaptions::keys()) {
        // Keeps keys that begin with "projector." and the one key "brand.title"; the rest of the
        // fixed captions stay out of the message.
        if (key.startsWith(QLatin1String("projector.")) || key == QLatin1String("brand.title")) {
            captions[utf8(key)] = utf8(fixedcaptions::text(key, language));
        }
    }
    return captions;
}

}  // namespace

Face faceMessage(const Json& snapshot, qint64 serverTime) {
    // Tested before the conversion, so fieldio::fromJson is handed nothing but objects. The Face
    // returned here has neither a message nor a language.
    if (!snapshot.is_object()) {
        return {};
    }
    const ProjectorSnapshot s = fieldio::fromJson<ProjectorSnapshot>(snapshot);
    const ProjectorFace face = faceOf(s);
    // The index comes from the snapshot and need not fit its levels. With 12 levels, 0 to 11 pass,
    // while -1 and 12 leave levelMs at 0 instead of reading outside the vector.
    const bool hasLevel =
        s.currentLevelIndex >= 0 && s.currentLevelIndex < static_cast<int>(s.levels.size());
    const qint64 levelMs =
        hasLevel ? s.levels[static_cast<std::size_t>(s.currentLevelIndex)].durationMs() : 0;
    const Json message = {{"type", "face"},
                          {"serverTime", serverTime},
                          {"running", s.isRunning},
                          {"cash", face.cash},
                          {"remainingMs", s.timeRemainingMs},
                          {"sessionMs", s.sessionElapsedMs},
                          {"levelMs", levelMs},
                          {"face", faceJson(face)}};
    // The language goes back beside the text so that the caller can notice a change without
    // parsing the JSON.
    return {QByteArray::fromStdString(message.dump()), face.language};
}

QByteArray captionsMessage(const QString& language) {
    const Json message = {{"type", "captions"}, {"captions", captionsFor(language)}};
    return QByteArray::fromStdString(message.dump());
}

QByteArray keepAliveMessage(qint64 serverTime) {
    return QByteArray::fromStdString(Json{{"type", "alive"}, {"serverTime", serverTime}}.dump());
}

}  // namespace tablemark::roommessages
