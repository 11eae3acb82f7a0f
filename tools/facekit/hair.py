"""Writes content/care/facekit/hair.defs.svg: the kit's hairstyles, each a back piece and a front piece."""
import sys
from shapes import blob, line, lock, mirror_pts as M

OUT = sys.argv[1]

SW = 5  # outline width of a lock


def mass(points, cls, sw=6):
    return f'<path d="{blob(points)}" class="{cls}" stroke-width="{sw}"/>'


def lk(points, w0, w1=0, cls="hair", bulge=0.3, strand=True, shine=None, sw=SW, ends=False, r0=0.55):
    """A lock with its outline, a deep strand down its shade side and, if asked, a shine on its lit side."""
    out = [f'<path d="{lock(points, w0, w1, bulge, ends=ends, r0=r0)}" class="{cls}" stroke-width="{sw}"/>']
    if strand:
        out.append(f'<path d="{lock(points, w0 * 0.28, 0, 0.2, shift=-1.0, t0=0.12, t1=0.95)}" class="hair-deep" style="stroke:none" opacity=".55"/>')
        out.append(f'<path d="{lock(points, w0 * 0.12, 0, 0.2, shift=1.6, t0=0.2, t1=0.8)}" class="hair-deep" style="stroke:none" opacity=".35"/>')
    if shine:
        a, b = shine
        out.append(f'<path d="{lock(points, w0 * 0.3, 0, 0.3, shift=1.2, t0=a, t1=b)}" fill="#FFF" opacity=".34"/>')
    return "".join(out)


def both(fn, points, *a, **k):
    """A lock and its mirror image."""
    return fn(points, *a, **k) + fn(M(points), *a, **k)


def shine_arc(points, w, op=".38"):
    return f'<path d="{lock(points, w, 0, 0.5, t0=0, t1=1)}" fill="#FFF" opacity="{op}"/>'


def sym_blob(half):
    """A closed outline from its left half (top middle first, bottom middle last)."""
    return half + M(half[::-1])[1:-1] if half[0][0] == 960 and half[-1][0] == 960 else half + M(half[::-1])




def outline_x(half, y):
    """Where a style's outline (its left half, top middle first) crosses height y on its outer side."""
    side = [p for p in half if p[0] < 960]
    lo = max((p for p in side if p[1] <= y), key=lambda p: p[1], default=side[0])
    hi = min((p for p in side if p[1] >= y), key=lambda p: p[1], default=side[-1])
    if hi[1] == lo[1]:
        return lo[0]
    return lo[0] + (hi[0] - lo[0]) * (y - lo[1]) / (hi[1] - lo[1])


def fall(name, half, tips, inner=760, top=520, locks=6, notch=60, wave=0.0, curl=0.0, width=160):
    """A back piece that falls in locks: the mass behind, darker towards the neck, its lower edge made of the rounded,
    tapering ends of the locks laid over it, each with its strand and, on the outer ones, a shine.
    half: the left half of the outline down to the outer end of the hem; tips: the ends' heights, outer to inner;
    wave: a sideways swing along each lock (waves, curls); curl: how far the ends turn in under (a bob)."""
    n = len(tips)
    x_out = outline_x(half, half[-1][1])
    step = (inner + 60 - x_out) / max(n - 1, 1)
    hem = []
    for k, ty in enumerate(tips):
        x = x_out + step * k
        hem.append((x, ty - 50))
        if k < n - 1:
            hem.append((x + step / 2, max(ty, tips[k + 1]) - notch))
    hem.append((inner + 100, tips[-1] - 160))
    outline = half + hem + [(960, tips[-1] - 260)]
    ring = outline + M(outline[::-1])[1:-1]
    clip = f"fkh-in-{name}"
    out = [f'<clipPath id="{clip}"><path d="{blob(ring)}"/></clipPath>', mass(ring, "hair-deep")]
    # depth: darkest in the hollow behind the neck, fading out towards the lit edges
    bottom = max(tips)
    out.append(f'<g clip-path="url(#{clip})"><ellipse cx="960" cy="{(top + bottom) / 2 + 260:.0f}" rx="{960 - x_out + 40:.0f}" '
               f'ry="{(bottom - top) / 2 + 220:.0f}" fill="url(#fkh-depth)"/></g>')
    # the locks, outer first, each ending in one of the hem's tips
    for side in (False, True):
        for k in range(locks):
            u = k / max(locks - 1, 1)
            ti = min(int(round(u * (n - 1))), n - 1)
            tx, ty = hem[2 * ti][0], tips[ti]
            pts = [(930 - 200 * (1 - u), top - 30)]
            for j in range(1, 7):
                y = top + (ty - top) * j / 6
                xo = outline_x(half, min(y, half[-1][1]))
                x = xo + (tx - x_out) * (j / 6) ** 2 + 40 * (1 - j / 6) * u
                x += wave * (1 if j % 2 else -1) * min(1, j / 2)
                pts.append((x, y))
            pts[-1] = (tx + curl * 0.6, ty - curl * 0.3)
            if curl:
                pts.append((tx + curl, ty - curl))
            if side:
                pts = M(pts)
            w = width - (width * 0.45) * u
            op = ".95" if u < 0.4 else ".75" if u < 0.75 else ".55"
            out.append(f'<g opacity="{op}">' + lk(pts, w, w * 0.3, bulge=0.4, shine=(0.4, 0.7) if u < 0.3 else None) + '</g>')
    return out


styles = {}


def halo(y=560, spread=1.0):
    top = [(960 - 420 * spread, y + 190), (960 - 300 * spread, y + 60), (960 - 120 * spread, y + 4), (960 + 60 * spread, y)]
    right = [(960 + 140 * spread, y + 10), (960 + 300 * spread, y + 70), (960 + 400 * spread, y + 170)]
    return (f'<path d="{lock(top, 56, 0, 0.55, ends=True)}" fill="#FFF" opacity=".3"/>'
            f'<path d="{lock(right, 34, 0, 0.5, ends=True)}" fill="#FFF" opacity=".16"/>'
            f'<path d="{lock([(p[0] + 10, p[1] + 50) for p in top[:3]], 16, 0, 0.5, ends=True)}" fill="#FFF" opacity=".22"/>')


# --- bob: chin length, a full soft fringe, the ends curling in under the jaw ---------------------------------------
back = fall("bob", [(960, 452), (700, 480), (510, 600), (410, 820), (380, 1100), (376, 1420), (396, 1640)], [1790, 1830, 1810, 1770], inner=760, top=500, curl=70, width=150)
front = [mass(sym_blob([(960, 428), (720, 452), (540, 540), (430, 700), (392, 920), (384, 1200), (392, 1480), (420, 1680), (490, 1790), (560, 1780), (520, 1660), (500, 1400), (500, 1120), (510, 900), (600, 800), (780, 770), (960, 770)]), "hair")]
# side curtains, the ends turned in
front.append(both(lk, [(600, 560), (470, 760), (420, 1080), (424, 1420), (460, 1660), (540, 1790), (610, 1800)], 190, 40, shine=(0.1, 0.3)))
front.append(both(lk, [(700, 520), (560, 700), (500, 1000), (490, 1380), (516, 1640), (580, 1760)], 120, 30))
# the fringe, lock by lock across the brow, the middle ones longest: the mass behind stops short of the brow so the
# locks' own tips make its edge, the under locks deeper, each upper lock with a shine on its lit side
front.append(mass([(960, 440), (760, 460), (600, 540), (510, 680), (500, 800), (560, 820), (760, 780), (960, 790), (1160, 780), (1360, 820), (1420, 800), (1410, 680), (1320, 540), (1160, 460)], "hair", 5))
fringe = []  # the fringe's outline alone, for the shadow it casts on the brow
under = [(700, 580, 610, 920, 150), (890, 560, 860, 950, 150), (1040, 560, 1080, 950, 150), (1230, 580, 1320, 920, 150)]
over = [(660, 520, 530, 900, 190), (810, 470, 720, 960, 210), (960, 450, 958, 990, 210), (1110, 470, 1200, 960, 210), (1260, 520, 1390, 900, 190)]
for rx, ry, tx, ty, w in under:
    bend = (tx - rx) * 0.5
    front.append(lk([(rx, ry), (rx + bend, (ry + ty) / 2), (tx, ty)], w, 6, bulge=0.45, r0=0.2, cls="hair-deep"))
    fringe.append(f'<path d="{lock([(rx, ry), (rx + bend, (ry + ty) / 2), (tx, ty)], w, 6, 0.45, r0=0.2)}"/>')
for k, (rx, ry, tx, ty, w) in enumerate(over):
    flick = (tx - 960) * 0.08
    pts = [(rx, ry), (rx + (tx - rx) * 0.3, ry + (ty - ry) * 0.35), (rx + (tx - rx) * 0.75, ry + (ty - ry) * 0.75), (tx + flick, ty)]
    front.append(lk(pts, w, 6, bulge=0.45, r0=0.2))
    fringe.append(f'<path d="{lock(pts, w, 6, 0.45, r0=0.2)}"/>')
    # the crown's ring of light, broken lock by lock, brighter to the upper left
    front.append(f'<path d="{lock(pts, w * 0.6, 0, 0.5, shift=0.15, t0=0.2, t1=0.33)}" fill="#FFF" opacity="{.42 - k * 0.05:.2f}"/>')
front.append(halo(590))
front.append(shine_arc([(540, 760), (610, 660), (700, 610)], 26, ".3"))
styles["bob"] = (back, front)
extra = {"fkh-bob-fringe": fringe}

# --- long: straight, parted in the middle, falling past the shoulders -------------------------------------------
back = fall("long", [(960, 456), (700, 484), (500, 620), (400, 880), (360, 1300), (340, 1800), (330, 2300)], [2560, 2620, 2560, 2450], inner=720)
front = [mass(sym_blob([(960, 430), (720, 456), (540, 540), (430, 700), (392, 940), (380, 1300), (372, 1800), (384, 2160), (430, 2300), (490, 2240), (530, 1900), (530, 1600), (510, 1300), (500, 1050), (560, 860), (700, 720), (860, 640), (960, 610)]), "hair")]
# the inner edge is the locks' own, each ending at its own length
front.append(both(lk, [(920, 560), (660, 700), (560, 1000), (530, 1500), (540, 1950), (566, 2280)], 90, 16))
front.append(both(lk, [(940, 500), (700, 600), (530, 820), (460, 1200), (440, 1700), (450, 2200), (480, 2540)], 200, 30, shine=(0.08, 0.26)))
front.append(both(lk, [(900, 600), (680, 720), (540, 960), (500, 1400), (500, 1900), (510, 2400)], 110, 20))
front.append(both(lk, [(700, 480), (500, 600), (410, 900), (390, 1400), (392, 1900), (420, 2400)], 120, 20))
front.append(halo(540))
styles["long"] = (back, front)

# --- bun: combed up and back into a round bun on the crown, loose wisps at the temples -----------------------------
back = []
front = [mass(sym_blob([(960, 360), (860, 300), (800, 330)]) if False else "", "")] if False else []
front.append(mass(sym_blob([(960, 470), (720, 490), (560, 570), (460, 720), (430, 900), (444, 1080), (470, 1130), (500, 1000), (560, 880), (700, 780), (860, 740), (960, 740)]), "hair"))
for k, (sx, sy) in enumerate([(530, 1000), (600, 860), (720, 780), (860, 746)]):
    front.append(both(lk, [(sx, sy), (sx + 40 + k * 30, sy - 200 + k * 30), (900 + k * 10, 500)], 110, 50, bulge=0.5, strand=True, ends=True))
front.append(shine_arc([(560, 760), (680, 620), (860, 540)], 40))
bun = [(960, 382), (872, 396), (826, 444), (830, 520), (880, 566), (960, 580), (1040, 566), (1090, 520), (1094, 444), (1048, 396)]
front.append(mass(bun, "hair"))
front.append(lk([(850, 530), (846, 450), (960, 400), (1060, 430), (1080, 500)], 44, 10, bulge=0.5))
front.append(lk([(890, 556), (990, 540), (1070, 500), (1066, 440)], 40, 10, bulge=0.5))
front.append(shine_arc([(860, 470), (900, 420), (970, 400)], 20))
front.append(both(lk, [(474, 1020), (452, 1130), (470, 1240), (450, 1320)], 26, 0, bulge=0.3, strand=False))
front.append('<path d="M852 566c70 26 146 26 216 0" fill="none" class="tie" stroke-width="22"/>')
styles["bun"] = (back, front)

# --- twin tails: parted, tied at each side behind the ears, the tails hanging in waves to the chest --------------------
tail = [(430, 1380), (350, 1500), (320, 1720), (350, 1940), (330, 2140), (380, 2300)]
back = [both(lambda p, *a, **k: lk(p, *a, **k), tail, 230, 30, cls="hair", shine=(0.05, 0.2))]
back.append(both(lk, [(450, 1420), (400, 1600), (400, 1800), (430, 2000), (420, 2200)], 90, 10))
front = [mass(sym_blob([(960, 436), (720, 460), (540, 550), (436, 720), (404, 940), (410, 1200), (440, 1400), (480, 1420), (500, 1200), (520, 990), (600, 860), (760, 780), (960, 740)]), "hair")]
front.append(both(lk, [(940, 490), (700, 560), (520, 720), (450, 1000), (440, 1260), (460, 1400)], 180, 50, shine=(0.08, 0.3)))
front.append(both(lk, [(930, 620), (760, 700), (620, 820), (540, 980)], 120, 30, bulge=0.4))
front.append(both(lambda p, *a, **k: '<g class="tie">' + f'<ellipse cx="{p[0][0]}" cy="{p[0][1]}" rx="46" ry="36" stroke-width="6"/>' + f'<path d="M{p[0][0]-26} {p[0][1]-10}q26-14 52 0" fill="none" stroke="#FFF" stroke-width="7" opacity=".8"/></g>', [(452, 1410)]))
front.append(halo(550))
styles["twintails"] = (back, front)

# --- side tail: swept over to her left, gathered low at the side and brought forward over the shoulder ------------------
back = [mass([(960, 456), (700, 484), (500, 620), (420, 860), (430, 1100), (470, 1200), (1500, 1440), (1530, 1200), (1510, 860), (1420, 620), (1220, 484)], "hair-deep")]
front = [mass([(960, 432), (720, 456), (540, 540), (430, 700), (400, 920), (414, 1180), (456, 1300), (500, 1120), (560, 920), (680, 820), (860, 780), (1060, 760), (1260, 800), (1400, 920), (1440, 1100), (1460, 1300), (1520, 1200), (1530, 960), (1480, 700), (1340, 520), (1160, 450)], "hair")]
front.append(lk([(480, 1200), (480, 900), (620, 640), (900, 540), (1200, 600), (1400, 800), (1470, 1100)], 200, 90, bulge=0.5, shine=(0.2, 0.45)))
front.append(lk([(560, 980), (700, 780), (960, 700), (1240, 760), (1420, 1000)], 120, 50, bulge=0.5))
stail = [(1470, 1260), (1560, 1460), (1600, 1700), (1560, 1960), (1600, 2200), (1540, 2420)]
front.append(lk(stail, 240, 30, shine=(0.05, 0.2)))
front.append(lk([(1480, 1300), (1520, 1560), (1500, 1800), (1520, 2060), (1480, 2300)], 90, 10))
front.append('<g class="tie"><ellipse cx="1474" cy="1280" rx="56" ry="40" stroke-width="6" transform="rotate(-20 1474 1280)"/></g>')
front.append(halo(540))
styles["sidetail"] = (back, front)

# --- waves: long, side-parted, in loose S waves -------------------------------------------------------------------------
back = fall("waves", [(960, 460), (700, 490), (480, 640), (370, 940), (300, 1300), (290, 1700), (262, 2100), (280, 2400)], [2520, 2590, 2520, 2420], inner=720, wave=45)
front = [mass(sym_blob([(1100, 440)]) if False else "", "")] if False else []
front.append(mass([(1100, 430), (820, 440), (600, 520), (460, 680), (390, 920), (340, 1240), (320, 1600), (310, 1960), (330, 2300), (420, 2500), (520, 2460), (500, 2100), (520, 1700), (500, 1300), (520, 1000), (640, 820), (860, 720), (1080, 680), (1280, 760), (1400, 960), (1420, 1300), (1420, 1700), (1410, 2100), (1400, 2460), (1500, 2500), (1590, 2300), (1610, 1960), (1600, 1600), (1580, 1240), (1530, 920), (1460, 680), (1300, 510)], "hair"))
for pts, w in [([(1080, 480), (760, 540), (540, 760), (440, 1100), (400, 1440), (460, 1760), (380, 2060), (440, 2400)], 200),
               ([(1060, 600), (800, 660), (600, 860), (510, 1180), (480, 1480), (540, 1780), (470, 2080), (500, 2380)], 110),
               ([(1100, 470), (1320, 560), (1460, 800), (1500, 1140), (1510, 1460), (1450, 1760), (1530, 2060), (1470, 2400)], 200),
               ([(1120, 620), (1300, 720), (1400, 960), (1420, 1300), (1400, 1600), (1460, 1900), (1410, 2200)], 100),
               ([(900, 470), (640, 560), (470, 780), (380, 1100), (340, 1460), (390, 1800), (320, 2100), (360, 2380)], 120)]:
    front.append(lk(pts, w, 20, shine=(0.06, 0.24) if w > 150 else None))
front.append(halo(540))
styles["waves"] = (back, front)

# --- ponytail: combed back into a high tail that swings out behind her right shoulder ------------------------------------
back = [lk([(1240, 540), (1480, 560), (1600, 800), (1620, 1160), (1560, 1520), (1600, 1800)], 260, 30, cls="hair", shine=(0.05, 0.25))]
back.append(lk([(1260, 600), (1450, 700), (1520, 1000), (1500, 1340), (1520, 1640)], 100, 10))
front = [mass(sym_blob([(960, 440), (720, 464), (540, 560), (446, 720), (424, 900), (440, 1100), (470, 1140), (500, 980), (580, 860), (720, 780), (860, 750), (960, 746)]), "hair")]
# every lock is combed up and over towards the tie, high on her right
for k, (sx, sy) in enumerate([(500, 1040), (560, 900), (680, 800), (830, 756), (990, 750), (1140, 770), (1290, 840), (1400, 960)]):
    mx = (sx + 1250) / 2
    my = min(sy, 800) - 220 + abs(sx - 960) * 0.2
    front.append(lk([(sx, sy), (mx, my), (1236, 548)], 120, 40, bulge=0.45, ends=True))
front.append('<g class="tie"><ellipse cx="1250" cy="540" rx="50" ry="44" stroke-width="6" transform="rotate(30 1250 540)"/></g>')
front.append(halo(560))
styles["ponytail"] = (back, front)

# --- crown braid: a plait wound round the head like a crown, soft side pieces ---------------------------------------------
back = fall("braid", [(960, 460), (700, 490), (500, 620), (420, 860), (404, 1200), (404, 1600), (410, 1900)], [2060, 2110, 2070, 2000], inner=740, width=140)
front = [mass(sym_blob([(960, 470), (720, 494), (550, 580), (456, 740), (434, 920), (450, 1100), (480, 1140), (510, 980), (600, 860), (760, 790), (960, 770)]), "hair")]
# the rest hangs loose behind the ears to the shoulders
front.append(both(lk, [(470, 1000), (430, 1260), (420, 1560), (440, 1820), (480, 2040)], 130, 30, shine=(0.05, 0.25)))
front.append(both(lk, [(500, 1100), (474, 1400), (470, 1700), (500, 1960)], 80, 20))
front.append(both(lk, [(940, 520), (740, 580), (590, 700), (500, 880), (480, 1060)], 160, 60, shine=(0.1, 0.35)))
# the braid: overlapping plait lobes along an arc over the crown
import math
arc = [(960 - math.cos(math.pi * t / 20) * 500, 706 - math.sin(math.pi * t / 20) * 272) for t in range(1, 20)]
front.append(f'<path d="{lock(arc, 86, 60, 0.5, r0=0.7)}" class="hair" stroke-width="5"/>')
for i in range(19):
    a = math.pi * (0.04 + 0.92 * i / 18)
    cx = 960 - math.cos(a) * 500
    cy = 706 - math.sin(a) * 272
    tx, ty = math.sin(a), -math.cos(a)  # along the arc
    nx, ny = -math.cos(a), -math.sin(a)  # outwards
    sgn = 1 if i % 2 else -1
    p0 = (cx - nx * 44 - tx * 26 * sgn, cy - ny * 44 - ty * 26 * sgn)
    p1 = (cx, cy)
    p2 = (cx + nx * 44 + tx * 26 * sgn, cy + ny * 44 + ty * 26 * sgn)
    front.append(lk([p0, p1, p2], 74, 24, bulge=0.5, r0=0.4, strand=False, ends=True))
    front.append(f'<path d="{lock([p0, p1, p2], 16, 0, 0.5, shift=-0.6, ends=True)}" class="hair-deep" style="stroke:none" opacity=".6"/>')
    front.append(f'<path d="{lock([p0, p1, p2], 14, 0, 0.5, shift=1.6, ends=True)}" fill="#FFF" opacity=".3"/>')
front.append(both(lk, [(480, 1000), (462, 1140), (480, 1280), (456, 1380)], 30, 0, strand=False))
styles["braid"] = (back, front)

# --- two buns: parted in the middle, a round bun high on each side ------------------------------------------------------
back = []
front = []
back = [mass(sym_blob([(960, 470), (700, 496), (520, 610), (436, 820), (420, 1100), (450, 1300), (960, 1300)]), "hair-deep")]
for cx in (610, 1310):
    front.append(f'<circle cx="{cx}" cy="530" r="136" class="hair" stroke-width="6"/>')
    front.append(f'<path d="M{cx-100} 500c30-76 130-100 196-36M{cx-110} 566c56 56 156 64 214 0" fill="none" class="hair-deep" style="fill:none" stroke-width="10" opacity=".55"/>')
    front.append(f'<path d="M{cx-84} 474c20-46 74-64 120-46" fill="none" stroke="#FFF" stroke-width="18" opacity=".35"/>')
front.append(mass(sym_blob([(960, 456), (720, 480), (546, 570), (446, 740), (424, 920), (440, 1100), (470, 1140), (500, 980), (590, 860), (740, 790), (930, 760), (960, 700)]), "hair"))
front.append(both(lk, [(950, 480), (740, 540), (580, 660), (500, 840), (470, 1080)], 170, 40, shine=(0.1, 0.35)))
front.append(both(lk, [(940, 600), (780, 680), (640, 790), (560, 940)], 110, 30, bulge=0.4))
styles["buns"] = (back, front)

# --- pixie: cropped short, a long side-swept fringe, tapered at the nape ----------------------------------------------------
back = [mass(sym_blob([(960, 450), (700, 476), (510, 600), (424, 820), (410, 1100), (440, 1300), (520, 1380), (960, 1380)]), "hair-deep")]
front = [mass([(960, 424), (720, 446), (540, 530), (440, 680), (404, 880), (412, 1100), (440, 1240), (480, 1200), (500, 1000), (600, 900), (760, 880), (920, 940), (1080, 960), (1260, 880), (1400, 900), (1440, 1100), (1470, 1200), (1510, 1060), (1516, 860), (1470, 680), (1360, 530), (1180, 446)], "hair")]
for pts, w in [([(1300, 520), (1000, 540), (760, 640), (620, 800), (560, 980)], 220), ([(1240, 600), (1000, 660), (820, 780), (720, 920)], 140), ([(1400, 640), (1460, 820), (1470, 1060), (1480, 1200)], 130), ([(620, 560), (480, 720), (440, 960), (460, 1200)], 120)]:
    front.append(lk(pts, w, 30, bulge=0.45, shine=(0.1, 0.35) if w > 200 else None))
front.append(halo(540))
styles["pixie"] = (back, front)

# --- curls: a cloud of springy curls to the shoulders -----------------------------------------------------------------------
import random
random.seed(7)
back = fall("curls", [(960, 420), (680, 440), (460, 560), (340, 800), (300, 1100), (290, 1450), (306, 1800)], [2000, 2070, 2030, 1960], inner=740, wave=70, width=150)
front = [mass(sym_blob([(960, 396), (700, 420), (500, 520), (380, 720), (340, 980), (330, 1300), (350, 1600), (400, 1860), (480, 1940), (520, 1700), (500, 1400), (510, 1100), (560, 930), (700, 840), (860, 820), (960, 820)]), "hair")]
for k, x0 in enumerate([470, 410, 380, 360, 530]):
    pts = [(x0 + 40, 640 + k * 40)]
    y = 640 + k * 40
    x = x0
    for j in range(7):
        y += 170
        x += (-50 if j % 2 == 0 else 50) - 6
        pts.append((x, y))
        if y > 1960:
            break
    front.append(both(lk, pts, 150 - k * 10, 40, shine=(0.05, 0.2) if k < 2 else None))
for x in (700, 820, 940):
    front.append(lk([(x + 60, 520), (x, 640), (x + 50, 760), (x - 10, 860)], 140, 40, bulge=0.4, ends=True))
    front.append(lk(M([(x + 60, 520), (x, 640), (x + 50, 760), (x - 10, 860)]), 140, 40, bulge=0.4, ends=True))
front.append(halo(520))
styles["curls"] = (back, front)


with open(OUT, "w") as o:
    o.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1920 3413" stroke-linecap="round" stroke-linejoin="round">\n')
    o.write("<title>Face kit: hairstyles, each a back piece and a front piece</title>\n")
    o.write("<!-- Drawn in the face frame (docs/faces.md). Each style is fkh-NAME-back, which lies behind the head and body,\n"
            "     and fkh-NAME-front, over the face. Both take the sheet's hair roles: hair for the locks in front, hair-deep for\n"
            "     the hair behind and the strands between locks, tie for bands and bobbles. Shine is white over the colour, on\n"
            "     the side of each lock towards the light (upper left). -->\n<defs>\n")
    o.write('<radialGradient id="fkh-depth" cy=".4"><stop stop-color="#1A0C14" stop-opacity=".62"/><stop offset=".55" stop-color="#1A0C14" stop-opacity=".3"/><stop offset="1" stop-color="#1A0C14" stop-opacity="0"/></radialGradient>\n')
    for name, (back, front) in styles.items():
        o.write(f'<g id="fkh-{name}-back">{"".join(back)}</g>\n')
        o.write(f'<g id="fkh-{name}-front">{"".join(front)}</g>\n')
    o.write("<!-- The bob's fringe as plain shapes, uncoloured: offset down a little over the brow, it is the shadow the fringe casts -->\n")
    for name, parts in extra.items():
        o.write(f'<g id="{name}">{"".join(parts)}</g>\n')
    o.write("</defs>\n</svg>\n")
