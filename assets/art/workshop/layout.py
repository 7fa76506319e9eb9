"""Where things stand in the workshop, in pixels from the middle of the screen, y down."""

PIXELS_A_UNIT = 192
WALL_FOOT = -440
CIRCLE_Y = -88
FORESHORTENING = 0.65
FEET_BELOW_SEAT = 170

# The seats of each totem, in world units, y up.
SEATS = [
    [(2, 0.5), (-1.85, 0.5)],
    [(2, 0.5), (-1.85, 0.5), (0, 2.6)],
    [(2, 1.8), (-1.85, 1.8), (0, 2.7), (0, 0)],
    [(2, 1.8), (-1.85, 1.8), (0, 2.7), (2, 0), (-1.85, 0)],
    [(2, 1.8), (-1.85, 1.8), (0, 2.7), (2, 0), (-1.85, 0), (0, 0)],
    [(2, 2.8), (-1.85, 2.8), (0, 2.7), (2, 0), (-1.85, 0), (1.7, 1.2), (-1.7, 1.2)],
]

# The four stages of a making, in the colours of their books: mould, spirit, initiation, training.
STAGE_COLOURS = MOULD, SPIRIT, INITIATION, TRAINING = "#ff7a66", "#5ac8ff", "#ffd84a", "#55f0a0"
