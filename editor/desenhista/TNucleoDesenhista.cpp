/*
 * Turns mouse input, tool choices and menu commands into changes of a drawing, and keeps its
 * picture in `m_tela`. `m_estado` and `m_ferramenta` decide what a click means: a selection, a
 * point of a shape in progress, or the end of a move. While the mouse moves, feedback is painted
 * straight onto `m_tela`; finished shapes go into `m_desenho`, and Redesenha paints the whole
 * picture again. The rubber band is erased by drawing it a second time, so its points must not
 * change between the two passes. Dialogs, messages and the menu go through `m_servicos`.
 */
#include "TNucleoDesenhista.h"
#include "TextosDesenhista.h"
#include "model/comum/Pastas.h"
#include "model/comum/Retangulos.h"
#include "platform/Arquivos.h"
#include "platform/ArquivosSeguros.h"
#include "platform/Canvas.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/Registro.h"
#include <QFile>
#include <algorithm>

namespace {

const TColor Branco = RGB(255, 255, 255);

// The item and everything it refers to leave the drag mode, whichever item it is.
void DesmarcaArrastando(TElementoDesenho* item)
{
    if (item)
        item->SetArrastando(false);
}

} // namespace

// Growing steps by 15 and stops 2 short of the limit: with a limit of 110, 100 becomes 108 and
// stays there. Shrinking stops at 1, so 10 becomes 1. A size already at or past the bound is
// returned unchanged.
int TamanhoDesenhoAposClique(int atual, int limite, bool cresce)
{
    if (cresce) {
        if (atual < limite - 2)
            return std::min(atual + 15, limite - 2);
        return atual;
    }
    if (atual > 1)
        return std::max(atual - 15, 1);
    return atual;
}

TNucleoDesenhista::TNucleoDesenhista(IServicosDesenhista& servicos, int largura, int altura)
    : m_servicos(servicos)
{
    const QString pasta = ProcuraPastaPar(PastaPrograma(), PastasBaloes());
    if (DirectoryExists(pasta))
        m_pastaInicial = pasta;
    DefineTamanho(largura, altura);
}

void TNucleoDesenhista::DefineTamanho(int largura, int altura)
{
    m_largura = std::max(1, largura);
    m_altura = std::max(1, altura);
    // A new QImage holds undefined pixels until Redesenha fills it.
    m_tela = QImage(m_largura, m_altura, QImage::Format_RGB32);
    Redesenha();
}

void TNucleoDesenhista::PreparaCanvas(TCanvas& canvas) const
{
    // The box's own colour: shapes and vertex markers are filled white in the editor.
    canvas.Brush.Color = Branco;
    canvas.Brush.Style = bsSolid;
}

void TNucleoDesenhista::Avisa()
{
    if (AoAlterar)
        AoAlterar();
}

void TNucleoDesenhista::Redesenha()
{
    m_tela.fill(Qt::white);
    // The picture is painted from scratch, so feedback of an item still dragged has nothing to erase.
    for (int i = 0; i < m_desenho.QuantidadeVertices(); ++i)
        if (m_desenho.Vertice(i)->Arrastando)
            m_desenho.Vertice(i)->SetArrastando(true);
    for (int i = 0; i < m_desenho.QuantidadeElementos(); ++i)
        if (m_desenho.Elemento(i)->Arrastando)
            m_desenho.Elemento(i)->SetArrastando(true);
    {
        TCanvas canvas(m_tela);
        PreparaCanvas(canvas);
        m_desenho.Desenha(canvas, m_largura, false, m_altura);
        // The dots go over the drawing, so that no dot stops a seed's flood in the editor.
        m_desenho.DesenhaGrade(canvas, m_largura, false, m_altura);
    }
    // The fill wiped the band as well; left true, the next move would paint a stray one while
    // trying to erase it.
    m_bandaNaTela = false;
    Avisa();
}

// ---------------------------------------------------------------------------------------------------
// Tools and buttons

void TNucleoDesenhista::EscolheFerramenta(int ferramenta)
{
    // Picking a drawing tool leaves the state alone, so a shape in progress goes on with the new
    // tool. Picking the arrow ends a move or drops the shape in progress; lines of a polyline
    // already added stay in the drawing.
    if (ferramenta != FerramentaSeta) {
        m_ferramenta = ferramenta;
        Avisa();
        return;
    }
    if (m_estado == EstadoMovendo)
        TerminaMovimento();
    m_ferramenta = FerramentaSeta;
    m_estado = EstadoOcioso;
    Redesenha();
}

void TNucleoDesenhista::EscolheFerramentaTexto()
{
    if (m_desenho.TemRegiaoTexto()) {
        m_servicos.MostraMensagem(TextosDesenhista::SoUmTexto);
        VoltaParaSeta();
        return;
    }
    m_ferramenta = FerramentaTexto;
    Avisa();
}

void TNucleoDesenhista::VoltaParaSeta()
{
    m_ferramenta = FerramentaSeta;
    Avisa();
}

// After clicks on A, B and C with the line tool, `m_pontoInicial` is C and `m_pontoPrimeiro` is A,
// so the closing line runs from C to A.
void TNucleoDesenhista::FechaPoligono()
{
    if (m_estado != EstadoEmCurso)
        return;
    {
        TCanvas canvas(m_tela);
        PreparaCanvas(canvas);
        if (m_bandaNaTela)
            DesenhaBanda(canvas, m_pontoFinal);
    }
    // A polyline of one point has nothing to close.
    if (m_pontoInicial != m_pontoPrimeiro)
        m_desenho.AdicionaLinhaPixels(m_pontoInicial, m_pontoPrimeiro, m_largura, m_altura);
    m_ferramenta = FerramentaSeta;
    m_estado = EstadoOcioso;
    Redesenha();
}

void TNucleoDesenhista::DefineUsaGrid(bool usa)
{
    m_desenho.SetUsaGrid(usa);
    Redesenha();
}

void TNucleoDesenhista::DefineNivelGrid(int nivel)
{
    m_desenho.SetNivelGrid(nivel);
    Redesenha();
}

void TNucleoDesenhista::Limpa()
{
    // Dropped before the list is emptied, or it would point at an element that is gone.
    EsqueceSelecionado();
    m_desenho.Limpa();
    Redesenha();
}

// Drops the pointer without touching the item, which suits callers about to remove or replace the
// elements. TerminaMovimento also takes the item out of drag mode, and so needs it alive.
void TNucleoDesenhista::EsqueceSelecionado()
{
    m_objetoSelecionado = nullptr;
    if (m_estado == EstadoMovendo)
        m_estado = EstadoOcioso;
}

void TNucleoDesenhista::TerminaMovimento()
{
    DesmarcaArrastando(m_objetoSelecionado);
    m_objetoSelecionado = nullptr;
    m_estado = EstadoOcioso;
}

// ---------------------------------------------------------------------------------------------------
// Mouse

void TNucleoDesenhista::Pressiona(TBotaoDesenho botao, int x, int y)
{
    Clique(botao, x, y);
}

void TNucleoDesenhista::Clique(TBotaoDesenho botao, int x, int y)
{
    // Set by a click that has finished its work, so that the next one is swallowed. After a press
    // plants a seed the tool is already the arrow, and without this the release could count as a
    // click and select something.
    if (m_consumido) {
        m_consumido = false;
        return;
    }
    switch (m_estado) {
    case EstadoOcioso:
        if (m_ferramenta == FerramentaSeta) {
            CliqueSelecao(botao, x, y);
        } else if (m_ferramenta == FerramentaPreenchimento) {
            // A seed goes exactly where it was clicked: it must fall inside the area it fills.
            m_desenho.AdicionaPreenchimentoPixels(TPoint(x, y), m_largura, m_altura);
            Redesenha();
            VoltaParaSeta();
            m_consumido = true;
        } else {
            const TPoint p = m_desenho.AjustaAGrade(TPoint(x, y));
            m_pontoInicial = p;
            m_pontoPrimeiro = p;
            m_pontoFinal = PontoNenhum();
            m_estado = EstadoEmCurso;
            // Cleared for every shape: a shape may turn into a curve on the way.
            m_p1 = m_p2 = m_p3 = m_p4 = PontoNenhum();
            m_pontoControle = PontoNenhum();
            TCanvas canvas(m_tela);
            PreparaCanvas(canvas);
            m_desenho.DesenhaMarcaVertice(canvas, p, m_largura, m_altura);
            Avisa();
        }
        break;
    case EstadoEmCurso:
        ProximoPonto(m_desenho.AjustaAGrade(TPoint(x, y)));
        break;
    case EstadoMovendo:
        // In this state Solta passes the release on whatever the distance, so letting go of the
        // button ends the move.
        TerminaMovimento();
        Redesenha();
        break;
    case EstadoVazio:
        // The press hit nothing; its release only returns to idle.
        m_estado = EstadoOcioso;
        break;
    default:
        break;
    }
}

void TNucleoDesenhista::CliqueSelecao(TBotaoDesenho botao, int x, int y)
{
    m_pontoInicial = TPoint(x, y);
    // A click at (100, 50) first searches the square from (93, 43) to (107, 57), so an item can be
    // hit without pointing at it exactly. Only when that finds nothing is the exact point tried.
    std::vector<TElementoDesenho*> achados =
        m_desenho.SelecionaNoRetangulo(TRect(x - 7, y - 7, x + 7, y + 7), m_largura, m_altura);
    if (achados.empty())
        achados = m_desenho.SelecionaNoPonto(TPoint(x, y), m_largura, m_altura);
    // Moves are measured between grid-adjusted points, so their starting point must be adjusted
    // too; the search above used the raw click.
    m_pontoInicial = m_desenho.AjustaAGrade(m_pontoInicial);
    if (achados.empty()) {
        m_estado = EstadoVazio;
        Avisa();
        return;
    }
    m_objetoSelecionado = achados.front();
    // The right button keeps the item selected for the menu commands but starts no move.
    if (botao == bdDireito) {
        Redesenha();
        m_servicos.AbreMenu(TPoint(x, y));
        return;
    }
    m_objetoSelecionado->SetArrastando(true);
    m_estado = EstadoMovendo;
    Avisa();
}

void TNucleoDesenhista::ProximoPonto(const TPoint& p)
{
    TCanvas canvas(m_tela);
    PreparaCanvas(canvas);
    // The band goes before anything is painted over it, so that no later erasing inverts the new shape.
    if (m_bandaNaTela) {
        // Erasing needs the very end point the band was drawn with, and a curve keeps it in a
        // different field.
        DesenhaBanda(canvas, m_ferramenta == FerramentaCurva ? m_pontoControle : m_pontoFinal);
        m_bandaNaTela = false;
    }
    m_desenho.DesenhaMarcaVertice(canvas, p, m_largura, m_altura);
    switch (m_ferramenta) {
    case FerramentaReta:
        m_pontoFinal = p;
        // A repeated point adds no zero-length line. The state stays in progress, so the next line
        // starts where this one ended: A, B, C give A-B and B-C.
        if (p != m_pontoInicial) {
            TLinha* linha = m_desenho.AdicionaLinhaPixels(m_pontoInicial, p, m_largura, m_altura);
            linha->Desenha(canvas, m_largura, false, m_altura);
            m_pontoInicial = p;
            canvas.SetPixel(p.x(), p.y(), RGB(0, 0, 0));
        }
        m_consumido = true;
        Avisa();
        break;
    case FerramentaElipse:
    case FerramentaRetangulo:
    case FerramentaTexto:
        m_pontoFinal = p;
        // A shape needs two distinct points; the same one again just leaves it waiting.
        if (p == m_pontoInicial) {
            Avisa();
            break;
        }
        if (m_ferramenta == FerramentaElipse)
            m_desenho.AdicionaElipsePixels(m_pontoInicial, p, m_largura, m_altura);
        else if (m_ferramenta == FerramentaRetangulo)
            m_desenho.AdicionaRetanguloPixels(m_pontoInicial, p, m_largura, m_altura);
        else
            m_desenho.AdicionaRegiaoTextoPixels(m_pontoInicial, p, m_largura, m_altura);
        // State and tool change before Redesenha, whose notification would otherwise reach the
        // listener with the old ones in place.
        m_estado = EstadoOcioso;
        m_ferramenta = FerramentaSeta;
        m_consumido = true;
        Redesenha();
        break;
    case FerramentaCurva:
        // The click that began the shape set `m_pontoInicial`. Points A, B, C, D fill `m_p1` to
        // `m_p4` in that order; as the band is drawn, B and C are the control points and D the
        // end. The fourth adds the curve and returns to the arrow.
        if (EhNenhum(m_p2)) {
            m_p1 = m_pontoInicial;
            m_p2 = p;
        } else if (EhNenhum(m_p3)) {
            m_p3 = p;
            m_pontoControle = PontoNenhum();
        } else {
            m_p4 = p;
            m_estado = EstadoOcioso;
            m_ferramenta = FerramentaSeta;
            m_desenho.AdicionaCurvaPixels(m_p1, m_p2, m_p3, m_p4, m_largura, m_altura);
            m_pontoInicial = p;
            Redesenha();
            break;
        }
        m_pontoInicial = p;
        Avisa();
        break;
    default:
        m_estado = EstadoOcioso;
        Avisa();
        break;
    }
}

// Draws the band, or erases it when called again with the same points: pmNot inverts what lies
// under the pen, and pmNotXor with a black pen does too, so a second pass restores the picture. An
// absent end paints nothing, and a curve needs its third point first.
void TNucleoDesenhista::DesenhaBanda(TCanvas& canvas, const TPoint& fim)
{
    if (EhNenhum(fim))
        return;
    canvas.Pen.Color = RGB(0, 0, 0);
    canvas.Pen.Style = psDash;
    switch (m_ferramenta) {
    case FerramentaReta:
        canvas.Pen.Mode = pmNot;
        canvas.MoveTo(m_pontoInicial.x(), m_pontoInicial.y());
        canvas.LineTo(fim.x(), fim.y());
        break;
    case FerramentaElipse:
    case FerramentaRetangulo:
    case FerramentaTexto: {
        canvas.Pen.Mode = pmNotXor;
        // A white brush in this mode leaves the inside as it is.
        const TRect r = NormalizaRetangulo(TRect(m_pontoInicial.x(), m_pontoInicial.y(), fim.x(), fim.y()));
        if (m_ferramenta == FerramentaElipse)
            canvas.Ellipse(r);
        else
            canvas.Rectangle(r);
        break;
    }
    case FerramentaCurva:
        if (!EhNenhum(m_p3)) {
            canvas.Pen.Mode = pmNotXor;
            canvas.PolyBezier({m_p1, m_p2, m_p3, fim});
        }
        break;
    default:
        break;
    }
    // Put back, or later shapes on this canvas would be drawn dashed and inverted.
    canvas.Pen.Style = psSolid;
    canvas.Pen.Mode = pmCopy;
}

void TNucleoDesenhista::MoveMouse(int x, int y)
{
    if (m_consumido)
        return;
    if (m_estado == EstadoMovendo && m_objetoSelecionado) {
        const TPoint p = m_desenho.AjustaAGrade(TPoint(x, y));
        // The item moves by the step since the last position, and `m_pontoInicial` then advances:
        // an x going 100, 110, 115 moves it 10 and then 5, not 10 and then 15.
        m_objetoSelecionado->Move(p.x() - m_pontoInicial.x(), p.y() - m_pontoInicial.y(), m_largura, m_altura);
        {
            TCanvas canvas(m_tela);
            PreparaCanvas(canvas);
            m_objetoSelecionado->Desenha(canvas, m_largura, false, m_altura);
        }
        m_pontoInicial = p;
        Avisa();
        return;
    }
    if (m_estado != EstadoEmCurso)
        return;
    const TPoint p = m_desenho.AjustaAGrade(TPoint(x, y));
    TCanvas canvas(m_tela);
    PreparaCanvas(canvas);
    if (m_ferramenta == FerramentaCurva) {
        if (EhNenhum(m_p3))
            return;
        if (m_bandaNaTela)
            DesenhaBanda(canvas, m_pontoControle);
        m_pontoControle = p;
        DesenhaBanda(canvas, p);
        m_bandaNaTela = true;
    } else if (m_ferramenta == FerramentaReta || m_ferramenta == FerramentaElipse ||
               m_ferramenta == FerramentaRetangulo || m_ferramenta == FerramentaTexto) {
        // Erase at the old end, store the new one, draw again: changing the field first would
        // leave the old band on the picture.
        if (m_bandaNaTela)
            DesenhaBanda(canvas, m_pontoFinal);
        m_pontoFinal = p;
        DesenhaBanda(canvas, p);
        m_bandaNaTela = true;
    } else {
        return;
    }
    Avisa();
}

// Lets press-and-drag work like two clicks: a press at (10, 10) and a release at (60, 40) count as
// both points, while a release that matches the start in x or y does not count and only clears
// `m_consumido`. Ending a move or a press on nothing needs no distance.
void TNucleoDesenhista::Solta(TBotaoDesenho botao, int x, int y)
{
    const TPoint p = m_desenho.AjustaAGrade(TPoint(x, y));
    const TPoint inicial = m_desenho.AjustaAGrade(m_pontoInicial);
    if ((p.x() != inicial.x() && p.y() != inicial.y()) || m_estado == EstadoMovendo || m_estado == EstadoVazio)
        Clique(botao, x, y);
    else
        m_consumido = false;
}

// ---------------------------------------------------------------------------------------------------
// Popup menu

void TNucleoDesenhista::TrazParaFrente()
{
    if (!m_objetoSelecionado)
        return;
    m_desenho.TrazParaFrente(m_objetoSelecionado);
    Redesenha();
}

void TNucleoDesenhista::EnviaParaTras()
{
    if (!m_objetoSelecionado)
        return;
    m_desenho.EnviaParaTras(m_objetoSelecionado);
    Redesenha();
}

void TNucleoDesenhista::ExcluiSelecionados()
{
    if (!m_objetoSelecionado)
        return;
    // Deletion works from the list's own selection, not from this pointer, so the pointer can go
    // first and must not outlive the element.
    EsqueceSelecionado();
    m_desenho.ExcluiSelecionados();
    Redesenha();
}

std::vector<TElementoDesenho*> TNucleoDesenhista::ItensDoDialogo(TElementoDesenho& item) const
{
    // The curve is tested before the general element, which would also match it and leave out the
    // controls. Entries may be null; Propriedades checks for that.
    if (auto* curva = dynamic_cast<TCurva*>(&item))
        return {curva->Vertice1(), curva->Vertice2(), curva->Controle1(), curva->Controle2()};
    if (auto* semente = dynamic_cast<TPreenchimento*>(&item))
        return {semente->Vertice1()};
    if (auto* elemento = dynamic_cast<TElementoPoligono*>(&item))
        return {elemento->Vertice1(), elemento->Vertice2()};
    return {&item};
}

void TNucleoDesenhista::Propriedades()
{
    if (!m_objetoSelecionado)
        return;
    TElementoDesenho* item = m_objetoSelecionado;
    // A seed is edited through its one vertex.
    if (auto* semente = dynamic_cast<TPreenchimento*>(item))
        item = semente->Vertice1();
    if (!item)
        return;
    const std::vector<TElementoDesenho*> marcados = ItensDoDialogo(*m_objetoSelecionado);
    // In drag mode the items paint as feedback, which lets AlteraVertice show a new coordinate
    // without repainting the whole picture.
    for (TElementoDesenho* m : marcados)
        if (m)
            m->SetArrastando(true);
    // The marks go whatever the dialog does, or the items would stay drawn as feedback.
    auto desmarca = [&marcados] {
        for (TElementoDesenho* m : marcados)
            DesmarcaArrastando(m);
    };
    try {
        m_servicos.EditaPropriedades(*item);
    } catch (...) {
        desmarca();
        Redesenha();
        throw;
    }
    desmarca();
    Redesenha();
}

void TNucleoDesenhista::AlteraVertice(TVertice& vertice)
{
    {
        TCanvas canvas(m_tela);
        PreparaCanvas(canvas);
        vertice.Desenha(canvas, m_largura, false, m_altura);
    }
    Avisa();
}

// ---------------------------------------------------------------------------------------------------
// Files

QString TNucleoDesenhista::NomeComExtensao(const QString& nome)
{
    // The comparison ignores case, so `a.bap` and `a.BAP` stay as they are. Another ending is not
    // replaced: `a.txt` gets the extension added after it.
    if (ExtraiExtensao(nome).toUpper() == QStringLiteral(".BAP"))
        return nome;
    return nome + TextosDesenhista::Extensao;
}

// False means either that no name was chosen or that writing failed; in the second case
// GravaArquivo has already shown the error.
bool TNucleoDesenhista::Grava()
{
    QString nome;
    if (!m_servicos.NomeArquivoGravar(m_pastaInicial, nome))
        return false;
    return GravaArquivo(NomeComExtensao(nome));
}

bool TNucleoDesenhista::Carrega()
{
    QString nome;
    if (!m_servicos.NomeArquivoCarregar(m_pastaInicial, nome))
        return false;
    return CarregaArquivo(nome);
}

bool TNucleoDesenhista::GravaArquivo(const QString& nome)
{
    try {
        // Written beside the old file and put in its place only when complete, so a failed write never
        // leaves a cut file behind.
        // A FIFO, a device or a folder of that name is refused, never written into nor replaced.
        if (!PodeGravarEm(nome))
            throw EInOutError(EInOutError::ErroDeEscrita, TextosPlataforma::NaoArquivoComum.arg(nome));
        TArquivoNovo arquivo(nome, TArquivoNovo::Substitui, TArquivoNovo::SegueLink);
        if (!arquivo.Valido())
            throw EInOutError(EInOutError::ErroDeEscrita, TextosPlataforma::NaoCriaArquivo.arg(nome));
        TGravadorArquivo gravador(arquivo.Arquivo());
        m_desenho.SalvaArquivo(gravador);
        if (!arquivo.Conclui())
            throw EInOutError(EInOutError::ErroDeEscrita, TextosPlataforma::NaoCriaArquivo.arg(nome));
    } catch (const Exception& e) {
        m_servicos.MostraErro(e.Message());
        return false;
    } catch (const std::exception& e) {
        m_servicos.MostraErro(TextoExcecao(e));
        return false;
    }
    m_servicos.MostraMensagem(TextosDesenhista::ArquivoGerado);
    return true;
}

bool TNucleoDesenhista::CarregaArquivo(const QString& nome)
{
    try {
        // Only a regular file is read: a FIFO named like a drawing would wait for a writer for ever.
        QFile arquivo;
        const TAbertura abertura = AbreLeituraRegular(arquivo, nome);
        if (abertura == TAbertura::NaoRegular)
            throw EInOutError(EInOutError::ErroGeral, TextosPlataforma::NaoArquivoComum.arg(nome));
        if (abertura != TAbertura::Aberto)
            throw EInOutError(EInOutError::ArquivoNaoEncontrado, TextosPlataforma::NaoAbreArquivo.arg(nome));
        // Read apart: a damaged file must not leave half a drawing in place of the author's.
        TListaElementos lido;
        TLeitorArquivo leitor(arquivo);
        lido.CarregaArquivo(leitor);
        // Done only after a whole read, so a failed load keeps the selection, and before CopiaDe
        // replaces the elements it points into.
        EsqueceSelecionado();
        m_desenho.CopiaDe(lido);
        m_desenho.SetNome(lido.GetNome());
    } catch (const Exception& e) {
        m_servicos.MostraErro(e.Message());
        return false;
    } catch (const std::exception& e) {
        m_servicos.MostraErro(TextoExcecao(e));
        return false;
    }
    m_servicos.MostraMensagem(TextosDesenhista::ArquivoCarregado);
    Redesenha();
    return true;
}
