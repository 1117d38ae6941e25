#!/usr/bin/env python3
"""Turns resources/icon.txt into icon resources.

  make_icon.py icon.txt OUTDIR   writes OUTDIR/icon-<number>.bin (one RT_ICON
                                 image each), OUTDIR/icon-group.bin (the
                                 RT_GROUP_ICON directory) and OUTDIR/quenvik.ico
  make_icon.py icon.txt --svg    prints the Linux icon, drawn from the
                                 16-colour 32x32 image
"""
import os
import struct
import sys

# The 16 colours of the standard Windows palette, in their usual order; the
# letters name the ones the drawing uses.
PALETTE_16 = [0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
              0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF]
LETTERS_16 = {'K': 0, 'G': 8, 'C': 14, 'W': 15, '.': 0}
PALETTE_2 = [0x000000, 0xFFFFFF]
LETTERS_2 = {'K': 0, 'W': 1, '.': 0}


def fail(message):
    sys.exit(f'make_icon.py: {message}')


def read_images(path):
    """[(number, size, colours, rows)] in the order of the file."""
    images = []
    with open(path, encoding='ascii') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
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
    bits = 1 if colours == 2 else 4
    return struct.pack('<BBBBHHI', size % 256, size % 256, colours % 256, 0, 1, bits, len(data))


def write_resources(images, outdir):
    os.makedirs(outdir, exist_ok=True)
    datas = [icon_image(size, colours, rows) for _, size, colours, rows in images]
    group = struct.pack('<HHH', 0, 1, len(images))
    ico = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (number, size, colours, _), data in zip(images, datas):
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
        write_resources(images, sys.argv[2])


if __name__ == '__main__':
    main()
