#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>

// An HTML page made ready for the program's own viewer, whose rich-text control knows only part of HTML:
// the bytes read in the encoding a browser reads them in, the text colour the body sets (the control
// ignores the body's text attribute, which left our index's current page black on black), and the block
// elements the control does not know (nav, footer, figure...) made into the blocks it knows, so a
// template's navigation line stays on its own line below the picture, as in a browser.
struct TPaginaVisualizada {
    QString Html;
    QColor CorTexto; // invalid when the body sets none
};

TPaginaVisualizada PreparaPaginaVisualizada(const QByteArray& bytes);
