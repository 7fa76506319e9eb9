/// Reads a file that must hold one JSON object, as the `--config` file and `settings.json` do. The full JSON library is
/// costly to compile, so only the source files that call this include it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/storage/files.h"

namespace fc::platform {

/// Throws one line that names the file and says why it holds no object: it cannot be read, it is not valid JSON (and
/// where it breaks, in the reader's words), or it holds some other value.
nlohmann::json ReadJsonObject(const Path& file, Files::FileKind kind = Files::FileKind::Plain);

}  // namespace fc::platform
