#!/usr/bin/env bash
# The layering of the code, checked on every run:
# 1. business classes (uT*) and data modules (uDm*) include no widget header, so that they
#    are tested without a window;
# 2. windows (uFrm*) include no data module: they call their business class;
# 3. the frame includes no subsystem: the subsystems register themselves (uRegistro.h);
# 4. the platform layers point downward only: core includes only core; data includes core
#    and data; grid and report include core, data and themselves; none includes the frame's
#    own units.
# Usage: camadas.sh <source root>
set -u
root=${1:-.}
cd "$root" || exit 1
falhas=0
passou=0

verificar() {
  local titulo=$1 achados=$2
  if [ -n "$achados" ]; then
    echo "$titulo:"
    echo "$achados"
    falhas=$((falhas + 1))
  else
    passou=$((passou + 1))
  fi
}

pastas=(frame masterdata stock outbound reports)
existentes=()
for p in "${pastas[@]}"; do [ -d "$p" ] && existentes+=("$p"); done

inclusoes() { # <find expressions...>: the include lines of the matching files
  find "${existentes[@]}" "$@" -print0 2>/dev/null | xargs -0 -r grep -n -E '^\s*#\s*include\s*[<"]' || true
}

verificar "Widget headers in business classes or data modules" \
  "$(inclusoes \( -name 'uT*.h' -o -name 'uT*.cpp' -o -name 'uDm*.h' -o -name 'uDm*.cpp' \) |
     grep -E '[<"](QWidget|QDialog|QMessageBox|QtWidgets|QMainWindow|QTableView|ui_[A-Za-z]+\.h)' || true)"

verificar "Data modules included by windows" \
  "$(inclusoes \( -name 'uFrm*.h' -o -name 'uFrm*.cpp' \) | grep -E '"([a-z]+/)*uDm[A-Za-z]*\.h"' || true)"

verificar "Subsystem headers included by the frame" \
  "$(find frame -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r grep -n -E '#\s*include\s*"(masterdata|stock|outbound|reports|app)/' || true)"

camada() { # <folder> <allowed folders regex>
  find "frame/$1" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r grep -n -E '#\s*include\s*"' | grep -v -E "#\s*include\s*\"($2)/" | grep -E '#\s*include\s*"[a-z]+/' || true
}
verificar "Core layer including an upper layer" "$(camada core 'frame/core')"
verificar "Data layer including an upper layer" "$(camada data 'frame/core|frame/data')"
verificar "Grid layer including an upper layer" "$(camada grid 'frame/core|frame/data|frame/grid')"
verificar "Report layer including an upper layer" "$(camada report 'frame/core|frame/data|frame/report')"

echo "$passou passed, $falhas failed"
[ "$falhas" -eq 0 ]
