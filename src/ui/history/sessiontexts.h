#pragma once

#include <QString>

#include "records/session/sessionrecord.h"

// The words and figures of a finished tournament as the history shows them.
namespace tablemark::sessiontexts {

// The tournament's name and currency as recorded.
QString name(const SessionRecord& session);
QString currency(const SessionRecord& session);
// Money text in the session's own currency.
QString money(const SessionRecord& session, double amount);

}  // namespace tablemark::sessiontexts
