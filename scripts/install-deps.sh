#!/usr/bin/env bash
# Installs, from Debian's packages, what Lumora needs to build, run and test and
# is not yet on this machine. Idempotent: it asks apt-get only for what is
# missing. Runs as root, or through sudo.
set -euo pipefail

packages=(
    # build
    g++ cmake make ninja-build pkg-config qt6-base-dev qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins
    # fonts: "Arial" resolves to the metric-compatible Liberation Sans, with Cyrillic
    fonts-liberation2 fonts-dejavu-core
    # sound output through PulseAudio
    qt6-multimedia-dev pulseaudio pulseaudio-utils
    # tests: a real X server, input, screenshots
    xvfb xauth xdotool imagemagick x11-utils
)
if [[ "${1:-}" == "--tests" ]]; then
    # the package test: dpkg-shlibdeps finds the libraries the programs link
    packages+=(clang llvm libclang-rt-14-dev valgrind poppler-utils desktop-file-utils appstream dpkg-dev)
fi

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if ((EUID != 0)); then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
