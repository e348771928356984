/*
 * Wires the tool windows and a real controller to the fakes, so a test can click a button and read
 * the result from a fake or from the trigger counters. Every trigger raises its action's counter,
 * and seven of the actions then also run a controller command. Tests that need a book call
 * NovoLivro after construction.
 */
#pragma once
#include "editor/controlador/FalsosControlador.h"
#include "editor/ferramentas/TConjuntoFerramentas.h"
#include <QAction>
#include <QWidget>
#include <map>

// The tool windows as the main window builds them: its actions first, then the windows, then the
// controller that takes them as its tool windows; the tool actions run the controller's commands.
struct TAmbienteFerramentas {
    QTemporaryDir Temp;
    // Parent of the actions, which is why Acoes holds plain pointers; declared before Conjunto, so
    // it is destroyed after it.
    QWidget Pai;
    std::map<TAcao, QAction*> Acoes;
    std::map<TAcao, int> Disparos;
    TPrincipalFalsa Principal;
    TVistaFalsa Vista;
    TInteracaoFalsa Interacao;
    std::unique_ptr<TConjuntoFerramentas> Conjunto;
    std::unique_ptr<TControlador> Controlador;

    TAmbienteFerramentas()
    {
        for (int i = 0; i < QuantidadeAcoes; ++i) {
            const TAcao a = TAcao(i);
            auto* acao = new QAction(NomeAcao(a), &Pai);
            QObject::connect(acao, &QAction::triggered, &Pai, [this, a] { ++Disparos[a]; });
            Acoes[a] = acao;
        }
        // The controller's constructor takes the set, so the set comes first and is told of the
        // controller afterwards.
        Conjunto = std::make_unique<TConjuntoFerramentas>(nullptr, [this](TAcao a) { return Acoes[a]; }, &Pai);
        Controlador = std::make_unique<TControlador>(Principal, Vista, *Conjunto, Interacao);
        Conjunto->DefineControlador(Controlador.get());
        Conjunto->DefineInteracao(&Interacao);
        // The path is set before Inicializa runs, so the ini file belongs to this test's temporary
        // folder.
        Controlador->DefineCaminhoArquivoIni(QDir(Temp.path()).filePath(QStringLiteral("vinhetarium.ini")));
        Controlador->Inicializa();
        TControlador* c = Controlador.get();
        const std::pair<TAcao, void (TControlador::*)()> ligacoes[] = {{TAcao::acCursor, &TControlador::SelecionaCursor},
            {TAcao::acBalao, &TControlador::SelecionaBalao}, {TAcao::acQuadrinho, &TControlador::SelecionaQuadrinho},
            {TAcao::acTexto, &TControlador::SelecionaTexto}, {TAcao::acImagem, &TControlador::SelecionaImagem},
            {TAcao::acMaisZoom, &TControlador::AproximaZoom}, {TAcao::acMenosZoom, &TControlador::AfastaZoom}};
        for (const auto& [acao, comando] : ligacoes)
            QObject::connect(Acoes[acao], &QAction::triggered, &Pai, [c, comando] { (c->*comando)(); });
    }
    ~TAmbienteFerramentas()
    {
        // The controller goes before the windows it talks to.
        Controlador.reset();
    }

    // The controller takes the book over; the returned reference holds while it keeps that book.
    THQ& NovoLivro()
    {
        auto hq = std::make_unique<THQ>();
        hq->SetPasta(Temp.path());
        hq->SetNome(QStringLiteral("Aventuras"));
        hq->NovaPagina();
        hq->PrimeiraPagina();
        EXPECT_TRUE(Controlador->AssumeNovaHQ(std::move(hq)));
        return *Controlador->HQ();
    }
};
