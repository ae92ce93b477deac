#pragma once

#include <QString>

#include "records/session/sessionrecord.h"

// The words and figures of a finished tournament as the history shows them.
namespace tablemark::sessiontexts {

// Money text in the session's own currency.
QString money(const SessionRecord& session, double amount);

}  // namespace tablemark::sessiontexts
