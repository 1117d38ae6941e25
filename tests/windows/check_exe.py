#!/usr/bin/python3
"""Static checks of Quenvik.exe, which these machines cannot run (32-bit):
the kind of program, its imports, its size, its version record, its icon
group and its manifest. Reads it with pefile and icoutils (wrestool, icotool).

  check_exe.py PROGRAM VERSION   e.g. check_exe.py build/windows/i686/Quenvik.exe 2.0.0.0
"""
import os
import re
import struct
import subprocess
import sys
import tempfile

import pefile

failures = []


def check(condition, what):
    print(('ok    ' if condition else 'FAIL  ') + what)
    if not condition:
        failures.append(what)


def wrestool(*arguments):
    return subprocess.run(['wrestool', *arguments], check=True, capture_output=True).stdout


def main():
    path, version = sys.argv[1], sys.argv[2]
    major, minor, patch, tweak = (int(n) for n in version.split('.'))
    pe = pefile.PE(path)

    check(pe.OPTIONAL_HEADER.Magic == 0x10B, 'PE32 (32-bit optional header)')
    check(pe.FILE_HEADER.Machine == 0x14C, 'machine 0x14c (i386)')
    check(pe.OPTIONAL_HEADER.Subsystem == 2, 'GUI subsystem: no console window')

    # Windows' own DLLs only: no C++ runtime, libgcc or winpthread beside it.
    own = {'kernel32.dll', 'msvcrt.dll', 'ole32.dll', 'oleaut32.dll', 'user32.dll'}
    imports = {entry.dll.decode().lower(): {i.name.decode() for i in entry.imports if i.name}
               for entry in pe.DIRECTORY_ENTRY_IMPORT}
    dlls = sorted(imports)
    check(set(dlls) <= own, f'imports only from Windows DLLs: {", ".join(dlls)}')
    # From user32 only the look at the message queue that ends the busy
    # cursor: no window, no dialog, no message box.
    check(imports.get('user32.dll') == {'PeekMessageW'},
          f'from user32 only PeekMessageW: {sorted(imports.get("user32.dll", []))}')
    kernel32 = imports.get('kernel32.dll', set())
    check({'AttachConsole', 'WriteConsoleW'} <= kernel32 and 'AllocConsole' not in kernel32,
          "writes to its parent's console, never opens one of its own")
    with open(path, 'rb') as f:
        names_call = b'SetDefaultDllDirectories\0' in f.read()
    check({'GetModuleHandleW', 'GetProcAddress'} <= kernel32 and names_call,
          'finds SetDefaultDllDirectories at start: later DLLs come from System32 only')

    # Stripped: no symbol table and no debugging sections (which more than
    # double the file), and one file of at most 768 KiB: the settings reader,
    # the count nouns and the typed forms of every region took it past 512,
    # the words of some eighty languages past 640.
    debug = [s.Name.rstrip(b'\0').decode(errors='replace') for s in pe.sections
             if s.Name.startswith((b'/', b'.debug'))]
    check(pe.FILE_HEADER.PointerToSymbolTable == 0 and pe.FILE_HEADER.NumberOfSymbols == 0
          and not debug, f'stripped: no symbol table, no debugging sections {debug}')
    size = os.path.getsize(path)
    check(size <= 768 * 1024, f'size {size // 1024} KiB, at most 768 KiB')

    fixed = pe.VS_FIXEDFILEINFO[0]
    ms, ls = major << 16 | minor, patch << 16 | tweak
    check((fixed.FileVersionMS, fixed.FileVersionLS) == (ms, ls), f'file version {version}')
    check((fixed.ProductVersionMS, fixed.ProductVersionLS) == (ms, ls), f'product version {version}')
    check(fixed.FileFlags == 0, 'no file flags')
    check(fixed.FileOS == 0x4, 'OS VOS__WINDOWS32')
    check(fixed.FileType == 0x1, 'type VFT_APP')
    tables = {}
    translations = []
    for info in pe.FileInfo[0]:
        for table in getattr(info, 'StringTable', []):
            tables[table.LangID.decode()] = {k.decode(): v.decode() for k, v in table.entries.items()}
        for var in getattr(info, 'Var', []):
            translations.append(var.entry.get(b'Translation'))
    check(list(tables) == ['040904B0'], 'one string table, 040904B0')
    strings = tables.get('040904B0', {})
    # The record's own form: the major number, then the minor one as two
    # digits ("2.00"); --version and the about sentence say 2.0.0.
    short = f'{major}.{minor:02d}'
    expected = {'FileDescription': 'Speaks the time (SAPI required)', 'FileVersion': short,
                'ProductVersion': short, 'ProductName': 'Quenvik', 'InternalName': 'Quenvik',
                'OriginalFilename': 'Quenvik.exe'}
    for key, value in expected.items():
        check(strings.get(key) == value, f'{key} "{value}" (found "{strings.get(key)}")')
    check(strings.get('CompanyName', '') != '', 'CompanyName given')
    check(re.fullmatch(r'[A-Z][^.]*\.', strings.get('LegalCopyright', '')) is not None,
          f'LegalCopyright one sentence: "{strings.get("LegalCopyright")}"')
    comments = strings.get('Comments', '')
    check(re.search(r'https?://', comments) and re.search(r'\S@\S', comments),
          f'Comments hold a web and a mail address: "{comments}"')
    check(translations == ['0x0409 0x04b0'], 'translation 0x0409/1200')

    # Icon group 1: images 30001-30003, 32x32 two-colour, 32x32 and 16x16
    # 16-colour; then 30004-30007 in 32-bit colour: 256x256 (stored as PNG,
    # 0 in the group's size bytes), 48x48, 32x32 and 16x16.
    group = wrestool('-x', '--raw', '--type=14', '--name=1', path)
    reserved, kind, count = struct.unpack_from('<HHH', group)
    entries = [struct.unpack_from('<BBBBHHIH', group, 6 + 14 * i) for i in range(count)]
    listed = [(e[7], e[0], e[1], e[5]) for e in entries]
    check((reserved, kind) == (0, 1) and listed == [
        (30001, 32, 32, 1), (30002, 32, 32, 4), (30003, 16, 16, 4), (30004, 0, 0, 32),
        (30005, 48, 48, 32), (30006, 32, 32, 32), (30007, 16, 16, 32)],
          f'icon group 1 lists 30001-30007 at 32x32x1, 32x32x4, 16x16x4, '
          f'256x256x32, 48x48x32, 32x32x32, 16x16x32: {listed}')
    for number, width, _, bits in listed:
        image = wrestool('-x', '--raw', '--type=3', f'--name={number}', path)
        if width == 0:
            png = image.startswith(b'\x89PNG\r\n\x1a\n') and image[12:16] == b'IHDR'
            size = struct.unpack_from('>IIBB', image, 16) if png else None
            check(size == (256, 256, 8, 6), f'icon image {number} is a 256x256 RGBA PNG')
            continue
        header = struct.unpack_from('<IiiHH', image) if len(image) >= 16 else None
        check(header is not None and header[1:] == (width, 2 * width, 1, bits),
              f'icon image {number} is a {width}x{width} {1 << bits}-colour bitmap')
    with tempfile.TemporaryDirectory() as work:
        ico = os.path.join(work, 'group.ico')
        subprocess.run(['wrestool', '-x', '--type=14', '--name=1', '-o', ico, path], check=True)
        listing = subprocess.run(['icotool', '-l', ico], check=True, capture_output=True,
                                 text=True).stdout.split('\n')
        sizes = [re.search(r'--width=(\d+) --height=(\d+) --bit-depth=(\d+) --palette-size=(\d+)',
                           line).groups() for line in listing if line]
        check(sizes == [('32', '32', '1', '2'), ('32', '32', '4', '16'), ('16', '16', '4', '16'),
                        ('256', '256', '32', '0'), ('48', '48', '32', '0'), ('32', '32', '32', '0'),
                        ('16', '16', '32', '0')],
              f'icotool reads the group as 32x32/2, 32x32/16, 16x16/16 colours, '
              f'256x256, 48x48, 32x32, 16x16 in 32-bit colour: {sizes}')

    manifest = wrestool('-x', '--raw', '--type=24', '--name=1', path).decode()
    check('level="asInvoker"' in manifest and manifest.count('<supportedOS ') >= 1,
          'application manifest: asInvoker, supported OS entries')

    if failures:
        sys.exit(f'{len(failures)} check(s) of {path} failed')
    print(f'all static checks of {path} passed')


if __name__ == '__main__':
    main()
