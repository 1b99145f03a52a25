#!/usr/bin/env bash
# The layering of the code, checked on every run:
# 1. business classes (uT*) and data modules (uDm*) include no widget header, so that they
#    are tested without a window;
# 2. windows (uFrm*) include no data module: they call their business class;
# 3. the frame includes no subsystem: the subsystems register themselves (uRegistro.h);
# 4. the platform layers point downward only: core includes only core; data includes core
#    and data; grid and report include core, data and themselves; pivot includes core, data,
#    grid, report and itself; none includes the frame's own units;
# 5. the units of the core, data, report and pivot layers include one another in no circle;
# 6. the subsystems point downward only: frame < masterdata < stock < outbound < reports < app;
#    a folder includes itself and the folders below it;
# 7. SQL text lives in the data modules (uDm*), the schema files and the schema tool: no
#    business class (uT*) or window (uFrm*) outside the data layer holds a statement, and none includes the SQL
#    pieces shared by the data modules (uSql*.h).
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

pastas=(frame masterdata stock outbound reports app)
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
verificar "Pivot layer including an upper layer" \
  "$(camada pivot 'frame/core|frame/data|frame/grid|frame/report|frame/pivot')"

circulos() { # <folder>: the circles of includes between its units (a unit: its .h and .cpp)
  find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r grep -H -o -E '^\s*#\s*include\s*"[A-Za-z/]+\.h"' |
    sed -E 's#^([^:]+)\.(h|cpp):.*"([^"]+)\.h"$#\1 \3#' | awk '$1 != $2' |
    tsort 2>&1 >/dev/null | grep -v -- '-: input contains a loop' || true
}
for l in core data report pivot; do
  verificar "Units of the $l layer including one another in a circle" "$(circulos "frame/$l")"
done

# The subsystems in their order, lowest first: each may include itself and those below.
ordem=(frame masterdata stock outbound reports app)
for i in "${!ordem[@]}"; do
  pasta=${ordem[$i]}
  [ -d "$pasta" ] || continue
  acima=$(IFS='|'; echo "${ordem[*]:$((i + 1))}")
  [ -n "$acima" ] || continue
  verificar "Subsystem $pasta including a higher one" \
    "$(find "$pasta" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
       xargs -0 -r grep -n -E "#\s*include\s*\"($acima)/" || true)"
done

verificar "SQL in business classes or windows" \
  "$(find "${existentes[@]}" -type f \( -name 'uT*.cpp' -o -name 'uT*.h' -o -name 'uFrm*.cpp' -o -name 'uFrm*.h' \) \
       -not -path 'frame/data/*' -print0 |
     xargs -0 -r grep -n -i -E \
       '"[^"]*\b(select .* from|insert into|delete from|update [a-z_]+ set)\b|"\s*select\s|\b(from|join)\s+(tb|vw)[a-z]' ||
     true)"
verificar "SQL pieces of the data modules included by business classes or windows" \
  "$(inclusoes \( -name 'uT*.h' -o -name 'uT*.cpp' -o -name 'uFrm*.h' -o -name 'uFrm*.cpp' \) |
     grep -E '"([a-z]+/)*uSql[A-Za-z]*\.h"' || true)"

echo "$passou passed, $falhas failed"
[ "$falhas" -eq 0 ]
