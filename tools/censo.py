#!/usr/bin/env python3
"""The window census: opens, one at a time, every window a user can reach in the real program, through the
keys and clicks a user would use (xdotool on the X server), and has the program's own probe (VH_CENSO) check
each one from its live widget tree: controls inside their parents with a size of their own, no overlapping
siblings, no cut text, the window on the screen and where the program believes it is (the X server's
place against Qt's), a message box over the window that raised it. Saves a
screenshot of each window, quits through the menu and fails unless the program exits with status 0 and no
sanitizer report.

Runs inside an X server (tools/censo.sh starts one per run with xvfb-run):
    censo.py janelas <program folder> <look 0|1> <gallery folder> [window names]
    censo.py inicio <program folder> <look 0|1> <gallery folder>        (a first start: where windows open)
    censo.py visualizador <program folder> <look 0|1> <gallery folder>  (the viewer across restarts)
The program folder holds the program, its settings file and the census's book (tools/censo.sh makes them).
With VH_CENSO_FONTE=<points> the program runs with that application font.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

# Every wait is for something the probe reports; these are only the limits past which a wait has failed
# (a sanitizer build on two busy cores is slow to open a window).
PRAZO_JANELA = 15.0
PRAZO_RESPOSTA = 30.0
PRAZO_SAIDA = 60.0
# Once a window is shown and active, the time its first paint takes to reach the screen.
ASSENTAR = 0.25
# The least time between a window getting the focus back and the user's next key.
REACAO = 0.2
# A dialog is moved this long after it appears, by this much, and must still be where it was put this long
# after the move: the program must not move a window back behind its user.
MOVE_APOS = 0.2
DESLOCAMENTO = (37, 23)
FICA_APOS = 2.0


class FalhaPasso(Exception):
    """A step could not be done: the control, the menu item or the window it needed is not there."""


def texto_limpo(texto):
    """A caption as read: the ampersand of a mnemonic dropped, a doubled one kept once."""
    return texto.replace('&&', '\0').replace('&', '').replace('\0', '&')


def dentro(ponto, r):
    return r['x'] <= ponto[0] < r['x'] + r['w'] and r['y'] <= ponto[1] < r['y'] + r['h']


def centro(r):
    return r['x'] + r['w'] // 2, r['y'] + r['h'] // 2


class Sonda:
    """The request channel to the program's probe: one request file, one answer file, numbered."""

    def __init__(self, pasta, vivo):
        self.pasta = pasta
        self.vivo = vivo
        self.numero = 0

    def pede(self, pedido):
        self.numero += 1
        pedido = dict(pedido, n=self.numero)
        resposta = os.path.join(self.pasta, 'resposta.json')
        temporario = os.path.join(self.pasta, 'pedido.tmp')
        with open(temporario, 'w', encoding='utf-8') as f:
            json.dump(pedido, f)
        os.replace(temporario, os.path.join(self.pasta, 'pedido.json'))
        fim = time.monotonic() + PRAZO_RESPOSTA
        while time.monotonic() < fim:
            if os.path.exists(resposta):
                with open(resposta, encoding='utf-8') as f:
                    dados = json.load(f)
                os.remove(resposta)
                if dados.get('n') == self.numero:
                    return dados
            if not self.vivo():
                raise FalhaPasso('o programa terminou')
            time.sleep(0.01)
        raise FalhaPasso('a sonda não respondeu')


# --- steps: each is a function of the census, run in order to reach a window or to close it ---

def tecla(*teclas):
    def passo(c):
        c.tecla(*teclas)
    passo.descricao = 'tecla ' + ' '.join(teclas)
    return passo


def menu(atalho, item):
    """Opens a menu by its accelerator (Alt+letter) and clicks the item by its caption."""
    def passo(c):
        c.abre_menu(atalho)
        c.clica_item(item)
    passo.descricao = 'menu %s > %s' % (atalho, item)
    return passo


def item(texto):
    """Clicks an item of the open popup menu."""
    def passo(c):
        c.clica_item(texto)
    passo.descricao = 'item ' + texto
    return passo


def clica(chave, duplo=False, botao=1):
    """Clicks the control of the active window found by its object name, text or tooltip."""
    def passo(c):
        c.clica_controle(chave, duplo=duplo, botao=botao)
    passo.descricao = 'clique em ' + chave
    return passo


def clica_classe(classe, duplo=False):
    """Clicks the first visible control of that class in the active window."""
    def passo(c):
        controle = c.controle(lambda k: k['classe'] == classe)
        c.clica_em(*centro(controle['retangulo']), duplo=duplo)
    passo.descricao = 'clique em ' + classe
    return passo


def marca(chave):
    """Ticks a check box (or picks a radio button) of the active window unless it already is."""
    def passo(c):
        k = c.controle(lambda k: chave in (k['nome'], k['texto'], k['dica']))
        if not k.get('marcado'):
            c.clica_em(k['retangulo']['x'] + 8, centro(k['retangulo'])[1])
            c.espera(lambda: c.controle(lambda k: chave in (k['nome'], k['texto'], k['dica'])).get('marcado'),
                     'a marca de ' + chave, prazo=5)
    passo.descricao = 'marca ' + chave
    return passo


def desmarca(chave):
    """Unticks a check box of the active window unless it already is."""
    def passo(c):
        k = c.controle(lambda k: chave in (k['nome'], k['texto'], k['dica']))
        if k.get('marcado'):
            # On the box itself: a check box answers only to its box and its text, not the room beyond.
            c.clica_em(k['retangulo']['x'] + 8, centro(k['retangulo'])[1])
            c.espera(lambda: not c.controle(lambda k: chave in (k['nome'], k['texto'], k['dica'])).get('marcado'),
                     'a marca de ' + chave + ' sair', prazo=5)
    passo.descricao = 'desmarca ' + chave
    return passo


def aba(texto):
    def passo(c):
        c.clica_aba(texto)
    passo.descricao = 'aba ' + texto
    return passo


def pagina(x, y, duplo=False, botao=1):
    """Clicks the page on the main window's edit area, at page pixels from its top-left corner."""
    def passo(c):
        area = c.controle(lambda k: k['classe'] == 'TAreaEdicao', janela=c.principal)
        c.clica_em(area['retangulo']['x'] + x, area['retangulo']['y'] + y, duplo=duplo, botao=botao)
    passo.descricao = 'página %d,%d' % (x, y)
    return passo


def desenho(px, py, botao=1):
    """Clicks the custom outline editor's drawing box at a place in percent of the box."""
    def passo(c):
        caixa = c.controle(lambda k: k['nome'] == 'pbDesenho')['retangulo']
        c.clica_em(caixa['x'] + caixa['w'] * px // 100, caixa['y'] + caixa['h'] * py // 100, botao=botao)
    passo.descricao = 'desenho %d%%,%d%%' % (px, py)
    return passo


def celula(legenda):
    """Clicks the value cell of the inspector's row with that caption, then the button of its editor."""
    def passo(c):
        inspetor = c.janela_por_titulo('Propriedades')
        controles = c.relatorio(inspetor['id'])['controles']
        rotulo = next((k for k in controles if k['classe'] == 'TPanelPropriedades' and k['texto'].strip() == legenda),
                      None)
        if not rotulo:
            raise FalhaPasso('o inspetor não tem a linha ' + legenda)
        y = centro(rotulo['retangulo'])[1]
        valor = next(k for k in controles if k['classe'] == 'TPanelPropriedades' and k is not rotulo
                     and k['retangulo']['y'] <= y < k['retangulo']['y'] + k['retangulo']['h']
                     and k['retangulo']['x'] > rotulo['retangulo']['x'])
        c.clica_em(*centro(valor['retangulo']))

        def botao_da_linha():
            controles = c.relatorio(inspetor['id'])['controles']
            editor = next((k for k in controles if k['nome'] == 'edBotao'), None)
            if not editor or not dentro(centro(editor['retangulo']), valor['retangulo']):
                return None
            return next((k for k in controles if k['classe'] == 'QToolButton'
                         and dentro(centro(k['retangulo']), editor['retangulo'])), None)
        botao = c.espera(botao_da_linha, 'o botão da linha ' + legenda, prazo=10)
        c.clica_em(*centro(botao['retangulo']))
    passo.descricao = 'inspetor ' + legenda
    return passo


def digita(texto):
    def passo(c):
        c.xdotool('type', '--delay', '30', texto)
    passo.descricao = 'digita ' + texto
    return passo


def fecha_janela():
    """Closes the active window as its title bar does: the own close button in the program's own look, the
    window manager's close (Alt+F4) in the platform look."""
    def passo(c):
        janela = c.ativa()
        if not janela:
            raise FalhaPasso('nenhuma janela ativa')
        botao = next((k for k in c.relatorio(janela['id'])['controles'] if k['nome'] == 'pnFechar'), None)
        if botao:
            c.clica_em(*centro(botao['retangulo']))
        else:
            c.tecla('alt+F4')
    passo.descricao = 'fecha a janela'
    return passo


def espera_titulo(padrao):
    """Waits until the active window's title matches (a step that is not a window of its own)."""
    def passo(c):
        c.espera(lambda: (lambda a: a and a.get('titulo') and re.fullmatch(padrao, a['titulo']))(c.ativa()),
                 'a janela ' + padrao)
    passo.descricao = 'espera ' + padrao
    return passo


class Janela:
    """One window of the catalog: how a user reaches it from its parent, its title (a pattern), how the user
    closes it, and the windows reached from it."""

    def __init__(self, nome, titulo, abre, filhas=(), fecha=None, mensagem=False, ativa=True, fecha_pai=False):
        self.nome = nome
        self.titulo = titulo
        self.abre = abre
        self.filhas = list(filhas)
        self.fecha = fecha if fecha is not None else [tecla('Escape')]
        self.mensagem = mensagem
        self.ativa = ativa
        self.fecha_pai = fecha_pai


class Aparece:
    """Steps during which a window shows only a moment (a progress window): where it appeared is read from the
    probe's notes afterwards. It must open over the window it belongs to, wholly on the screen."""

    def __init__(self, nome, titulo, passos, fim):
        self.nome = nome
        self.titulo = titulo
        self.passos = passos
        self.fim = fim


class Passo:
    """A step between windows that is not a window (opening the book, choosing a component)."""

    def __init__(self, nome, passos):
        self.nome = nome
        self.passos = passos


# The places of the census's book (app/livro.cpp "amostra") on its first page, in page pixels at 100 % zoom:
# each component is clicked at its centre, the page where nothing lies.
QUADRO = (95, 90)
FOTO = (300, 90)
BALAO = (95, 275)
TEXTO = (300, 270)
FUNDO = (250, 330)

TITULO_PRINCIPAL = r'Vinhetarium 2\.3.*'


def catalogo():
    mensagem_intervalo = Janela(
        'Imprimir: intervalo vazio', r'Vinhetarium.*',
        [clica('rbIntervalo'), clica('edPaginaInicial'), tecla('ctrl+a', 'BackSpace'), clica('btOk')],
        mensagem=True)
    previa = Janela('Prévia da impressão', r'Visualizar Impressão', [marca('chVerPrevia'), clica('btOk')],
                    fecha=[clica('Fecha')], fecha_pai=True)
    editor_balao = Janela(
        'Edição de Balão Personalizado', r'Edição de Balão Personalizado', [aba('Formato'), clica('btEditaPoligono')],
        filhas=[
            Janela('Propriedades do vértice', r'Propriedades', [desenho(10, 10, botao=3), item('Propriedades')]),
            Janela('Propriedades do retângulo', r'Propriedades', [desenho(27, 27, botao=3), item('Propriedades')]),
            Janela('Propriedades da curva', r'Propriedades', [desenho(72, 14, botao=3), item('Propriedades')]),
            Janela('Região de texto repetida', r'.*', [clica('spTexto')], mensagem=True),
            Janela('Visualiza Poligono', r'Visualiza Poligono', [clica('spVisualiza')], fecha=[fecha_janela()]),
            Janela('Inspetor de Objetos', r'Inspetor de Objetos', [tecla('F11'), tecla('F11')], fecha=[tecla('F11')],
                   ativa=False),
            Janela('Gravar balão personalizado', r'Grava', [clica('btGrava')]),
        ],
        fecha=[clica('btFecha')])
    return [
        Janela('Principal sem HQ', TITULO_PRINCIPAL, [], fecha=[]),
        Janela('Abrir HQ', r'Abrir HQ', [tecla('ctrl+a')], filhas=[
            Janela('Localizar HQ', r'Abrir HQ', [clica('btProcurar')]),
        ]),
        Passo('abre a HQ', [tecla('ctrl+a'), espera_titulo(r'Abrir HQ'), tecla('Down'), tecla('Return'),
                            espera_titulo(r'Vinhetarium 2\.3 - Amostra.*')]),
        Janela('Principal', TITULO_PRINCIPAL, [], fecha=[]),
        # The inspector shows the rows of the component chosen on the page.
        Passo('seleciona o quadrinho', [pagina(*QUADRO)]),
        Janela('Inspetor (quadrinho)', r'Propriedades', [], fecha=[], ativa=False),
        Passo('seleciona o balão', [pagina(*BALAO)]),
        Janela('Inspetor (balão)', r'Propriedades', [], fecha=[], ativa=False),
        Passo('seleciona o texto', [pagina(*TEXTO)]),
        Janela('Inspetor', r'Propriedades', [], fecha=[], ativa=False, filhas=[
            Janela('Editando texto', r'.*', [celula('Texto')]),
            Janela('Fonte', r'.*', [celula('Fonte')]),
        ]),
        # The message first, from the dialog as it opens: that is where a user meets it.
        Janela('Imprimir História', r'Imprimir História', [menu('alt+h', 'Imprimir HQ')], filhas=[
            mensagem_intervalo,
            Janela('Imprimir: intervalo final vazio', r'Vinhetarium.*',
                   [clica('edPaginaInicial'), tecla('ctrl+a'), digita('1'), clica('edPaginaFim'),
                    tecla('ctrl+a', 'BackSpace', 'Return')], mensagem=True),
            Janela('Opções de impressão', r'.*', [clica('btOpcoesImpressao')]),
            Janela('Impressora', r'.*', [clica('btPropriedadeImpressao')]),
        ]),
        Janela('Imprimir História (prévia)', r'Imprimir História', [tecla('ctrl+i')], filhas=[previa]),
        Janela('Editar HQ', r'Editar HQ', [menu('alt+h', 'Configurar HQ...')], filhas=[
            Janela('Página padrão', r'Editar Página', [clica('btPaginaPadrao')]),
            Janela('Adicionar imagens (HQ)', r'Adicionar Imagens à HQ', [clica('btAdicionarImagens')]),
        ]),
        Janela('Visualizar HQ', r'Visualizando.*', [menu('alt+h', 'Visualizar HQ...')], filhas=[
            Janela('Recalcular', r'Redimensionar Página', [menu('alt+f', 'Recalcular')]),
            Janela('Ir para página (visualizador)', r'.*', [menu('alt+p', 'Ir Para Página...')]),
        ], fecha=[menu('alt+s', 'Confirma Sair')]),
        Janela('Salvar HQ como', r'.*', [menu('alt+h', 'Salvar HQ Como...')]),
        Janela('Configura Grade', r'Configura Grade', [menu('alt+e', 'Configura Grade')]),
        Janela('Ir para página', r'.*', [menu('alt+p', 'Ir Para Página...')]),
        Janela('Editar Página', r'Editar Página', [menu('alt+p', 'Configura Página')], filhas=[
            Janela('Seleciona imagem (página)', r'.*', [aba('Fundo'), clica('btTrocar')]),
        ]),
        Janela('Redimensionar Página', r'Redimensionar Página', [menu('alt+p', 'Redimensiona Página')]),
        Janela('Seleção de Leiaute da Página', r'Seleção de Leiaute da Página', [menu('alt+p', 'Aplica Leiaute')]),
        Janela('Excluir página', r'.*', [menu('alt+p', 'Exclui Página')], mensagem=True),
        Janela('Adicionar Imagens à HQ', r'Adicionar Imagens à HQ', [menu('alt+f', 'Adicionar Imagens à HQ')]),
        Janela('Transformar em Imagem', r'Transformar em Imagem', [menu('alt+f', 'Transformar em Imagem')]),
        Aparece('Progresso da exportação', r'Convertendo em imagem.*',
                [menu('alt+f', 'Transformar em Imagem'), espera_titulo(r'Transformar em Imagem'), clica('btOk')],
                r'Transformar em Imagem'),
        Janela('Transformar em HTML', r'Transformar em HTML', [menu('alt+f', 'Transformar em HTML')], filhas=[
            Janela('Visualizador HTML', r'Visualizador de Documento HTML.*', [marca('chPrevisualizar'), clica('btOk')],
                   fecha_pai=True),
        ]),
        Janela('Papel para desenho', r'Imprimir Papel Para Desenho', [menu('alt+f', 'Papel Para Desenhista')],
               filhas=[Janela('Configurar papel', r'.*', [clica('btImprimir')]), previa]),
        Janela('Opções', r'Opções', [menu('alt+f', 'Opções')]),
        Janela('Sobre', r'Sobre.*', [menu('alt+a', 'Sobre')]),
        # The tool bars' buttons reach the same windows as the menus.
        Janela('Abrir HQ (barra)', r'Abrir HQ', [clica('acAbrirHQ')]),
        Janela('Imprimir (barra)', r'Imprimir História', [clica('acImprimirHQ')]),
        Janela('Visualizar HQ (barra)', r'Visualizando.*', [clica('acVisualizarHQ')],
               fecha=[menu('alt+s', 'Confirma Sair')]),
        Janela('Editar HQ (barra)', r'Editar HQ', [clica('acConfigurarHQ')]),
        Janela('Ir para página (barra)', r'.*', [clica('acIrParaPagina')]),
        Janela('Editar Página (barra)', r'Editar Página', [clica('acConfiguraPagina')]),
        Janela('Redimensionar Página (barra)', r'Redimensionar Página', [clica('acRedimensionaPagina')]),
        Janela('Excluir página (barra)', r'.*', [clica('acExcluiPagina')], mensagem=True),
        Janela('Leiaute (paleta)', r'Seleção de Leiaute da Página', [clica('acAplicaLeiaute')]),
        Janela('Cor de preenchimento', r'.*', [clica('acCorPreenchimento')]),
        Janela('Cor da fonte (barra)', r'.*', [clica('btCorFonte')]),
        Janela('Formato do balão', r'Selecione o formato do balão', [clica('acBalao', botao=3)]),
        Janela('Formato do quadrinho', r'Selecione o formato do quadrinho', [clica('acQuadrinho', botao=3)]),
        Janela('Cor da borda', r'.*', [clica('acCorBorda')]),
        Janela('Propriedades do Quadrinho', r'Propriedades do Quadrinho', [pagina(*QUADRO, duplo=True)], filhas=[
            Janela('Selecione a Imagem', r'Selecione a Imagem', [aba('Imagem'), clica('btTrocar')], filhas=[
                Janela('Localizar imagem', r'.*', [clica('Localizar')]),
                Janela('Adicionar imagens (seletor)', r'Adicionar Imagens à HQ', [clica('Adicionar Imagens')]),
            ]),
        ]),
        Janela('Propriedades da Imagem', r'Propriedades da Imagem', [pagina(*FOTO, duplo=True)], filhas=[
            Janela('Imagem ampliada', r'.*', [aba('Imagem'), clica_classe('TMolduraPrevia', duplo=True)],
                   fecha=[fecha_janela()]),
        ]),
        Janela('Propriedades do Balão', r'Propriedades do Balão', [pagina(*BALAO, duplo=True)],
               filhas=[editor_balao]),
        Janela('Propriedades do Texto', r'Propriedades do Texto', [pagina(*TEXTO, duplo=True)], filhas=[
            Janela('Cor da fonte', r'.*', [aba('Texto'), clica('shCorFonte')]),
        ]),
        Janela('Propriedades da página', r'Editar Página', [pagina(*FUNDO, duplo=True)]),
        Janela('Associar ao Quadrinho', r'.*', [pagina(*FOTO, botao=3), item('Associar ao Quadrinho')]),
        Janela('Propriedades pelo menu', r'Propriedades do Quadrinho', [pagina(*QUADRO, botao=3), item('Propriedades')]),
        Janela('Página pelo menu', r'Editar Página', [pagina(*FUNDO, botao=3), item('Propriedades')]),
        Passo('vai à segunda página', [tecla('ctrl+p'), espera_titulo(r'.*\[2/2\]')]),
        Janela('Ocorrências', r'.*', [clica('pnMensagens', duplo=True)]),
        Passo('volta à primeira página', [tecla('ctrl+o'), espera_titulo(r'.*\[1/2\]')]),
        Janela('Criar Nova HQ', r'Criar Nova HQ', [tecla('ctrl+h')], filhas=[
            Janela('Seleção de Pasta', r'Seleção de Pasta', [clica('btTrocar')]),
            Janela('Página padrão (nova HQ)', r'Editar Página', [clica('btPaginaPadrao')]),
        ]),
    ]


def argumentos_programa(pasta):
    """The program's command line: with VH_CENSO_FONTE, the application font at that many points, as a desktop
    with larger fonts gives it (a style sheet on every widget)."""
    pontos = os.environ.get('VH_CENSO_FONTE')
    if not pontos:
        return []
    folha = os.path.join(pasta, 'fonte.qss')
    with open(folha, 'w') as f:
        f.write('* { font-size: %spt; }\n' % pontos)
    return ['-stylesheet', folha]


class Censo:
    def __init__(self, pasta, tipo, galeria):
        self.pasta = pasta
        self.tipo = tipo
        self.galeria = galeria
        self.falhas = 0
        self.examinadas = 0
        self.linhas = []
        self.processo = None
        self.principal = None
        self.wm = None
        self.tamanho_tela = (0, 0)

    # --- the program and the X server ---

    def xdotool(self, *argumentos):
        subprocess.run(['xdotool'] + [str(a) for a in argumentos], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def vivo(self):
        return self.processo is not None and self.processo.poll() is None

    def inicia(self):
        """Starts the program (and, the first time, the window manager) and waits for its main window."""
        sonda = os.path.join(self.galeria, 'sonda')
        os.makedirs(sonda, exist_ok=True)
        if not self.wm:
            self.wm = subprocess.Popen(['openbox'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # The window manager must own the screen before the first window maps, or that window goes
            # unmanaged.
            self.espera(lambda: subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], capture_output=True,
                                               text=True).stdout.count('window id') > 0, 'o gerenciador de janelas')
            self.tamanho_tela = tuple(int(v) for v in subprocess.run(['xdotool', 'getdisplaygeometry'], capture_output=True,
                                                             text=True).stdout.split())
        ambiente = dict(os.environ, VH_CENSO=sonda, QT_QPA_PLATFORM='xcb')
        arquivo_saida = os.path.join(self.galeria, 'saida.txt')
        self.inicio_saida = os.path.getsize(arquivo_saida) if os.path.exists(arquivo_saida) else 0
        self.saida = open(arquivo_saida, 'a')
        self.processo = subprocess.Popen([os.path.join(self.pasta, 'vinhetarium')] + argumentos_programa(self.pasta),
                                         cwd=self.pasta, env=ambiente, stdout=self.saida, stderr=subprocess.STDOUT)
        self.sonda = Sonda(sonda, self.vivo)
        self.principal = self.espera(
            lambda: next((j for j in self.janelas()['janelas'] if j['classe'] == 'TfrmPrincipal' and j['ativa']),
                         None), 'a janela principal', prazo=120)

    # --- what the probe says ---

    def janelas(self):
        return self.sonda.pede({'pedido': 'janelas'})

    def ativa(self):
        j = self.janelas()
        return next((w for w in j['janelas'] if w['id'] == j['ativa']), None)

    def janela_por_titulo(self, titulo):
        j = self.janelas()
        janela = next((w for w in j['janelas'] if w['titulo'] == titulo and not w['popup']), None)
        if not janela:
            raise FalhaPasso('sem a janela ' + titulo)
        return janela

    def relatorio(self, janela_id, dono=None):
        r = self.sonda.pede({'pedido': 'relatorio', 'janela': janela_id, 'dono': dono or ''})
        if 'erro' in r:
            raise FalhaPasso(r['erro'])
        return r

    def espera(self, condicao, descricao, prazo=PRAZO_JANELA):
        fim = time.monotonic() + prazo
        while True:
            resultado = condicao()
            if resultado:
                return resultado
            if time.monotonic() > fim:
                raise FalhaPasso('esperou em vão por ' + descricao)
            if self.processo is not None and not self.vivo():
                raise FalhaPasso('o programa terminou')
            time.sleep(0.05)

    # --- what a user does ---

    def foco_x(self):
        r = subprocess.run(['xdotool', 'getwindowfocus'], capture_output=True, text=True)
        return r.stdout.strip()

    def tecla(self, *teclas):
        # A key goes where the X server's focus is, which the window manager moves a moment after Qt already
        # counts the window as active: the key waits for the focus to reach the active window.
        try:
            self.espera(lambda: (lambda a: a and a['xid'] == self.foco_x())(self.ativa()), 'o foco do teclado',
                        prazo=5)
        except FalhaPasso:
            print('censo: o foco do X não chegou à janela ativa antes de %s' % ' '.join(teclas), file=sys.stderr)
        for t in teclas:
            self.xdotool('key', '--clearmodifiers', t)

    def clica_em(self, x, y, duplo=False, botao=1):
        self.xdotool('mousemove', '--sync', x, y)
        self.xdotool('click', '--repeat', 2 if duplo else 1, '--delay', 60, botao)

    def controle(self, criterio, janela=None):
        janela = janela or self.ativa()
        if not janela:
            raise FalhaPasso('nenhuma janela ativa')
        for k in self.relatorio(janela['id'])['controles']:
            if criterio(k):
                return k
        raise FalhaPasso('sem o controle procurado em ' + janela['titulo'])

    def clica_controle(self, chave, duplo=False, botao=1):
        janela = self.ativa()
        k = self.controle(lambda k: chave in (k['nome'], k['texto'], k['dica']), janela)
        if not dentro(centro(k['retangulo']), janela['moldura']):
            raise FalhaPasso('%s está fora da janela %s' % (chave, janela['titulo']))
        self.clica_em(*centro(k['retangulo']), duplo=duplo, botao=botao)

    def clica_aba(self, texto):
        for k in self.relatorio(self.ativa()['id'])['controles']:
            for a in k.get('abas', []):
                if texto_limpo(a['texto']) == texto:
                    self.clica_em(*centro(a['retangulo']))
                    self.espera(lambda: any(texto_limpo(a['texto']) == texto and a['atual']
                                            for k in self.relatorio(self.ativa()['id'])['controles']
                                            for a in k.get('abas', [])), 'a aba ' + texto, prazo=5)
                    return
        raise FalhaPasso('sem a aba ' + texto)

    def menu_aberto(self):
        j = self.janelas()
        return next((w for w in j['janelas'] if w['id'] == j['popup'] and 'itens' in w), None)

    def abre_menu(self, atalho):
        """Presses a menu's accelerator until its menu shows: a key pressed in the instant a window gets
        the focus back can be lost, where a user pressing again gets the menu."""
        for _ in range(3):
            self.tecla(atalho)
            try:
                self.espera(self.menu_aberto, 'o menu de ' + atalho, prazo=3)
                return
            except FalhaPasso:
                pass
        j = self.janelas()
        raise FalhaPasso('o menu de %s não abriu (foco do X em %s; janelas: %s)' % (atalho, self.foco_x(), ', '.join(
            '%s%s %s' % ('*' if w['id'] == j['ativa'] else '', w['titulo'], w['xid']) for w in j['janelas'])))

    def clica_item(self, texto):
        menu = self.espera(self.menu_aberto, 'o menu de ' + texto, prazo=10)
        for i in menu['itens']:
            if texto_limpo(i['texto']) == texto and i['habilitado']:
                self.clica_em(*centro(i['retangulo']))
                return
        raise FalhaPasso('o menu não tem o item ' + texto)

    # --- the census ---

    def registra(self, nome, falhas):
        estado = 'OK' if not falhas else 'FAIL'
        linha = '%-6s %-42s %s' % ('look%s' % self.tipo, nome, estado)
        if falhas:
            self.falhas += 1
            linha += ' (%d)' % len(falhas)
        print(linha, flush=True)
        self.linhas.append(linha)
        for f in falhas:
            detalhe = '           %s: %s' % (f['verificacao'], f['controle'])
            if f.get('detalhe'):
                detalhe += ' (%s)' % f['detalhe']
            print(detalhe, flush=True)
            self.linhas.append(detalhe)

    def nao_alcancada(self, nome, motivo):
        self.registra(nome, [{'verificacao': 'não alcançada', 'controle': nome, 'detalhe': motivo}])
        self.tela('%02d-erro-%s.png' % (self.examinadas, nome))

    def tela(self, arquivo):
        """The whole screen where a step went wrong."""
        try:
            if self.vivo():
                self.sonda.pede({'pedido': 'tela', 'arquivo': os.path.join(self.galeria, re.sub(r'[^\w .()-]', '_', arquivo))})
        except FalhaPasso:
            pass

    def lugar_no_x(self, janela):
        """Where the X server has the window's client area."""
        saida = subprocess.run(['xwininfo', '-id', janela['xid']], capture_output=True, text=True).stdout
        v = dict(re.findall(r'Absolute upper-left ([XY]):\s*(-?\d+)', saida))
        return (int(v['X']), int(v['Y'])) if len(v) == 2 else None

    def lugar_conhecido(self, janela):
        """A fault when the program believes the window elsewhere than it is: its popups, menus and dialogs
        would open where the program believes it."""
        def confere():
            atual = next((w for w in self.janelas()['janelas'] if w['id'] == janela['id']), None)
            no_x = self.lugar_no_x(janela)
            if not atual:
                confere.detalhe = 'a janela não está mais aberta'
                return None
            if not no_x:
                confere.detalhe = 'o servidor X não deu o lugar da janela %s' % janela['xid']
                return None
            crido = (atual['cliente']['x'], atual['cliente']['y'])
            confere.detalhe = 'o programa a crê em %d,%d; está em %d,%d' % (crido + no_x)
            return 'ok' if crido == no_x else None
        confere.detalhe = ''
        try:
            self.espera(confere, 'o lugar da janela', prazo=2)
            return []
        except FalhaPasso:
            return [{'verificacao': 'lugar desconhecido', 'controle': janela['titulo'], 'detalhe': confere.detalhe}]

    def examina(self, janela, dono, alcancavel=True):
        """The checks of one window, on each of its tabs, and its screenshot."""
        relatorio = self.relatorio(janela['id'], dono)
        falhas = list(relatorio['falhas']) + self.lugar_conhecido(janela)
        vistas = {(f['verificacao'], f['controle']) for f in falhas}
        self.examinadas += 1
        nome_arquivo = '%02d-%s.png' % (self.examinadas, re.sub(r'[^\w .()-]', '_', janela['titulo'] or 'sem titulo'))
        self.foto(janela, os.path.join(self.galeria, nome_arquivo))
        # A tab widget shows one page at a time: each page is looked at as the user would see it.
        abas = [(k, a) for k in relatorio['controles'] for a in k.get('abas', [])]
        atual = next((a for _, a in abas if a['atual']), None)
        for barra, a in abas:
            # A tab the window does not show (outside it) cannot be clicked; the checks name it already.
            if a['atual'] or not a['habilitada'] or not alcancavel or not dentro(centro(a['retangulo']),
                                                                                 janela['moldura']):
                continue
            self.clica_em(*centro(a['retangulo']))
            rotulo = texto_limpo(a['texto'])
            try:
                self.espera(lambda: any(texto_limpo(b['texto']) == rotulo and b['atual']
                                        for k in self.relatorio(janela['id'])['controles'] for b in k.get('abas', [])),
                            'a aba ' + rotulo, prazo=5)
            except FalhaPasso as e:
                falhas.append({'verificacao': 'aba não abriu', 'controle': rotulo, 'detalhe': str(e)})
                continue
            for f in self.relatorio(janela['id'], dono)['falhas']:
                if (f['verificacao'], f['controle']) not in vistas:
                    vistas.add((f['verificacao'], f['controle']))
                    falhas.append(dict(f, detalhe='aba %s: %s' % (rotulo, f['detalhe'])))
        if atual and len(abas) > 1 and alcancavel and dentro(centro(atual['retangulo']), janela['moldura']):
            self.clica_em(*centro(atual['retangulo']))
        return falhas

    def foto(self, janela, arquivo):
        r = self.sonda.pede({'pedido': 'foto', 'janela': janela['id'], 'arquivo': arquivo})
        if 'erro' in r:
            raise FalhaPasso(r['erro'])

    def visivel(self, janela_id):
        return any(w['id'] == janela_id for w in self.janelas()['janelas'])

    def recupera(self, pai):
        """Back to the parent window after a step failed: Escape closes what opened on the way."""
        resistiu = None
        for _ in range(6):
            if not self.vivo():
                return
            j = self.janelas()
            if j['ativa'] == pai['id'] and not j['popup'] and j['modal'] in ('', pai['id']):
                return
            if j['ativa'] == resistiu and not j['popup'] and j['modal'] in ('', pai['id']) and pai.get('xid'):
                # A window Escape does not close (a floating tool window) in front of the one the user was in:
                # the user clicks that one.
                subprocess.run(['xdotool', 'windowactivate', '--sync', pai['xid']],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            else:
                resistiu = j['ativa']
                self.tecla('Escape')
            time.sleep(0.5)

    def destino(self, linhagem):
        """The window the user is back in: the nearest one of the way there still shown and able to be active."""
        visiveis = {w['id'] for w in self.janelas()['janelas']}
        for w in reversed(linhagem):
            if w['id'] in visiveis and w.get('ativa_esperada', True):
                return w
        return linhagem[0]

    def visita(self, entrada, linhagem):
        """Reaches one window from the last of the windows on the way to it (linhagem), examines it, visits
        the windows reached from it and closes it as a user would."""
        pai = linhagem[-1]
        if isinstance(entrada, Aparece):
            self.visita_aparece(entrada, linhagem)
            return
        if isinstance(entrada, Passo):
            try:
                for passo in entrada.passos:
                    passo(self)
            except FalhaPasso as e:
                self.nao_alcancada(entrada.nome, str(e))
                self.recupera(self.destino(linhagem))
            return
        janela = None
        # A click or key can be lost in the instant the window manager moves the focus, where a user simply
        # tries again: a window is counted as not reached when the second try fails too (the first miss is
        # still told on stderr).
        for tentativa in (1, 2):
            antes = {w['id'] for w in self.janelas()['janelas']}
            try:
                for passo in entrada.abre:
                    passo(self)
                janela = self.espera(lambda: self.nova_janela(entrada, antes), 'a janela ' + entrada.titulo)
                visto = time.monotonic()
                break
            except FalhaPasso as e:
                if tentativa == 2 or not self.vivo():
                    self.nao_alcancada(entrada.nome, str(e))
                    self.recupera(self.destino(linhagem))
                    return
                print('censo: %s não alcançada na primeira tentativa (%s); de novo' % (entrada.nome, e),
                      file=sys.stderr, flush=True)
                self.tela('%02d-primeira-tentativa-%s.png' % (self.examinadas, entrada.nome))
                self.recupera(self.destino(linhagem))
        falhas = []
        alcancavel = True
        if entrada.ativa:
            # Shown is not enough: a window the user cannot reach (behind its owner) is a fault of its own.
            try:
                self.espera(lambda: self.janelas()['ativa'] == janela['id'], 'a ativação de ' + entrada.nome, prazo=10)
            except FalhaPasso as e:
                alcancavel = False
                falhas.append({'verificacao': 'não ficou ativa', 'controle': janela['titulo'], 'detalhe': str(e)})
        # A message, and every dialog a user moves, opens over the window that raised it.
        movivel = alcancavel and self.movivel(entrada, janela)
        dono = pai['id'] if entrada.mensagem or movivel else None
        movida = None
        if movivel:
            # Where it opened is judged before the user moves it.
            if dono:
                try:
                    falhas += [f for f in self.relatorio(janela['id'], dono)['falhas']
                               if f['verificacao'] == 'longe do dono']
                except FalhaPasso as e:
                    falhas.append({'verificacao': 'não examinada', 'controle': entrada.nome, 'detalhe': str(e)})
                dono = None
            movida = self.move_cedo(janela, visto, falhas)
        time.sleep(ASSENTAR)
        try:
            falhas += self.examina(janela, dono, alcancavel)
        except FalhaPasso as e:
            falhas.append({'verificacao': 'não examinada', 'controle': entrada.nome, 'detalhe': str(e)})
        if movida:
            falhas += self.confere_movida(janela, *movida)
        self.registra(entrada.nome, falhas)
        if not alcancavel:
            self.recupera(self.destino(linhagem))
            return
        for filha in entrada.filhas:
            if not self.vivo() or not self.visivel(janela['id']):
                break
            self.visita(filha, linhagem + [janela])
        if not entrada.fecha or not self.visivel(janela['id']):
            return
        try:
            for passo in entrada.fecha:
                passo(self)
            self.espera(lambda: not self.visivel(janela['id']), 'o fechamento de ' + entrada.nome, prazo=10)
            if entrada.fecha_pai:
                self.espera(lambda: not self.visivel(pai['id']), 'o fechamento de ' + pai['titulo'], prazo=10)
        except FalhaPasso as e:
            self.registra(entrada.nome + ' (fechar)', [{'verificacao': 'não fechou', 'controle': entrada.nome,
                                                        'detalhe': str(e)}])
            self.recupera(self.destino(linhagem))
            return
        alvo = self.destino(linhagem)
        try:
            self.volta(alvo)
        except FalhaPasso as e:
            ativa = self.ativa() if self.vivo() else None
            self.registra(entrada.nome + ' (voltar)', [{'verificacao': 'não voltou', 'controle': alvo['titulo'],
                                                        'detalhe': '%s; ativa: %s' % (e, ativa and ativa['titulo'])}])
            self.recupera(alvo)

    def visita_aparece(self, entrada, linhagem):
        self.sonda.pede({'pedido': 'aparecidas'})
        falhas = []
        try:
            for passo in entrada.passos:
                passo(self)

            def terminou():
                j = self.janelas()
                ativa = next((w for w in j['janelas'] if w['id'] == j['ativa']), None)
                # A message at the end (no printer here to print on) is answered as a user would, who then
                # closes the dialog the run left open (recupera).
                if ativa and ativa['classe'] == 'QMessageBox':
                    self.tecla('Return')
                    return True
                return not any(re.fullmatch(entrada.fim, w['titulo']) for w in j['janelas'])
            self.espera(terminou, 'o fim de ' + entrada.nome, prazo=60)
        except FalhaPasso as e:
            self.nao_alcancada(entrada.nome, str(e))
            self.recupera(self.destino(linhagem))
            return
        todas = self.sonda.pede({'pedido': 'aparecidas'})['janelas']
        notas = [n for n in todas if re.fullmatch(entrada.titulo, n['titulo'])]
        if not notas:
            falhas.append({'verificacao': 'não apareceu', 'controle': entrada.nome,
                           'detalhe': '%s; apareceram: %s' % (entrada.titulo, ', '.join(n['titulo'] for n in todas))})
            self.tela('%02d-erro-%s.png' % (self.examinadas, entrada.nome))
        for n in notas:
            self.examinadas += 1
            m = n['moldura']
            if not (0 <= m['x'] and 0 <= m['y'] and m['x'] + m['w'] <= self.tamanho_tela[0] and m['y'] + m['h'] <= self.tamanho_tela[1]):
                falhas.append({'verificacao': 'fora da tela', 'controle': n['titulo'], 'detalhe': retangulo(m)})
            dono = n.get('molduraDono')
            if not dono:
                falhas.append({'verificacao': 'sem dono', 'controle': n['titulo'],
                               'detalhe': 'abriu em %s sem pertencer a uma janela' % retangulo(m)})
            elif not dentro(centro(m), dono):
                falhas.append({'verificacao': 'longe do dono', 'controle': n['titulo'],
                               'detalhe': 'abriu em %s; %s está em %s' % (retangulo(m), n['dono'], retangulo(dono))})
        self.registra(entrada.nome, falhas)
        self.recupera(self.destino(linhagem))

    def movivel(self, entrada, janela):
        """A dialog the user can move: opened by a step, not the main window, a floating tool window or a
        maximized one."""
        atual = next((w for w in self.janelas()['janelas'] if w['id'] == janela['id']), None)
        return (atual is not None and entrada.abre and entrada.ativa and atual['classe'] != 'TfrmPrincipal'
                and not atual.get('maximizada') and not atual.get('flutuante'))

    def move_cedo(self, janela, visto, falhas):
        """Moves the window as a user may, a moment after it appears (xdotool's move, which the window manager
        carries out like a drag of the title), and waits until the X server has it at its new place. Returns
        (where it went, when) or None, noting a failure, when it could not be moved."""
        espera = visto + MOVE_APOS - time.monotonic()
        if espera > 0:
            time.sleep(espera)
        antes = self.lugar_no_x(janela)
        if not antes:
            falhas.append({'verificacao': 'lugar desconhecido', 'controle': janela['titulo'],
                           'detalhe': 'o servidor X não deu o lugar da janela'})
            return None
        m = janela['moldura']
        dx = DESLOCAMENTO[0] if m['x'] + m['w'] + DESLOCAMENTO[0] <= self.tamanho_tela[0] else -DESLOCAMENTO[0]
        dy = DESLOCAMENTO[1] if m['y'] + m['h'] + DESLOCAMENTO[1] <= self.tamanho_tela[1] else -DESLOCAMENTO[1]
        pedido = time.monotonic()
        self.xdotool('windowmove', janela['xid'], antes[0] + dx, antes[1] + dy)
        try:
            depois = self.espera(lambda: (lambda p: p if p and p != antes else None)(self.lugar_no_x(janela)),
                                 'a janela movida', prazo=2)
        except FalhaPasso:
            falhas.append({'verificacao': 'não se moveu', 'controle': janela['titulo'],
                           'detalhe': 'movida de %d,%d por %+d,%+d ficou onde estava' % (antes + (dx, dy))})
            return None
        return antes, depois, pedido

    def confere_movida(self, janela, antes, depois, pedido):
        """The window moved by the user is still where the user put it, a while after the move."""
        espera = pedido + FICA_APOS - time.monotonic()
        if espera > 0:
            time.sleep(espera)
        agora = self.lugar_no_x(janela)
        if agora == depois:
            return []
        detalhe = 'movida de %d,%d para %d,%d ' % (antes + depois)
        detalhe += ('voltou a %d,%d' % agora) if agora else 'e o servidor X não dá mais o lugar'
        return [{'verificacao': 'não ficou onde o usuário a pôs', 'controle': janela['titulo'], 'detalhe': detalhe}]

    def volta(self, alvo):
        """Back in the window the user came from. When two windows close one after the other, the window
        manager may hand the focus to another window of the program (a floating tool window the user clicked
        last); the user then clicks the window to go on working in it, and so does the census."""
        try:
            self.espera(lambda: self.janelas()['ativa'] == alvo['id'], 'a volta a ' + alvo['titulo'], prazo=3)
            # A key pressed in the very instant the window gets the focus back may be lost (a user's next key
            # comes later); the census gives it the moment a user takes.
            time.sleep(REACAO)
            return
        except FalhaPasso:
            pass
        xid = next((w['xid'] for w in self.janelas()['janelas'] if w['id'] == alvo['id']), None)
        if xid:
            subprocess.run(['xdotool', 'windowactivate', '--sync', xid], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        self.espera(lambda: self.janelas()['ativa'] == alvo['id'], 'a volta a ' + alvo['titulo'], prazo=10)
        time.sleep(REACAO)

    def nova_janela(self, entrada, antes):
        """The window the steps opened: new since they began and with the title expected (or, for a window
        looked at as it stands, the one with that title, active if it is expected to be)."""
        j = self.janelas()
        for w in j['janelas']:
            if w['popup'] or not re.fullmatch(entrada.titulo, w['titulo']):
                continue
            if entrada.abre and w['id'] in antes:
                continue
            if not entrada.abre and entrada.ativa and w['id'] != j['ativa']:
                continue
            return w if entrada.ativa else dict(w, ativa_esperada=False)
        return None

    def sai(self):
        """Quits through the menu, answering No to saving, and waits for the program to end."""
        self.abertas = []
        self.sobras = []
        try:
            self.recupera(self.principal)
            self.abre_menu('alt+s')
            self.clica_item('Confirma Sair')
        except FalhaPasso:
            pass
        fim = time.monotonic() + PRAZO_SAIDA
        while self.vivo() and time.monotonic() < fim:
            try:
                j = self.janelas()
                a = next((w for w in j['janelas'] if w['id'] == j['ativa']), None)
                if a and a['classe'] != 'TfrmPrincipal' and a['modal']:
                    self.clica_controle('Não')
                elif not any(w['classe'] == 'TfrmPrincipal' for w in j['janelas']) and j['janelas']:
                    # The main window is gone and the program still runs: a window left open keeps it alive.
                    # The user sees it now, alone on the screen, and closes it.
                    sobra = j['janelas'][0]
                    if sobra['titulo'] not in self.sobras:
                        self.sobras.append(sobra['titulo'])
                        subprocess.run(['xdotool', 'windowactivate', '--sync', sobra['xid']],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                        fecha_janela()(self)
            except FalhaPasso:
                pass
            time.sleep(0.2)
        if self.vivo():
            self.tela('erro-saida.png')
            try:
                self.abertas = [w['titulo'] for w in self.janelas()['janelas']]
            except FalhaPasso:
                pass
            self.processo.kill()
            self.processo.wait()
            return None
        return self.processo.wait()

    def comeca(self, nome='Início'):
        """inicia(), a failure to start counted under `nome`; False when the program did not start."""
        try:
            self.inicia()
            return True
        except FalhaPasso as e:
            self.registra(nome, [{'verificacao': 'não começou', 'controle': 'vinhetarium', 'detalhe': str(e)}])
            if self.processo and self.vivo():
                self.processo.kill()
                self.processo.wait()
            self.saida.close()
            print(self.saida_do_programa()[-3000:])
            return False

    def saida_do_programa(self):
        """What the program printed since it was last started."""
        with open(os.path.join(self.galeria, 'saida.txt'), errors='replace') as f:
            f.seek(self.inicio_saida)
            return f.read()

    def encerra(self, nome='Saída pelo menu'):
        """Quits through the menu; a fault unless the program exits with status 0 and no sanitizer report
        and no window outlives the main one."""
        status = self.sai()
        self.saida.close()
        saida = self.saida_do_programa()
        relato = re.search(r'(ERROR: \w+Sanitizer.*|runtime error:.*)', saida)
        problemas = []
        for titulo in self.sobras:
            problemas.append('a janela "%s" ficou aberta depois da janela principal' % titulo)
        if status is None:
            problemas.append('o programa não terminou em %d s; janelas abertas: %s'
                             % (PRAZO_SAIDA, ', '.join(self.abertas)))
        elif status != 0:
            problemas.append('o programa terminou com status %s' % status)
        if relato:
            problemas.append('relato do sanitizer: ' + relato.group(1).strip())
        self.registra(nome, [{'verificacao': 'saída', 'controle': 'vinhetarium', 'detalhe': p} for p in problemas])
        if problemas:
            trecho = saida[relato.start():relato.start() + 3000] if relato else saida[-3000:]
            print(trecho, flush=True)

    def fim(self, rotulo):
        if self.wm:
            self.wm.terminate()
        if self.processo:
            shutil.rmtree(self.sonda.pasta, ignore_errors=True)
        resumo = '%s: %d windows examined, %d lines failed' % (rotulo, self.examinadas, self.falhas)
        print(resumo, flush=True)
        with open(os.path.join(self.galeria, 'censo.txt'), 'w') as f:
            f.write('\n'.join(self.linhas + [resumo]) + '\n')
        return 1 if self.falhas else 0

    def roda(self, so=None):
        """Every window of the catalog, reached as a user reaches it."""
        if not self.comeca():
            return self.fim('look%s' % self.tipo)
        linhagem = [dict(self.principal)]
        for entrada in catalogo():
            if so and entrada.nome not in so and not isinstance(entrada, Passo):
                continue
            if not self.vivo():
                self.nao_alcancada(entrada.nome, 'o programa terminou')
                continue
            self.visita(entrada, linhagem)
        self.encerra()
        return self.fim('look%s' % self.tipo)

    # --- where windows open and come back ---

    def estaveis(self, prazo=5.0):
        """The visible windows once their places stopped changing (the window manager has mapped them)."""
        anterior = None
        fim = time.monotonic() + prazo
        while True:
            atuais = [w for w in self.janelas()['janelas'] if not w['popup']]
            lugares = sorted((w['id'], tuple(w['moldura'].values())) for w in atuais)
            if lugares == anterior or time.monotonic() > fim:
                return atuais
            anterior = lugares
            time.sleep(0.3)

    def roda_inicio(self):
        """A first start on this screen: every window opens wholly on the screen and where the program
        believes it, and no floating tool window covers the main window."""
        if not self.comeca('Primeiro início'):
            return self.fim('look%s' % self.tipo)
        falhas = []
        try:
            self.espera(lambda: any(w['titulo'] == 'Propriedades' for w in self.janelas()['janelas']),
                        'a janela Propriedades')
        except FalhaPasso as e:
            falhas.append({'verificacao': 'não alcançada', 'controle': 'Propriedades', 'detalhe': str(e)})
        nome = 'Primeiro início %dx%d' % self.tamanho_tela
        janelas = self.estaveis()
        principal = next((w for w in janelas if w['classe'] == 'TfrmPrincipal'), None)
        for w in janelas:
            falhas += [f for f in self.relatorio(w['id'])['falhas'] if f['verificacao'] == 'fora da tela']
            falhas += self.lugar_conhecido(w)
            if principal and w['flutuante'] and intersecao(w['moldura'], principal['moldura']):
                falhas.append({'verificacao': 'sobre a janela principal', 'controle': w['titulo'],
                               'detalhe': '%s cobre %s da janela principal %s' % (
                                   retangulo(w['moldura']), retangulo(intersecao(w['moldura'], principal['moldura'])),
                                   retangulo(principal['moldura']))})
        self.examinadas += len(janelas)
        self.tela_inteira('primeiro-inicio.png')
        self.registra(nome, falhas)
        self.encerra()
        return self.fim('look%s' % self.tipo)

    def abre_visualizador(self, inicio):
        """Opens the book and the viewer of a fresh start; the viewer's window as the probe sees it."""
        for passo in [tecla('ctrl+a'), espera_titulo(r'Abrir HQ'), tecla('Down'), tecla('Return'),
                      espera_titulo(r'Vinhetarium 2\.3 - Amostra.*'), menu('alt+h', 'Visualizar HQ...')]:
            passo(self)
        self.espera(lambda: (self.ativa() or {}).get('titulo', '').startswith('Visualizando'),
                    'o visualizador (%s)' % inicio)
        return next(w for w in self.estaveis() if w['titulo'].startswith('Visualizando'))

    def fecha_visualizador(self):
        menu('alt+s', 'Confirma Sair')(self)
        self.espera(lambda: not any(w['titulo'].startswith('Visualizando') for w in self.janelas()['janelas']),
                    'o fechamento do visualizador')

    def maximizada_na_tela(self, w):
        """Faults unless the window is maximized and fills the screen, wholly on it."""
        m = w['moldura']
        falhas = [f for f in self.relatorio(w['id'])['falhas'] if f['verificacao'] == 'fora da tela']
        if not w['maximizada'] or m['w'] < self.tamanho_tela[0] * 0.9 or m['h'] < self.tamanho_tela[1] * 0.8:
            falhas.append({'verificacao': 'não maximizada', 'controle': w['titulo'],
                           'detalhe': '%s, maximizada: %s' % (retangulo(m), w['maximizada'])})
        return falhas

    def roda_visualizador(self):
        """The viewer opens maximized the first time and after a restart when it was left so; left at a
        place and size of the user's, it comes back there after a restart, not maximized."""
        etapas = [
            ('Visualizador: primeira vez', 'maximizada'),
            ('Visualizador: volta maximizado', 'maximizada e restaurada pelo usuário'),
            ('Visualizador: volta onde foi deixado', 'no lugar do usuário'),
        ]
        deixado = None
        for nome, _ in etapas:
            if not self.comeca(nome):
                return self.fim('look%s' % self.tipo)
            falhas = []
            try:
                w = self.abre_visualizador(nome)
                self.examinadas += 1
                if deixado is None:
                    falhas += self.maximizada_na_tela(w)
                    if nome == etapas[1][0]:
                        deixado = self.restaura_e_move(w, falhas)
                else:
                    no_x = self.lugar_no_x(w)
                    tamanho = self.tamanho_no_x(w)
                    if w['maximizada'] or (no_x, tamanho) != deixado:
                        falhas.append({'verificacao': 'não voltou onde foi deixado', 'controle': w['titulo'],
                                       'detalhe': 'deixado em %s %s; voltou em %s %s, maximizado: %s' % (
                                           deixado[0], deixado[1], no_x, tamanho, w['maximizada'])})
                    falhas += [f for f in self.relatorio(w['id'])['falhas'] if f['verificacao'] == 'fora da tela']
                falhas += self.lugar_conhecido(w)
                self.tela_inteira('%s.png' % nome.replace(':', ''))
                self.fecha_visualizador()
            except FalhaPasso as e:
                falhas.append({'verificacao': 'não alcançada', 'controle': nome, 'detalhe': str(e)})
                self.tela_inteira('erro-%s.png' % nome.replace(':', ''))
            self.registra(nome, falhas)
            self.encerra(nome + ' (saída)')
        return self.fim('look%s' % self.tipo)

    def restaura_e_move(self, w, falhas):
        """Takes the maximized viewer out of its maximized state as a user does (the own title bar's button,
        or a double click on the desktop's title) and gives it a place and size of the user's; returns where
        the X server has it then."""
        botao = next((k for k in self.relatorio(w['id'])['controles'] if k['nome'] == 'pnMaximizar'), None)
        if botao:
            self.clica_em(*centro(botao['retangulo']))
        else:
            m = w['moldura']
            self.clica_em(m['x'] + m['w'] // 2, m['y'] + 6, duplo=True)
        try:
            self.espera(lambda: not (self.ativa() or {}).get('maximizada', True), 'o visualizador restaurado', prazo=5)
        except FalhaPasso as e:
            falhas.append({'verificacao': 'não restaurou', 'controle': w['titulo'], 'detalhe': str(e)})
            return None
        self.xdotool('windowsize', w['xid'], 800, 600)
        self.xdotool('windowmove', w['xid'], 261, 144)
        time.sleep(1)
        return self.lugar_no_x(w), self.tamanho_no_x(w)

    def tamanho_no_x(self, janela):
        saida = subprocess.run(['xwininfo', '-id', janela['xid']], capture_output=True, text=True).stdout
        v = dict(re.findall(r'(Width|Height):\s*(\d+)', saida))
        return (int(v['Width']), int(v['Height'])) if len(v) == 2 else None

    def tela_inteira(self, arquivo):
        self.sonda.pede({'pedido': 'tela', 'arquivo': os.path.join(self.galeria, re.sub(r'[^\w .()-]', '_', arquivo))})


def intersecao(a, b):
    x, y = max(a['x'], b['x']), max(a['y'], b['y'])
    x2, y2 = min(a['x'] + a['w'], b['x'] + b['w']), min(a['y'] + a['h'], b['y'] + b['h'])
    return {'x': x, 'y': y, 'w': x2 - x, 'h': y2 - y} if x2 > x and y2 > y else None


def retangulo(r):
    return '%d,%d %dx%d' % (r['x'], r['y'], r['w'], r['h'])


def main():
    if len(sys.argv) < 5 or sys.argv[1] not in ('janelas', 'inicio', 'visualizador'):
        print(__doc__, file=sys.stderr)
        return 2
    modo, pasta, tipo, galeria = sys.argv[1:5]
    so = set(sys.argv[5:]) or None
    os.makedirs(galeria, exist_ok=True)
    censo = Censo(os.path.abspath(pasta), tipo, os.path.abspath(galeria))
    if modo == 'inicio':
        return censo.roda_inicio()
    if modo == 'visualizador':
        return censo.roda_visualizador()
    return censo.roda(so)


if __name__ == '__main__':
    sys.exit(main())
