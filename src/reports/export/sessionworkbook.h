#pragma once

#include "records/session/sessionrecord.h"
#include "reports/export/workbook.h"

// One finished tournament as the club's bookkeeping gets it: a financial report, the players
// and, when staff worked, the staff, styled for printing.
namespace tablemark::sessionworkbook {

workbook::Workbook build(const SessionRecord& session);
// "<name> <date>.xlsx", the name keeping only Latin, Russian and Ukrainian letters, digits and
// spaces.
QString fileName(const SessionRecord& session);

}  // namespace tablemark::sessionworkbook
