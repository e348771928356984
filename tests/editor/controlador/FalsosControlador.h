/*
 * Stands in for the windows, dialogs and recent-book list that a TControlador talks to, so its
 * tests run without a real interface. Tests put answers and starting values in the public fields,
 * call the controller, then read the counters and last values the fakes kept. The environment at
 * the end joins one of each to a controller whose settings path lies in a temporary folder. The
 * free functions move components between parents and turn pages into lists of strings that tests
 * can compare.
 */
#pragma once
#include "editor/controlador/TControlador.h"
#include "editor/controlador/THQsRecentes.h"
#include "editor/controlador/TInteracaoUsuario.h"
#include "editor/controlador/TInterfacePrincipal.h"
#include "editor/controlador/TJanelasFerramenta.h"
#include "editor/controlador/TInterfacePagina.h"
#include "model/componentes/TAlcaComponente.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TTexto.h"
#include <gtest/gtest.h>
#include "model/livro/THQ.h"
#include "platform/ExcecoesPlataforma.h"
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <vector>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Scripted answers for every question the controller asks; an unscripted question is cancelled. Every
// call is recorded.
struct TInteracaoFalsa : TInteracaoUsuario {
    // Respostas, Textos and Cores are queues: each call takes the front entry, so answers must be
    // pushed in the order the controller will ask.
    std::deque<int> Respostas; // modal results for Pergunta
    std::deque<std::optional<QString>> Textos; // answers for PerguntaTexto (nullopt: cancel)
    std::deque<std::optional<TColor>> Cores;
    // Grade and ArquivoHQ are not used up. Once set, they answer every later call the same way
    // until the test changes them.
    std::optional<std::pair<int, bool>> Grade;
    std::optional<QString> ArquivoHQ;
    struct TPergunta {
        QString Texto;
        TMsgDlgType Tipo;
        TMsgDlgButtons Botoes;
    };
    std::vector<TPergunta> Perguntas;
    struct TPerguntaTexto {
        QString Rotulo, Titulo, Inicial;
        TConjuntoCaracteres Permitidos, Proibidos;
        int TamanhoMaximo;
        bool PermiteVazio;
    };
    std::vector<TPerguntaTexto> PerguntasTexto;
    int ChamadasCor = 0;
    int ChamadasGrade = 0;
    // The step and on/off flag the controller passed in, copied before the scripted answer
    // overwrites them.
    std::pair<int, bool> GradeRecebida {};
    int ChamadasArquivo = 0;
    int ChamadasSobre = 0;
    struct TOcorrencias {
        QString Titulo, Mensagem;
        QStringList Linhas;
    };
    std::vector<TOcorrencias> Ocorrencias;

    int Pergunta(const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes) override
    {
        Perguntas.push_back({texto, tipo, botoes});
        // With nothing scripted, the mildest button on offer is taken: Cancel if present, else OK,
        // else No. A dialog with only Yes and No therefore returns mrNo, and one with only OK
        // returns mrOk.
        if (Respostas.empty())
            return (botoes & Botao(mbCancel)) ? mrCancel : (botoes & Botao(mbOK)) ? mrOk : mrNo;
        const int r = Respostas.front();
        Respostas.pop_front();
        return r;
    }
    bool PerguntaTexto(const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
        const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio, QString& texto) override
    {
        // Recorded before any answer is written, because texto carries the initial value in and
        // the reply out; here it still holds the initial value, stored as Inicial.
        PerguntasTexto.push_back({rotulo, titulo, texto, permitidos, proibidos, tamanhoMaximo, permiteVazio});
        // An empty queue and a queued nullopt both cancel and leave texto alone. Only the nullopt
        // is removed, so with {nullopt, "a"} the first question is cancelled and the second gets
        // "a".
        if (Textos.empty() || !Textos.front()) {
            if (!Textos.empty())
                Textos.pop_front();
            return false;
        }
        texto = *Textos.front();
        Textos.pop_front();
        return true;
    }
    bool EscolheCor(TColor& cor) override
    {
        ++ChamadasCor;
        // Same rule as PerguntaTexto: a queued nullopt cancels one call and is removed, and cor
        // changes only when a colour is given.
        if (Cores.empty() || !Cores.front()) {
            if (!Cores.empty())
                Cores.pop_front();
            return false;
        }
        cor = *Cores.front();
        Cores.pop_front();
        return true;
    }
    bool ConfiguraGrade(int& valor, bool& usa) override
    {
        ++ChamadasGrade;
        GradeRecebida = {valor, usa};
        if (!Grade)
            return false;
        valor = Grade->first;
        usa = Grade->second;
        return true;
    }
    bool EscolheArquivoHQ(QString& caminho) override
    {
        ++ChamadasArquivo;
        if (!ArquivoHQ)
            return false;
        caminho = *ArquivoHQ;
        return true;
    }
    void MostraSobre() override { ++ChamadasSobre; }
    void MostraOcorrencias(const QString& titulo, const QString& mensagem, const QStringList& linhas) override
    {
        Ocorrencias.push_back({titulo, mensagem, linhas});
    }
    // The texts of the message dialogs shown so far.
    QStringList TextosPerguntas() const
    {
        QStringList l;
        for (const auto& p : Perguntas)
            l << p.Texto;
        return l;
    }
};

// Remembers the last state the controller gave the main window. A later call overwrites an earlier
// one, so tests see the final state and not the sequence of changes.
struct TPrincipalFalsa : TInterfacePrincipal {
    std::map<TAcao, bool> Habilitadas;
    std::map<TAcao, bool> Marcadas;
    QString Titulo;
    QString Mensagem;
    bool ComAviso = false;
    std::function<void()> DuploClique;
    // A start value that differs from an empty text, so a test can tell "never set" from "set to
    // nothing".
    QString Posicao = QStringLiteral("(nunca)");
    // Stays without a value until the controller shows or hides the status bar for the first time.
    std::optional<bool> BarraEstatus;
    bool ControleAtivo = false;

    void HabilitaAcao(TAcao acao, bool habilitada) override { Habilitadas[acao] = habilitada; }
    void MarcaAcao(TAcao acao, bool marcada) override { Marcadas[acao] = marcada; }
    void DefineTitulo(const QString& titulo) override { Titulo = titulo; }
    void DefineMensagem(const QString& texto, const QImage* aviso, std::function<void()> aoDuploClique) override
    {
        Mensagem = texto;
        // Only whether an icon came with the message is kept, so the fake never holds a pointer to
        // the caller's image.
        ComAviso = aviso != nullptr;
        DuploClique = std::move(aoDuploClique);
    }
    void DefinePosicao(const QString& texto) override { Posicao = texto; }
    void ExibeBarraEstatus(bool visivel) override { BarraEstatus = visivel; }
    bool TemControleAtivo() const override { return ControleAtivo; }
    bool Habilitada(TAcao a) const
    {
        // An action the controller never touched counts as disabled. find is used because
        // operator[] would insert an entry and cannot be called from a const method.
        auto i = Habilitadas.find(a);
        return i != Habilitadas.end() && i->second;
    }
};

// The page surface: keeps its selection as a handle resolved against its page, as the real one does.
struct TVistaFalsa : TInterfacePagina {
    TPagina* Pagina = nullptr;
    TAlcaComponente Selecao;
    bool Visivel = false;
    bool UsaRegua = false;
    bool UsaGrade = false;
    int ValorGrade = 0;
    long double Zoom = 1.0L;
    // Upper bound applied by SetZoom. Lowering it lets a test see the controller cope with a
    // surface that accepts less zoom than was asked for.
    long double ZoomMaximoVista = 100.0L; // a surface may limit the zoom further
    int Carregamentos = 0;
    int Atualizacoes = 0;
    int Redesenhos = 0;
    int Focos = 0;
    int InspetorAtualizado = 0;
    int Insercoes = 0;
    std::optional<TFerramentaSelecionada> Ferramenta;
    // Components in the order they were registered. LimpaInspetor does nothing here, so the list
    // keeps growing unless the test clears it.
    std::vector<TComponentePagina*> NoInspetor;
    std::vector<std::pair<int, bool>> Teclas; // key, pressed

    // Each failed load lowers this by one: with 2, two calls to CarregaPagina throw and the third
    // succeeds.
    int Falhas = 0; // the next loads that fail

    void CarregaPagina(TPagina* pagina) override
    {
        // Throws before any field changes, so after a failed load the fake still shows the earlier
        // page with its selection and Carregamentos has not moved.
        if (Falhas > 0) {
            --Falhas;
            throw Exception(QStringLiteral("falha ao mostrar"));
        }
        // Loading the page already shown keeps the selection; only a different page drops it.
        if (pagina != Pagina)
            Selecao = TAlcaComponente();
        Pagina = pagina;
        ++Carregamentos;
    }
    void DescarregaPagina() override
    {
        Pagina = nullptr;
        Selecao = TAlcaComponente();
    }
    TPagina* PaginaMostrada() const override { return Pagina; }
    void Exibe(bool visivel) override { Visivel = visivel; }
    void Foca() override { ++Focos; }
    void SetUsaRegua(bool usa) override { UsaRegua = usa; }
    void SetUsaGrade(bool usa) override { UsaGrade = usa; }
    void SetValorGrade(int valor) override { ValorGrade = valor; }
    // GetZoom returns this limited value, so a caller that needs the zoom in effect must read it
    // back after setting it.
    void SetZoom(long double zoom) override { Zoom = std::min(zoom, ZoomMaximoVista); }
    long double GetZoom() const override { return Zoom; }
    void Atualiza() override { ++Atualizacoes; }
    void Redesenha() override { ++Redesenhos; }
    // Resolved at every call instead of keeping a raw pointer, so a component that has left the
    // page is not handed out from an old selection.
    TComponentePagina* ComponenteSelecionado() const override { return Selecao.Resolve(Pagina); }
    void SelecionaComponente(TComponentePagina* c) override { Selecao = TAlcaComponente(c); }
    void EsqueceSelecao() override { Selecao = TAlcaComponente(); }
    void SetFerramenta(TFerramentaSelecionada f) override { Ferramenta = f; }
    void InsereComponente() override { ++Insercoes; }
    void AtualizaInspetor() override { ++InspetorAtualizado; }
    void LimpaInspetor() override { }
    void RegistraNoInspetor(TComponentePagina* c) override { NoInspetor.push_back(c); }
    void TeclaPressionada(int tecla, Qt::KeyboardModifiers) override { Teclas.push_back({tecla, true}); }
    void TeclaSolta(int tecla, Qt::KeyboardModifiers) override { Teclas.push_back({tecla, false}); }
};

// Holds the values of the tool windows as plain fields that the controller reads and writes
// through the interface. The zoom list and ProximoZoom work like a real list of steps; the rest
// just stores or counts.
struct TFerramentasFalsas : TJanelasFerramenta {
    int Cursor = 0;
    bool DuploClique = false;
    int Zoom = 0;
    std::optional<bool> ZoomHabilitado;
    TColor CorBorda = 0x0000FF;
    TColor CorPreenchimento = 0x00FF00;
    int Espessura = 3;
    int ValoresInspetor = 0;
    // Must stay in ascending order, since ProximoZoom takes the first match from one end.
    std::vector<int> Entradas {10, 25, 50, 75, 100, 150, 200, 300, 400, 600};

    void PressionaCursor() override { ++Cursor; }
    // Reading the flag also clears it, so one double click is reported once and the next call
    // returns false.
    bool ConsomeDuploClique() override { return std::exchange(DuploClique, false); }
    void MostraZoom(int porcento) override { Zoom = porcento; }
    void HabilitaZoom(bool h) override { ZoomHabilitado = h; }
    // Finds the nearest listed step strictly beyond the current zoom, which need not be in the
    // list itself: from 60, zooming in gives 75 and zooming out gives 50. At the ends nothing
    // matches and the value comes back unchanged, so 600 stays 600 when zooming in.
    int ProximoZoom(int porcento, bool aproxima) override
    {
        if (aproxima) {
            for (int e : Entradas)
                if (e > porcento)
                    return e;
        } else {
            // Walks from the largest step down, so the first one below porcento is also the
            // closest.
            for (auto i = Entradas.rbegin(); i != Entradas.rend(); ++i)
                if (*i < porcento)
                    return *i;
        }
        return porcento;
    }
    TColor GetCorBorda() const override { return CorBorda; }
    void SetCorBorda(TColor c) override { CorBorda = c; }
    TColor GetCorPreenchimento() const override { return CorPreenchimento; }
    void SetCorPreenchimento(TColor c) override { CorPreenchimento = c; }
    int GetEspessuraBorda() const override { return Espessura; }
    void SetEspessuraBorda(int e) override { Espessura = e; }
    void AtualizaValoresInspetor() override { ++ValoresInspetor; }
};

// Keeps each registration as "name|file" in call order, repeats included, so tests can check both
// the content and how often a book was registered.
struct TRecentesFalsos : THQsRecentes {
    QStringList Registrados;
    void RegistraHQRecente(const THQ& hq) override { Registrados << hq.GetNome() + QStringLiteral("|") + hq.GetNomeArquivo(); }
};

// A controller with fakes, its settings file and books in a temporary folder.
struct TAmbienteControlador {
    // Member order matters. The controller is declared last because it takes references to the
    // fakes, so it is built after them and destroyed before them; the folder comes first and is
    // removed last.
    QTemporaryDir Temp;
    TPrincipalFalsa Principal;
    TVistaFalsa Vista;
    TFerramentasFalsas Ferramentas;
    TInteracaoFalsa Interacao;
    TRecentesFalsos Recentes;
    TControlador Controlador {Principal, Vista, Ferramentas, Interacao, &Recentes};

    TAmbienteControlador()
    {
        // The path has to be set before Inicializa, which reads the settings; this keeps the test
        // on its own file in the temporary folder.
        Controlador.DefineCaminhoArquivoIni(Caminho(QStringLiteral("vinhetarium.ini")));
        Controlador.Inicializa();
    }
    QString Pasta() const { return Temp.path(); }
    QString Caminho(const QString& nome) const { return QDir(Temp.path()).filePath(nome); }

    // A book titled `titulo` with `paginas` pages (each holding one text named after its page), in the
    // temporary folder, not yet saved, taken by the controller and shown on its first page.
    THQ& NovoLivro(int paginas = 3, const QString& titulo = QStringLiteral("Aventuras"))
    {
        auto hq = std::make_unique<THQ>();
        hq->SetPasta(Temp.path());
        hq->SetNome(titulo);
        for (int i = 0; i < paginas; ++i) {
            TPagina* p = hq->NovaPagina();
            p->AdicionaTexto()->SetNome(QStringLiteral("texto da página %1").arg(i + 1));
        }
        // The book is put back on its first page before the controller takes it.
        hq->PrimeiraPagina();
        // Ownership passes to the controller here and hq is empty afterwards, so the book is
        // fetched again from the controller for the return value.
        EXPECT_TRUE(Controlador.AssumeNovaHQ(std::move(hq)));
        return *Controlador.HQ();
    }
};

// Moves a child into another parent, as attaching to a panel does (the new parent takes ownership).
inline void MudaDePai(TComponentePagina* filho, TComponentePagina* novoPai)
{
    // The child must have a parent, since GetPai is used without a check. The unique_ptr owns the
    // child between the two calls, when no parent does.
    std::unique_ptr<TComponentePagina> solto(filho->GetPai()->RemoveFilho(filho));
    novoPai->AdicionaFilho(std::move(solto));
}

// The page's children as "name@x,y" in order, to compare page contents.
inline QStringList Conteudo(const TComponentePagina* c)
{
    QStringList l;
    // A null component gives an empty list, so a page that does not exist can be compared like an
    // empty one.
    if (!c)
        return l;
    // Only direct children are listed; what sits inside a panel does not appear, so call this on
    // the panel to see it.
    for (int i = 0; i < c->QuantidadeFilhos(); ++i) {
        const TComponentePagina* f = c->GetFilho(i);
        l << QStringLiteral("%1@%2,%3").arg(f->GetNome()).arg(f->GetEsquerda()).arg(f->GetTopo());
    }
    return l;
}

// The names of the book's texts, page by page: "page: text".
inline QStringList Paginas(const THQ& hq)
{
    // Pages count from 1. A first page with two children gives one entry such as "1:a@0,0;b@5,7",
    // and an empty page still gives its entry, "1:".
    QStringList l;
    for (int n = 1; n <= hq.QuantidadePaginas(); ++n)
        l << QStringLiteral("%1:%2").arg(n).arg(Conteudo(hq.GetPagina(n)).join(u';'));
    return l;
}
