#!/usr/bin/env bash
# The program as it is installed: `cmake --install` into a temporary root and
# the Debian package made by CPack. Checks the files each holds, the menu and
# AppStream entries with the freedesktop validators, the icon sizes, the
# package's control fields, and that the installed atlas program runs.
# Usage: test_package.sh BUILD_DIR
set -euo pipefail
BUILD="$(cd "$1" && pwd)"
SOURCE="$(cd "$(dirname "$0")/../.." && pwd)"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
export HOME="$T" XDG_RUNTIME_DIR="$T/run" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$T/run"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cmake cpack dpkg-deb desktop-file-validate appstreamcli identify man lintian; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh --tests)"
done

APP_ID=io.github.lumora.Lumora
# The version the build was made with, as the trainer says it ("lumora 3.4").
VERSION="$("$BUILD/src/lumora" --version | awk '{print $2}')"
[[ -n "$VERSION" ]] || fail "the trainer tells no version"
ASPECT_ID=io.github.lumora.LumoraAspect
FILES=(
    bin/lumora
    bin/lumora-atlas
    bin/lumora-aspect
    "share/applications/$APP_ID.desktop"
    "share/metainfo/$APP_ID.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$APP_ID.svg"
    "share/applications/$ASPECT_ID.desktop"
    "share/metainfo/$ASPECT_ID.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$ASPECT_ID.svg"
    share/doc/lumora/copyright
    share/doc/lumora/changelog.gz
    share/doc/lumora/README.md
)
PROGRAMS=(lumora lumora-atlas lumora-aspect)
MAN_PAGES=()
for program in "${PROGRAMS[@]}"; do
    MAN_PAGES+=("share/man/man1/$program.1.gz" "share/man/ru/man1/$program.1.gz")
done
FILES+=("${MAN_PAGES[@]}")
SIZES=(16 32 48 64 128 256)
for size in "${SIZES[@]}"; do
    FILES+=("share/icons/hicolor/${size}x${size}/apps/$APP_ID.png" "share/icons/hicolor/${size}x${size}/apps/$ASPECT_ID.png")
done

# --- cmake --install ---------------------------------------------------------
root="$T/root"
cmake --install "$BUILD" --prefix "$root" >"$T/install.log"
for file in "${FILES[@]}"; do
    [[ -f "$root/$file" ]] || fail "cmake --install did not install $file"
done
[[ -x "$root/bin/lumora" && -x "$root/bin/lumora-atlas" && -x "$root/bin/lumora-aspect" ]] || fail "the programs are not executable"
for size in "${SIZES[@]}"; do
    for id in "$APP_ID" "$ASPECT_ID"; do
        got="$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/$id.png")"
        [[ "$got" == "${size}x${size}" ]] || fail "the ${size}px icon of $id is $got"
    done
done

# The menu entry: valid, and pointing at what was installed.
desktop="$root/share/applications/$APP_ID.desktop"
desktop-file-validate "$desktop" >"$T/desktop.log" 2>&1 || fail "desktop-file-validate: $(cat "$T/desktop.log")"
! grep -E "error|warning" "$T/desktop.log" || fail "desktop-file-validate complained"
key() { sed -n "s/^$1=//p" "$desktop"; }
[[ "$(key Name)" == "Lumora" ]] || fail "Name is '$(key Name)'"
[[ "$(key GenericName)" == "Navigation lights trainer" ]] || fail "GenericName is '$(key GenericName)'"
[[ "$(key Categories)" == "Education;Science;" ]] || fail "Categories is '$(key Categories)'"
[[ "$(key Terminal)" == "false" ]] || fail "Terminal is '$(key Terminal)'"
[[ -n "$(key Comment)" && -n "$(key 'Comment\[ru\]')" ]] || fail "no Comment in English and Russian"
[[ -x "$root/bin/$(key Exec | cut -d' ' -f1)" ]] || fail "Exec '$(key Exec)' is not an installed program"
[[ "$(key Icon)" == "$APP_ID" ]] || fail "Icon is '$(key Icon)'"

# lumora-aspect's menu entry: the same checks, its own names.
desktop="$root/share/applications/$ASPECT_ID.desktop"
desktop-file-validate "$desktop" >"$T/desktop.log" 2>&1 || fail "desktop-file-validate: $(cat "$T/desktop.log")"
! grep -E "error|warning" "$T/desktop.log" || fail "desktop-file-validate complained of $ASPECT_ID"
[[ "$(key Name)" == "Lumora Aspect" ]] || fail "Name is '$(key Name)'"
[[ "$(key Exec)" == "lumora-aspect" ]] || fail "Exec is '$(key Exec)'"
[[ "$(key Icon)" == "$ASPECT_ID" ]] || fail "Icon is '$(key Icon)'"
[[ "$(key Terminal)" == "false" ]] || fail "Terminal is '$(key Terminal)'"
[[ -n "$(key Comment)" && -n "$(key 'Comment\[ru\]')" ]] || fail "no Comment in English and Russian"

# The AppStream entries: valid, for their desktop files, this release, and with no
# web address at all (the project publishes none; screenshots need one).
for id in "$APP_ID" "$ASPECT_ID"; do
    metainfo="$root/share/metainfo/$id.metainfo.xml"
    appstreamcli validate --no-net "$metainfo" >"$T/appstream.log" 2>&1 ||
        fail "appstreamcli validate: $(cat "$T/appstream.log")"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable of $id"
    grep -q "<release version=\"$VERSION\"" "$metainfo" || fail "no release $VERSION in $id"
    grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no OARS rating in $id"
    grep -q '<summary xml:lang="ru">' "$metainfo" || fail "no Russian summary in $id"
    ! grep -nE "(https?|ftp)://" "$metainfo" || fail "the AppStream entry $id names a web address"
done
grep -q "<binary>lumora-aspect</binary>" "$root/share/metainfo/$ASPECT_ID.metainfo.xml" || fail "lumora-aspect not provided"

# The manual pages: man renders each without a warning (as lintian runs it),
# each has its NAME and the right section, and every option that the
# program's --help lists is in both languages' pages.
for page in "${MAN_PAGES[@]}"; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/$page" >/dev/null 2>"$T/man.log" ||
        fail "man cannot render $page: $(cat "$T/man.log")"
    [[ ! -s "$T/man.log" ]] || fail "man warns on $page: $(cat "$T/man.log")"
    program="$(basename "$page" .1.gz)"
    zcat "$root/$page" | sed 's/\\-/-/g' >"$T/page.src"
    grep -q "^\.TH ${program^^} 1 " "$T/page.src" || fail "$page is not ${program^^}(1)"
done
for program in "${PROGRAMS[@]}"; do
    # --help needs no display.
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/$program" --help >"$T/help" 2>&1 ||
        fail "$program --help: $(cat "$T/help")"
    for page in "share/man/man1/$program.1.gz" "share/man/ru/man1/$program.1.gz"; do
        LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/$page" 2>/dev/null >"$T/page"
        for option in $(grep -oE -- "--[a-z][a-z-]*" "$T/help" | sort -u); do
            grep -qe "$option" "$T/page" || fail "$page does not document $option of $program --help"
        done
    done
done

# The installed atlas program runs on its own.
"$root/bin/lumora-atlas" --figures 1 --output "$T/installed.pdf" >/dev/null
head -c 5 "$T/installed.pdf" | grep -q "%PDF-" || fail "the installed lumora-atlas wrote no PDF"

# --- The Debian package ------------------------------------------------------
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$T/package" >"$T/cpack.log" 2>&1 ||
    fail "cpack: $(tail -n 20 "$T/cpack.log")"
deb="$(ls "$T"/package/*.deb)"
echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb -I "$deb" >"$T/control" || fail "dpkg-deb -I cannot read the package"
field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == "lumora" ]] || fail "Package is '$(field Package)'"
[[ "$(field Version)" == "$VERSION" ]] || fail "Version is '$(field Version)'"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Section)" == "education" ]] || fail "Section is '$(field Section)'"
[[ -n "$(field Maintainer)" && -n "$(field Description)" ]] || fail "Maintainer or Description missing"
[[ -z "$(field Homepage)" ]] || fail "Homepage names an address the project does not publish: $(field Homepage)"
# The names alone, versions dropped: " a b c|d ".
depends=" $(field Depends | sed 's/ *([^)]*)//g; s/ *| */|/g; s/, */ /g') "
for package in libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 libqt6svg6 qt6-qpa-plugins \
    qt6-wayland fonts-liberation2 libc6 libstdc++6; do
    [[ "$depends" == *" $package "* ]] || fail "Depends lacks $package: $(field Depends)"
done

# The package holds what cmake --install installs, under /usr, and nothing else.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$T/in-package"
(cd "$root" && find . -type f | sed 's|^\./|usr/|' | sort) >"$T/installed"
diff -u "$T/installed" "$T/in-package" || fail "the package's files differ from the installed ones"

# The copyright file is in Debian's machine-readable format.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/lumora/copyright >"$T/copyright"
[[ "$(head -n1 "$T/copyright")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "copyright is not machine-readable"
grep -q "^License: Expat" "$T/copyright" || fail "copyright names no licence"

# lintian: no error and no warning (informational tags are allowed).
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$T/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v 'root privileges' "$T/lintian.log")"
! grep -E "^[EW]: " "$T/lintian.log" || fail "lintian reports errors or warnings"
echo "lintian: no error, no warning"

# Its programs run from the unpacked package.
dpkg-deb -x "$deb" "$T/unpacked"
"$T/unpacked/usr/bin/lumora-atlas" --figures 155 --output "$T/packaged.pdf" >/dev/null
head -c 5 "$T/packaged.pdf" | grep -q "%PDF-" || fail "the packaged lumora-atlas wrote no PDF"
echo "PASS"
