#!/usr/bin/env python3
"""Makes the browser page from what emcc linked: every file that never
changes under its content's hash ("index.<hash>.wasm"), so that a browser
keeps it for good; the page (index.html), its start script, its manifest and
icons rasterised from the game's icon; the service worker with the list of
the build's files; and a brotli and a gzip twin of each file that they
shrink, for the server to choose from. The folder ends as exactly this build.

  package-page.py --linked DIR --sources DIR --icon SVG --out DIR
"""
import argparse
import concurrent.futures
import hashlib
import json
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

GAME_FILES = ['index.js', 'index.wasm', 'index.data']
MASKABLE_BACKGROUND = '#0b0519'  # the icon's own outer colour, under its safe zone
COMPRESSED_SUFFIXES = ('.html', '.js', '.wasm', '.data', '.webmanifest', '.ico')


def hashed_name(name, data):
    stem, _, extension = name.rpartition('.')
    return '%s.%s.%s' % (stem, hashlib.sha256(data).hexdigest()[:16], extension)


def rasterise(svg, size, inner=None, background=None):
    """The icon as a size x size PNG; with inner, drawn inner x inner in the middle."""
    inner = inner or size
    command = ['rsvg-convert', '--width', str(inner), '--height', str(inner), '--keep-aspect-ratio',
               '--page-width', str(size), '--page-height', str(size),
               '--left', str((size - inner) // 2), '--top', str((size - inner) // 2)]
    if background:
        command += ['--background-color', background]
    return subprocess.run(command + [str(svg)], check=True, capture_output=True).stdout


def icon_file(pngs):
    """An .ico of PNG images (sizes up to 256), as every browser reads it."""
    header = struct.pack('<HHH', 0, 1, len(pngs))
    entries, images = b'', b''
    offset = len(header) + 16 * len(pngs)
    for size, png in pngs:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(png), offset)
        images += png
        offset += len(png)
    return header + entries + images


def icons(svg):
    made = {
        'icon-192.png': rasterise(svg, 192),
        'icon-512.png': rasterise(svg, 512),
        # Launchers cut a maskable icon to any shape inside its middle 80 %.
        'icon-maskable-512.png': rasterise(svg, 512, inner=400, background=MASKABLE_BACKGROUND),
    }
    favicon = icon_file([(32, rasterise(svg, 32)), (48, rasterise(svg, 48))])
    return made, favicon


def fill(template, values):
    for key, value in values.items():
        template = template.replace('{{%s}}' % key, value)
    if '{{' in template:
        sys.exit('package-page: a placeholder is left in a template: ' + template[template.index('{{'):][:40])
    return template


def twins(path):
    """Writes path.br and path.gz where they are smaller than the file."""
    data = path.read_bytes()
    brotli = subprocess.run(['brotli', '--best', '--stdout', str(path)], check=True, capture_output=True).stdout
    gzip = subprocess.run(['gzip', '--best', '--no-name', '--stdout', str(path)], check=True,
                          capture_output=True).stdout
    for suffix, packed in (('.br', brotli), ('.gz', gzip)):
        if len(packed) < len(data):
            Path(str(path) + suffix).write_bytes(packed)


def package(linked, sources, svg, out):
    files = {}  # name in the page -> bytes
    names = {}  # the game's own name -> hashed name
    for name in GAME_FILES:
        data = (linked / name).read_bytes()
        names[name] = hashed_name(name, data)
        files[names[name]] = data

    made, favicon = icons(svg)
    icon_names = {}
    for name, png in made.items():
        icon_names[name] = hashed_name(name, png)
        files[icon_names[name]] = png
    files['favicon.ico'] = favicon

    manifest = fill((sources / 'manifest.webmanifest').read_text(), {
        'icon192': icon_names['icon-192.png'], 'icon512': icon_names['icon-512.png'],
        'maskable512': icon_names['icon-maskable-512.png']}).encode()
    manifest_name = hashed_name('manifest.webmanifest', manifest)
    files[manifest_name] = manifest

    boot = ('var quillonFiles = %s;\n' % json.dumps(names, sort_keys=True) +
            (sources / 'tab_lease.js').read_text() + (sources / 'page_boot.js').read_text()).encode()
    boot_name = hashed_name('boot.js', boot)
    files[boot_name] = boot

    html = fill((sources / 'index.html').read_text(), {
        'boot': boot_name, 'manifest': manifest_name, 'icon192': icon_names['icon-192.png']}).encode()
    files['index.html'] = html

    # What the page loads, for offline play; the page is cached as "./", how
    # it is opened. The large icons are the installed app's, which the
    # browser fetches once when it installs it.
    unused_offline = ('index.html', 'favicon.ico', icon_names['icon-512.png'], icon_names['icon-maskable-512.png'])
    precached = ['./'] + sorted(name for name in files if name not in unused_offline)
    build = hashlib.sha256(b''.join(name.encode() + b'\0' + files[name] for name in sorted(files))).hexdigest()[:16]
    worker = ('var quillonBuild = %s;\nvar quillonPageFiles = %s;\n' % (json.dumps(build), json.dumps(precached)) +
              (sources / 'service_worker.js').read_text()).encode()
    files['sw.js'] = worker

    out.parent.mkdir(parents=True, exist_ok=True)
    staging = Path(tempfile.mkdtemp(prefix=out.name + '.', dir=out.parent))
    staging.chmod(0o755)
    try:
        for name, data in files.items():
            (staging / name).write_bytes(data)
        compressible = [staging / name for name in files if name.endswith(COMPRESSED_SUFFIXES)]
        with concurrent.futures.ThreadPoolExecutor() as pool:
            list(pool.map(twins, compressible))
        if out.exists():
            shutil.rmtree(out)
        staging.rename(out)
    finally:
        shutil.rmtree(staging, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--linked', type=Path, required=True, help='the folder emcc wrote index.js, .wasm and .data to')
    parser.add_argument('--sources', type=Path, required=True, help='the page\'s templates (src/platform/web)')
    parser.add_argument('--icon', type=Path, required=True, help='the game\'s icon (SVG)')
    parser.add_argument('--out', type=Path, required=True, help='the page folder to write')
    arguments = parser.parse_args()
    package(arguments.linked, arguments.sources, arguments.icon, arguments.out)


if __name__ == '__main__':
    main()
