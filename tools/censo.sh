#!/usr/bin/env bash
# The window census: in each look (TipoFormulario 0 and 1) starts the real program under a window manager
# on a virtual screen, reaches every window a user can reach through keys and clicks, and has the program's
# probe check each one (tools/censo.py). Prints one line per window, the count per look, and fails if any
# window fails a check, is not reached, or the program does not exit with status 0 and no sanitizer
# report. Screenshots go to <build folder>/censo/look0 and look1.
# Usage: tools/censo.sh [build folder] [window names, to census only those]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
shift || true
programa=$build/app/vinhetarium
livro=$build/app/vh_livro
for f in "$programa" "$livro"; do
  [ -x "$f" ] || { echo "censo: $f is missing" >&2; exit 1; }
done
for c in xvfb-run openbox xdotool xprop python3; do
  command -v "$c" > /dev/null || { echo "censo: $c is missing (tools/setup.sh installs it)" >&2; exit 1; }
done
galerias=$(cd "$build" && pwd)/censo
rm -rf "$galerias"
mkdir -p "$galerias"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp

falhou=0
inicio=$(date +%s)
for tipo in 0 1; do
  # A fresh program folder: the program beside its settings file, which records the census's book.
  pasta=$(mktemp -d)
  ln "$programa" "$pasta/vinhetarium" 2> /dev/null || cp "$programa" "$pasta/vinhetarium"
  mkdir -p "$pasta/HQs"
  "$livro" amostra "$pasta/HQs/amostra.hq" "Amostra" 2> /dev/null
  printf '[OPCOES]\r\nTipoFormulario=%s\r\n[HQ1]\r\nNomeHQ=Amostra\r\nAutorHQ=Ana\r\nGeneroHQ=\r\nAnoHQ=0\r\nCaminhoHQ=%s\r\n' \
    "$tipo" "$pasta/HQs/amostra.hq" > "$pasta/vinhetarium.ini"
  status=0
  timeout 900 xvfb-run -a -s "-screen 0 1280x900x24" \
    python3 tools/censo.py "$pasta" "$tipo" "$galerias/look$tipo" "$@" 2>&1 | tee "$galerias/look$tipo.txt" \
    || status=$?
  if [ "$status" != 0 ]; then
    falhou=1
    # Everything but the passing windows, so the faults can be read again at the end of a long run.
    { echo "look$tipo: exit status $status"; grep -v ' OK$' "$galerias/look$tipo.txt" || true; } >> "$galerias/falhas.txt"
  fi
  rm -rf "$pasta"
done
echo "censo: $(( $(date +%s) - inicio ))s; screenshots in $galerias"
exit "$falhou"
