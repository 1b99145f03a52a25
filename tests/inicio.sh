#!/usr/bin/env bash
# The program itself, started as the updater starts it, on the offscreen platform: it opens its
# database, reaches the login and stays there; with the log level DEBUG the day's log holds the
# start-up's command lines. Usage: inicio.sh <bin folder of gestor and gestor-db>
set -u
bin=$1
dir=$(mktemp -d /tmp/wms-inicio.XXXXXX)
trap 'rm -rf "$dir"' EXIT
cp "$bin/gestor" "$bin/gestor-db" "$bin/RuvoWMS.rav" "$dir/"
falhas=0
falhou() { echo "FALHOU: $1"; falhas=$((falhas + 1)); }

if ! "$dir/gestor-db" --pasta "$dir" --escrever-udl "SQLite:wms.db" >"$dir/db.out" 2>&1; then
  cat "$dir/db.out"
  falhou "gestor-db não criou o banco"
fi
printf '[Log]\r\nLevel=DEBUG\r\n\r\n[ESTACAO]\r\nImpressora=0\r\nPorta=LPT1\r\n' >"$dir/RuvoWMS.ini"

# Still running at the login after a few seconds: timeout ends it with 124.
QT_QPA_PLATFORM=offscreen timeout 15 "$dir/gestor" -ruvo >"$dir/gestor.out" 2>&1
rc=$?
[ "$rc" -eq 124 ] || { cat "$dir/gestor.out"; falhou "o programa terminou com $rc antes do login"; }

log=$(ls "$dir"/Log/Log*.txt 2>/dev/null | head -n 1)
if [ -z "$log" ]; then
  falhou "nenhum arquivo de log em $dir/Log"
else
  grep -q '\] \[DEBUG\] ' "$log" || falhou "o log não tem linhas DEBUG"
  grep -q '\[TfrmLogin\] Form aberto\.' "$log" || falhou "o login não abriu"
  grep -q '\[ERROR\]' "$log" && falhou "o log tem erros: $(grep '\[ERROR\]' "$log" | head -n 3)"
fi

if [ "$falhas" -eq 0 ]; then
  echo "1 passed, 0 failed"
else
  echo "0 passed, 1 failed"
  exit 1
fi
