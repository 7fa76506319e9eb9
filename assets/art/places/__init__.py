"""The places of the game: the opening screens, the map, and the scenes that windows are set in."""

from sketch import Sketch

from . import backdrops, branding, cast, landmarks, props, recruiting, rooms, world_map

BACKDROP_PEN = 7
SMALL_PEN = 4


def _draw(path, size, draw, *arguments, origin=(0, 0), pen=5, **options):
    s = Sketch(pen)
    with s.at(*origin):
        draw(s, *arguments)
    return s.picture(path, *size, **options)


def _backdrops():
    size = backdrops.WIDTH, backdrops.HEIGHT
    yield _draw("Splash/backdrop", size, backdrops.splash)
    yield _draw("Title/backdrop", size, backdrops.title, pen=BACKDROP_PEN)
    yield _draw("Story/backdrop", size, backdrops.story, density=0.6)
    yield _draw("Award/stage", size, backdrops.award_stage, pen=BACKDROP_PEN)
    yield _draw("Story/ring", (900, 900), backdrops.story_ring, origin=(450, 450))


def _branding():
    yield _draw("Title/logo", (980, 520), branding.logo, branding.SIMPLIFIED, origin=(490, 270))
    yield _draw("Title/logo_traditional", (980, 520), branding.logo, branding.TRADITIONAL, origin=(490, 270))
    yield _draw("Title/crest", (480, 480), branding.crest, origin=(240, 250))
    yield _draw("Title/fire", (160, 160), Sketch.flame, 80, 112, 78, pivot=(0.5, 0.3))
    yield _draw("App/icon", (256, 256), branding.icon, origin=(128, 128), pen=BACKDROP_PEN)


def _cast():
    for number, (monster, eyes) in enumerate(cast.LURKERS, 1):
        yield _draw(f"Title/silhouette{number}", (400, 400), cast.silhouette, monster, eyes, origin=(200, 200))
    yield _draw("Share/picture", cast.POSTER_SIZE, cast.poster, pen=BACKDROP_PEN)


def _map():
    yield _draw("Map/world", (world_map.WIDTH, world_map.HEIGHT), world_map.world, pen=3)
    for zone, landmark in enumerate(landmarks.LANDMARKS, 1):
        yield _draw(f"Map/zone{zone}", (200, 200), Sketch.figure, landmark, origin=(100, 100 + world_map.PLOT_DROP),
                    pen=SMALL_PEN, density=2)
    yield _draw("Map/gate", (160, 160), props.vortex, 80, 80, 50, "#e07bff")
    yield _draw("Map/flag", (124, 136), Sketch.figure, world_map.conquest_flag, pen=SMALL_PEN)


def _window_scenes():
    for scene, height in recruiting.SCROLLS:
        yield _draw(f"Recruit/{scene.__name__}", (recruiting.WIDTH, height), recruiting.scroll, scene, height,
                    border=(recruiting.ROLLER, 0, recruiting.ROLLER, 0))
    for path, scene, height in rooms.ROOMS:
        yield _draw(path, (rooms.WIDTH, height), rooms.framed, scene, height)


def pictures():
    for group in (_backdrops, _branding, _cast, _map, _window_scenes):
        yield from group()
