#include "model/componentes/TPagina.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include "model/comum/Textos.h"
#include "model/comum/Unidades.h"
#include "platform/Arredondamento.h"
#include <algorithm>
#include <limits>

namespace {

// Class data of versions 2.2 and 2.1. The reals sit in 16-byte slots whose last 6 bytes are reserved.
namespace Reg22 {
constexpr int Nome = 0; // string[255]
constexpr int Numero = 256;
constexpr int Largura = 264;
constexpr int Altura = 280;
constexpr int MargemDireita = 296;
constexpr int MargemEsquerda = 312;
constexpr int MargemSuperior = 328;
constexpr int MargemInferior = 344;
constexpr int Orientacao = 356;
constexpr int Unidade = 360;
constexpr int DPI = 364;
} // namespace Reg22

// Version 2.0: everything in pixels.
namespace Reg20 {
constexpr int Nome = 0; // string[255]
constexpr int Numero = 256;
constexpr int Largura = 260;
constexpr int Altura = 264;
constexpr int MargemDireita = 268;
constexpr int MargemEsquerda = 272;
constexpr int MargemSuperior = 276;
constexpr int MargemInferior = 280;
} // namespace Reg20

// The page block of versions 1.x.
namespace Bloco1x {
constexpr int Cor = 0;
constexpr int Imagem = 4; // string[255]
constexpr int Largura = 264;
constexpr int Altura = 268;
constexpr int MargemDireita = 272;
constexpr int MargemEsquerda = 276;
constexpr int MargemSuperior = 280;
constexpr int MargemInferior = 284;
} // namespace Bloco1x

constexpr int TamanhoTexto = 255;
constexpr int TamanhoEtiqueta = 256; // string[255] before each component of versions 1.x

// Tags and header of the files of versions 1.x (file contents, never shown).
const QString EtiquetaQuadrinho = QStringLiteral("TQuadrinho");
const QString EtiquetaBalao = QStringLiteral("TBalao");
const QString EtiquetaTexto = QStringLiteral("TTexto");
const QString EtiquetaImagem = QStringLiteral("TImagem");
const QString EtiquetaFimPagina = QStringLiteral("FIMPAGINA");
const QString CabecalhoPagina10 = QStringLiteral("Vinhetarium ver 1.0 - Arquivo de Pagina");

int Limita(int64_t v)
{
    return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Damaged bytes end the load with the file error the book reports.
QString LeTexto(const TRegistro& registro, int deslocamento)
{
    try {
        return registro.String(deslocamento, TamanhoTexto);
    } catch (const EFormatoInvalido&) {
        FalhaAoCarregar();
    }
}

long double LeReal(const TRegistro& registro, int deslocamento)
{
    try {
        const long double v = registro.Extended(deslocamento);
        ConfereReal(v);
        return v;
    } catch (const EFormatoInvalido&) {
        FalhaAoCarregar();
    }
}

QChar MaiusculaAscii(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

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

bool ArvoreModificada(const TComponentePagina& c)
{
    if (c.GetModificado())
        return true;
    for (int i = 0; i < c.QuantidadeFilhos(); ++i)
        if (ArvoreModificada(*c.GetFilho(i)))
            return true;
    return false;
}

// Every component of the tree gets the resolution stored with the page as its DPI, without rescaling,
// and its unit values from its pixels at that resolution.
void AplicaDPI(TComponentePagina& c, int dpi)
{
    c.GetPropDPI()->SetValor(dpi);
    c.AtualizaUnidades();
    for (int i = 0; i < c.QuantidadeFilhos(); ++i)
        AplicaDPI(*c.GetFilho(i), dpi);
}

} // namespace

TPagina::TPagina()
{
    Nome->SetTitulo(Textos::PropNomePagina);
    PropCor->SetTitulo(Textos::PropCorFundo);
    PropDPI->SetVisivel(true);
    PropEsquerda->SetVisivel(false);
    PropTopo->SetVisivel(false);

    const auto criaMargem = [this](const QString& titulo, Lado lado) {
        auto* item = new TPropertyReal(this, titulo);
        item->PermiteNegativo = false;
        item->CasasDecimais = 0;
        item->OnAltera = [this, lado](long double v) { SetMargemUnidade(lado, v); };
        return item;
    };
    PropMargemDireita = criaMargem(Textos::PropMargemDireita, Direita);
    PropMargemEsquerda = criaMargem(Textos::PropMargemEsquerda, Esquerda);
    PropMargemSuperior = criaMargem(Textos::PropMargemSuperior, Superior);
    PropMargemInferior = criaMargem(Textos::PropMargemInferior, Inferior);

    PropOrientacao = new TPropertyList(this, Textos::PropOrientacao);
    PreencheOrientacoes(PropOrientacao->GetTextos());
    PropOrientacao->SetItemIndex(0);
    // A choice made in the property panel is a change of the page like any other, so it must mark the
    // page modified (left to the panel, the index would change silently and the change could be lost).
    PropOrientacao->OnAltera = [this](int32_t i) { SetOrientacao(i); };

    m_fundo = std::make_unique<TQuadrinho>();
    TPoligono* moldura = m_fundo->GetPoligonoBorda();
    const auto importa = [this](TPropertyItem* item, const QString& titulo) {
        return ImportaPropriedade(m_fundo.get(), item->GetTitulo(), titulo, true);
    };
    if (auto* item
        = dynamic_cast<TPropertyInteger*>(importa(moldura->GetPropEspessura(), Textos::PropEspessuraBordaFundo)))
        item->OnAltera = [this](int32_t v) {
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
            importa(m_fundo->GetImagemInterna()->GetPropImagem(), Textos::PropImagemFundo)))
        item->OnAltera = [this](const QString& arquivo) {
            m_fundo->SetImagem(arquivo);
            Redesenhar = true;
            MarcaModificado();
        };

    SetNome(Textos::NomePaginaPadrao);
    SetLargura(400);
    SetAltura(400);
    LimpaModificadoProprio();
}

TPagina::~TPagina() = default;

// --- rendering ---

void TPagina::AtualizaFundo()
{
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
    const int esquerda = Limita(int64_t(r.Left) + m_margemEsquerda);
    const int topo = Limita(int64_t(r.Top) + m_margemSuperior);
    int direita = Limita(int64_t(r.Right) - m_margemDireita);
    int base = Limita(int64_t(r.Bottom) - m_margemInferior);
    if (esquerda > direita)
        direita = esquerda;
    if (topo > base)
        base = topo;
    return TRect(esquerda, topo, direita, base);
}

void TPagina::Invalida()
{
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

void TPagina::SetMargemUnidade(Lado lado, long double v)
{
    TPropertyReal* item = ItemMargem(lado);
    if (v == item->GetValor())
        return;
    MarcaModificado();
    item->SetValor(v);
    int& margem = Margem(lado);
    margem = UnidadeParaPixels(GetUnidade(), GetDPI(), item->GetValor());
    int64_t limite = 0;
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
        margem = Limita(limite);
        item->SetValor(PixelsParaUnidade(margem, GetUnidade(), GetDPI()));
    }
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
    return Limita(int64_t(Largura) - m_margemDireita - m_margemEsquerda);
}

int TPagina::AlturaUtil() const
{
    return Limita(int64_t(Altura) - m_margemSuperior - m_margemInferior);
}

void TPagina::ReajustaFilhos()
{
    const int64_t lu = LarguraUtil();
    const int64_t au = AlturaUtil();
    for (TComponentePagina* f : Filhos) {
        const bool quadrinho = dynamic_cast<TQuadrinho*>(f) != nullptr;
        if (int64_t(f->GetEsquerda()) + f->GetLargura() > lu) {
            if (f->GetEsquerda() > lu && f->GetLargura() <= lu)
                f->SetEsquerda(Limita(lu - f->GetLargura()));
            else if (quadrinho)
                f->SetLargura(Limita(std::max<int64_t>(lu - f->GetEsquerda(), 0)));
            else
                f->SetEsquerda(Limita(lu - f->GetLargura()));
        }
        if (int64_t(f->GetTopo()) + f->GetAltura() > au) {
            if (f->GetTopo() > au && f->GetAltura() <= au)
                f->SetTopo(Limita(au - f->GetAltura()));
            else if (quadrinho)
                f->SetAltura(Limita(std::max<int64_t>(au - f->GetTopo(), 0)));
            else
                f->SetTopo(Limita(au - f->GetAltura()));
        }
    }
}

// --- unit mirroring, extended to the margins ---

void TPagina::AtualizaPixels()
{
    TComponentePagina::AtualizaPixels();
    const int unidade = GetUnidade();
    if (unidade == Pixels)
        return;
    const int dpi = GetDPI();
    for (Lado lado : {Direita, Esquerda, Superior, Inferior})
        Margem(lado) = UnidadeParaPixels(unidade, dpi, ItemMargem(lado)->GetValor());
}

void TPagina::AtualizaUnidades()
{
    const int unidade = GetUnidade();
    const int dpi = GetDPI();
    for (Lado lado : {Direita, Esquerda, Superior, Inferior})
        ItemMargem(lado)->SetValor(PixelsParaUnidade(Margem(lado), unidade, dpi));
    TComponentePagina::AtualizaUnidades();
}

void TPagina::AjustaCasasDecimais()
{
    TComponentePagina::AjustaCasasDecimais();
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
    if (orientacao == GetOrientacao() || orientacao < 0 || orientacao >= PropOrientacao->GetTextos().size())
        return;
    PropOrientacao->SetItemIndex(orientacao);
    MarcaModificado();
}

// --- background ---

QString TPagina::GetPastaPadrao() const
{
    return m_fundo->GetPastaPadrao();
}

template <class T, class Setter> void TPagina::AlteraFundo(const T& atual, const T& novo, Setter setter)
{
    if (novo == atual)
        return;
    (m_fundo.get()->*setter)(novo);
    Redesenhar = true;
    MarcaModificado();
}

void TPagina::SetPastaPadrao(const QString& pasta)
{
    AlteraFundo(m_fundo->GetPastaPadrao(), pasta, &TQuadrinho::SetPastaPadrao);
}

QString TPagina::GetImagemFundo() const
{
    return m_fundo->GetImagem();
}

void TPagina::SetImagemFundo(const QString& arquivo)
{
    AlteraFundo(m_fundo->GetImagem(), arquivo, &TQuadrinho::SetImagem);
}

QString TPagina::GetPastaImagemFundo() const
{
    return m_fundo->GetPastaImagem();
}

void TPagina::SetPastaImagemFundo(const QString& pasta)
{
    AlteraFundo(m_fundo->GetPastaImagem(), pasta, &TQuadrinho::SetPastaImagem);
}

TColor TPagina::GetCorBordaFundo() const
{
    return m_fundo->GetCorBorda();
}

void TPagina::SetCorBordaFundo(TColor cor)
{
    AlteraFundo(m_fundo->GetCorBorda(), cor, &TQuadrinho::SetCorBorda);
}

int TPagina::GetEspessuraBordaFundo() const
{
    return m_fundo->GetEspessuraBorda();
}

void TPagina::SetEspessuraBordaFundo(int espessura)
{
    AlteraFundo(m_fundo->GetEspessuraBorda(), espessura, &TQuadrinho::SetEspessuraBorda);
}

TPenStyle TPagina::GetTipoBordaFundo() const
{
    return m_fundo->GetTipoBorda();
}

void TPagina::SetTipoBordaFundo(TPenStyle estilo)
{
    AlteraFundo(m_fundo->GetTipoBorda(), estilo, &TQuadrinho::SetTipoBorda);
}

// --- new components and names ---

QString TPagina::GeraNomePadrao(const TComponentePagina& componente) const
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
    return legenda + u' ' + QString::number(ContaClasse(*this, classe) + 1);
}

template <class T> T* TPagina::AdicionaNomeado(std::unique_ptr<T> componente)
{
    componente->SetNome(GeraNomePadrao(*componente));
    return static_cast<T*>(AdicionaFilho(std::move(componente)));
}

TBalao* TPagina::AdicionaBalao()
{
    return AdicionaNomeado(std::make_unique<TBalao>());
}

TImagem* TPagina::AdicionaImagem()
{
    auto imagem = std::make_unique<TImagem>();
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

QString TPagina::FormataNome(const QString& texto, int numero, const TPagina* pagina, const QString& nomeLivro)
{
    QString resultado;
    qsizetype i = 0;
    while (i < texto.size()) {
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
    m_fundo->AjustaTamanho(modo);
    SetUnidade(m_fundo->GetUnidade());
    SetDPI(m_fundo->GetDPI());
    SetLarguraUnidade(m_fundo->GetLarguraUnidade());
    SetAlturaUnidade(m_fundo->GetAlturaUnidade());
    if (modo == 0 && GetOrientacao() == 1) {
        const long double largura = GetLarguraUnidade();
        const long double altura = GetAlturaUnidade();
        SetLarguraUnidade(altura);
        SetAlturaUnidade(largura);
    }
}

void TPagina::AjustaLargura(int modo)
{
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
    TComponentePagina::CopiaDe(origem, copiaFilhos);
    const auto* pagina = dynamic_cast<const TPagina*>(origem);
    if (!pagina || pagina == this)
        return;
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
    m_fundo->Escala(fatorX, fatorY);
    SetMargemDireita(Arredonda(m_margemDireita * fatorX));
    SetMargemEsquerda(Arredonda(m_margemEsquerda * fatorX));
    SetMargemSuperior(Arredonda(m_margemSuperior * fatorY));
    SetMargemInferior(Arredonda(m_margemInferior * fatorY));
}

// --- records ---

void TPagina::SalvaArquivo(TGravadorArquivo& arquivo)
{
    TComponentePagina::SalvaArquivo(arquivo);
    TRegistro dados(TamanhoRegistro22);
    dados.SetString(Reg22::Nome, TamanhoTexto, GetNome());
    dados.SetInt32(Reg22::Numero, m_numero);
    dados.SetExtended(Reg22::Largura, GetLarguraUnidade());
    dados.SetExtended(Reg22::Altura, GetAlturaUnidade());
    dados.SetExtended(Reg22::MargemDireita, GetMargemDireitaUnidade());
    dados.SetExtended(Reg22::MargemEsquerda, GetMargemEsquerdaUnidade());
    dados.SetExtended(Reg22::MargemSuperior, GetMargemSuperiorUnidade());
    dados.SetExtended(Reg22::MargemInferior, GetMargemInferiorUnidade());
    dados.SetInt32(Reg22::Orientacao, GetOrientacao());
    dados.SetInt32(Reg22::Unidade, GetUnidade());
    dados.SetInt32(Reg22::DPI, GetDPI());
    arquivo.Grava(dados);
    m_fundo->SalvaArquivo(arquivo);
}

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

void TPagina::CarregaPagina2x(TLeitorArquivo& arquivo, int versao)
{
    // A page is read over a clone of the book's template: the template's components must not be added
    // again in front of the stored ones at every load.
    LiberaFilhos();
    CarregaBase2x(arquivo, versao);

    if (versao == 20) {
        DistribuiPastaPadrao(*this);
        TRegistro dados(TamanhoRegistro20);
        arquivo.Le(dados);
        const QString nome = LeTexto(dados, Reg20::Nome);
        const int32_t largura = dados.Int32(Reg20::Largura);
        const int32_t altura = dados.Int32(Reg20::Altura);
        ConfereTamanho(largura, altura);
        const int32_t margens[4] = {dados.Int32(Reg20::MargemDireita), dados.Int32(Reg20::MargemEsquerda),
            dados.Int32(Reg20::MargemSuperior), dados.Int32(Reg20::MargemInferior)};
        for (int32_t m : margens)
            ConferePosicao(m);
        SetNome(nome);
        SetNumero(dados.Int32(Reg20::Numero));
        SetLargura(largura);
        SetAltura(altura);
        SetMargemDireita(margens[0]);
        SetMargemEsquerda(margens[1]);
        SetMargemSuperior(margens[2]);
        SetMargemInferior(margens[3]);
        m_fundo->CarregaArquivo20(arquivo);
    } else {
        TRegistro dados(TamanhoRegistro22);
        arquivo.Le(dados);
        const QString nome = LeTexto(dados, Reg22::Nome);
        const long double largura = LeReal(dados, Reg22::Largura);
        const long double altura = LeReal(dados, Reg22::Altura);
        const long double margens[4] = {LeReal(dados, Reg22::MargemDireita), LeReal(dados, Reg22::MargemEsquerda),
            LeReal(dados, Reg22::MargemSuperior), LeReal(dados, Reg22::MargemInferior)};
        const int32_t orientacao = dados.Int32(Reg22::Orientacao);
        const int32_t unidade = dados.Int32(Reg22::Unidade);
        const int32_t dpi = dados.Int32(Reg22::DPI);
        // The DPI divides every conversion; the size must make a bitmap; the margins must keep the
        // client area's sums inside 32 bits.
        ConfereDPI(dpi);
        if (unidade < Pixels || unidade > Polegadas || orientacao < 0 || orientacao > 1)
            FalhaAoCarregar();
        ConfereTamanho(UnidadeParaPixels(unidade, dpi, largura), UnidadeParaPixels(unidade, dpi, altura));
        int pixelsMargens[4];
        for (int i = 0; i < 4; ++i) {
            pixelsMargens[i] = UnidadeParaPixels(unidade, dpi, margens[i]);
            ConferePosicao(pixelsMargens[i]);
        }

        DistribuiPastaPadrao(*this);
        AplicaDPI(*this, dpi);
        SetNome(nome);
        SetNumero(dados.Int32(Reg22::Numero));
        PropDPI->SetValor(dpi);
        PropUnidade->SetItemIndex(unidade);
        SetLarguraUnidade(largura);
        SetAlturaUnidade(altura);
        // The margins are taken as stored. The unit setters would limit each one against the margins of
        // the template still in place and move the components read above; a page saved with margins that
        // differ from the template's must come back as it was.
        const Lado lados[4] = {Direita, Esquerda, Superior, Inferior};
        for (int i = 0; i < 4; ++i) {
            ItemMargem(lados[i])->SetValor(margens[i]);
            Margem(lados[i]) = pixelsMargens[i];
        }
        AjustaCasasDecimais();
        SetOrientacao(orientacao);
        if (versao == 22)
            m_fundo->CarregaArquivo22(arquivo);
        else
            m_fundo->CarregaArquivo21(arquivo);
    }
    Redesenhar = true;
    // Handing out the book's folder and the DPI above touched the components: a page just read is not
    // modified anywhere in its tree.
    LimpaModificado();
}

void TPagina::CarregaArquivo22(TLeitorArquivo& arquivo)
{
    CarregaPagina2x(arquivo, 22);
}

void TPagina::CarregaArquivo21(TLeitorArquivo& arquivo)
{
    CarregaPagina2x(arquivo, 21);
}

void TPagina::CarregaArquivo20(TLeitorArquivo& arquivo)
{
    CarregaPagina2x(arquivo, 20);
}

void TPagina::LeBloco1x(TLeitorArquivo& arquivo)
{
    TRegistro bloco(TamanhoBloco1x);
    arquivo.Le(bloco);
    const TColor cor = bloco.Int32(Bloco1x::Cor);
    const QString imagem = LeTexto(bloco, Bloco1x::Imagem);
    const int32_t largura = bloco.Int32(Bloco1x::Largura);
    const int32_t altura = bloco.Int32(Bloco1x::Altura);
    ConfereTamanho(largura, altura);
    const int32_t margens[4] = {bloco.Int32(Bloco1x::MargemDireita), bloco.Int32(Bloco1x::MargemEsquerda),
        bloco.Int32(Bloco1x::MargemSuperior), bloco.Int32(Bloco1x::MargemInferior)};
    for (int32_t m : margens)
        ConferePosicao(m);
    SetLargura(largura);
    SetAltura(altura);
    SetMargemDireita(margens[0]);
    SetMargemEsquerda(margens[1]);
    SetMargemSuperior(margens[2]);
    SetMargemInferior(margens[3]);
    SetImagemFundo(imagem);
    SetPastaImagemFundo(QString());
    SetCorBordaFundo(cor);
    SetCor(cor);
}

void TPagina::CarregaPagina1x(TLeitorArquivo& arquivo, bool versao10)
{
    LeBloco1x(arquivo);
    while (arquivo.Restante() > 0) {
        QString etiqueta;
        try {
            etiqueta = arquivo.LeString(TamanhoTexto);
        } catch (const EFormatoInvalido&) {
            FalhaAoCarregar();
        }
        // A 1.0 page file ends only at its end; a 1.1 page at its end tag.
        if (!versao10 && etiqueta == EtiquetaFimPagina)
            break;
        TComponentePagina* componente = nullptr;
        if (etiqueta == EtiquetaQuadrinho)
            componente = AdicionaQuadrinho();
        else if (etiqueta == EtiquetaBalao)
            componente = AdicionaBalao();
        else if (etiqueta == EtiquetaTexto)
            componente = AdicionaTexto();
        else if (etiqueta == EtiquetaImagem)
            componente = AdicionaImagem();
        if (!componente)
            continue;
        // Each component in its own version's layout: a 1.0 balloon's block is shorter than a 1.1 one's.
        if (versao10)
            componente->CarregaArquivo10(arquivo);
        else
            componente->CarregaArquivo11(arquivo);
        // These versions measure positions from the page's corner; the model from the client area.
        componente->SetEsquerda(Limita(int64_t(componente->GetEsquerda()) - m_margemEsquerda));
        componente->SetTopo(Limita(int64_t(componente->GetTopo()) - m_margemSuperior));
    }
    Redesenhar = true;
    LimpaModificado();
}

void TPagina::CarregaArquivo11(TLeitorArquivo& arquivo)
{
    LiberaFilhos();
    CarregaPagina1x(arquivo, false);
}

void TPagina::CarregaArquivo10(TLeitorArquivo& arquivo)
{
    LiberaFilhos();
    // An empty file, another header or a missing page block leave the page as the template made it.
    if (arquivo.Restante() < TamanhoEtiqueta)
        return;
    QString cabecalho;
    try {
        cabecalho = arquivo.LeString(TamanhoTexto);
    } catch (const EFormatoInvalido&) {
        return;
    }
    if (cabecalho != CabecalhoPagina10 || arquivo.Restante() < TamanhoBloco1x)
        return;
    CarregaPagina1x(arquivo, true);
}
