/*
 * Edits a book's name, author, genre, year, folder, template page and print options on a private
 * copy, m_copia. Configura sets the window up for a new or an existing book, CarregaHQ copies a
 * book in, and GravaHQ reads the fields and copies the result out; OK itself does not touch the
 * caller's book, so GravaHQ must follow a successful Executa. The page and print buttons work
 * through function hooks and stay disabled without them. Pictures for a new book wait in m_imagens
 * until OK runs their queue.
 */
#include "editor/livros/TfrmEditaHQ.h"
#include "kit/janelas/DonoJanela.h"
#include "editor/livros/IAdicionaImagensHQ.h"
#include "editor/livros/TextosLivros.h"
#include "editor/livros/TfrmSelecionaPasta.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Pastas.h"
#include "model/comum/Textos.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int MargemModelo = 20;

QPushButton* CriaBotao(QWidget* pai, const char* nome, const QString& legenda, std::unique_ptr<TBitmap> glifo)
{
    auto* botao = new QPushButton(legenda, pai);
    botao->setObjectName(QLatin1String(nome));
    // Without this, Qt would make the focused button the one Enter presses, taking the key away
    // from OK.
    botao->setAutoDefault(false);
    if (glifo) {
        botao->setIcon(IconeGlifo(*glifo));
        // The icon is shown at the glyph's own size, so it is not scaled to the style's default.
        botao->setIconSize(QSize(glifo->Width(), glifo->Height()));
    }
    return botao;
}

// Captions that belong to an edit are set through DefineTexto; a plain QLabel such as lbGenero has
// only setText.
void Rotula(QLabel* rotulo, const QString& texto)
{
    if (auto* vinculado = qobject_cast<TBoundLabelVinhetarium*>(rotulo))
        vinculado->DefineTexto(texto);
    else
        rotulo->setText(texto);
}

} // namespace

TfrmEditaHQ::TfrmEditaHQ(IAdicionaImagensHQ* imagens, QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
    , m_imagens(imagens)
    , m_copia(std::make_unique<THQ>())
{
    setObjectName(QStringLiteral("frmEditaHQ"));
    // A new book's template page: 20-pixel margins, then the A4 proportion.
    TPagina* modelo = m_copia->GetModelo();
    modelo->SetMargemEsquerda(MargemModelo);
    modelo->SetMargemSuperior(MargemModelo);
    modelo->SetMargemDireita(MargemModelo);
    modelo->SetMargemInferior(MargemModelo);
    modelo->AjustaAltura(0);

    QWidget* p = pnPrincipal;
    edNome = new TVinhetariumLabeledEdit(p);
    edNome->setObjectName(QStringLiteral("edNome"));
    lbGenero = new QLabel(p);
    lbGenero->setObjectName(QStringLiteral("lbGenero"));
    cbGenero = new TVinhetariumComboBox(p);
    cbGenero->setObjectName(QStringLiteral("cbGenero"));
    cbGenero->setEditable(true);
    // A genre outside the list can be typed, but it is not added to the list.
    cbGenero->setInsertPolicy(QComboBox::NoInsert);
    edAno = new TVinhetariumLabeledNumericEdit(p);
    edAno->setObjectName(QStringLiteral("edAno"));
    // Nine digits stop at 999,999,999, which still fits a 32-bit int.
    edAno->setMaxLength(9);
    edAutor = new TVinhetariumLabeledEdit(p);
    edAutor->setObjectName(QStringLiteral("edAutor"));
    edCaminhoHQ = new TVinhetariumLabeledEdit(p);
    edCaminhoHQ->setObjectName(QStringLiteral("edCaminhoHQ"));
    edCaminhoHQ->setReadOnly(true);
    edCaminhoHQ->setFocusPolicy(Qt::ClickFocus);
    // Greyed: the folder is chosen through "&Trocar", never typed.
    edCaminhoHQ->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
    btTrocar = CriaBotao(p, "btTrocar", TextosLivros::BotaoTrocar, BibliotecaImagens().ImagemNovaPasta());
    btPaginaPadrao
        = CriaBotao(p, "btPaginaPadrao", TextosLivros::BotaoPaginaPadrao, BibliotecaImagens().ImagemBotaoPagina());
    btAdicionarImagens = CriaBotao(
        p, "btAdicionarImagens", TextosLivros::BotaoAdicionarImagens, BibliotecaImagens().ImagemAdicionarNovasImagens());
    btConfiguraImpressao = CriaBotao(
        p, "btConfiguraImpressao", TextosLivros::BotaoConfiguraImpressao, BibliotecaImagens().ImagemImpressora());

    Rotula(edNome->EditLabel(), TextosLivros::RotuloNomeHQ);
    Rotula(lbGenero, TextosLivros::RotuloGenero);
    Rotula(edAutor->EditLabel(), TextosLivros::RotuloAutor);
    Rotula(edAno->EditLabel(), TextosLivros::RotuloAno);
    Rotula(edCaminhoHQ->EditLabel(), TextosLivros::RotuloPastaHQ);
    lbGenero->setBuddy(cbGenero);

    QStringList generos;
    for (const QString& g : GenerosHQ())
        generos << g;
    // Comparing by locale puts accented letters where a reader expects them; a plain comparison
    // would sort an initial accented letter after Z.
    std::sort(generos.begin(), generos.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    cbGenero->addItems(generos);

    // Placed by hand: each caption sits above its edit.
    const int esquerda = 16;
    const int espaco = 8;
    // Wide enough for the three buttons side by side, whatever the font makes of their captions.
    int total = -espaco;
    // Starting at minus one gap leaves only the gaps between buttons. Widths of 100, 160 and 130
    // give -8 + 108 + 168 + 138 = 406, so the minimum of 420 applies.
    for (QPushButton* b : {btPaginaPadrao, btAdicionarImagens, btConfiguraImpressao})
        total += b->sizeHint().width() + espaco;
    const int largura = std::max(420, total);
    edNome->setGeometry(esquerda, 30, largura, 23);
    cbGenero->setGeometry(esquerda, 78, 250, 23);
    lbGenero->adjustSize();
    // The caption's bottom ends 3 pixels above the combo box at 78, so its height must be settled
    // by adjustSize first: a 13-pixel caption goes to 62.
    lbGenero->move(esquerda, 78 - 3 - lbGenero->height());
    edAno->setGeometry(esquerda + 266, 78, largura - 266, 23);
    edAutor->setGeometry(esquerda, 126, largura, 23);
    const int larguraTrocar = std::max(90, btTrocar->sizeHint().width());
    edCaminhoHQ->setGeometry(esquerda, 174, largura - larguraTrocar - 8, 23);
    btTrocar->setGeometry(esquerda + largura - larguraTrocar, 173, larguraTrocar, 25);
    int x = esquerda;
    // Room to spare is shared equally among the buttons. For 420 against 406 each gets 14 / 3 = 4
    // pixels more, and the 2 left over stay at the right.
    const int folga = std::max(0, (largura - total) / 3);
    for (QPushButton* b : {btPaginaPadrao, btAdicionarImagens, btConfiguraImpressao}) {
        const int w = b->sizeHint().width() + folga;
        b->setGeometry(x, 216, w, 28);
        x += w + espaco;
    }
    // The captions follow their edits, so they are placed only after the edits have their
    // geometry.
    for (auto* r : {edNome->EditLabel(), edAutor->EditLabel(), edAno->EditLabel(), edCaminhoHQ->EditLabel()})
        r->Posiciona();
    setTabOrder(edNome, cbGenero);
    setTabOrder(cbGenero, edAno);
    setTabOrder(edAno, edAutor);
    setTabOrder(edAutor, btTrocar);

    // OK runs its handler first (the queue of pictures), which closes the window only when it worked.
    disconnect(btOk, &QPushButton::clicked, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, &TfrmEditaHQ::btOkClick);
    connect(btTrocar, &QPushButton::clicked, this, &TfrmEditaHQ::btTrocarClick);
    connect(btPaginaPadrao, &QPushButton::clicked, this, &TfrmEditaHQ::btPaginaPadraoClick);
    connect(btAdicionarImagens, &QPushButton::clicked, this, &TfrmEditaHQ::btAdicionarImagensClick);
    connect(btConfiguraImpressao, &QPushButton::clicked, this, &TfrmEditaHQ::btConfiguraImpressaoClick);

    // The default folder picker. btTrocarClick calls it only through this member, so another
    // function can take its place; `pasta` is changed only when the choice is confirmed.
    EscolhePasta = [this](QString& pasta) {
        TfrmSelecionaPasta seletor;
        AssociaDono(seletor, this);
        seletor.SetPasta(pasta);
        if (!seletor.Executa())
            return false;
        pasta = seletor.GetPasta();
        return true;
    };

    resize(largura + 2 * esquerda + 2 * BorderWidth() + 8, 345 + 2 * BorderWidth());
    // A new book until Configura says otherwise; the add-pictures window is left alone until then.
    m_pastaImagens = Textos::PastaImagens;
    m_alternativas = QStringList {Textos::PastaImagensIngles};
    DefineTitulo(TextosLivros::TituloCriarHQ);
    AtualizaBotoes();
    CarregaCampos();
}

TfrmEditaHQ::~TfrmEditaHQ() = default;

// Switches the dialog between creating and editing. An existing book's picture folder is looked up
// and handed over here, while a new book's is set later, when the pictures window opens or OK is
// pressed, because its folder can still change. The folder can be swapped only for a new book.
void TfrmEditaHQ::Configura(bool nova, const QString& pastaImagens, const QStringList& alternativas)
{
    m_nova = nova;
    m_pastaImagens = pastaImagens;
    m_alternativas = alternativas;
    DefineTitulo(nova ? TextosLivros::TituloCriarHQ : TextosLivros::TituloEditarHQ);
    btTrocar->setVisible(nova);
    if (m_imagens) {
        m_imagens->SetHQExistente(!nova);
        if (nova) {
            // Pictures queued for an earlier book must never reach this one's folder.
            m_imagens->LimpaFila();
        } else {
            // Accepts either kind of slash and takes the later one; a missing slash counts as -1.
            // "C:/HQ/Fotos" splits into "C:/HQ" and "Fotos", and a bare "Fotos" gets an empty
            // base, so that ProcuraPasta can try the alternative names beside it.
            const int barra = std::max({int(pastaImagens.lastIndexOf(u'/')), int(pastaImagens.lastIndexOf(u'\\'))});
            const QString base = barra >= 0 ? pastaImagens.left(barra) : QString();
            const QString nome = barra >= 0 ? pastaImagens.mid(barra + 1) : pastaImagens;
            m_imagens->SetPastaImagensHQ(ProcuraPasta(base, nome, alternativas));
        }
    }
    AtualizaBotoes();
}

void TfrmEditaHQ::AtualizaBotoes()
{
    btAdicionarImagens->setEnabled(m_imagens != nullptr);
    btPaginaPadrao->setEnabled(bool(EditaPagina));
    btConfiguraImpressao->setEnabled(bool(ConfiguraImpressao));
}

void TfrmEditaHQ::showEvent(QShowEvent* evento)
{
    // The hooks may have been given after Configura.
    AtualizaBotoes();
    TVinhetariumFormDialogoConfirmacao::showEvent(evento);
    // The controls are placed by hand; the program's own title bar takes room the desktop's does not,
    // so the window grows until the row of buttons is inside its panel.
    if (layout())
        layout()->activate();
    // The layout was activated just above so that the panel's height is current. The buttons start
    // at 216 and are 28 high, so bottom() is 243 and 255 is needed: a panel of 240 makes the
    // window grow by 15.
    const int falta = btPaginaPadrao->geometry().bottom() + 12 - pnPrincipal->height();
    if (falta > 0)
        resize(width(), height() + falta);
    edNome->setFocus();
}

void TfrmEditaHQ::CarregaHQ(const THQ& hq)
{
    m_copia->CopiaDados(hq);
    CarregaCampos();
}

// The fields reach m_copia only here, so the edits are read first; copying out before that would
// return the book as it was loaded.
void TfrmEditaHQ::GravaHQ(THQ& hq)
{
    GravaCampos();
    hq.CopiaDados(*m_copia);
}

bool TfrmEditaHQ::Executa()
{
    Inicializa();
    AtualizaBotoes();
    return exec() == mrOk;
}

void TfrmEditaHQ::CarregaCampos()
{
    edNome->setText(m_copia->GetNome());
    edAutor->setText(m_copia->GetAutor());
    cbGenero->setEditText(m_copia->GetGenero());
    // Year 0 stands for no year and is shown as a blank edit; GravaCampos turns a blank back into
    // 0.
    if (m_copia->GetAno() == 0)
        edAno->clear();
    else
        edAno->SetValor(m_copia->GetAno());
    edCaminhoHQ->setText(m_copia->GetPasta());
    for (QLineEdit* e : {static_cast<QLineEdit*>(edNome), static_cast<QLineEdit*>(edAutor),
             static_cast<QLineEdit*>(edCaminhoHQ)})
        e->setCursorPosition(0);
}

void TfrmEditaHQ::GravaCampos()
{
    m_copia->SetNome(edNome->text());
    m_copia->SetAutor(edAutor->text());
    m_copia->SetGenero(cbGenero->currentText());
    m_copia->SetAno(edAno->text().trimmed().isEmpty() ? 0 : edAno->Valor());
    m_copia->SetPasta(edCaminhoHQ->text());
    // The template looks for its pictures under the book's folder, so it is pointed there again in
    // case the folder was changed.
    m_copia->GetModelo()->SetPastaPadrao(
        ProcuraPasta(edCaminhoHQ->text(), Textos::PastaImagens, {Textos::PastaImagensIngles}));
}

QString TfrmEditaHQ::PastaImagensDestino() const
{
    return ProcuraPasta(edCaminhoHQ->text(), m_pastaImagens, m_alternativas);
}

void TfrmEditaHQ::btTrocarClick()
{
    if (!EscolhePasta)
        return;
    QString pasta = edCaminhoHQ->text();
    // The picker starts from the current folder, and a cancelled choice leaves the edit as it was.
    if (EscolhePasta(pasta)) {
        edCaminhoHQ->setText(pasta);
        edCaminhoHQ->setCursorPosition(0);
    }
}

void TfrmEditaHQ::btPaginaPadraoClick()
{
    if (!EditaPagina)
        return;
    TPagina* modelo = m_copia->GetModelo();
    // The user may have changed a new book's folder since the last visit, so the template is given
    // the current one before it is copied for the dialog.
    if (m_nova)
        modelo->SetPastaPadrao(CaminhoArquivo(edCaminhoHQ->text(), Textos::PastaImagens));
    // The page dialog works on a copy, so a cancelled edit leaves the template as it was.
    TPagina molde;
    molde.CopiaDe(modelo, true);
    // A new book's pictures are still only queued; the page dialog offers them as background pictures.
    const QStringList fila = m_imagens ? m_imagens->ListaArquivosFila() : QStringList();
    if (EditaPagina(molde, fila))
        modelo->CopiaDe(&molde, true);
}

void TfrmEditaHQ::btAdicionarImagensClick()
{
    if (!m_imagens)
        return;
    // Set at each opening, since the destination depends on the folder now in the edit. An
    // existing book's folder was already given by Configura.
    if (m_nova)
        m_imagens->SetPastaImagensHQ(PastaImagensDestino());
    m_imagens->Executa();
}

void TfrmEditaHQ::btConfiguraImpressaoClick()
{
    if (!ConfiguraImpressao)
        return;
    // The hook works on a copy, which replaces the stored options only when it reports success.
    TRecOpcoesImpressao opcoes = m_copia->OpcoesImpressao();
    if (ConfiguraImpressao(opcoes))
        m_copia->OpcoesImpressao() = opcoes;
}

void TfrmEditaHQ::btOkClick()
{
    if (m_nova && m_imagens) {
        // The folder may have been changed after pictures were queued, so the destination is set
        // again before the queue runs. An existing book skips this block, as the pictures window
        // runs its queue on its own OK.
        m_imagens->SetPastaImagensHQ(JuntaCaminho(edCaminhoHQ->text(), Textos::PastaImagens));
        // An aborted or failed queue keeps the dialog open with what was not done still queued.
        if (!m_imagens->ExecutaFila())
            return;
    }
    done(mrOk);
}
