#!/usr/bin/env bash
# Checks every tracked C++ file against the project's .clang-format; lists the files that
# differ and fails when there is one. Run scripts/verificar-formato.sh --corrigir to fix them.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || {
  echo "clang-format não encontrado (pacote Debian clang-format)" >&2
  exit 1
}
mapfile -t arquivos < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--corrigir" ]; then
  clang-format -i "${arquivos[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${arquivos[@]}" 2>/tmp/wms-formato.$$; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' /tmp/wms-formato.$$ | cut -d: -f1 | sort -u | sed 's/^/fora do formato: /'
  rm -f /tmp/wms-formato.$$
  echo "Corrija com: scripts/verificar-formato.sh --corrigir"
  exit 1
fi
rm -f /tmp/wms-formato.$$
echo "Formato conferido: ${#arquivos[@]} arquivos."
