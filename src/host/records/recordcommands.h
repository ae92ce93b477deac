#pragma once

#include <vector>

#include "host/storagecontext.h"

namespace tablemark {

// The club's record documents (one save and one load command each, from the record files
// table), setting an unreadable one aside, and the finish being written to all three.
namespace recordcommands {

const std::vector<StorageCommandRow>& rows();

}  // namespace recordcommands
}  // namespace tablemark
