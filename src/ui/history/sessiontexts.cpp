#include "ui/history/sessiontexts.h"

#include "engine/text/format.h"

namespace tablemark::sessiontexts {

namespace {
QString member(const SessionRecord& session, const char* key, const char* fallback) {
    const auto it = session.config.find(key);
    return it != session.config.end() && it->is_string()
               ? QString::fromStdString(it->get<std::string>())
               : QString::fromUtf8(fallback);
}
}  // namespace

QString name(const SessionRecord& session) {
    return member(session, "name", "");
}

QString currency(const SessionRecord& session) {
    return member(session, "currency", "₴");
}

QString money(const SessionRecord& session, double amount) {
    return format::money(amount, currency(session));
}

}  // namespace tablemark::sessiontexts
