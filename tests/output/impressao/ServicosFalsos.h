/*
 * Plays the part of the printer, the modal windows and the message boxes, so that dialog code runs
 * to its end with nobody at the screen. Calls from that code land in counters and lists which the
 * test reads afterwards, while hooks set beforehand decide the answers. Progress objects write
 * into the same counters.
 */
#pragma once
#include "FalsosImpressao.h"
#include "model/comum/Dialogos.h"
#include "output/impressao/TServicosImpressao.h"
#include <QDialog>
#include <functional>

// Printing's services answered by script: the recording printer, each modal window handed to a test
// function (Cancel when there is none), the desktop's print dialog answered from `Escolha`.
struct TServicosFalsos : TServicosImpressao {
    TAlvoGravador Impressora;
    std::function<int(QDialog&)> AoExecutar;
    QStringList Janelas; // object names of the windows run, in order
    bool ConfirmaImpressora = true;
    std::function<void(TEscolhaImpressora&)> AoEscolherImpressora;
    int ChamadasImpressora = 0;
    int ChamadasPapel = 0;
    QStringList Mensagens;
    QStringList Erros;
    int ProgressosCriados = 0;
    int PassosProgresso = 0;
    // Zero never cancels; with 2, Cancelado() turns true at the second Avanca(). Steps add up over
    // successive progress objects, since nothing here sets them back.
    int CancelaApos = 0;

    TAlvoImpressao& Alvo() override { return Impressora; }
    int Executa(QDialog& janela) override
    {
        Janelas << janela.objectName();
        return AoExecutar ? AoExecutar(janela) : int(mrCancel);
    }
    bool DialogoImpressora(QWidget*, TEscolhaImpressora& escolha) override
    {
        ++ChamadasImpressora;
        if (AoEscolherImpressora)
            AoEscolherImpressora(escolha);
        return ConfirmaImpressora;
    }
    bool ConfiguraPapel(QWidget*) override
    {
        ++ChamadasPapel;
        return true;
    }
    std::unique_ptr<TProgressoImpressao> CriaProgresso(QWidget*, int) override
    {
        ++ProgressosCriados;
        struct Progresso : TProgressoImpressao {
            TServicosFalsos& S;
            explicit Progresso(TServicosFalsos& s) : S(s) {}
            void Avanca() override { ++S.PassosProgresso; }
            bool Cancelado() const override { return S.CancelaApos > 0 && S.PassosProgresso >= S.CancelaApos; }
        };
        // The progress keeps a reference to this object, which must outlive it.
        return std::make_unique<Progresso>(*this);
    }
    void Mensagem(const QString& texto) override { Mensagens << texto; }
    void Erro(const QString& texto) override { Erros << texto; }

    // Counts jobs started, not pages or copies: one job printed in three copies gives 1.
    int Folhas() const { return int(Impressora.Eventos.count(QStringLiteral("inicia"))); }
};
