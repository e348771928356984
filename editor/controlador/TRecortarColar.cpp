#include "editor/controlador/TRecortarColar.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "model/componentes/TComponentePagina.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"

namespace {

TPagina* PaginaAcima(TComponentePagina* c)
{
    for (; c; c = c->GetPai())
        if (auto* p = dynamic_cast<TPagina*>(c))
            return p;
    return nullptr;
}

// A pasted copy's pictures live in the book it is pasted into, nested ones too: a picture inside a
// pasted panel would otherwise keep pointing at the other book's folder.
void DefinePastaImagens(TComponentePagina& c, const QString& pasta)
{
    if (auto* imagem = dynamic_cast<TImagem*>(&c))
        imagem->SetPastaPadrao(pasta);
    else if (auto* quadrinho = dynamic_cast<TQuadrinho*>(&c))
        quadrinho->SetPastaPadrao(pasta);
    for (int i = 0; i < c.QuantidadeFilhos(); ++i)
        DefinePastaImagens(*c.GetFilho(i), pasta);
}

} // namespace

TRecortarColar::TRecortarColar() = default;
TRecortarColar::~TRecortarColar() = default;

void TRecortarColar::Copia(const TComponentePagina& componente)
{
    m_copiado = componente.Clona();
    m_copiado->SetPai(nullptr);
    if (AoMudar)
        AoMudar();
}

std::unique_ptr<TComponentePagina> TRecortarColar::NovaCopia(TComponentePagina& alvo, const QString& pastaImagens) const
{
    if (!m_copiado)
        return nullptr;
    std::unique_ptr<TComponentePagina> c = m_copiado->Clona();
    c->SetPai(nullptr);
    if (TPagina* pagina = PaginaAcima(&alvo))
        c->SetNome(pagina->GeraNomePadrao(*c));
    DefinePastaImagens(*c, pastaImagens);
    return c;
}

TComponentePagina* TRecortarColar::Cola(TComponentePagina& alvo, const QString& pastaImagens)
{
    std::unique_ptr<TComponentePagina> c = NovaCopia(alvo, pastaImagens);
    if (!c)
        return nullptr;
    TComponentePagina* colado = alvo.AdicionaFilho(std::move(c));
    if (TPagina* pagina = PaginaAcima(&alvo); colado && pagina)
        colado->SetDPI(pagina->GetDPI());
    if (AoMudar)
        AoMudar();
    return colado;
}

TComponentePagina* TRecortarColar::Cola(TComponentePagina& alvo, const QString& pastaImagens, TEdicaoLivro& edicao)
{
    std::unique_ptr<TComponentePagina> c = NovaCopia(alvo, pastaImagens);
    if (!c)
        return nullptr;
    // Taken in, the copy takes the target's unit and DPI (the page's, where the editor pastes).
    TComponentePagina* colado = edicao.Insere(alvo, std::move(c));
    if (AoMudar)
        AoMudar();
    return colado;
}
