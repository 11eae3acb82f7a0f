"""Helpers that turn a few authored points into smooth SVG paths: closed outlines and tapered locks."""
import math


def _cr(points, closed):
    """Catmull-Rom through points -> list of cubic segments (p0, c1, c2, p1)."""
    n = len(points)
    segs = []
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed else points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[(i + 1) % n] if closed else points[min(i + 1, n - 1)]
        p3 = points[(i + 2) % n] if closed else points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append((p1, c1, c2, p2))
    return segs


def f(v):
    return str(int(round(v)))


def blob(points):
    """A closed smooth outline through points."""
    segs = _cr(points, True)
    d = "M" + f(segs[0][0][0]) + " " + f(segs[0][0][1])
    for p1, c1, c2, p2 in segs:
        d += "C" + " ".join(f(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + "Z"


def line(points):
    segs = _cr(points, False)
    d = "M" + f(segs[0][0][0]) + " " + f(segs[0][0][1])
    for p1, c1, c2, p2 in segs:
        d += "C" + " ".join(f(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d


def _sample(points, per=8):
    segs = _cr(points, False)
    out = []
    for p1, c1, c2, p2 in segs:
        for k in range(per):
            t = k / per
            mt = 1 - t
            x = mt**3 * p1[0] + 3 * mt * mt * t * c1[0] + 3 * mt * t * t * c2[0] + t**3 * p2[0]
            y = mt**3 * p1[1] + 3 * mt * mt * t * c1[1] + 3 * mt * t * t * c2[1] + t**3 * p2[1]
            out.append((x, y))
    out.append(points[-1])
    return out


def lock(points, w0, w1=0.0, bulge=0.35, shift=0.0, t0=0.0, t1=1.0, r0=0.55, ends=False):
    """A tapered ribbon along a smooth centre line: w0 wide at the root, w1 at the tip, fullest at `bulge`.
    shift moves it sideways (in widths); t0..t1 takes a part of its length."""
    pts = _sample(points)
    n = len(pts)
    lo = int(t0 * (n - 1))
    hi = int(t1 * (n - 1))
    left, right = [], []
    for i in range(lo, hi + 1):
        t = i / (n - 1)
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        # width: root to bulge grows a little, then tapers to the tip
        if t < bulge:
            w = w0 * (r0 + (1 - r0) * math.sin(math.pi / 2 * t / bulge))
        else:
            u = (t - bulge) / (1 - bulge)
            w = w0 * (1 - u) ** 0.9 + w1 * u
        if t1 < 1 or t0 > 0 or ends:
            # a part of a lock tapers at both of its own ends
            s = (t - t0) / max(t1 - t0, 1e-6)
            w *= math.sin(math.pi * min(max(s, 0), 1)) ** 0.7
        cx, cy = pts[i][0] + nx * shift * w, pts[i][1] + ny * shift * w
        left.append((cx + nx * w / 2, cy + ny * w / 2))
        right.append((cx - nx * w / 2, cy - ny * w / 2))
    ring = left + right[::-1]
    # thin out the ring so the path stays short, keeping the ends
    step = max(1, len(ring) // 18)
    ring = ring[::step]
    return blob(ring)


def mirror_pts(points):
    return [(1920 - x, y) for x, y in points]


def blob_part(points, i0, i1):
    """The stretch of a closed smooth outline from points[i0] to points[i1], as an open path."""
    segs = _cr(points, True)
    d = "M" + f(segs[i0][0][0]) + " " + f(segs[i0][0][1])
    for p1, c1, c2, p2 in segs[i0:i1]:
        d += "C" + " ".join(f(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d
