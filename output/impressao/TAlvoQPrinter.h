#pragma once
#include "TAlvoImpressao.h"
#include <QPainter>
#include <memory>

class QPrinter;

// The printer as a print target. A printer prints one job per sheet; a PDF file (the standard dialog's
// "print to file") gets every sheet of a run as one job, one PDF page a sheet.
class TAlvoQPrinter : public TAlvoImpressao {
public:
    explicit TAlvoQPrinter(QPrinter& impressora);
    ~TAlvoQPrinter() override;

    QPrinter& Impressora() const { return m_impressora; }

    int LarguraPagina() const override;
    int AlturaPagina() const override;
    int Resolucao() const override;
    bool TrabalhoUnico() const override;
    void DefineRetrato() override;
    void DefineCopias(int copias) override;
    void DefineTitulo(const QString& titulo) override;
    void IniciaTrabalho() override;
    void NovaPagina() override;
    void DesenhaArea(const TBitmap& area, const QRect& destino) override;
    void TerminaTrabalho() override;
    void AbortaTrabalho() override;

private:
    QPrinter& m_impressora;
    std::unique_ptr<QPainter> m_pintor;
};
