/*
 * Asks for one line of text and lets OK confirm it only while the text is valid. The filter
 * setters and each change of the text lead to AtualizaOk, which judges the whole text, while
 * eventFilter stops refused keys before they reach the edit. Prepara sets the window up and
 * Executa runs it; the caller then takes the answer from Texto.
 */
#include "TfrmConfirmacao.h"
#include "ValidacaoTexto.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/janelas/TextosJanelas.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmConfirmacao::TfrmConfirmacao(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmConfirmacao"));
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(3);
    lbConfirmacao = new QLabel(pnPrincipal);
    edConfirmacao = new QLineEdit(pnPrincipal);
    edConfirmacao->setObjectName(QStringLiteral("edConfirmacao"));
    lbConfirmacao->setBuddy(edConfirmacao);
    layout->addStretch(1);
    layout->addWidget(lbConfirmacao);
    layout->addWidget(edConfirmacao);
    layout->addStretch(1);
    edConfirmacao->installEventFilter(this);
    // This also fires for setText, so DefineTexto needs no call of its own to AtualizaOk.
    connect(edConfirmacao, &QLineEdit::textChanged, this, &TfrmConfirmacao::AtualizaOk);
    setWindowTitle(Textos::TituloConfirma);
    resize(484 + 2 * BorderWidth(), 208 + 2 * BorderWidth());
}

void TfrmConfirmacao::DefineTexto(const QString& texto)
{
    edConfirmacao->setText(texto);
}

void TfrmConfirmacao::DefineTamanhoMaximo(int n)
{
    // Zero or less restores 32767, the usual limit of a QLineEdit. The width is chosen separately:
    // 20 gives 342, while 0 falls in the narrowest case and a negative value in the widest.
    edConfirmacao->setMaxLength(n > 0 ? n : 32767);
    m_larguraPedida = (n >= 0 && n <= 12) ? 192 : (n >= 13 && n <= 30) ? 342 : 484;
    DefineLarguraCliente(m_larguraPedida);
}

void TfrmConfirmacao::DefinePermitidos(const TConjuntoCaracteres& permitidos)
{
    m_permitidos = permitidos;
    AtualizaOk();
}

void TfrmConfirmacao::DefineProibidos(const TConjuntoCaracteres& proibidos)
{
    m_proibidos = proibidos;
    // The flag is only raised here, never lowered, so a DefineNomeArquivo(false) has to come after
    // this call to have effect.
    if (ProibidosDeNomeArquivo(proibidos))
        m_nomeArquivo = true;
    AtualizaOk();
}

void TfrmConfirmacao::DefinePermiteVazio(bool permite)
{
    m_permiteVazio = permite;
    AtualizaOk();
}

void TfrmConfirmacao::DefineNomeArquivo(bool nomeArquivo)
{
    m_nomeArquivo = nomeArquivo;
    AtualizaOk();
}

void TfrmConfirmacao::Prepara(const QString& rotulo, const QString& titulo)
{
    Inicializa();
    DefineTitulo(titulo);
    lbConfirmacao->setText(rotulo);
    // If no setter ran and the text never changed, nothing has judged the text yet, so OK gets its
    // first state here.
    AtualizaOk();
}

bool TfrmConfirmacao::Executa(const QString& rotulo, const QString& titulo)
{
    Prepara(rotulo, titulo);
    return exec() == mrOk;
}

QString TfrmConfirmacao::Texto() const
{
    return edConfirmacao->text();
}

void TfrmConfirmacao::AtualizaOk()
{
    btOk->setEnabled(TextoConfirmavel(edConfirmacao->text(), m_permitidos, m_proibidos, m_permiteVazio, m_nomeArquivo));
}

bool TfrmConfirmacao::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edConfirmacao && evento->type() == QEvent::KeyPress) {
        // Control characters (editing keys, the clipboard shortcuts) always pass; a typed printable
        // character the filters refuse is swallowed.
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        // One refused character is enough to swallow the whole key press, even if it carries
        // several.
        for (QChar c : texto)
            if (c.unicode() >= 0x20 && !CaractereAceito(c, m_permitidos, m_proibidos))
                return true;
    }
    return TVinhetariumFormDialogoConfirmacao::eventFilter(objeto, evento);
}

void TfrmConfirmacao::showEvent(QShowEvent* evento)
{
    TVinhetariumFormDialogoConfirmacao::showEvent(evento);
    edConfirmacao->setFocus();
}
