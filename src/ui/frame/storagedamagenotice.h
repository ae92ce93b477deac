#pragma once

#include "engine/persist/sqlitestorage.h"

namespace tablemark {

class Notices;
class StringLookup;

// Tells the operator what the damaged file of the live state lost (the parts by name), and
// where its copy was kept.
void postStorageDamage(const SqliteStorage::Damage& damage, Notices& notices,
                       const StringLookup& strings);

}  // namespace tablemark
