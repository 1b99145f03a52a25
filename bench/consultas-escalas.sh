#!/usr/bin/env bash
# By hand, on an optimised build: the synthetic warehouse generated at each size on each
# backend (or taken as it is when already there), and the search harness and the start-up
# bench run on it. Each run leaves <pasta>/<escala>-<backend>.json (Google Benchmark's JSON)
# and <pasta>/geracao.csv (size, backend, seconds, bytes of the database).
#   consultas-escalas.sh <pasta dos programas> <pasta de trabalho> [S M L] [sqlite postgres]
# PostgreSQL: WMS_BENCH_PG=host:porta/usuario (default 127.0.0.1:5432/postgres); the database
# of each size is wms_escala_<escala>. WMS_BENCH_MIN_TIME sets the minimum time per case (0.2).
set -euo pipefail
bin=$(realpath "$1") pasta=$(realpath -m "$2"); shift 2
escalas=() backends=()
for a in "$@"; do
  case $a in
    S|M|L) escalas+=("$a") ;;
    sqlite|postgres) backends+=("$a") ;;
    *) echo "argumento desconhecido: $a" >&2; exit 2 ;;
  esac
done
[ ${#escalas[@]} -gt 0 ] || escalas=(S M L)
[ ${#backends[@]} -gt 0 ] || backends=(sqlite postgres)
pg=${WMS_BENCH_PG:-127.0.0.1:5432/postgres}
pghost=${pg%%/*} pgusuario=${pg#*/}
mkdir -p "$pasta"
[ -f "$pasta/geracao.csv" ] || echo "escala,backend,segundos,bytes" > "$pasta/geracao.csv"
for e in "${escalas[@]}"; do
  minusc=$(echo "$e" | tr 'A-Z' 'a-z')
  for b in "${backends[@]}"; do
    # Each backend in a folder of its own: the tool keeps a connection file it finds there.
    trabalho="$pasta/$minusc-$b"
    mkdir -p "$trabalho"
    if [ "$b" = sqlite ]; then
      conexao="SQLite:$trabalho/wms_$minusc.db"
    else
      conexao="PostgreSQL:$pghost/wms_escala_$minusc/$pgusuario/"
    fi
    if [ ! -f "$trabalho/gerado" ]; then
      inicio=$(date +%s.%N)
      "$bin/gestor-db" --pasta "$trabalho" --escrever-udl "$conexao" --gerar "$e" --semente 1 --substituir \
        > "$trabalho/geracao.log" 2>&1
      fim=$(date +%s.%N)
      if [ "$b" = sqlite ]; then
        bytes=$(stat -c %s "$trabalho/wms_$minusc.db")
      else
        bytes=$(psql -h "${pghost%%:*}" -p "${pghost##*:}" -U "$pgusuario" -d postgres -Atc \
          "SELECT pg_database_size('wms_escala_$minusc')")
      fi
      echo "$e,$b,$(echo "$fim - $inicio" | bc),$bytes" >> "$pasta/geracao.csv"
      touch "$trabalho/gerado"
    fi
    "$bin/bench_consultas" --banco="$conexao" --benchmark_min_time="${WMS_BENCH_MIN_TIME:-0.2}" \
      --benchmark_out="$pasta/$e-$b.json" --benchmark_out_format=json > "$trabalho/consultas.log" 2>&1 || true
    "$bin/bench_inicio" --banco="$conexao" --benchmark_min_time=2 \
      --benchmark_out="$pasta/inicio-$e-$b.json" --benchmark_out_format=json > "$trabalho/inicio.log" 2>&1 || true
  done
done
