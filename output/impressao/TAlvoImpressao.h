#pragma once
#include <QRect>
#include <QString>

class TBitmap;

// Where printed sheets go: the printer in the program (TAlvoQPrinter), a recording fake in tests. Sizes
// are the printable page in device pixels. Failures raise Exception.
class TAlvoImpressao {
public:
    virtual ~TAlvoImpressao() = default;

    virtual int LarguraPagina() const = 0;
    virtual int AlturaPagina() const = 0;
    // Dots per inch along the page's width.
    virtual int Resolucao() const = 0;
    // True when every sheet of a run goes into one job (a file), separated by NovaPagina; false when
    // each sheet is a job of its own.
    virtual bool TrabalhoUnico() const = 0;
    // The file a one-job target writes, for the messages; empty for a printer.
    virtual QString Arquivo() const { return QString(); }

    // Book pages are laid on portrait sheets (landscape pages are turned instead); drawing paper keeps
    // the orientation the user chose.
    virtual void DefineRetrato() = 0;
    virtual void DefineCopias(int copias) = 0;
    virtual void DefineTitulo(const QString& titulo) = 0;
    virtual void IniciaTrabalho() = 0;
    virtual void NovaPagina() = 0;
    // The area bitmap stretched over `destino`, in device pixels of the current page.
    virtual void DesenhaArea(const TBitmap& area, const QRect& destino) = 0;
    virtual void TerminaTrabalho() = 0;
    // Drops the job under way; never raises.
    virtual void AbortaTrabalho() = 0;
};
