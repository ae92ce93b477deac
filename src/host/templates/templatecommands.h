#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "host/storagecontext.h"

namespace tablemark {

// The structure templates, one JSON file each in "templates/" of the data folder.
namespace templatecommands {

constexpr qint64 kTemplateLimit = 1'048'576;

// The file stem for a template name: the name with each "/" written as "∕" (U+2215), so two
// names are always two files and none leaves the templates folder; nothing for an empty name,
// "." or "..", or a name holding NUL.
std::optional<QString> fileStem(const QString& name);

const std::vector<StorageCommandRow>& rows();

}  // namespace templatecommands
}  // namespace tablemark
