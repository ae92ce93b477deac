#pragma once

#include <vector>

#include "host/storagecontext.h"

namespace tablemark {

// Copies of the records and templates in "backups/" of the data folder: made, listed, restored,
// and a restore cut short finished or undone before the records are read at start.
namespace backupcommands {

const std::vector<StorageCommandRow>& rows();

}  // namespace backupcommands
}  // namespace tablemark
