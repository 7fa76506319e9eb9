"""The campaign map: a road from the farmland in the south to the void beyond the sky."""

from artkit import RED
from sketch import BONE, BRASS, IVORY, WOOD, darker
from sketch.shapes import blob, box, oval, poly, star, tube

from . import props

WIDTH, HEIGHT = 940, 1100
SEA = "#3f86a8"

# The middle of each zone's picture, from the map's top left corner, in the order of the campaign.
ZONE_CENTRES = ((150, 945), (440, 930), (740, 935), (810, 680), (590, 700), (355, 665), (125, 650), (150, 385),
                (460, 395), (780, 410), (790, 150), (465, 135), (145, 130))
PLOT_DROP = 52  # how far a landmark's plot lies below the middle of its picture

CONTINENT = blob("-40,330! 70,300 200,322 330,290 480,318 590,270 640,170 730,96 860,90 980,130! 980,930! 900,1010 "
                 "790,1062 640,1040 520,1066 380,1046 230,1072 90,1050 -40,1000!")
BAY = blob("520,730 580,690 660,712 690,780 640,828 560,836 500,796")
RIVER = "560,470 610,540 570,620 590,710"
ESTUARY = "600,820 575,890 612,960 590,1070"
REGIONS = (("#dcc568", "-20,880 120,850 270,890 300,1000 240,1100 -20,1100"),
           ("#3f7d68", "660,900 760,850 960,860 960,1100 640,1100"),
           ("#94858c", "720,620 820,570 980,590 980,820 820,826 730,770"),
           ("#ecc985", "250,610 350,570 470,610 490,720 450,806 320,824 240,760"),
           ("#e4effa", "-20,550 110,540 220,590 238,720 180,806 -20,820"),
           ("#4fb888", "-20,280 280,280 300,420 240,516 -20,524"),
           ("#8580c4", "340,280 560,270 580,420 520,520 400,526 330,440"),
           ("#d8cfa0", "660,360 800,330 980,340 980,540 780,546 660,490"))


def _sea(s):
    s.wash(box(0, 0, WIDTH, HEIGHT), "#8fb8ec", "#5a9cc8", SEA, SEA, "#2c6488")
    s.glow(90, 90, 400, "#2a1450", 1)
    s.glow(110, 110, 330, "#1c1038", 1)
    props.stars(s, 300, 270, 36)
    for x, y, width in ((350, 90, 170), (590, 84, 150), (330, 250, 220), (540, 262, 190), (720, 60, 130)):
        props.cloud_bank(s, x, y, width, IVORY, 0.8)


def _land(s):
    s.line(CONTINENT, IVORY, 30, 0.25)
    s.inked(CONTINENT.at(0, 14), "#8a6040", 5)
    s.flat(CONTINENT, "#8fbb68")
    with s.inside(CONTINENT):
        for colour, outline in REGIONS:
            s.line(blob(outline), colour, 26, 0.45)
            s.flat(blob(outline), colour)
        for x, y, size in props.scatter(4, 150, 0, 90, WIDTH, 980):
            s.line([(x - 6, y), (x, y - 3 - size * 3), (x + 6, y)], width=2, opacity=0.16)
        for water in (tube(RIVER, 8, 22), tube(ESTUARY, 22, 40), BAY):
            s.line(water, darker(SEA, 0.5), 7)
        for water in (tube(RIVER, 8, 22), tube(ESTUARY, 22, 40), BAY):
            s.flat(water, "#5aa9cf")
    s.line(CONTINENT, width=5)


def _road(s):
    stops = [(x, y + PLOT_DROP) for x, y in ZONE_CENTRES]
    overland, skyward = stops[:11], stops[10:]
    s.line(overland, darker(WOOD), 20, 0.55)
    s.line(overland, "#f5e2b0", 14)
    s.line(overland, RED, 5, dashes="10 14")
    s.line(skyward, IVORY, 9, dashes="1 20")


def _scenery(s):
    for x, y, height in ((30, 596, 62), (84, 566, 44), (236, 580, 52), (34, 812, 44)):
        props.peak(s, x, y, height, "#8fb0d8", IVORY)
    for x, y, height in ((700, 620, 58), (905, 620, 64), (662, 650, 38), (600, 420, 56), (640, 440, 40)):
        props.peak(s, x, y, height, "#968597")
    for x, y in ((650, 900), (868, 900), (900, 940), (850, 950), (880, 985), (642, 945)):
        props.pine(s, x, y, 54, "#2f7566")
    for x, y in ((290, 400), (36, 372), (268, 366), (300, 920), (330, 890), (538, 910), (900, 310), (676, 290),
                 (654, 330), (490, 580), (905, 380)):
        props.tree(s, x, y, 42, "#4fa865")
    for x, y in ((270, 800), (440, 630), (420, 800)):
        s.line([(x - 26, y), (x, y - 14, True), (x + 28, y)], "#b98a48", 4)


def world(s):
    frame = box(6, 6, WIDTH - 12, HEIGHT - 12, 26)
    with s.inside(frame):
        _sea(s)
        _land(s)
        _road(s)
        _scenery(s)
        s.flat(frame, "#3a2a52", 0.2)
        s.vignette(frame, 0.6)
    props.gilt_frame(s, frame)
    s.inked(oval(886, 1046, 26), BONE)
    s.inked(star(886, 1046, 38, 9, 4), BRASS)
    s.flat(poly("886,1012 892,1042 880,1042"), RED)


def conquest_flag(s):
    s.rod("22,128 22,18", WOOD, 6)
    s.part(blob("24,20! 60,14 112,26! 96,50! 112,78! 62,70 24,78!"), RED)
    with s.at(60, 48, 0.55):
        props.horned_skull(s, 0, 0, 25)
    s.inked(oval(22, 14, 7), BRASS)
