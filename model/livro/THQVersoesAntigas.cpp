// Reading books of versions 1.0 and 1.1 (never written): a 616-byte book block that also carries the
// template page's settings, then one 512-byte entry per page. A 1.1 book holds each page right after its
// entry; a 1.0 book keeps each page in a page file of its own in the "Paginas" folder beside it.
#include "model/comum/Caminhos.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/livro/THQ.h"
#include "model/componentes/TPagina.h"
#include "model/comum/Textos.h"
#include "model/comum/ListasEscolha.h"
#include "platform/Arquivos.h"
#include "platform/Registro.h"
#include <QFile>
#include <QFileInfo>

namespace {

namespace Bloco1x {
constexpr int Tamanho = 616;
constexpr int Nome = 0; // string[255]
constexpr int Autor = 256; // string[70]
constexpr int Cor = 328;
constexpr int ImagemFundo = 332; // string[255]
constexpr int Largura = 592;
constexpr int Altura = 596;
constexpr int MargemDireita = 600;
constexpr int MargemEsquerda = 604;
constexpr int MargemSuperior = 608;
constexpr int MargemInferior = 612;
} // namespace Bloco1x

// One entry per page; in version 1.0 its second half names the page file.
constexpr int TamanhoEntrada = 512;
constexpr int ArquivoEntrada = 256; // string[255]

// The page files of a 1.0 book live in this folder beside the book file.
const QString PastaPaginas10 = QStringLiteral("Paginas");

// The page file named by a 1.0 entry: only the name part of what the entry holds, and only inside the
// book's "Paginas" folder, so a name from the file cannot reach any other file. Empty when not found.
QString LocalizaArquivoPagina10(const QString& pastaLivro, const QString& nomeEntrada)
{
    const QString nome = ExtraiNomeArquivo(nomeEntrada);
    if (nome.isEmpty() || nome == QStringLiteral(".") || nome == QStringLiteral("..") || nome.contains(QChar(0)))
        return {};
    // The folder and the name are looked up again ignoring letter case (books made on Windows).
    const QString caminho = LocalizaCaminho(JuntaCaminho(JuntaCaminho(pastaLivro, PastaPaginas10), nome));
    return QFileInfo(caminho).isFile() ? caminho : QString();
}

} // namespace

void THQ::CarregaBloco1x(TLeitorArquivo& arquivo)
{
    TRegistro bloco(Bloco1x::Tamanho);
    arquivo.Le(bloco);
    m_nome = bloco.String(Bloco1x::Nome, 255);
    m_autor = bloco.String(Bloco1x::Autor, 70);
    SetGenero(QString());
    SetAno(0);

    TPagina* modelo = m_modelo.get();
    modelo->SetCor(bloco.Int32(Bloco1x::Cor));
    modelo->SetPastaPadrao(GetPastaImagens());
    modelo->SetImagemFundo(bloco.String(Bloco1x::ImagemFundo, 255));
    modelo->DefineGeometriaLida(bloco.Int32(Bloco1x::Largura), bloco.Int32(Bloco1x::Altura),
        {bloco.Int32(Bloco1x::MargemDireita), bloco.Int32(Bloco1x::MargemEsquerda),
            bloco.Int32(Bloco1x::MargemSuperior), bloco.Int32(Bloco1x::MargemInferior)});
    modelo->SetTipoBordaFundo(IndiceParaEstiloCaneta(5)); // "Sem Borda"
    modelo->SetEspessuraBordaFundo(0);
}

void THQ::CarregaVersao11(TLeitorArquivo& arquivo)
{
    CarregaBloco1x(arquivo);
    // No alternative folder names in these versions: the pictures are in "Imagens" beside the book.
    const QString pastaImagens = JuntaCaminho(PastaNoSistema(m_nomeArquivo), Textos::PastaImagens) + u'/';
    m_paginaAtual = 0;
    TRegistro entrada(TamanhoEntrada);
    while (!arquivo.Fim()) {
        arquivo.Le(entrada); // its content means nothing in 1.1
        TPagina* pagina = NovaPaginaCarga();
        pagina->SetPastaPadrao(pastaImagens);
        pagina->CarregaArquivo11(arquivo);
        UltimaPagina();
    }
}

void THQ::CarregaVersao10(TLeitorArquivo& arquivo)
{
    CarregaBloco1x(arquivo);
    const QString pastaLivro = PastaNoSistema(m_nomeArquivo);
    const QString pastaImagens = JuntaCaminho(pastaLivro, Textos::PastaImagens) + u'/';
    TRegistro entrada(TamanhoEntrada);
    while (!arquivo.Fim()) {
        arquivo.Le(entrada);
        TPagina* pagina = NovaPaginaCarga();
        try {
            pagina->SetPastaPadrao(pastaImagens);
            const QString caminho = LocalizaArquivoPagina10(pastaLivro, entrada.String(ArquivoEntrada, 255));
            QFile arquivoPagina;
            if (AbreLeituraRegular(arquivoPagina, caminho) != TAbertura::Aberto)
                throw EVinhetariumFalhaAoCarregar();
            TLeitorArquivo leitorPagina(arquivoPagina);
            pagina->CarregaArquivo10(leitorPagina);
        } catch (...) {
            RemovePagina(pagina);
            throw EVinhetariumFalhaAoCarregar();
        }
    }
    if (QuantidadePaginas() > 0)
        m_paginaAtual = 1;
}
