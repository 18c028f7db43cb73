# Shared start of the end-to-end tests of lumora-atlas: the program
# ($LUMORA_ATLAS, or lumora-atlas beside the trainer given in $1), a private
# folder to work in, no display, and the helpers. Source it with $1.
set -euo pipefail
ATLAS="${LUMORA_ATLAS:-$(dirname "$1")/lumora-atlas}"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
cd "$T"
export HOME="$T" XDG_RUNTIME_DIR="$T/run"
mkdir -m 700 "$T/run"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY  # it must manage without a display

fail() { echo "FAIL: $*" >&2; exit 1; }
# need TOOL...: fails when one of the tools is not installed.
need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh --tests)"
    done
}
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
