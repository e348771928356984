#pragma once
#include "model/livro/TRecOpcoesImpressao.h"
#include "model/livro/TRegHqHTML.h"
#include <QString>
#include <memory>
#include <vector>

class TPagina;
class TLeitorArquivo;

// A comic book: its ordered pages with a current page, its title, author, genre and year, its folder
// and file name, the template page new pages are cloned from, and the HTML and print settings. It reads
// every version of the book file (".hq") and writes the current one (2.2). Pages are numbered 1..n
// from outside.
class THQ {
public:
    THQ();
    ~THQ();
    THQ(const THQ&) = delete;
    THQ& operator=(const THQ&) = delete;

    // --- pages ---
    int QuantidadePaginas() const { return int(m_paginas.size()); }
    // Null outside 1..count.
    TPagina* GetPagina(int numero) const;
    TPagina* GetPaginaAtual() const;
    int GetNumeroPaginaAtual() const { return m_paginaAtual; }
    // False outside 1..count. The page left behind drops its cached rendering.
    bool SetPaginaAtual(int numero);
    bool ProximaPagina();
    bool PaginaAnterior();
    bool PrimeiraPagina();
    bool UltimaPagina();
    // A clone of the template after the current page (at the front when there is none), made current;
    // the pages are renumbered.
    TPagina* NovaPagina();
    // Inserts the page at a position 1..count + 1 and makes it current; the pages are renumbered. A
    // position outside the book is refused: the page is freed and the result is null.
    TPagina* InserePagina(std::unique_ptr<TPagina> pagina, int posicao);
    // Frees a page of the book and keeps the current number inside the book; no renumbering.
    void RemovePagina(TPagina* pagina);
    // Moves a page of the book to a position 1..count; no renumbering.
    void MovePagina(TPagina* pagina, int posicao);
    // Each page's number becomes its position; the current page stays current.
    void RenumeraPaginas();

    // --- data ---
    const QString& GetNome() const { return m_nome; }
    void SetNome(const QString& nome);
    const QString& GetAutor() const { return m_autor; }
    void SetAutor(const QString& autor);
    const QString& GetGenero() const { return m_genero; }
    void SetGenero(const QString& genero);
    int GetAno() const { return m_ano; }
    void SetAno(int ano);
    const QString& GetPasta() const { return m_pasta; }
    void SetPasta(const QString& pasta) { m_pasta = pasta; }
    // After loading, the full path that was loaded.
    const QString& GetNomeArquivo() const { return m_nomeArquivo; }
    void SetNomeArquivo(const QString& nomeArquivo) { m_nomeArquivo = nomeArquivo; }
    TPagina* GetModelo() const { return m_modelo.get(); }
    TRegHqHTML& ConfiguracaoHTML() { return m_configuracaoHTML; }
    const TRegHqHTML& ConfiguracaoHTML() const { return m_configuracaoHTML; }
    TRecOpcoesImpressao& OpcoesImpressao() { return m_opcoesImpressao; }
    const TRecOpcoesImpressao& OpcoesImpressao() const { return m_opcoesImpressao; }

    // The book itself, its template page or any page tree.
    bool GetModificado() const;
    void SetModificado(bool modificado) { m_modificado = modificado; }
    // Title, file name, author, genre, year, folder, both settings records and the template page; not
    // the pages.
    void CopiaDados(const THQ& outra);
    // The picture folder beside the book file ("Imagens" or its alternative).
    QString GetPastaImagens() const;

    // --- files ---
    // Writes the book to its folder under the name part of its file name, through a new file that
    // replaces the old one only when everything was written. False on any failure, with its reason in
    // `motivo` when given; then the old file is as it was and the book and its pages stay modified.
    bool Salva(QString* motivo = nullptr);
    // The file Salva writes.
    QString CaminhoGravacao() const;
    // Why the last save failed, for the user, when the book itself was the reason (a picture name the file
    // cannot hold); empty after a save that succeeded or failed on the disk.
    const QString& GetMotivoFalhaSalvar() const { return m_motivoFalhaSalvar; }
    // Reads a book file of any known version. Raises EVinhetariumArquivoInvalido (empty file, unknown
    // header) or EVinhetariumFalhaAoCarregar (anything else); on failure the book is unchanged.
    void Carrega(const QString& caminho);

private:
    // A book without the lookup of the default books folder, for reading a file into.
    struct TSemPasta { };
    explicit THQ(TSemPasta);
    // The version readers, on a fresh book, right after the 256-byte header.
    void CarregaVersao2x(TLeitorArquivo& arquivo, int versao);
    void CarregaVersao11(TLeitorArquivo& arquivo);
    void CarregaVersao10(TLeitorArquivo& arquivo);
    // The 616-byte book block of versions 1.x, which also holds the template page's settings.
    void CarregaBloco1x(TLeitorArquivo& arquivo);
    // A new page read "over" a copy of the template, appended and made current.
    TPagina* NovaPaginaCarga();
    void Troca(THQ& outra) noexcept;
    int IndicePagina(const TPagina* pagina) const; // -1 when not in the book

    std::vector<std::unique_ptr<TPagina>> m_paginas;
    bool m_modificado = false;
    int m_paginaAtual = 0;
    int m_ano = 0;
    QString m_pasta;
    QString m_nomeArquivo;
    QString m_autor;
    QString m_nome;
    QString m_genero;
    std::unique_ptr<TPagina> m_modelo;
    TRegHqHTML m_configuracaoHTML;
    TRecOpcoesImpressao m_opcoesImpressao;
    QString m_motivoFalhaSalvar;
};
