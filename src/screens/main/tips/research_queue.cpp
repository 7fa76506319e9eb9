/*
 * Removes the note's last entry from the queue, and destroys only a note whose name contains
 * "Clone".
 */
#include "screens/main/tips/research_queue.h"

#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "game/ports/screen_state.h"

namespace fc {

void RemoveFromResWindows(Object& note) {
    auto& queue = ScreenState::resWindows;
    const auto last = std::find(queue.rbegin(), queue.rend(), &note);
    if (last == queue.rend()) return;
    // A reverse iterator's base() lies one past its element, so step on once first.
    queue.erase(std::next(last).base());
    if (Contains(note.name, "Clone")) note.Destroy();
}

}  // namespace fc
