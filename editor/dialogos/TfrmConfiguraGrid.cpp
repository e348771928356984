#include "editor/dialogos/TfrmConfiguraGrid.h"
#include "kit/DialogosPadrao.h"
#include "model/comum/Textos.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {
constexpr int ValorMaximo = 100;
}

TfrmConfiguraGrid::TfrmConfiguraGrid(QWidget* pai)
    : QDialog(pai)
    , m_rotulo(new QLabel(Textos::RotuloValorGrade, this))
    , m_edValorGrid(new QSpinBox(this))
    , m_chUsaGrid(new QCheckBox(Textos::LegendaUsaGrade, this))
    , m_btOk(new QPushButton(Textos::BotaoOk, this))
    , m_btCancela(new QPushButton(Textos::BotaoCancela, this))
{
    setWindowTitle(Textos::TituloConfiguraGrade);
    setFixedSize(193, 226);
    m_edValorGrid->setObjectName(QStringLiteral("edValorGrid"));
    m_chUsaGrid->setObjectName(QStringLiteral("chUsaGrid"));
    m_btOk->setObjectName(QStringLiteral("btOk"));
    m_btCancela->setObjectName(QStringLiteral("btCancela"));

    m_edValorGrid->setRange(0, ValorMaximo);
    m_edValorGrid->setSingleStep(1);
    m_edValorGrid->setGeometry(40, 32, 65, 21);
    // The label sits above its edit, 3 pixels apart.
    m_rotulo->adjustSize();
    m_rotulo->move(40, 32 - 3 - m_rotulo->height());
    m_rotulo->setBuddy(m_edValorGrid);
    m_chUsaGrid->setGeometry(40, 64, 97, 17);

    // Footer: OK and Cancel at the bottom right.
    const int largura = 75;
    const int altura = 25;
    const int topo = height() - altura - 8;
    m_btCancela->setGeometry(width() - 8 - largura, topo, largura, altura);
    m_btOk->setGeometry(width() - 16 - 2 * largura, topo, largura, altura);
    m_btOk->setDefault(true);
    connect(m_btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btCancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmConfiguraGrid::SetValorGrade(int valor)
{
    m_edValorGrid->setValue(valor);
}

int TfrmConfiguraGrid::GetValorGrade() const
{
    return m_edValorGrid->value();
}

void TfrmConfiguraGrid::SetUsaGrade(bool usa)
{
    m_chUsaGrid->setChecked(usa);
}

bool TfrmConfiguraGrid::GetUsaGrade() const
{
    return m_chUsaGrid->isChecked();
}

bool TfrmConfiguraGrid::Executa()
{
    return AjustaBordaJanela(*this, true) == QDialog::Accepted;
}
