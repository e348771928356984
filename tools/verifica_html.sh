#!/usr/bin/env bash
# Exports a small book to HTML (through the HTML test program) and opens every page in a real headless
# browser: every page must load with its accented text read right, every picture it shows must be a
# picture file beside it, and every link must name a page that exists. Reads the browser's DOM dump.
# Usage: tools/verifica_html.sh [test program]   (default build-test/tests/test_output_html)
set -euo pipefail
cd "$(dirname "$0")/.."
programa=${1:-build-test/tests/test_output_html}
navegador=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$navegador" ]; then
  echo "verifica_html: no chromium found" >&2
  exit 1
fi
pasta=$(mktemp -d)
perfil=$(mktemp -d)
trap 'rm -rf "$pasta" "$perfil"' EXIT
VH_PASTA_EXEMPLO_HTML="$pasta/html" QT_QPA_PLATFORM=offscreen "$programa" \
  --gtest_filter='ExemploNavegador.*' > "$pasta/exporta.log" 2>&1 || { cat "$pasta/exporta.log"; exit 1; }

falhas=0
for pagina in "$pasta"/html/*.html; do
  dom="$pasta/$(basename "$pagina").dom"
  timeout 60 "$navegador" --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run \
    --user-data-dir="$perfil" --allow-file-access-from-files --dump-dom "file://$pagina" > "$dom" 2>/dev/null || true
  python3 - "$pagina" "$dom" <<'PY' || falhas=$((falhas + 1))
import html.parser, os, sys, urllib.parse
pagina, dom = sys.argv[1], sys.argv[2]
pasta = os.path.dirname(pagina)
texto = open(dom, encoding="utf-8", errors="replace").read()
class Leitor(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.imagens, self.links, self.titulo, self.em_titulo = [], [], "", False
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "img" and "src" in a: self.imagens.append(a["src"])
        if tag == "a" and "href" in a: self.links.append(a["href"])
        if tag == "title": self.em_titulo = True
    def handle_endtag(self, tag):
        if tag == "title": self.em_titulo = False
    def handle_data(self, dado):
        if self.em_titulo: self.titulo += dado
l = Leitor()
l.feed(texto)
erros = []
if "<body" not in texto.lower(): erros.append("the page did not load")
if "Zé & Cia" not in l.titulo: erros.append("title read wrong: %r" % l.titulo)
if not l.imagens: erros.append("no picture")
def local(endereco):
    partes = urllib.parse.urlsplit(endereco)
    if partes.scheme in ("http", "https"): return None
    caminho = urllib.parse.unquote(partes.path)
    return caminho if os.path.isabs(caminho) else os.path.join(pasta, caminho)
for src in l.imagens:
    c = local(src)
    if c is None: continue
    if not os.path.isfile(c): erros.append("picture not found: " + src); continue
    cabeca = open(c, "rb").read(3)
    if cabeca[:2] != b"BM" and cabeca != b"\xff\xd8\xff": erros.append("not a picture: " + src)
for href in l.links:
    c = local(href)
    if c is not None and not os.path.isfile(c): erros.append("link does not resolve: " + href)
nome = os.path.basename(pagina)
if erros:
    print("verifica_html: %s: %s" % (nome, "; ".join(erros)))
    sys.exit(1)
print("verifica_html: %s: %d pictures, %d links" % (nome, len(l.imagens), len(l.links)))
PY
done
paginas=$(ls "$pasta"/html/*.html | wc -l)
echo "verifica_html: $paginas pages, $falhas failed"
[ "$falhas" -eq 0 ] && [ "$paginas" -gt 0 ]
