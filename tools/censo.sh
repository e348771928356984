#!/usr/bin/env bash
# The window census: in each look (TipoFormulario 0 and 1) starts the real program under a window manager
# on a virtual screen, reaches every window a user can reach through keys and clicks, and has the program's
# probe check each one (tools/censo.py); every dialog is moved by the user a moment after it appears and must
# stay there. It does so on a 1280x900 screen in both looks and, at the same time, on a 1920x1080 one with the
# application font at 11 points (as many desktops set it) in the own look. Then, in each look, it starts the
# program for the first time on screens of four sizes and checks where the windows open, and checks that the
# viewer comes back as it was left (maximized, then at a place of the user's) across restarts. Prints one
# line per window, the count per run, and fails if any window fails a check, is not reached, or the program
# does not exit with status 0 and no sanitizer report. Screenshots go to <build folder>/censo/<run>.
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
for c in xvfb-run openbox xdotool xprop xwininfo python3; do
  command -v "$c" > /dev/null || { echo "censo: $c is missing (tools/setup.sh installs it)" >&2; exit 1; }
done
galerias=$(cd "$build" && pwd)/censo
rm -rf "$galerias"
mkdir -p "$galerias"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp

# A fresh program folder: the program beside its settings file, which records the census's book.
pasta_nova() {
  local tipo=$1 pasta
  pasta=$(mktemp -d)
  ln "$programa" "$pasta/vinhetarium" 2> /dev/null || cp "$programa" "$pasta/vinhetarium"
  mkdir -p "$pasta/HQs"
  "$livro" amostra "$pasta/HQs/amostra.hq" "Amostra" 2> /dev/null
  printf '[OPCOES]\r\nTipoFormulario=%s\r\n[HQ1]\r\nNomeHQ=Amostra\r\nAutorHQ=Ana\r\nGeneroHQ=\r\nAnoHQ=0\r\nCaminhoHQ=%s\r\n' \
    "$tipo" "$pasta/HQs/amostra.hq" > "$pasta/vinhetarium.ini"
  echo "$pasta"
}

# One run: <name> <look> <screen> <font points or empty> <census mode> [windows]
roda() {
  local nome=$1 tipo=$2 tela=$3 fonte=$4 modo=$5 status=0 pasta
  shift 5
  pasta=$(pasta_nova "$tipo")
  VH_CENSO_FONTE=$fonte timeout 900 xvfb-run -a -s "-screen 0 ${tela}x24" \
    python3 tools/censo.py "$modo" "$pasta" "$tipo" "$galerias/$nome" "$@" > "$galerias/$nome.txt" 2>&1 || status=$?
  rm -rf "$pasta"
  if [ "$status" != 0 ]; then
    # Everything but the passing windows, so the faults can be read again at the end of a long run.
    { echo "$nome: exit status $status"; grep -v ' OK$' "$galerias/$nome.txt" || true; } >> "$galerias/falhas.txt"
  fi
  return "$status"
}

falhou=0
inicio=$(date +%s)
# The driver mostly waits on the program, so the runs go side by side, each on an X server of its own: first
# every window, in each look on the 1280x900 screen and in the own look again on the 1920x1080 one at 11
# points (VH_CENSO_TUDO=1 adds the desktop's look there too); then the first starts and the viewer.
execucoes=("look0 0 1280x900 - janelas" "look1 1 1280x900 - janelas" "look0-1920x1080-11pt 0 1920x1080 11 janelas")
[ "${VH_CENSO_TUDO:-0}" = 1 ] && execucoes+=("look1-1920x1080-11pt 1 1920x1080 11 janelas")
if [ $# = 0 ]; then
  for tipo in 0 1; do
    for tela in 1024x768 1280x900 1600x1000 1920x1080; do
      execucoes+=("inicio-look$tipo-$tela $tipo $tela - inicio")
    done
    execucoes+=("visualizador-look$tipo $tipo 1280x900 - visualizador")
  done
fi
fase() {
  local pids=() e nome tipo tela fonte modo p
  for e in "$@"; do
    read -r nome tipo tela fonte modo <<< "$e"
    [ "$fonte" = - ] && fonte=
    ( roda "$nome" "$tipo" "$tela" "$fonte" "$modo" "${janelas[@]}" ) & pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || falhou=1; done
  for e in "$@"; do
    read -r nome _ <<< "$e"
    cat "$galerias/$nome.txt"
  done
}
janelas=("$@")
fase "${execucoes[@]:0:3}"
# The short runs five at a time: each starts a program, which is the busy part.
for ((i = 3; i < ${#execucoes[@]}; i += 5)); do
  fase "${execucoes[@]:i:5}"
done
echo "censo: $(( $(date +%s) - inicio ))s; screenshots in $galerias"
exit "$falhou"
