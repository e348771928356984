#!/usr/bin/env bash
# Exports three books to HTML (through the HTML test program: the built-in layout, a Windows-1252 template
# and a UTF-8 template, with page names holding '#', '%', '&', accents and a dash) and opens every page in
# a real headless browser, each as a document of its own (a window, not a frame: a frame takes its
# parent's encoding and would hide a page that does not say its own). It fails unless every page of every
# book is there, every picture decodes and is drawn at its page's size and shows that page as the program
# renders it (the test program leaves each page's rendering beside the export), every link opens the
# page it names (previous, next, each number of the index), each page says its encoding and its text is
# the book's text as the browser reads it, and a template's page counter ("página N de M") tells the
# page's number and the book's page count.
# Then it breaks copies of the good export in the ways an export has gone wrong (a JPEG cut short, a
# picture drawn at 0 x 0, a "previous" link to the wrong page, text in the wrong encoding, the button
# picture on every page, a missing page, names with '#' or '%' left raw in links, a blank picture, another
# page's picture of the same size, a wrong page number or page count, a page that does not say its
# encoding) and fails if the check passes any of them. Its verdict is its exit status.
# Usage: tools/verifica_html.sh [test program]   (default build-test/tests/test_output_html)
set -euo pipefail
cd "$(dirname "$0")/.."
programa=${1:-build-test/tests/test_output_html}
navegador=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$navegador" ]; then
  echo "verifica_html: no chromium found" >&2
  exit 1
fi
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
VH_PASTA_EXEMPLO_HTML="$trabalho/bom" QT_QPA_PLATFORM=offscreen "$programa" \
  --gtest_filter='ExemploNavegador.*' > "$trabalho/exporta.log" 2>&1 || { cat "$trabalho/exporta.log"; exit 1; }

python3 - "$navegador" "$trabalho" <<'PY'
import html, json, os, re, shutil, struct, subprocess, sys, urllib.parse, zlib

navegador, trabalho = sys.argv[1], sys.argv[2]
bom = os.path.join(trabalho, "bom")
perfil = os.path.join(trabalho, "perfil")
livros = json.load(open(os.path.join(bom, "livros.json"), encoding="utf-8"))

# Every page of every book opened in a window of its own by one page of ours, which also holds each
# page's rendering by the program. Once every window has loaded with its pictures, what the browser made
# of each page goes into our page, which the browser then prints: its title, text and encoding, its
# pictures and links, and how far its main picture's pixels are from the rendering of the page.
SCRIPT = r"""
function pixels(imagem) {
  var c = document.createElement('canvas');
  c.width = imagem.naturalWidth;
  c.height = imagem.naturalHeight;
  var g = c.getContext('2d');
  g.drawImage(imagem, 0, 0);
  return g.getImageData(0, 0, c.width, c.height).data;
}
// The share of pixels whose colour is far from the rendering's (a JPEG's own losses stay well below).
function distancia(imagem, referencia) {
  if (imagem.naturalWidth != referencia.naturalWidth || imagem.naturalHeight != referencia.naturalHeight)
    return null;
  var a = pixels(imagem), b = pixels(referencia), longe = 0, total = a.length / 4;
  for (var p = 0; p < a.length; p += 4) {
    var d = Math.max(Math.abs(a[p] - b[p]), Math.abs(a[p + 1] - b[p + 1]), Math.abs(a[p + 2] - b[p + 2]));
    if (d > 64) longe++;
  }
  return total ? longe / total : 0;
}
function colhe(janela, quadro) {
  var item = {arquivo: quadro.getAttribute('data-arquivo')};
  try {
    var d = janela.document;
    item.endereco = janela.location.href;
    item.titulo = d.title;
    item.texto = d.body ? d.body.innerText : '';
    item.codificacao = d.characterSet;
    item.imagens = Array.prototype.map.call(d.images, function (i) {
      return {src: i.src, completa: i.complete, larguraNatural: i.naturalWidth, alturaNatural: i.naturalHeight,
              largura: i.width, altura: i.height, emLink: !!i.closest('a')};
    });
    item.links = Array.prototype.map.call(d.querySelectorAll('a[href]'), function (a) {
      return {href: a.href, texto: a.textContent.trim()};
    });
    var principais = Array.prototype.filter.call(d.images, function (i) { return !i.closest('a'); });
    if (principais.length == 1 && principais[0].naturalWidth > 0) {
      var referencias = {};
      document.querySelectorAll('img.referencia').forEach(function (r) {
        referencias[r.getAttribute('data-pagina')] = r;
      });
      var referencia = referencias[item.arquivo.split('/')[0] + '/' + d.title.trim()];
      if (referencia)
        item.distancia = distancia(principais[0], referencia);
    }
  } catch (e) { item.erro = String(e); }
  return item;
}
window.addEventListener('load', function () {
  var quadros = Array.prototype.slice.call(document.querySelectorAll('.pagina'));
  var janelas = quadros.map(function (q) { return window.open(q.getAttribute('data-endereco'), '_blank'); });
  var voltas = 0;
  function pronta(j) {
    try {
      return !j || (j.location.href != 'about:blank' && j.document.readyState == 'complete'
                    && Array.prototype.every.call(j.document.images, function (i) { return i.complete; }));
    } catch (e) { return true; }
  }
  function espera() {
    if (!janelas.every(pronta) && ++voltas < 1200) {
      setTimeout(espera, 50);
      return;
    }
    var r = quadros.map(function (q, i) {
      return janelas[i] ? colhe(janelas[i], q) : {arquivo: q.getAttribute('data-arquivo'), erro: 'no window'};
    });
    document.getElementById('resultado').textContent = JSON.stringify(r);
  }
  espera();
});
"""

def abre(raiz):
    quadros = []
    for livro in livros:
        pasta = os.path.join(raiz, livro["pasta"])
        for nome in sorted(os.listdir(pasta)):
            if nome.endswith(".html"):
                relativo = livro["pasta"] + "/" + nome
                quadros.append('<a class="pagina" data-arquivo="%s" data-endereco="%s"></a>'
                               % (html.escape(relativo, quote=True), html.escape(urllib.parse.quote(relativo), quote=True)))
        for pagina in livro["paginas"]:
            quadros.append('<img class="referencia" data-pagina="%s" src="%s">'
                           % (html.escape(livro["pasta"] + "/" + livro["livro"] + " - " + pagina["nome"], quote=True),
                              html.escape(urllib.parse.quote(pagina["referencia"]), quote=True)))
    externa = os.path.join(raiz, "verifica.html")
    with open(externa, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>%s<pre id="resultado"></pre>'
                '<script>%s</script></body></html>' % ("".join(quadros), SCRIPT))
    # The browser prints our page when the virtual time runs out: the windows load meanwhile (virtual time
    # stands still while files are read), and the page waits for them by its own timer.
    saida = subprocess.run(
        ["timeout", "180", navegador, "--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
         "--no-first-run", "--user-data-dir=" + perfil, "--allow-file-access-from-files", "--disable-popup-blocking",
         "--virtual-time-budget=90000", "--dump-dom", "file://" + urllib.parse.quote(externa)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode("utf-8", "replace")
    m = re.search(r'<pre id="resultado">(.*?)</pre>', saida, re.S)
    if not m or not m.group(1):
        return None
    return json.loads(html.unescape(m.group(1)))

# The encodings a page may declare, by the names a browser reports them under.
CODIFICACOES = {"utf-8": "utf-8", "utf8": "utf-8", "windows-1252": "windows-1252", "cp1252": "windows-1252",
                "iso-8859-1": "windows-1252", "latin1": "windows-1252", "us-ascii": "windows-1252"}

def codificacao_declarada(arquivo):
    # What the page itself says: a byte order mark, or a charset in its first 1024 bytes (where a browser
    # looks for it).
    dados = open(arquivo, "rb").read()
    if dados.startswith(b"\xef\xbb\xbf"):
        return "utf-8"
    m = re.search(rb"<meta[^>]*charset\s*=\s*[\"']?([A-Za-z0-9_.:-]+)", dados[:1024], re.I)
    if not m:
        return None
    nome = m.group(1).decode("ascii").lower()
    return CODIFICACOES.get(nome, nome)

def caminho(endereco):
    # The file a URL names, as the browser reads it: a '#' starts a fragment, '%XX' is a byte.
    return urllib.parse.unquote(urllib.parse.urlsplit(urllib.parse.urldefrag(endereco)[0]).path)

def verifica(raiz):
    resultados = abre(raiz)
    if resultados is None:
        return ["the browser gave no result"]
    erros = []
    for livro in livros:
        esperados = [livro["livro"] + " - " + p["nome"] for p in livro["paginas"]]
        itens = [r for r in resultados if r["arquivo"].startswith(livro["pasta"] + "/")]
        pagina_de = {}
        identificados = []
        for item in itens:
            if "erro" in item:
                erros.append("%s: did not load (%s)" % (item["arquivo"], item["erro"]))
                continue
            titulo = item["titulo"].strip()
            if titulo not in esperados:
                erros.append("%s: its title %r is the title of no page of the book" % (item["arquivo"], titulo))
                continue
            i = esperados.index(titulo)
            if i in pagina_de.values():
                erros.append("%s: a second file for page %r" % (item["arquivo"], titulo))
            pagina_de[caminho(item["endereco"])] = i
            identificados.append((i, item))
        for i, titulo in enumerate(esperados):
            if i not in pagina_de.values():
                erros.append("%s: page %r is missing" % (livro["pasta"], titulo))
        for i, item in identificados:
            nome = item["arquivo"]
            pagina = livro["paginas"][i]
            texto = item["texto"]
            palavras = [livro["autor"], livro["livro"]] if livro["pasta"] != "simples" else ["gerado pelo Vinhetarium"]
            for palavra in palavras:
                if palavra not in texto:
                    erros.append("%s: the text %r is not on the page" % (nome, palavra))
            # A browser that does not find the page's encoding in it guesses, each browser its own way.
            declarada = codificacao_declarada(os.path.join(raiz, nome))
            lida = item.get("codificacao", "").lower()
            if declarada is None:
                erros.append("%s: the page does not say its encoding (the browser guessed %s)" % (nome, lida))
            elif declarada != lida:
                erros.append("%s: the page says %s, the browser read %s" % (nome, declarada, lida))
            if livro.get("contador"):
                contadores = re.findall(r"página (\d+) de (\d+)", texto)
                esperado = (str(pagina["numero"]), str(livro["total"]))
                if contadores != [esperado]:
                    erros.append("%s: the page counter reads %s instead of 'página %s de %s'"
                                 % (nome, ", ".join("página %s de %s" % c for c in contadores) or "nothing", *esperado))
            for imagem in item["imagens"]:
                if not imagem["completa"] or imagem["larguraNatural"] == 0:
                    erros.append("%s: the picture %s does not decode" % (nome, imagem["src"]))
            principais = [im for im in item["imagens"] if not im["emLink"]]
            if len(principais) != 1:
                erros.append("%s: %d page pictures instead of 1" % (nome, len(principais)))
            else:
                im = principais[0]
                natural = (im["larguraNatural"], im["alturaNatural"])
                if natural != (pagina["largura"], pagina["altura"]):
                    erros.append("%s: the picture %s is %dx%d, the page is %dx%d"
                                 % (nome, im["src"], natural[0], natural[1], pagina["largura"], pagina["altura"]))
                if (im["largura"], im["altura"]) != natural:
                    erros.append("%s: the picture is drawn at %dx%d" % (nome, im["largura"], im["altura"]))
                distancia = item.get("distancia")
                if distancia is None:
                    if natural == (pagina["largura"], pagina["altura"]):
                        erros.append("%s: the picture %s could not be compared with the page" % (nome, im["src"]))
                elif distancia > 0.02:
                    erros.append("%s: the picture %s is not the page: %.0f%% of its pixels are far from the page's"
                                 % (nome, im["src"], 100 * distancia))
            anterior = proxima = False
            for link in item["links"]:
                alvo = pagina_de.get(caminho(link["href"]))
                rotulo = link["texto"]
                if rotulo == livro["anterior"] or rotulo.startswith(livro["anterior"]):
                    esperado, anterior = i - 1, True
                elif rotulo == livro["proxima"] or rotulo.startswith(livro["proxima"]):
                    esperado, proxima = i + 1, True
                elif rotulo.isdigit():
                    esperado = int(rotulo) - 1
                else:
                    esperado = None
                if alvo is None:
                    erros.append("%s: the link %r (%s) opens no page of the book" % (nome, rotulo, link["href"]))
                elif esperado is not None and alvo != esperado:
                    erros.append("%s: the link %r opens %r instead of %r"
                                 % (nome, rotulo, esperados[alvo], esperados[esperado] if 0 <= esperado < len(esperados) else "nothing"))
            if i > 0 and not anterior:
                erros.append("%s: no link to the previous page" % nome)
            if i + 1 < len(esperados) and not proxima:
                erros.append("%s: no link to the next page" % nome)
    return erros

def troca(raiz, padrao_arquivos, antes, depois, contagem=0):
    feitos = 0
    for relativo in padrao_arquivos:
        c = os.path.join(raiz, relativo)
        dados = open(c, "rb").read()
        novos = re.sub(antes, depois, dados, count=contagem)
        if novos != dados:
            feitos += 1
        open(c, "wb").write(novos)
    assert feitos, "the corruption found nothing to change in %s" % padrao_arquivos

def paginas(raiz, pasta):
    return [pasta + "/" + n for n in sorted(os.listdir(os.path.join(raiz, pasta))) if n.endswith(".html")]

def jpeg_cortado(raiz):
    c = os.path.join(raiz, "simples", "coracao_&_alma.jpg")
    dados = open(c, "rb").read()
    open(c, "wb").write(dados[:3])

def tamanho_zero(raiz):
    troca(raiz, ["simples/cap_%41.html"], rb' Width="\d+" Height="\d+"', b' Width="0" Height="0"')

def anterior_errado(raiz):
    troca(raiz, ["modelo_utf8/coracao_&_alma.html"], rb'HRef="cap_%2541.html"> Anterior', b'HRef="capa.html"> Anterior')

def codificacao_errada(raiz):
    troca(raiz, ["modelo_utf8/fim_\u2013_epico.html"], "Ação".encode("utf-8"), "Ação".encode("cp1252"))

def botao_em_toda_pagina(raiz):
    troca(raiz, paginas(raiz, "simples"), rb'<center><img src="[^"]*" Width="\d+" Height="\d+">',
          b'<center><img src="segue.jpg" Width="16" Height="16">')

def pagina_faltando(raiz):
    os.remove(os.path.join(raiz, "modelo_1252", "n\u00ba_#1.html"))

def cerquilha_crua(raiz):
    troca(raiz, paginas(raiz, "simples"), rb"%23", b"#")

def porcento_cru(raiz):
    troca(raiz, paginas(raiz, "modelo_1252"), rb"%2541", b"%41")

def png_branco(largura, altura):
    def pedaco(tipo, dados):
        return struct.pack(">I", len(dados)) + tipo + dados + struct.pack(">I", zlib.crc32(tipo + dados))
    linhas = b"".join(b"\x00" + b"\xff" * (3 * largura) for _ in range(altura))
    return (b"\x89PNG\r\n\x1a\n" + pedaco(b"IHDR", struct.pack(">IIBBBBB", largura, altura, 8, 2, 0, 0, 0))
            + pedaco(b"IDAT", zlib.compress(linhas)) + pedaco(b"IEND", b""))

def figura_em_branco(raiz):
    # A blank picture of the page's own size, under the page's picture name: it decodes, at the right size.
    livro = next(l for l in livros if l["pasta"] == "simples")
    pagina = livro["paginas"][1]
    open(os.path.join(raiz, "simples", "n\u00ba_#1.jpg"), "wb").write(png_branco(pagina["largura"], pagina["altura"]))

def figura_de_outra_pagina(raiz):
    # Two pages of one size: the one shows the other's picture.
    pasta = os.path.join(raiz, "modelo_1252")
    shutil.copyfile(os.path.join(pasta, "coracao_&_alma.jpg"), os.path.join(pasta, "cap_%41.jpg"))

def numero_errado(raiz):
    troca(raiz, ["modelo_utf8/capa.html"], "página 1 de".encode("utf-8"), "página 2 de".encode("utf-8"))

def total_errado(raiz):
    troca(raiz, ["modelo_1252/fim_\u2013_epico.html"], "de 5".encode("cp1252"), "de 4".encode("cp1252"))

def codificacao_nao_dita(raiz):
    # Without its byte order mark the UTF-8 page says nothing of its encoding; in a frame of a UTF-8 page,
    # or to a browser that guesses well, it still reads right.
    troca(raiz, ["modelo_utf8/coracao_&_alma.html"], rb"\A\xef\xbb\xbf", b"")

def meta_removida(raiz):
    troca(raiz, ["simples/capa.html"], rb'<Meta http-equiv="Content-Type"[^>]*>\r\n', b"")

erros = verifica(bom)
for e in erros:
    print("verifica_html: " + e)
total = sum(len(l["paginas"]) for l in livros)
if erros:
    print("verifica_html: %d pages, %d problems" % (total, len(erros)))
    sys.exit(1)
print("verifica_html: %d pages of %d books, every picture, link, counter and text as the book has them" % (total, len(livros)))

falhou = False
for corrompe in (jpeg_cortado, tamanho_zero, anterior_errado, codificacao_errada, botao_em_toda_pagina,
                 pagina_faltando, cerquilha_crua, porcento_cru, figura_em_branco, figura_de_outra_pagina,
                 numero_errado, total_errado, codificacao_nao_dita, meta_removida):
    raiz = os.path.join(trabalho, corrompe.__name__)
    shutil.copytree(bom, raiz, symlinks=True)
    corrompe(raiz)
    achados = verifica(raiz)
    if achados:
        print("verifica_html: broken export %s caught: %s" % (corrompe.__name__, achados[0]))
    else:
        print("verifica_html: broken export %s PASSED the check" % corrompe.__name__)
        falhou = True
    shutil.rmtree(raiz)
sys.exit(1 if falhou else 0)
PY
