/*
 * Builds the row of font controls and carries values both ways between them and the controller. A
 * user's change goes from a control's signal to a handler, which reads the controls back through
 * the Get methods and passes the result on; CarregaFonte and DefineAlinhamento work the other way
 * and show given values. The controls themselves hold the state, except for the colour, which is
 * kept in FCorFonte because its button can only picture it. CriaBotoes must have run before values
 * are loaded or read, since those methods use the controls without a null test.
 */
#include "TfrmEdicaoFontes.h"
#include "editor/controlador/TControlador.h"
#include "editor/controlador/TInteracaoUsuario.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Textos.h"
#include "platform/Fontes.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

TfrmEdicaoFontes::TfrmEdicaoFontes(TFonteAcoes acoes, QWidget* dono)
    : TBarraFerramentaEditor(std::move(acoes), dono)
{
    Prepara("frmEdicaoFontes", Textos::TituloFormatacao, 1);
    BotoesAgrupados = true;
}

QStringList TfrmEdicaoFontes::TamanhosFonte()
{
    return {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
        QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"),
        QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
        QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
}

int TfrmEdicaoFontes::TamanhoDoTexto(const QString& texto)
{
    // toInt sets ok to false for empty text and for fractions, so " 12 " gives 12 while "", "abc"
    // and "10.5" give 0. "0" and "-3" do convert, and the range test turns them into 0 as well.
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    // A size below 1 would make a font with no height: refused like a text that is not a number.
    return ok && valor >= 1 ? valor : 0;
}

void TfrmEdicaoFontes::CriaBotoes()
{
    const TBibliotecaImagens& b = BibliotecaImagens();
    // The strip of this bar has no border and no bevels.
    PainelBotoes()->SetChanfroExterno(chNenhum);

    cbNomeFonte = new QComboBox(this);
    cbNomeFonte->setObjectName(QStringLiteral("cbNomeFonte"));
    // Editable, so that CarregaFonte can show a font name that is not in the list; a fixed combo
    // box ignores setCurrentText for a text it does not offer.
    cbNomeFonte->setEditable(true);
    cbNomeFonte->lineEdit()->setMaxLength(255);
    cbNomeFonte->addItems(FontesDisponiveis());
    cbNomeFonte->setCurrentText(QStringLiteral("Arial"));
    cbNomeFonte->setFixedSize(145, AlturaBotao());
    cbNomeFonte->setInsertPolicy(QComboBox::NoInsert);
    // activated is emitted for the user's choice only, so the setCurrentText calls in CarregaFonte
    // do not send a font just shown back to the selection.
    connect(cbNomeFonte, &QComboBox::activated, this, [this] { cbNomeFonteSelect(); });
    AdicionaControle(cbNomeFonte);

    cbTamanhoFonte = new QComboBox(this);
    cbTamanhoFonte->setObjectName(QStringLiteral("cbTamanhoFonte"));
    cbTamanhoFonte->setEditable(true);
    // Room for every size a text can have (up to 1638), so a 120-point text shows 120, not 12.
    cbTamanhoFonte->lineEdit()->setMaxLength(4);
    cbTamanhoFonte->addItems(TamanhosFonte());
    cbTamanhoFonte->setCurrentText(QStringLiteral("8"));
    cbTamanhoFonte->setFixedSize(41, AlturaBotao());
    cbTamanhoFonte->setInsertPolicy(QComboBox::NoInsert);
    // Enter is handled by us (applied once), not by the combo's own insertion.
    // Typed keys reach the box first, which hands them to its line edit past every filter, so both are
    // watched.
    cbTamanhoFonte->installEventFilter(this);
    cbTamanhoFonte->lineEdit()->installEventFilter(this);
    connect(cbTamanhoFonte, &QComboBox::activated, this, [this] { cbTamanhoFonteSelect(); });
    AdicionaControle(cbTamanhoFonte);
    AdicionaSeparador();

    // The three style buttons have group numbers of their own (2, 3 and 4), as bold, italic and
    // underline combine freely. They share one handler, which reads all three again and so needs
    // no word of which was clicked.
    auto estilo = [this](std::unique_ptr<TBitmap> g, const QString& dica, int grupo, const char* nome) {
        QToolButton* botao = AdicionaBotaoEvento(g.get(), dica, true, grupo, [this] { btNegritoClick(); });
        botao->setObjectName(QLatin1String(nome));
        return botao;
    };
    btNegrito = estilo(b.ImagemNegrito(), Textos::DicaNegrito, 2, "btNegrito");
    btItalico = estilo(b.ImagemItalico(), Textos::DicaItalico, 3, "btItalico");
    btSublinhado = estilo(b.ImagemSublinhado(), Textos::DicaSublinhado, 4, "btSublinhado");
    AdicionaSeparador();

    // The alignment buttons share group 1, since one alignment excludes the others. Here too a
    // single handler finds the pressed button through GetAlinhamento.
    auto alinhamento = [this](std::unique_ptr<TBitmap> g, const QString& dica, const char* nome) {
        QToolButton* botao = AdicionaBotaoEvento(g.get(), dica, false, 1, [this] { btAlinhamentoClick(); });
        botao->setObjectName(QLatin1String(nome));
        return botao;
    };
    btAlinharEsquerda = alinhamento(b.ImagemAlinharEsquerda(), Textos::DicaAlinharEsquerda, "btAlinharEsquerda");
    btCentralizar = alinhamento(b.ImagemCentralizar(), Textos::DicaCentralizar, "btCentralizar");
    btAlinharDireita = alinhamento(b.ImagemAlinharDireita(), Textos::DicaAlinharDireita, "btAlinharDireita");
    AdicionaSeparador();

    // The glyph is painted with the current colour, so MostraCorFonte has to make a new one
    // whenever FCorFonte changes.
    btCorFonte = AdicionaBotaoEvento(
        b.ImagemCorFonte(FCorFonte).get(), Textos::DicaCorFonte, false, 0, [this] { btCorFonteClick(); });
    btCorFonte->setObjectName(QStringLiteral("btCorFonte"));
}

bool TfrmEdicaoFontes::eventFilter(QObject* objeto, QEvent* evento)
{
    // The null test comes first because lineEdit() is called on the box. Objects other than the
    // box and its line edit go on to the base class.
    if (cbTamanhoFonte && (objeto == cbTamanhoFonte || objeto == cbTamanhoFonte->lineEdit())
        && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // A refused text such as "abc" applies nothing, yet Enter is still consumed and the
            // focus still leaves the box. Returning true when the box itself is the watched object
            // also keeps the key from its line edit, so one press applies the size once.
            cbTamanhoFonteSelect();
            // The value is in: the keys go back to the page.
            if (Controlador())
                Controlador()->DevolveFoco();
            return true;
        }
    }
    return TBarraFerramentaEditor::eventFilter(objeto, evento);
}

void TfrmEdicaoFontes::MostraCorFonte()
{
    if (btCorFonte)
        btCorFonte->setIcon(IconeGlifo(BibliotecaImagens().ImagemCorFonte(FCorFonte)));
}

void TfrmEdicaoFontes::CarregaFonte(const TFont& fonte)
{
    // The values are only shown here, not applied. A name or size missing from the lists, such as
    // 120, still appears because both boxes are editable.
    cbNomeFonte->setCurrentText(fonte.Name);
    cbTamanhoFonte->setCurrentText(QString::number(fonte.Size()));
    btNegrito->setChecked(fonte.Style & fsBold);
    btItalico->setChecked(fonte.Style & fsItalic);
    btSublinhado->setChecked(fonte.Style & fsUnderline);
    // The colour is stored before the icon is redrawn, as MostraCorFonte paints from FCorFonte.
    FCorFonte = fonte.Color;
    MostraCorFonte();
}

void TfrmEdicaoFontes::DefineAlinhamento(int alinhamento)
{
    // The numbers do not follow the order on screen, which is left, centre, right: 1 presses the
    // right button and 2 the middle one. An unknown value returns before any button is touched, so
    // the present alignment stays pressed.
    QToolButton* alvo = alinhamento == 0 ? btAlinharEsquerda
        : alinhamento == 1              ? btAlinharDireita
        : alinhamento == 2              ? btCentralizar
                                        : nullptr;
    if (!alvo)
        return;
    for (QToolButton* b : {btAlinharEsquerda, btCentralizar, btAlinharDireita})
        b->setChecked(b == alvo);
}

QString TfrmEdicaoFontes::GetNomeFonte() const
{
    return cbNomeFonte->currentText();
}

int TfrmEdicaoFontes::GetTamanhoFonte() const
{
    return TamanhoDoTexto(cbTamanhoFonte->currentText());
}

TFontStyles TfrmEdicaoFontes::GetEstiloFonte() const
{
    // Builds the bit set from nothing on each call: bold and underline pressed give fsBold |
    // fsUnderline, no button pressed gives 0.
    TFontStyles estilo = 0;
    if (btNegrito->isChecked())
        estilo |= fsBold;
    if (btItalico->isChecked())
        estilo |= fsItalic;
    if (btSublinhado->isChecked())
        estilo |= fsUnderline;
    return estilo;
}

int TfrmEdicaoFontes::GetAlinhamento() const
{
    if (btAlinharEsquerda->isChecked())
        return 0;
    if (btAlinharDireita->isChecked())
        return 1;
    // Centre is also the answer when none of the three buttons is pressed.
    return 2;
}

void TfrmEdicaoFontes::cbNomeFonteSelect()
{
    if (Controlador())
        Controlador()->AplicaNomeFonte(GetNomeFonte());
}

void TfrmEdicaoFontes::cbTamanhoFonteSelect()
{
    // 0 stands for a text that is no usable size, such as a box left empty; the selection then
    // keeps the size it has.
    const int tamanho = GetTamanhoFonte();
    if (tamanho > 0 && Controlador())
        Controlador()->AplicaTamanhoFonte(tamanho);
}

void TfrmEdicaoFontes::btNegritoClick()
{
    // The whole style set is sent, not just the bit that changed: pressing bold while italic is
    // down applies both.
    if (Controlador())
        Controlador()->AplicaEstiloFonte(GetEstiloFonte());
}

void TfrmEdicaoFontes::btAlinhamentoClick()
{
    if (Controlador())
        Controlador()->AplicaAlinhamento(GetAlinhamento());
}

void TfrmEdicaoFontes::btCorFonteClick()
{
    if (!m_interacao)
        return;
    // The dialog works on a copy, so cancelling leaves FCorFonte as it was.
    TColor cor = FCorFonte;
    if (!m_interacao->EscolheCor(cor))
        return;
    // Stored before the controller is called, so GetCorFonte already answers with the new colour
    // during that call. With no controller the bar still takes the colour and shows it.
    FCorFonte = cor;
    if (Controlador())
        Controlador()->AplicaCorFonte(cor);
    MostraCorFonte();
}
