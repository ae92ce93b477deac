#pragma once

#include <vector>

#include "host/storagecontext.h"

namespace tablemark {

// The operator's pictures and sounds kept across restarts: the projector's background and the
// level-change sound, each a data URL in one file of the data folder.
namespace mediacommands {

const std::vector<StorageCommandRow>& rows();

}  // namespace mediacommands
}  // namespace tablemark
