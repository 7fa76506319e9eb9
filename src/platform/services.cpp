#include "platform/services.h"

#include "engine/base/log.h"
#include "platform/net/http.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/stored_settings.h"

namespace fc::platform {

Services::Services(const Options& options) {
    Files::Open(options.writableFolder, options.shippedFolder);
    lock = std::make_unique<FolderLock>(Files::WritableFolder());
    try {
        Files::RecoverBatch();
        BuildSettings::Load(options.configFile);
        StoredSettings::Load();
    } catch (...) {
        // The close takes away the folder that the opening made.
        Files::Close();
        throw;
    }
}

Services::~Services() {
    Faults::Contain(StoredSettings::Flush);
    Http::Close();
    Files::Close();
    // The run is over, to its last line in the log. A later run in the same process starts as a process does, with the
    // log on until its build settings say otherwise.
    SetLogEnabled(true);
}

void Services::BeginFrame() {
    Files::BeginFrame();
    Http::Poll();
}

void Services::EndFrame() {
    StoredSettings::EndFrame();
    Files::EndFrame();
}

}  // namespace fc::platform
