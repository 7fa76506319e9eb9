"""Everything under Icons/. To add an emblem, add a line to a table in `tables`."""

from . import honours, items, tables


def pictures():
    for family in (tables, items, honours):
        yield from family.pictures()
