/*
 * Edits a text mould: its lines, font, alignment, spacing and, where UsaTamanhoAutomatico allows
 * it, automatic size. ControlesParaMolde and MoldeParaControles carry the values in the two
 * directions through the forwarders at the end, and the change handlers call the first and then
 * refresh the preview. While the controls are being filled m_controlesVivos is false, because some
 * of them signal changes made by code too and a partly filled dialog would overwrite the mould.
 * Automatic size breaks the one-way flow: ControlesParaMolde computes it last and puts it back
 * into the size edits.
 */
#include "editor/dialogos/TfrmConfiguraTexto.h"
#include "editor/dialogos/TAmostraCor.h"
#include "editor/dialogos/TextosComponentes.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/componentes/TTexto.h"
#include "model/comum/Textos.h"
#include "platform/Fontes.h"
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

// Spaces around the number are accepted, but the rest must be a whole number of at least 1: " 12 "
// gives 12, while an empty text, "0", "-3", "10.5", "12pt" or a number too large for an int gives
// no value. There is no other upper limit.
std::optional<int> LeTamanhoFonte(const QString& texto)
{
    bool ok = false;
    const int tamanho = texto.trimmed().toInt(&ok);
    if (!ok || tamanho < 1)
        return std::nullopt;
    return tamanho;
}

namespace {
// Makes a 25 pixel square button that takes over the glyph. Callers place neighbours 26 pixels
// apart (12, 38, 64), which leaves one pixel between them.
QToolButton* CriaBotaoFerramenta(QWidget* pai, const char* nome, std::unique_ptr<TBitmap> glifo, int x, int y)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(IconeGlifo(std::move(glifo)));
    // The pressed state is the stored value: the alignment groups are read through checkedId and
    // the style buttons through isChecked.
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setGeometry(x, y, 25, 25);
    return b;
}

TLabeledNumericLeveledEdit* CriaEditInteiro(QWidget* pai, const char* nome, int x, int y)
{
    auto* e = new TLabeledNumericLeveledEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetSinal(true);
    e->setGeometry(x, y, 80, 21);
    return e;
}
} // namespace

TfrmConfiguraTexto::TfrmConfiguraTexto(QWidget* dono)
    : TfrmConfiguraComponente(dono)
{
    tsTexto = new QWidget;
    tsTexto->setObjectName(QStringLiteral("tsTexto"));
    qrControlePagina->insertTab(0, tsTexto, QString());

    lbTexto = new QLabel(tsTexto);
    lbTexto->setGeometry(12, 6, 200, 16);
    meTexto = new TVinhetariumMemo(tsTexto);
    meTexto->setObjectName(QStringLiteral("meTexto"));
    // Without wrapping, a line on screen is a line of the stored text, since ControlesParaMolde
    // splits only at typed line breaks.
    meTexto->setLineWrapMode(QPlainTextEdit::NoWrap);
    meTexto->setGeometry(12, 24, 320, 90);
    lbTexto->setBuddy(meTexto);

    btAlinharHorizontalEsquerda = CriaBotaoFerramenta(
        tsTexto, "btAlinharHorizontalEsquerda", BibliotecaImagens().ImagemAlinharEsquerda(), 12, 120);
    btAlinharHorizontalCentralizado = CriaBotaoFerramenta(
        tsTexto, "btAlinharHorizontalCentralizado", BibliotecaImagens().ImagemCentralizar(), 38, 120);
    btAlinharHorizontalDireita = CriaBotaoFerramenta(
        tsTexto, "btAlinharHorizontalDireita", BibliotecaImagens().ImagemAlinharDireita(), 64, 120);
    btAlinharVerticalAcima
        = CriaBotaoFerramenta(tsTexto, "btAlinharVerticalAcima", BibliotecaImagens().ImagemAlinharAcima(), 100, 120);
    btAlinharVerticalCentro = CriaBotaoFerramenta(
        tsTexto, "btAlinharVerticalCentro", BibliotecaImagens().ImagemAlinharCentroVertical(), 126, 120);
    btAlinharVerticalAbaixo
        = CriaBotaoFerramenta(tsTexto, "btAlinharVerticalAbaixo", BibliotecaImagens().ImagemAlinharAbaixo(), 152, 120);
    btNegrito = CriaBotaoFerramenta(tsTexto, "btNegrito", BibliotecaImagens().ImagemNegrito(), 188, 120);
    btItalico = CriaBotaoFerramenta(tsTexto, "btItalico", BibliotecaImagens().ImagemItalico(), 214, 120);
    btSublinhado = CriaBotaoFerramenta(tsTexto, "btSublinhado", BibliotecaImagens().ImagemSublinhado(), 240, 120);
    // Each button's id is the text's own alignment code, which puts the centre last (0 left or top,
    // 1 right or bottom, 2 centred), not the buttons' order on screen.
    grupoHorizontal = new QButtonGroup(this);
    grupoHorizontal->addButton(btAlinharHorizontalEsquerda, TTexto::AlinhaEsquerda);
    grupoHorizontal->addButton(btAlinharHorizontalCentralizado, TTexto::AlinhaCentro);
    grupoHorizontal->addButton(btAlinharHorizontalDireita, TTexto::AlinhaDireita);
    // A button group is exclusive by default. The separate group keeps the vertical choice from
    // releasing the horizontal one.
    grupoVertical = new QButtonGroup(this);
    grupoVertical->addButton(btAlinharVerticalAcima, TTexto::AlinhaTopo);
    grupoVertical->addButton(btAlinharVerticalCentro, TTexto::AlinhaMeio);
    grupoVertical->addButton(btAlinharVerticalAbaixo, TTexto::AlinhaBaixo);

    lbNomeFonte = new QLabel(tsTexto);
    lbNomeFonte->setGeometry(12, 152, 180, 16);
    cbNomeFonte = new QComboBox(tsTexto);
    cbNomeFonte->setObjectName(QStringLiteral("cbNomeFonte"));
    cbNomeFonte->setGeometry(12, 170, 180, 22);
    lbNomeFonte->setBuddy(cbNomeFonte);
    lbTamanhoFonte = new QLabel(tsTexto);
    lbTamanhoFonte->setGeometry(200, 152, 60, 16);
    cbTamanhoFonte = new QComboBox(tsTexto);
    cbTamanhoFonte->setObjectName(QStringLiteral("cbTamanhoFonte"));
    // The list only suggests sizes; others can be typed, and LeTamanhoFonte decides whether they
    // count.
    cbTamanhoFonte->setEditable(true);
    cbTamanhoFonte->setGeometry(200, 170, 60, 22);
    lbTamanhoFonte->setBuddy(cbTamanhoFonte);
    gbCorFonte = new QGroupBox(tsTexto);
    gbCorFonte->setObjectName(QStringLiteral("gbCorFonte"));
    gbCorFonte->setGeometry(268, 146, 64, 48);
    shCorFonte = new TAmostraCor(gbCorFonte);
    shCorFonte->setObjectName(QStringLiteral("shCorFonte"));
    shCorFonte->setGeometry(8, 20, 48, 20);
    acCorFonte = new QAction(this);
    acCorFonte->setObjectName(QStringLiteral("acCorFonte"));
    addAction(acCorFonte);

    gbEspacamento = new QGroupBox(tsTexto);
    gbEspacamento->setObjectName(QStringLiteral("gbEspacamento"));
    gbEspacamento->setGeometry(12, 200, 320, 64);
    edHorizontal = CriaEditInteiro(gbEspacamento, "edHorizontal", 12, 34);
    edVertical = CriaEditInteiro(gbEspacamento, "edVertical", 116, 34);
    edLinhas = CriaEditInteiro(gbEspacamento, "edLinhas", 220, 34);

    // Sits on the base's position tab, with the size edits it controls, and not on the text tab.
    chTamanhoAutomatico = new QCheckBox(tsPosicao);
    chTamanhoAutomatico->setObjectName(QStringLiteral("chTamanhoAutomatico"));
    chTamanhoAutomatico->setGeometry(120, 176, 200, 20);

    // textChanged is also sent by setPlainText, so it fires while MoldeParaControles fills the
    // memo; ControleAlterado ignores it then.
    connect(meTexto, &QPlainTextEdit::textChanged, this, [this] { ControleAlterado(); });
    for (QButtonGroup* g : {grupoHorizontal, grupoVertical})
        connect(g, &QButtonGroup::idClicked, this, [this] { ControleAlterado(); });
    for (QToolButton* b : {btNegrito, btItalico, btSublinhado})
        connect(b, &QToolButton::clicked, this, [this] { ControleAlterado(); });
    connect(cbNomeFonte, &QComboBox::activated, this, [this] { ControleAlterado(); });
    connect(cbTamanhoFonte, &QComboBox::activated, this, [this] { ControleAlterado(); });
    // Typed sizes are taken on Enter or on leaving the box, so the 1 typed on the way to 14 is not
    // applied.
    connect(cbTamanhoFonte->lineEdit(), &QLineEdit::editingFinished, this, [this] { ControleAlterado(); });
    // Needs a handler of its own, because switching automatic size can change the width and height
    // as well.
    connect(chTamanhoAutomatico, &QCheckBox::clicked, this, [this] { chTamanhoAutomaticoClick(); });
    connect(acCorFonte, &QAction::triggered, this, [this] { acCorFonteExecute(); });
    connect(shCorFonte, &TAmostraCor::Pressionada, this, [this] { acCorFonteExecute(); });
    for (QWidget* e :
        {static_cast<QWidget*>(edHorizontal), static_cast<QWidget*>(edVertical), static_cast<QWidget*>(edLinhas)})
        LigaSaida(e);
}

void TfrmConfiguraTexto::FormCreate()
{
    TfrmConfiguraComponente::FormCreate();
    gbCor->hide();
    cbNomeFonte->addItems(FontesDisponiveis());
    // Marks where the installed fonts end. MostraNomeFonte removes only entries beyond this count,
    // so nothing else may be added to the box before this line.
    m_fontesInstaladas = cbNomeFonte->count();
    cbTamanhoFonte->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("9"),
        QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"),
        QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
        QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")});
}

std::unique_ptr<TComponentePagina> TfrmConfiguraTexto::CriaMolde()
{
    return std::make_unique<TTexto>();
}

void TfrmConfiguraTexto::DefineTextos()
{
    TfrmConfiguraComponente::DefineTextos();
    DefineTitulo(Textos::TituloPropriedadesTexto);
    gbCorFonte->setTitle(Textos::GrupoCorFonte);
    qrControlePagina->setTabText(qrControlePagina->indexOf(tsTexto), Textos::AbaTexto);
    acCorFonte->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
    btAlinharHorizontalEsquerda->setToolTip(Textos::DicaAlinharEsquerda);
    btAlinharHorizontalCentralizado->setToolTip(Textos::DicaCentralizar);
    btAlinharHorizontalDireita->setToolTip(Textos::DicaAlinharDireita);
    btAlinharVerticalAcima->setToolTip(Textos::DicaAlinharAcima);
    btAlinharVerticalCentro->setToolTip(Textos::DicaAlinharCentralizado);
    btAlinharVerticalAbaixo->setToolTip(Textos::DicaAlinharAbaixo);
    btNegrito->setToolTip(Textos::DicaNegrito);
    btItalico->setToolTip(Textos::DicaItalico);
    btSublinhado->setToolTip(Textos::DicaSublinhado);
    lbTexto->setText(Textos::RotuloTexto);
    lbNomeFonte->setText(Textos::RotuloNomeFonte);
    lbTamanhoFonte->setText(Textos::RotuloTamanho);
    gbEspacamento->setTitle(Textos::GrupoEspacamento);
    edHorizontal->EditLabel()->DefineTexto(Textos::RotuloHorizontal);
    edVertical->EditLabel()->DefineTexto(Textos::RotuloVertical);
    edLinhas->EditLabel()->DefineTexto(Textos::RotuloEntreLinhas);
    chTamanhoAutomatico->setText(Textos::LegendaTamanhoAutomatico);
}

void TfrmConfiguraTexto::Prepara()
{
    qrControlePagina->setCurrentWidget(tsTexto);
    // The memo's page is made current first, so the focus goes to a page that is showing.
    meTexto->setFocus();
    TfrmConfiguraComponente::Prepara();
}

void TfrmConfiguraTexto::ControleAlterado()
{
    // Both flags are tested: m_controlesVivos covers the filling done in this class and
    // m_carregando the base's. A write at that moment would read controls not filled yet and
    // replace mould values still waiting to be shown.
    if (!m_controlesVivos || m_carregando)
        return;
    ControlesParaMolde();
    AtualizaPrevia();
}

void TfrmConfiguraTexto::chTamanhoAutomaticoClick()
{
    if (!m_controlesVivos || m_carregando)
        return;
    // This already passes the box's new state to the mould, and on a tick it also adjusts the
    // size.
    ControlesParaMolde();
    if (UsaTamanhoAutomatico() && !chTamanhoAutomatico->isChecked()) {
        // Cleared: the text keeps the size automatic sizing gives what the dialog holds now.
        auto& texto = static_cast<TTexto&>(Molde());
        // ControlesParaMolde has just switched automatic size off, so it goes on once more with
        // the current text and font, then off again, leaving the size it gave as a fixed one.
        texto.SetTamanhoAutomatico(true);
        texto.SetTamanhoAutomatico(false);
    }
    // After clearing the box, ControlesParaMolde did not update the size edits, so they are
    // refreshed from the mould here.
    MoldeParaControles();
    AtualizaPrevia();
}

void TfrmConfiguraTexto::acCorFonteExecute()
{
    // No loading test is needed: this runs from a press on the swatch or the shortcut, not from
    // filling the controls.
    EscolheCorAmostra(*shCorFonte);
    ControlesParaMolde();
    AtualizaPrevia();
}

void TfrmConfiguraTexto::ControlesParaMolde()
{
    // The base goes first, because the automatic size at the end must replace the width and height
    // it takes from the edits.
    TfrmConfiguraComponente::ControlesParaMolde();
    // With no button down the id is -1, and the mould keeps its alignment. The vertical group
    // works the same way.
    if (grupoHorizontal->checkedId() >= 0)
        SetAlinhamentoHorizontal(grupoHorizontal->checkedId());
    if (grupoVertical->checkedId() >= 0)
        SetAlinhamentoVertical(grupoVertical->checkedId());
    // Starts from zero so that a released button clears its bit: bold up and italic down gives
    // fsItalic, plus strike-out if the mould had it.
    TFontStyles estilo = 0;
    if (btNegrito->isChecked())
        estilo |= fsBold;
    if (btItalico->isChecked())
        estilo |= fsItalic;
    if (btSublinhado->isChecked())
        estilo |= fsUnderline;
    // Strike-out has no button here; it is kept as the mould had it.
    SetEstiloFonte(estilo | (GetEstiloFonte() & fsStrikeOut));
    // The box lists plain family names; the face as the author set it stays unless another one is chosen.
    const QString fonte = cbNomeFonte->currentText();
    // Case is ignored, as in MostraNomeFonte: a mould holding "arial" matches the entry "Arial"
    // and is not rewritten. An empty text means no entry is chosen, and the face stays.
    if (!fonte.isEmpty() && fonte.compare(GetNomeFonte(), Qt::CaseInsensitive) != 0)
        SetNomeFonte(fonte);
    // A size that is not a whole number of at least 1 is refused: the box shows the size kept.
    if (const std::optional<int> tamanho = LeTamanhoFonte(cbTamanhoFonte->currentText()))
        SetTamanhoFonte(*tamanho);
    else
        cbTamanhoFonte->setEditText(QString::number(GetTamanhoFonte()));
    SetEspacamentoHorizontal(edHorizontal->Valor());
    SetEspacamentoVertical(edVertical->Valor());
    SetCorFonte(shCorFonte->Cor());
    const QString texto = meTexto->toPlainText();
    // Splitting an empty string would give one empty line, so an empty memo is passed as no lines
    // at all. "A", a break and "B" give two lines; a break at the end gives a last empty line.
    SetTexto(texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n')));
    SetEspacamentoLinha(edLinhas->Valor());
    if (UsaTamanhoAutomatico()) {
        // From here to the end of the block texto is the mould and hides the string of the same
        // name above.
        auto& texto = static_cast<TTexto&>(Molde());
        // Stored before the test below, so the test follows the box as it is now.
        texto.SetTamanhoAutomatico(chTamanhoAutomatico->isChecked());
        if (texto.GetTamanhoAutomatico()) {
            // The size follows everything set above (the line spacing too), and the size edits show it.
            texto.AjustaTamanho();
            // Without this the edits would keep the size from before, and the base would write it
            // to the mould on the next call.
            edLargura->SetValor(texto.GetLarguraUnidade());
            edAltura->SetValor(texto.GetAlturaUnidade());
        }
    }
}

void TfrmConfiguraTexto::MoldeParaControles()
{
    // Lowered before the first control is touched, and raised again on both ways out.
    m_controlesVivos = false;
    try {
        // Under automatic size the size edits show the size the text takes, not one left from before.
        if (UsaTamanhoAutomatico()) {
            auto& texto = static_cast<TTexto&>(Molde());
            // Has to happen before the base call, which fills the size edits from the mould.
            if (texto.GetTamanhoAutomatico())
                texto.AjustaTamanho();
        }
        TfrmConfiguraComponente::MoldeParaControles();
        // An alignment code that has no button gives null, and the group keeps its current button.
        if (QAbstractButton* b = grupoHorizontal->button(GetAlinhamentoHorizontal()))
            b->setChecked(true);
        if (QAbstractButton* b = grupoVertical->button(GetAlinhamentoVertical()))
            b->setChecked(true);
        const TFontStyles estilo = GetEstiloFonte();
        btNegrito->setChecked(estilo & fsBold);
        btItalico->setChecked(estilo & fsItalic);
        btSublinhado->setChecked(estilo & fsUnderline);
        MostraNomeFonte(GetNomeFonte());
        // Set as text and not by index, so a size missing from the list, such as 13, is shown too.
        cbTamanhoFonte->setEditText(QString::number(GetTamanhoFonte()));
        edHorizontal->SetValor(GetEspacamentoHorizontal());
        edVertical->SetValor(GetEspacamentoVertical());
        edLinhas->SetValor(GetEspacamentoLinha());
        shCorFonte->SetCor(GetCorFonte());
        // This sends textChanged while chTamanhoAutomatico still shows its earlier state; only the
        // lowered flag keeps that state from being written into the mould.
        meTexto->setPlainText(GetTexto().join(QLatin1Char('\n')));
        if (UsaTamanhoAutomatico())
            chTamanhoAutomatico->setChecked(static_cast<TTexto&>(Molde()).GetTamanhoAutomatico());
    } catch (...) {
        // An exception must not leave the flag down, or ControleAlterado would ignore every later
        // change.
        m_controlesVivos = true;
        throw;
    }
    m_controlesVivos = true;
}

void TfrmConfiguraTexto::MostraNomeFonte(const QString& nome)
{
    // A face not installed here (a book made elsewhere) is listed after the installed ones while its
    // component is open, so the box shows it and OK keeps it.
    while (cbNomeFonte->count() > m_fontesInstaladas)
        cbNomeFonte->removeItem(cbNomeFonte->count() - 1);
    // MatchFixedString compares the whole name without regard to case.
    int indice = cbNomeFonte->findText(nome, Qt::MatchFixedString);
    if (indice < 0 && !nome.isEmpty()) {
        // With 40 installed fonts the extra name takes index 40. The next call removes it before
        // looking up another name, so at most one such entry is listed.
        cbNomeFonte->addItem(nome);
        indice = cbNomeFonte->count() - 1;
    }
    // An empty name gives -1, which shows no font; ControlesParaMolde then reads an empty text and
    // leaves the face alone.
    cbNomeFonte->setCurrentIndex(indice);
}

// --- forwarders to the text ---

#define VH_TEXTO static_cast<TTexto&>(Molde())
void TfrmConfiguraTexto::SetAlinhamentoHorizontal(int indice)
{
    // The value is the id of the pressed button, so the ids given in the constructor must stay the
    // text's own codes.
    VH_TEXTO.SetAlinhamentoHorizontal(indice);
}
void TfrmConfiguraTexto::SetAlinhamentoVertical(int indice)
{
    VH_TEXTO.SetAlinhamentoVertical(indice);
}
void TfrmConfiguraTexto::SetEstiloFonte(TFontStyles estilo)
{
    VH_TEXTO.SetEstiloFonte(estilo);
}
void TfrmConfiguraTexto::SetNomeFonte(const QString& nome)
{
    VH_TEXTO.SetNomeFonte(nome);
}
void TfrmConfiguraTexto::SetTamanhoFonte(int tamanho)
{
    VH_TEXTO.SetTamanhoFonte(tamanho);
}
void TfrmConfiguraTexto::SetEspacamentoHorizontal(int valor)
{
    VH_TEXTO.SetEspacamentoHorizontal(valor);
}
void TfrmConfiguraTexto::SetEspacamentoVertical(int valor)
{
    VH_TEXTO.SetEspacamentoVertical(valor);
}
void TfrmConfiguraTexto::SetCorFonte(TColor cor)
{
    VH_TEXTO.SetCorFonte(cor);
}
void TfrmConfiguraTexto::SetTexto(const QStringList& linhas)
{
    // One entry for each line, without the line breaks; an empty list stands for no text.
    VH_TEXTO.SetTexto(linhas);
}
void TfrmConfiguraTexto::SetEspacamentoLinha(int valor)
{
    VH_TEXTO.SetEspacamentoLinha(valor);
}
int TfrmConfiguraTexto::GetAlinhamentoHorizontal() const
{
    return VH_TEXTO.GetAlinhamentoHorizontal();
}
int TfrmConfiguraTexto::GetAlinhamentoVertical() const
{
    return VH_TEXTO.GetAlinhamentoVertical();
}
TFontStyles TfrmConfiguraTexto::GetEstiloFonte() const
{
    // Used in both directions: ControlesParaMolde reads the strike-out bit from here before it
    // sets the style.
    return VH_TEXTO.GetEstiloFonte();
}
QString TfrmConfiguraTexto::GetNomeFonte() const
{
    // Besides filling the box, this is what ControlesParaMolde compares the chosen name with
    // before replacing the face.
    return VH_TEXTO.GetNomeFonte();
}
int TfrmConfiguraTexto::GetTamanhoFonte() const
{
    // Also supplies the number put back in the box when a typed size is refused.
    return VH_TEXTO.GetTamanhoFonte();
}
int TfrmConfiguraTexto::GetEspacamentoHorizontal() const
{
    return VH_TEXTO.GetEspacamentoHorizontal();
}
int TfrmConfiguraTexto::GetEspacamentoVertical() const
{
    return VH_TEXTO.GetEspacamentoVertical();
}
TColor TfrmConfiguraTexto::GetCorFonte() const
{
    return VH_TEXTO.GetCorFonte();
}
QStringList TfrmConfiguraTexto::GetTexto() const
{
    // MoldeParaControles joins these lines with line breaks for the memo, the reverse of the split
    // in ControlesParaMolde.
    return VH_TEXTO.GetTexto();
}
int TfrmConfiguraTexto::GetEspacamentoLinha() const
{
    return VH_TEXTO.GetEspacamentoLinha();
}
#undef VH_TEXTO
