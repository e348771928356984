#!/usr/bin/env bash
# Fails when a source file includes upward across the layers:
#   platform/  nothing of model, kit, editor or output, and no Qt Widgets;
#   model/     nothing of kit, editor or output, and no Qt Widgets;
#   kit/       nothing of editor or output, and no book classes (model/componentes, model/livro);
#   editor/    nothing of output; inside it, janela/ (the program put together) on top: no other
#              folder of editor/ includes it;
#   editor/edicao/  the edit road, the lowest floor of editor/: nothing of kit, output or any other
#              folder of editor/, and no Qt Widgets;
#   editor/controlador/  the controller asks the user only through its interfaces: no Qt Widgets, and
#              no header of the program that brings them in (the real dialogs live in editor/janela/).
# A floor without widgets fails also when a header of the program it includes, or one included by
# that, reaches Qt Widgets; the chain is printed.
# Includes written relative to the file ("Outro.h") are resolved from the file's folder first.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PYTHON'
import os
import re
import sys

PROIBIDOS = {
    'platform': ['model/', 'kit/', 'editor/', 'output/'],
    'model': ['kit/', 'editor/', 'output/'],
    'kit': ['editor/', 'output/', 'model/componentes/', 'model/livro/'],
    'editor': ['output/'],
    'editor/edicao': ['kit/', 'output/', 'editor/'],
    'editor/controlador': ['output/'],
}
# Folders of a layer that a rule above does not forbid to it.
PERMITIDOS = {
    'editor/edicao': ['editor/edicao/'],
}
# editor/janela/ is the top floor of editor/: only it includes itself.
ACIMA = {'editor': ('editor/janela/', 'editor/janela')}
SEM_WIDGETS = {'platform', 'model', 'editor/edicao', 'editor/controlador'}

# The headers of Qt Widgets, taken from the installed module when there is one, so that every class
# of it counts; the common ones otherwise.
widgets = {'QtWidgets', 'QWidget', 'QApplication', 'QDialog', 'QMainWindow', 'QMessageBox', 'QLabel',
           'QPushButton', 'QLineEdit', 'QComboBox', 'QLayout', 'QBoxLayout', 'QVBoxLayout', 'QHBoxLayout',
           'QGridLayout', 'QFileDialog', 'QColorDialog', 'QFontDialog', 'QInputDialog', 'QScrollArea',
           'QMenu', 'QMenuBar', 'QToolBar', 'QStyle', 'QAction'}
for raiz in ('/usr/include/x86_64-linux-gnu/qt6/QtWidgets', '/usr/include/qt6/QtWidgets'):
    if os.path.isdir(raiz):
        widgets |= {n for n in os.listdir(raiz) if re.fullmatch(r'Q\w+', n)}
# QAction lives in Qt Gui since Qt 6.
widgets.discard('QAction')

inclusao = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
falhas = []


def resolve(pasta, alvo):
    relativo = os.path.normpath(os.path.join(pasta, alvo))
    if alvo.startswith('.') or os.path.exists(relativo):
        return relativo
    return alvo


def inclusoes(caminho):
    pasta = os.path.dirname(caminho)
    with open(caminho, encoding='utf-8', errors='replace') as f:
        for numero, linha in enumerate(f, 1):
            m = inclusao.match(linha)
            if m:
                aspas, alvo = m.groups()
                yield numero, aspas, (resolve(pasta, alvo) if aspas == '"' else alvo)


def e_widgets(alvo):
    return alvo.split('/')[0] == 'QtWidgets' or alvo in widgets


# For each header of the program: None, or the chain of includes by which it reaches Qt Widgets.
cadeias = {}


def cadeia_widgets(cabecalho, visitando=()):
    if cabecalho in cadeias:
        return cadeias[cabecalho]
    if cabecalho in visitando or not os.path.isfile(cabecalho):
        return None
    achada = None
    for _, aspas, alvo in inclusoes(cabecalho):
        if aspas == '<':
            if e_widgets(alvo):
                achada = [cabecalho, f'<{alvo}>']
                break
        else:
            abaixo = cadeia_widgets(alvo, visitando + (cabecalho,))
            if abaixo:
                achada = [cabecalho] + abaixo
                break
    cadeias[cabecalho] = achada
    return achada

for camada in PROIBIDOS:
    for pasta, _, arquivos in os.walk(camada):
        for nome in sorted(arquivos):
            if not nome.endswith(('.h', '.hpp', '.cpp')):
                continue
            caminho = os.path.join(pasta, nome)
            with open(caminho, encoding='utf-8', errors='replace') as f:
                for numero, linha in enumerate(f, 1):
                    m = inclusao.match(linha)
                    if not m:
                        continue
                    aspas, alvo = m.groups()
                    if aspas == '"':
                        relativo = os.path.normpath(os.path.join(pasta, alvo))
                        if alvo.startswith('.') or os.path.exists(relativo):
                            alvo = relativo
                        for proibido in PROIBIDOS[camada]:
                            if alvo.startswith(proibido) and not any(
                                    alvo.startswith(p) for p in PERMITIDOS.get(camada, [])):
                                falhas.append(f'{caminho}:{numero}: {camada}/ includes {alvo}')
                        if camada in ACIMA:
                            topo, pasta_topo = ACIMA[camada]
                            if alvo.startswith(topo) and not pasta.startswith(pasta_topo):
                                falhas.append(f'{caminho}:{numero}: {pasta}/ includes the top floor {alvo}')
                        if camada in SEM_WIDGETS:
                            cadeia = cadeia_widgets(alvo)
                            if cadeia:
                                falhas.append(f'{caminho}:{numero}: {camada}/ reaches Qt Widgets through '
                                              + ' -> '.join(cadeia))
                    elif camada in SEM_WIDGETS:
                        if e_widgets(alvo):
                            falhas.append(f'{caminho}:{numero}: {camada}/ includes Qt Widgets <{alvo}>')

for f in falhas:
    print(f)
if falhas:
    print(f'verifica_camadas: {len(falhas)} include(s) upward across the layers', file=sys.stderr)
    sys.exit(1)
print('verifica_camadas: layers include only downward')
PYTHON
