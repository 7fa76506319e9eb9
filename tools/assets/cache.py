"""The store of rendered assets, keyed by content and shared by every checkout of one user."""

import hashlib
import os
from pathlib import Path

ROOT = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "fourcandles"


class BuildError(Exception):
    """A failure that the person building can act on; shown without a traceback."""


def digest(*parts):
    hashed = hashlib.sha256()
    for part in parts:
        hashed.update(hashlib.sha256(part if isinstance(part, bytes) else part.encode()).digest())
    return hashed.hexdigest()[:32]


def digest_files(files):
    return digest(*(part for file in sorted(files) for part in (file.name, file.read_bytes())))


def replace(file, data):
    """Writes a whole file or none of it: another build may be reading the same path."""
    file.parent.mkdir(parents=True, exist_ok=True)
    temporary = file.with_name(f".{file.name}.{os.urandom(4).hex()}")
    temporary.write_bytes(data)
    temporary.replace(file)


def entry(name):
    return ROOT / "renders" / name[:2] / name
