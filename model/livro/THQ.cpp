#include "model/livro/THQ.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/Caminhos.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/comum/NomesImagem.h"
#include "model/comum/Pastas.h"
#include "model/componentes/TPagina.h"
#include "platform/Arquivos.h"
#include "platform/ArquivosSeguros.h"
#include "platform/Registro.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace {

// The file starts with a string[255] header naming the version; only its length byte and characters
// are compared, the rest of the 256 bytes is reserved.
constexpr int TamanhoCabecalho = 256;

struct TVersaoArquivo {
    const char* Cabecalho;
    int Versao;
};

constexpr TVersaoArquivo Versoes[] = {
    {"Vinhetarium ver 1.0 - Arquivo de HQ", 10},
    {"Vinhetarium ver 1.1 - Arquivo de HQ", 11},
    {"Vinhetarium ver 2.0 - Arquivo de HQ", 20},
    {"Vinhetarium ver 2.1 - Arquivo de HQ", 21},
    {"Vinhetarium ver 2.2 - Arquivo de HQ", 22},
};
constexpr const char* CabecalhoAtual = Versoes[4].Cabecalho; // the version written

// Book block of versions 2.x: 404 bytes.
namespace BlocoHQ {
constexpr int Tamanho = 404;
constexpr int Nome = 0; // string[255]
constexpr int Autor = 256; // string[70]
constexpr int Genero = 327; // string[70]
constexpr int Ano = 400;
} // namespace BlocoHQ
constexpr int TamanhoNome = 255;
constexpr int TamanhoAutor = 70;

// The version whose header the bytes begin with; 0 for none. The bytes may be fewer than a whole header.
int VersaoDoCabecalho(const QByteArray& bytes)
{
    for (const TVersaoArquivo& v : Versoes) {
        const QByteArray texto(v.Cabecalho);
        if (bytes.size() > texto.size() && uint8_t(bytes[0]) == texto.size() && bytes.mid(1, texto.size()) == texto)
            return v.Versao;
    }
    return 0;
}

std::unique_ptr<TPagina> ComoPagina(std::unique_ptr<TComponentePagina> componente)
{
    return std::unique_ptr<TPagina>(static_cast<TPagina*>(componente.release()));
}

// The own modified flags of a component tree, kept across a save: the writers clear them as they write,
// and a save that fails must leave them as they were.
void GuardaModificados(TComponentePagina* c, std::vector<std::pair<TComponentePagina*, bool>>& guarda)
{
    guarda.emplace_back(c, c->GetModificado());
    for (int i = 0; i < c->QuantidadeFilhos(); ++i)
        GuardaModificados(c->GetFilho(i), guarda);
}

} // namespace

THQ::THQ(TSemPasta)
    : m_modelo(std::make_unique<TPagina>())
{
    InicializaRegHqHTML(m_configuracaoHTML);
    InicializaRecOpcoesImpressao(m_opcoesImpressao);
}

THQ::THQ()
    : THQ(TSemPasta {})
{
    const QString programa = PastaAplicacao();
    const QString livros = ProcuraPastaPar(programa, PastasHQs());
    m_pasta = DirectoryExists(livros) ? livros : programa;
}

THQ::~THQ()
{
    // Last page first, as the pages were built.
    while (!m_paginas.empty())
        m_paginas.pop_back();
}

// --- pages ---

int THQ::IndicePagina(const TPagina* pagina) const
{
    for (size_t i = 0; i < m_paginas.size(); ++i)
        if (m_paginas[i].get() == pagina)
            return int(i);
    return -1;
}

TPagina* THQ::GetPagina(int numero) const
{
    if (numero < 1 || numero > QuantidadePaginas())
        return nullptr;
    return m_paginas[size_t(numero - 1)].get();
}

TPagina* THQ::GetPaginaAtual() const
{
    return GetPagina(m_paginaAtual);
}

bool THQ::SetPaginaAtual(int numero)
{
    if (numero < 1 || numero > QuantidadePaginas())
        return false;
    if (numero != m_paginaAtual)
        if (TPagina* deixada = GetPaginaAtual())
            deixada->Invalida(); // only the page shown keeps a rendering
    m_paginaAtual = numero;
    return true;
}

bool THQ::ProximaPagina()
{
    return SetPaginaAtual(m_paginaAtual + 1);
}

bool THQ::PaginaAnterior()
{
    return SetPaginaAtual(m_paginaAtual - 1);
}

bool THQ::PrimeiraPagina()
{
    return SetPaginaAtual(1);
}

bool THQ::UltimaPagina()
{
    return SetPaginaAtual(QuantidadePaginas());
}

TPagina* THQ::NovaPagina()
{
    if (TPagina* atual = GetPaginaAtual())
        atual->Invalida();
    const int indice = GetPaginaAtual() ? m_paginaAtual : 0;
    TPagina* nova = m_paginas.insert(m_paginas.begin() + indice, ComoPagina(m_modelo->Clona()))->get();
    m_paginaAtual = indice + 1;
    RenumeraPaginas();
    m_modificado = true;
    return nova;
}

TPagina* THQ::InserePagina(std::unique_ptr<TPagina> pagina, int posicao)
{
    if (!pagina || posicao < 1 || posicao > QuantidadePaginas() + 1)
        return nullptr;
    if (TPagina* atual = GetPaginaAtual())
        atual->Invalida();
    TPagina* inserida = m_paginas.insert(m_paginas.begin() + (posicao - 1), std::move(pagina))->get();
    RenumeraPaginas();
    m_paginaAtual = posicao;
    m_modificado = true;
    return inserida;
}

void THQ::RemovePagina(TPagina* pagina)
{
    const int indice = IndicePagina(pagina);
    if (indice < 0)
        return;
    m_paginas.erase(m_paginas.begin() + indice);
    if (QuantidadePaginas() < m_paginaAtual)
        m_paginaAtual = QuantidadePaginas();
    else if (m_paginaAtual > indice + 1)
        --m_paginaAtual;
    m_modificado = true;
}

void THQ::MovePagina(TPagina* pagina, int posicao)
{
    const int indice = IndicePagina(pagina);
    if (indice < 0 || posicao < 1 || posicao > QuantidadePaginas())
        return;
    std::unique_ptr<TPagina> movida = std::move(m_paginas[size_t(indice)]);
    m_paginas.erase(m_paginas.begin() + indice);
    m_paginas.insert(m_paginas.begin() + (posicao - 1), std::move(movida));
    m_modificado = true;
}

void THQ::RenumeraPaginas()
{
    const TPagina* atual = GetPaginaAtual();
    for (size_t i = 0; i < m_paginas.size(); ++i)
        m_paginas[i]->SetNumero(int(i) + 1);
    if (atual)
        m_paginaAtual = IndicePagina(atual) + 1;
}

// --- data ---

void THQ::SetNome(const QString& nome)
{
    if (nome != m_nome) {
        m_nome = nome;
        m_modificado = true;
    }
}

void THQ::SetAutor(const QString& autor)
{
    if (autor != m_autor) {
        m_autor = autor;
        m_modificado = true;
    }
}

void THQ::SetGenero(const QString& genero)
{
    if (genero != m_genero) {
        m_genero = genero;
        m_modificado = true;
    }
}

void THQ::SetAno(int ano)
{
    if (ano != m_ano) {
        m_ano = ano;
        m_modificado = true;
    }
}

bool THQ::GetModificado() const
{
    if (m_modificado || m_modelo->TComponentePagina::GetModificado())
        return true;
    for (const auto& p : m_paginas)
        if (p->GetModificado())
            return true;
    return false;
}

void THQ::CopiaDados(const THQ& outra)
{
    if (&outra == this)
        return;
    m_nome = outra.m_nome;
    m_nomeArquivo = outra.m_nomeArquivo;
    m_autor = outra.m_autor;
    m_genero = outra.m_genero;
    m_ano = outra.m_ano;
    m_pasta = outra.m_pasta;
    m_configuracaoHTML = outra.m_configuracaoHTML;
    m_opcoesImpressao = outra.m_opcoesImpressao;
    m_modelo->CopiaDe(outra.m_modelo.get(), true);
    m_modificado = true;
}

QString THQ::GetPastaImagens() const
{
    return ProcuraPastaPar(PastaNoSistema(m_nomeArquivo), PastasImagens());
}

void THQ::Troca(THQ& outra) noexcept
{
    std::swap(m_paginas, outra.m_paginas);
    std::swap(m_modificado, outra.m_modificado);
    std::swap(m_paginaAtual, outra.m_paginaAtual);
    std::swap(m_ano, outra.m_ano);
    std::swap(m_pasta, outra.m_pasta);
    std::swap(m_nomeArquivo, outra.m_nomeArquivo);
    std::swap(m_autor, outra.m_autor);
    std::swap(m_nome, outra.m_nome);
    std::swap(m_genero, outra.m_genero);
    std::swap(m_modelo, outra.m_modelo);
    std::swap(m_configuracaoHTML, outra.m_configuracaoHTML);
    std::swap(m_opcoesImpressao, outra.m_opcoesImpressao);
}

// --- files ---

QString THQ::CaminhoGravacao() const
{
    // The book's file is a file of this system (chosen in a listing or named from its title): its name
    // is what follows the last '/', ':' and '\' included.
    return CaminhoNaPasta(m_pasta, NomeNoSistema(m_nomeArquivo));
}

bool THQ::Salva(QString* motivo)
{
    // Written beside the old file and renamed over it only once everything is written, so a failure
    // at any point leaves the old file whole.
    m_motivoFalhaSalvar.clear();
    const QString caminho = CaminhoGravacao();
    // A book file marked read-only stays as it is whoever runs the program (root could replace it), and
    // a file that is replaced keeps the permissions it had.
    // A FIFO, a device or a folder of that name is refused, never replaced.
    QString recusa = MotivoNaoGravavel(caminho);
    if (recusa.isEmpty() && ArquivoSomenteLeitura(caminho))
        recusa = TextosPlataforma::MotivoSomenteLeitura;
    if (!recusa.isEmpty()) {
        if (motivo)
            *motivo = recusa;
        return false;
    }
    TArquivoNovo novo(caminho, TArquivoNovo::Substitui, TArquivoNovo::SegueLink);
    if (!novo.Valido()) {
        if (motivo)
            *motivo = novo.Motivo();
        return false;
    }
    QIODevice& arquivo = novo.Arquivo();

    std::vector<std::pair<TComponentePagina*, bool>> modificados;
    GuardaModificados(m_modelo.get(), modificados);
    for (const auto& p : m_paginas)
        GuardaModificados(p.get(), modificados);

    bool gravado = false;
    try {
        TGravadorArquivo gravador(arquivo);
        TRegistro cabecalho(TamanhoCabecalho);
        cabecalho.SetString(0, TamanhoNome, QString::fromLatin1(CabecalhoAtual));
        gravador.Grava(cabecalho);

        TRegistro bloco(BlocoHQ::Tamanho);
        bloco.SetString(BlocoHQ::Nome, TamanhoNome, m_nome);
        bloco.SetString(BlocoHQ::Autor, TamanhoAutor, m_autor);
        bloco.SetString(BlocoHQ::Genero, TamanhoAutor, m_genero);
        bloco.SetInt32(BlocoHQ::Ano, m_ano);
        gravador.Grava(bloco);

        // A picture name the file cannot hold stops the save; the user is told which picture and where.
        const auto salvaPagina = [&](TPagina& pagina, const QString& onde) {
            try {
                pagina.SalvaArquivo(gravador);
            } catch (const EVinhetariumNomeImagem& e) {
                m_motivoFalhaSalvar
                    = TextosNomesImagem::SalvarRecusado.arg(onde + QStringLiteral(", ") + e.Onde(), e.Message());
                throw;
            }
        };
        salvaPagina(*m_modelo, TextosNomesImagem::OndeModelo);
        SalvaRegHqHTML(gravador, m_configuracaoHTML);
        SalvaRecOpcoesImpressao(gravador, m_opcoesImpressao);
        for (size_t i = 0; i < m_paginas.size(); ++i) {
            gravador.GravaString(TamanhoNome, m_paginas[i]->GetNome());
            salvaPagina(*m_paginas[i], TextosNomesImagem::OndePagina.arg(i + 1));
        }
        gravado = novo.Conclui();
    } catch (const std::exception&) {
        gravado = false;
    }
    if (!gravado) {
        novo.Descarta();
        if (motivo)
            *motivo = novo.Motivo();
        for (const auto& [componente, modificado] : modificados)
            componente->RestauraModificado(modificado);
        return false;
    }
    m_modificado = false;
    m_modelo->LimpaModificado();
    for (const auto& p : m_paginas)
        p->LimpaModificado();
    return true;
}

void THQ::Carrega(const QString& caminho)
{
    // Only a regular file is read: a FIFO or a device named like a book would wait for ever.
    QFile arquivo;
    if (AbreLeituraRegular(arquivo, caminho) != TAbertura::Aberto)
        throw EVinhetariumFalhaAoCarregar();
    if (arquivo.size() == 0)
        throw EVinhetariumArquivoInvalido(NomeNoSistema(caminho));
    const QByteArray cabecalho = arquivo.read(TamanhoCabecalho);
    const int versao = VersaoDoCabecalho(cabecalho);
    if (versao == 0)
        throw EVinhetariumArquivoInvalido(NomeNoSistema(caminho));

    // Read into a fresh book, taken over only when the whole file was read: a failed load never
    // leaves a half-read book in use.
    THQ lida {TSemPasta {}};
    lida.m_nomeArquivo = caminho;
    // Read errors, damaged fields, unknown classes: all are the one load failure.
    FronteiraLeituraLivro([&] {
        if (cabecalho.size() < TamanhoCabecalho)
            FalhaAoCarregar();
        TLeitorArquivo leitor(arquivo);
        switch (versao) {
        case 10:
            lida.CarregaVersao10(leitor);
            break;
        case 11:
            lida.CarregaVersao11(leitor);
            break;
        default:
            lida.CarregaVersao2x(leitor, versao);
            break;
        }
    });
    // Pages are numbered by their place in the book, whatever numbers the file holds.
    lida.RenumeraPaginas();
    lida.m_pasta = PastaNoSistema(caminho);
    lida.m_modificado = false;
    lida.m_modelo->LimpaModificado();
    for (const auto& p : lida.m_paginas)
        p->LimpaModificado();
    Troca(lida);
}

TPagina* THQ::NovaPaginaCarga()
{
    // A copy of the template without its components: the page's own record brings its components,
    // which must not be added to any the template might hold.
    auto pagina = std::make_unique<TPagina>();
    pagina->CopiaDe(m_modelo.get(), false);
    if (TPagina* atual = GetPaginaAtual())
        atual->Invalida();
    m_paginas.push_back(std::move(pagina));
    m_paginaAtual = QuantidadePaginas();
    m_paginas.back()->SetNumero(m_paginaAtual);
    m_modificado = true;
    return m_paginas.back().get();
}

void THQ::CarregaVersao2x(TLeitorArquivo& arquivo, int versao)
{
    TRegistro bloco(BlocoHQ::Tamanho);
    arquivo.Le(bloco);
    SetNome(bloco.String(BlocoHQ::Nome, TamanhoNome));
    SetAutor(bloco.String(BlocoHQ::Autor, TamanhoAutor));
    SetGenero(bloco.String(BlocoHQ::Genero, TamanhoAutor));
    SetAno(bloco.Int32(BlocoHQ::Ano));

    const QString pastaImagens = GetPastaImagens();
    m_modelo->SetPastaPadrao(pastaImagens);
    m_modelo->CarregaArquivo(arquivo, versao);
    if (versao == 20)
        CarregaRegHqHTML20(arquivo, m_configuracaoHTML);
    else
        CarregaRegHqHTML(arquivo, m_configuracaoHTML);
    CarregaRecOpcoesImpressao(arquivo, m_opcoesImpressao);

    // Pages follow to the end of the file, each a name and a page record; there is no count.
    while (!arquivo.Fim()) {
        const QString nome = arquivo.LeString(TamanhoNome);
        TPagina* pagina = NovaPaginaCarga();
        pagina->SetPastaPadrao(pastaImagens);
        pagina->SetNome(nome);
        pagina->CarregaArquivo(arquivo, versao);
    }
}
