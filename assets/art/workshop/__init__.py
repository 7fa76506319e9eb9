"""The workshop, where monsters are made: the room, its totems, the cauldron and the small things."""

import functools

from . import cauldron, props, room, totems


@functools.cache
def _reels():
    return [cauldron.reel(), *props.reels()]


def pictures():
    yield from (room.backdrop(), room.edge(), cauldron.cold(), *totems.stills(), *props.stills())
    for reel in _reels():
        yield from reel.pictures


def clip_sets():
    return [reel.clip_set for reel in _reels()]
