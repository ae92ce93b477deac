/*
 * Wraps one store's state in a JSON envelope under its key and takes it out again. Loading gives
 * each outcome a status and hands over the state only when every check on the envelope passed.
 * Both ways of saving end in saveMade, which passes the storage a maker, so the storage decides
 * when the envelope is built.
 */
#include "engine/persist/persisteditem.h"

#include <QDebug>
#include "bridge/jsontext.h"

namespace tablemark {

PersistedItem::PersistedItem(KeyValueStorage& storage, std::string key)
    : m_storage(storage), m_key(std::move(key)) {}

PersistedItem::Loaded PersistedItem::load() const {
    if (!m_storage.isAvailable()) {
        return {Status::Missing, nullptr};
    }
    const auto read = m_storage.read(m_key);
    if (!read.ok) {
        return {Status::Unreadable, nullptr};
    }
    if (!read.value) {
        return {Status::Missing, nullptr};
    }
    Json envelope = parseJson(*read.value);
    if (envelope.is_discarded() || !envelope.is_object()) {
        return {Status::Unreadable, nullptr};
    }
    const auto version = envelope.find("version");
    // An envelope with no version, or one that is not a number, passes as version 0. So does 0.0,
    // while 1 or 0.5 stops here.
    if (version != envelope.end() && version->is_number() && version->get<double>() != 0) {
        qCritical().noquote() << "[storage] item" << QString::fromStdString(m_key) << "has version"
                              << QString::fromStdString(version->dump())
                              << "instead of 0 and is ignored";
        return {Status::WrongVersion, nullptr};
    }
    const auto state = envelope.find("state");
    if (state == envelope.end() || !state->is_object()) {
        return {Status::Unreadable, nullptr};
    }
    return {Status::Found, *state};
}

void PersistedItem::save(Json state) const {
    saveMade([state = std::move(state)] { return state; });
}

void PersistedItem::saveMade(KeyValueStorage::ItemMaker state) const {
    if (!m_storage.isAvailable()) {
        qWarning().noquote() << "[storage] cannot update item" << QString::fromStdString(m_key)
                             << "because the storage is unavailable";
        return;
    }
    // The maker holds the state's maker and not this item, so it can run after the call has
    // returned.
    m_storage.putMade(m_key, [state = std::move(state)] {
        Json envelope = Json::object();
        envelope["state"] = state();
        envelope["version"] = 0;
        return envelope;
    });
}

}  // namespace tablemark
