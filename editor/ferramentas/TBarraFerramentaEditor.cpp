/*
 * Gives the editor's tool windows their common set-up and binds their buttons to actions looked up
 * in the source passed at construction.
 */
#include "TBarraFerramentaEditor.h"
#include "kit/janelas/TBarraTitulo.h"
#include <QToolButton>

TBarraFerramentaEditor::TBarraFerramentaEditor(TFonteAcoes acoes, QWidget* dono)
    : TVinhetariumFormFerramenta(dono)
    , m_acoes(std::move(acoes))
{
}

void TBarraFerramentaEditor::Prepara(const char* nome, const QString& titulo, int tag)
{
    setObjectName(QLatin1String(nome));
    DefineTitulo(titulo);
    SetTag(tag);
    setMinimumWidth(0);
    setMinimumHeight(TMedidasTitulo::Ferramenta().altura);
}

QAction* TBarraFerramentaEditor::Acao(TAcao acao) const
{
    return m_acoes ? m_acoes(acao) : nullptr;
}

QToolButton* TBarraFerramentaEditor::BotaoAcao(
    std::unique_ptr<TBitmap> glifo, const QString& dica, TAcao acao, int grupo, bool allowAllUp)
{
    QAction* a = Acao(acao);
    QToolButton* botao = AdicionaBotao(glifo.get(), dica, allowAllUp, grupo, a);
    // Buttons of the same action get the same name here, so TBarraCores renames its five width
    // buttons afterwards.
    botao->setObjectName(NomeAcao(acao));
    if (!a)
        botao->setEnabled(false);
    return botao;
}

void TBarraFerramentaEditor::AplicaEstilo()
{
    TVinhetariumFormFerramenta::AplicaEstilo();
    // A style applied while the strip is still empty skips the layout.
    if (!Itens().isEmpty())
        Arruma();
}
