#!/usr/bin/env bash
# Renders the PNG sizes of Lumora's icon from lumora.svg, and of
# lumora-aspect's from lumora-aspect.svg, into data/icons/png/.
# The PNGs are committed, so building needs no SVG renderer; run this again
# after changing the SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
mkdir -p png
for icon in lumora lumora-aspect; do
    for size in 16 32 48 64 128 256; do
        rsvg-convert --width "$size" --height "$size" "$icon.svg" --output "png/$icon-$size.png"
        if command -v convert >/dev/null; then
            convert "png/$icon-$size.png" -strip -define png:compression-level=9 "png/$icon-$size.png"
        fi
    done
done
ls -l png
