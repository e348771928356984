#pragma once
#include "model/comum/Dialogos.h"
#include <QString>
#include <QStringList>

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
    // A read-only list of occurrences (problems met loading the page) under a title and a message.
    virtual void MostraOcorrencias(const QString& titulo, const QString& mensagem, const QStringList& linhas) = 0;
    // The book dialog on `hq`: a new book (`nova`) starts on a new book's defaults, another on `hq`'s
    // data; on true the confirmed data (not the pages) are in `hq`.
    virtual bool EditaHQ(THQ& hq, bool nova) { return false; }
    // The options dialog on the look and easy mode given; on true they hold the confirmed ones.
    virtual bool EditaOpcoes(int& tipoFormulario, bool& modoFacil) { return false; }
    // The add-pictures window on the open book's picture folder (its copies and moves run at once).
    virtual void AdicionaImagens(const QString& pastaImagens) { }
    virtual bool EditaPagina(TPagina& pagina) { return false; }
};
