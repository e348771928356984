#!/usr/bin/env bash
# Runs the real program under a window manager on a virtual screen (xvfb-run + openbox), not offscreen,
# and drives it with the keyboard only, as a new user would: Ctrl+A, Down, Return opens the one book of
# the recent list; Ctrl+N adds a page (Escape leaves the layout chooser
# of easy mode); "&Salvar HQ" through the menu's accelerators (Alt+H, S); Ctrl+Q.
# Fails (non-zero) unless the saved book then has one page more and the program, quit by Ctrl+Q, ended
# with status 0. Usage: tools/smoke.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
programa=$build/app/vinhetarium
livro=$build/app/vh_livro
for f in "$programa" "$livro"; do
  [ -x "$f" ] || { echo "smoke: $f is missing" >&2; exit 1; }
done
for c in xvfb-run openbox xdotool; do
  command -v "$c" > /dev/null || { echo "smoke: $c is missing (tools/setup.sh installs it)" >&2; exit 1; }
done

# A fresh program folder: the program beside its settings file, which records one book.
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
# A hard link where it can be (the program is large), else a copy.
ln "$programa" "$pasta/vinhetarium" 2> /dev/null || cp "$programa" "$pasta/vinhetarium"
mkdir -p "$pasta/HQs"
"$livro" cria "$pasta/HQs/fumaca.hq" 2 "Fumaca"
printf '[OPCOES]\r\nTipoFormulario=%s\r\n[HQ1]\r\nNomeHQ=Fumaca\r\nAutorHQ=\r\nGeneroHQ=\r\nAnoHQ=0\r\nCaminhoHQ=%s\r\n' \
  "${VH_SMOKE_TIPO:-0}" "$pasta/HQs/fumaca.hq" > "$pasta/vinhetarium.ini"

cat > "$pasta/roteiro.sh" <<'ROTEIRO'
#!/usr/bin/env bash
set -euo pipefail
pasta=$1
openbox > /dev/null 2>&1 &
wm=$!
sleep 1
# Leaks are the unit tests' business; here only the run matters.
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb "$pasta/vinhetarium" > "$pasta/saida.txt" 2>&1 &
prog=$!
janela=
for _ in $(seq 1 60); do
  janela=$(xdotool search --onlyvisible --name '^Vinhetarium' 2> /dev/null | head -n 1 || true)
  [ -n "$janela" ] && break
  sleep 0.5
done
if [ -z "$janela" ]; then
  echo "smoke: the main window never showed" >&2
  kill "$prog" "$wm" 2> /dev/null || true
  exit 1
fi
sleep 1
tecla() { xdotool key --clearmodifiers "$@"; sleep 0.7; }
xdotool windowactivate --sync "$janela" 2> /dev/null || xdotool windowfocus --sync "$janela"
sleep 0.5
tecla ctrl+a
sleep 2
tecla Down
tecla Return
sleep 3
tecla ctrl+n
# In easy mode a new page opens the layout chooser first; Escape keeps the page without a layout.
sleep 1.5
tecla Escape
sleep 0.5
xdotool windowactivate --sync "$janela" 2> /dev/null || true
tecla alt+h
tecla s
sleep 0.5
tecla ctrl+q
for _ in $(seq 1 20); do
  kill -0 "$prog" 2> /dev/null || break
  sleep 0.5
done
if kill -0 "$prog" 2> /dev/null; then
  echo "smoke: the program did not close with Ctrl+Q" >&2
  echo "did not close" > "$pasta/fim.txt"
  kill "$prog" 2> /dev/null || true
  wait "$prog" || true
else
  status=0
  wait "$prog" || status=$?
  echo "$status" > "$pasta/fim.txt"
fi
kill "$wm" 2> /dev/null || true
ROTEIRO
chmod +x "$pasta/roteiro.sh"

inicio=$(date +%s)
timeout 90 xvfb-run -a -s "-screen 0 1280x900x24" "$pasta/roteiro.sh" "$pasta" || true
paginas=$("$livro" conta "$pasta/HQs/fumaca.hq" || echo "?")
fim=$(cat "$pasta/fim.txt" 2> /dev/null || echo "never ran")
echo "smoke: $(( $(date +%s) - inicio ))s, the book has $paginas pages (3 expected), the program's exit: $fim (0 expected)"
falhou=0
if [ "$paginas" != "3" ]; then
  echo "smoke: FAILED: the saved book does not have one page more" >&2
  falhou=1
fi
if [ "$fim" != "0" ]; then
  echo "smoke: FAILED: the program did not end with status 0 on Ctrl+Q ($fim)" >&2
  falhou=1
fi
if [ "$falhou" != 0 ]; then
  sed -n 1,40p "$pasta/saida.txt" >&2 || true
  exit 1
fi
