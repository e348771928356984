#include "editor/dialogos/TfrmConfiguraBalao.h"
#include "editor/dialogos/TfrmConfiguraTexto.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TTexto.h"
#include "support/ColagemTeste.h"
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Ctrl+V in "Texto" of the text or balloon dialog with an empty clipboard killed the program, and the
// unsaved book with it. Now a paste of nothing or of a picture changes nothing, and text still reaches
// the mould.

namespace {

struct TDialogoComTexto {
    const char* Nome;
    std::function<std::unique_ptr<TfrmConfiguraTexto>()> Cria;
    std::function<QStringList(TfrmConfiguraTexto&)> TextoDoMolde;
};

template <class Dialogo, class Componente> std::unique_ptr<TfrmConfiguraTexto> CriaCom()
{
    auto d = std::make_unique<Dialogo>();
    d->Inicializa();
    Componente c;
    c.SetLargura(120);
    c.SetAltura(60);
    c.SetTexto({QStringLiteral("antes")});
    d->Carrega(c);
    d->Prepara();
    return d;
}

const TDialogoComTexto Dialogos[] = {
    {"texto", CriaCom<TfrmConfiguraTexto, TTexto>,
        [](TfrmConfiguraTexto& d) { return static_cast<TTexto&>(d.Molde()).GetTexto(); }},
    {"balão", CriaCom<TfrmConfiguraBalao, TBalao>,
        [](TfrmConfiguraTexto& d) { return static_cast<TBalao&>(d.Molde()).GetTexto(); }},
};

TEST(ColagemNoTexto, SoTextoChegaAoMolde)
{
    const QString colado = QStringLiteral(" e depois");
    for (const TDialogoComTexto& c : Dialogos) {
        for (TAreaTransferencia area :
            {TAreaTransferencia::Vazia, TAreaTransferencia::SoImagem, TAreaTransferencia::Texto}) {
            SCOPED_TRACE(std::string(c.Nome) + ", área " + std::to_string(int(area)));
            std::unique_ptr<TfrmConfiguraTexto> d = c.Cria();
            d->meTexto->moveCursor(QTextCursor::End);
            ColaComCtrlV(*d, *d->meTexto, area, colado);
            const QString esperado
                = area == TAreaTransferencia::Texto ? QStringLiteral("antes") + colado : QStringLiteral("antes");
            EXPECT_EQ(d->meTexto->toPlainText(), esperado);
            EXPECT_EQ(c.TextoDoMolde(*d), QStringList {esperado});
        }
    }
}

} // namespace
