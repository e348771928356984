/*
 * Draws the palette's tool buttons and turns mouse gestures on them into shape choices and
 * insertions. A right press on the panel or balloon button goes through SelecionaFormato, which
 * asks the picker, stores the shape, redraws the button and clicks it. A left double click raises
 * FInseridoDuploClique and has the controller insert a component. Pressiona works the other way,
 * showing a tool chosen elsewhere without running its action. Until DefineEscolhaFormato gives a
 * picker, the right press changes nothing.
 */
#include "TBarraEdicaoControles.h"
#include "IEscolhaFormato.h"
#include "editor/controlador/TControlador.h"
#include "editor/formas/FormasBalao.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Textos.h"
#include "model/comum/Unidades.h"
#include "platform/Canvas.h"
#include <QAction>
#include <QMouseEvent>
#include <QToolButton>

TBarraEdicaoControles::TBarraEdicaoControles(TFonteAcoes acoes, QWidget* dono)
    : TBarraFerramentaEditor(std::move(acoes), dono)
{
    Prepara("frmEdicaoControles", Textos::TituloPalhetaComponentes, 3);
    BotoesAgrupados = true;
}

std::unique_ptr<TBitmap> TBarraEdicaoControles::ImagemBotaoBalao(int formato)
{
    auto imagem = std::make_unique<TBitmap>(24, 24);
    // Without a preview the button still gets its list mark, on an otherwise undrawn picture.
    if (auto previa = GeraImagemBalao(formato, 18, 18, TColor(0xC0C0C0), true)) {
        TCanvas canvas(*imagem);
        canvas.Draw(2, 2, *previa);
    }
    DesenhaIndicadorLista(*imagem);
    return imagem;
}

std::unique_ptr<TBitmap> TBarraEdicaoControles::ImagemBotaoQuadrinho(int formato)
{
    auto imagem = std::make_unique<TBitmap>(24, 24);
    {
        // The canvas has its own block so that it is gone before DesenhaIndicadorLista works on
        // the same bitmap.
        TCanvas canvas(*imagem);
        canvas.Brush.Color = clBtnFace;
        canvas.FillRect(TRect(0, 0, 24, 24));
        if (auto previa = GeraImagemBalao(formato, 16, 14, clWhite, false))
            canvas.Draw(2, 2, *previa);
    }
    DesenhaIndicadorLista(*imagem);
    return imagem;
}

void TBarraEdicaoControles::CriaBotoes()
{
    const TBibliotecaImagens& b = BibliotecaImagens();
    const QString dicaFormato = QStringLiteral(" ") + Textos::DicaSelecionaPoligono;
    btCursor = BotaoAcao(b.ImagemSeta(), Textos::DicaCursor, TAcao::acCursor, -1);
    btQuadrinho = BotaoAcao(ImagemBotaoQuadrinho(FFormatoQuadrinho), Textos::DicaQuadrinho + dicaFormato,
        TAcao::acQuadrinho, -1);
    btBalao = BotaoAcao(ImagemBotaoBalao(FFormatoBalao), Textos::DicaBalao + dicaFormato, TAcao::acBalao, -1);
    btTexto = BotaoAcao(b.ImagemTextoFerramenta(), Textos::DicaTexto, TAcao::acTexto, -1);
    btImagem = BotaoAcao(b.ImagemImagemFerramenta(), Textos::DicaImagem, TAcao::acImagem, -1);
    // This button runs a command and is not a tool that stays chosen, so it has no field and
    // Pressiona leaves it out.
    BotaoAcao(b.ImagemLeiaute(), Textos::DicaAplicarLeiaute, TAcao::acAplicaLeiaute, 0);
    // The cursor is not watched, so a double click on it inserts nothing.
    for (QToolButton* botao : {btQuadrinho, btBalao, btTexto, btImagem})
        botao->installEventFilter(this);
    Marca(btCursor);
}

bool TBarraEdicaoControles::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* botao = qobject_cast<QToolButton*>(objeto);
    // A disabled button is left to the base class, so its right press opens no picker and its
    // double click inserts nothing.
    if (botao && botao->isEnabled()) {
        if (evento->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton
            && (botao == btBalao || botao == btQuadrinho)) {
            SelecionaFormato(botao == btQuadrinho);
            return true;
        }
        // The double click still reaches the button: its second click then runs the tool's action,
        // which sees the flag and goes back to the cursor.
        if (evento->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
            InsereComDuploClique();
    }
    return TBarraFerramentaEditor::eventFilter(objeto, evento);
}

void TBarraEdicaoControles::InsereComDuploClique()
{
    // The flag goes up before the insertion, so code run by InsereComponente already sees it. It
    // is raised even without a controller.
    FInseridoDuploClique = true;
    if (Controlador())
        Controlador()->InsereComponente();
}

void TBarraEdicaoControles::SelecionaFormato(bool quadrinho)
{
    if (!m_escolha)
        return;
    // The picker works on a copy, and the field changes only after a confirmed choice.
    int valor = quadrinho ? FFormatoQuadrinho : FFormatoBalao;
    if (!m_escolha->EscolheFormato(quadrinho, valor))
        return;
    QToolButton* botao = quadrinho ? btQuadrinho : btBalao;
    if (quadrinho) {
        FFormatoQuadrinho = valor;
        botao->setIcon(IconeGlifo(ImagemBotaoQuadrinho(valor)));
    } else {
        FFormatoBalao = valor;
        botao->setIcon(IconeGlifo(ImagemBotaoBalao(valor)));
    }
    // The click comes after the shape is stored, so the tool's action finds the new one.
    botao->click();
}

void TBarraEdicaoControles::Marca(QToolButton* botao)
{
    // Pressing from outside only shows the tool: the controller or the surface already chose it.
    if (!botao)
        return;
    // Qt ignores setChecked on a button that is not checkable, so this must come first.
    botao->setCheckable(true);
    botao->setChecked(true);
}

void TBarraEdicaoControles::Pressiona(TFerramentaSelecionada ferramenta)
{
    QToolButton* alvo = nullptr;
    switch (ferramenta) {
    case feCursor: alvo = btCursor; break;
    case feBalao: alvo = btBalao; break;
    case feQuadrinho: alvo = btQuadrinho; break;
    case feTexto: alvo = btTexto; break;
    case feImagem: alvo = btImagem; break;
    default: return;
    }
    // Moving from balloon to text releases btBalao and then presses btTexto. The null test lets
    // this run before CriaBotoes has made the buttons.
    for (QToolButton* b : {btCursor, btBalao, btQuadrinho, btTexto, btImagem})
        if (b && b != alvo)
            b->setChecked(false);
    Marca(alvo);
}

void TBarraEdicaoControles::PressionaCursor() { Pressiona(feCursor); }
void TBarraEdicaoControles::PressionaBalao() { Pressiona(feBalao); }
void TBarraEdicaoControles::PressionaQuadrinho() { Pressiona(feQuadrinho); }
void TBarraEdicaoControles::PressionaTexto() { Pressiona(feTexto); }
void TBarraEdicaoControles::PressionaImagem() { Pressiona(feImagem); }
