#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when missing. --fuzz adds
# clang and its libFuzzer runtime (a few hundred MB), which only the fuzz mode of the tests needs;
# --docs the browser for renewing the README's pictures.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libsdl2-mixer-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-noto-cjk
  xvfb xauth xdotool imagemagick openbox
  python3-sympy libginac-dev
  desktop-file-utils appstream lintian
  libcli11-dev libreoffice-calc-nogui poppler-utils
)
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-14-dev)
fi
# --docs adds the browser that tools/docs_pictures.sh photographs the teacher's report with.
if [[ "${1:-}" == "--docs" ]]; then
  packages+=(chromium)
fi
# --web adds the WebAssembly toolchain, what cross-builds GiNaC and CLN from Debian's sources, and the
# browsers the page's tests run in: Chromium and WebKitGTK's MiniBrowser through its WebDriver, with
# the GStreamer decoders WebKitGTK plays the site's AAC music through.
web=false
if [[ "${1:-}" == "--web" ]]; then
  web=true
  packages+=(emscripten binaryen node-acorn dpkg-dev patch chromium)
  packages+=(webkit2gtk-driver gstreamer1.0-libav)  # the page in WebKit, and its AAC there
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# apt-get source needs source entries for the suites this machine installs from.
if $web; then
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  if ! apt-get source --print-uris -qq cln >/dev/null 2>&1; then
    $sudo "$(dirname "$0")/web/add_source_entries.sh"
    $sudo apt-get update -qq
  fi
fi
