/// The queue of finished-research notes, `ScreenState::resWindows`.
#pragma once

namespace fc {

class Object;

/// Takes the note out of the queue, and destroys it if it is a copy. One that is not queued is left alone.
void RemoveFromResWindows(Object& note);

}  // namespace fc
