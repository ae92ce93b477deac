/*
 * Formats an amount by passing the session's currency to the shared money formatter.
 */
#include "ui/history/sessiontexts.h"

#include "engine/text/format.h"

namespace tablemark::sessiontexts {

QString money(const SessionRecord& session, double amount) {
    return format::money(amount, sessionCurrency(session));
}

}  // namespace tablemark::sessiontexts
