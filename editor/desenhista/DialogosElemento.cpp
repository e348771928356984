/*
 * Builds three vertex dialogs on one mechanism: a list of group boxes, each addressed by its index
 * in `m_grupos` and bound to one vertex. The constructors run from base to derived and append
 * groups as they go, and the setters rely on those positions: 0 and 1 for the end vertices, 2 and
 * 3 for a curve's controls. Typed values reach the vertex through Aplica and arrow steps through
 * Passo. A setter must run before the dialog is used, because it binds the vertices and records
 * the coordinates that done() writes back unless the result is mrOk.
 */
#include "DialogosElemento.h"
#include "TextosDesenhista.h"
#include "ProtegeEvento.h"
#include "kit/dialogos/DesligaDialogo.h"
#include "kit/edicao/TBotaoGiro.h"
#include "kit/edicao/TLabeledCurrencyEdit.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/desenhos/ElementosDesenho.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/Numeros.h"
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace {

// The widest value the edits hold: four digits, four decimals and a sign.
const QString ValorMaisLargo = QStringLiteral("-9999,0000");
constexpr int LarguraEditMinima = 57;
constexpr int LarguraGiro = 16;
// Between the X up-down and the Y edit (room for the "Y" label's column), and after the Y up-down.
constexpr int EspacoEntreEdits = 39;
constexpr int MargemGrupo = 8;
constexpr int MargemDireitaGrupo = 16;

// The width follows the font but keeps a floor: a text 70 pixels wide gives 84, while one 40 wide
// would give 54 and is raised to 57.
int LarguraEdit(const QWidget& referencia)
{
    // The text plus the edit's frame and inner margins on both sides.
    return std::max(LarguraEditMinima, referencia.fontMetrics().horizontalAdvance(ValorMaisLargo) + 14);
}

TLabeledCurrencyEdit* CriaEdit(QWidget* pai, const char* nome, const QString& rotulo, int x, int y, int largura)
{
    auto* ed = new TLabeledCurrencyEdit(pai);
    ed->setObjectName(QString::fromLatin1(nome));
    ed->SetSinal(true);
    ed->SetTamanho(4);
    ed->SetTamanhoDecimal(4);
    ed->setGeometry(x, y, largura, 21);
    ed->EditLabel()->DefineTexto(rotulo);
    ed->EditLabel()->SetLabelPosition(TLabelPosition::lpAbove);
    return ed;
}

} // namespace

TfrmPropriedadesVertice::~TfrmPropriedadesVertice()
{
    // A coordinate field, focused while the dialog goes, would report its editing finished and write into
    // the vertex groups already freed.
    DesligaDialogo(*this);
}

TfrmPropriedadesVertice::TfrmPropriedadesVertice(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmPropriedadesVertice"));
    DefineTitulo(TextosDesenhista::TituloPropriedades);
    // Four is what the curve dialog ends up with (1 + 1 + 2), so no later push_back reallocates
    // the vector and the references CriaGrupo returns stay valid.
    m_grupos.reserve(4);
    TGrupo& g = CriaGrupo("gbVertice", TextosDesenhista::Vertice, 8, 8, "edInicio", "edFim", "udInicio", "udFim");
    gbVertice = g.caixa;
    edInicio = g.edX;
    edFim = g.edY;
    udInicio = g.udX;
    udFim = g.udY;
    DefineTamanhoConteudo(LarguraColunas(1), 100);
}

int TfrmPropriedadesVertice::LarguraGrupo() const
{
    // With edits at the 57 minimum this is 8 + 2 * (57 + 16) + 39 + 16 = 209. CriaGrupo places the
    // controls with the same terms, so the two must change together.
    return MargemGrupo + 2 * (LarguraEdit(*pnPrincipal) + LarguraGiro) + EspacoEntreEdits + MargemDireitaGrupo;
}

// With groups 209 wide, one column takes 8 + 209 + 13 = 230 and two take 8 + 418 + 15 + 13 = 454.
int TfrmPropriedadesVertice::LarguraColunas(int colunas) const
{
    // 8 before the first group, 15 between groups, 13 after the last.
    return 8 + colunas * LarguraGrupo() + (colunas - 1) * 15 + 13;
}

void TfrmPropriedadesVertice::DefineTamanhoConteudo(int largura, int altura)
{
    pnPrincipal->setMinimumSize(largura, altura);
    resize(largura + 20 + 2 * BorderWidth(), altura + 20 + 48 + 24 + 2 * BorderWidth());
}

// The box belongs to pnPrincipal, and the edits and up-downs to the box, through Qt parenthood.
// The new group has no vertex yet: until PreencheGrupo binds one, Aplica and Passo return at once.
// The returned reference points into `m_grupos`.
TfrmPropriedadesVertice::TGrupo& TfrmPropriedadesVertice::CriaGrupo(const char* nome, const QString& titulo, int x,
    int y, const char* nomeX, const char* nomeY, const char* nomeUdX, const char* nomeUdY)
{
    TGrupo g;
    g.caixa = new QGroupBox(titulo, pnPrincipal);
    g.caixa->setObjectName(QString::fromLatin1(nome));
    g.caixa->setGeometry(x, y, LarguraGrupo(), 81);
    const int largura = LarguraEdit(*pnPrincipal);
    const int xGiroX = MargemGrupo + largura;
    const int xEditY = xGiroX + LarguraGiro + EspacoEntreEdits;
    g.edX = CriaEdit(g.caixa, nomeX, TextosDesenhista::RotuloX, MargemGrupo, 40, largura);
    g.edY = CriaEdit(g.caixa, nomeY, TextosDesenhista::RotuloY, xEditY, 40, largura);
    g.udX = new TBotaoGiro(g.caixa);
    g.udX->setObjectName(QString::fromLatin1(nomeUdX));
    g.udX->setGeometry(xGiroX, 40, LarguraGiro, 21);
    g.udY = new TBotaoGiro(g.caixa);
    g.udY->setObjectName(QString::fromLatin1(nomeUdY));
    g.udY->setGeometry(xEditY + largura, 40, LarguraGiro, 21);
    m_grupos.push_back(g);
    // The handlers hold the index and look the group up when they fire; `g` is a local whose copy
    // lives in the vector, so a reference to it would dangle.
    const size_t i = m_grupos.size() - 1;
    connect(g.edX, &QLineEdit::editingFinished, this, [this, i] { ProtegeEvento([&] { Aplica(m_grupos[i], true); }); });
    connect(g.edY, &QLineEdit::editingFinished, this, [this, i] { ProtegeEvento([&] { Aplica(m_grupos[i], false); }); });
    connect(g.udX, &TBotaoGiro::Sobe, this, [this, i] { ProtegeEvento([&] { Passo(m_grupos[i], true, 1); }); });
    connect(g.udX, &TBotaoGiro::Desce, this, [this, i] { ProtegeEvento([&] { Passo(m_grupos[i], true, -1); }); });
    connect(g.udY, &TBotaoGiro::Sobe, this, [this, i] { ProtegeEvento([&] { Passo(m_grupos[i], false, 1); }); });
    connect(g.udY, &TBotaoGiro::Desce, this, [this, i] { ProtegeEvento([&] { Passo(m_grupos[i], false, -1); }); });
    return m_grupos.back();
}

// Binds the vertex and records its coordinates as the ones to restore, so calling it again moves
// that restore point. An index with no group throws from at(); a null vertex leaves the group
// inert.
void TfrmPropriedadesVertice::PreencheGrupo(size_t indice, TVertice* vertice)
{
    TGrupo& g = m_grupos.at(indice);
    g.vertice = vertice;
    if (!vertice)
        return;
    g.xAntigo = vertice->X;
    g.yAntigo = vertice->Y;
    g.edX->DefineTexto(FloatToStr(vertice->X));
    g.edY->DefineTexto(FloatToStr(vertice->Y));
}

void TfrmPropriedadesVertice::SetVertice(TVertice& vertice)
{
    PreencheGrupo(0, &vertice);
}

void TfrmPropriedadesVertice::Aplica(TGrupo& grupo, bool eixoX)
{
    if (!grupo.vertice)
        return;
    TLabeledCurrencyEdit* ed = eixoX ? grupo.edX : grupo.edY;
    const long double valor = ed->Valor();
    long double& coordenada = eixoX ? grupo.vertice->X : grupo.vertice->Y;
    // Leaving an edit, Enter and OK can all bring the same value here; only a real change is
    // stored and reported.
    if (coordenada == valor)
        return;
    coordenada = valor;
    if (OnAltera)
        OnAltera(*grupo.vertice);
}

void TfrmPropriedadesVertice::Passo(TGrupo& grupo, bool eixoX, int passo)
{
    if (!grupo.vertice)
        return;
    TLabeledCurrencyEdit* ed = eixoX ? grupo.edX : grupo.edY;
    // The vertex takes what the edit holds after SetValor, not the raw sum, so field and vertex
    // agree. From 12.5 an up step gives 13.5.
    ed->SetValor(ed->Valor() + passo);
    (eixoX ? grupo.vertice->X : grupo.vertice->Y) = ed->Valor();
    if (OnAltera)
        OnAltera(*grupo.vertice);
}

void TfrmPropriedadesVertice::keyPressEvent(QKeyEvent* evento)
{
    // Enter in an edit takes its value, as leaving it does, and does not close the dialog.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)) {
        for (TGrupo& g : m_grupos) {
            if (focusWidget() == g.edX || focusWidget() == g.edY) {
                ProtegeEvento([&] { Aplica(g, focusWidget() == g.edX); });
                evento->accept();
                return;
            }
        }
    }
    TVinhetariumFormDialogoConfirmacao::keyPressEvent(evento);
}

// Settles the vertices before the base class ends the dialog. Coordinates put back on cancelling
// are not reported through OnAltera, so whoever opened the dialog has to repaint afterwards.
void TfrmPropriedadesVertice::done(int resultado)
{
    if (resultado == mrOk) {
        // A value typed into the focused edit counts even when OK is reached without leaving it.
        for (TGrupo& g : m_grupos) {
            ProtegeEvento([&] { Aplica(g, true); });
            ProtegeEvento([&] { Aplica(g, false); });
        }
    } else {
        // Cancel, Esc or the close box: the controls first, then the two-vertex part, then the first
        // vertex.
        for (auto g = m_grupos.rbegin(); g != m_grupos.rend(); ++g) {
            if (g->vertice) {
                g->vertice->X = g->xAntigo;
                g->vertice->Y = g->yAntigo;
            }
        }
    }
    TVinhetariumFormDialogoConfirmacao::done(resultado);
}

TfrmPropriedadesPoligono::TfrmPropriedadesPoligono(QWidget* dono)
    : TfrmPropriedadesVertice(dono)
{
    setObjectName(QStringLiteral("frmPropriedadesPoligono"));
    gbVertice->setTitle(TextosDesenhista::VerticeInicio);
    // The base constructor has already made group 0, so this becomes group 1. It sits at 96, 7
    // below the first box, which ends at 8 + 81 = 89.
    TGrupo& g = CriaGrupo("gbVertice2", TextosDesenhista::VerticeFim, 8, 96, "edInicio2", "edFim2", "udInicio2", "udFim2");
    gbVertice2 = g.caixa;
    edInicio2 = g.edX;
    edFim2 = g.edY;
    DefineTamanhoConteudo(LarguraColunas(1), 185);
}

void TfrmPropriedadesPoligono::SetElemento(TElementoPoligono& elemento)
{
    if (elemento.Vertice1())
        SetVertice(*elemento.Vertice1());
    PreencheGrupo(1, elemento.Vertice2());
}

TfrmPropriedadesCurva::TfrmPropriedadesCurva(QWidget* dono)
    : TfrmPropriedadesPoligono(dono)
{
    setObjectName(QStringLiteral("frmPropriedadesCurva"));
    // The second column starts one group and one 15-pixel gap to the right: 8 + 209 + 15 = 232
    // with the narrowest edits. Creation order makes these groups 2 and 3.
    TGrupo& c1 = CriaGrupo("gbControle1", TextosDesenhista::VerticeControle1, 8 + LarguraGrupo() + 15, 8, "edControle1X", "edControle1Y",
        "udControle1X", "udControle1Y");
    gbControle1 = c1.caixa;
    edControle1X = c1.edX;
    edControle1Y = c1.edY;
    TGrupo& c2 = CriaGrupo("gbControle2", TextosDesenhista::VerticeControle2, 8 + LarguraGrupo() + 15, 96, "edControle2X", "edControle2Y",
        "udControle2X", "udControle2Y");
    gbControle2 = c2.caixa;
    edControle2X = c2.edX;
    edControle2Y = c2.edY;
    DefineTamanhoConteudo(LarguraColunas(2), 185);
}

void TfrmPropriedadesCurva::SetCurva(TCurva& curva)
{
    SetElemento(curva);
    PreencheGrupo(2, curva.Controle1());
    PreencheGrupo(3, curva.Controle2());
}
