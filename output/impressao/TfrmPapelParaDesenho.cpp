/*
 * Gathers margins and a copy count for a sheet of drawing paper and passes them to the preview
 * form, which prints or previews it. Executa brings the edits in line with the margin checkbox and
 * runs the window; OK limits the copies, sets them on the form's engine and then starts the sheet.
 * The window closes from btOkClick through done, so a failure leaves the entered values in place
 * for another attempt.
 */
#include "TfrmPapelParaDesenho.h"
#include "TAlvoImpressao.h"
#include "kit/janelas/DonoJanela.h"
#include "TServicosImpressao.h"
#include "TextosImpressao.h"
#include "TfrmPreviaImpressao.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/dialogos/DesligaDialogo.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include "platform/ExcecoesPlataforma.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <algorithm>

TfrmPapelParaDesenho::TfrmPapelParaDesenho(QWidget* dono, TServicosImpressao& servicos)
    : TVinhetariumFormDialogoConfirmacao(dono)
    , m_servicos(servicos)
{
    setObjectName(QStringLiteral("frmPapelParaDesenho"));
    QWidget* p = pnPrincipal;
    gbMargens = new TVinhetariumGroupBox(p);
    gbMargens->setObjectName(QStringLiteral("gbMargens"));
    gbMargens->setGeometry(12, 16, 276, 128);
    // The check box stands on the group's top edge, where a caption would be.
    chUsarMargens = new TVinhetariumCheckBox(p);
    chUsarMargens->setObjectName(QStringLiteral("chUsarMargens"));
    chUsarMargens->setText(TextosImpressao::UsarMargem);
    chUsarMargens->setChecked(true);
    chUsarMargens->setGeometry(22, 7, 170, 19);
    // The box spans 7 to 26 and the group starts at 16, so the group's top edge runs behind it;
    // the filled background keeps that line from crossing the text.
    chUsarMargens->setAutoFillBackground(true);
    chUsarMargens->raise();

    // Builds one margin edit with two decimals, steps of 1 and a starting value of 1. The edits
    // stand in two columns, at 14 and 150, and two rows, at 40 and 92.
    auto margem = [this](const char* nome, const QString& rotulo, int x, int y) {
        auto* ed = new TVinhetariumLabeledFloatSpinEdit(gbMargens);
        ed->setObjectName(QLatin1String(nome));
        ed->SetTamanhoDecimal(2);
        ed->SetSinal(true);
        ed->Incremento = 1;
        ed->ValorMaximo = 100;
        ed->SetValor(1);
        ed->setGeometry(x, y, 100, 22);
        ed->EditLabel()->DefineTexto(rotulo);
        return ed;
    };
    edMargemEsquerda = margem("edMargemEsquerda", TextosImpressao::MargemEsquerda, 14, 40);
    edMargemInferior = margem("edMargemInferior", TextosImpressao::MargemInferior, 150, 40);
    edMargemSuperior = margem("edMargemSuperior", TextosImpressao::MargemSuperior, 14, 92);
    edMargemDireita = margem("edMargemDireita", TextosImpressao::MargemDireita, 150, 92);

    edNumeroCopias = new TVinhetariumLabeledNumericSpinEdit(p);
    edNumeroCopias->setObjectName(QStringLiteral("edNumeroCopias"));
    edNumeroCopias->SetSinal(false);
    edNumeroCopias->SetValorMinimo(CopiasMinimo);
    edNumeroCopias->SetValorMaximo(CopiasMaximo);
    edNumeroCopias->SetUtilizarIntervalo(true);
    edNumeroCopias->SetValor(1);
    // The steps stop at the limits; a count typed past them is brought back when the edit is left, so
    // the edit shows the copies that print.
    connect(edNumeroCopias->Edit(), &QLineEdit::editingFinished, this, &TfrmPapelParaDesenho::LimitaCopias);
    edNumeroCopias->setGeometry(26, 172, 100, 22);
    edNumeroCopias->EditLabel()->DefineTexto(TextosImpressao::NumeroCopias);
    chVerPrevia = new TVinhetariumCheckBox(p);
    chVerPrevia->setObjectName(QStringLiteral("chVerPrevia"));
    chVerPrevia->setText(TextosImpressao::Previa);
    chVerPrevia->setChecked(true);
    chVerPrevia->setGeometry(162, 174, 110, 19);

    btImprimir = CriaBotaoRodape(pnRodape, "btImprimir", TextosImpressao::Configurar, BibliotecaImagens().ImagemImpressora());
    LayoutRodape()->insertWidget(0, btImprimir);

    // Drops the click connections the base made from OK to this window, so that OK does not close
    // it before the printing has run.
    disconnect(btOk, &QPushButton::clicked, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, &TfrmPapelParaDesenho::btOkClick);
    connect(btImprimir, &QPushButton::clicked, this, &TfrmPapelParaDesenho::btImprimirClick);
    // Connected after the box was first checked, so that check did not reach HabilitaMargens;
    // Executa calls it once to set the starting state.
    connect(chUsarMargens, &QCheckBox::toggled, this, &TfrmPapelParaDesenho::HabilitaMargens);

    DefineTitulo(TextosImpressao::TituloPapel);
    // Wider than the 290 of old: the title must show whole in the own title bar.
    pnPrincipal->setMinimumSize(300, 206);
    resize(290 + 2 * BorderWidth(), 206 + 20 + 48 + 22 + 2 * BorderWidth());
}

TfrmPapelParaDesenho::~TfrmPapelParaDesenho()
{
    // The copies field, focused while the dialog goes, would report its editing finished to it.
    DesligaDialogo(*this);
}

// Fits the window again once the base set-up is done, so the size reflects its changes.
void TfrmPapelParaDesenho::Configura()
{
    TVinhetariumFormDialogoConfirmacao::Configura();
    adjustSize();
}

// Only enables or disables the four edits; the margins typed in them are kept and return when the
// box is checked again.
void TfrmPapelParaDesenho::HabilitaMargens()
{
    const bool usa = chUsarMargens->isChecked();
    for (auto* ed : { edMargemEsquerda, edMargemInferior, edMargemSuperior, edMargemDireita })
        ed->setEnabled(usa);
}

bool TfrmPapelParaDesenho::Executa()
{
    HabilitaMargens();
    edNumeroCopias->setEnabled(true);
    return m_servicos.Executa(*this) == mrOk;
}

// Serves both the edit's editingFinished signal, which ignores the result, and btOkClick, which
// prints with it. A typed 12000 becomes 9999 and 0 becomes 1.
int TfrmPapelParaDesenho::LimitaCopias()
{
    const int copias = std::clamp(edNumeroCopias->Valor(), CopiasMinimo, CopiasMaximo);
    // The test for empty text fills a blank edit even if its value already equals the clamped
    // count; otherwise the edit is rewritten only when the number changes.
    if (edNumeroCopias->Valor() != copias || edNumeroCopias->Text().isEmpty())
        edNumeroCopias->SetValor(copias);
    return copias;
}

void TfrmPapelParaDesenho::btOkClick()
{
    try {
        TfrmPreviaImpressao previa(nullptr, m_servicos);
        AssociaDono(previa, this);
        // The copies go to the engine before the sheet starts, since they are not among the
        // arguments of the call below. Limiting again here covers a count whose edit has not been
        // left yet.
        previa.Motor().Copias = LimitaCopias();
        // The margins go in as left, right, top, bottom, which is not the order in which the edits
        // are created. They are passed even when margins are off; the flag before them tells the
        // two cases apart.
        const bool completo = previa.ImprimePapelParaDesenho(!chVerPrevia->isChecked(), chUsarMargens->isChecked(),
            edMargemEsquerda->Valor(), edMargemDireita->Valor(), edMargemSuperior->Valor(), edMargemInferior->Valor());
        // A file stopped by Cancel was not written: the dialog stays for another try.
        if (!completo && !m_servicos.Alvo().Arquivo().isEmpty())
            return;
    } catch (const Exception& e) {
        m_servicos.Erro(e.Message());
        return;
    } catch (const std::exception& e) {
        m_servicos.Erro(TextoExcecao(e));
        return;
    }
    done(mrOk);
}

void TfrmPapelParaDesenho::btImprimirClick()
{
    m_servicos.ConfiguraPapel(this);
}
