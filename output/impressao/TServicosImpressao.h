#pragma once
#include <QString>
#include <memory>

class QDialog;
class QWidget;
class TAlvoImpressao;
class TProgressoImpressao;

// The copies and the sheet range the desktop's print dialog shows and gives back; sheet numbers.
struct TEscolhaImpressora {
    int Copias = 1;
    int Minimo = 1;
    int Maximo = 1;
    bool Intervalo = false;
    int De = 1;
    int Ate = 1;
};

// Everything of printing that runs a modal window or reaches the printer, in one place: the program
// answers with the real printer and dialogs (TServicosImpressaoPadrao), tests with fakes, so no modal
// window ever blocks a test.
class TServicosImpressao {
public:
    virtual ~TServicosImpressao() = default;
    // The printer every print goes to.
    virtual TAlvoImpressao& Alvo() = 0;
    // Runs one of printing's own windows (print dialog, settings, preview, drawing paper) modally and
    // gives its modal result.
    virtual int Executa(QDialog& janela) = 0;
    // The desktop's print dialog for the printer (printer, its properties, copies and range); true when
    // confirmed, with `escolha` holding the answer.
    virtual bool DialogoImpressora(QWidget* dono, TEscolhaImpressora& escolha) = 0;
    // The printer's paper and orientation; true when confirmed.
    virtual bool ConfiguraPapel(QWidget* dono) = 0;
    // The progress window of one print run, shown; freed when the run ends.
    virtual std::unique_ptr<TProgressoImpressao> CriaProgresso(QWidget* dono, int maximo) = 0;
    // A message with OK (a field to fill in), and a failure.
    virtual void Mensagem(const QString& texto) = 0;
    virtual void Erro(const QString& texto) = 0;
};
