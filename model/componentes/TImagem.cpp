#include "model/componentes/TImagem.h"
#include "model/comum/Bitmaps.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Dialogos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/comum/NomesImagem.h"
#include "model/comum/Ocorrencias.h"
#include "model/comum/Textos.h"
#include "platform/Arquivos.h"
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include "model/comum/Unidades.h"
#include "model/comum/CoresChave.h"

namespace {

// a * b div c (towards zero) without overflowing; the result is kept within int.
int MultiplicaDivide(int a, int b, int c)
{
    const int64_t r = int64_t(a) * b / c;
    return int(std::clamp<int64_t>(r, 0, std::numeric_limits<int>::max()));
}

} // namespace

TImagem::TImagem()
{
    PropImagem = CriaPropriedade<TPropertyButton>(Textos::PropImagem);
    PropImagem->OnAltera = [this](const QString& arquivo) { SetArquivo(arquivo); };
    PropImagem->OnClique = [this](TPropertyItem*) { EscolheImagem(); };
    // A typed name the book file could not hold would be saved as another name.
    PropImagem->MotivoRecusa = [](const QString& texto) {
        const QString motivo = MotivoNomeImagemRecusado(NomeImagemGuardado(texto));
        return motivo.isEmpty() ? motivo : TextosNomesImagem::NomeDigitadoRecusado.arg(motivo);
    };

    PropTipoTransparencia = CriaPropriedade<TPropertyList>(Textos::PropTipoTransparencia);
    PropTipoTransparencia->AdicionaItens(
        {Textos::TransparenciaNenhuma, Textos::TransparenciaAutomatica, Textos::TransparenciaManual});
    PropTipoTransparencia->SetItemIndex(ttNenhuma);
    PropTipoTransparencia->OnAltera = [this](int32_t indice) {
        PropTipoTransparencia->SetItemIndex(indice);
        Redesenhar = true;
        MarcaModificado();
    };

    PropCorTransparente = CriaPropriedade<TPropertyColor>(Textos::PropCorTransparente);
    PropCorTransparente->SetCor(clWhite);
    PropCorTransparente->OnAltera = [this](TColor cor) { SetCorTransparente(cor); };
}

TImagem::~TImagem() = default;

// --- rendering ---

QString TImagem::LocalizaArquivo() const
{
    if (GetArquivo().isEmpty() || m_pastaPadrao.isEmpty())
        return QString();
    // Books made on Windows name their pictures as they were there ("C:\Fotos\Capa.JPG").
    return LocalizaImagem(m_pastaImagem.isEmpty() ? m_pastaPadrao : m_pastaImagem, GetArquivo());
}

void TImagem::CarregaFigura(const QString& achado)
{
    // Decoding is most of the cost of a rendering: the picture decoded last is used again while its file
    // is the same and unchanged (a resize, a colour or a frame change renders again without reading it).
    const QFileInfo info(achado);
    if (m_figura && achado == m_arquivoFigura && info.size() == m_tamanhoFigura
        && info.lastModified() == m_dataFigura)
        return;
    LiberaFigura();
    m_figura = CarregaImagem(achado);
    if (m_figura) {
        m_figura->Transparent = false;
        m_arquivoFigura = achado;
        m_tamanhoFigura = info.size();
        m_dataFigura = info.lastModified();
    }
}

std::unique_ptr<TBitmap> TImagem::CriaBitmap()
{
    if (GetArquivo().isEmpty() || m_pastaPadrao.isEmpty())
        return nullptr;
    const QString achado = LocalizaArquivo();
    if (achado.isEmpty()) {
        // A picture that is not there is no longer this component's picture: its size and top-left
        // colour must not linger in the key colour and the size presets.
        LiberaFigura();
        RegistraOcorrencia(OcorrenciaArquivoAusente, GetCaminhoArquivo());
        return nullptr;
    }
    CarregaFigura(achado);
    if (m_figura && !m_figura->Empty() && Largura > 0 && Altura > 0) {
        // The opaque picture stretched over the whole bitmap writes every pixel: no fill under it.
        std::unique_ptr<TBitmap> bitmap = ::CriaBitmap();
        bitmap->RecriaSemPreencher(Largura, Altura);
        bitmap->Canvas().StretchDraw(TRect(0, 0, Largura, Altura), *m_figura);
        return bitmap;
    }
    return TComponentePagina::CriaBitmap();
}

const TBitmap* TImagem::FiguraOpaca()
{
    if (GetTipoTransparencia() != ttNenhuma)
        return nullptr;
    const QString achado = LocalizaArquivo();
    if (achado.isEmpty())
        return nullptr;
    CarregaFigura(achado);
    return m_figura && !m_figura->Empty() ? m_figura.get() : nullptr;
}

bool TImagem::FiguraCarregada() const
{
    return m_figura && m_figura->Width() >= 1 && m_figura->Height() >= 1;
}

TColor TImagem::GetCorFundo() const
{
    switch (GetTipoTransparencia()) {
    case ttManual:
        return GetCorTransparente();
    case ttAutomatica:
        if (FiguraCarregada())
            return m_figura->Pixel(0, 0);
        break;
    default:
        if (FiguraCarregada())
            return CorTransparentePadrao;
        break;
    }
    return TComponentePagina::GetCorFundo();
}

void TImagem::LiberaFigura()
{
    m_figura.reset();
    m_arquivoFigura.clear();
    m_tamanhoFigura = -1;
    m_dataFigura = QDateTime();
}

void TImagem::Invalida()
{
    LiberaFigura();
    TComponentePagina::Invalida();
}

// --- settings ---

void TImagem::SetArquivo(const QString& arquivo)
{
    PropImagem->SetTexto(NomeImagemGuardado(arquivo));
    Redesenhar = true;
    MarcaModificado();
}

QString TImagem::GetArquivo() const
{
    return PropImagem->GetTextoBotao();
}

void TImagem::SetPastaPadrao(const QString& pasta)
{
    m_pastaPadrao = pasta;
    Redesenhar = true;
    MarcaModificado();
}

void TImagem::SetPastaImagem(const QString& pasta)
{
    m_pastaImagem = pasta;
    Redesenhar = true;
    MarcaModificado();
}

QString TImagem::GetCaminhoArquivo() const
{
    const QString& pasta = m_pastaImagem.isEmpty() ? m_pastaPadrao : m_pastaImagem;
    if (GetArquivo().isEmpty())
        return JuntaCaminho(pasta, QString());
    // A stored name of "." or ".." would name the folder itself or its parent, not a file in it.
    const QStringList nomes = NomesProcuraImagem(GetArquivo());
    return JuntaCaminho(pasta, nomes.isEmpty() ? QStringLiteral("_") : nomes.first());
}

void TImagem::SetTipoTransparencia(int tipo)
{
    if (tipo < ttNenhuma || tipo > ttManual)
        return;
    PropTipoTransparencia->SetItemIndex(TipoTransparenciaParaIndice(TTipoTransparencia(tipo)));
    Redesenhar = true;
    MarcaModificado();
}

TTipoTransparencia TImagem::GetTipoTransparencia() const
{
    return IndiceParaTipoTransparencia(PropTipoTransparencia->GetItemIndex());
}

void TImagem::SetCorTransparente(TColor cor)
{
    PropCorTransparente->SetCor(cor);
    Redesenhar = true;
    MarcaModificado();
}

TColor TImagem::GetCorTransparente() const
{
    return PropCorTransparente->GetCor();
}

void TImagem::EscolheImagem()
{
    const auto& seleciona = GanchosDialogo().SelecionaImagem;
    if (seleciona) {
        QString arquivo = GetArquivo();
        QString pasta = m_pastaImagem;
        // Set directly: the item's OnAltera is not run for a choice made here.
        if (seleciona(m_pastaPadrao, arquivo, pasta)) {
            SetArquivo(arquivo);
            SetPastaImagem(pasta);
        }
    }
    MarcaRedesenhar();
}

// --- size presets ---

bool TImagem::GaranteFigura()
{
    if (PrecisaRedesenhar())
        CriaBitmap();
    return FiguraCarregada();
}

void TImagem::AjustaLargura(int modo)
{
    if (modo == 0) {
        SetLargura(MultiplicaDivide(Altura, 210, 297));
    } else if (modo == 1) {
        if (GaranteFigura())
            SetLargura(MultiplicaDivide(m_figura->Width(), Altura, m_figura->Height()));
    }
}

void TImagem::AjustaAltura(int modo)
{
    if (modo == 0) {
        SetAltura(MultiplicaDivide(Largura, 297, 210));
    } else if (modo == 1) {
        if (GaranteFigura())
            SetAltura(MultiplicaDivide(m_figura->Height(), Largura, m_figura->Width()));
    }
}

void TImagem::AjustaTamanho(int modo)
{
    if (modo == 0) {
        SetUnidade(Centimetros);
        SetLarguraUnidade(21.0L);
        SetAlturaUnidade(29.7L);
    } else if (modo == 1) {
        if (GaranteFigura()) {
            SetLargura(m_figura->Width());
            SetAltura(m_figura->Height());
        }
    }
}

// --- copy ---

void TImagem::CopiaDe(const TComponentePagina* origem, bool copiaFilhos)
{
    TComponentePagina::CopiaDe(origem, copiaFilhos);
    const auto* imagem = dynamic_cast<const TImagem*>(origem);
    if (!imagem || imagem == this)
        return;
    SetArquivo(imagem->GetArquivo());
    SetPastaPadrao(imagem->GetPastaPadrao());
    SetTipoTransparencia(imagem->GetTipoTransparencia());
    SetCorTransparente(imagem->GetCorTransparente());
    SetPastaImagem(imagem->GetPastaImagem());
}

std::unique_ptr<TComponentePagina> TImagem::Clona() const
{
    auto clone = std::make_unique<TImagem>();
    clone->CopiaDe(this, true);
    return clone;
}

