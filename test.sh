#!/usr/bin/env bash
# Sets up and runs every test: builds with the sanitizers, starts a throw-away PostgreSQL
# server of its own and runs the whole suite through CTest (database tests on SQLite and
# on PostgreSQL). Extra arguments go to ctest.
set -euo pipefail
WMS_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$WMS_ROOT/scripts/setup.sh"

wms_install_packages
werror=OFF
[ -n "${CI:-}" ] && werror=ON
wms_build test -DCMAKE_BUILD_TYPE=Debug -DWMS_SANITIZE=ON -DWMS_WERROR=$werror -DWMS_TESTS=ON -DWMS_BENCH=ON \
  -DWMS_BIBLIOTECA_COMPARTILHADA=ON

# A PostgreSQL server of our own, on a free local port, removed at the end whatever happens.
pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
pgdir=$(mktemp -d /tmp/wms-pg.XXXXXX)
pguser=$(id -un)
as_pg() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  pguser=postgres
  chown postgres "$pgdir"
  as_pg() { runuser -u postgres -- "$@"; }
fi
cleanup() {
  as_pg "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pgdir"
}
trap cleanup EXIT
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
as_pg "$pgbin/initdb" -D "$pgdir/data" -A trust -U "$pguser" -E UTF8 --locale=C.UTF-8 >/dev/null
as_pg "$pgbin/pg_ctl" -D "$pgdir/data" -l "$pgdir/log" -w -o \
  "-p $port -k $pgdir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
  start >/dev/null

export WMS_TEST_PGHOST="$pgdir" WMS_TEST_PGPORT="$port" WMS_TEST_PGUSER="$pguser"
# The schema templates, built once per run by the first test process that needs one and
# copied by every other (the PostgreSQL one lives on the server above).
export WMS_TEST_MODELOS="$pgdir/modelos"
mkdir -m 700 "$pgdir/xdg"
export XDG_RUNTIME_DIR="$pgdir/xdg"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
# use_tls=0: the leak checker of GCC 12 crashes reading the thread-local storage that some
# libraries loaded at run time leave behind (its tracer faults on a bogus range).
export LSAN_OPTIONS="suppressions=$WMS_ROOT/tests/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$WMS_ROOT/build/test"
ctest --output-on-failure --parallel "$(nproc)" "$@"
