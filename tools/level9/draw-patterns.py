#!/usr/bin/env python3
# Draws the colour level's 21 eye-shadow patterns into content/care/level09/patterns.svg: per pattern the paint
# mask (opaque where shadow may go), its dashed outline frame and its strip card "01_yanying_NN". Shapes are drawn
# for the eye on the screen's right, outer corner to the right, eye centre at (120, 100) of a 240 x 150 box;
# the left eye takes the same shape mirrored. An asymmetric pattern has a shape of its own for each eye, the
# right one named with "_y_" and the left one with "_z_". Run by hand; commit both this program and the sheet.
import math, os, sys

LID = "M18 104 Q60 40 126 34 Q190 34 226 84 Q190 70 126 72 Q66 76 18 104Z"


def star(cx, cy, r, k=5, inner=0.45, turn=-90):
    pts = []
    for i in range(2 * k):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180 / k)
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + "Z"


def heart(cx, cy, s):
    return (f"M{cx} {cy + 22 * s} C{cx - 34 * s} {cy} {cx - 26 * s} {cy - 26 * s} {cx} {cy - 12 * s} "
            f"C{cx + 26 * s} {cy - 26 * s} {cx + 34 * s} {cy} {cx} {cy + 22 * s}Z")


def circle(cx, cy, r):
    return f"M{cx - r} {cy} a{r} {r} 0 1 0 {2 * r} 0 a{r} {r} 0 1 0 {-2 * r} 0Z"


# Each pattern: (shape of the right eye, shape of the left eye or None when it is the mirror of the right one).
P = [
    (LID, None),                                                                                     # 0 lid wash
    (LID + " M40 118 Q120 150 210 108 Q130 134 40 118Z", None),                                      # 1 halo
    ("M18 104 Q60 40 126 34 Q190 34 236 46 Q214 70 200 84 Q150 72 126 72 Q66 76 18 104Z", None),   # 2 wing
    ("M24 92 Q70 30 130 26 Q196 28 226 74 Q196 52 130 50 Q70 54 24 92Z", None),                     # 3 crease
    ("M120 74 Q170 40 226 60 Q214 110 190 122 Q200 96 180 82 Q150 72 120 74Z", None),                # 4 outer V
    (LID + " " + circle(30, 96, 16), None),                                                          # 5 inner glow
    (heart(170, 56, 1.4), star(70, 56, 34)),                                                         # 6 heart / star
    (LID + " M30 116 Q120 156 222 96 Q214 128 120 142 Q50 140 30 116Z", None),                       # 7 smoky
    (" ".join(circle(40 + i * 32, 52 - 10 * math.sin(i / 5 * math.pi), 11) for i in range(6)), None),  # 8 dots
    ("M126 70 Q170 20 236 18 Q224 64 196 84 Q226 92 232 126 Q180 116 150 86Z", None),                # 9 butterfly
    ("M18 104 Q60 40 126 34 Q190 34 236 40 Q200 64 200 84 Q236 90 238 112 Q190 100 126 72 Q66 76 18 104Z", None),  # 10
    ("M18 98 Q120 8 226 78 L222 86 Q120 20 22 106Z M30 110 Q120 40 220 92 L214 100 Q120 52 34 118Z "
     "M36 76 Q120 -10 222 62 L218 70 Q120 6 40 84Z", None),                                          # 11 stripes
    ("M150 16 L196 16 L170 52 L206 52 L136 122 L158 70 L126 70Z",
     "M40 70 a24 24 0 0 1 40 -22 a30 30 0 0 1 52 6 a22 22 0 0 1 10 38 L46 92 a20 20 0 0 1 -6 -22Z"),  # 12 bolt / cloud
    ("M20 100 Q80 66 140 66 Q200 66 236 52 Q218 84 200 90 Q150 86 120 88 Q60 90 20 106Z", None),    # 13 liner
    (" ".join(f"M196 76 Q{196 + 40 * math.cos(math.radians(a - 18)):.0f} {76 + 40 * math.sin(math.radians(a - 18)):.0f} "
              f"{196 + 52 * math.cos(math.radians(a)):.0f} {76 + 52 * math.sin(math.radians(a)):.0f} "
              f"Q{196 + 40 * math.cos(math.radians(a + 18)):.0f} {76 + 40 * math.sin(math.radians(a + 18)):.0f} 196 76Z"
              for a in range(-150, 60, 42)), None),                                                  # 14 petals
    ("M40 96 Q110 20 236 26 Q180 40 150 60 Q200 52 220 58 Q160 70 130 76 Q80 80 40 96Z", None),     # 15 feather
    ("M120 8 A112 70 0 1 1 119 8Z M120 40 A80 44 0 1 0 121 40Z", None),                              # 16 round halo
    (" ".join(star(x, y, r, 4, 0.3) for x, y, r in [(60, 50, 22), (110, 30, 16), (160, 44, 26), (206, 66, 18),
                                                   (140, 72, 10)]), None),                           # 17 sparkles
    ("M150 20 A44 44 0 1 0 210 80 A34 34 0 1 1 150 20Z",
     circle(80, 52, 26) + " " + " ".join(
         f"M{80 + 32 * math.cos(math.radians(a)):.0f} {52 + 32 * math.sin(math.radians(a)):.0f} "
         f"L{80 + 48 * math.cos(math.radians(a + 8)):.0f} {52 + 48 * math.sin(math.radians(a + 8)):.0f} "
         f"L{80 + 48 * math.cos(math.radians(a - 8)):.0f} {52 + 48 * math.sin(math.radians(a - 8)):.0f}Z"
         for a in range(0, 360, 45))),                                                               # 18 moon / sun
    ("M30 116 Q120 150 220 100 Q214 128 120 144 Q50 140 30 116Z", None),                             # 19 lower lid
    ("M20 100 Q120 -6 226 82 L214 88 Q120 12 32 106Z M36 108 Q120 24 212 94 L200 100 Q120 42 48 114Z "
     "M52 114 Q120 56 198 104 L186 108 Q120 72 64 120Z", None),                                      # 20 rainbow
]
assert len(P) == 21

RAINBOW = ["#ff5c8a", "#ff9f43", "#ffd23f", "#5fd38d", "#4aa8ff", "#a66bff"]


def mirrored(d):
    return f'<path d="{d}" transform="translate(240 0) scale(-1 1)"/>'


# The girl of the level (her sheet's face, in its frame), seen on the cards through a square about her eyes.
CROP, CROP_X, CROP_Y = 820, 550, 700
FACE_UNDER = (
    '<use href="#fkh-buns-back" class="hair"/>'
    '<use href="#fk-ear-soft" class="skin"/><use href="#fk-ear-soft" class="skin" transform="matrix(-1 0 0 1 1920 0)"/>'
    '<use href="#fk-head-long" class="skin" style="stroke:none"/>'
    '<g clip-path="url(#in-head)"><use href="#fk-face-form"/><use href="#fk-jaw-form"/></g>'
    '<use href="#fk-head-long" class="skin" style="fill:none" stroke-width="6"/>'
    '<use href="#fk-blush-round" class="blush" opacity=".55"/>'
    '<use href="#fk-blush-round" class="blush" opacity=".55" transform="matrix(-1 0 0 1 1920 0)"/>'
    '<use href="#fk-white-round" class="white"/><use href="#fk-white-round" class="white" transform="matrix(-1 0 0 1 1920 0)"/>'
    '<g clip-path="url(#in-eye-r)"><use href="#fk-iris" class="iris" x="716" y="1186"/></g>'
    '<g clip-path="url(#in-eye-l)"><use href="#fk-iris" class="iris" x="1204" y="1186"/></g>')
FACE_OVER = (
    '<use href="#fk-lid-round"/><use href="#fk-lid-round" transform="matrix(-1 0 0 1 1920 0)"/>'
    '<use href="#fk-lash-round" fill="#2A1A22"/><use href="#fk-lash-round" fill="#2A1A22" transform="matrix(-1 0 0 1 1920 0)"/>'
    '<use href="#fk-brow-arch" class="brow"/><use href="#fk-brow-arch" class="brow" transform="matrix(-1 0 0 1 1920 0)"/>'
    '<use href="#fk-nose-button"/><use href="#fk-mouth-smile-small"/>'
    '<use href="#fkh-buns-front" class="hair"/>')
HEAD = (
    '<style>\n.skin { fill: url(#fk-skin-cocoa); stroke: #7A4A32; }\n'
    '.hair { fill: url(#fk-hair-rose); stroke: #A3456E; }\n.iris { fill: url(#fk-iris-honey); }\n'
    '.brow { fill: url(#fk-brow-black); stroke: #26212E; }\n.blush { fill: url(#fk-blush-coral); }\n'
    '.lip-top { fill: url(#fk-lip-berry-top); stroke: #7A3148; }\n'
    '.lip-low { fill: url(#fk-lip-berry-low); stroke: #7A3148; }\n</style>\n'
    '<defs><clipPath id="in-head"><use href="#fk-head-long"/></clipPath>'
    '<clipPath id="in-eye-r"><use href="#fk-eye-round"/></clipPath>'
    '<clipPath id="in-eye-l"><use href="#fk-eye-round" transform="matrix(-1 0 0 1 1920 0)"/></clipPath>'
    '<clipPath id="card-window"><rect x="18" y="18" width="224" height="224" rx="32"/></clipPath>'
    '<linearGradient id="card-wall" x2="0" y2="1"><stop stop-color="#F1EDFF"/><stop offset="1" stop-color="#D3C9F8"/>'
    '</linearGradient></defs>')

out = []
for i, (right, left) in enumerate(P):
    x0, y0 = (i % 7) * 300, (i // 7) * 200
    name = f"yanying_y_{i:02d}" if left else f"yanying_{i:02d}"
    # The masks: what the level paints through. Opaque white; only their shape matters.
    out.append(f'<g id="{name}" data-frame="{x0} {y0} 240 150" data-pivot="{x0 + 120} {y0 + 100}">'
               f'<path d="{right}" fill="#fff" fill-rule="evenodd" transform="translate({x0} {y0})"/></g>')
    if left:
        lx = x0
        out.append(f'<g id="yanying_z_{i:02d}" data-frame="{lx} {y0 + 600} 240 150" data-pivot="{lx + 120} {y0 + 700}">'
                   f'<g transform="translate({lx} {y0 + 600})"><path d="{left}" fill="#fff" fill-rule="evenodd" '
                   f'transform="translate(240 0) scale(-1 1)"/></g></g>')
    # The frames shown while choosing: a dashed outline of the same shapes.
    fy = y0 + 1200
    out.append(f'<g id="kuang_{i:02d}" data-frame="{x0} {fy} 240 150" data-pivot="{x0 + 120} {fy + 100}">'
               f'<path d="{right}" fill="none" stroke="#ffffff" stroke-width="5" stroke-dasharray="12 8" '
               f'stroke-linejoin="round" transform="translate({x0} {fy})"/></g>')
    if left:
        out.append(f'<g id="kuang_z_{i:02d}" data-frame="{x0} {fy + 600} 240 150" data-pivot="{x0 + 120} {fy + 700}">'
                   f'<g transform="translate({x0} {fy + 600})"><path d="{left}" fill="none" stroke="#ffffff" '
                   f'stroke-width="5" stroke-dasharray="12 8" stroke-linejoin="round" '
                   f'transform="translate(240 0) scale(-1 1)"/></g></g>')
    # The strip card, which is also the offer of a locked pattern: the girl's own face, close about her eyes, with
    # the pattern on both lids in a gradient of the rainbow. The shapes lie as the level lays them on her: 1.3 times
    # their size, their eye centre 85 units above each eye's middle, mirrored on the eye on the screen's left.
    cx, cy = (i % 7) * 300, 2600 + (i // 7) * 300
    c1, c2 = RAINBOW[i % 6], RAINBOW[(i + 2) % 6]
    paint = f'fill="url(#g{i})" fill-rule="evenodd" opacity=".97"'
    onRight = f'<path d="{right}" {paint} transform="translate(1211 1095) scale(1.3) translate(-120 -100)"/>'
    onLeft = (f'<path d="{left}" {paint} transform="translate(709 1095) scale(1.3) translate(-120 -100)"/>' if left
              else f'<path d="{right}" {paint} transform="translate(709 1095) scale(-1.3 1.3) translate(-120 -100)"/>')
    out.append(f'<g id="card_{i:02d}" data-name="01_yanying_{i:02d}" data-frame="{cx} {cy} 260 260">'
               f'<defs><linearGradient id="g{i}" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{c1}"/>'
               f'<stop offset="1" stop-color="{c2}"/></linearGradient></defs>'
               f'<g transform="translate({cx} {cy})"><rect x="6" y="6" width="248" height="248" rx="40" fill="#fff"/>'
               f'<g clip-path="url(#card-window)"><rect x="18" y="18" width="224" height="224" fill="url(#card-wall)"/>'
               f'<g transform="translate(18 18) scale({224 / CROP:.5f}) translate({-CROP_X} {-CROP_Y})">'
               f'{FACE_UNDER}{onRight}{onLeft}{FACE_OVER}</g></g>'
               f'<rect x="18" y="18" width="224" height="224" rx="32" fill="none" stroke="#E9DDF6" stroke-width="4"/>'
               f'</g></g>')

svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2100 3500" data-density="1" '
       'data-include="facekit/face.defs.svg facekit/paints.defs.svg facekit/hair.defs.svg">\n' + HEAD + "\n"
       + "\n".join(out)
       + "\n</svg>\n")
with open(sys.argv[1], "w") as f:
    f.write(svg)
