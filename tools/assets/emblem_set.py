"""Finds the pinned emblem set, fetching it into the cache the first time."""

import shutil
import subprocess
import tempfile
from pathlib import Path

import cache

PACKAGE = "@iconify-json/game-icons"


def locate(art_folder):
    """The set's JSON file, for the version that the lock file in `art_folder` pins."""
    pins = [art_folder / "package.json", art_folder / "package-lock.json"]
    file = cache.ROOT / "emblems" / f"{cache.digest_files(pins)}.json"
    if not file.exists():
        cache.replace(file, _fetch(pins))
    return file


def _fetch(pins):
    if not shutil.which("npm"):
        raise cache.BuildError(f"npm is needed once, to fetch the emblem set {PACKAGE}. Install the package 'npm'.")
    print(f"assets: fetching {PACKAGE}", flush=True)
    with tempfile.TemporaryDirectory() as folder:
        for pin in pins:
            shutil.copy(pin, folder)
        npm = subprocess.run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund"], cwd=folder,
                             capture_output=True, text=True)
        if npm.returncode:
            raise cache.BuildError(f"could not fetch the emblem set {PACKAGE}. The first build needs to reach the npm "
                                   f"registry; check the network and build again.\n{npm.stderr.strip()}")
        return Path(folder, "node_modules", PACKAGE, "icons.json").read_bytes()
