#!/usr/bin/env bash
# Fails when a source file includes upward across the layers:
#   platform/  nothing of model, kit, editor or output, and no Qt Widgets;
#   model/     nothing of kit, editor or output, and no Qt Widgets;
#   kit/       nothing of editor or output, and no book classes (model/componentes, model/livro);
#   editor/    nothing of output; inside it, janela/ (the program put together) on top: no other
#              folder of editor/ includes it;
#   editor/edicao/  the edit road, the lowest floor of editor/: nothing of kit, output or any other
#              folder of editor/, and no Qt Widgets.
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
}
# Folders of a layer that a rule above does not forbid to it.
PERMITIDOS = {
    'editor/edicao': ['editor/edicao/'],
}
# editor/janela/ is the top floor of editor/: only it includes itself.
ACIMA = {'editor': ('editor/janela/', 'editor/janela')}
SEM_WIDGETS = {'platform', 'model', 'editor/edicao'}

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
                    elif camada in SEM_WIDGETS:
                        primeiro = alvo.split('/')[0]
                        if primeiro == 'QtWidgets' or alvo in widgets:
                            falhas.append(f'{caminho}:{numero}: {camada}/ includes Qt Widgets <{alvo}>')

for f in falhas:
    print(f)
if falhas:
    print(f'verifica_camadas: {len(falhas)} include(s) upward across the layers', file=sys.stderr)
    sys.exit(1)
print('verifica_camadas: layers include only downward')
PYTHON
