#include "editor/janela/TLeiauteJanelas.h"
#include "editor/controlador/TArquivoConfiguracao.h"
#include "editor/inspetor/TfrmPropriedades.h"
#include "editor/janela/TfrmPrincipal.h"
#include "kit/janelas/MolduraJanela.h"
#include "kit/janelas/PosicaoTela.h"
#include "kit/janelas/TDocaFerramenta.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QLayout>
#include <QMainWindow>
#include <algorithm>

namespace {
// Below this height a saved floating window was rolled up to its title.
constexpr int AlturaRecolhida = 50;
// Docked windows of the top bar whose saved tops are closer than this share a row (a strip is 25 pixels
// high, a row of the bar 39).
constexpr int AlturaLinhaBarra = 20;
// How much of the client area a restored window keeps in reach.
constexpr int MargemCliente = 20;
// Far beyond any desktop, and far from overflowing once added to a window's place.
constexpr int LimiteCoordenada = 1 << 20;

// The client area's top-left corner relative to the main window's.
QPoint OrigemCliente(const TfrmPrincipal& principal)
{
    return principal.ClienteArea()->mapTo(&principal, QPoint(0, 0));
}
} // namespace

TLeiauteJanelas::TPosicoesIniciais TLeiauteJanelas::PosicoesIniciais(
    const QRect& area, const QRect& principal, const QSize& inspetor)
{
    TPosicoesIniciais r;
    // A frame the desktop put a pixel past the area's edge (the window was placed before its frame was known)
    // comes back inside.
    const QRect principalNaArea = principal.translated(std::max(0, area.left() - principal.left()),
        std::max(0, area.top() - principal.top()));
    r.Principal = principalNaArea;
    int largura = std::min(std::max(inspetor.width(), LarguraInspetorInicial), area.width());
    const int altura = std::min(std::max(inspetor.height(), 1), area.height());
    int left = principalNaArea.right() + 1;
    // Width beyond the readable minimum is given up before the main window is moved or covered.
    const int aDireita = area.right() + 1 - left;
    if (aDireita < largura && aDireita >= LarguraInspetorInicial)
        largura = aDireita;
    if (left + largura > area.right() + 1) {
        // No room on the right: the main window goes to the left edge, narrower if it must.
        const int larguraPrincipal = std::min(principalNaArea.width(), area.width() - largura);
        if (larguraPrincipal >= LarguraPrincipalMinima) {
            r.Principal = QRect(area.left(), principalNaArea.top(), larguraPrincipal, principalNaArea.height());
            left = r.Principal.right() + 1;
        } else {
            left = area.right() + 1 - largura;
        }
    }
    const int top = std::clamp(principalNaArea.top(), area.top(), area.bottom() + 1 - altura);
    r.Inspetor = QRect(left, top, largura, altura);
    return r;
}

bool TLeiauteJanelas::Recolhida(const TDocaFerramenta& doca)
{
    return doca.isFloating() && doca.Janela()->isHidden();
}

void TLeiauteJanelas::Recolhe(TDocaFerramenta& doca, bool recolhe)
{
    doca.Janela()->setVisible(!recolhe);
    doca.adjustSize();
}

void TLeiauteJanelas::CarregaPrincipal(TArquivoConfiguracao& ini, TfrmPrincipal& principal)
{
    const QString nome = principal.objectName();
    principal.CarregaConfiguracao(ini.Ini());
    const bool rodape = ini.GetBooleanoJanela(nome, ChavesIni::RodapeVisivel, true);
    principal.ExibeBarraEstatus(rodape);
    // The top bar spans the window; its width is kept for the file's sake only.
    ini.GetInteiroJanela(nome, ChavesIni::ControlBar1, principal.LarguraControlBar1());
    principal.SetLarguraControlBar2(ini.GetInteiroJanela(nome, ChavesIni::ControlBar2, principal.LarguraControlBar2()));
    // The inner layouts settle now, so the client area has its size before the tool windows are placed.
    if (QLayout* l = principal.AreaCliente()->layout())
        l->activate();
    if (QLayout* l = principal.AreaDocas()->layout())
        l->activate();
    // Never placed before: centred on the screen's work area, frame and all.
    if (!ini.Ini().ValueExists(TArquivoConfiguracao::SecaoJanela(nome), ChavesIni::Left) && !principal.Maximizada()) {
        QRect r = RetanguloComMoldura(principal);
        const QRect area = AreaTrabalhoDaJanela(QGuiApplication::primaryScreen()
            ? QGuiApplication::primaryScreen()->availableGeometry() : r, AreasDasTelas());
        r.moveCenter(area.center());
        r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
        r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
        PoeMolduraEm(principal, r.topLeft());
    }
}

void TLeiauteJanelas::Carrega(TArquivoConfiguracao& ini, TfrmPrincipal& principal, const QList<TJanelaLeiaute>& janelas)
{
    // A bar holds its windows in the order they are added: the order they were saved in (left to right
    // in each row of the top bar, its rows top to bottom; top to bottom in the left one), so a restart
    // shows the bars as they were.
    struct TItem {
        const TJanelaLeiaute* Janela;
        int Docado;
        int Left;
        int Top;
        bool NovaLinha = false;
    };
    QList<TItem> itens;
    for (const TJanelaLeiaute& j : janelas) {
        if (!j.Doca)
            continue;
        const int docado = ini.GetDocado(j.Secao, j.DocadoPadrao);
        const QString secao = TArquivoConfiguracao::SecaoJanela(j.Doca->Janela()->objectName());
        itens.append({&j, docado, ini.Ini().ReadInteger(secao, ChavesIni::Left, j.LeftPadrao),
            ini.Ini().ReadInteger(secao, ChavesIni::Top, j.TopPadrao)});
    }
    const auto naBarra = [&itens](int barra) {
        QList<TItem> daBarra;
        for (const TItem& item : std::as_const(itens))
            if (item.Docado == barra)
                daBarra.append(item);
        return daBarra;
    };
    // The top bar's rows: windows whose tops lie within a row's height of the row's first are in that row.
    QList<TItem> superior = naBarra(TfrmPrincipal::NaBarraSuperior);
    std::stable_sort(superior.begin(), superior.end(), [](const TItem& a, const TItem& b) { return a.Top < b.Top; });
    QList<QList<TItem>> linhas;
    for (const TItem& item : std::as_const(superior)) {
        if (linhas.isEmpty() || item.Top >= linhas.last().first().Top + AlturaLinhaBarra)
            linhas.append(QList<TItem>());
        linhas.last().append(item);
    }
    QList<TItem> ordem;
    for (QList<TItem>& linha : linhas) {
        std::stable_sort(linha.begin(), linha.end(), [](const TItem& a, const TItem& b) { return a.Left < b.Left; });
        linha.first().NovaLinha = !ordem.isEmpty();
        ordem += linha;
    }
    QList<TItem> lateral = naBarra(TfrmPrincipal::NaBarraLateral);
    std::stable_sort(lateral.begin(), lateral.end(), [](const TItem& a, const TItem& b) { return a.Top < b.Top; });
    ordem += lateral;
    for (const TItem& item : std::as_const(itens))
        if (item.Docado != TfrmPrincipal::NaBarraSuperior && item.Docado != TfrmPrincipal::NaBarraLateral)
            ordem.append(item);
    for (const TItem& item : std::as_const(ordem)) {
        const TJanelaLeiaute& j = *item.Janela;
        principal.DocaJanela(j.Doca, item.Docado, item.NovaLinha);
        const bool exibir = ini.GetExibir(j.Secao, true);
        // A floating window shows once it has its place beside the main window on the screen
        // (PosicionaFlutuantes), so it is never seen anywhere else first.
        j.Doca->setVisible(exibir && !j.Doca->isFloating());
        if (j.AcaoExibir)
            j.AcaoExibir->setChecked(exibir);
    }
}

namespace {
// The inspector of a first start: floating with no place saved.
const TJanelaLeiaute* InspetorSemLugar(TArquivoConfiguracao& ini, const QList<TJanelaLeiaute>& janelas)
{
    for (const TJanelaLeiaute& j : janelas)
        if (j.Doca && j.Inspetor && j.Doca->isFloating()
            && !ini.Ini().ValueExists(TArquivoConfiguracao::SecaoJanela(j.Doca->Janela()->objectName()), ChavesIni::Left))
            return &j;
    return nullptr;
}
} // namespace

void TLeiauteJanelas::PreparaPrincipal(TArquivoConfiguracao& ini, TfrmPrincipal& principal, const QList<TJanelaLeiaute>& janelas)
{
    if (principal.Maximizada())
        return;
    // Never given a size: tall enough for the bars docked in it, in the font they are shown in, as far as
    // the screen allows.
    if (!ini.Ini().ValueExists(TArquivoConfiguracao::SecaoJanela(principal.objectName()), ChavesIni::Height)) {
        const QRect moldura = RetanguloComMoldura(principal);
        const QRect area = AreaTrabalhoDaJanela(moldura, AreasDasTelas());
        const int altura = std::min(principal.sizeHint().height(), area.height() - (moldura.height() - principal.height()));
        if (altura > principal.height()) {
            principal.resize(principal.width(), altura);
            QRect r = RetanguloComMoldura(principal);
            r.moveBottom(std::min(r.bottom(), area.bottom()));
            r.moveTop(std::max(r.top(), area.top()));
            PoeMolduraEm(principal, r.topLeft());
        }
    }
    const TJanelaLeiaute* inspetor = InspetorSemLugar(ini, janelas);
    if (!inspetor)
        return;
    // Nothing saved: the main window makes room beside it for the inspector before it first shows.
    const QRect moldura = RetanguloComMoldura(principal);
    const TPosicoesIniciais p = PosicoesIniciais(
        AreaTrabalhoDaJanela(moldura, AreasDasTelas()), moldura, RetanguloComMoldura(*inspetor->Doca).size());
    if (p.Principal == moldura)
        return;
    principal.resize(principal.size() - moldura.size() + p.Principal.size());
    PoeMolduraEm(principal, p.Principal.topLeft());
}

void TLeiauteJanelas::PosicionaFlutuantes(
    TArquivoConfiguracao& ini, TfrmPrincipal& principal, const QList<TJanelaLeiaute>& janelas)
{
    const QSize cliente = principal.ClienteArea()->size();
    // Where the desktop has the main window now (Qt may not have heard yet).
    const QRect principalNaTela = MolduraNaTela(principal);
    const QPoint origem = principalNaTela.topLeft() + OrigemCliente(principal);
    for (const TJanelaLeiaute& j : janelas) {
        if (j.Doca && j.Inspetor) {
            // The width of the names column, docked or floating, once the inspector has its size.
            if (auto* inspetor = dynamic_cast<TfrmPropriedadesObjetos*>(j.Doca->Janela())) {
                const int total = inspetor->width();
                const int largura = ini.GetInteiroJanela(inspetor->objectName(), ChavesIni::CamposWidth, inspetor->LarguraCampos());
                inspetor->SetLarguraCampos(std::clamp(largura, 1, std::max(1, total - 1)));
            }
        }
        if (!j.Doca || !j.Doca->isFloating())
            continue;
        TDocaFerramenta& doca = *j.Doca;
        const bool exibir = ini.GetExibir(j.Secao, true);
        if (&j == InspetorSemLugar(ini, janelas)) {
            // The first start's place, beside the main window as the desktop framed it.
            const QRect moldura = principalNaTela;
            const TPosicoesIniciais p = PosicoesIniciais(
                AreaTrabalhoDaJanela(moldura, AreasDasTelas()), moldura, RetanguloComMoldura(doca).size());
            doca.resize(doca.size() - RetanguloComMoldura(doca).size() + p.Inspetor.size());
            PoeMolduraEm(doca, p.Inspetor.topLeft());
            doca.setVisible(exibir);
            continue;
        }
        TPosicaoJanela padrao;
        padrao.Left = j.LeftPadrao;
        padrao.Top = j.TopPadrao;
        const TPosicaoJanela salvo = ini.GetPosicaoJanela(doca.Janela()->objectName(), padrao);
        // A place a screen shows is kept as it was, beside the main window too; one no screen shows is
        // brought into the client area.
        const QPoint deslocamento(std::clamp(salvo.Left, -LimiteCoordenada, LimiteCoordenada),
            std::clamp(salvo.Top, -LimiteCoordenada, LimiteCoordenada));
        QSize tamanho = RetanguloComMoldura(doca).size();
        if (j.Inspetor && salvo.Width > 0 && salvo.Height >= AlturaRecolhida) {
            doca.resize(salvo.Width, salvo.Height);
            tamanho = RetanguloComMoldura(doca).size();
        }
        const QRect comoSalvo(origem + deslocamento, tamanho);
        const int left = std::clamp(salvo.Left, 0, std::max(0, cliente.width() - MargemCliente));
        const int top = std::clamp(salvo.Top, 0, std::max(0, cliente.height() - MargemCliente));
        QRect r(origem + QPoint(left, top), tamanho);
        if (PosicionaNaTela(comoSalvo, AreasDasTelas()) == comoSalvo)
            r = comoSalvo;
        r = PosicionaNaTela(r, AreasDasTelas());
        // The top edge, where the title is grabbed, stays on the screen: a place saved in one look can
        // lie higher in the other.
        const QRect area = AreaTrabalhoDaJanela(r, AreasDasTelas());
        if (r.top() < area.top())
            r.moveTop(area.top());
        if (r.size() != tamanho)
            doca.resize(doca.size() - tamanho + r.size());
        PoeMolduraEm(doca, r.topLeft());
        if (j.Inspetor && salvo.Height > 0 && salvo.Height < AlturaRecolhida)
            Recolhe(doca, true);
        doca.setVisible(exibir);
    }
}

void TLeiauteJanelas::SalvaPrincipal(TArquivoConfiguracao& ini, const TfrmPrincipal& principal)
{
    const QString nome = principal.objectName();
    principal.SalvaConfiguracao(ini.Ini());
    ini.SetBooleanoJanela(nome, ChavesIni::RodapeVisivel, !principal.Rodape()->isHidden());
    ini.SetInteiroJanela(nome, ChavesIni::ControlBar2, principal.LarguraControlBar2());
    ini.SetInteiroJanela(nome, ChavesIni::ControlBar1, principal.LarguraControlBar1());
}

void TLeiauteJanelas::Salva(TArquivoConfiguracao& ini, const TfrmPrincipal& principal, const QList<TJanelaLeiaute>& janelas)
{
    const QPoint origem = principal.pos() + OrigemCliente(principal);
    for (const TJanelaLeiaute& j : janelas) {
        if (!j.Doca)
            continue;
        const TDocaFerramenta& doca = *j.Doca;
        const QString secao = TArquivoConfiguracao::SecaoJanela(doca.Janela()->objectName());
        TIniFile& arquivo = ini.Ini();
        // Floating: the place relative to the client area; docked: the place in the dock areas, which
        // gives the order of the windows in their bar.
        const QPoint p = doca.isFloating() ? doca.pos() - origem : doca.pos();
        arquivo.WriteInteger(secao, ChavesIni::Left, p.x());
        arquivo.WriteInteger(secao, ChavesIni::Top, p.y());
        arquivo.WriteInteger(secao, ChavesIni::Width, doca.width());
        // A rolled-up window is saved below the rolled-up height, whatever its title bar measures.
        arquivo.WriteInteger(
            secao, ChavesIni::Height, Recolhida(doca) ? std::min(doca.height(), AlturaRecolhida - 1) : doca.height());
        arquivo.WriteInteger(secao, ChavesIni::WindowState, 0);
        if (j.Inspetor)
            if (const auto* inspetor = dynamic_cast<const TfrmPropriedadesObjetos*>(doca.Janela()))
                arquivo.WriteInteger(secao, ChavesIni::CamposWidth, inspetor->LarguraCampos());
        ini.SetDocado(j.Secao, principal.DocadoEm(&doca));
        // Hidden by the user, not merely not shown yet.
        ini.SetExibir(j.Secao, !doca.isHidden());
    }
}
