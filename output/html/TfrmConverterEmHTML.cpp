/*
 * Runs the dialog that exports a book to HTML, moving the settings from the book to the controls,
 * to the export and back to the book. Executa calls Prepara, which loads them, shows the window
 * and ends with Conclui, which stores them only when m_sucesso is set. That flag is set by
 * btOkClick alone, after its checks, Converte and the optional preview. The book is held as a
 * plain pointer from Prepara on, so it has to outlive that whole sequence. Preview, template
 * choice, failure list and book change go through callable members that are tested before use.
 */
#include "output/html/TfrmConverterEmHTML.h"
#include "kit/janelas/DonoJanela.h"
#include "kit/DialogosPadrao.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/aparencia/Habilitacao.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Mensagens.h"
#include "model/comum/Pastas.h"
#include "model/livro/THQ.h"
#include "output/exportacao/DesligamentoDono.h"
#include "output/exportacao/TControlesExportacao.h"
#include "output/exportacao/TProgressoJanela.h"
#include "output/exportacao/TextosExportacao.h"
#include "output/html/ConfiguracaoLivroHTML.h"
#include "output/html/ExportacaoHTML.h"
#include "output/html/TfrmNavegadorHTML.h"
#include "platform/Fontes.h"
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace T = TextosExportacao;

namespace {

// The parent owns the new widget and deletes it, so nothing here is freed by hand. The object name
// is what Qt's findChild and style sheets look a widget up by.
template <typename W>
W* Cria(QWidget* pai, const char* nome)
{
    W* w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// tamanho is the most characters the field takes: 255 for the page title, 100 for captions and
// tags.
TVinhetariumEdit* Edit(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = Cria<TVinhetariumEdit>(pai, nome);
    e->setMaxLength(tamanho);
    return e;
}

// A missing glyph leaves a button without an icon that still works. The bitmap belongs to this
// function and is freed on return, after the icon has been made from it.
QToolButton* BotaoEstilo(QWidget* pai, const char* nome, std::unique_ptr<TBitmap> glifo, const QString& dica)
{
    auto* b = Cria<QToolButton>(pai, nome);
    b->setCheckable(true);
    b->setToolTip(dica);
    if (glifo)
        b->setIcon(IconeGlifo(*glifo));
    b->setFixedSize(24, 24);
    return b;
}

QString PastaLeiautes()
{
    return ProcuraPastaPar(PastaAplicacao(), PastasLeiautes());
}

// Opens at the file already chosen, or in the layouts folder when there is none. Cancelling
// returns false and leaves arquivo as it was, so the caller's field keeps its text.
bool EscolheModeloArquivo(QWidget* dono, QString& arquivo)
{
    // A path of blanks counts as no path, the same test btOkClick makes.
    QString inicio = arquivo.trimmed().isEmpty() ? PastaLeiautes() : arquivo;
    // The last filter lets any file be picked, but LeModeloHTML takes only .html, .htm and .txt
    // names; with another one each page is listed as a failure at export.
    const QString escolhido = QFileDialog::getOpenFileName(dono, QString(), inicio,
        QStringLiteral("Arquivos HTML (*.html);;Arquivos Texto (*.txt);;Todos os Arquivos (*.*)"));
    if (escolhido.isEmpty())
        return false;
    arquivo = escolhido;
    return true;
}

} // namespace

// Builds the three tabs, then the connections, then loads default settings. The tabs' order is
// relied on elsewhere: btOkClick opens the template tab by its index, 2.
TfrmConverterEmHTML::TfrmConverterEmHTML(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmConverterEmHTML"));
    setWindowTitle(T::TituloHTML);
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(12, 12, 12, 12);
    pgOpcoesHTML = Cria<TVinhetariumPageControl>(pnPrincipal, "pgOpcoesHTML");
    layout->addWidget(pgOpcoesHTML);

    // Pages tab: the image export's controls, the layout kind and the preview switch.
    auto* tsPaginas = Cria<QWidget>(pgOpcoesHTML, "tsConfiguracaoPaginas");
    auto* paginas = new QVBoxLayout(tsPaginas);
    Controles = new TControlesExportacao(tsPaginas);
    paginas->addWidget(Controles);
    rbTipoLayout = Cria<TVinhetariumRadioGroup>(tsPaginas, "rbTipoLayout");
    rbTipoLayout->setTitle(QStringLiteral("Tipo de Leiaute"));
    auto* tipos = new QHBoxLayout(rbTipoLayout);
    rbLeiauteSimples = Cria<TVinhetariumRadioButton>(rbTipoLayout, "rbLeiauteSimples");
    rbLeiauteSimples->setText(QStringLiteral("Leiaute &Simples"));
    rbLeiautePersonalizado = Cria<TVinhetariumRadioButton>(rbTipoLayout, "rbLeiautePersonalizado");
    rbLeiautePersonalizado->setText(QStringLiteral("Leiaute P&ersonalizado"));
    // Makes the two choices exclusive; the ids follow the values of TipoLayout, 0 for the built-in
    // layout and 1 for a template.
    auto* grupoTipos = new QButtonGroup(rbTipoLayout);
    grupoTipos->addButton(rbLeiauteSimples, 0);
    grupoTipos->addButton(rbLeiautePersonalizado, 1);
    rbLeiauteSimples->setChecked(true);
    tipos->addWidget(rbLeiauteSimples);
    tipos->addWidget(rbLeiautePersonalizado);
    tipos->addStretch();
    // This group and the preview box are placed in the grid of the shared export controls, so row
    // 3 has to stay free in TControlesExportacao.
    Controles->Grade()->addWidget(rbTipoLayout, 3, 0);
    chPrevisualizar = Cria<TVinhetariumCheckBox>(tsPaginas, "chPrevisualizar");
    chPrevisualizar->setText(QStringLiteral("Visualizar"));
    chPrevisualizar->setChecked(true);
    Controles->Grade()->addWidget(chPrevisualizar, 3, 1);
    paginas->addStretch();
    pgOpcoesHTML->addTab(tsPaginas, QStringLiteral("Pá&ginas"));

    // Built-in layout tab.
    auto* tsSimples = Cria<QWidget>(pgOpcoesHTML, "tsLayoutSimples");
    auto* simples = new QGridLayout(tsSimples);
    auto* titulo = new QFormLayout;
    edTitulo = Edit(tsSimples, "edTitulo", 255);
    edTitulo->setToolTip(T::DicaMacros);
    titulo->addRow(QStringLiteral("Título da Página"), edTitulo);
    simples->addLayout(titulo, 0, 0, 1, 3);
    // Makes one titled colour sample and stores it in the member passed as destino. The click
    // handler captures the pointer's value, not the reference, so destino has to be assigned
    // before the connect.
    auto grupoCor = [&](const char* nome, const char* amostra, const QString& legenda, TAmostraCor*& destino, int coluna) {
        auto* g = Cria<TVinhetariumGroupBox>(tsSimples, nome);
        g->setTitle(legenda);
        destino = Cria<TAmostraCor>(g, amostra);
        destino->setFixedSize(40, 22);
        destino->SetCor(0);
        auto* l = new QHBoxLayout(g);
        l->addWidget(destino);
        l->addStretch();
        simples->addWidget(g, 1, coluna);
        connect(destino, &TAmostraCor::Pressionada, this, [this, destino] { SelecionaCor(destino); });
        return g;
    };
    // Despite its name, shCorBorda holds the page's background: loading and saving both pair it
    // with CorFundo.
    gbCorFundo = grupoCor("gbCorFundo", "shCorBorda", QStringLiteral("Cor Fundo"), shCorBorda, 0);
    gbCorFonte = grupoCor("gbCorFonte", "shCorFonte", QStringLiteral("Cor Fonte"), shCorFonte, 1);
    gbCorFonte2 = grupoCor("gbCorFonte2", "shCorFonte2", QStringLiteral("Cor Fonte 2"), shCorFonte2, 2);

    // The three checkable groups are nested: navigation holds text, and text holds image.
    // Unchecking an outer one disables what is inside, yet the inner check marks stay and are
    // still saved as they are.
    gbBarraNavegacao = Cria<TVinhetariumGroupBox>(tsSimples, "gbBarraNavegacao");
    gbBarraNavegacao->setTitle(QStringLiteral("Usar Navegação"));
    gbBarraNavegacao->setCheckable(true);
    auto* navegacao = new QVBoxLayout(gbBarraNavegacao);
    gbUsarTexto = Cria<TVinhetariumGroupBox>(gbBarraNavegacao, "gbUsarTexto");
    gbUsarTexto->setTitle(QStringLiteral("Usar Texto"));
    gbUsarTexto->setCheckable(true);
    auto* texto = new QGridLayout(gbUsarTexto);
    cbNomeFonte = Cria<TVinhetariumComboBox>(gbUsarTexto, "cbNomeFonte");
    // Being editable, the box can show and keep a font named in the book's settings that is not in
    // this machine's list.
    cbNomeFonte->setEditable(true);
    cbNomeFonte->addItems(FontesDisponiveis());
    edTamanhoFonte = Cria<TVinhetariumNumericSpinEdit>(gbUsarTexto, "edTamanhoFonte");
    // The number goes unchanged into the size attribute written by AbreFonte, so it is an HTML
    // font size and not a size in points.
    edTamanhoFonte->SetValorMinimo(1);
    edTamanhoFonte->SetValorMaximo(8);
    edTamanhoFonte->SetUtilizarIntervalo(true);
    edTamanhoFonte->setMaximumWidth(60);
    auto& glifos = BibliotecaImagens();
    spNegrito = BotaoEstilo(gbUsarTexto, "spNegrito", glifos.ImagemNegrito(),
        QStringLiteral("Indica se a fonte a ser usada será em negrito ou não"));
    spItalico = BotaoEstilo(gbUsarTexto, "spItalico", glifos.ImagemItalico(),
        QStringLiteral("Indica se a fonte a ser usada será em itálico ou não"));
    spSublinhado = BotaoEstilo(gbUsarTexto, "spSublinhado", glifos.ImagemSublinhado(),
        QStringLiteral("Indica se a fonte a ser usada será sublinhada ou não"));
    chUsarIndice = Cria<TVinhetariumCheckBox>(gbUsarTexto, "chUsarIndice");
    chUsarIndice->setText(QStringLiteral("Usar Índice"));
    edPaginaAnterior = Edit(gbUsarTexto, "edPaginaAnterior", 100);
    edProximaPagina = Edit(gbUsarTexto, "edProximaPagina", 100);
    texto->addWidget(Cria<TVinhetariumLabel>(gbUsarTexto, "lbNomeFonte"), 0, 0);
    // Fetches the label placed by the line before. The cast is not checked, so cell 0, 0 has to
    // hold a QLabel.
    static_cast<QLabel*>(texto->itemAtPosition(0, 0)->widget())->setText(QStringLiteral("Nome da Fonte"));
    texto->addWidget(cbNomeFonte, 0, 1, 1, 4);
    auto* lbTamanho = Cria<TVinhetariumLabel>(gbUsarTexto, "lbTamanhoFonte");
    lbTamanho->setText(QStringLiteral("Tamanho"));
    texto->addWidget(lbTamanho, 1, 0);
    texto->addWidget(edTamanhoFonte, 1, 1);
    texto->addWidget(spNegrito, 1, 2);
    texto->addWidget(spItalico, 1, 3);
    texto->addWidget(spSublinhado, 1, 4);
    texto->addWidget(chUsarIndice, 2, 0, 1, 5);
    auto* lbAnterior = Cria<TVinhetariumLabel>(gbUsarTexto, "lbPaginaAnterior");
    lbAnterior->setText(QStringLiteral("Legenda Pág. Ant."));
    texto->addWidget(lbAnterior, 3, 0);
    texto->addWidget(edPaginaAnterior, 3, 1, 1, 4);
    auto* lbProxima = Cria<TVinhetariumLabel>(gbUsarTexto, "lbProximaPagina");
    lbProxima->setText(QStringLiteral("Legenda Próx. Pág."));
    texto->addWidget(lbProxima, 4, 0);
    texto->addWidget(edProximaPagina, 4, 1, 1, 4);
    navegacao->addWidget(gbUsarTexto);

    gbImagem = Cria<TVinhetariumGroupBox>(gbUsarTexto, "gbImagem");
    gbImagem->setTitle(QStringLiteral("Usar Imagem"));
    gbImagem->setCheckable(true);
    auto* imagem = new QFormLayout(gbImagem);
    // Shared by the two button pictures and the template path: a field of up to 255 characters
    // with a browse button, which goes without a glyph when the library gives none.
    auto editBotao = [&](QWidget* pai, const char* nome) {
        auto* e = Cria<TVinhetariumEditButton>(pai, nome);
        e->BoundEdit()->setMaxLength(255);
        if (auto lupa = glifos.ImagemMiniLupa())
            e->Button()->SetGlyph(IconeGlifo(*lupa));
        e->setMinimumHeight(22);
        return e;
    };
    edLocalizacaoImagemPaginaAnterior = editBotao(gbImagem, "edLocalizacaoImagemPaginaAnterior");
    edLocalizacaoImagemProximaPagina = editBotao(gbImagem, "edLocalizacaoImagemProximaPagina");
    imagem->addRow(QStringLiteral("Imagem para Página Anterior"), edLocalizacaoImagemPaginaAnterior);
    imagem->addRow(QStringLiteral("Imagem para Próxima Página"), edLocalizacaoImagemProximaPagina);
    texto->addWidget(gbImagem, 5, 0, 1, 5);
    simples->addWidget(gbBarraNavegacao, 2, 0, 1, 3);
    simples->setRowStretch(3, 1);
    pgOpcoesHTML->addTab(tsSimples, QStringLiteral("Leiaute Simples"));

    // Template tab.
    auto* tsPersonalizado = Cria<QWidget>(pgOpcoesHTML, "tsLayoutPersonalizado");
    auto* personalizado = new QFormLayout(tsPersonalizado);
    edLocalizacaoLayout = editBotao(tsPersonalizado, "edLocalizacaoLayout");
    personalizado->addRow(QStringLiteral("Localização Layout"), edLocalizacaoLayout);
    // Each row holds the address of a member pointer, so the loop below can create the field and
    // store it in the form. A new tag needs a row here, a line in both CarregaConfiguracaoHTML and
    // GravaConfiguracaoHTML, and a place in the list of AtualizaControles.
    const struct {
        TVinhetariumEdit** destino;
        const char* nome;
        const char* legenda;
    } tags[] = {{&edTagTitulo, "edTagTitulo", "Tag Título"}, {&edTagAutor, "edTagAutor", "Tag Autor"},
        {&edTagAno, "edTagAno", "Tag Ano"}, {&edTagImagem, "edTagImagem", "Tag Imagem"},
        {&edTagPagina, "edTagPagina", "Tag Página"}, {&edTagNumeroPagina, "edTagNumeroPagina", "Tag Número Página"},
        {&edTagTotalPagina, "edTagTotalPagina", "Tag Total Páginas"},
        {&edTagPaginaAnteriorInicio, "edTagPaginaAnteriorInicio", "Abre Tag Página Anterior"},
        {&edTagPaginaAnteriorFim, "edTagPaginaAnteriorFim", "Fecha Tag Página Anterior"},
        {&edTagProximaPaginaInicio, "edTagProximaPaginaInicio", "Abre Tag Próxima Página"},
        {&edTagProximaPaginaFim, "edTagProximaPaginaFim", "Fecha Tag Próxima Página"}};
    for (const auto& t : tags) {
        *t.destino = Edit(tsPersonalizado, t.nome, 100);
        // The captions are plain char literals with accented letters, so they have to be decoded
        // as UTF-8 to show properly.
        personalizado->addRow(QString::fromUtf8(t.legenda), *t.destino);
    }
    pgOpcoesHTML->addTab(tsPersonalizado, QStringLiteral("Leiaute Personalizado"));
    pgOpcoesHTML->setCurrentIndex(0);

    // Connected only now that every field exists, because AtualizaControles touches controls of
    // all the tabs. A radio button's clicked signal comes from the user and not from setChecked,
    // so code that changes the layout kind has to call AtualizaControles itself, as Prepara does.
    connect(rbLeiauteSimples, &QRadioButton::clicked, this, &TfrmConverterEmHTML::AtualizaControles);
    connect(rbLeiautePersonalizado, &QRadioButton::clicked, this, &TfrmConverterEmHTML::AtualizaControles);
    // toggled also fires when code changes the check mark, so loading settings further down can
    // already run AtualizaControles.
    for (QGroupBox* g : {static_cast<QGroupBox*>(gbBarraNavegacao), static_cast<QGroupBox*>(gbUsarTexto),
             static_cast<QGroupBox*>(gbImagem)})
        connect(g, &QGroupBox::toggled, this, &TfrmConverterEmHTML::AtualizaControles);
    connect(edLocalizacaoLayout, &TBoundedEditButton::OnButtonClick, this, &TfrmConverterEmHTML::edLocalizacaoLayoutButtonClick);
    connect(edLocalizacaoImagemPaginaAnterior, &TBoundedEditButton::OnButtonClick, this,
        [this] { edLocalizacaoImagemButtonClick(edLocalizacaoImagemPaginaAnterior); });
    connect(edLocalizacaoImagemProximaPagina, &TBoundedEditButton::OnButtonClick, this,
        [this] { edLocalizacaoImagemButtonClick(edLocalizacaoImagemProximaPagina); });
    // Drops whatever the base dialog tied from this button's click to the form, so that only
    // btOkClick decides whether the window closes. It has to come before the connect, which it
    // would otherwise undo as well.
    disconnect(btOk, &QPushButton::clicked, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, &TfrmConverterEmHTML::btOkClick);

    // The viewer is a local object and is destroyed when this call returns; btOkClick finishes the
    // dialog only after that.
    Visualiza = [this](const QString& documento, const QString& tituloLivro) {
        TfrmNavegadorHTML visualizador;
        AssociaDono(visualizador, this);
        visualizador.Mostra(documento, tituloLivro, documento);
    };
    EscolheModelo = [this](QString& arquivo) { return EscolheModeloArquivo(this, arquivo); };

    // Gives the controls a complete set of values before any book is known; Prepara replaces them
    // with the book's own.
    TRegHqHTML padrao;
    InicializaRegHqHTML(padrao);
    CarregaConfiguracaoHTML(padrao);
    // The built-in layout's tab is the tallest; the window opens large enough for it.
    resize(680, 660);
}

// The body runs before the members and child widgets are destroyed, so the call still finds the
// form's own part whole.
TfrmConverterEmHTML::~TfrmConverterEmHTML()
{
    DesligaFilhosDoDono(this);
}

void TfrmConverterEmHTML::DefineSelecao(const std::vector<int>& paginas)
{
    Controles->DefineSelecao(paginas);
}

// The counterpart of GravaConfiguracaoHTML, field by field. A setting shown here but not read
// there, or the reverse, would go back to the book with a default or stale value, since the record
// saved is built anew from the controls.
void TfrmConverterEmHTML::CarregaConfiguracaoHTML(const TRegHqHTML& cfg)
{
    edTitulo->setText(cfg.Titulo);
    // A value other than 0 or 1 leaves the current choice alone; saving then writes 0 or 1
    // according to the button that is checked.
    if (cfg.TipoLayout == 0)
        rbLeiauteSimples->setChecked(true);
    else if (cfg.TipoLayout == 1)
        rbLeiautePersonalizado->setChecked(true);
    shCorBorda->SetCor(cfg.CorFundo);
    shCorFonte->SetCor(cfg.CorFonte);
    shCorFonte2->SetCor(cfg.CorFonte2);
    // These checks can fire toggled and run AtualizaControles in the middle of the load; the
    // layout choice it reads has already been set above.
    gbBarraNavegacao->setChecked(cfg.UsarNavegacao);
    gbUsarTexto->setChecked(cfg.UsarTexto);
    cbNomeFonte->setCurrentText(cfg.NomeFonte);
    edTamanhoFonte->SetValor(cfg.TamanhoFonte);
    spNegrito->setChecked(cfg.Negrito);
    spItalico->setChecked(cfg.Italico);
    spSublinhado->setChecked(cfg.Sublinhado);
    chUsarIndice->setChecked(cfg.UsarIndice);
    edPaginaAnterior->setText(cfg.LegendaPaginaAnterior);
    edProximaPagina->setText(cfg.LegendaProximaPagina);
    gbImagem->setChecked(cfg.UsarImagem);
    edLocalizacaoImagemPaginaAnterior->SetText(cfg.ImagemPaginaAnterior);
    edLocalizacaoImagemProximaPagina->SetText(cfg.ImagemProximaPagina);
    edLocalizacaoLayout->SetText(cfg.LocalizacaoLayout);
    edTagTitulo->setText(cfg.TagTitulo);
    edTagAutor->setText(cfg.TagAutor);
    edTagAno->setText(cfg.TagAno);
    edTagImagem->setText(cfg.TagImagem);
    edTagPagina->setText(cfg.TagPagina);
    edTagNumeroPagina->setText(cfg.TagNumeroPagina);
    edTagTotalPagina->setText(cfg.TagTotalPagina);
    edTagPaginaAnteriorInicio->setText(cfg.TagPaginaAnteriorInicio);
    edTagPaginaAnteriorFim->setText(cfg.TagPaginaAnteriorFim);
    edTagProximaPaginaInicio->setText(cfg.TagProximaPaginaInicio);
    edTagProximaPaginaFim->setText(cfg.TagProximaPaginaFim);
}

// Reads every control, including those disabled for the layout not chosen, so switching between
// the two layouts does not lose the other one's settings.
TRegHqHTML TfrmConverterEmHTML::GravaConfiguracaoHTML() const
{
    TRegHqHTML cfg;
    cfg.Titulo = edTitulo->text();
    cfg.TipoLayout = rbLeiauteSimples->isChecked() ? 0 : 1;
    cfg.CorFundo = shCorBorda->Cor();
    cfg.CorFonte = shCorFonte->Cor();
    cfg.CorFonte2 = shCorFonte2->Cor();
    cfg.UsarNavegacao = gbBarraNavegacao->isChecked();
    cfg.UsarTexto = gbUsarTexto->isChecked();
    cfg.NomeFonte = cbNomeFonte->currentText();
    cfg.TamanhoFonte = edTamanhoFonte->Valor();
    cfg.Negrito = spNegrito->isChecked();
    cfg.Italico = spItalico->isChecked();
    cfg.Sublinhado = spSublinhado->isChecked();
    cfg.UsarIndice = chUsarIndice->isChecked();
    cfg.LegendaPaginaAnterior = edPaginaAnterior->text();
    cfg.LegendaProximaPagina = edProximaPagina->text();
    cfg.UsarImagem = gbImagem->isChecked();
    cfg.ImagemPaginaAnterior = edLocalizacaoImagemPaginaAnterior->Text();
    cfg.ImagemProximaPagina = edLocalizacaoImagemProximaPagina->Text();
    cfg.LocalizacaoLayout = edLocalizacaoLayout->Text();
    cfg.TagTitulo = edTagTitulo->text();
    cfg.TagAutor = edTagAutor->text();
    cfg.TagAno = edTagAno->text();
    cfg.TagImagem = edTagImagem->text();
    cfg.TagPagina = edTagPagina->text();
    cfg.TagNumeroPagina = edTagNumeroPagina->text();
    cfg.TagTotalPagina = edTagTotalPagina->text();
    cfg.TagPaginaAnteriorInicio = edTagPaginaAnteriorInicio->text();
    cfg.TagPaginaAnteriorFim = edTagPaginaAnteriorFim->text();
    cfg.TagProximaPaginaInicio = edTagProximaPaginaInicio->text();
    cfg.TagProximaPaginaFim = edTagProximaPaginaFim->text();
    // The limits are applied last, on the complete record, so the export in Converte and the book
    // in Conclui both start from limited values.
    LimitaConfiguracaoHTML(cfg);
    return cfg;
}

// Enables the fields of the chosen layout and disables the other's. Only the enabled state
// changes: no text is cleared, and all three tabs can still be opened.
void TfrmConverterEmHTML::AtualizaControles()
{
    Controles->AtualizaControles();
    const bool simples = rbLeiauteSimples->isChecked();
    HabilitaControle(edTitulo, simples);
    for (QWidget* g : {static_cast<QWidget*>(gbCorFundo), static_cast<QWidget*>(gbCorFonte),
             static_cast<QWidget*>(gbCorFonte2), static_cast<QWidget*>(gbBarraNavegacao)})
        g->setEnabled(simples);
    const bool personalizado = !simples;
    HabilitaControle(edLocalizacaoLayout, personalizado);
    for (QWidget* e : {edTagTitulo, edTagAutor, edTagAno, edTagImagem, edTagPagina, edTagNumeroPagina,
             edTagTotalPagina, edTagPaginaAnteriorInicio, edTagPaginaAnteriorFim, edTagProximaPaginaInicio,
             edTagProximaPaginaFim})
        HabilitaControle(e, personalizado);
}

// Has to succeed before the window is used: it sets the book and folder that Converte and Conclui
// work with. A book without pages gets a message and false, and Executa then never shows the
// window.
bool TfrmConverterEmHTML::Prepara(THQ& hq, const QString& pasta)
{
    m_hq = &hq;
    m_pasta = pasta;
    // Cleared on each run, so that a success from an earlier use of the same form cannot make
    // Conclui store settings after a cancelled one.
    m_sucesso = false;
    if (hq.QuantidadePaginas() == 0) {
        MostraMensagem(T::SemPaginas);
        return false;
    }
    Controles->Prepara(&hq, NomeArquivoHTML(QStringLiteral("%P")));
    CarregaConfiguracaoHTML(hq.ConfiguracaoHTML());
    // Called outright because the loading may have changed nothing that signals, a radio button
    // set by code among them.
    AtualizaControles();
    return true;
}

// Returns whether the export succeeded. After a cancelled or failed one the book's settings stay
// as they were, whatever was typed in the window.
bool TfrmConverterEmHTML::Conclui()
{
    if (m_sucesso && m_hq) {
        TRegHqHTML cfg = GravaConfiguracaoHTML();
        LimitaConfiguracaoHTML(cfg);
        // Equal settings are not applied, so an export with nothing changed does not go through
        // AlteraLivro as a change to the book.
        if (!(m_hq->ConfiguracaoHTML() == cfg)) {
            THQ& hq = *m_hq;
            // The function refers to the local cfg, so AlteraLivro has to run it before returning
            // and must not keep it for later.
            const auto aplica = [&hq, &cfg] { AplicaConfiguracaoHTML(hq, cfg); };
            if (AlteraLivro)
                AlteraLivro(aplica);
            else
                aplica();
        }
    }
    return m_sucesso;
}

bool TfrmConverterEmHTML::Executa(THQ& hq, const QString& pasta)
{
    if (!Prepara(hq, pasta))
        return false;
    // The return value plays no part: the outcome is read from m_sucesso, which stays false unless
    // btOkClick reached its end.
    AjustaBordaJanela(*this, true);
    return Conclui();
}

// Each early return leaves the window open with its fields untouched, so the user can correct the
// cause and press OK again.
void TfrmConverterEmHTML::btOkClick()
{
    if (!Controles->Valida())
        return;
    // Only an empty path is caught here, before any page is rendered; whether the file can be read
    // is found out by LeModeloHTML during the export.
    if (rbLeiautePersonalizado->isChecked() && edLocalizacaoLayout->Text().trimmed().isEmpty()) {
        MostraMensagem(T::SelecioneLeiaute);
        // The tab is brought forward before the focus is set, since a field on a hidden tab cannot
        // take it.
        pgOpcoesHTML->setCurrentIndex(2);
        edLocalizacaoLayout->setFocus();
        return;
    }
    if (!Converte())
        return;
    // The preview comes before done, while the dialog is still there to be the viewer's owner. The
    // path is empty when the run wrote no page, and then there is nothing to show.
    if (chPrevisualizar->isChecked() && !m_primeiraPagina.isEmpty() && Visualiza)
        Visualiza(m_primeiraPagina, m_hq->GetNome());
    m_sucesso = true;
    done(mrOk);
}

// Takes pages, options and settings out of the controls before the run starts, so the whole export
// works with one set of values. Returns the result's own verdict, which decides whether btOkClick
// goes on.
bool TfrmConverterEmHTML::Converte()
{
    if (!m_hq)
        return false;
    const std::vector<TPagina*> paginas = Controles->Paginas();
    const TOpcoesImagem opcoes = Controles->Opcoes();
    const TRegHqHTML cfg = GravaConfiguracaoHTML();
    m_primeiraPagina.clear();
    // The total is the number of pages because ExportaHTML advances once for each page, written or
    // failed; the second writing that mends links after a failure does not advance the bar.
    const TResultadoExportacao r = ExportaComProgresso(this, int(paginas.size()), T::ProgressoHTML,
        [&](IProgressoExportacao& progresso) { return ExportaHTML(*m_hq, paginas, opcoes, cfg, m_pasta, &progresso); });
    m_primeiraPagina = r.PrimeiraPagina;
    // The failures are shown whatever the verdict is, so pages left out are reported even if the
    // run counts as a success.
    if (!r.Falhas.isEmpty() && MostraFalhas)
        MostraFalhas(T::FalhaHTML, T::ArquivosNaoConvertidos, LinhasFalhas(r));
    return r.Sucesso;
}

// cor carries the current colour into the chooser and the chosen one out. The sample changes only
// when the chooser returns true; with no chooser installed the click does nothing.
void TfrmConverterEmHTML::SelecionaCor(TAmostraCor* amostra)
{
    TColor cor = amostra->Cor();
    if (GanchosDialogo().EscolheCor && GanchosDialogo().EscolheCor(cor))
        amostra->SetCor(cor);
}

void TfrmConverterEmHTML::edLocalizacaoLayoutButtonClick()
{
    // The chooser works on a copy of the text, so a cancelled choice leaves the field as it was.
    QString arquivo = edLocalizacaoLayout->Text();
    if (EscolheModelo && EscolheModelo(arquivo))
        edLocalizacaoLayout->SetText(arquivo);
}

void TfrmConverterEmHTML::edLocalizacaoImagemButtonClick(TVinhetariumEditButton* edit)
{
    QString arquivo = edit->Text();
    // Only the previous-page field, when empty, starts in the layouts folder; the next-page field
    // passes its text on even when empty. The final slash makes the path a folder with no file
    // name chosen.
    if (arquivo.isEmpty() && edit == edLocalizacaoImagemPaginaAnterior)
        arquivo = PastaLeiautes() + QLatin1Char('/');
    if (GanchosDialogo().EscolheImagem && GanchosDialogo().EscolheImagem(arquivo))
        edit->SetText(arquivo);
}
