#pragma once
#include "TVinhetariumFormDialogo.h"
#include "platform/Bitmap.h"
#include <memory>

class QPushButton;


// The base of almost every dialog: "&Ok" (default, mrOk) and "&Cancela" (mrCancel) at the right of the
// footer, with their glyphs.
class TVinhetariumFormDialogoConfirmacao : public TVinhetariumFormDialogo {
    Q_OBJECT
public:
    explicit TVinhetariumFormDialogoConfirmacao(QWidget* dono = nullptr);

    QPushButton* btOk = nullptr;
    QPushButton* btCancela = nullptr;
};

// A footer button of the dialog bases: at least 75 x 25, its glyph from the library (freed here).
QPushButton* CriaBotaoRodape(QWidget* pai, const char* nome, const QString& legenda, std::unique_ptr<TBitmap> glifo);
