/// Copies of this process, which let one moment of a game have several futures.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace fc::stress {

/// Gives nothing in the copy, which goes on from here. The caller waits for the copy and gets its wait status.
std::optional<int> ForkAndWait();

/// Runs `work` and ends the process: in failure, with the label and the reason printed, if it throws.
[[noreturn]] void ExitAfter(std::string_view label, const std::function<void()>& work);

/// Has the kernel send SIGKILL to this process after that long, whatever it is doing by then.
void DieIn(std::chrono::microseconds delay);
/// The same, at the instant when a file is next renamed in that folder. A timer would seldom hit between two renames.
void DieAtRenameIn(const std::filesystem::path& folder);

}  // namespace fc::stress
