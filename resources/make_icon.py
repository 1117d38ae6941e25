#!/usr/bin/env python3
"""Turns resources/icon.txt into icon resources.

  make_icon.py icon.txt OUTDIR   writes OUTDIR/icon-<number>.bin (one RT_ICON
                                 image each: the palette images drawn in
                                 letters, then the 32-bit ones painted from
                                 the shapes, 256x256 as PNG),
                                 OUTDIR/icon-group.bin (the RT_GROUP_ICON
                                 directory) and OUTDIR/quenvik.ico
  make_icon.py icon.txt --svg    prints the Linux icon, drawn from the
                                 16-colour 32x32 image
"""
import os
import struct
import sys
import zlib

# The 16 colours of the standard Windows palette, in their usual order; the
# letters name the ones the drawing uses.
PALETTE_16 = [0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
              0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF]
LETTERS_16 = {'K': 0, 'G': 8, 'C': 14, 'W': 15, '.': 0}
PALETTE_2 = [0x000000, 0xFFFFFF]
LETTERS_2 = {'K': 0, 'W': 1, '.': 0}


def fail(message):
    sys.exit(f'make_icon.py: {message}')


def read_shapes(path):
    """([(number, size)] of the 32-bit images, [(rgba, [(x, y)])] to paint)."""
    smooth, shapes = [], []
    with open(path, encoding='ascii') as f:
        for line in f:
            words = line.split()
            if words[:1] == ['smooth']:
                width, height = words[2].split('x')
                if width != height or not 1 <= int(width) <= 256:
                    fail(f'{line.strip()}: square, at most 256')
                smooth.append((int(words[1]), int(width)))
            elif words[:1] == ['shape']:
                corners = [tuple(float(v) for v in corner.split(',')) for corner in words[2:]]
                if len(words[1]) != 8 or len(corners) < 3:
                    fail(f'{line.strip()}: a colour RRGGBBAA and three corners or more')
                shapes.append((int(words[1], 16), corners))
    return smooth, shapes


def paint(size, shapes, steps=16):
    """RGBA rows of `size` pixels: the shapes (convex, in 32ths of the side)
    painted over each other, each pixel covered in the share its area is."""
    scale = size / 32
    pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]  # premultiplied
    for rgba, corners in shapes:
        points = [(x * scale, y * scale) for x, y in corners]
        colour = [(rgba >> shift & 0xFF) / 255 for shift in (24, 16, 8, 0)]
        cover = [0.0] * (size * size)
        for row in range(size):
            for step in range(steps):
                y = row + (step + 0.5) / steps
                xs = []
                for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                    if (y0 <= y < y1) or (y1 <= y < y0):
                        xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
                if len(xs) < 2:
                    continue
                left, right = max(min(xs), 0.0), min(max(xs), float(size))
                for x in range(int(left), min(int(right) + 1, size)):
                    share = min(x + 1, right) - max(x, left)
                    if share > 0:
                        cover[row * size + x] += share / steps
        for i, c in enumerate(cover):
            alpha = colour[3] * min(c, 1.0)
            if alpha <= 0:
                continue
            p = pixels[i]
            for k in range(3):
                p[k] = colour[k] * alpha + p[k] * (1 - alpha)
            p[3] = alpha + p[3] * (1 - alpha)
    rows = []
    for y in range(size):
        row = []
        for p in pixels[y * size:(y + 1) * size]:
            a = p[3]
            rgb = [round(255 * p[k] / a) if a > 0 else 0 for k in range(3)]
            row.append((*rgb, round(255 * a)))
        rows.append(row)
    return rows


def png(rows):
    """A PNG file of RGBA rows."""
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))
    size = len(rows)
    raw = b''.join(b'\0' + bytes(v for pixel in row for v in pixel) for row in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def bitmap32(rows):
    """One RT_ICON image of 32-bit colour: BGRA rows bottom-up, then the mask
    (set where a pixel is wholly transparent)."""
    size = len(rows)
    xor = b''.join(bytes(v for r, g, b, a in row for v in (b, g, r, a)) for row in reversed(rows))
    mask = packed_rows([''.join('.' if a == 0 else 'K' for *_, a in row) for row in rows], 1,
                       lambda c: 1 if c == '.' else 0)
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, 32, 0, len(xor) + len(mask),
                         0, 0, 0, 0)
    return header + xor + mask


def read_images(path):
    """[(number, size, colours, rows)] in the order of the file."""
    images = []
    with open(path, encoding='ascii') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#') or line.split()[0] in ('smooth', 'shape'):
                continue
            if line.startswith('image '):
                _, number, size, colours = line.split()
                width, height = size.split('x')
                if width != height:
                    fail(f'{line}: icons are square')
                images.append((int(number), int(width), int(colours.split('-')[0]), []))
            elif images:
                images[-1][3].append(line)
            else:
                fail(f'a row before the first image line: {line}')
    for number, size, colours, rows in images:
        letters = LETTERS_2 if colours == 2 else LETTERS_16
        if colours not in (2, 16):
            fail(f'image {number}: 2 or 16 colours')
        if len(rows) != size or any(len(r) != size for r in rows):
            fail(f'image {number}: {size} rows of {size} letters')
        bad = {c for r in rows for c in r} - letters.keys()
        if bad:
            fail(f'image {number}: letters {sorted(bad)} are not in its palette')
    return images


def packed_rows(rows, bits, value):
    """Bottom-up rows of `bits`-per-pixel values, each padded to 4 bytes."""
    out = b''
    for row in reversed(rows):
        acc, count, line = 0, 0, bytearray()
        for c in row:
            acc = acc << bits | value(c)
            count += bits
            if count == 8:
                line.append(acc)
                acc, count = 0, 0
        if count:
            line.append(acc << (8 - count))
        line += bytes(-len(line) % 4)
        out += bytes(line)
    return out


def icon_image(size, colours, rows):
    """One RT_ICON image: a DIB of twice the height (colours, then the mask)."""
    bits = 1 if colours == 2 else 4
    palette = PALETTE_2 if colours == 2 else PALETTE_16
    letters = LETTERS_2 if colours == 2 else LETTERS_16
    xor = packed_rows(rows, bits, lambda c: letters[c])
    mask = packed_rows(rows, 1, lambda c: 1 if c == '.' else 0)
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, bits, 0, len(xor) + len(mask),
                         0, 0, 0, 0)
    quads = b''.join(struct.pack('<BBBB', rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16, 0)
                     for rgb in palette)
    return header + quads + xor + mask


def entry(size, colours, data):
    bits = {2: 1, 16: 4}.get(colours, 32)
    return struct.pack('<BBBBHHI', size % 256, size % 256, colours % 256, 0, 1, bits, len(data))


def write_resources(images, smooth, shapes, outdir):
    os.makedirs(outdir, exist_ok=True)
    datas = [icon_image(size, colours, rows) for _, size, colours, rows in images]
    for _, size in smooth:
        rows = paint(size, shapes)
        datas.append(png(rows) if size == 256 else bitmap32(rows))
    # 32-bit images count no palette colours.
    listed = [(number, size, colours) for number, size, colours, _ in images]
    listed += [(number, size, 0) for number, size in smooth]
    group = struct.pack('<HHH', 0, 1, len(listed))
    ico = struct.pack('<HHH', 0, 1, len(listed))
    offset = 6 + 16 * len(listed)
    for (number, size, colours), data in zip(listed, datas):
        with open(os.path.join(outdir, f'icon-{number}.bin'), 'wb') as f:
            f.write(data)
        group += entry(size, colours, data) + struct.pack('<H', number)
        ico += entry(size, colours, data) + struct.pack('<I', offset)
        offset += len(data)
    with open(os.path.join(outdir, 'icon-group.bin'), 'wb') as f:
        f.write(group)
    with open(os.path.join(outdir, 'quenvik.ico'), 'wb') as f:
        f.write(ico + b''.join(datas))


def svg(images):
    """The 16-colour 32x32 image as runs of same-coloured squares."""
    rows = next(rows for _, size, colours, rows in images if size == 32 and colours == 16)
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"'
             ' shape-rendering="crispEdges">',
             '  <!-- drawn from resources/icon.txt by resources/make_icon.py; edit it there -->']
    for y, row in enumerate(rows):
        x = 0
        while x < len(row):
            end = x
            while end < len(row) and row[end] == row[x]:
                end += 1
            if row[x] != '.':
                colour = PALETTE_16[LETTERS_16[row[x]]]
                lines.append(f'  <rect x="{x}" y="{y}" width="{end - x}" height="1" '
                             f'fill="#{colour:06x}"/>')
            x = end
    lines.append('</svg>')
    return '\n'.join(lines) + '\n'


def main():
    if len(sys.argv) != 3:
        fail('usage: make_icon.py ICON.TXT (OUTDIR | --svg)')
    images = read_images(sys.argv[1])
    if sys.argv[2] == '--svg':
        sys.stdout.write(svg(images))
    else:
        smooth, shapes = read_shapes(sys.argv[1])
        write_resources(images, smooth, shapes, sys.argv[2])


if __name__ == '__main__':
    main()
