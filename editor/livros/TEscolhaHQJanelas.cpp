/*
 * Runs the two modal windows that choose a book file and writes the caller's `arquivo` only after
 * a confirmation. The list window is new on each call and receives this object as its way to the
 * browser, which is kept between calls.
 */
#include "editor/livros/TEscolhaHQJanelas.h"
#include "editor/livros/TfrmAbrirHQ.h"
#include "editor/livros/TfrmAbrirHQLista.h"
#include <QDir>

TEscolhaHQJanelas::TEscolhaHQJanelas(std::function<TIniFile&()> ini)
    : m_ini(std::move(ini))
{
}

TEscolhaHQJanelas::~TEscolhaHQJanelas() = default;

bool TEscolhaHQJanelas::EscolheHQ(QString& arquivo)
{
    TfrmAbrirHQLista janela(m_ini(), *this);
    if (!janela.Executa())
        return false;
    arquivo = janela.ArquivoHQ();
    return true;
}

bool TEscolhaHQJanelas::SelecionaArquivoHQ(QString& arquivo)
{
    // Like the platform's folder lists, the browser starts in the working folder.
    if (!m_navegador)
        m_navegador = std::make_unique<TfrmAbrirHQ>(QDir::currentPath());
    if (!m_navegador->Executa())
        return false;
    arquivo = m_navegador->ArquivoHQ();
    return true;
}
