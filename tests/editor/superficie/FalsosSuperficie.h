/*
 * Test doubles and a ready scene for exercising the editing surface without windows. Mouse events
 * built by the scene go into the surface, which asks the fakes for defaults and dialog answers,
 * reports to the fake notices and writes to the book through its edit road. The fakes keep what
 * they were told in public fields, so a test sets the answers first, acts, and then reads the
 * fields.
 */
#pragma once
#include "editor/superficie/IAvisosSuperficie.h"
#include "editor/superficie/IDialogosSuperficie.h"
#include "editor/superficie/IPadroesComponente.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "editor/superficie/TGradeAjuste.h"
#include "editor/superficie/TInteracaoSuperficie.h"
#include "model/componentes/TAlcaComponente.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include <QStringList>
#include <memory>
#include <vector>

// Fakes of the world around the surface, recording what it was asked.

// Writes down what the edit road tells the windows.
struct TOuvinteFalso : IOuvinteEdicao {
    // Counts rather than flags, so a test can tell one notice from a repeated one.
    int Alterados = 0, Componentes = 0, Saindo = 0;
    void ComponenteAlterado(TComponentePagina*) override { ++Alterados; }
    void ComponentesAlterados(TPagina*) override { ++Componentes; }
    void ComponenteSaindo(TComponentePagina*) override { ++Saindo; }
};

// The book the surface's page lies in and its edit road, through which the surface writes.
struct TLivroFalso {
    THQ Hq;
    // Bound to Hq, which therefore has to be declared before it.
    TEdicaoLivro Edicao { Hq };
    TOuvinteFalso Ouvinte;
    TLivroFalso() { Edicao.AdicionaOuvinte(&Ouvinte); }
    const TPilhaOperacoes& Slot() const { return Edicao.Pilha(); }
    // Nothing recorded and no snapshot pending.
    bool SemRegistro() const { return Slot().GetVazia() && !Slot().TemPendente(); }
    // A step is recorded with this code and undo is offered.
    bool Registrado(TTipoOperacao codigo) const { return !Slot().GetVazia() && Slot().GetTipo() == codigo && Edicao.HabilitaDesfazer(); }
};

class TPadroesFalsos : public IPadroesComponente {
public:
    int FormatoBalao = 3, FormatoQuadrinho = 2;
    QString NomeFonte = QStringLiteral("Courier New");
    int TamanhoFonte = 14;
    TFontStyles Estilo = fsBold;
    // TColor keeps red in its lowest byte, so this is red and not blue.
    TColor CorFonte = 0x0000FF;
    int Alinhamento = 1;
    TColor CorBorda = 0x00FF00, CorPreenchimento = 0xEEEEEE;
    int Espessura = 3;
    // Tools in the order they were pressed, repeats included.
    std::vector<TFerramentaSelecionada> Pressionadas;
    std::vector<TFont> FontesCarregadas;
    int CoresCarregadas = 0;

    int GetFormatoBalao() const override { return FormatoBalao; }
    int GetFormatoQuadrinho() const override { return FormatoQuadrinho; }
    void PressionaFerramenta(TFerramentaSelecionada f) override { Pressionadas.push_back(f); }
    QString GetNomeFonte() const override { return NomeFonte; }
    int GetTamanhoFonte() const override { return TamanhoFonte; }
    TFontStyles GetEstiloFonte() const override { return Estilo; }
    TColor GetCorFonte() const override { return CorFonte; }
    int GetAlinhamento() const override { return Alinhamento; }
    void CarregaFonte(const TFont& f) override { FontesCarregadas.push_back(f); }
    // Leaves no trace: Alinhamento keeps its value whatever the surface asks for.
    void DefineAlinhamento(int) override { }
    TColor GetCorBorda() const override { return CorBorda; }
    TColor GetCorPreenchimento() const override { return CorPreenchimento; }
    int GetEspessuraBorda() const override { return Espessura; }
    void CarregaCores(TColor, TColor, int) override { ++CoresCarregadas; }
};

class TDialogosFalsos : public IDialogosSuperficie {
public:
    bool AceitaTexto = true;
    bool AceitaImagem = true;
    QString Arquivo = QStringLiteral("capa.jpg"), Pasta = QStringLiteral("/tmp/fotos");
    // Ids instead of pointers, so the record stays readable even if a component is deleted later.
    std::vector<uint64_t> Editados;
    int TextosAbertos = 0, ImagensEscolhidas = 0, Menus = 0;
    bool UltimoMenuPagina = false;

    void EditaComponente(TComponentePagina& c) override { Editados.push_back(c.GetId()); }
    // The text is left as it came; AceitaTexto set to false plays the user cancelling.
    bool EditaTextoNovo(TTexto&) override
    {
        ++TextosAbertos;
        return AceitaTexto;
    }
    // File and folder are filled in even when the answer is false, so a caller has to go by the
    // result and not by the strings.
    bool EscolheImagem(QString& arquivo, QString& pasta) override
    {
        ++ImagensEscolhidas;
        arquivo = Arquivo;
        pasta = Pasta;
        return AceitaImagem;
    }
    void MostraMenu(TComponentePagina&, bool pagina, const QPoint&) override
    {
        ++Menus;
        UltimoMenuPagina = pagina;
    }
};

class TAvisosFalsos : public IAvisosSuperficie {
public:
    // Starts outside the page, which tells "never reported" from a report of (0, 0).
    QPoint Posicao { -1, -1 };
    QString Mensagem;
    TAlcaComponente Selecao;
    void MostraPosicao(int x, int y) override { Posicao = QPoint(x, y); }
    void MostraMensagem(const QString& t) override { Mensagem = t; }
    void LimpaMensagem() override { Mensagem.clear(); }
    // The prefix tells a load error from a plain message, since both land in the same field.
    void MostraErrosCarga(const QString& t) override { Mensagem = QStringLiteral("[erros] ") + t; }
    void SelecaoAlterada(const TAlcaComponente& s) override { Selecao = s; }
};

// A page of a book, 400 x 600 pixels with margins 20 (left), 10 (top), 30 (right), 40 (bottom) and the surface
// showing it.
struct TCenarioSuperficie : TLivroFalso {
    TGradeAjuste Grade;
    TPadroesFalsos Padroes;
    TDialogosFalsos Dialogos;
    TAvisosFalsos Avisos;
    // The base class is built before the members, so Hq already exists here. The book owns the
    // page; this is only a pointer to it.
    TPagina* Pagina = Hq.NovaPagina();
    TInteracaoSuperficie Superficie { Grade, Padroes, Dialogos, Avisos };

    explicit TCenarioSuperficie(long double zoom = 1.0L)
    {
        // Written straight to the page and not through the edit road, so the scene's own setup is
        // no undo step.
        Pagina->SetLargura(400);
        Pagina->SetAltura(600);
        Pagina->SetMargemEsquerda(20);
        Pagina->SetMargemSuperior(10);
        Pagina->SetMargemDireita(30);
        Pagina->SetMargemInferior(40);
        Superficie.DefineEdicao(&Edicao);
        Superficie.GetVista().SetZoom(zoom);
        Superficie.CarregaPagina(Pagina);
    }
    // The parent takes ownership and the returned pointer is for use only. Positions count from
    // the parent's usable area: a child of the page at (50, 50) lies on page pixel (70, 60), after
    // the margins of 20 and 10.
    template <class T> T* Adiciona(TComponentePagina* pai, int esquerda, int topo, int largura, int altura)
    {
        T* c = static_cast<T*>(pai->AdicionaFilho(std::make_unique<T>()));
        c->SetEsquerda(esquerda);
        c->SetTopo(topo);
        c->SetLargura(largura);
        c->SetAltura(altura);
        return c;
    }
    // Takes screen pixels. The surface builds the event, so the zoom and grid in force at the time
    // of the call apply.
    TEventoSuperficie E(int x, int y, Qt::MouseButton b = Qt::LeftButton) const { return Superficie.Evento(QPoint(x, y), b); }
    void Clica(int x, int y)
    {
        Superficie.Pressiona(E(x, y));
        Superficie.Solta(E(x, y));
    }
    // Goes through the midpoint, so the surface sees two moves before the release. Halves are cut:
    // from (100, 100) to (120, 105) the first move is at (110, 102).
    void Arrasta(QPoint de, QPoint para)
    {
        Superficie.Pressiona(E(de.x(), de.y()));
        Superficie.Move(E((de.x() + para.x()) / 2, (de.y() + para.y()) / 2));
        Superficie.Move(E(para.x(), para.y()));
        Superficie.Solta(E(para.x(), para.y()));
    }
};
