#!/usr/bin/env bash
# Sets up and runs Zafo WMS - Gestor on the embedded SQLite database.
set -euo pipefail
WMS_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$WMS_ROOT/scripts/setup.sh"

wms_install_packages
# The program alone (no test or benchmark programs), its library compiled in batches.
wms_build app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWMS_TESTS=OFF -DWMS_BENCH=OFF -DWMS_UNITY_BUILD=ON

bin="$WMS_ROOT/build/app/bin"
# The data-link file and the database beside the program (kept when they already exist); the
# demo data goes only into a database this step builds, never into one the data-link file
# names that already exists without it (a PostgreSQL server database, say).
"$bin/gestor-db" --pasta "$bin" --escrever-udl "SQLite:wms.db" --demo
if [ ! -f "$bin/RuvoWMS.ini" ]; then
  printf '[Log]\r\nLevel=INFO\r\n\r\n[ESTACAO]\r\nImpressora=0\r\nPorta=LPT1\r\n' > "$bin/RuvoWMS.ini"
fi
# Started in its own folder, so that the dialogs that open on the current folder ("Exportar
# Consulta", the file dialogs) open beside the program and not in the source tree.
cd "$bin"
exec "$bin/gestor" -ruvo "$@"
