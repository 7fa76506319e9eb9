/*
 * Runs routines on a default runner or on one runner per key, and wraps the private folder and
 * gzip for the package. The map of keyed runners is shared by `Run`, `StopAll` and `StopAllCo`.
 */
#include "framework_package/core/runtime_utilities.h"

#include <map>

#include "engine/base/strings.h"
#include "platform/codec/codec.h"
#include "platform/storage/files.h"

namespace fc::package::RuntimeUtilities {
namespace {

std::map<std::string, Handle<RoutineRunnerHelper>> keyedRunners;

}  // namespace

RoutineHandle RoutineRunner::Run(const std::string& key, Routine routine) {
    if (key.empty()) return Instance().StartRoutine(std::move(routine));
    Handle<RoutineRunnerHelper>& runner = keyedRunners[key];
    // Makes the runner at the key's first use, and again if the old one has been destroyed, as a
    // child of the default runner's object.
    if (!runner) runner = Object::Create(key, &Instance().Self()).Add<RoutineRunnerHelper>();
    return runner->StartRoutine(std::move(routine));
}

void RoutineRunner::StopAll(const std::string& key) {
    if (key.empty()) return Instance().StopAllRoutines();
    // Uses `find` because `[]` would add an empty entry for an unknown key.
    const auto runner = keyedRunners.find(key);
    if (runner != keyedRunners.end() && runner->second) runner->second->StopAllRoutines();
}

void RoutineRunner::StopAllCo() {
    StopAll();
    for (const auto& [key, runner] : keyedRunners) StopAll(key);
}

Routine RoutineRunner::DelaySecondMethod(int seconds, Action action) {
    // 3 seconds take three waits in a row; zero or a negative number takes none.
    for (int i = 0; i < seconds; ++i) co_await WaitFor::Second_1();
    action();
}

Routine RoutineRunner::DelaySecondMethod(float seconds, Action action) {
    co_await WaitSeconds(seconds);
    action();
}

std::string Path::GetProtectPath() {
    const std::string path = platform::Files::WritableFolder();
    LogInfo("path : {}", Escaped(path));
    return path;
}

std::string Zip::Compress(std::string_view bytes) { return platform::Gzip(bytes); }

std::string Zip::Decompress(std::string_view bytes, size_t maxSize) {
    // An empty result does not tell damage from excess size, so the message names both.
    if (auto unpacked = platform::Gunzip(bytes, maxSize)) return std::move(*unpacked);
    throw std::runtime_error(fmt::format("The gzip data is damaged, or unpacks to more than {} bytes.", maxSize));
}

}  // namespace fc::package::RuntimeUtilities
