"""Turns drawings into pictures, and runs of drawings into clips."""

from artkit import Clip, ClipSet, Picture, place

# The feet stand 170 below the middle, which keeps the farthest seats on the floor and clear of the top bar.
FIGURE_SIZE, FEET = (320, 370), (160, 355)


def standing(resource, drawing, scale=1):
    """The picture of a whole figure."""
    width, height = (round(side * scale) for side in FIGURE_SIZE)
    return Picture(resource, width, height, place(place(drawing, *FEET), scale=scale))


class Reel:
    """A clip set in the making. `frame(path, drawing)` turns one drawing into its picture."""

    def __init__(self, path, frame):
        self.clip_set = ClipSet(path, [])
        self.pictures = []
        self._frame = frame

    def add(self, name, drawings, fps, loop=True, rounds=1):
        """Adds a clip that shows its drawings `rounds` times before it ends."""
        frames = [self._frame(f"{self.clip_set.path}/{name}_{index}", drawing)
                  for index, drawing in enumerate(drawings)]
        self.pictures += frames
        self.clip_set.clips.append(Clip(name, [frame.path for frame in frames] * rounds, fps, loop))
        return self
