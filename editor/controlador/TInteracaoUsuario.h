#pragma once
#include "model/comum/Dialogos.h"
#include <QString>
#include <QStringList>
#include <memory>

class TPagina;
class TLeiautePagina;
struct TDadosRedimensiona;

class THQ;
class TPagina;

// Every question and dialog the controller opens, in one place: production answers with the real
// dialogs (TInteracaoPadrao), tests with a scripted fake, so no modal window ever blocks a test.
class TInteracaoUsuario {
public:
    virtual ~TInteracaoUsuario() = default;
    // The message dialog titled with the program title; gives the modal result of the button pressed
    // (mrCancel when it is closed). Errors use mtError with OK.
    virtual int Pergunta(const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes) = 0;
    // The one-line input question; on true `texto` holds the confirmed text.
    virtual bool PerguntaTexto(const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
        const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio, QString& texto)
        = 0;
    // The shared colour dialog, starting on `cor`; on true `cor` holds the choice.
    virtual bool EscolheCor(TColor& cor) = 0;
    // The grid dialog, starting on the values given; on true they hold the confirmed ones.
    virtual bool ConfiguraGrade(int& valor, bool& usa) = 0;
    // The open-book dialog; on true `caminho` is the book file chosen.
    virtual bool EscolheArquivoHQ(QString& caminho) = 0;
    // The about box.
    virtual void MostraSobre() = 0;
    // An error no command handles itself (a book that cannot be read, a folder that cannot be made),
    // shown the way the program shows uncaught errors: titled with the application's name, stop icon,
    // OK, a full stop added when the text has none.
    virtual void MostraErroNaoTratado(const QString& texto) { Pergunta(texto, mtError, Botao(mbOK)); }
    // A read-only list of occurrences (problems met loading the page) under a title and a message.
    virtual void MostraOcorrencias(const QString& titulo, const QString& mensagem, const QStringList& linhas) = 0;
    // The page dialog on `pagina` (a working copy, or a new book's template page); on true the dialog
    // has written its values into it.
    virtual bool EditaPagina(TPagina& pagina) { return false; }
    // The page resize dialog, starting on the values given; on true they hold the new size, unit and DPI.
    virtual bool RedimensionaPagina(TDadosRedimensiona& dados) { return false; }
    // The layout chooser for `pagina`, starting on `ultimo` (the layout applied last, or none); on true
    // `escolhido` is the layout to apply, its Margem and EspessuraBorda as the user set them.
    virtual bool EscolheLeiaute(const TPagina& pagina, const TLeiautePagina* ultimo,
        std::unique_ptr<TLeiautePagina>& escolhido)
    {
        return false;
    }
    // The book dialog on `hq`: a new book (`nova`) starts on a new book's defaults, another on `hq`'s
    // data; on true the confirmed data (not the pages) are in `hq`.
    virtual bool EditaHQ(THQ& hq, bool nova) { return false; }
    // The options dialog on the look and easy mode given; on true they hold the confirmed ones.
    virtual bool EditaOpcoes(int& tipoFormulario, bool& modoFacil) { return false; }
    // The add-pictures window on the open book's picture folder (its copies and moves run at once).
    virtual void AdicionaImagens(const QString& pastaImagens) { }
};
