#!/usr/bin/env bash
# Exports three books to HTML (through the HTML test program: the built-in layout, a Windows-1252 template
# and a UTF-8 template, with page names holding '#', '%', '&', accents and a dash) and opens every page in
# a real headless browser. It fails unless every page of every book is there, every picture decodes and is
# drawn at its page's size, every link opens the page it names (previous, next, each number of the
# index), and each page's text is the book's text as the browser reads it.
# Then it breaks copies of the good export in the ways an export has gone wrong (a JPEG cut short, a
# picture drawn at 0 x 0, a "previous" link to the wrong page, text in the wrong encoding, the button
# picture on every page, a missing page, names with '#' or '%' left raw in links) and fails if the check
# passes any of them.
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
import html, json, os, re, shutil, subprocess, sys, urllib.parse

navegador, trabalho = sys.argv[1], sys.argv[2]
bom = os.path.join(trabalho, "bom")
perfil = os.path.join(trabalho, "perfil")
livros = json.load(open(os.path.join(bom, "livros.json"), encoding="utf-8"))

# Every page of every book in a frame of one page of ours; once all have loaded (the frames hold up the
# outer page's load event, their pictures hold up theirs), what the browser made of each goes into the
# outer page, which the browser then prints.
SCRIPT = r"""
window.addEventListener('load', function () {
  var r = [];
  document.querySelectorAll('iframe').forEach(function (f) {
    var item = {arquivo: f.getAttribute('data-arquivo')};
    try {
      var d = f.contentDocument;
      item.endereco = f.contentWindow.location.href;
      item.titulo = d.title;
      item.texto = d.body ? d.body.innerText : '';
      item.imagens = Array.prototype.map.call(d.images, function (i) {
        return {src: i.src, completa: i.complete, larguraNatural: i.naturalWidth, alturaNatural: i.naturalHeight,
                largura: i.width, altura: i.height, emLink: !!i.closest('a')};
      });
      item.links = Array.prototype.map.call(d.querySelectorAll('a[href]'), function (a) {
        return {href: a.href, texto: a.textContent.trim()};
      });
    } catch (e) { item.erro = String(e); }
    r.push(item);
  });
  document.getElementById('resultado').textContent = JSON.stringify(r);
});
"""

def abre(raiz):
    quadros = []
    for livro in livros:
        pasta = os.path.join(raiz, livro["pasta"])
        for nome in sorted(os.listdir(pasta)):
            if nome.endswith(".html"):
                relativo = livro["pasta"] + "/" + nome
                quadros.append('<iframe width="900" height="700" data-arquivo="%s" src="%s"></iframe>'
                               % (html.escape(relativo, quote=True), html.escape(urllib.parse.quote(relativo), quote=True)))
    externa = os.path.join(raiz, "verifica.html")
    with open(externa, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>%s<pre id="resultado"></pre>'
                '<script>%s</script></body></html>' % ("".join(quadros), SCRIPT))
    saida = subprocess.run(
        ["timeout", "120", navegador, "--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
         "--no-first-run", "--user-data-dir=" + perfil, "--allow-file-access-from-files", "--dump-dom",
         "file://" + urllib.parse.quote(externa)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode("utf-8", "replace")
    m = re.search(r'<pre id="resultado">(.*?)</pre>', saida, re.S)
    if not m or not m.group(1):
        return None
    return json.loads(html.unescape(m.group(1)))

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

erros = verifica(bom)
for e in erros:
    print("verifica_html: " + e)
total = sum(len(l["paginas"]) for l in livros)
if erros:
    print("verifica_html: %d pages, %d problems" % (total, len(erros)))
    sys.exit(1)
print("verifica_html: %d pages of %d books, every picture, link and text as the book has them" % (total, len(livros)))

falhou = False
for corrompe in (jpeg_cortado, tamanho_zero, anterior_errado, codificacao_errada, botao_em_toda_pagina,
                 pagina_faltando, cerquilha_crua, porcento_cru):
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
