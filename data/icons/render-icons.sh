#!/usr/bin/env bash
# Renders the PNG sizes of Lumora's icon from lumora.svg into data/icons/png/.
# The PNGs are committed, so building needs no SVG renderer; run this again
# after changing the SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
mkdir -p png
for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" lumora.svg --output "png/lumora-$size.png"
    if command -v convert >/dev/null; then
        convert "png/lumora-$size.png" -strip -define png:compression-level=9 "png/lumora-$size.png"
    fi
done
ls -l png
