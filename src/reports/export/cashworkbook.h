#pragma once

#include "records/cash/cashsessionrecord.h"
#include "reports/export/workbook.h"

// One ended cash night as the club's bookkeeping gets it: the drawer and the tables' take on a
// report sheet, and every sitting on the players sheet, styled like a tournament's workbook.
namespace tablemark::cashworkbook {

workbook::Workbook build(const CashSessionRecord& record);
// "Кеш <date>.xlsx".
QString fileName(const CashSessionRecord& record);

}  // namespace tablemark::cashworkbook
