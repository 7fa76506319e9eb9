"""Everyone with a face who is not a monster: the staff and the rest of the cast."""

import functools

from . import cast, rivals, summoners


@functools.cache
def _reels():
    return [*summoners.reels(), *cast.reels()]


def pictures():
    yield from (*summoners.stills(), *cast.stills(), *rivals.stills())
    for reel in _reels():
        yield from reel.pictures


def clip_sets():
    return [reel.clip_set for reel in _reels()]
