#pragma once
#include "TAlvoImpressao.h"
#include <QPainter>
#include <memory>

class QPrinter;

// The printer as a print target. A printer prints one job per sheet; a PDF file (the standard dialog's
// "print to file") gets every sheet of a run as one job, one PDF page a sheet. The file is written
// beside the chosen one under a passing name and takes the chosen name only once it is complete, so a
// print that fails or is cancelled leaves no file that looks whole; the chosen name must be a regular file
// or a new one (never a symbolic link, a FIFO or a folder).
class TAlvoQPrinter : public TAlvoImpressao {
public:
    explicit TAlvoQPrinter(QPrinter& impressora);
    ~TAlvoQPrinter() override;

    QPrinter& Impressora() const { return m_impressora; }

    int LarguraPagina() const override;
    int AlturaPagina() const override;
    int Resolucao() const override;
    bool TrabalhoUnico() const override;
    QString Arquivo() const override;
    void DefineRetrato() override;
    void DefineCopias(int copias) override;
    void DefineTitulo(const QString& titulo) override;
    void IniciaTrabalho() override;
    void NovaPagina() override;
    void DesenhaArea(const TBitmap& area, const QRect& destino) override;
    void TerminaTrabalho() override;
    void AbortaTrabalho() override;

private:
    // The passing file beside the chosen one, made and handed to the printer; raises when the chosen
    // name cannot take the print.
    void PreparaArquivo();
    // The passing file removed and the printer pointed back at the chosen name.
    void DescartaArquivo();
    QString Falha(const QString& causa) const;

    QPrinter& m_impressora;
    std::unique_ptr<QPainter> m_pintor;
    QString m_destino; // the file chosen, while a job writes its passing file
    QString m_temporario;
};
