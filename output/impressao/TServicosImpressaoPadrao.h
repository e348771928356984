#pragma once
#include "TServicosImpressao.h"
#include <memory>

class QPrintDialog;
class QPrinter;
class TAlvoQPrinter;

// The real printer and dialogs. One printer for the whole run, so the printer, paper and orientation
// chosen once stay for the next print.
class TServicosImpressaoPadrao : public TServicosImpressao {
public:
    TServicosImpressaoPadrao();
    ~TServicosImpressaoPadrao() override;

    QPrinter& Impressora() const { return *m_impressora; }

    TAlvoImpressao& Alvo() override;
    int Executa(QDialog& janela) override;
    bool DialogoImpressora(QWidget* dono, TEscolhaImpressora& escolha) override;
    bool ConfiguraPapel(QWidget* dono) override;
    std::unique_ptr<TProgressoImpressao> CriaProgresso(QWidget* dono, int maximo) override;
    void Mensagem(const QString& texto) override;
    void Erro(const QString& texto) override;

private:
    void VerificaArquivoAntes(QPrintDialog& dialogo);

    std::unique_ptr<QPrinter> m_impressora;
    std::unique_ptr<TAlvoQPrinter> m_alvo;
};
