"""The interface kit: everything under UI/ that windows are assembled from."""

from . import controls, effects, marks, panels


def pictures():
    for family in (panels, controls, marks, effects):
        yield from family.pictures()
