#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and configures and
# builds one variant into build/<variant>. Sourced by run.sh and test.sh.
set -euo pipefail

WMS_PACKAGES=(cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql qt6-charts-dev libqt6opengl6-dev libqt6svg6
  libxlsxwriter-dev libsqlite3-dev libpq-dev libgtest-dev libbenchmark-dev libgl-dev
  postgresql poppler-utils unzip clang-format chromium)

wms_install_packages() {
  local missing=()
  for p in "${WMS_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Instalando pacotes: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  wms_install_web
}

# The chart library of the web chart pages (web/package.json, pinned by web/package-lock.json),
# built into the program; nodejs and npm from Debian when the machine has no npm.
wms_install_web() {
  local web="$WMS_ROOT/web"
  [ -f "$web/node_modules/chart.js/dist/chart.umd.js" ] && return 0
  if ! command -v npm >/dev/null 2>&1; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends nodejs npm
  fi
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
}

# wms_build <variant> <cmake args...>
wms_build() {
  local variant=$1; shift
  local dir="$WMS_ROOT/build/$variant"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$WMS_ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
