#include "editor/janela/TPaginaControlador.h"
#include "editor/superficie/TGradeAjuste.h"
#include "editor/controlador/TControlador.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "platform/Bitmap.h"
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TfrmPagina.h"
#include <QCoreApplication>
#include <QKeyEvent>

TPaginaControlador::TPaginaControlador(TfrmPagina& pagina, TGradeAjuste& grade)
    : m_pagina(pagina)
    , m_grade(grade)
{
}

void TPaginaControlador::CarregaPagina(TPagina* pagina)
{
    m_pagina.CarregaPagina(pagina);
    // The inspector lists the components of the page shown, listed again even for the same page: an
    // undo may have replaced the components it held.
    AtualizaInspetor();
}

void TPaginaControlador::DescarregaPagina()
{
    m_pagina.DescarregaPagina();
    // Before the page can be freed: the inspector holds its components.
    AtualizaInspetor();
}

TPagina* TPaginaControlador::PaginaMostrada() const
{
    return m_pagina.GetNucleo().GetPagina();
}

void TPaginaControlador::Exibe(bool visivel)
{
    m_pagina.setVisible(visivel);
}

void TPaginaControlador::Foca()
{
    // Without a page the main window's client area holds the focus, so no box of a tool window keeps
    // the keys of the book commands (Ctrl+A there would select its text).
    if (!m_pagina.isHidden())
        m_pagina.setFocus(Qt::OtherFocusReason);
    else if (QWidget* cliente = m_pagina.parentWidget())
        cliente->setFocus(Qt::OtherFocusReason);
}

void TPaginaControlador::SetUsaRegua(bool usa)
{
    m_pagina.SetUsaRegua(usa);
}

void TPaginaControlador::SetUsaGrade(bool usa)
{
    m_grade.SetUsaGrade(usa);
    m_pagina.GetAreaEdicao()->update();
}

void TPaginaControlador::SetValorGrade(int valor)
{
    m_grade.SetValorGrid(valor);
    m_pagina.GetAreaEdicao()->update();
}

void TPaginaControlador::SetZoom(long double zoom)
{
    m_pagina.SetZoom(zoom);
}

long double TPaginaControlador::GetZoom() const
{
    return m_pagina.GetNucleo().GetVista().GetZoom();
}

void TPaginaControlador::Atualiza()
{
    m_pagina.Atualiza();
}

void TPaginaControlador::Redesenha()
{
    m_pagina.Redesenha();
}

TComponentePagina* TPaginaControlador::ComponenteSelecionado() const
{
    return m_pagina.GetNucleo().GetSelecao();
}

void TPaginaControlador::SelecionaComponente(TComponentePagina* componente)
{
    m_pagina.GetNucleo().SelecionaComponente(componente);
    m_pagina.GetAreaEdicao()->AtualizaSobreposicao();
}

void TPaginaControlador::EsqueceSelecao()
{
    m_pagina.GetNucleo().EsqueceSelecao();
    m_pagina.GetAreaEdicao()->AtualizaSobreposicao();
}

void TPaginaControlador::SetFerramenta(TFerramentaSelecionada ferramenta)
{
    m_pagina.GetNucleo().SetFerramentaSelecionada(ferramenta);
}

void TPaginaControlador::InsereComponente()
{
    m_pagina.GetNucleo().InsereComponente();
    m_pagina.Redesenha();
}

void TPaginaControlador::AtualizaInspetor()
{
    if (AoAtualizarInspetor)
        AoAtualizarInspetor();
}

void TPaginaControlador::LimpaInspetor()
{
    if (AoLimparInspetor)
        AoLimparInspetor();
}

void TPaginaControlador::RegistraNoInspetor(TComponentePagina* componente)
{
    if (AoRegistrarNoInspetor)
        AoRegistrarNoInspetor(componente);
}

void TPaginaControlador::TeclaPressionada(int tecla, Qt::KeyboardModifiers modificadores)
{
    // Through the page window's own key handling, so the nudge timer and the overlay follow as for a
    // key typed on it.
    QKeyEvent e(QEvent::KeyPress, tecla, modificadores);
    QCoreApplication::sendEvent(&m_pagina, &e);
}

void TPaginaControlador::TeclaSolta(int tecla, Qt::KeyboardModifiers modificadores)
{
    QKeyEvent e(QEvent::KeyRelease, tecla, modificadores);
    QCoreApplication::sendEvent(&m_pagina, &e);
}

void TPaginaControlador::DefineEdicao(TEdicaoLivro* edicao)
{
    m_pagina.GetNucleo().DefineEdicao(edicao);
}

void TPaginaControlador::MostraPosicao(int x, int y)
{
    if (m_controlador && m_controlador->GetUsaRegua())
        m_controlador->MostraPosicao(x, y);
}

void TPaginaControlador::MostraMensagem(const QString& texto)
{
    if (m_controlador)
        m_controlador->MostraMensagem(texto);
}

void TPaginaControlador::LimpaMensagem()
{
    if (m_controlador)
        m_controlador->LimpaMensagem();
}

void TPaginaControlador::MostraErrosCarga(const QString& texto)
{
    if (!m_controlador)
        return;
    if (m_imagemErro.isNull())
        m_imagemErro = BibliotecaImagens().ImagemCancela()->Imagem();
    m_controlador->MostraMensagem(texto, &m_imagemErro, [this] {
        if (AoListarErros)
            AoListarErros();
    });
}

void TPaginaControlador::SelecaoAlterada(const TAlcaComponente&)
{
    if (AoMudarSelecao)
        AoMudarSelecao();
}
