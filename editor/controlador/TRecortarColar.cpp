#include "editor/controlador/TRecortarColar.h"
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

TComponentePagina* TRecortarColar::Cola(TComponentePagina& alvo, const QString& pastaImagens)
{
    if (!m_copiado)
        return nullptr;
    std::unique_ptr<TComponentePagina> c = m_copiado->Clona();
    c->SetPai(nullptr);
    TPagina* pagina = PaginaAcima(&alvo);
    if (pagina)
        c->SetNome(pagina->GeraNomePadrao(*c));
    DefinePastaImagens(*c, pastaImagens);
    TComponentePagina* colado = alvo.AdicionaFilho(std::move(c));
    if (colado && pagina)
        colado->SetDPI(pagina->GetDPI());
    if (AoMudar)
        AoMudar();
    return colado;
}
