/*
 * Edits a picture mould: chooses its file, sets its transparency and fits its size, refreshing the
 * preview after a change. The handlers write the controls into the mould before altering it, so
 * pending edits survive; the size handlers then read the mould back, because they change values
 * that the base's edits show. Access to the picture goes through the forwarders at the end, whose
 * casts are valid only for the class that CriaMolde makes. A subclass with another kind of mould
 * must therefore override CriaMolde and the forwarders together.
 */
#include "editor/dialogos/TfrmConfiguraImagem.h"
#include "editor/dialogos/TAmostraCor.h"
#include "editor/dialogos/TextosComponentes.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/componentes/TImagem.h"
#include "model/comum/Dialogos.h"
#include "model/comum/ListasEscolha.h"
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
// The picture's own size is the reference of the size presets in these dialogs.
constexpr int ModoTamanhoFigura = 1;
} // namespace

TfrmConfiguraImagem::TfrmConfiguraImagem(QWidget* dono)
    : TfrmConfiguraComponente(dono)
{
    tsImagem = new QWidget;
    tsImagem->setObjectName(QStringLiteral("tsImagem"));
    // Placed ahead of the tabs the base added. The caption stays empty until DefineTextos, which
    // finds the tab by its widget and not by a fixed index.
    qrControlePagina->insertTab(0, tsImagem, QString());

    gbImagem = new QGroupBox(tsImagem);
    gbImagem->setObjectName(QStringLiteral("gbImagem"));
    gbImagem->setGeometry(12, 8, 320, 60);
    btTrocar = new QPushButton(gbImagem);
    btTrocar->setObjectName(QStringLiteral("btTrocar"));
    btTrocar->setIcon(IconeGlifo(BibliotecaImagens().ImagemBotaoImagem()));
    btTrocar->setGeometry(12, 22, 100, 27);

    gbRedimensionar = new QGroupBox(tsImagem);
    gbRedimensionar->setObjectName(QStringLiteral("gbRedimensionar"));
    gbRedimensionar->setGeometry(12, 76, 320, 60);
    btLargura = new QPushButton(gbRedimensionar);
    btLargura->setObjectName(QStringLiteral("btLargura"));
    btLargura->setGeometry(10, 22, 96, 27);
    btAltura = new QPushButton(gbRedimensionar);
    btAltura->setObjectName(QStringLiteral("btAltura"));
    btAltura->setGeometry(112, 22, 96, 27);
    btReal = new QPushButton(gbRedimensionar);
    btReal->setObjectName(QStringLiteral("btReal"));
    btReal->setGeometry(214, 22, 96, 27);

    rgTransparencia = new QGroupBox(tsImagem);
    rgTransparencia->setObjectName(QStringLiteral("rgTransparencia"));
    rgTransparencia->setGeometry(12, 144, 190, 100);
    grupoTransparencia = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        rbTransparencia[i] = new QRadioButton(rgTransparencia);
        // The rows are 24 pixels apart, with tops at 22, 46 and 70.
        rbTransparencia[i]->setGeometry(12, 22 + 24 * i, 170, 20);
        // The id is the index IndiceTransparencia returns, and the captions in DefineTextos follow
        // it: 0 not transparent, 1 automatic, 2 manual.
        grupoTransparencia->addButton(rbTransparencia[i], i);
    }
    gbCorTransparente = new QGroupBox(tsImagem);
    gbCorTransparente->setObjectName(QStringLiteral("gbCorTransparente"));
    gbCorTransparente->setGeometry(210, 144, 122, 56);
    shCorTransparente = new TAmostraCor(gbCorTransparente);
    shCorTransparente->setObjectName(QStringLiteral("shCorTransparente"));
    shCorTransparente->setGeometry(12, 22, 98, 24);
    acCorTransparente = new QAction(this);
    acCorTransparente->setObjectName(QStringLiteral("acCorTransparente"));
    // A shortcut works only while its action belongs to a widget, so the dialog itself takes the
    // action.
    addAction(acCorTransparente);

    connect(btTrocar, &QPushButton::clicked, this, [this] { btTrocarClick(); });
    connect(btLargura, &QPushButton::clicked, this, [this] { btLarguraClick(); });
    connect(btAltura, &QPushButton::clicked, this, [this] { btAlturaClick(); });
    connect(btReal, &QPushButton::clicked, this, [this] { btRealClick(); });
    connect(grupoTransparencia, &QButtonGroup::idClicked, this, [this] { rgTransparenciaClick(); });
    connect(acCorTransparente, &QAction::triggered, this, [this] { acCorTransparenteExecute(); });
    connect(shCorTransparente, &TAmostraCor::Pressionada, this, [this] { acCorTransparenteExecute(); });
}

void TfrmConfiguraImagem::FormCreate()
{
    TfrmConfiguraComponente::FormCreate();
    // A picture has no fill colour of its own.
    gbCor->hide();
    // Hiding the group does not silence the action's shortcut, so the action is disabled as well.
    // The panel dialog turns both back on.
    acCor->setEnabled(false);
    // Inserting a tab in front of others keeps the current page, so the picture tab has to be
    // selected here.
    qrControlePagina->setCurrentWidget(tsImagem);
}

std::unique_ptr<TComponentePagina> TfrmConfiguraImagem::CriaMolde()
{
    // The static casts in this class's forwarders rely on this exact type.
    return std::make_unique<TImagem>();
}

void TfrmConfiguraImagem::DefineTextos()
{
    TfrmConfiguraComponente::DefineTextos();
    DefineTitulo(Textos::TituloPropriedadesImagem);
    gbImagem->setTitle(Textos::GrupoImagem);
    btTrocar->setText(Textos::BotaoTroca);
    gbCorTransparente->setTitle(Textos::GrupoCorTransparente);
    rgTransparencia->setTitle(Textos::GrupoTipoTransparencia);
    rbTransparencia[0]->setText(Textos::ItemNaoTransparente);
    rbTransparencia[1]->setText(Textos::ItemAutomatico);
    rbTransparencia[2]->setText(Textos::ItemManual);
    qrControlePagina->setTabText(qrControlePagina->indexOf(tsImagem), Textos::AbaImagem);
    acCorTransparente->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    gbRedimensionar->setTitle(Textos::GrupoRedimensionar);
    btLargura->setText(Textos::BotaoPelaLargura);
    btAltura->setText(Textos::BotaoPelaAltura);
    btReal->setText(Textos::BotaoTamanhoReal);
}

int TfrmConfiguraImagem::IndiceTransparencia() const
{
    return grupoTransparencia->checkedId();
}

void TfrmConfiguraImagem::ControlesParaMolde()
{
    TfrmConfiguraComponente::ControlesParaMolde();
    // With no radio chosen the index is -1, and the mould keeps the transparency type it has.
    if (IndiceTransparencia() >= 0)
        SetTipoTransparencia(int(IndiceParaTipoTransparencia(IndiceTransparencia())));
    SetCorTransparente(shCorTransparente->Cor());
}

void TfrmConfiguraImagem::MoldeParaControles()
{
    TfrmConfiguraComponente::MoldeParaControles();
    // While this is set, rgTransparenciaClick returns at once, so a radio changed by the filling
    // cannot write a partly filled dialog into the mould.
    m_carregandoTransparencia = true;
    const int indice = TipoTransparenciaParaIndice(TTipoTransparencia(GetTipoTransparencia()));
    // rbTransparencia has three entries; an index outside 0 to 2 leaves the radios as they were.
    if (indice >= 0 && indice < 3)
        rbTransparencia[indice]->setChecked(true);
    shCorTransparente->SetCor(GetCorTransparente());
    m_carregandoTransparencia = false;
}

void TfrmConfiguraImagem::rgTransparenciaClick()
{
    if (m_carregandoTransparencia)
        return;
    ControlesParaMolde();
    AtualizaPrevia();
}

void TfrmConfiguraImagem::acCorTransparenteExecute()
{
    // On cancel the swatch keeps its colour, so the two calls below just write the same colour
    // again.
    EscolheCorAmostra(*shCorTransparente);
    ControlesParaMolde();
    AtualizaPrevia();
}

void TfrmConfiguraImagem::btTrocarClick()
{
    auto& ganchos = GanchosDialogo();
    // The chooser gets local copies of the current file and folder. If no hook is set or it
    // answers false, the mould has not been touched.
    QString arquivo = GetArquivo();
    QString pasta = GetPastaImagem();
    if (!ganchos.SelecionaImagem || !ganchos.SelecionaImagem(GetPastaPadrao(), arquivo, pasta))
        return;
    // The edits may hold changes not written yet; the new picture must not undo them.
    ControlesParaMolde();
    SetPastaImagem(pasta);
    SetArquivo(arquivo);
    // No control shows the file or folder, so unlike the size buttons this handler reads nothing
    // back.
    AtualizaPrevia();
}

void TfrmConfiguraImagem::btLarguraClick()
{
    // The adjustment works on the mould, so a size just typed has to be there first.
    ControlesParaMolde();
    // The names cross: the button is called after the side it starts from, the call after the side
    // it adjusts. btAlturaClick mirrors this.
    AjustaAltura();
    // Without reading back, the size edits would keep the old height and the next
    // ControlesParaMolde would write it over the adjusted one.
    MoldeParaControles();
    AtualizaPrevia();
}

void TfrmConfiguraImagem::btAlturaClick()
{
    ControlesParaMolde();
    AjustaLargura();
    MoldeParaControles();
    AtualizaPrevia();
}

void TfrmConfiguraImagem::btRealClick()
{
    ControlesParaMolde();
    AjustaTamanho();
    // Both sides may change here, so the reading back below matters for the width and the height
    // alike.
    MoldeParaControles();
    AtualizaPrevia();
}

// --- forwarders to the picture ---

void TfrmConfiguraImagem::SetTipoTransparencia(int tipo)
{
    // The type travels as an int through the forwarders, so the handlers stay the same whichever
    // class the mould has.
    static_cast<TImagem&>(Molde()).SetTipoTransparencia(tipo);
}
void TfrmConfiguraImagem::SetCorTransparente(TColor cor)
{
    static_cast<TImagem&>(Molde()).SetCorTransparente(cor);
}
void TfrmConfiguraImagem::SetArquivo(const QString& arquivo)
{
    static_cast<TImagem&>(Molde()).SetArquivo(arquivo);
}
void TfrmConfiguraImagem::SetPastaImagem(const QString& pasta)
{
    static_cast<TImagem&>(Molde()).SetPastaImagem(pasta);
}
void TfrmConfiguraImagem::AjustaAltura()
{
    static_cast<TImagem&>(Molde()).AjustaAltura(ModoTamanhoFigura);
}
void TfrmConfiguraImagem::AjustaLargura()
{
    static_cast<TImagem&>(Molde()).AjustaLargura(ModoTamanhoFigura);
}
void TfrmConfiguraImagem::AjustaTamanho()
{
    static_cast<TImagem&>(Molde()).AjustaTamanho(ModoTamanhoFigura);
}
int TfrmConfiguraImagem::GetTipoTransparencia() const
{
    // Molde is const but returns a non-const reference, which lets these const getters use the
    // same cast as the setters.
    return int(static_cast<TImagem&>(Molde()).GetTipoTransparencia());
}
TColor TfrmConfiguraImagem::GetCorTransparente() const
{
    return static_cast<TImagem&>(Molde()).GetCorTransparente();
}
QString TfrmConfiguraImagem::GetPastaPadrao() const
{
    // The dialog only passes this folder to the chooser and never changes it, so it has no
    // matching setter.
    return static_cast<TImagem&>(Molde()).GetPastaPadrao();
}
QString TfrmConfiguraImagem::GetArquivo() const
{
    return static_cast<TImagem&>(Molde()).GetArquivo();
}
QString TfrmConfiguraImagem::GetPastaImagem() const
{
    return static_cast<TImagem&>(Molde()).GetPastaImagem();
}
