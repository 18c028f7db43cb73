#!/usr/bin/env bash
# Installs, from Debian's packages, what Lumora needs to build, run and test and
# is not yet on this machine. Idempotent: it asks apt-get only for what is
# missing. Runs as root, or through sudo.
set -euo pipefail

packages=(
    # build
    g++ cmake make ninja-build pkg-config qt6-base-dev qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins
    # the font configuration read beside start-up
    libfontconfig-dev
    # the native Wayland platform of GNOME's and KDE's default sessions
    qt6-wayland
    # fonts: "Arial" resolves to the metric-compatible Liberation Sans, with Cyrillic
    fonts-liberation2 fonts-dejavu-core
    # sound output through PulseAudio (the beep talks to it through libpulse)
    libpulse-dev pulseaudio pulseaudio-utils
    # tests: a real X server, input, screenshots
    xvfb xauth xdotool imagemagick x11-utils
)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(
        # the sanitizer and fuzz passes, the session under valgrind, the atlas's PDF
        clang llvm libclang-rt-14-dev valgrind poppler-utils
        # the package test: dpkg-shlibdeps finds the libraries the programs link
        # and needs `file` for it; the validators of the menu and AppStream
        # entries, lintian on the .deb, man pages rendered by man-db
        dpkg-dev file desktop-file-utils appstream lintian man-db groff-base
        # the trainer on a headless Wayland compositor
        weston
        # lumora-aspect's JSON read back by the end-to-end tests
        jq
    )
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
# Waits for another package manager that holds the lock instead of failing.
lock_wait=(-o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" update -qq
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
