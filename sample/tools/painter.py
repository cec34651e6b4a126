"""A small vector painter for the sample's interface art. A shape is a function that gives a point's distance from its
edge, negative inside; y runs upwards."""

import math
import struct
import zlib


def rgb(code, alpha=1.0):
    return (*(int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)), alpha)


def mix(a, b, share):
    share = min(max(share, 0.0), 1.0)
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def shaded(top, bottom, high, low):
    """A paint that runs from `bottom` at the height `low` to `top` at `high`."""
    return lambda x, y: mix(bottom, top, (y - low) / (high - low))


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def oval(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def box(left, bottom, right, top, radius=0):
    cx, cy, hx, hy = (left + right) / 2, (bottom + top) / 2, (right - left) / 2 - radius, (top - bottom) / 2 - radius

    def distance(x, y):
        dx, dy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius

    return distance


def _edges(numbers, closed):
    points = list(zip(numbers[::2], numbers[1::2]))
    return [(ax, ay, bx - ax, by - ay) for (ax, ay), (bx, by) in zip(points, points[1:] + points[:closed])]


def _nearest(edges, x, y):
    best = math.inf
    for ax, ay, dx, dy in edges:
        along = min(max(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0), 1)
        best = min(best, math.hypot(x - ax - dx * along, y - ay - dy * along))
    return best


def line(width, *numbers):
    edges = _edges(numbers, closed=False)
    return lambda x, y: _nearest(edges, x, y) - width / 2


def polygon(*numbers):
    edges = _edges(numbers, closed=True)

    def distance(x, y):
        crossings = sum((ay > y) != (ay + dy > y) and x < ax + dx * (y - ay) / dy for ax, ay, dx, dy in edges)
        return _nearest(edges, x, y) * (-1 if crossings % 2 else 1)

    return distance


def star(cx, cy, outer, inner, points=5):
    corners = [(i * math.pi / points, inner if i % 2 else outer) for i in range(2 * points)]
    return polygon(*(value for angle, r in corners for value in (cx + r * math.sin(angle), cy + r * math.cos(angle))))


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def common(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def without(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def grown(shape, amount):
    return lambda x, y: shape(x, y) - amount


def rim(shape, width):
    return lambda x, y: abs(shape(x, y)) - width / 2


class Picture:
    """Shapes are given in units of `scale` pixels. `clear` is the colour that soft edges fade towards."""

    def __init__(self, width, height, scale=1.0, clear=(0, 0, 0, 0)):
        self.width, self.height, self.scale = width, height, scale
        self.rows = [[clear] * width for _ in range(height)]

    def fill(self, shape, paint, softness=1.0):
        """`paint` is a colour or a function of the point; the edge is `softness` pixels wide."""
        for row, pixels in enumerate(self.rows):
            y, column = (row + 0.5) / self.scale, 0
            while column < self.width:
                x = (column + 0.5) / self.scale
                distance = shape(x, y) * self.scale
                cover = min(0.5 - distance / softness, 1.0)
                if cover > 0:
                    pixels[column] = _over(paint(x, y) if callable(paint) else paint, cover, pixels[column])
                # Nothing of the shape is nearer than its distance.
                column += max(int(distance - softness), 1)
        return self

    def paste(self, picture, left, bottom):
        for row, pixels in enumerate(picture.rows):
            self.rows[bottom + row][left:left + picture.width] = pixels

    def png(self):
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        rows = b"".join(b"\0" + bytes(int(value * 255 + 0.5) for pixel in pixels for value in pixel)
                        for pixels in reversed(self.rows))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def _over(colour, cover, below):
    alpha = colour[3] * cover
    if alpha >= 1:
        return colour
    kept = below[3] * (1 - alpha)
    total = alpha + kept
    return (*((colour[i] * alpha + below[i] * kept) / total for i in range(3)), total) if total else below
