#pragma once
#include "editor/controlador/FalsosControlador.h"
#include "editor/janela/TProgramaEditor.h"
#include "editor/janela/TfrmPrincipal.h"
#include "editor/livros/TEscolhaHQ.h"
#include "editor/livros/TListaHQs.h"
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TfrmPagina.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TQuadrinho.h"
#include "platform/IniFile.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <memory>

// A temporary program folder: the settings file and the books live there.
struct TPastaProgramaPonta {
    QTemporaryDir Pasta;
    QString Ini() const { return Pasta.filePath(QStringLiteral("vinhetarium.ini")); }
    QString Livro() const { return Pasta.filePath(QStringLiteral("aventuras.hq")); }

    // A book of one page: a panel, a balloon with a tail and a text, side by side (none inside another, so
    // a click finds each one), saved and recorded among the recent books as the program does after a save.
    void CriaLivro() const
    {
        THQ hq;
        hq.SetNome(QStringLiteral("Aventuras"));
        hq.SetAutor(QStringLiteral("Ana"));
        hq.SetPasta(Pasta.path());
        hq.SetNomeArquivo(QStringLiteral("aventuras.hq"));
        TPagina* p = hq.NovaPagina();
        TQuadrinho* q = p->AdicionaQuadrinho();
        q->SetNome(QStringLiteral("quadro"));
        q->SetEsquerda(20);
        q->SetTopo(20);
        q->SetLargura(200);
        q->SetAltura(150);
        TBalao* b = p->AdicionaBalao();
        b->SetNome(QStringLiteral("balao"));
        b->SetEsquerda(260);
        b->SetTopo(40);
        b->SetLargura(120);
        b->SetAltura(80);
        b->SetUsaSeta(true);
        b->SetXInicioSeta(0);
        b->SetYInicioSeta(30);
        b->SetXFimSeta(-10);
        b->SetYFimSeta(80);
        TTexto* t = p->AdicionaTexto();
        t->SetNome(QStringLiteral("texto"));
        t->SetEsquerda(40);
        t->SetTopo(300);
        t->SetLargura(100);
        t->SetAltura(40);
        ASSERT_TRUE(hq.Salva());
        TIniFile ini(Ini());
        TListaHQs(ini).AdicionaHQ(hq);
    }
};

// The open-book window answered as a user would: the book of that name chosen from the recent list.
struct TEscolhaRecenteFalsa : TEscolhaHQ {
    QString ArquivoIni;
    QString Nome;
    int Chamadas = 0;
    bool EscolheHQ(QString& arquivo) override
    {
        ++Chamadas;
        TIniFile ini(ArquivoIni);
        for (const TEntradaHQ& e : TListaHQs(ini).ListaEntradas())
            if (e.Nome == Nome) {
                arquivo = e.Caminho;
                return true;
            }
        return false;
    }
};

// The scripted questions, with the open-book dialog answered from the recent list.
struct TInteracaoPonta : TInteracaoFalsa {
    TEscolhaRecenteFalsa Escolha;
    bool EscolheArquivoHQ(QString& caminho) override
    {
        ++ChamadasArquivo;
        return Escolha.EscolheHQ(caminho);
    }
};

// Mouse and keys as the platform sends them (QApplication::sendEvent), in Qt's own order.
inline void EnviaMouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton b = Qt::LeftButton,
    Qt::KeyboardModifiers m = Qt::NoModifier)
{
    const bool move = tipo == QEvent::MouseMove;
    const Qt::MouseButtons botoes = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(tipo, p, w->mapToGlobal(p), move ? Qt::NoButton : b, botoes, m);
    QApplication::sendEvent(w, &e);
}

// A press, moves in steps to the end point, and the release.
inline void Arrasta(QWidget* w, QPoint de, QPoint para, int passos = 4, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    EnviaMouse(w, QEvent::MouseButtonPress, de, Qt::LeftButton, m);
    for (int i = 1; i <= passos; ++i)
        EnviaMouse(w, QEvent::MouseMove, de + (para - de) * i / passos, Qt::LeftButton, m);
    EnviaMouse(w, QEvent::MouseButtonRelease, para, Qt::LeftButton, m);
}

inline void EnviaTecla(QWidget* w, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers m = Qt::NoModifier,
    bool repeticao = false)
{
    QKeyEvent e(tipo, tecla, m, QString(), repeticao);
    QApplication::sendEvent(w, &e);
}

// The centre of a component on the edit area.
inline QPoint CentroNaTela(TProgramaEditor& p, const TComponentePagina& c)
{
    const TRect r = p.Pagina().GetNucleo().GetVista().RetanguloNaTela(c);
    return QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
}

inline QPoint CentroAlca(const TRect& r)
{
    return QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
}

// The child of the shown page with that name, or null.
inline TComponentePagina* Filho(const TComponentePagina* pai, const QString& nome)
{
    for (int i = 0; pai && i < pai->QuantidadeFilhos(); ++i)
        if (pai->GetFilho(i)->GetNome() == nome)
            return pai->GetFilho(i);
    return nullptr;
}
