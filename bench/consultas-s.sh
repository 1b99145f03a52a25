#!/usr/bin/env bash
# CI: generates the synthetic warehouse at scale S on one backend and runs the search
# harness and the start-up bench with a short minimum time. Figures are printed, never
# asserted; the step fails when the generation fails, a case returns different row counts
# on its two paths or the program does not reach its login window.
#   consultas-s.sh sqlite|postgres <pasta dos programas> <pasta de trabalho>
# PostgreSQL: the throw-away server of ./test.sh (WMS_TEST_PGPORT, WMS_TEST_PGUSER).
set -euo pipefail
backend=$1 bin=$2 pasta=$3
rm -rf "$pasta"
mkdir -p "$pasta"
if [ "$backend" = sqlite ]; then
  conexao="SQLite:$pasta/wms_s.db"
else
  conexao="PostgreSQL:127.0.0.1:${WMS_TEST_PGPORT:?rode com ./test.sh}/wms_bench_s/${WMS_TEST_PGUSER:-postgres}/"
fi
"$bin/gestor-db" --pasta "$pasta" --escrever-udl "$conexao" --gerar S --semente 1 --substituir
"$bin/bench_consultas" --banco="$conexao" --benchmark_min_time=0.01
"$bin/bench_movimentacao" --banco="$conexao" --benchmark_min_time=0.01
"$bin/bench_inicio" --banco="$conexao" --benchmark_min_time=0.01
