#!/usr/bin/python3
"""Builds the pictures of assets/art and the sounds of assets/sound into OUT/res, with an index of them all.

A generator is any module or package in those folders that defines pictures(), clip_sets() or sounds(). Whatever has
been rendered before, in any checkout, comes from the cache.
"""

import argparse
import importlib
import io
import json
import os
import pkgutil
import shutil
import struct
import subprocess
import sys
import time
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
os.environ["OMP_NUM_THREADS"] = "1"  # every core has a picture of its own, and the palette search would fight over them

import cache
import emblem_set
from cache import BuildError

TOOLS = Path(__file__).resolve().parent
REPOSITORY = TOOLS.parent.parent
WORKERS = len(os.sched_getaffinity(0))
HEAVY_PNG_BYTES = 48_000
BACKDROP_PIXELS = 1_000_000
SLOW_PNG_BYTES = 180_000
SECTIONS = ("sprites", "clips", "sounds", "files")  # "files" maps each output to its cache entry


def sources_digest(*folders):
    return cache.digest_files(file for folder in folders for file in folder.rglob("*.py"))


def generated(folder, function):
    """Everything that the generators of a folder yield from `function`."""
    if str(folder) not in sys.path:
        sys.path.insert(0, str(folder))
    for module in pkgutil.iter_modules([str(folder)]):
        yield from getattr(importlib.import_module(module.name), function, tuple)()


def by_path(records):
    found = {}
    for record in records:
        if record.path in found:
            raise BuildError(f"'{record.path}' is generated twice")
        found[record.path] = record
    return found


def require(program, package):
    if not shutil.which(program):
        raise BuildError(f"{program} is missing. Install the package '{package}'.")


def pillow():
    try:
        from PIL import Image
    except ImportError as error:
        raise BuildError("Pillow is missing. Install the package 'python3-pil'.") from error
    return Image


def compact(png):
    """Gives a heavy picture a palette, at a third of the size. Backdrops keep full colour, or their skies band."""
    Image = pillow()
    image = Image.open(io.BytesIO(png))
    if len(png) < HEAVY_PNG_BYTES or image.width * image.height > BACKDROP_PIXELS:
        return png
    smaller = io.BytesIO()
    image.convert("RGBA").quantize(method=Image.Quantize.LIBIMAGEQUANT).save(smaller, "PNG")
    return smaller.getvalue()


def render_picture(picture):
    """Renders into the cache unless it is there already, and returns the entry's name."""
    svg = picture.svg().encode()
    name = cache.digest(svg, f"{HEAVY_PNG_BYTES} {BACKDROP_PIXELS}") + ".png"
    if not cache.entry(name).exists():
        rsvg = subprocess.run(["rsvg-convert"], input=svg, capture_output=True)
        if rsvg.returncode:
            raise BuildError(f"{picture.path}: {rsvg.stderr.decode().strip()}")
        # Stretching a slice would smear its dithering into streaks.
        cache.replace(cache.entry(name), rsvg.stdout if picture.border else compact(rsvg.stdout))
    return name


def render_half(name):
    """A half-size copy of a cache entry, which a small window reads in a quarter of the time. Returns its name."""
    half_name = cache.digest(name, "half") + ".png"
    if not cache.entry(half_name).exists():
        image, half = pillow().open(cache.entry(name)), io.BytesIO()
        (image if image.mode == "RGB" else image.convert("RGBA")).reduce(2).save(half, "PNG")
        cache.replace(cache.entry(half_name), half.getvalue())
    return half_name


def describe_clips(clip_set, pictures):
    for clip in clip_set.clips:
        for frame in clip.frames:
            if frame not in pictures:
                raise BuildError(f"clip '{clip.name}' of '{clip_set.path}' names the unknown picture '{frame}'")
    return {clip.name: {"frames": list(clip.frames), "fps": clip.fps, "loop": clip.loop} for clip in clip_set.clips}


def render_art(folder, only):
    require("rsvg-convert", "librsvg2-bin")
    pictures = by_path(generated(folder, "pictures"))
    clips = {path: describe_clips(clip_set, pictures)
             for path, clip_set in by_path(generated(folder, "clip_sets")).items() if path.startswith(only)}
    wanted = [picture for path, picture in pictures.items() if path.startswith(only)]
    with ProcessPoolExecutor(WORKERS) as pool:
        files = {f"{picture.path}.png": name for picture, name in zip(wanted, pool.map(render_picture, wanted))}
        slow = {file: name for file, name in files.items() if cache.entry(name).stat().st_size > SLOW_PNG_BYTES}
        files.update(zip((file.removesuffix(".png") + ".half.png" for file in slow), pool.map(render_half, slow.values())))
    sprites = {picture.path: {"size": [picture.width, picture.height], "border": list(picture.border or (0, 0, 0, 0)),
                              "pivot": list(picture.pivot)} for picture in wanted}
    return {"sprites": sprites, "clips": clips, "files": files}


def seconds_of(file):
    if file.suffix == ".wav":
        with wave.open(str(file)) as reader:
            return reader.getnframes() / reader.getframerate()
    # Ogg Vorbis gives its rate in the first header, and its sample count in the last page.
    data = file.read_bytes()
    (rate,) = struct.unpack_from("<12xI", data, data.index(b"\x01vorbis"))
    (samples,) = struct.unpack_from("<6xQ", data, data.rindex(b"OggS\0"))
    return samples / rate


def render_sound(sound, name):
    """Renders into the cache unless it is there already, and returns the sound's entry in the index."""
    if not cache.entry(name).exists():
        cache.replace(cache.entry(name), sound.encode())
    return {"file": f"{sound.path}.{sound.extension}", "seconds": round(seconds_of(cache.entry(name)), 3)}


def render_sounds(folder, only):
    """A sound has a `path`, an `extension`, and `encode()`, which gives the bytes of its file."""
    require("oggenc", "vorbis-tools")
    wanted = [sound for path, sound in by_path(generated(folder, "sounds")).items() if path.startswith(only)]
    sources = sources_digest(folder)
    names = [f"{cache.digest(sources, sound.path)}.{sound.extension}" for sound in wanted]
    with ProcessPoolExecutor(WORKERS) as pool:
        sounds = {sound.path: entry for sound, entry in zip(wanted, pool.map(render_sound, wanted, names))}
    return {"sounds": sounds, "files": {entry["file"]: name for entry, name in zip(sounds.values(), names)}}


def remembered(render, folder, only, *inputs):
    """The manifest that `render` gives, without running a generator when these sources have been built before."""
    file = cache.entry(cache.digest(render.__name__, sources_digest(folder, TOOLS), only, *inputs) + ".json")
    if file.exists():
        manifest = json.loads(file.read_bytes())
        if all(cache.entry(name).exists() for name in manifest["files"].values()):
            return manifest
    with ProcessPoolExecutor(1) as process:  # apart, so that a picture module and a sound module may share a name
        manifest = process.submit(render, folder, only).result()
    cache.replace(file, json.dumps(manifest).encode())
    return manifest


def write_if_changed(file, value):
    data = json.dumps(value, ensure_ascii=False, sort_keys=True).encode()
    if not file.exists() or file.read_bytes() != data:
        cache.replace(file, data)


def link(existing, file):
    """Stores equal files once. Returns false where the file system has no hard links."""
    file.parent.mkdir(parents=True, exist_ok=True)
    file.unlink(missing_ok=True)
    try:
        os.link(existing, file)
    except OSError:
        return False
    return True


def install(manifests, out, only):
    """Brings OUT/res in line with the manifests, leaving alone what lies outside `only`. Returns the files written."""
    record, res = out / "installed.json", out / "res"
    before = json.loads(record.read_bytes()) if record.exists() else {section: {} for section in SECTIONS}
    after = {section: {path: value for path, value in before[section].items() if not path.startswith(only)}
             for section in SECTIONS}
    for manifest in manifests:
        for section, entries in manifest.items():
            after[section].update(entries)

    for stale in before["files"].keys() - after["files"].keys():
        (res / stale).unlink(missing_ok=True)
    changed = {file: name for manifest in manifests for file, name in manifest["files"].items()
               if before["files"].get(file) != name or not (res / file).exists()}
    first_copies = {}
    for file, name in changed.items():
        if name not in first_copies or not link(first_copies[name], res / file):
            cache.replace(res / file, cache.entry(name).read_bytes())
            first_copies[name] = res / file

    write_if_changed(res / "index.json", {section: after[section] for section in SECTIONS if section != "files"})
    write_if_changed(record, after)
    return len(changed)


def build(out, only="", sources=REPOSITORY / "assets"):
    started = time.monotonic()
    emblems = emblem_set.locate(REPOSITORY / "assets" / "art")
    os.environ["FOURCANDLES_EMBLEM_SET"] = str(emblems)
    manifests = [remembered(render_art, sources / "art", only, emblems.name),
                 remembered(render_sounds, sources / "sound", only)]
    written = install(manifests, out, only)
    total = sum(len(manifest["files"]) for manifest in manifests)
    print(f"assets: {total} files, {written} updated, {time.monotonic() - started:.1f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=REPOSITORY / "build" / "assets", help="default: build/assets")
    parser.add_argument("--only", default="", metavar="PATH_PREFIX", help="build just these resource paths")
    parser.add_argument("--sources", type=Path, default=REPOSITORY / "assets", help="the folder of art/ and sound/")
    arguments = parser.parse_args()
    try:
        build(arguments.out, arguments.only, arguments.sources)
    except BuildError as error:
        sys.exit(f"assets: {error}")


if __name__ == "__main__":
    main()
