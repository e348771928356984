#pragma once
#include "output/exportacao/TTamanhoExportacao.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TBitmap;
class TPagina;

// What the export run tells its progress window and asks it back; the dialogs give the real window,
// tests a recorder.
class IProgressoExportacao {
public:
    virtual ~IProgressoExportacao() = default;
    // "Convertendo <page>..." before a page is rendered.
    virtual void Mensagem(const QString& texto) = 0;
    // One page done.
    virtual void Avanca() = 0;
    // Read after each page: true stops the run there.
    virtual bool Cancelado() const = 0;
    // Called again and again while one page takes long (a long template): lets the window take a press
    // on Cancel, which the run reads at once and which then drops the page in hand.
    virtual void Respira() {}
};

// The picture settings of the image and HTML exports.
struct TOpcoesImagem {
    bool EmPixels = false; // false: each page scaled by the percentages; true: every page at Largura x Altura
    TTamanhoExportacao Tamanho;
    bool Suaviza = false;
    int Formato = 1; // 0 bitmap, 1 JPEG
    QString Padrao = QStringLiteral("%P");
    // Threads rendering pages ahead: 0 as many as the cores and the pages' size allow, 1 none.
    int Trabalhadores = 0;
};

// The outcome of a run. It starts as a success and any file that failed makes it a failure.
struct TResultadoExportacao {
    bool Sucesso = true;
    QStringList Falhas; // the full paths that could not be written, in page order
    QStringList Motivos; // why, one for each of Falhas
    QString PrimeiraPagina; // HTML export: the first page written

    void AdicionaFalha(const QString& caminho, const QString& motivo);
};

// The failures as the failure list shows them: each path followed by its reason in brackets.
QStringList LinhasFalhas(const TResultadoExportacao& resultado);

// The page rendered as the options ask (a copy of it: the page is untouched). Null when it gives no
// picture.
std::unique_ptr<TBitmap> RenderizaPagina(const TPagina& pagina, const TOpcoesImagem& opcoes);

// The size of a page's picture in a run: every page at Largura x Altura, or the page's own size scaled by
// the percentages, rounded as the rendering rounds. Reals, so that a size past any integer is seen as it is.
struct TTamanhoRenderizado {
    long double Largura = 0;
    long double Altura = 0;
};
TTamanhoRenderizado TamanhoRenderizado(const TPagina& pagina, const TOpcoesImagem& opcoes);
// Whether the page's picture fits the largest page the program renders (the limit of the page and resize
// dialogs, told by TextoPaginaGrandeDemais). A bigger one would come out cut to fit.
bool TamanhoCabe(const TPagina& pagina, const TOpcoesImagem& opcoes);
bool TamanhosCabem(const std::vector<TPagina*>& paginas, const TOpcoesImagem& opcoes);

// "Convertendo <the page's name, macros expanded>...".
QString MensagemConvertendo(const TPagina& pagina);

// Lists each page whose picture would pass the largest page, under its path in `caminhos`, with the
// limit's message.
void RecusaTamanhos(const std::vector<TPagina*>& paginas, const TOpcoesImagem& opcoes, const QStringList& caminhos,
    TResultadoExportacao& resultado);

// One picture file per page into `pasta`, in the list's order. A page whose name is refused, whose name
// an earlier page of the run already took, whose rendering fails or whose file cannot be written is
// listed with the reason and the run goes on; Cancel stops it after the page in hand. Existing files of
// the same names are replaced, a symbolic link under such a name included (the link, never what it
// points to). Pages are rendered ahead on worker threads; the files, the messages and the failures
// still come in page order, and nothing is written after the page where Cancel stopped the run. When a
// page's picture would pass the largest page (TamanhoCabe), nothing at all is written and each such page
// is listed with the limit's message.
TResultadoExportacao ExportaImagens(const std::vector<TPagina*>& paginas, const QString& nomeLivro,
    const TOpcoesImagem& opcoes, const QString& pasta, IProgressoExportacao* progresso);
