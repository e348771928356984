/*
 * Lays out a page and keeps its unit and pixel measures in step, while a background panel held in
 * m_fundo does the painting behind the components. The panel is not part of the component tree, so
 * colour, size, invalidation and scaling must be handed to it explicitly. Each margin lives twice,
 * as a pixel field and as a property item in the current unit, and code that writes one has to
 * update the other. Edits made in the unit are limited to the page and refit the children; pixel
 * setters just store. New components are named from a count of their class before they join the
 * tree.
 */
#include "model/componentes/TPagina.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include "model/comum/Textos.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Unidades.h"
#include "platform/Arredondamento.h"
#include <algorithm>
#include <limits>
#include "platform/Ascii.h"

namespace {

// Counts the descendants of c whose class name matches exactly; c itself is left out. A page
// holding one balloon and a panel with another balloon inside gives 2 for TBalao.
int ContaClasse(const TComponentePagina& c, const QString& classe)
{
    int n = 0;
    for (int i = 0; i < c.QuantidadeFilhos(); ++i) {
        const TComponentePagina* f = c.GetFilho(i);
        if (f->NomeClasse() == classe)
            ++n;
        n += ContaClasse(*f, classe);
    }
    return n;
}

// Works on the base type, so GetModificado here reads one component's own flag.
// TPagina::GetModificado answers for the whole tree by calling this function, and reaching it from
// here would recurse without end. The walk stops at the first modified component.
bool ArvoreModificada(const TComponentePagina& c)
{
    if (c.GetModificado())
        return true;
    for (int i = 0; i < c.QuantidadeFilhos(); ++i)
        if (ArvoreModificada(*c.GetFilho(i)))
            return true;
    return false;
}

} // namespace

TPagina::TPagina()
{
    Nome->SetTitulo(Textos::PropNomePagina);
    PropCor->SetTitulo(Textos::PropCorFundo);
    PropDPI->SetVisivel(true);
    PropEsquerda->SetVisivel(false);
    PropTopo->SetVisivel(false);

    // One factory serves the four margins. The handler goes through the unit setter, so a value
    // typed in the panel is limited to the page and refits the children. The side is captured by
    // value because the handler outlives this constructor.
    const auto criaMargem = [this](const QString& titulo, Lado lado) {
        auto* item = CriaPropriedade<TPropertyReal>(titulo);
        item->PermiteNegativo = false;
        // Matches a unit of pixels; AjustaCasasDecimais changes it to two places for the other
        // units.
        item->CasasDecimais = 0;
        item->OnAltera = [this, lado](long double v) { SetMargemUnidade(lado, v); };
        return item;
    };
    PropMargemDireita = criaMargem(Textos::PropMargemDireita, Direita);
    PropMargemEsquerda = criaMargem(Textos::PropMargemEsquerda, Esquerda);
    PropMargemSuperior = criaMargem(Textos::PropMargemSuperior, Superior);
    PropMargemInferior = criaMargem(Textos::PropMargemInferior, Inferior);

    PropOrientacao = CriaPropriedade<TPropertyList>(Textos::PropOrientacao);
    PreencheOrientacoes(PropOrientacao->GetTextos());
    PropOrientacao->SetItemIndex(0);
    // A choice made in the property panel is a change of the page like any other, so it must mark the
    // page modified (left to the panel, the index would change silently and the change could be lost).
    PropOrientacao->OnAltera = [this](int32_t i) { SetOrientacao(i); };

    // Invalida, CriaBitmap and GetCorFundo use m_fundo with no null test, so the panel has to
    // exist before any call below that could reach them.
    m_fundo = std::make_unique<TQuadrinho>();
    TPoligono* moldura = m_fundo->GetPoligonoBorda();
    // Offers one of the panel's own properties on the page under another title. Each result goes
    // through a dynamic_cast, so a null or an item of another type simply gets no handler.
    const auto importa = [this](TPropertyItem* item, const QString& titulo) {
        return ImportaPropriedade(m_fundo.get(), item->GetTitulo(), titulo, true);
    };
    if (auto* item
        = dynamic_cast<TPropertyInteger*>(importa(moldura->GetPropEspessura(), Textos::PropEspessuraBordaFundo)))
        item->OnAltera = [this](int32_t v) {
            // The value goes to the panel, but the page must be flagged too: its cached rendering
            // contains the panel's pixels and would go on showing the old border.
            SetEspessuraBordaFundo(v);
            Redesenhar = true;
            MarcaModificado();
        };
    if (auto* item = dynamic_cast<TPropertyList*>(importa(moldura->GetPropTipoBorda(), Textos::PropTipoBordaFundo)))
        item->OnAltera = [this](int32_t i) {
            m_fundo->SetTipoBorda(IndiceParaEstiloCaneta(i));
            Redesenhar = true;
            MarcaModificado();
        };
    if (auto* item = dynamic_cast<TPropertyColor*>(importa(moldura->GetPropCorBorda(), Textos::PropCorBordaFundo)))
        item->OnAltera = [this](TColor cor) {
            SetCorBordaFundo(cor);
            Redesenhar = true;
            MarcaModificado();
        };
    if (auto* item = dynamic_cast<TPropertyButton*>(
            importa(m_fundo->GetImagemInterna()->GetPropImagem(), Textos::PropImagemFundo))) {
        item->OnAltera = [this](const QString& arquivo) {
            m_fundo->SetImagem(arquivo);
            Redesenhar = true;
            MarcaModificado();
        };
        // The chooser sets the background's picture directly; the page keeps its own rendering, which
        // must be made again for the background chosen to show.
        item->OnClique = [this, escolhe = item->OnClique](TPropertyItem* botao) {
            // Copies taken before the chooser runs, to tell afterwards whether the user really
            // picked something else.
            const QString arquivo = GetImagemFundo();
            const QString pasta = GetPastaImagemFundo();
            // This is the handler the item had before the assignment, captured by copy; it can be
            // empty, hence the test.
            if (escolhe)
                escolhe(botao);
            // The folder is compared as well, because the same file name may have been chosen from
            // a different folder. A cancelled choice leaves the page unmodified.
            if (GetImagemFundo() != arquivo || GetPastaImagemFundo() != pasta)
                MarcaModificado();
            MarcaRedesenhar();
        };
    }

    SetNome(Textos::NomePaginaPadrao);
    SetLargura(400);
    SetAltura(400);
    // Has to stay last: it clears whatever the name and size setters above may have flagged, so a
    // new page starts out unmodified.
    LimpaModificadoProprio();
}

// Defined here because destroying the unique_ptr needs the complete TQuadrinho, which the header
// only declares.
TPagina::~TPagina() = default;

// --- rendering ---

void TPagina::AtualizaFundo()
{
    // The panel holds its own copy of colour and geometry, so CriaBitmap, AjustaLargura and
    // AjustaAltura call this before using it. At (0, 0) with the page's size, its rectangle is the
    // one CriaBitmap compares against.
    m_fundo->SetCor(GetCor());
    m_fundo->SetEsquerda(0);
    m_fundo->SetTopo(0);
    m_fundo->SetLargura(Largura);
    m_fundo->SetAltura(Altura);
}

std::unique_ptr<TBitmap> TPagina::CriaBitmap()
{
    // The panel is brought up to date first so that the page's key colour (the panel's) follows the
    // page's colour of the moment.
    AtualizaFundo();
    // The page is filled with the panel's key colour and the panel drawn over it whole, leaving out the
    // pixels of that same colour: the result is the panel's own rendering, pixel for pixel. So when the
    // panel covers the page exactly, the page shares the panel's pixels instead of filling and copying a
    // page-sized bitmap again.
    const TRect pagina(0, 0, Largura, Altura);
    if (Largura > 0 && Altura > 0 && m_fundo->GetRetangulo() == pagina && m_fundo->GetCorFundo() == GetCorFundo()) {
        std::unique_ptr<TBitmap> fundo = m_fundo->ObtemBitmap(true, false);
        // A null bitmap or one of another size falls through to the slower path, which fills a
        // bitmap and draws the panel on it.
        if (fundo && fundo->Width() == Largura && fundo->Height() == Altura) {
            // Kept, the panel's cache would hold the same page-sized pixels a second time for as long as
            // the page lives; the page's cache is rebuilt almost only when the panel changes too.
            m_fundo->LiberaCache();
            return fundo;
        }
    }
    std::unique_ptr<TBitmap> bitmap = TComponentePagina::CriaBitmap();
    if (!bitmap->Empty())
        m_fundo->Desenha(bitmap->Canvas(), true);
    return bitmap;
}

TColor TPagina::GetCorFundo() const
{
    return m_fundo->GetCorFundo();
}

TRect TPagina::GetAreaCliente() const
{
    const TRect r = GetRetangulo();
    // The sums are made in 64 bits and then saturated, so a large margin cannot overflow int and
    // flip an edge to the other side.
    const int esquerda = SaturaInt(int64_t(r.Left) + m_margemEsquerda);
    const int topo = SaturaInt(int64_t(r.Top) + m_margemSuperior);
    int direita = SaturaInt(int64_t(r.Right) - m_margemDireita);
    int base = SaturaInt(int64_t(r.Bottom) - m_margemInferior);
    // Margins wider than the page collapse the area to zero width at the left margin. With a page
    // 400 wide at 0, a left margin of 300 and a right one of 200, the edges come out as 300 and
    // 200, and the right one is raised to 300.
    if (esquerda > direita)
        direita = esquerda;
    if (topo > base)
        base = topo;
    return TRect(esquerda, topo, direita, base);
}

void TPagina::Invalida()
{
    // Both caches must go. Clearing only the page's would let CriaBitmap rebuild it from the
    // panel's old rendering.
    m_fundo->Invalida();
    TComponentePagina::Invalida();
}

bool TPagina::GetModificado() const
{
    return ArvoreModificada(*this);
}

// --- margins ---

int& TPagina::Margem(Lado lado)
{
    // Returns a reference, so callers can write the field directly. Such a write does not touch
    // the property item; the caller must keep ItemMargem for the same side in step.
    switch (lado) {
    case Direita:
        return m_margemDireita;
    case Esquerda:
        return m_margemEsquerda;
    case Superior:
        return m_margemSuperior;
    default:
        return m_margemInferior;
    }
}

TPropertyReal* TPagina::ItemMargem(Lado lado) const
{
    switch (lado) {
    case Direita:
        return PropMargemDireita;
    case Esquerda:
        return PropMargemEsquerda;
    case Superior:
        return PropMargemSuperior;
    default:
        return PropMargemInferior;
    }
}

// Pixels are the source here and the unit value is derived from them, the reverse of
// SetMargemUnidade. An unchanged value returns early and leaves the page's modified state alone.
void TPagina::SetMargem(Lado lado, int v)
{
    int& margem = Margem(lado);
    if (v == margem)
        return;
    margem = v;
    ItemMargem(lado)->SetValor(PixelsParaUnidade(v, GetUnidade(), GetDPI()));
    MarcaModificado();
}

void TPagina::SetMargemDireita(int v)
{
    SetMargem(Direita, v);
}

void TPagina::SetMargemEsquerda(int v)
{
    SetMargem(Esquerda, v);
}

void TPagina::SetMargemSuperior(int v)
{
    SetMargem(Superior, v);
}

void TPagina::SetMargemInferior(int v)
{
    SetMargem(Inferior, v);
}

// The property item is the source here. The pixels are derived from it, limited to the page, and
// the item is corrected if the limit applied.
void TPagina::SetMargemUnidade(Lado lado, long double v)
{
    TPropertyReal* item = ItemMargem(lado);
    if (v == item->GetValor())
        return;
    MarcaModificado();
    item->SetValor(v);
    int& margem = Margem(lado);
    // Converted from what the item holds after the assignment rather than from v, so that the
    // field and the item agree.
    margem = UnidadeParaPixels(GetUnidade(), GetDPI(), item->GetValor());
    int64_t limite = 0;
    // Each margin may take at most the page's dimension less the opposite margin. On a page 400
    // wide with a left margin of 150, the right one stops at 250, so a request worth 300 pixels is
    // stored as 250.
    switch (lado) {
    case Direita:
        limite = int64_t(Largura) - m_margemEsquerda;
        break;
    case Esquerda:
        limite = int64_t(Largura) - m_margemDireita;
        break;
    case Superior:
        limite = int64_t(Altura) - m_margemInferior;
        break;
    case Inferior:
        limite = int64_t(Altura) - m_margemSuperior;
        break;
    }
    if (margem > limite) {
        margem = SaturaInt(limite);
        // Without this the item would keep showing the rejected value while the field held the
        // limited one.
        item->SetValor(PixelsParaUnidade(margem, GetUnidade(), GetDPI()));
    }
    // CopiaDe sets the margins one at a time after the children are in place; refitting against a
    // half-copied set would move or narrow them.
    if (!m_copiando)
        ReajustaFilhos();
}

void TPagina::SetMargemDireitaUnidade(long double v)
{
    SetMargemUnidade(Direita, v);
}

void TPagina::SetMargemEsquerdaUnidade(long double v)
{
    SetMargemUnidade(Esquerda, v);
}

void TPagina::SetMargemSuperiorUnidade(long double v)
{
    SetMargemUnidade(Superior, v);
}

void TPagina::SetMargemInferiorUnidade(long double v)
{
    SetMargemUnidade(Inferior, v);
}

long double TPagina::GetMargemDireitaUnidade() const
{
    return PropMargemDireita->GetValor();
}

long double TPagina::GetMargemEsquerdaUnidade() const
{
    return PropMargemEsquerda->GetValor();
}

long double TPagina::GetMargemSuperiorUnidade() const
{
    return PropMargemSuperior->GetValor();
}

long double TPagina::GetMargemInferiorUnidade() const
{
    return PropMargemInferior->GetValor();
}

int TPagina::LarguraUtil() const
{
    // Unlike the width of GetAreaCliente, this can be negative: 400 less margins of 300 and 200
    // gives -100.
    return SaturaInt(int64_t(Largura) - m_margemDireita - m_margemEsquerda);
}

int TPagina::AlturaUtil() const
{
    return SaturaInt(int64_t(Altura) - m_margemSuperior - m_margemInferior);
}

// Looks at direct children only and treats each axis by itself, testing just the right and bottom
// edges. With a usable width of 300, a balloon at 250 and 100 wide moves to 200, while a panel in
// the same place stays at 250 and is narrowed to 50.
void TPagina::ReajustaFilhos()
{
    const int64_t lu = LarguraUtil();
    const int64_t au = AlturaUtil();
    for (const auto& f : Filhos) {
        const bool quadrinho = dynamic_cast<TQuadrinho*>(f.get()) != nullptr;
        // Child positions are measured from the client area's corner, so they compare with the
        // usable width without adding the margin.
        if (int64_t(f->GetEsquerda()) + f->GetLargura() > lu) {
            // A child that starts past the edge but would fit is moved whole, panels included: at
            // 350 and 100 wide in a usable 300, it goes to 200.
            if (f->GetEsquerda() > lu && f->GetLargura() <= lu)
                f->SetEsquerda(SaturaInt(lu - f->GetLargura()));
            else if (quadrinho)
                f->SetLargura(SaturaInt(std::max<int64_t>(lu - f->GetEsquerda(), 0)));
            else
                f->SetEsquerda(SaturaInt(lu - f->GetLargura()));
        }
        if (int64_t(f->GetTopo()) + f->GetAltura() > au) {
            if (f->GetTopo() > au && f->GetAltura() <= au)
                f->SetTopo(SaturaInt(au - f->GetAltura()));
            else if (quadrinho)
                f->SetAltura(SaturaInt(std::max<int64_t>(au - f->GetTopo(), 0)));
            else
                f->SetTopo(SaturaInt(au - f->GetAltura()));
        }
    }
}

// --- unit mirroring, extended to the margins ---

void TPagina::AtualizaPixels()
{
    TComponentePagina::AtualizaPixels();
    const int unidade = GetUnidade();
    // With pixels as the unit there is nothing to convert, and the margin fields stay as they are.
    if (unidade == Pixels)
        return;
    const int dpi = GetDPI();
    // Written straight to the fields, so a change of unit values neither limits the margins nor
    // refits the children.
    for (Lado lado : {Direita, Esquerda, Superior, Inferior})
        Margem(lado) = UnidadeParaPixels(unidade, dpi, ItemMargem(lado)->GetValor());
}

void TPagina::AtualizaUnidades()
{
    const int unidade = GetUnidade();
    const int dpi = GetDPI();
    // The opposite direction of AtualizaPixels: the pixels stay and the unit values are
    // recomputed. AplicaDPI depends on this when it gives a loaded tree its resolution without
    // rescaling it.
    for (Lado lado : {Direita, Esquerda, Superior, Inferior})
        ItemMargem(lado)->SetValor(PixelsParaUnidade(Margem(lado), unidade, dpi));
    TComponentePagina::AtualizaUnidades();
}

void TPagina::AjustaCasasDecimais()
{
    TComponentePagina::AjustaCasasDecimais();
    // CarregaPagina2x sets the unit's index directly on the property and therefore calls this
    // method itself.
    const int casas = GetUnidade() == Pixels ? 0 : 2;
    for (Lado lado : {Direita, Esquerda, Superior, Inferior})
        ItemMargem(lado)->CasasDecimais = casas;
}

// --- orientation and number ---

int TPagina::GetOrientacao() const
{
    return PropOrientacao->GetItemIndex();
}

void TPagina::SetOrientacao(int orientacao)
{
    // The valid range is whatever the list holds; an index outside it is ignored silently. The
    // list's index is the only place where the orientation is kept.
    if (orientacao == GetOrientacao() || orientacao < 0 || orientacao >= PropOrientacao->GetTextos().size())
        return;
    PropOrientacao->SetItemIndex(orientacao);
    MarcaModificado();
}

// --- background ---

QString TPagina::GetPastaPadrao() const
{
    // The page has no fields of its own for the background values: from here on the getters read
    // the panel and the setters hand the value to it.
    return m_fundo->GetPastaPadrao();
}

void TPagina::SetPastaPadrao(const QString& pasta)
{
    EncaminhaValor(*m_fundo, &TQuadrinho::GetPastaPadrao, &TQuadrinho::SetPastaPadrao, pasta);
}

QString TPagina::GetImagemFundo() const
{
    return m_fundo->GetImagem();
}

void TPagina::SetImagemFundo(const QString& arquivo)
{
    EncaminhaValor(*m_fundo, &TQuadrinho::GetImagem, &TQuadrinho::SetImagem, arquivo);
}

QString TPagina::GetPastaImagemFundo() const
{
    return m_fundo->GetPastaImagem();
}

void TPagina::SetPastaImagemFundo(const QString& pasta)
{
    EncaminhaValor(*m_fundo, &TQuadrinho::GetPastaImagem, &TQuadrinho::SetPastaImagem, pasta);
}

TColor TPagina::GetCorBordaFundo() const
{
    return m_fundo->GetCorBorda();
}

void TPagina::SetCorBordaFundo(TColor cor)
{
    EncaminhaValor(*m_fundo, &TQuadrinho::GetCorBorda, &TQuadrinho::SetCorBorda, cor);
}

int TPagina::GetEspessuraBordaFundo() const
{
    return m_fundo->GetEspessuraBorda();
}

void TPagina::SetEspessuraBordaFundo(int espessura)
{
    EncaminhaValor(*m_fundo, &TQuadrinho::GetEspessuraBorda, &TQuadrinho::SetEspessuraBorda, espessura);
}

TPenStyle TPagina::GetTipoBordaFundo() const
{
    return m_fundo->GetTipoBorda();
}

void TPagina::SetTipoBordaFundo(TPenStyle estilo)
{
    EncaminhaValor(*m_fundo, &TQuadrinho::GetTipoBorda, &TQuadrinho::SetTipoBorda, estilo);
}

// --- new components and names ---

QString TPagina::GeraNomePadrao(const TComponentePagina& componente) const
{
    // The number is a count, not an identifier. With panels 1, 2 and 3 on the page and the first
    // one removed, the count is 2 and the next panel is numbered 3 again.
    return GeraNomePadrao(componente, ContaClasse(*this, componente.NomeClasse()) + 1);
}

// Class names are compared in full, so a class not listed keeps the name it already has and the
// number is ignored.
QString TPagina::GeraNomePadrao(const TComponentePagina& componente, int numero)
{
    const QString classe = componente.NomeClasse();
    QString legenda;
    if (classe == QLatin1String("TQuadrinho"))
        legenda = Textos::NomeQuadrinho;
    else if (classe == QLatin1String("TBalao"))
        legenda = Textos::NomeBalao;
    else if (classe == QLatin1String("TPoligono"))
        legenda = Textos::NomePoligono;
    else if (classe == QLatin1String("TSeta"))
        legenda = Textos::NomeSeta;
    else if (classe == QLatin1String("TImagem"))
        legenda = Textos::NomeImagem;
    else if (classe == QLatin1String("TTexto"))
        legenda = Textos::NomeTexto;
    else
        return componente.GetNome();
    return legenda + u' ' + QString::number(numero);
}

template <class T> T* TPagina::AdicionaNomeado(std::unique_ptr<T> componente)
{
    // Naming comes before adding, so the count does not yet include the new component and the +1
    // is right. During a 1.x load the map replaces the tree walk; a class not seen yet starts at 0
    // and its first component gets 1.
    if (m_contagemCarga)
        componente->SetNome(GeraNomePadrao(*componente, (*m_contagemCarga)[componente->NomeClasse()] + 1));
    else
        componente->SetNome(GeraNomePadrao(*componente));
    // Ownership passes to the tree and componente is empty from here on. The result is null when
    // the page is full, and then the component is not counted either.
    T* adicionado = static_cast<T*>(AdicionaFilho(std::move(componente)));
    if (adicionado && m_contagemCarga)
        ++(*m_contagemCarga)[adicionado->NomeClasse()];
    return adicionado;
}

TBalao* TPagina::AdicionaBalao()
{
    return AdicionaNomeado(std::make_unique<TBalao>());
}

TImagem* TPagina::AdicionaImagem()
{
    auto imagem = std::make_unique<TImagem>();
    // Pictures and panels need the book's folder from the start; DistribuiPastaPadrao hands it out
    // the same way to components read from a record.
    imagem->SetPastaPadrao(GetPastaPadrao());
    return AdicionaNomeado(std::move(imagem));
}

TQuadrinho* TPagina::AdicionaQuadrinho()
{
    auto quadrinho = std::make_unique<TQuadrinho>();
    quadrinho->SetPastaPadrao(GetPastaPadrao());
    return AdicionaNomeado(std::move(quadrinho));
}

TSeta* TPagina::AdicionaSeta()
{
    return AdicionaNomeado(std::make_unique<TSeta>());
}

TTexto* TPagina::AdicionaTexto()
{
    return AdicionaNomeado(std::make_unique<TTexto>());
}

// Scans once from left to right and does not rescan inserted text, so a "%N" within the book's
// name stays as it is. With number 3, "%%N" gives "%3": the first sign is not followed by a macro
// letter and is copied, then "%N" is expanded.
QString TPagina::FormataNome(const QString& texto, int numero, const TPagina* pagina, const QString& nomeLivro)
{
    QString resultado;
    qsizetype i = 0;
    while (i < texto.size()) {
        // The bounds test makes a percent sign at the very end an ordinary character.
        if (texto[i] == u'%' && i + 1 < texto.size()) {
            const QChar macro = MaiusculaAscii(texto[i + 1]);
            if (macro == u'N') {
                resultado += QString::number(numero);
                i += 2;
                continue;
            }
            if (macro == u'H') {
                resultado += nomeLivro;
                i += 2;
                continue;
            }
            if (macro == u'P') {
                // The inner call gets no page, so a "%P" inside the page's own name expands to
                // nothing and the recursion ends after one level. The macro is consumed even
                // without a page.
                if (pagina)
                    resultado += FormataNome(pagina->GetNome(), numero, nullptr, QString());
                i += 2;
                continue;
            }
        }
        resultado += texto[i];
        ++i;
    }
    return resultado;
}

QString TPagina::GetNomeFormatado() const
{
    return FormataNome(GetNome(), m_numero, nullptr, QString());
}

// --- size presets ---

void TPagina::AjustaTamanho(int modo)
{
    // The panel works out the preset and the page copies the outcome. Unit and DPI are taken first
    // because the width and height that follow are expressed in them.
    m_fundo->AjustaTamanho(modo);
    SetUnidade(m_fundo->GetUnidade());
    SetDPI(m_fundo->GetDPI());
    SetLarguraUnidade(m_fundo->GetLarguraUnidade());
    SetAlturaUnidade(m_fundo->GetAlturaUnidade());
    // Only the sheet follows the orientation; a size taken from the picture keeps the picture's
    // proportions. In landscape, 210 by 297 becomes 297 by 210.
    if (modo == 0 && GetOrientacao() == 1) {
        // Both values are read before either is set; otherwise the second setter would receive the
        // dimension just written.
        const long double largura = GetLarguraUnidade();
        const long double altura = GetAlturaUnidade();
        SetLarguraUnidade(altura);
        SetAlturaUnidade(largura);
    }
}

void TPagina::AjustaLargura(int modo)
{
    // The panel must start from the page's current size, as it may still hold an older one. Only
    // the width is copied back.
    AtualizaFundo();
    m_fundo->AjustaLargura(modo);
    SetLargura(m_fundo->GetLargura());
}

void TPagina::AjustaAltura(int modo)
{
    AtualizaFundo();
    m_fundo->AjustaAltura(modo);
    SetAltura(m_fundo->GetAltura());
}

// --- copy and scaling ---

void TPagina::CopiaDe(const TComponentePagina* origem, bool copiaFilhos)
{
    // Goes first because the margins below are converted with this page's unit and DPI and limited
    // by its size.
    TComponentePagina::CopiaDe(origem, copiaFilhos);
    const auto* pagina = dynamic_cast<const TPagina*>(origem);
    // A source that is not a page has nothing further to give, and a page copied onto itself needs
    // nothing.
    if (!pagina || pagina == this)
        return;
    // Keeps the margin setters from refitting the children just copied; their positions already
    // suit the source's margins.
    m_copiando = true;
    SetMargemDireitaUnidade(pagina->GetMargemDireitaUnidade());
    SetMargemEsquerdaUnidade(pagina->GetMargemEsquerdaUnidade());
    SetMargemSuperiorUnidade(pagina->GetMargemSuperiorUnidade());
    SetMargemInferiorUnidade(pagina->GetMargemInferiorUnidade());
    SetEspessuraBordaFundo(pagina->GetEspessuraBordaFundo());
    SetTipoBordaFundo(pagina->GetTipoBordaFundo());
    SetImagemFundo(pagina->GetImagemFundo());
    SetPastaPadrao(pagina->GetPastaPadrao());
    SetNumero(pagina->GetNumero());
    SetCorBordaFundo(pagina->GetCorBordaFundo());
    SetOrientacao(pagina->GetOrientacao());
    SetPastaImagemFundo(pagina->GetPastaImagemFundo());
    m_copiando = false;
}

std::unique_ptr<TComponentePagina> TPagina::Clona() const
{
    auto clone = std::make_unique<TPagina>();
    clone->CopiaDe(this, true);
    return clone;
}

void TPagina::Escala(long double fatorX, long double fatorY)
{
    TComponentePagina::Escala(fatorX, fatorY);
    // The base does not reach the panel through the children, so it is scaled separately.
    m_fundo->Escala(fatorX, fatorY);
    // The pixel setters matter here. The unit setters would limit each margin against an opposite
    // one not yet scaled and would refit the children. Left and right follow fatorX, top and
    // bottom fatorY: a margin of 20 at 1.5 becomes 30.
    SetMargemDireita(Arredonda(m_margemDireita * fatorX));
    SetMargemEsquerda(Arredonda(m_margemEsquerda * fatorX));
    SetMargemSuperior(Arredonda(m_margemSuperior * fatorY));
    SetMargemInferior(Arredonda(m_margemInferior * fatorY));
}

// Hands the folder to descendants only, not to componente itself. The walk goes down through
// components of every class, so a picture nested inside one that takes no folder is still reached.
void TPagina::DistribuiPastaPadrao(TComponentePagina& componente) const
{
    for (int i = 0; i < componente.QuantidadeFilhos(); ++i) {
        TComponentePagina* f = componente.GetFilho(i);
        if (auto* imagem = dynamic_cast<TImagem*>(f))
            imagem->SetPastaPadrao(GetPastaPadrao());
        else if (auto* quadrinho = dynamic_cast<TQuadrinho*>(f))
            quadrinho->SetPastaPadrao(GetPastaPadrao());
        DistribuiPastaPadrao(*f);
    }
}
